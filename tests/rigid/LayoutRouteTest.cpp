/*
 * Checks the route of a pipe as a list of nodes with segments between them and bends at the inner
 * nodes. The same route is reached through the pipe's reference, its occurrences and its
 * extension, and a change through one of them has to show in the others. Nodes and segments are
 * counted from 1. Places come in the route's own frame unless an occurrence is given as context,
 * which adds the 100 mm along Y at which the pipe is placed. The last tests take the geometry away
 * or move it, and expect the route to go with it.
 */
#include "GeometryTest.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORFeatureContainer.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORProductModel.h"
#include "ZORRepresentation.h"
#include "ZORYraPartServices.h"

namespace {

/// A pipe placed 100 mm along Y, through a bend at each of its inner nodes.
class LayoutRoute : public HostTest {
protected:
  // Gives a node's place in the frame of its part; the 100 mm of the pipe's placement do not show
  // in it.
  static ZORMathPoint Position(const ZORIL3dRoute* ipRoute, int iIndex)
  {
    ZORISpecObject_var spNode;
    EXPECT_OK(ipRoute->GetNode(iIndex, spNode));
    return builder::PositionOf(spNode);
  }

  // Goes from the occurrence to the reference that it places, where the route is shared with other
  // occurrences.
  ZORIL3dRoute_var Reference() const
  {
    ZOROmxSR<ZORIPLMNavReference> srReference;
    ZORIPLMNavOccurrence_var(pipe)->GetRelatedReference(srReference);
    return ZORIL3dRoute_var(srReference);
  }

  builder::Occurrence root = builder::Root();
  builder::Occurrence pipe = builder::RigidRoute(root, "Piping_Rigid_Pipe", "Pipe",
                                                 {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 500}}, 100,
                                                 ZORMathTransformation(ZORMathVector(0, 100, 0)));
  ZORIL3dRoute_var route = pipe;
};

TEST_F(LayoutRoute, TheReferenceItsOccurrencesAndItsExtensionShowOneRoute)
{
  const builder::Occurrence second = builder::Place(root, Reference());
  const ZORIL3dRoute_var views[] = {Reference(), route, ZORIL3dRoute_var(second),
                                    ZORApplExtensionOf<ZORIL3dRoute>(pipe).Get()};
  for (const ZORIL3dRoute_var& spView : views) {
    ASSERT_TRUE(spView);
    int count = 0;
    EXPECT_OK(spView->GetNumberOfNodes(count));
    EXPECT_EQ(count, 4);
    ZORListValZORISpecObject_var lNodes;
    EXPECT_OK(spView->ListNodes(lNodes));
    EXPECT_EQ(lNodes[3], builder::NodeOf(route, 3));
    EXPECT_EQ(Position(spView, 3), ZORMathPoint(1000, 1000, 0));
  }

  // Removed through the reference and counted through the extension: the views hold no node lists
  // of their own that could fall behind.
  EXPECT_OK(views[0]->RemovePoint(2));
  int count = 0;
  EXPECT_OK(views[3]->GetNumberOfNodes(count));
  EXPECT_EQ(count, 3);

  EXPECT_FALSE(ZORIL3dRoute_var(builder::Product(root, "Piping_Part", "Valve")));
  EXPECT_FALSE(ZORIL3dRoute_var(root));
}

TEST_F(LayoutRoute, NodesKeepTheirHandlesAsOthersComeAndGo)
{
  const ZORISpecObject_var spThird = builder::NodeOf(route, 3);
  const ZORISpecObject_var spNew = builder::Point(builder::ContainerOf(pipe), {500, 0, 0});
  // The node takes place 2 and pushes the rest back by one, so the third node becomes the fourth.
  // A handle stays with its node, while an index is good only until the list changes.
  EXPECT_OK(route->AddPoint(spNew, 2));
  EXPECT_EQ(builder::NodeOf(route, 2), spNew);
  EXPECT_EQ(builder::NodeOf(route, 4), spThird);
  int index = 0;
  EXPECT_OK(route->LocateNode(spThird, index));
  EXPECT_EQ(index, 4);

  const ZORISpecObject_var spLast = builder::Point(builder::ContainerOf(pipe), {1000, 1000, 900});
  // -1 stands for the end of the route: five nodes become six.
  EXPECT_OK(route->AddPoint(spLast, -1));
  EXPECT_EQ(builder::NodeOf(route, 6), spLast);

  // A point made in another container cannot become a node, even at a valid index.
  const ZORISpecObject_var spElsewhere = builder::Point(builder::Container(), {0, 0, 0});
  EXPECT_HR(route->AddPoint(spElsewhere, 1), E_INVALIDARG);
  EXPECT_HR(route->AddPoint(spNew, 8), E_INVALIDARG);
  EXPECT_HR(route->AddPoint(nullptr, 1), E_INVALIDARG);
  // The route has six nodes, so there is no node 7 to remove.
  EXPECT_HR(route->RemovePoint(7), E_INVALIDARG);

  EXPECT_OK(route->RemovePoint(2));
  EXPECT_EQ(builder::NodeOf(route, 3), spThird);
  // A failed search sets the index to 0, which no node has.
  EXPECT_HR(route->LocateNode(spNew, index), E_FAIL);
  EXPECT_EQ(index, 0);
}

TEST_F(LayoutRoute, SegmentsRunBetweenConsecutiveNodesInTheFrameAsked)
{
  ZORMathPoint start;
  ZORMathPoint end;
  EXPECT_OK(route->GetSegmentEnds(nullptr, 2, start, end));
  EXPECT_EQ(start, ZORMathPoint(1000, 0, 0));
  EXPECT_EQ(end, ZORMathPoint(1000, 1000, 0));
  // With the pipe as context its placement is added, and y = 1000 becomes 1100.
  EXPECT_OK(route->GetSegmentEnds(pipe, 2, start, end));
  EXPECT_EQ(end, ZORMathPoint(1000, 1100, 0));
  // Four nodes make three segments, so 0 and 4 lie just outside the range.
  EXPECT_HR(route->GetSegmentEnds(nullptr, 0, start, end), E_INVALIDARG);
  EXPECT_HR(route->GetSegmentEnds(nullptr, 4, start, end), E_INVALIDARG);

  ZORMathVector across;
  // The vector has to stand across the segment. Z serves for segment 1 along X, but segment 3 runs
  // along Z itself and gets X.
  EXPECT_OK(route->GetSegmentSectionVector(nullptr, 1, across));
  EXPECT_EQ(across, ZORMathVector(0, 0, 1));
  EXPECT_OK(route->GetSegmentSectionVector(nullptr, 3, across));
  EXPECT_EQ(across, ZORMathVector(1, 0, 0));

  int segment = 0;
  // In the pipe's context y = 600 is y = 500 on the route, the middle of segment 2. The next point
  // is given without a context and lies 100 mm beyond node 3, off the route.
  EXPECT_OK(route->GetSegmentIndex(pipe, {1000, 600, 0}, segment));
  EXPECT_EQ(segment, 2);
  EXPECT_HR(route->GetSegmentIndex(nullptr, {1000, 1100, 0}, segment), E_FAIL);
  EXPECT_EQ(segment, 0);
}

TEST_F(LayoutRoute, TheStraightPartOfASegmentEndsWhereItsBendsBegin)
{
  // The lambda returns a value, so a fatal assertion cannot stand in it; the check for null
  // follows outside.
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeometry = [&] {
    ZORBaseUnknown_var spGeometry;
    EXPECT_OK(route->GetGeomRoute(spGeometry));
    return ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry);
  }();
  ASSERT_TRUE(qiGeometry);
  // Node 3 gets a radius of its own, so the bends of segment 2 differ: 100 at its start and 50 at
  // its end.
  EXPECT_OK(qiGeometry->SetBendRadius(3, 50));

  int segment = 0;
  ZORMathPoint start;
  ZORMathPoint end;
  EXPECT_OK(route->GetStraightPart(nullptr, {1000, 500, 0}, segment, start, end));
  EXPECT_EQ(segment, 2);
  // At a right angle a bend takes as much of the segment as its radius, which leaves y from 0 +
  // 100 to 1000 - 50 = 950.
  EXPECT_TRUE(IsNear(start, ZORMathPoint(1000, 100, 0)));
  EXPECT_TRUE(IsNear(end, ZORMathPoint(1000, 950, 0)));
  EXPECT_OK(route->GetStraightPart(nullptr, {10, 0, 0}, segment, start, end));
  // The first node of the route has no bend, so the straight part starts at the node itself.
  EXPECT_EQ(start, ZORMathPoint(0, 0, 0));

  double radius = 0;
  EXPECT_OK(route->GetBendRadius(3, radius));
  EXPECT_NEAR(radius, 50, 1e-9);
  // The route answers for a radius set on the node itself and fails for node 2, while the geometry
  // falls back to the route's 100 for it.
  EXPECT_HR(route->GetBendRadius(2, radius), E_FAIL);
  EXPECT_OK(route->GetGlobalBendRadius(radius));
  EXPECT_NEAR(radius, 100, 1e-9);
  EXPECT_OK(qiGeometry->GetBendRadius(3, radius));
  EXPECT_NEAR(radius, 50, 1e-9);
  EXPECT_OK(qiGeometry->GetBendRadius(2, radius));
  EXPECT_NEAR(radius, 100, 1e-9);
  EXPECT_OK(qiGeometry->ResetBendRadius(3));
  EXPECT_HR(route->GetBendRadius(3, radius), E_FAIL);
  EXPECT_HR(qiGeometry->SetBendRadius(5, 50), E_INVALIDARG);
  EXPECT_HR(qiGeometry->SetBendRadius(2, -1), E_INVALIDARG);

  ZORRawCollint lPositions;
  EXPECT_OK(qiGeometry->ListPositions(builder::NodeOf(route, 2), lPositions));
  EXPECT_EQ(lPositions, ZORRawCollint{2});

  // Starts as true, so the answer false has to be written by the call.
  bool bFlexible = true;
  ZORISpecObject_var spCurve;
  EXPECT_OK(route->IsFlexible(bFlexible, spCurve));
  EXPECT_FALSE(bFlexible || spCurve);
}

TEST_F(LayoutRoute, OnlyAPointOnAPortsVertexBelongsToThePortAndOnlyUnusedElementsMayGo)
{
  ZORBaseUnknown_var spGeometry;
  ASSERT_OK(route->GetGeomRoute(spGeometry));
  const ZORISpecObject_var spRoute(spGeometry);
  const ZORBaseUnknown_var spPlace = builder::ContainerOf(pipe);
  const ZORIMf3DAxisSystem_var spAxis(builder::AxisSystem(spPlace, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  const ZORISpecObject_var spVertex = spAxis->GetOriginPoint();
  const ZORISpecObject_var spAlignment(spAxis->GetBRep(1));
  const ZORISpecObject_var spPortPoint = builder::PortPoint(spRoute, spAxis);

  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  ASSERT_OK(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices));
  ZOROmxSR<ZORISpecObject> srOnVertex;
  ZOROmxSR<ZORISpecObject> srOnPortPoint;
  // One point starts from the vertex itself, the other from a port point on the same axis system;
  // the first alone counts as lying on the port's vertex.
  ASSERT_OK(srServices->CreateDirectionalPoint(spRoute, spVertex, spAlignment, 100, srOnVertex, false, 1));
  ASSERT_OK(srServices->CreateDirectionalPoint(spRoute, spPortPoint, spAlignment, 100, srOnPortPoint, false, 1));
  EXPECT_TRUE(srServices->IsPointOnPortVertex(srOnVertex));
  EXPECT_FALSE(srServices->IsPointOnPortVertex(srOnPortPoint));
  EXPECT_FALSE(srServices->IsPointOnPortVertex(spPortPoint));

  const ZORISpecObject_var spLine = builder::Line(spPlace, {0, 0, 0}, {0, 0, 100});
  ZOROmxSR<ZORISpecObject> srDirection;
  ASSERT_OK(ZORIL3gGeomDirectionalPoint_var(srOnVertex)->GetDirection(srDirection));
  // The line and the directional point may go because nothing is built on them. The direction is
  // in use by the point, and the curve and the node are in use by the route.
  EXPECT_TRUE(srServices->IsDeletableElement(spLine));
  EXPECT_TRUE(srServices->IsDeletableElement(srOnVertex));
  EXPECT_FALSE(srServices->IsDeletableElement(srDirection));
  ZORISpecObject_var spCurve;
  ASSERT_OK(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry)->GetCurve(spCurve));
  EXPECT_FALSE(srServices->IsDeletableElement(spCurve));
  EXPECT_FALSE(srServices->IsDeletableElement(builder::NodeOf(pipe, 2)));
}

TEST_F(LayoutRoute, ARouteWhoseGeometryIsGoneAnswersNoMore)
{
  ZORBaseUnknown_var spGeometry;
  ASSERT_OK(route->GetGeomRoute(spGeometry));
  ASSERT_OK(ZORYraPartServices::RemovePartFeature(spGeometry));
  int count = -1;
  EXPECT_HR(route->GetNumberOfNodes(count), E_FAIL);
  EXPECT_EQ(count, 0);
  ZORISpecObject_var spNode;
  // Without nodes no index is in range, so the calls that look up a node or segment refuse the
  // argument, while those that need the geometry itself fail.
  EXPECT_HR(route->GetNode(1, spNode), E_INVALIDARG);
  EXPECT_HR(route->AddPoint(builder::Point(builder::ContainerOf(pipe), {0, 0, 0}), 1), E_FAIL);
  EXPECT_HR(route->RemovePoint(1), E_FAIL);
  ZORMathPoint start;
  ZORMathPoint end;
  EXPECT_HR(route->GetSegmentEnds(nullptr, 1, start, end), E_INVALIDARG);
  double radius = 0;
  EXPECT_HR(route->GetGlobalBendRadius(radius), E_FAIL);
  // The handle taken before the removal can still be called and answers with errors, but the
  // product no longer gives out a new one.
  EXPECT_FALSE(ZORIL3dRoute_var(pipe));
  EXPECT_HR(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry)->SetGlobalBendRadius(10), E_FAIL);
  EXPECT_HR(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry)->SetBendRadius(1, 10), E_INVALIDARG);
}

// A product is a route while a sweep stands at the top of its part. The sweep that was found last is looked for
// first, and only where it still stands.
TEST_F(LayoutRoute, AProductWhoseSweepLeavesTheTopOfItsPartIsARouteNoMore)
{
  const ZORBaseUnknown_var spReference = Reference();
  ZORFeature& part = ZORRepresentation::ListOf(*ZORReference::Of(spReference)).front()->GetContainer().Part();
  ZORFeature* pSweep = nullptr;
  for (const auto& srChild : part.Children())
    if (ZORAnswers<ZORIL3gGeomRoute>(srChild)) pSweep = srChild;
  ASSERT_TRUE(pSweep);
  ZORFeature* pSet = ZORFeature::Of(builder::GeometricalSet(pipe, "Aside"));
  // Asked before the move, so that the sweep has been found once. The answers below then depend on
  // how the remembered sweep is checked and not on a first search.
  ASSERT_TRUE(ZORAnswers<ZORIL3dRoute>(spReference));

  // Inside the set the sweep still belongs to the part but no longer stands directly below it,
  // which is what makes the product a route.
  pSweep->SetFather(pSet);
  EXPECT_FALSE(ZORAnswers<ZORIL3dRoute>(spReference));
  pSweep->SetFather(&part);
  EXPECT_TRUE(ZORAnswers<ZORIL3dRoute>(spReference));
}

} // namespace
