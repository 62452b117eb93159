/*
 * Checks rigid pipe and duct routes through their public interface: node measures, bend planes,
 * ports, point editing, branch ports, the sweep, binding to the shape representation, and
 * behaviour when queries are refused. Tests work on the fixture's bent pipe or build further
 * routes under the same root, change them, then read the result back. Lengths go in as parameters
 * in metres, while coordinates and measured lengths come out in millimetres, and node indices
 * start at 1. Calls that fill a list or raw pointer may refuse one that is already filled, so the
 * tests clear or renew them between calls.
 */
#include "RefusalSweep.h"
#include "RigidFixture.h"
#include "ZORFault.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraPorts.h"
#include "ZORRepresentation.h"

namespace {

// A right angle in radians; with the 100 mm bend radius it gives an arc of 157.080 mm.
constexpr double quarter = ZORPI / 2;

// Adds the rigid-route interface of the fixture's pipe, and helpers for reading and comparing
// values per node.
class RigidRoute : public RigidFixture {
protected:
  // Gives null for an object that is no rigid route, as the valve and the hose show further down.
  static ZOROmxSR<ZORIFluRigidRouteReference> RigidOf(const ZORBaseUnknown* ipRoute)
  {
    return ZORApplExtensionOf<ZORIFluRigidRouteReference>(ipRoute);
  }

  // The size assertion leaves only this helper, which keeps the loop from reading past the shorter
  // list; the calling test carries on. The tolerance fits expected values written to three
  // decimals, such as 157.080 for 157.0796.
  static void ExpectValues(const ZORRawColldouble& ilActual, const ZORRawColldouble& ilExpected)
  {
    ASSERT_EQ(ilActual.Size(), ilExpected.Size());
    for (int i = 1; i <= ilActual.Size(); ++i) EXPECT_NEAR(ilActual[i], ilExpected[i], 0.0005) << "node " << i;
  }

  // A failed call is recorded without ending the test, and the list is returned as it then stands.
  static ZOROmxList<ZORIFluPortRef> Nodes(ZORIFluRigidRouteReference* ipRoute)
  {
    ZOROmxList<ZORIFluPortRef> lNodes;
    EXPECT_OK(ipRoute->GetRouteNodes(lNodes));
    return lNodes;
  }

  // Base class members are initialised first, so the pipe already exists when its interface is
  // fetched here.
  ZOROmxSR<ZORIFluRigidRouteReference> rigid = RigidOf(pipe);
};

// Node 3 lies on node 2. The turn from X to Y must be counted once, at node 2, and the turn from Y
// to Z must stay at node 4 instead of sliding to a neighbour.
TEST_F(RigidRoute, ARepeatedNodeHasNoBendAndShiftsNoOther)
{
  const builder::Occurrence route =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "Bends",
                          {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 500}}, 100);
  const auto srRoute = RigidOf(route);
  ASSERT_TRUE(srRoute);
  ZOROmxList<ZORIFluPortRef> lNodes = Nodes(srRoute);
  ASSERT_EQ(lNodes.Size(), 5);
  // Gives node 4 a radius of its own, read back below as 50 mm while the other nodes keep the
  // route's 100 mm.
  EXPECT_OK(srRoute->SetBendRadiusOfNode(lNodes[4], builder::LengthParameter(0.05)));

  ZORRawColldouble lRadii;
  ZORRawColldouble lAngles;
  ZORRawColldouble lArcs;
  EXPECT_OK(srRoute->GetBendRadiusofNode(lRadii));
  EXPECT_OK(srRoute->GetBendAngleofNode(lAngles));
  EXPECT_OK(srRoute->GetArcLengthofNode(lArcs));
  ExpectValues(lRadii, {100, 100, 100, 50, 100});
  ExpectValues(lAngles, {0, quarter, 0, quarter, 0});
  // Each arc is radius times angle: 100 * 1.5708 = 157.080 at node 2 and 50 * 1.5708 = 78.540 at
  // node 4.
  ExpectValues(lArcs, {0, 157.080, 0, 78.540, 0});
  // The list still holds the five angles from above; a filled list is refused rather than appended
  // to.
  EXPECT_HR(srRoute->GetBendAngleofNode(lAngles), E_INVALIDARG);

  // A bend larger than its segments cannot be made.
  EXPECT_OK(srRoute->SetBendRadiusOfNode(lNodes[4], builder::LengthParameter(0.6)));
  // A right-angled bend takes up its own radius on both neighbouring segments. At node 4 that is
  // 600 mm, but the last segment is only 500 mm long. The list starts empty, so the check below
  // shows that the failure left no partial result.
  ZORRawColldouble lNone;
  EXPECT_HR(srRoute->GetBendAngleofNode(lNone), E_FAIL);
  EXPECT_TRUE(lNone.IsEmpty());

  // Drops the node's own radius, so it reads 100 again, and the angles could be computed once
  // more.
  EXPECT_OK(srRoute->ResetToGlobalBendRadiusOfNode(lNodes[4]));
  lRadii.RemoveAll();
  EXPECT_OK(srRoute->GetBendRadiusofNode(lRadii));
  ExpectValues(lRadii, {100, 100, 100, 100, 100});
  // An end node has no bend, yet it stores and returns a radius like the others.
  EXPECT_OK(srRoute->SetBendRadiusOfNode(lNodes[5], builder::LengthParameter(0.07)));
  lRadii.RemoveAll();
  EXPECT_OK(srRoute->GetBendRadiusofNode(lRadii));
  ExpectValues(lRadii, {100, 100, 100, 100, 70});
  EXPECT_HR(srRoute->SetBendRadiusOfNode(nullptr, builder::LengthParameter(0.07)), E_INVALIDARG);

  // No parameter holds NaN; a radius too long to give in millimetres is refused where it is stored.
  EXPECT_FALSE(builder::LengthParameter(std::nan("")));
  // 1e306 m is still a finite double, but times 1000 it passes the largest one, about 1.8e308. The
  // refusal must leave the earlier 70 mm in place.
  EXPECT_HR(srRoute->SetBendRadiusOfNode(lNodes[5], builder::LengthParameter(1e306)), E_INVALIDARG);
  lRadii.RemoveAll();
  EXPECT_OK(srRoute->GetBendRadiusofNode(lRadii));
  ExpectValues(lRadii, {100, 100, 100, 100, 70});
}

// Coinciding nodes give no segment a direction, so there is nothing to measure; the calls must
// still succeed with one value per node.
TEST_F(RigidRoute, ARouteWithoutLengthHasOneZeroForEachNode)
{
  ZORListValZORMathPoint lPoints;
  ZORRawColldouble lZeros;
  // Points and expected zeros grow together, so each round tests a route of count coinciding
  // nodes.
  for (int count = 1; count <= 4; ++count) {
    lPoints.Append({5, 5, 5});
    lZeros.Append(0);
    const auto srRoute = RigidOf(builder::RigidRoute(root, "Piping_Rigid_Pipe", "Dot", lPoints, 100));
    ZORRawColldouble lAngles;
    ZORRawColldouble lArcs;
    ZORRawColldouble lRotations;
    EXPECT_OK(srRoute->GetBendAngleofNode(lAngles));
    EXPECT_OK(srRoute->GetArcLengthofNode(lArcs));
    EXPECT_OK(srRoute->GetRotationPlaneofNode(lRotations));
    ExpectValues(lAngles, lZeros);
    ExpectValues(lArcs, lZeros);
    ExpectValues(lRotations, lZeros);
  }
}

TEST_F(RigidRoute, TheBendPlaneTurnsRightHandedAboutTheSegment)
{
  // Each case adds a fourth node after a turn from X to Y. The plane normal of the first bend is
  // Z; going on to +Z gives a second normal of X, a positive quarter turn about the Y segment, and
  // -Z gives the opposite. Turning back to -X keeps the normal, turning to +X flips it by a half
  // turn, and going straight on makes no second bend, hence 0.
  const std::pair<ZORMathPoint, double> cases[] = {{{1000, 1000, 500}, quarter},
                                                   {{1000, 1000, -500}, -quarter},
                                                   {{0, 1000, 0}, 0},
                                                   {{2000, 1000, 0}, ZORPI},
                                                   {{1000, 2000, 0}, 0}};
  for (const auto& [last, rotation] : cases) {
    SCOPED_TRACE(testing::PrintToString(last.GetX()) + " " + testing::PrintToString(last.GetZ()));
    // The route is placed turned about a diagonal axis, so the expected values hold only if the
    // result does not depend on the placement.
    const auto srRoute = RigidOf(
        builder::RigidRoute(root, "Piping_Rigid_Pipe", "Turns", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, last}, 10,
                            ZORMathTransformation(0.3, ZORMathLine({0, 0, 0}, ZORMathVector(1, 1, 0)))));
    ZORRawColldouble lRotations;
    EXPECT_OK(srRoute->GetRotationPlaneofNode(lRotations));
    // The rotation stands at node 3, where the second bend is; the first bend at node 2 is the
    // reference and reads 0.
    ExpectValues(lRotations, {0, 0, rotation, 0});
  }

  // A route that starts straight lays down no frame of its own, and is measured as it stands.
  const auto srStraight =
      RigidOf(builder::RigidRoute(root, "Piping_Rigid_Pipe", "Straight",
                                  {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 500}}));
  ZORRawColldouble lRotations;
  EXPECT_OK(srStraight->GetRotationPlaneofNode(lRotations));
  // Node 2 lies on a straight line, so the first bend is at node 3 and serves as the reference;
  // the turn to Z at node 4 is a quarter from it.
  ExpectValues(lRotations, {0, 0, 0, quarter, 0});
}

TEST_F(RigidRoute, NodesAreGivenAsPortsAndTheEndsAsThePublishedOnes)
{
  ZOROmxList<ZORIFluPortRef> lNodes = Nodes(rigid);
  ASSERT_EQ(lNodes.Size(), 3);
  const ZORFluGeomPortTypeEnum expected[] = {ZORIFluPortRef::RouteStart, ZORIFluPortRef::InteriorNode,
                                             ZORIFluPortRef::RouteEnd};
  for (int i = 1; i <= 3; ++i) {
    ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
    EXPECT_OK(lNodes[i]->GetType(type));
    EXPECT_EQ(type, expected[i - 1]);
  }
  int index = 0;
  EXPECT_OK(lNodes[2]->GetIndexOfInteriorNode(index));
  // The index counts along the whole route, so the only interior node is 2, not 1.
  EXPECT_EQ(index, 2);

  ZORIFluPortRef* pFirst = nullptr;
  ZORIFluPortRef* pSecond = nullptr;
  ASSERT_OK(rigid->GetEndPorts(pFirst, pSecond));
  // The raw pointers come back with references that the caller owns; adopting them ensures their
  // release.
  const ZOROmxSR<ZORIFluPortRef> srFirst = ZORAdopt(pFirst);
  const ZOROmxSR<ZORIFluPortRef> srSecond = ZORAdopt(pSecond);
  ZORUnicodeString uName;
  EXPECT_OK(ZOROmxQIPtr<PLMIPublication>(srFirst)->GetName(uName));
  EXPECT_EQ(uName, "ExtremityPort1");

  // One published end is not enough; a route of one node is known by its two.
  const builder::Occurrence spDot = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Dot", {{0, 0, 0}});
  ZOROmxList<ZORIFluPortRef> lEnds = Nodes(RigidOf(spDot));
  ASSERT_EQ(lEnds.Size(), 2);
  EXPECT_OK(ZOROmxQIPtr<PLMIPublication>(lEnds[2])->GetName(uName));
  EXPECT_EQ(uName, "ExtremityPort2");
  // Leaves only one published end. Both calls below must then fail as a whole, without handing out
  // the remaining port.
  ZOROmxQIPtr<ZORIYraPorts>(spDot)->ProcessPublication(lEnds[2]);
  lEnds.RemoveAll();
  EXPECT_HR(RigidOf(spDot)->GetRouteNodes(lEnds), E_FAIL);
  // The pointers still hold the addresses from the earlier call; without clearing them the null
  // check below would prove nothing.
  pFirst = nullptr;
  pSecond = nullptr;
  EXPECT_HR(RigidOf(spDot)->GetEndPorts(pFirst, pSecond), E_FAIL);
  EXPECT_FALSE(pFirst || pSecond);
}

TEST_F(RigidRoute, PointsAreAddedAfterTheIndexGivenAndRemovedAtIt)
{
  const ZORISpecObject_var spPoint = builder::Point(builder::ContainerOf(pipe), {500, 0, 0});
  // Inserting after node 1 makes the point node 2 and moves the later nodes up by one.
  EXPECT_OK(rigid->AddPoint(ZORIGSMPoint_var(spPoint), 1));
  EXPECT_EQ(builder::NodeOf(pipe, 2), spPoint);
  const ZORISpecObject_var spLast = builder::Point(builder::ContainerOf(pipe), {1000, 2000, 0});
  // An index equal to the node count, now 4, appends at the end.
  EXPECT_OK(rigid->AddPoint(ZORIGSMPoint_var(spLast), 4));
  EXPECT_EQ(builder::NodeOf(pipe, 5), spLast);
  // The route has five nodes here, so 6 is past the end and -1 before the start.
  EXPECT_HR(rigid->AddPoint(ZORIGSMPoint_var(spLast), 6), E_FAIL);
  EXPECT_HR(rigid->AddPoint(ZORIGSMPoint_var(spLast), -1), E_FAIL);
  EXPECT_HR(rigid->AddPoint(nullptr, 1), E_INVALIDARG);

  // Takes out the point inserted first. Four nodes remain, which makes 0 and 5 the nearest indices
  // outside the range.
  EXPECT_OK(rigid->RemovePoint(2, nullptr));
  int count = 0;
  EXPECT_OK(rigid->GetNumberOfNode(count));
  EXPECT_EQ(count, 4);
  EXPECT_HR(rigid->RemovePoint(0, nullptr), E_INVALIDARG);
  EXPECT_HR(rigid->RemovePoint(5, nullptr), E_INVALIDARG);

  ZORListPtrZORMathPoint lPoints;
  EXPECT_OK(rigid->GetCoordinateofNode(lPoints, pipe));
  // The point was added at height 0 in the pipe's own coordinates; the 500 comes from the pipe's
  // placement.
  EXPECT_EQ(*lPoints[4], ZORMathPoint(1000, 2000, 500));
  // The caller owns the points in the list and must delete them.
  for (ZORMathPoint* pPoint : lPoints) delete pPoint;
}

TEST_F(RigidRoute, ADuctsBranchLeavesFromItsFaceAtTheLateralOffset)
{
  const builder::Occurrence duct =
      builder::RigidRoute(root, "HVAC_Rigid_Duct", "Duct", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, 100);
  // Size and end style are set before the branch is made, because the new port is expected to
  // carry the duct's values.
  builder::SetAttribute(duct, "V_NominalSize", "300x200");
  builder::SetAttribute(duct, "V_EndStyle", "Flanged");
  const auto srDuct = RigidOf(duct);
  ZORMathVector section;
  EXPECT_OK(ZORIL3dRoute_var(duct)->GetSegmentSectionVector(nullptr, 1, section));
  EXPECT_EQ(section, ZORMathVector(0, 0, 1));

  ZORIFluPortRef* pPort = nullptr;
  // Asks for a branch 250 mm along the first segment, leaving upwards for 200 mm and shifted 30 mm
  // sideways.
  ASSERT_OK(srDuct->CreateBranchPort(pPort, 1, builder::LengthParameter(0.25), {0, 0, 1}, builder::LengthParameter(0.2),
                                     builder::LengthParameter(0.03), "Tee"));
  const ZOROmxSR<ZORIFluPortRef> srPort = ZORAdopt(pPort);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  EXPECT_OK(srPort->GetType(type));
  EXPECT_EQ(type, ZORIFluPortRef::BranchPort);
  EXPECT_EQ(builder::AttributeText(srPort, "V_NominalSize"), "300x200");
  EXPECT_EQ(builder::AttributeText(srPort, "V_EndStyle"), "Flanged");

  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  ASSERT_OK(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(duct)->GetPorts(lPorts, lLayoutPorts, lPoints));
  ZOROmxSR<ZORISpecObject> srOrigin;
  // Walks back from the port's point to the line it lies on, and from there to the line's base
  // point, so that both ends of the branch can be checked.
  ASSERT_OK(ZORIL3dPort_var(lLayoutPorts[1])->GetPoint(srOrigin));
  ZORISpecObject_var spLine;
  ZORISpecObject_var spBase;
  ASSERT_OK(ZORIGSMPointOnCurve_var(srOrigin)->GetCurve(spLine));
  ASSERT_OK(ZORIGSMLineAngle_var(spLine)->GetReferencePoint(spBase));
  // The base lies 250 along X with the lateral 30 on +Y; the port's point is the branch length of
  // 200 further along Z.
  EXPECT_TRUE(IsNear(builder::PositionOf(spBase), ZORMathPoint(250, 30, 0)));
  EXPECT_TRUE(IsNear(builder::PositionOf(srOrigin), ZORMathPoint(250, 30, 200)));

  ZORListPtrZORIFluPortRef lBranches;
  ZORRawColldouble lPositions;
  EXPECT_OK(srDuct->ListBranchPorts(lBranches, lPositions));
  ASSERT_EQ(lBranches.Size(), 1);
  EXPECT_NEAR(lPositions[1], 250, 1e-6);
  // Each listed port holds a reference that the caller has to release.
  for (ZORIFluPortRef* pBranch : lBranches) pBranch->Release();

  ZORIFluPortRef* pRefused = nullptr;
  // The direction runs along the segment itself, so the branch would never leave the duct.
  EXPECT_HR(srDuct->CreateBranchPort(pRefused, 1, builder::LengthParameter(0.25), {1, 0, 0},
                                     builder::LengthParameter(0.2), nullptr, "Along"),
            E_INVALIDARG);
  // This direction leans equally between Y and Z, so it is square to no face of the duct.
  EXPECT_HR(srDuct->CreateBranchPort(pRefused, 1, builder::LengthParameter(0.5), {0, 1, 1},
                                     builder::LengthParameter(0.2), builder::LengthParameter(0.03), "Leaning"),
            E_INVALIDARG);
  // The segment is 1000 mm long. A position 0.002 mm past its end is refused, while 0.0005 mm past
  // it is still taken as the end.
  EXPECT_HR(srDuct->CreateBranchPort(pRefused, 1, builder::LengthParameter(1.000002), {0, 0, 1},
                                     builder::LengthParameter(0.2), nullptr, "Beyond"),
            E_INVALIDARG);
  EXPECT_OK(srDuct->CreateBranchPort(pRefused, 1, builder::LengthParameter(1.0000005), {0, 0, 1},
                                     builder::LengthParameter(0.2), builder::LengthParameter(0.03), "End"));
  // Adopting into an unnamed temporary releases the port at once; the pointer is then cleared so
  // the last check can show that the pipe's refusal left it null.
  ZORAdopt(pRefused);
  pRefused = nullptr;
  // The same request that succeeded on the duct fails on a pipe.
  EXPECT_HR(rigid->CreateBranchPort(pRefused, 1, builder::LengthParameter(0.25), {0, 0, 1},
                                    builder::LengthParameter(0.2), builder::LengthParameter(0.03), "Pipe"),
            E_FAIL);
  EXPECT_FALSE(pRefused);
}

TEST_F(RigidRoute, TheSweepFollowsTheRoutesCurve)
{
  ZORBaseUnknown* pSweep = nullptr;
  ASSERT_OK(rigid->GetSweep(pSweep));
  const ZORBaseUnknown_var spSweep = ZORAdopt(pSweep);
  EXPECT_TRUE(spSweep->GetImpl()->IsAKindOf("EngSweep"));
  // Only lends the address, without taking a reference, to show that a pointer already set is
  // refused.
  pSweep = spSweep.Get();
  EXPECT_HR(rigid->GetSweep(pSweep), E_INVALIDARG);

  ZOROmxSR<ZORBaseUnknown> srCurve;
  ASSERT_OK(rigid->GetGeomCurve(srCurve));
  ZORBaseUnknown_var spGeomRoute;
  ASSERT_OK(ZORIL3dRoute_var(pipe)->GetGeomRoute(spGeomRoute));
  ZORISpecObject_var spRouteCurve;
  ASSERT_OK(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeomRoute)->GetCurve(spRouteCurve));
  // Both curves are brought to the same interface first, so the comparison is about the object and
  // not about which interface was returned.
  EXPECT_EQ(ZORISpecObject_var(srCurve.Get()), spRouteCurve);
}

TEST_F(RigidRoute, TheRouteIsBoundToTheBranchOfItsShapeInEditMode)
{
  const builder::Occurrence route = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Loaded", {{0, 0, 0}, {500, 0, 0}});
  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiShape(ZORRepresentation::ListOf(route).front().Get());
  // The mode must be set before the interface is fetched: binding happens during the fetch and is
  // what raises the mode from 2 to 3.
  ASSERT_OK(qiShape->SetLoadMode(2));
  const auto srRoute = RigidOf(route);
  int mode = 0;
  EXPECT_OK(qiShape->GetLoadMode(mode));
  EXPECT_EQ(mode, 3);
  EXPECT_FALSE(Printed("[RigidRouteReference]"));
  EXPECT_OK(srRoute->InitializeLegacy());

  ZOROmxSR<ZORBaseUnknown> srCurve;
  EXPECT_HR(srRoute->MechanicalImportOfCurve(nullptr, nullptr, srCurve), E_INVALIDARG);
  // The trace carries the text of the condition that failed, so this pins down which check refused
  // the call.
  EXPECT_TRUE(Traced("!ipVODSource || !ipVODTarget || osrCbuExRefCurve"));
}

TEST_F(RigidRoute, ARouteThatCannotBeBoundSaysWhyAndStaysUnbound)
{
  const builder::Occurrence route = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Unbound", {{0, 0, 0}, {500, 0, 0}});
  // The refusal has to be in place before the interface is fetched, since that is when the route
  // is bound.
  ZORFault::RefuseQuery<ZORIPLMNavRepInstance>();
  const auto srRoute = RigidOf(route);
  // A failed binding still yields a usable interface; only what needs the branch fails.
  ASSERT_TRUE(srRoute);
  // One refused query leads to the next failure, and each step leaves its own trace.
  for (const char* pText : {"!qiRepInst", "(((HRESULT)0L) != hr) || !srNavRepReference", "!srEbm3DShapeBranch"})
    EXPECT_TRUE(Traced(pText)) << pText;
  EXPECT_HR(srRoute->InitializeLegacy(), E_FAIL);
  EXPECT_TRUE(Traced("!srBranch"));
  int count = 0;
  // Counting nodes does not need the binding, so it still answers.
  EXPECT_OK(srRoute->GetNumberOfNode(count));
  EXPECT_EQ(count, 2);
}

TEST_F(RigidRoute, OnlyRigidRoutesAndTheirOccurrencesAnswer)
{
  ZOROmxSR<ZORIFluRigidRouteReference> srFromOccurrence;
  EXPECT_OK(ZOROmxQIPtr<ZORIFluRigidRouteOcc>(pipe)->GetRigidRouteReference(srFromOccurrence));
  EXPECT_EQ(srFromOccurrence, rigid);
  // The smart pointer is already filled here and is accepted, unlike the raw pointer given to
  // GetSweep.
  EXPECT_OK(ZOROmxQIPtr<ZORIFluRigidRouteOcc>(pipe)->GetRigidRouteReference(srFromOccurrence));

  const builder::Occurrence valve = builder::Product(root, "Piping_Part", "Valve");
  EXPECT_FALSE(RigidOf(valve));

  // A flexible pipe has a layout route of its own, along its flexible curve, but is no rigid route.
  const builder::Occurrence hose = builder::Product(root, "Piping_Flexible_Pipe", "Hose");
  const ZORISpecObject_var spFlexCurve = builder::FlexCurve(builder::ContainerOf(hose), {{0, 0, 0}, {500, 0, 0}});
  bool bFlexible = false;
  ZORISpecObject_var spCurve;
  EXPECT_OK(ZORIL3dRoute_var(hose)->IsFlexible(bFlexible, spCurve));
  EXPECT_TRUE(bFlexible);
  EXPECT_EQ(spCurve, spFlexCurve);
  EXPECT_FALSE(RigidOf(hose));
  EXPECT_FALSE(ZORApplExtensionOf<ZORIYraBranchPortsMgr>(hose));
  // The reference object answers as its occurrence does: not for the valve, but for the pipe.
  EXPECT_FALSE(ZOROmxQIPtr<ZORIFluRigidRouteReference>(Reference(valve)));
  EXPECT_TRUE(ZOROmxQIPtr<ZORIFluRigidRouteReference>(Reference(pipe)));
  // Filled beforehand so that a failing call which cleared or replaced its output would be
  // noticed.
  ZOROmxSR<ZORIFluRigidRouteReference> srKept = rigid;
  EXPECT_HR(ZOROmxQIPtr<ZORIFluRigidRouteOcc>(valve)->GetRigidRouteReference(srKept), E_FAIL);
  EXPECT_EQ(srKept, rigid);
}

} // namespace

namespace {

TEST_F(RigidRoute, ADirectionalPointFollowsThePortOfItsNodeAndNeverBecomesTheStart)
{
  const ZORISpecObject_var spAxis = builder::AxisSystem(builder::ContainerOf(pipe), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const ZORISpecObject_var spPortPoint = builder::PortPoint(pipe, spAxis);
  const ZORIL3dRoute_var spRoute(pipe);
  // On this interface the index is the place the point takes, not the one it follows. The port
  // point becomes node 1, the old first node moves to 2 and is removed next, leaving three nodes.
  ASSERT_OK(spRoute->AddPoint(spPortPoint, 1));
  ASSERT_OK(spRoute->RemovePoint(2));

  ZOROmxList<ZORIFluPortRef> lNodes = Nodes(rigid);
  // The new point goes 100 mm along the X axis of the port's axis system, to (100, 0, 0), and
  // becomes node 2 so that the port point stays the start.
  EXPECT_OK(rigid->AddDirectionalPoint(lNodes[1], builder::LengthParameter(0.1)));
  int count = 0;
  EXPECT_OK(rigid->GetNumberOfNode(count));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(builder::NodeOf(pipe, 1), spPortPoint);
  const ZORISpecObject_var spDirectional = builder::NodeOf(pipe, 2);
  EXPECT_TRUE(ZORIL3gGeomDirectionalPoint_var(spDirectional));
  EXPECT_TRUE(IsNear(builder::PositionOf(spDirectional), ZORMathPoint(100, 0, 0)));

  EXPECT_HR(rigid->AddDirectionalPoint(lNodes[2], builder::LengthParameter(0.1)), E_FAIL);
  EXPECT_HR(rigid->AddDirectionalPoint(lNodes[1], nullptr), E_INVALIDARG);
  const ZORIKpxParm_var spUnset = builder::LengthParameter(0.1);
  // A parameter that exists but holds no value is refused just like a null one.
  spUnset->Unset();
  EXPECT_HR(rigid->AddDirectionalPoint(lNodes[1], spUnset), E_INVALIDARG);
}

// Whichever query is refused, the calls must end in success or an expected error, not in a crash
// or some other result.
TEST_F(RigidRoute, ARefusedQueryFailsADirectionalPointAndTheSweep)
{
  const ZORISpecObject_var spAxis = builder::AxisSystem(builder::ContainerOf(pipe), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_OK(ZORIL3dRoute_var(pipe)->AddPoint(builder::PortPoint(pipe, spAxis), 1));
  const ZOROmxList<ZORIFluPortRef> lNodes = Nodes(rigid);
  const int swept =
      SweepRefusedQueries([&] { return rigid->AddDirectionalPoint(lNodes[1], builder::LengthParameter(0.1)); },
                          [](HRESULT iResult, int iNth) {
                            EXPECT_TRUE(iResult == S_OK || iResult == E_FAIL || iResult == E_INVALIDARG)
                                << iNth << ": " << iResult;
                          });
  // Guards against a sweep that refused next to nothing and so passed without testing anything.
  EXPECT_GT(swept, 2);

  const int sweptSweep = SweepRefusedQueries(
      [&] {
        ZORBaseUnknown* pSweep = nullptr;
        const HRESULT hr = rigid->GetSweep(pSweep);
        // Released in every round, since the action runs many times and would otherwise leak a
        // reference each time.
        if (pSweep) pSweep->Release();
        // Success without a sweep is turned into an error that the check below does not accept, so
        // a swallowed failure shows up.
        return SUCCEEDED(hr) && !pSweep ? E_UNEXPECTED : hr;
      },
      [](HRESULT iResult, int iNth) { EXPECT_TRUE(iResult == S_OK || iResult == E_FAIL) << iNth << ": " << iResult; });
  EXPECT_GT(sweptSweep, 2);
}

} // namespace
