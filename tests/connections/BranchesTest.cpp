/*
 * Checks how a branch pipe is reported from its own side and from the pipes it meets. The fixture
 * ties the branch's start to a published port on the main pipe, and its end to a point on another
 * pipe's curve. The tests then ask for the branch ports at the ends, the connected objects, the
 * branches along a curve and the contextual listings. The two kinds of connection answer
 * differently, and each test pins down one such difference.
 */
#include "ConnectionsFixture.h"
#include "ZORIFluRouteInstance.h"
#include "ZORIPrdObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraObject.h"
#include "ZORIYraPort.h"

namespace {

/// Branch B starts at a branch port of main pipe M and ends on the curve of pipe C, 30 from its start.
class Branches : public ConnectionsFixture {
protected:
  Branches()
  {
    const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(ZORIPrdObject_var(main)->GetReferenceObject());
    // This is the direction of B's first segment, from (50, 0, 0) to (50, 150, 0); the 50.0 passed
    // below matches B's start along M.
    const ZORMathVector up(0, 1, 0);
    ZOROmxSR<ZORIYraPort> srBranchPort;
    builder::Check(qiManager->PublishPipeBranchGeometryUnderPipeRepRef(nullptr, srBranchPort, ZORApplication::Piping,
                                                                       "", builder::NodeOf(main, 1), 1, &up, 50.0),
                   "a branch port");
    branchPort = srBranchPort;
    builder::Check(ZORIFluRouteInstance_var(branch)->Connect(
                       ZORIFluPortRef_var(builder::PortOf(branch, "ExtremityPort1")), main, branchPort),
                   "the branch on its port");

    // The branch's last node becomes a point on an import of C's curve.
    builder::NodeOnCurve(branch, 3, carrier, 30.0)->SetName("E");
  }

  // The three routes are member initialisers, so they exist before the constructor body connects
  // them.
  builder::Occurrence main = builder::RigidRoute(root, "Piping_Rigid_Pipe", "M", {{0, 0, 0}, {200, 0, 0}});
  builder::Occurrence carrier = builder::RigidRoute(root, "Piping_Rigid_Pipe", "C", {{0, 300, 0}, {200, 300, 0}});
  builder::Occurrence branch =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "B", {{50, 0, 0}, {50, 150, 0}, {30, 300, 0}});
  ZORIFluPortRef_var branchPort;
};

TEST_F(Branches, AnEndOnABranchPortHasItAndAnEndOnACurveHasNone)
{
  ZOROmxSR<ZORIFluPortRef> srStart, srEnd;
  ASSERT_OK(ZORIFluRouteInstance_var(branch)->GetBranchPortConnectedToEnds(srStart.Out(), srEnd.Out()));
  EXPECT_TRUE(srStart == branchPort);
  EXPECT_FALSE(srEnd);
  // Carrying a branch on its curve does not give C a branch port at either of its own ends.
  ASSERT_OK(ZORIFluRouteInstance_var(carrier)->GetBranchPortConnectedToEnds(srStart.Out(), srEnd.Out()));
  EXPECT_FALSE(srStart || srEnd);
  // An output pointer that already holds a port is refused; pStart is set on purpose, and only
  // pNone is null as required.
  ZORIFluPortRef* pStart = branchPort.Get();
  ZORIFluPortRef* pNone = nullptr;
  EXPECT_HR(ZORIFluRouteInstance_var(branch)->GetBranchPortConnectedToEnds(pStart, pNone), E_INVALIDARG);
}

TEST_F(Branches, AnEndOnACurveIsABranchPointOfTheCarryingRoute)
{
  ZOROmxSR<ZORIFluPortRef> srPort;
  ZOROmxSR<ZORBaseUnknown> srObject;
  ASSERT_OK(ZORIFluRouteInstance_var(branch)->GetConnectedObject(
      srPort.Out(), srObject.Out(), ZORIFluPortRef_var(builder::PortOf(branch, "ExtremityPort2"))));
  EXPECT_EQ(Name(srObject), "C");
  ZORBaseUnknown* pOwner = nullptr;
  ASSERT_OK(srPort->GetOwner(pOwner));
  EXPECT_EQ(Name(ZORAdopt(pOwner)), "C");
  // The port on a curve belongs to C but stands on no interior node, hence E_NOTIMPL. The
  // temporary int only serves as an output and lives until the call has returned.
  EXPECT_HR(srPort->GetIndexOfInteriorNode(*std::make_unique<int>()), E_NOTIMPL);

  ASSERT_OK(ZORIFluRouteInstance_var(branch)->GetConnectedObject(
      srPort.Out(), srObject.Out(), ZORIFluPortRef_var(builder::PortOf(branch, "ExtremityPort1"))));
  EXPECT_EQ(Name(srObject), "M");
  EXPECT_TRUE(srPort == branchPort);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  EXPECT_OK(srPort->GetType(type));
  EXPECT_EQ(type, ZORIFluPortRef::BranchPort);
}

TEST_F(Branches, TheCarryingRouteGivesTheBranchesOnItsCurveWithTheirLengthAlongIt)
{
  ZORListPtrZORBaseUnknown* plBranches = nullptr;
  ZORRawColldouble lPositions;
  ASSERT_OK(ZORIFluRouteInstance_var(carrier)->ListGeometricalBranch(plBranches, lPositions));
  EXPECT_EQ(TakeNames(plBranches), "B");
  // The position is the distance of 30 that the fixture used to place the end on C.
  EXPECT_EQ(lPositions, ZORRawColldouble({30.0}));
}

TEST_F(Branches, TheCarryingRouteListsTheBranchAtItsEndOnlyWhenAskedForWhatImportsFromIt)
{
  // Takes the listing as a member pointer so that both methods go through the same check. The
  // result is the other objects' names, their elements' names and the row count.
  const auto triples = [&](HRESULT (ZORIYraConnectable::*iListing)(ZORListPtrZORBaseUnknown&, ZORListPtrZORBaseUnknown&,
                                                                   ZORListPtrZORBaseUnknown&, ZORBoolean),
                           ZORBoolean ibFlag) {
    ZOROwningList<> lOwn, lObjects, lTheirs;
    EXPECT_OK((ZORIYraConnectable_var(carrier).Get()->*iListing)(lOwn, lObjects, lTheirs, ibFlag));
    return Names(lObjects) + " " + Names(lTheirs) + " " + std::to_string(lOwn.Size());
  };
  // With no rows both names are empty, which leaves the two separating spaces before the 0.
  EXPECT_EQ(triples(&ZORIYraConnectable::ListConnectedObjectsWithContext, 0), "  0");
  EXPECT_EQ(triples(&ZORIYraConnectable::ListConnectedObjectsWithContext, 1), "B E 1");
  EXPECT_EQ(triples(&ZORIYraConnectable::ListCtxConnectedObjects, 1), "B E 1");
}

} // namespace
