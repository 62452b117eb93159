#include "MappingFixture.h"
#include "ThrowSweep.h"
#include "ZORConnectionStore.h"
#include "ZORIFluNavigation.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIGSMShapes.h"
#include "ZORIYraObject.h"
#include "ZORIYraRoute.h"
#include "ZORImport.h"

#include <set>
#include <sstream>
#include <tuple>

namespace {

using MappingScenario = MappingFixture;

// Route R ("3in") from valve V to equipment E; the design runs pump, p1, elbow, p2, valve, all "2in".
TEST_F(MappingScenario, ARouteIsFoundAlongTheDesignAndItsSizesCompared)
{
  const ZORBaseUnknown_var R = Item("Route", "R", {"R1", "R2"});
  builder::SetAttribute(R, "V_NominalSize", ZORUnicodeString("3in"));
  const ZORBaseUnknown_var V = Item("Part", "V", {"1", "2"});
  const ZORBaseUnknown_var E = Item("Equipment", "E", {"1"});
  Join(R, "R1", V, "1");
  Join(R, "R2", E, "1");

  const ZORBaseUnknown_var pump = Part("pump", {"Port1"});
  const ZORBaseUnknown_var p1 = Pipe("p1"), p2 = Pipe("p2"), p9 = Pipe("p9");
  const ZORBaseUnknown_var elbow = Part("elbow", {"A", "B"});
  const ZORBaseUnknown_var valve = Part("valve", {"A", "B"});
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", elbow, "A");
  Join(elbow, "B", p2, "ExtremityPort1");
  Join(p2, "ExtremityPort2", valve, "A");
  builder::Implement(valve, V);
  builder::Implement(pump, E);
  for (const ZORBaseUnknown* pMember : {R.Get(), V.Get(), p1.Get(), elbow.Get(), p2.Get(), p9.Get()})
    builder::AddToLine(line, pMember);

  EXPECT_OK(Run({line}));
  EXPECT_TRUE(Printed("There 3 logical items and 5 physical items\n")) << output;
  EXPECT_TRUE(Printed("Identified 1 routes and 0 branches\n")) << output;
  EXPECT_EQ(Physicals(R), "p2 elbow p1");
  EXPECT_EQ(Brief(LogStatus(R)), "LPDifferentSizes/1");
  EXPECT_EQ(LogStatus(R)->GetMessage(), Message("LPDifferentSizes.OnLogical.Status", {"2", "3in"}));
  for (const ZORBaseUnknown* pPipe : {p1.Get(), p2.Get()}) {
    EXPECT_EQ(Brief(PhysStatus(pPipe)), "LPDifferentSizes/1") << Name(pPipe);
    EXPECT_EQ(PhysStatus(pPipe)->GetMessage(), Message("LPDifferentSizes.OnPhysical.Status", {"3in", "2in"}));
  }
  EXPECT_EQ(Brief(PhysStatus(elbow)), "LPMapped/0");
  EXPECT_EQ(Brief(PhysStatus(p9)), "LPNotMapped/2");
  EXPECT_EQ(PhysStatus(p9)->GetMessage(), Message("LPNotMapped.NoLogicalFound.Status"));
  EXPECT_EQ(Brief(LogStatus(V)), "LPMapped/0");

  const std::string history = LogHistory(R);
  EXPECT_OK(Run({line}));
  EXPECT_EQ(LogHistory(R), history) << "a second run adds nothing to R";
  EXPECT_EQ(Physicals(R), "p2 elbow p1");
}

/// Route R from valve V to equipment E, both linked; the design is built between the pump and the valve.
class MappedEnds : public MappingFixture {
protected:
  MappedEnds()
  {
    builder::SetAttribute(R, "V_NominalSize", ZORUnicodeString("2in"));
    Join(R, "R1", V, "1");
    Join(R, "R2", E, "1");
    builder::Implement(valve, V);
    builder::Implement(pump, E);
    builder::AddToLine(line, R);
    builder::AddToLine(line, V);
  }

  /// Whether every name of the list is there once.
  static bool EachOnce(const std::string& iNames)
  {
    std::istringstream words(iNames);
    std::set<std::string> seen;
    for (std::string word; words >> word;)
      if (!seen.insert(word).second) return false;
    return true;
  }

  ZORBaseUnknown_var R = Item("Route", "R", {"R1", "R2"});
  ZORBaseUnknown_var V = Item("Part", "V", {"1", "2"});
  ZORBaseUnknown_var E = Item("Equipment", "E", {"1"});
  ZORBaseUnknown_var pump = Part("pump", {"Port1"});
  ZORBaseUnknown_var valve = Part("valve", {"A", "B"});
};

TEST_F(MappedEnds, ARingOfPartsIsWalkedOnce)
{
  const ZORBaseUnknown_var p1 = Pipe("p1"), p2 = Pipe("p2");
  const ZORBaseUnknown_var f1 = Part("f1", {"A", "B"}), f2 = Part("f2", {"A", "B"}),
                           gasket = Part("gasket", {"A", "B"});
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", f1, "A");
  Join(f1, "B", f2, "A");
  Join(f1, "B", gasket, "A");
  Join(f2, "A", gasket, "B");
  Join(f2, "B", p2, "ExtremityPort1");
  Join(p2, "ExtremityPort2", valve, "A");

  EXPECT_OK(Run({line}));
  const std::string path = Physicals(R);
  EXPECT_TRUE(EachOnce(path)) << path;
  for (const char* pName : {"p1", "f1", "f2", "gasket", "p2"}) EXPECT_NE(path.find(pName), std::string::npos) << path;
  EXPECT_EQ(Brief(LogStatus(R)), "LPMapped/0");
}

TEST_F(MappedEnds, APartOnARouteThatLeadsNowhereLetsTheWalkGoOnToTheRoutesEnd)
{
  // p1 runs from the pump to the valve; at its branch port, part x leads to p3, which ends free.
  const ZORBaseUnknown_var p1 = Pipe("p1"), p3 = Pipe("p3"), x = Part("x", {"A", "B"});
  ZORIFluPortRef* pBranchPort = nullptr;
  ZORApplExtensionOf<ZORIFluRigidRouteReference>(p1)->CreateBranchPort(
      pBranchPort, 1, builder::LengthParameter(0.5), {0, 1, 0}, builder::LengthParameter(0.2), nullptr, "BranchPort1");
  const ZOROmxSR<ZORIFluPortRef> branchPort = ZORAdopt(pBranchPort);
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "BranchPort1", x, "A");
  Join(x, "B", p3, "ExtremityPort1");
  Join(p1, "ExtremityPort2", valve, "A");

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(R), "p3 x p1");
  EXPECT_EQ(PhysHistory(valve), "LPMapped/0") << "the walk along p1 reaches the valve";
}

TEST_F(MappedEnds, ASplitPipeIsWalkedThroughItsCut)
{
  // p1, in the line, runs from the pump to the valve; it is cut in three, and its pieces take its line.
  const ZORBaseUnknown_var p1 = Pipe("p1");
  builder::AddToLine(line, p1);
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", valve, "A");
  ZORIYraRoute* pSecond = nullptr;
  ASSERT_OK(ZORIYraRoute_var(p1)->SplitRoute(nullptr, 1, 600, pSecond));
  const ZORBaseUnknown_var spSecond = ZORAdopt(pSecond);
  ZORIYraRoute* pMiddle = nullptr;
  ASSERT_OK(ZORIYraRoute_var(p1)->SplitRoute(nullptr, 1, 200, pMiddle));
  const ZORBaseUnknown_var spMiddle = ZORAdopt(pMiddle);
  // The size is the pipe occurrence's own, which the new pieces are given as well.
  for (const auto& [pPiece, pName] : {std::pair{spSecond.Get(), "second"}, {spMiddle.Get(), "middle"}}) {
    ZORIAlias_var(pPiece)->SetAlias(pName);
    builder::SetAttribute(pPiece, "V_NominalSize", ZORUnicodeString("2in"));
  }

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(R), "second middle p1");
  EXPECT_EQ(Brief(LogStatus(R)), "LPMapped/0");
  for (const ZORBaseUnknown* pPiece : {p1.Get(), spMiddle.Get(), spSecond.Get()})
    EXPECT_EQ(PhysHistory(pPiece), "LPMapped/0") << Name(pPiece);
  EXPECT_EQ(PhysHistory(valve), "LPMapped/0");
}

TEST_F(MappedEnds, ALongChainOfPartsIsFollowedToItsEnd)
{
  constexpr int count = 10000;
  ZORBaseUnknown_var spLast = pump;
  const char* pLastPort = "Port1";
  for (int i = 0; i < count; ++i) {
    const ZORBaseUnknown_var spPart = Part(("c" + std::to_string(i)).c_str(), {"A", "B"});
    Join(spLast, pLastPort, spPart, "A");
    spLast = spPart;
    pLastPort = "B";
  }
  Join(spLast, pLastPort, valve, "A");

  EXPECT_OK(Run({line}));
  ZORUnicodeString uIdentifier;
  map->GetLogObjectIdentifier(R, uIdentifier);
  ZORListValZORBaseUnknown_var lPhysicals;
  ASSERT_OK(map->GetCorrespondingPhysicals(uIdentifier, lPhysicals));
  EXPECT_EQ(lPhysicals.Size(), count);
  EXPECT_EQ(Name(lPhysicals.First()), "c9999");
}

/// Three valves: v1 and v2 at the ends of main M, v3 at the end of Q, which leaves M at its "BranchPort1". Routes R1,
/// R2 and R3 each join logical branch B to a valve linked to one of them.
class Branching : public MappingFixture {
protected:
  Branching()
  {
    ZORApplExtensionOf<ZORIFluRigidRouteReference>(M)->CreateBranchPort(pBranchPort, 1, builder::LengthParameter(0.5),
                                                                        {0, 1, 0}, builder::LengthParameter(0.2),
                                                                        nullptr, "BranchPort1");
    branchPort = ZORAdopt(pBranchPort);
    Join(v1, "A", M, "ExtremityPort1");
    Join(M, "ExtremityPort2", v2, "A");
    Join(M, "BranchPort1", Q, "ExtremityPort1");
    Join(Q, "ExtremityPort2", v3, "A");
    const ZORBaseUnknown* valves[] = {v1, v2, v3};
    for (int i = 0; i < 3; ++i) {
      Join(routes[i], "R1", B, "1");
      Join(routes[i], "R2", logicals[i], "1");
      builder::SetAttribute(routes[i], "V_NominalSize", ZORUnicodeString("2in"));
      builder::Implement(valves[i], logicals[i]);
      builder::AddToLine(line, routes[i]);
    }
  }

  ZORBaseUnknown_var B = Item("Branch", "B", {"1"});
  ZORBaseUnknown_var routes[3] = {Item("Route", "R1", {"R1", "R2"}), Item("Route", "R2", {"R1", "R2"}),
                                  Item("Route", "R3", {"R1", "R2"})};
  ZORBaseUnknown_var logicals[3] = {Item("Part", "V1", {"1"}), Item("Part", "V2", {"1"}), Item("Part", "V3", {"1"})};
  ZORBaseUnknown_var v1 = Part("v1", {"A"}), v2 = Part("v2", {"A"}), v3 = Part("v3", {"A"});
  ZORBaseUnknown_var M = Pipe("M"), Q = Pipe("Q");
  ZORIFluPortRef* pBranchPort = nullptr;
  ZOROmxSR<ZORIFluPortRef> branchPort;
};

TEST_F(Branching, BranchesMapToTheBranchPointAndRoutesToTheirSides)
{
  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(routes[0]), "M");
  EXPECT_EQ(Physicals(routes[1]), "M");
  EXPECT_EQ(Physicals(routes[2]), "Q");

  ZORUnicodeString uBranch, uQ;
  map->GetLogObjectIdentifier(B, uBranch);
  map->GetPhysObjectIdentifier(Q, uQ);
  ZORListValZORBaseUnknown_var lPoints;
  ASSERT_OK(map->GetCorrespondingPhysicals(uBranch, lPoints));
  ASSERT_EQ(lPoints.Size(), 1);
  ZORUnicodeString uPoint;
  map->GetPhysObjectIdentifier(lPoints.First(), uPoint);
  EXPECT_EQ(uPoint, uQ + "RigidBranchBranchPort1");

  ZORListValZORBaseUnknown_var lStatuses;
  map->ListLogicalComputedStatus(lStatuses);
  for (const ZORBaseUnknown_var& spStatus : lStatuses)
    EXPECT_EQ(ZORIYraLPMappingStatus_var(spStatus)->GetCriticity(), 0)
        << Name(ZORIYraLPMappingStatus_var(spStatus)->GetObject());
}

TEST_F(Branching, TwoHeadersJoinedAtPortsOfOneNameKeepTwoBranchPoints)
{
  // Q now runs from M's "BranchPort1" to that of a second header M2, between v4 and v5; R3 joins B to B2.
  const ZORBaseUnknown_var M2 = Pipe("M2"), v4 = Part("v4", {"A"}), v5 = Part("v5", {"A"});
  ZORIFluPortRef* pSecond = nullptr;
  ZORApplExtensionOf<ZORIFluRigidRouteReference>(M2)->CreateBranchPort(
      pSecond, 1, builder::LengthParameter(0.5), {0, 1, 0}, builder::LengthParameter(0.2), nullptr, "BranchPort1");
  const ZOROmxSR<ZORIFluPortRef> second = ZORAdopt(pSecond);
  builder::Check(ZORConnectionStore::Disconnect(Q, v3), "a free end");
  Join(Q, "ExtremityPort2", M2, "BranchPort1");
  Join(v4, "A", M2, "ExtremityPort1");
  Join(M2, "ExtremityPort2", v5, "A");
  builder::Check(ZORConnectionStore::Disconnect(routes[2], logicals[2]), "R3 away from V3");
  const ZORBaseUnknown_var B2 = Item("Branch", "B2", {"1"});
  Join(routes[2], "R2", B2, "1");
  const ZORBaseUnknown_var V4 = Item("Part", "V4", {"1"}), V5 = Item("Part", "V5", {"1"});
  const ZORBaseUnknown_var R4 = Item("Route", "R4", {"R1", "R2"}), R5 = Item("Route", "R5", {"R1", "R2"});
  for (const auto& [route, valve, physical] : {std::tuple{R4, V4, v4}, std::tuple{R5, V5, v5}}) {
    Join(route, "R1", B2, "1");
    Join(route, "R2", valve, "1");
    builder::SetAttribute(route, "V_NominalSize", ZORUnicodeString("2in"));
    builder::Implement(physical, valve);
    builder::AddToLine(line, route);
  }

  EXPECT_OK(Run({line}));
  ZORUnicodeString uFirst, uSecond;
  map->GetLogObjectIdentifier(B, uFirst);
  map->GetLogObjectIdentifier(B2, uSecond);
  ZORListValZORBaseUnknown_var lFirst, lSecond;
  ASSERT_OK(map->GetCorrespondingPhysicals(uFirst, lFirst));
  ASSERT_OK(map->GetCorrespondingPhysicals(uSecond, lSecond));
  ZORUnicodeString uFirstPoint, uSecondPoint;
  map->GetPhysObjectIdentifier(lFirst.First(), uFirstPoint);
  map->GetPhysObjectIdentifier(lSecond.First(), uSecondPoint);
  EXPECT_NE(uFirstPoint, uSecondPoint);
  EXPECT_EQ(Physicals(routes[2]), "Q") << "the route between the two branch points";
}

TEST_F(Branching, ABranchWithAFreeEndTakesItsRouteOnceTheOtherSidesAreMapped)
{
  builder::Check(ZORConnectionStore::Disconnect(Q, v3), "a free end");
  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(routes[2]), "Q");
  EXPECT_EQ(Brief(PhysStatus(v3)), "LPShouldBeConnected/1") << "the design does not reach V3's valve";
}

TEST_F(Branching, AServiceThrowingAnywhereInARunLeavesNothingBehindForTheNextRun)
{
  // Each run is made on the same engine: one that threw must not leave its work lists and caches to the next.
  int reached = 0;
  const int swept = SweepThrowingServices([&] { Run({line}); }, [&](int, bool bThrew) { reached += bThrew; });
  EXPECT_GT(reached, 0);
  EXPECT_GT(swept, 10);

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(routes[0]), "M");
  EXPECT_EQ(Physicals(routes[1]), "M");
  EXPECT_EQ(Physicals(routes[2]), "Q");
}

/// As Branching, but the main route F is flexible and Q's first end is a point on F's curve, 400 from its start.
class CurveBranching : public Branching {
protected:
  CurveBranching()
  {
    builder::Check(ZORConnectionStore::Disconnect(M, v1), "M away from v1");
    builder::Check(ZORConnectionStore::Disconnect(M, v2), "M away from v2");
    builder::Check(ZORConnectionStore::Disconnect(M, Q), "Q away from M");
    Join(v1, "A", F, "ExtremityPort1");
    Join(F, "ExtremityPort2", v2, "A");
    const ZORISpecObject_var spStart = builder::NodeOnCurve(Q, 1, F, 400.0);
    spStart->SetName("S");
    builder::Check(ZORIGSMPointOnCurve_var(spStart)->GetCurve(spCurve), "the import of F's curve");
  }

  ZORBaseUnknown_var F = builder::RigidRoute(root, "Piping_Flexible_Pipe", "F", {{0, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var spCurve;
};

TEST_F(CurveBranching, ARouteStartingOnACurveBranchesThere)
{
  builder::SetAttribute(F, "V_NominalSize", ZORUnicodeString("2in"));
  // F's connectors: its ends, and between them the point where Q starts, joined to Q's end and only to it.
  ZORFluNavConnectors lConnectors, lJoined;
  ASSERT_OK(ZORIFluNavRoute_var(F)->ListConnectors(lConnectors));
  std::string kinds;
  for (const auto& srConnector : lConnectors) kinds += std::to_string(srConnector->GetKind());
  EXPECT_EQ(kinds, "242");
  ASSERT_OK(lConnectors[1]->ListConnectedConnectors(lJoined));
  ASSERT_EQ(lJoined.size(), 1u);
  EXPECT_EQ(lJoined.front()->GetKind(), ZORFluNavConnectorKind::RouteEnd);
  ZORBaseUnknown_var spOwner;
  lJoined.front()->GetOwner(spOwner);
  EXPECT_EQ(Name(spOwner), "Q");
  // And from Q's first end, the point on F.
  ASSERT_OK(ZORIFluNavRoute_var(Q)->ListConnectors(lConnectors));
  ASSERT_OK(lConnectors.front()->ListConnectedConnectors(lJoined));
  ASSERT_EQ(lJoined.size(), 1u);
  EXPECT_EQ(lJoined.front()->GetKind(), ZORFluNavConnectorKind::CurvePoint);
  lJoined.front()->GetOwner(spOwner);
  EXPECT_EQ(Name(spOwner), "F");

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(routes[0]), "F");
  EXPECT_EQ(Physicals(routes[1]), "F");
  EXPECT_EQ(Physicals(routes[2]), "Q");
  ZORUnicodeString uBranch, uQ, uPoint;
  map->GetLogObjectIdentifier(B, uBranch);
  map->GetPhysObjectIdentifier(Q, uQ);
  ZORListValZORBaseUnknown_var lPoints;
  ASSERT_OK(map->GetCorrespondingPhysicals(uBranch, lPoints));
  ASSERT_EQ(lPoints.Size(), 1);
  map->GetPhysObjectIdentifier(lPoints.First(), uPoint);
  EXPECT_EQ(uPoint, uQ + "FlexBranchS");

  // Once the curve no longer follows F, Q starts on nothing of F's.
  ASSERT_OK(ZORBreakLink(spCurve));
  ASSERT_OK(ZORIFluNavRoute_var(F)->ListConnectors(lConnectors));
  EXPECT_EQ(lConnectors.size(), 2u);
  ASSERT_OK(ZORIFluNavRoute_var(Q)->ListConnectors(lConnectors));
  ASSERT_OK(lConnectors.front()->ListConnectedConnectors(lJoined));
  EXPECT_TRUE(lJoined.empty());
}

TEST_F(MappingScenario, AMappedCapBehindAnInLinePartEndsTheRoute)
{
  // Route R runs from cap C to valve V; the design runs valve, p1, flange, cap, the flange mapped to nothing. The
  // walk starts at the valve.
  const ZORBaseUnknown_var R = Item("Route", "R", {"R1", "R2"});
  builder::SetAttribute(R, "V_NominalSize", ZORUnicodeString("2in"));
  const ZORBaseUnknown_var V = Item("Part", "V", {"1", "2"});
  const ZORBaseUnknown_var C = Item("Part", "C", {"1"});
  Join(R, "R1", C, "1");
  Join(R, "R2", V, "1");
  const ZORBaseUnknown_var valve = Part("valve", {"A", "B"}), flange = Part("flange", {"A", "B"});
  const ZORBaseUnknown_var cap = Part("cap", {"A"}), p1 = Pipe("p1");
  Join(valve, "A", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", flange, "A");
  Join(flange, "B", cap, "A");
  builder::Implement(valve, V);
  builder::Implement(cap, C);
  builder::AddToLine(line, R);

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(R), "flange p1") << "the cap is C's, not part of the route";
  EXPECT_EQ(Brief(LogStatus(R)), "LPMapped/0");
  EXPECT_EQ(Physicals(C), "cap");
}

TEST_F(MappedEnds, WithoutTheNavigationSwitchARouteMapsToAnEmptyPath)
{
  ZOREscVariablesManager::SetActive(ZORFluidicDomain, "LA_3DF_NavPerformance_NA", false);
  const ZORBaseUnknown_var p1 = Pipe("p1");
  Join(pump, "Port1", p1, "ExtremityPort1");
  Join(p1, "ExtremityPort2", valve, "A");

  EXPECT_OK(Run({line}));
  EXPECT_EQ(Physicals(R), "");
  EXPECT_EQ(Brief(LogStatus(R)), "LPMapped/0");
  EXPECT_TRUE(Traced("lConnectedToRoute.Size() > 0", "ZOREFluLogicalPhysicalMap::_Recurse_NavigatePhysical"))
      << Traces();
}

} // namespace
