#include "MappingFixture.h"

#include <set>
#include <sstream>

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

} // namespace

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
