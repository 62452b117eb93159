/*
 * Checks what the three kinds of port reference tell about themselves: a real port, a node of a
 * route held by ZOREFluExtremityRef, and a branch point held by ZOREFluFlexBranchPortRef. The last
 * two know nothing until Set succeeds, so their tests set them first and then ask for type, index,
 * owner or geometry. Objects come back through raw pointers that the caller has to take over,
 * which the tests do with ZORAdopt or unique_ptr. The last test also refuses queries during a read
 * and checks which errors come out.
 */
#include "ConnectionsFixture.h"
#include "RefusalSweep.h"
#include "ZORCurvePoints.h"
#include "ZOREFluExtremityRef.h"
#include "ZOREFluFlexBranchPortRef.h"
#include "ZORFeatureContainer.h"
#include "ZORIFluPortRef.h"
#include "ZORIL3dRoute.h"

namespace {

using Type = ZORIFluPortRef::ZORFluGeomPortTypeEnum;

/// A valve, and a pipe R through four nodes along X.
class PortReferences : public ConnectionsFixture {
protected:
  static ZOROmxSR<ZOREFluExtremityRef> NewRef() { return ZORNew<ZOREFluExtremityRef>(); }

  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  builder::Occurrence pipe =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "R", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}});
};

TEST_F(PortReferences, ARealPortIsTypedByItsLayoutKindOrItsPlaceOnTheRoute)
{
  const struct {
    int kind;
    Type type;
  } cases[] = {{ZORL3dPortKind::Port, ZORIFluPortRef::Port},
               {ZORL3dPortKind::TwoPointPort, ZORIFluPortRef::TwoPointPort},
               {ZORL3dPortKind::Hole, ZORIFluPortRef::Hole},
               {ZORL3dPortKind::TwoPointHole, ZORIFluPortRef::TwoPointHole}};
  int number = 0;
  for (const auto& [kind, type] : cases) {
    const ZORIFluPortRef_var spPort = AddPort(valve, ZORUnicodeString(std::to_string(++number).c_str()), {}, kind);
    EXPECT_EQ(TypeOf(spPort), type) << kind;
  }
  EXPECT_EQ(TypeOf(ZORIFluPortRef_var(builder::PortOf(pipe, "ExtremityPort1"))), ZORIFluPortRef::RouteStart);
  EXPECT_EQ(TypeOf(ZORIFluPortRef_var(builder::PortOf(pipe, "ExtremityPort2"))), ZORIFluPortRef::RouteEnd);
  // With one node the first and the last are the same, and the start wins: even "ExtremityPort2"
  // is typed RouteStart.
  const builder::Occurrence stub = builder::RigidRoute(root, "Piping_Rigid_Pipe", "S", {{0, 0, 0}});
  EXPECT_EQ(TypeOf(ZORIFluPortRef_var(builder::PortOf(stub, "ExtremityPort2"))), ZORIFluPortRef::RouteStart);
}

TEST_F(PortReferences, AnUnknownKindFailsEachTimeAndAKnownOneIsKept)
{
  // The kind 1 is not one that a port can be typed by. GetType must then fail and also replace the
  // value preset in type by NoType.
  const ZORBaseUnknown_var spPort = AddPort(valve, "p", {}, 1);
  const ZORIFluPortRef_var spRef(spPort);
  Type type = ZORIFluPortRef::Port;
  EXPECT_HR(spRef->GetType(type), E_FAIL);
  EXPECT_EQ(type, ZORIFluPortRef::NoType);

  const ZORBaseUnknown_var spGeometry = builder::PublishedOf(spPort);
  ASSERT_OK(ZORL3dDefinePort(spGeometry, ZORL3dPortKind::Hole));
  // The failure was not kept, so the port is typed as soon as its kind is known. From then on the
  // type stays: changing the kind to Port below still reads Hole.
  EXPECT_EQ(TypeOf(spRef), ZORIFluPortRef::Hole);
  ASSERT_OK(ZORL3dDefinePort(spGeometry, ZORL3dPortKind::Port));
  EXPECT_EQ(TypeOf(spRef), ZORIFluPortRef::Hole);
}

TEST_F(PortReferences, ARealPortGivesItsOwnerPositionAndDirections)
{
  const ZORIFluPortRef_var spPort = AddPort(valve, "p", {10, 20, 30});
  ZORBaseUnknown* pOwner = nullptr;
  ASSERT_OK(spPort->GetOwner(pOwner));
  EXPECT_EQ(Name(ZORAdopt(pOwner)), "V");

  ZORMathPoint* pPoint = nullptr;
  ZORMathVector *pFirst = nullptr, *pSecond = nullptr;
  ASSERT_OK(spPort->GetConstraintElements(pPoint, pFirst, pSecond));
  const std::unique_ptr<ZORMathPoint> point(pPoint);
  const std::unique_ptr<ZORMathVector> first(pFirst), second(pSecond);
  EXPECT_EQ(point->DistanceTo({10, 20, 30}), 0.0);
  EXPECT_NEAR(*first * ZORMathVector(1, 0, 0), 1.0, 1e-9);
  EXPECT_NEAR(*second * ZORMathVector(0, 0, 1), 1.0, 1e-9);
  // The three pointers are still set from the first call, and the port refuses to write over them,
  // which would lose the objects they point to.
  EXPECT_HR(spPort->GetConstraintElements(pPoint, pFirst, pSecond), E_INVALIDARG);
  EXPECT_HR(spPort->Set(pipe, 2), E_NOTIMPL);
}

TEST_F(PortReferences, EndsAreSetByNodeAndInteriorNodesByPosition)
{
  const auto srRef = NewRef();
  Type type = ZORIFluPortRef::Port;
  // A reference that was never set has neither type nor owner, and both fail with E_FAIL. Asking
  // it for an end node is E_INVALIDARG instead.
  EXPECT_HR(srRef->GetType(type), E_FAIL);
  ZORBaseUnknown* pObject = nullptr;
  EXPECT_HR(srRef->GetOwner(pObject), E_FAIL);
  EXPECT_HR(srRef->GetExtremityRep(pObject), E_INVALIDARG);

  // Of the pipe's four nodes only positions 2 and 3 are interior. 1 and 4 are the ends, which are
  // set by node, and 0 and 5 lie outside the route.
  for (const int index : {0, 1, 4, 5}) EXPECT_HR(srRef->Set(pipe, index), E_INVALIDARG) << index;
  ASSERT_OK(srRef->Set(pipe, 3));
  int index = 0;
  EXPECT_OK(srRef->GetIndexOfInteriorNode(index));
  EXPECT_EQ(TypeOf(srRef), ZORIFluPortRef::InteriorNode);
  EXPECT_EQ(index, 3);

  // The same reference can be set again, and the new place replaces the old one. As an end it
  // gives index 1, not its position 4.
  ASSERT_OK(srRef->Set(pipe, builder::NodeOf(pipe, 4)));
  EXPECT_OK(srRef->GetIndexOfInteriorNode(index));
  EXPECT_EQ(TypeOf(srRef), ZORIFluPortRef::RouteEnd);
  EXPECT_EQ(index, 1);
  ASSERT_OK(srRef->GetExtremityRep(pObject));
  EXPECT_TRUE(ZORAdopt(pObject) == builder::NodeOf(pipe, 4));

  EXPECT_HR(srRef->Set(pipe, builder::NodeOf(pipe, 2)), E_INVALIDARG);
  // The failed Set just above has also emptied the reference, so the end it held is gone. The
  // assignment inside the call clears pObject, which still held the address of the node adopted
  // above.
  EXPECT_HR(srRef->GetOwner(pObject = nullptr), E_FAIL);
  EXPECT_HR(srRef->Set(valve, builder::NodeOf(pipe, 1)), E_INVALIDARG);
  EXPECT_HR(srRef->Set(valve, 2), E_FAIL);
}

TEST_F(PortReferences, ANodeGivesItsPositionOnly)
{
  const auto srRef = NewRef();
  ASSERT_OK(srRef->Set(pipe, 2));
  ZORMathPoint* pPoint = nullptr;
  ZORMathVector *pFirst = nullptr, *pSecond = nullptr;
  ASSERT_OK(srRef->GetConstraintElements(pPoint, pFirst, pSecond));
  const std::unique_ptr<ZORMathPoint> point(pPoint);
  EXPECT_EQ(point->DistanceTo({100, 0, 0}), 0.0);
  // A node has a place but no directions, so the two vector pointers stay null although the call
  // succeeds. Callers must check them before use.
  EXPECT_FALSE(pFirst || pSecond);
  EXPECT_HR(srRef->Set(pipe, pipe, builder::NodeOf(pipe, 2)), E_NOTIMPL);
}

TEST_F(PortReferences, ABranchPointGivesRawVectorsAlongTheCurveAndAcrossTheBranch)
{
  // Branch B starts on a line of R's part, 50 from the line's own start point, and runs up.
  const builder::Occurrence branch =
      builder::RigidRoute(root, "Piping_Rigid_Pipe", "B", {{150, 0, 0}, {150, 0, 80}, {150, 40, 80}});
  ZORFeatureContainer& container = *ZORFeatureContainer::Of(builder::ContainerOf(branch));
  const ZORISpecObject_var spLine = builder::Line(&container, {100, 0, 0}, {300, 0, 0});
  const ZORISpecObject_var spStart = builder::Point(&container, {100, 0, 0});
  const auto srPoint = container.Create<ZORPointOnCurve>(&container.Part());
  // The line runs from x = 100 to x = 300 and the distance counts from x = 100, which puts the
  // point at x = 150, where the branch already starts.
  srPoint->Define(spLine, spStart, 50.0);
  ASSERT_TRUE(srPoint->TryUpdate());
  const ZORIL3dRoute_var spRoute(branch);
  // Puts the point on the line in the place of the branch's first node. The position stays the
  // same, but the node is now tied to the curve, which the reference needs.
  ASSERT_OK(spRoute->RemovePoint(1));
  ASSERT_OK(spRoute->AddPoint(ZORISpecObject_var(srPoint), 1));

  const auto srRef = ZORNew<ZOREFluFlexBranchPortRef>();
  // Node 2 of the branch was made from plain coordinates and lies on no curve, so it cannot serve
  // as a branch point.
  EXPECT_HR(srRef->Set(pipe, branch, builder::NodeOf(branch, 2)), E_FAIL);
  ASSERT_OK(srRef->Set(pipe, branch, srPoint));
  ZORMathPoint* pPoint = nullptr;
  ZORMathVector *pFirst = nullptr, *pSecond = nullptr;
  ASSERT_OK(srRef->GetConstraintElements(pPoint, pFirst, pSecond));
  const std::unique_ptr<ZORMathPoint> point(pPoint);
  const std::unique_ptr<ZORMathVector> first(pFirst), second(pSecond);
  EXPECT_EQ(point->DistanceTo({150, 0, 0}), 0.0);
  // The first vector runs from the point back to the line's start, 100 - 150 = -50 along X. The
  // second is the cross product of the branch's first leg (0, 0, 80) with it, 80 * -50 = -4000
  // along Y. Neither is brought to length 1, and whole numbers allow an exact comparison.
  EXPECT_EQ((*first - ZORMathVector(-50, 0, 0)).Norm(), 0.0);
  EXPECT_EQ((*second - ZORMathVector(0, -4000, 0)).Norm(), 0.0);

  Type type = ZORIFluPortRef::Port;
  EXPECT_HR(srRef->GetType(type), E_NOTIMPL);
  ZORBaseUnknown* pOwner = nullptr;
  ASSERT_OK(srRef->GetOwner(pOwner));
  // The owner is the pipe that is branched from, the first argument of Set, and not the branch B.
  EXPECT_EQ(Name(ZORAdopt(pOwner)), "R");

  const int swept = SweepRefusedQueries(
      [&] {
        // Each run starts with null pointers and frees what it got. After a failure some may still
        // be null, and deleting a null pointer does nothing.
        ZORMathPoint* pAt = nullptr;
        ZORMathVector *pAlong = nullptr, *pAcross = nullptr;
        const HRESULT hr = srRef->GetConstraintElements(pAt, pAlong, pAcross);
        delete pAt;
        delete pAlong;
        delete pAcross;
        return hr;
      },
      [](HRESULT iResult, int iNth) { EXPECT_TRUE(iResult == E_FAIL || iResult == E_INVALIDARG) << iNth; });
  EXPECT_GT(swept, 2);
}

} // namespace
