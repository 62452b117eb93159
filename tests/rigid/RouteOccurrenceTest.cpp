/*
 * Drives the point edits and queries of a route occurrence on small models and checks both the
 * route's point list and what became of the features behind it. The fixtures build their products,
 * curves and ports in member initialisers, and SetUp then adds the points and links that need
 * those to exist. The tests edit through ZORIFluRouteOcc and read the outcome back through other
 * paths as well: the control points of the reference, the chain of parallel points, import links
 * or a text description of the model. Route positions count from 1, while the fixtures' arrays
 * count from 0.
 */
#include "HostTest.h"
#include "PlugInCode.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREFluRouteOcc.h"
#include "ZORFault.h"
#include "ZORFeature.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gSections.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPLMNavigation.h"
#include "ZORISptSupport.h"
#include "ZORIYraObject.h"
#include "ZORImport.h"
#include "ZORL3dRouteNodeData.h"
#include "ZORRepresentation.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraProdServices.h"

#include <vector>

using namespace builder;

namespace {

/// Puts a port point on the port axis at the start of the curve, with its directional point 100 along the axis after
/// it.
void StartOnPort(const ZORISpecObject_var& ispCurve, const ZORISpecObject_var& ispPortAxis, ZORISpecObject_var& ospPort,
                 ZORISpecObject_var& ospDirectional)
{
  ZORISpecObject* pSweep = ispCurve->GetFather();
  ospPort = PortPoint(pSweep, ispPortAxis);
  ospDirectional = DirectionalPoint(pSweep, ospPort, ZORIMf3DAxisSystem_var(ispPortAxis)->GetBRep(1), 100);
  const ZORIGSMSpline_var spSpline(ispCurve);
  // Both points go in at position 1, the directional point first, so the port point then pushes it
  // to 2 and the curve reads port point, directional point, then its former points.
  ASSERT_OK(spSpline->AddBefore(ospDirectional, 1));
  ASSERT_OK(spSpline->AddBefore(ospPort, 1));
}

/// A hose through a port point P on its own port, P's directional point D 100 along the port, A and B.
class FlexibleRouteOccurrence : public HostTest {
protected:
  void SetUp() override
  {
    ASSERT_OK(ZORL3dDefinePort(portAxis, ZORL3dPortKind::Port));
    // A fatal failure inside StartOnPort only leaves that function, so it has to be passed on here
    // or SetUp would carry on with a half-built curve.
    ASSERT_NO_FATAL_FAILURE(StartOnPort(curve, portAxis, P, D));
    // The two points that the curve was made with now stand behind P and D, at 3 and 4.
    A = PointOf(curve, 3);
    B = PointOf(curve, 4);
    ASSERT_TRUE(route);
    ASSERT_TRUE(route->IsFlexibleRoute());
  }

  // The points in route order, so that one comparison checks which are left as well as their
  // sequence. The query uses EXPECT because a fatal assertion cannot stand in a function that
  // returns a value.
  std::vector<ZORISpecObject_var> Points() const
  {
    ZORListValZORISpecObject_var lPoints;
    EXPECT_OK(ZOROmxQIPtr<ZORIFluRouteOcc>(route)->GetAllPoints(lPoints));
    return {lPoints.begin(), lPoints.end()};
  }

  // Counts on the reference's side instead of asking the occurrence, which shows whether the
  // routing data followed an edit of the curve. A failure gives -1, which no real count can equal.
  int ControlPointCount() const
  {
    ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srHelper =
        ZORApplExtensionOf<ZORIFluFlexibleRouteReferenceHelper>(ZORIPrdObject_var(hose)->GetReferenceObject());
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    if (!srHelper || FAILED(srHelper->GetControlPoints(lControlPoints))) return -1;
    return lControlPoints.Size();
  }

  // The test's handle stays set after a deletion, so the feature itself is asked.
  static bool Gone(const ZORISpecObject_var& ispFeature) { return ispFeature->IsNull(); }

  // Members are initialised in the order of their declaration, and each of these feeds a later
  // one: root, hose, container, then the curve and the axis. Moving one above what it uses would
  // read it before it is made.
  Occurrence root = Root();
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(hose);
  ZORISpecObject_var curve = FlexCurve(container, {{500, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var portAxis = AxisSystem(container, ZORMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  ZOROmxQIPtr<ZORIFluRouteOcc> route{hose};
  ZORISpecObject_var P, D, A, B;
};

TEST_F(FlexibleRouteOccurrence, RemovingThePortPointWithItsDirectionalPointDeletesThemWithThePort)
{
  // S_FALSE is checked by its exact value, as a plain success test would accept S_OK too.
  EXPECT_HR(route->RemovePoints({1, 2}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{A, B}));
  EXPECT_EQ(ControlPointCount(), 2);
  EXPECT_TRUE(Gone(P));
  EXPECT_TRUE(Gone(D));
  // With P gone the port has no point left on the route, and its axis system is deleted along with
  // the two points.
  EXPECT_TRUE(Gone(portAxis));
  EXPECT_FALSE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, RemovingTheDirectionalPointAloneKeepsThePortPoint)
{
  EXPECT_HR(route->RemovePoints({2}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, A, B}));
  // Only D leaves the four control points; P still holds the port.
  EXPECT_EQ(ControlPointCount(), 3);
  EXPECT_TRUE(Gone(D));
  EXPECT_FALSE(Gone(P));
  EXPECT_FALSE(Gone(portAxis));
}

TEST_F(FlexibleRouteOccurrence, ABadIndexChangesNothingAndARepeatedOneCountsOnce)
{
  // Position 3 is good and 99 is not, yet A survives: the whole list is checked before the first
  // removal.
  EXPECT_HR(route->RemovePoints({3, 99}), E_FAIL);
  EXPECT_HR(route->RemovePoints({0}), E_FAIL);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, A, B}));
  EXPECT_FALSE(Gone(A));

  // Were the repeat carried out twice, the second pass would take B, which moves up to position 3
  // when A leaves.
  EXPECT_HR(route->RemovePoints({3, 3}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, B}));
  EXPECT_TRUE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, APointThatOthersUseStaysInThePart)
{
  // A directional point built on A, that stays, keeps it alive once it leaves the route.
  const ZORISpecObject_var spOnA =
      DirectionalPoint(curve->GetFather(), A, ZORIMf3DAxisSystem_var(portAxis)->GetBRep(1), 100);
  EXPECT_HR(route->RemovePoints({3}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, B}));
  EXPECT_FALSE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, APointOnThePortsVertexGoesOnlyWithItsPortPoint)
{
  // V, between D and A, is placed on the port's own origin: it belongs to the port, not to the route.
  const ZORIMf3DAxisSystem_var qiAxis(portAxis);
  const ZORISpecObject_var V = DirectionalPoint(curve->GetFather(), qiAxis->GetOriginPoint(), qiAxis->GetBRep(1), 200);
  // The curve now reads P, D, V, A, B, with V at 3.
  ASSERT_OK(ZORIGSMSpline_var(curve)->AddBefore(V, 3));

  // V leaves the route but is not deleted, so the same feature can be put back below.
  EXPECT_HR(route->RemovePoints({3}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, A, B}));
  EXPECT_FALSE(Gone(V));

  ASSERT_OK(ZORIGSMSpline_var(curve)->AddBefore(V, 3));
  // The positions are given out of order and all refer to the list as it was before the call: V, P
  // and D. This time the port goes, and V with it.
  EXPECT_HR(route->RemovePoints({3, 1, 2}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{A, B}));
  EXPECT_TRUE(Gone(V));
  EXPECT_TRUE(Gone(portAxis));
}

TEST_F(FlexibleRouteOccurrence, ReplacingAPointDeletesTheOldOneAndRefusesNone)
{
  // A null point is refused, and A is still there for the replacement that follows.
  EXPECT_HR(route->ReplacePoint({}, 3, 0), E_FAIL);
  const ZORISpecObject_var spNew = Point(container, {700, 0, 0});
  // The last argument, 0, leaves the node's directional point alone; the connected hose's tests
  // pass 1 to have it removed.
  EXPECT_HR(route->ReplacePoint(spNew, 3, 0), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, spNew, B}));
  EXPECT_TRUE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, AnEmptyIsolatedSetGoesAtTheEndOfAnEdit)
{
  const ZORISpecObject_var spIsolated = GeometricalSet(hose, "Isolated External References");
  // This set is just as empty as the other, so its survival shows that emptiness alone does not
  // get a set deleted.
  const ZORISpecObject_var spKept = GeometricalSet(hose, "External References");
  // S_OK here, against S_FALSE for removals in a hose without an isolated set. The direct call at
  // the end gives S_FALSE in the same way once the set is gone.
  EXPECT_OK(route->RemovePoints({4}));
  EXPECT_TRUE(Gone(spIsolated));
  EXPECT_FALSE(Gone(spKept));
  EXPECT_HR(route->RemoveIsolatedExtRefNodeIfEmpty(), S_FALSE);
}

TEST_F(FlexibleRouteOccurrence, TheFlexibleReferenceIsReachedInEditMode)
{
  const ZORBaseUnknown_var spReference = ZORIPrdObject_var(hose)->GetReferenceObject();
  // Starts from a mode other than Edit, so that finding Edit afterwards proves that the query
  // changed it.
  ZORRepresentation::ListOf(spReference).front()->SetLoadMode(ZORLoadMode::Edit + 1);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexible;
  EXPECT_OK(route->GetFlexibleRouteReference(srFlexible));
  EXPECT_TRUE(srFlexible);
  int mode = 0;
  ZORRepresentation::ListOf(spReference).front()->GetLoadMode(mode);
  EXPECT_EQ(mode, ZORLoadMode::Edit);
  // The output still holds the reference from the first call, and a filled output is refused.
  EXPECT_HR(route->GetFlexibleRouteReference(srFlexible), E_INVALIDARG);
}

TEST_F(FlexibleRouteOccurrence, TheRadiiAreNotKept)
{
  // Starts at 1 so that the 0.0 below shows that the call writes its output even when it fails;
  // the same is done before the second query.
  double radius = 1;
  EXPECT_HR(route->GetDefaultRadius(radius), E_FAIL);
  EXPECT_EQ(radius, 0.0);
  radius = 1;
  EXPECT_HR(route->GetPointRadius(radius, 2), E_FAIL);
  EXPECT_EQ(radius, 0.0);
  EXPECT_HR(route->Update(), E_NOTIMPL);
  ZOROmxSR<ZORIFluRigidRouteReference> srRigid;
  EXPECT_HR(route->GetRigidRouteReference(srRigid), E_FAIL);
}

/// A hose that starts on the port of a tank at x = -100, through its port point P, P's directional point D 100 along
/// the port, A and B.
class ConnectedHoseOccurrence : public HostTest {
protected:
  void SetUp() override
  {
    // The axis has to be a port before it is imported, and StartOnPort needs the imported copy, so
    // these steps cannot change places.
    ASSERT_OK(ZORL3dDefinePort(tankAxis, ZORL3dPortKind::Port));
    ZORBaseUnknown_var spImported;
    ASSERT_OK(ZORYraProdServices::Import(tankAxis, nullptr, ZORImportMode::Linked, tank, hose, true, true, false, true,
                                         spImported));
    // The hose's port is the linked copy of the tank's axis. This import link is what joins the
    // two products in these tests.
    portAxis = spImported;
    ASSERT_NO_FATAL_FAILURE(StartOnPort(curve, portAxis, P, D));
  }

  // Turns the raw collection into a vector, which can be compared with a literal list.
  std::vector<int> Related(const ZORRawCollint& ilPositions) const { return {ilPositions.begin(), ilPositions.end()}; }

  Occurrence root = Root();
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  // The port lies at x = 100 in the tank, so in the assembly it is at -100 + 100 = 0, where the
  // hose begins.
  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({-100, 0, 0}));
  ZORISpecObject_var tankAxis =
      AxisSystem(ContainerOf(tank), ZORMathAxis({100, 0, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
  ZORBaseUnknown_var container = ContainerOf(hose);
  ZORISpecObject_var curve = FlexCurve(container, {{500, 0, 0}, {1000, 0, 0}});
  ZOROmxQIPtr<ZORIFluRouteOcc> route{hose};
  ZORISpecObject_var portAxis, P, D;
};

TEST_F(ConnectedHoseOccurrence, APortPointsNodeNamesBothPortsAndItsDirectionalPoint)
{
  ZORL3dRouteNodeData* pNodeData = nullptr;
  ASSERT_OK(route->ListAssociatedNodeData(pNodeData, 1));
  // The call hands back a raw pointer, which is adopted at once so that a failing check below does
  // not leave it unowned.
  const ZOROmxSR<ZORL3dRouteNodeData> srNodeData = ZORAdopt(pNodeData);
  EXPECT_EQ(Related(srNodeData->GetRelatedPoints()), (std::vector<int>{1}));
  EXPECT_EQ(Related(srNodeData->GetRelatedDirectionalPoints()), (std::vector<int>{2}));
  // The route element is the copy in the hose and the other element is the tank's own axis; the
  // products are given in the same order.
  EXPECT_TRUE(ZORComCmp(srNodeData->GetRouteElement(), portAxis));
  EXPECT_TRUE(ZORComCmp(srNodeData->GetOtherElement(), tankAxis));
  EXPECT_TRUE(ZORComCmp(srNodeData->GetRouteProduct(), hose));
  EXPECT_TRUE(ZORComCmp(srNodeData->GetOtherProduct(), tank));
}

TEST_F(ConnectedHoseOccurrence, OnlyAPortPointsNodeIsFoundAndIndexesAreChecked)
{
  struct Case {
    int index;
    HRESULT expected;
  };
  // The route has four points. Position 4 exists but B is no port point, hence E_FAIL; 5 is one
  // past the end and -1 lies before the start, both E_INVALIDARG. Zero is told apart from them and
  // gives E_FAIL.
  for (const Case& c : {Case{0, E_FAIL}, Case{-1, E_INVALIDARG}, Case{5, E_INVALIDARG}, Case{4, E_FAIL}}) {
    // An address that is not null and is never followed, so that the null check below proves that
    // the call cleared the output.
    ZORL3dRouteNodeData* pNodeData = reinterpret_cast<ZORL3dRouteNodeData*>(1);
    EXPECT_HR(route->ListAssociatedNodeData(pNodeData, c.index), c.expected) << c.index;
    EXPECT_FALSE(pNodeData) << c.index;
  }
}

TEST_F(ConnectedHoseOccurrence, ReplacingThePortPointTakesItsNodesDirectionalPointAway)
{
  const ZORISpecObject_var spNew = Point(container, {0, 0, 0});
  // With 1 as the last argument D goes too: four points become three, led by the new one.
  EXPECT_HR(route->ReplacePoint(spNew, 1, 1), S_FALSE);
  ZORListValZORISpecObject_var lPoints;
  ASSERT_OK(route->GetAllPoints(lPoints));
  ASSERT_EQ(lPoints.Size(), 3);
  EXPECT_TRUE(ZORComCmp(lPoints.First(), spNew));
  EXPECT_TRUE(D->IsNull());
}

TEST_F(ConnectedHoseOccurrence, ARefusedReplacementStillTakesTheDirectionalPointAway)
{
  // A point deleted meanwhile, which the route refuses: the port point stays, but the directional point asked away
  // goes all the same.
  const ZORISpecObject_var spDeleted = Point(container, {0, 0, 0});
  ZORFeature::Of(spDeleted)->Delete();
  // A deleted point gives E_INVALIDARG, where a null one gives E_FAIL and leaves D in place.
  EXPECT_HR(route->ReplacePoint(spDeleted, 1, 1), E_INVALIDARG);
  ZORListValZORISpecObject_var lPoints;
  ASSERT_OK(route->GetAllPoints(lPoints));
  ASSERT_EQ(lPoints.Size(), 3);
  EXPECT_TRUE(ZORComCmp(lPoints.First(), P));
  EXPECT_TRUE(D->IsNull());
}

TEST_F(ConnectedHoseOccurrence, NoPointToPutThereIsRefusedBeforeAnythingChanges)
{
  // The description is taken before the call and compared as a whole, so a change anywhere in what
  // it covers shows up, not just one to P or D.
  const std::string before = Describe();
  EXPECT_HR(route->ReplacePoint({}, 1, 1), E_FAIL);
  EXPECT_EQ(Describe(), before);
  EXPECT_FALSE(D->IsNull());
}

TEST_F(ConnectedHoseOccurrence, ALaterInitialisationFindsOnlyThePointsLeft)
{
  // The port point and its directional point make one routing element, built before each edit: it must forget the
  // point that left the route, and let a replaced one give way to its successor.
  const auto controlPoints = [this] {
    ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srHelper =
        ZORApplExtensionOf<ZORIFluFlexibleRouteReferenceHelper>(ZORIPrdObject_var(hose)->GetReferenceObject());
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    if (!srHelper || FAILED(srHelper->GetControlPoints(lControlPoints))) return -1;
    return lControlPoints.Size();
  };
  // Four control points for P, D, A and B. Removing D leaves three, and replacing P must keep
  // three: two would mean that the new point was not taken up, four that the old one lingered.
  ASSERT_EQ(controlPoints(), 4);
  EXPECT_HR(route->RemovePoints({2}), S_FALSE);
  EXPECT_EQ(controlPoints(), 3);
  EXPECT_HR(route->ReplacePoint(Point(container, {0, 0, 0}), 1, 0), S_FALSE);
  EXPECT_EQ(controlPoints(), 3);
}

TEST_F(ConnectedHoseOccurrence, AFailedReplacementCancelledWithItsCommandKeepsTheDirectionalPoint)
{
  // The node's directional point goes even when the replacement fails, whichever query of the plug-in is refused;
  // the command's cancel brings it back.
  const std::string before = Describe();
  int cancelledWithoutTheDirectionalPoint = 0;
  // Refuses the first query, then the second and so on. The loop ends at the first n that is
  // beyond the number of queries made, when the fault no longer fires.
  for (int n = 1;; ++n) {
    // Opened before the new point is made, so that cancelling takes back that point as well as the
    // replacement.
    ZORUndoCommand command;
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    const HRESULT hr = route->ReplacePoint(Point(container, {0, 0, 0}), 1, 1);
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    // Has to be read before the cancel, which brings D back.
    const bool bDirectionalGone = D->IsNull();
    command.Cancel();
    if (!bFired) break;
    // Some refused queries do not make the replacement fail; those rounds say nothing about a
    // failed one.
    if (SUCCEEDED(hr)) continue;
    cancelledWithoutTheDirectionalPoint += bDirectionalGone;
    EXPECT_EQ(Describe(), before) << "refusing query " << n;
    EXPECT_FALSE(D->IsNull()) << "refusing query " << n;
  }
  // Without this the test would also pass if no failed replacement had ever removed D, and the
  // cancel would have had nothing to restore.
  EXPECT_GT(cancelledWithoutTheDirectionalPoint, 0);
}

TEST_F(ConnectedHoseOccurrence, APointImportedFromASupportIsASupportNode)
{
  const Occurrence support = Support(root, "Rack", 200, ZORMathTransformation({700, 0, 0}));
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  ASSERT_OK(ZOROmxQIPtr<ZORISptSupportDefinitionOcc>(support)->GetDefinition(srDefinition));
  const ZORListValZORBaseUnknown_var lElements = srDefinition->ListElements();
  ASSERT_FALSE(lElements.IsEmpty());
  ZORBaseUnknown_var spImported;
  ASSERT_OK(ZORYraProdServices::Import(lElements.First(), nullptr, ZORImportMode::Linked, support, hose, true, true,
                                       false, true, spImported));
  // Put after A at 3, the imported point becomes position 4 and B moves to 5.
  ASSERT_OK(ZORIGSMSpline_var(curve)->AddAfter(ZORISpecObject_var(spImported), 3));

  ZORL3dRouteNodeData* pNodeData = nullptr;
  ASSERT_OK(route->ListAssociatedNodeData(pNodeData, 4));
  const ZOROmxSR<ZORL3dRouteNodeData> srNodeData = ZORAdopt(pNodeData);
  EXPECT_EQ(Related(srNodeData->GetRelatedPoints()), (std::vector<int>{4}));
  // A support node has no port on either side, so both elements are empty and only the products
  // are named.
  EXPECT_FALSE(srNodeData->GetRouteElement());
  EXPECT_FALSE(srNodeData->GetOtherElement());
  EXPECT_TRUE(ZORComCmp(srNodeData->GetRouteProduct(), hose));
  EXPECT_TRUE(ZORComCmp(srNodeData->GetOtherProduct(), support));
}

/// A hose laid parallel to three points of its own part, 50 beside each: Q1, Q2, Q3 chained in that order.
class ParallelHoseOccurrence : public HostTest {
protected:
  void SetUp() override
  {
    const ZORIGSMSpline_var spSpline(curve);
    for (int k = 0; k < 3; ++k) {
      // The references stand at x = 0, 1000 and 2000, and the points at the same x with y = 50.
      references[k] = Point(container, {1000.0 * k, 0, 0});
      points[k] = ParallelPoint(references[k], {0, 50, 0});
      ASSERT_OK(spSpline->Add(points[k]));
    }
    // A second loop, since a link needs both of its points. Each point also learns the next one's
    // reference, which gives it a master segment to follow; the last point gets none.
    for (int k = 1; k < 3; ++k) {
      ASSERT_OK(Chain(k)->SetPreviousPoint(points[k - 1]));
      ASSERT_OK(Chain(k - 1)->SetNextReferencePoint(references[k]));
    }
  }

  ZORIL3gParallelPoint_var Chain(int k) const { return ZORIL3gParallelPoint_var(points[k]); }

  // Null for the point that leads the chain.
  ZORISpecObject_var PreviousOf(int k) const
  {
    ZOROmxSR<ZORISpecObject> srPrevious;
    EXPECT_OK(Chain(k)->GetPreviousPoint(srPrevious));
    return srPrevious.Get();
  }

  Occurrence hose = Product(Root(), "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(hose);
  ZORISpecObject_var curve = FlexCurve(container, {});
  ZOROmxQIPtr<ZORIFluRouteOcc> route{hose};
  ZORISpecObject_var references[3], points[3];
};

TEST_F(ParallelHoseOccurrence, SetPreviousMakesTheCallerTheNext)
{
  ZOROmxSR<ZORISpecObject> srNext;
  EXPECT_OK(Chain(0)->GetNextPoint(srNext));
  EXPECT_TRUE(ZORComCmp(srNext, points[1]));
  EXPECT_FALSE(PreviousOf(0));
}

TEST_F(ParallelHoseOccurrence, RemovingAMiddlePointWithALocalReferenceClosesTheChain)
{
  EXPECT_HR(route->RemovePoints({2}), S_FALSE);
  // Position 2 is points[1]. Its neighbours are joined in both respects: Q3 gets Q1 as its
  // previous point, and Q1 gets Q3's reference as its next one.
  EXPECT_TRUE(ZORComCmp(PreviousOf(2), points[0]));
  ZOROmxSR<ZORISpecObject> srNextReference;
  EXPECT_OK(Chain(0)->GetNextReferencePoint(srNextReference));
  EXPECT_TRUE(ZORComCmp(srNextReference, references[2]));
  EXPECT_TRUE(points[1]->IsNull());
}

TEST_F(ParallelHoseOccurrence, ReplacingAPointByAPlainOneUnchainsTheNext)
{
  // Moves Q2 100 along X from its place at 1000, so that being placed anew can be told from being
  // left alone.
  const double aside[3] = {1100, 50, 0};
  ASSERT_OK(Chain(1)->SetCoordinates(aside));
  const ZORISpecObject_var spPlain = Point(container, {0, 50, 0});
  EXPECT_HR(route->ReplacePoint(spPlain, 1, 0), S_FALSE);
  EXPECT_FALSE(PreviousOf(1));
  double coordinates[3] = {};
  EXPECT_OK(Chain(1)->GetCoordinates(coordinates));
  // On the plane through its reference square to the master's way on.
  EXPECT_EQ(ZORMathPoint(coordinates[0], coordinates[1], coordinates[2]), ZORMathPoint(1000, 50, 0));
  EXPECT_TRUE(points[0]->IsNull());
}

TEST_F(ParallelHoseOccurrence, NoPointToPutThereLeavesTheChainAsItWas)
{
  const double aside[3] = {1100, 50, 0};
  ASSERT_OK(Chain(1)->SetCoordinates(aside));
  const std::string before = Describe();
  EXPECT_HR(route->ReplacePoint({}, 1, 0), E_FAIL);
  EXPECT_EQ(Describe(), before);
  EXPECT_TRUE(ZORComCmp(PreviousOf(1), points[0]));
  // Still at 1100: the refused call did not place Q2 anew either, which would have put it back at
  // 1000.
  EXPECT_EQ(PositionOf(points[1]), ZORMathPoint(1100, 50, 0));
  EXPECT_FALSE(points[0]->IsNull());
}

TEST_F(ParallelHoseOccurrence, AMasterSegmentWithoutLengthLeavesTheNextPointWhereItIs)
{
  // Q2's next reference is now its own reference, so the segment between them has no direction to
  // be square to, and Q2 stays at 1100 instead of going back to 1000.
  ASSERT_OK(Chain(1)->SetNextReferencePoint(references[1]));
  const double aside[3] = {1100, 50, 0};
  ASSERT_OK(Chain(1)->SetCoordinates(aside));
  EXPECT_HR(route->ReplacePoint(Point(container, {0, 50, 0}), 1, 0), S_FALSE);
  EXPECT_EQ(PositionOf(points[1]), ZORMathPoint(1100, 50, 0));
}

TEST_F(ParallelHoseOccurrence, ANextPointThatCannotBePlacedAnewBecomesAPlainPoint)
{
  // Q3 follows no master segment: once it leads the chain it is replaced where it stands.
  const ZORISpecObject_var spPlain = Point(container, {1000, 50, 0});
  EXPECT_HR(route->ReplacePoint(spPlain, 2, 0), S_FALSE);
  ZORISpecObject_var spThird;
  // Q3's old feature is deleted, so the point is read again from the route by its position.
  ASSERT_OK(route->GetPoint(spThird, 3));
  EXPECT_FALSE(ZORIL3gParallelPoint_var(spThird));
  EXPECT_EQ(PositionOf(spThird), ZORMathPoint(2000, 50, 0));
  EXPECT_TRUE(points[2]->IsNull());
}

/// A hose from the origin along X for a metre, then along Y, placed 500 up.
/// A slave hose 50 beside the two points of a master hose, through copies of them in its own part: S1, then S2.
class MasterHoseOccurrence : public HostTest {
protected:
  void SetUp() override
  {
    // The parallel points are built on the linked copies and not on the master's points, so an
    // edit of the master reaches the slave only through these imports.
    for (int k = 0; k < 2; ++k) {
      ZORBaseUnknown_var spCopy;
      ASSERT_OK(ZORYraProdServices::Import(PointOf(masterCurve, k + 1), nullptr, ZORImportMode::Linked, master, slave,
                                           true, true, false, true, spCopy));
      copies[k] = spCopy;
      chain[k] = ParallelPoint(copies[k], {0, 50, 0});
      ASSERT_OK(ZORIGSMSpline_var(slaveCurve)->Add(chain[k]));
    }
    ASSERT_OK(ZORIL3gParallelPoint_var(chain[1])->SetPreviousPoint(chain[0]));
    ASSERT_OK(ZORIL3gParallelPoint_var(chain[0])->SetNextReferencePoint(copies[1]));
  }

  Occurrence root = Root();
  Occurrence master = Product(root, "Piping_Flexible_Pipe", "Master");
  Occurrence slave = Product(root, "Piping_Flexible_Pipe", "Slave");
  ZORISpecObject_var masterCurve = FlexCurve(ContainerOf(master), {{0, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var slaveCurve = FlexCurve(ContainerOf(slave), {});
  ZORISpecObject_var copies[2], chain[2];
};

TEST_F(MasterHoseOccurrence, ReplacingAMasterPointGivesTheParallelPointsOfAnotherRouteACopyOfTheNewOne)
{
  // The new point has the same coordinates as the old one, so only identity and links can show
  // that the slave changed over.
  const ZORISpecObject_var spNew = Point(ContainerOf(master), {1000, 0, 0});
  EXPECT_HR(ZOROmxQIPtr<ZORIFluRouteOcc>(master)->ReplacePoint(spNew, 2, 0), S_FALSE);

  ZOROmxSR<ZORISpecObject> srReference, srNextReference;
  ASSERT_OK(ZORIL3gParallelPoint_var(chain[1])->GetReferencePoint(srReference));
  ASSERT_TRUE(srReference);
  EXPECT_FALSE(ZORComCmp(srReference, copies[1]));
  ZORBaseUnknown_var spHolder, spSource, spSourceProduct;
  // Follows the slave's new reference back through its import link to the point it was copied
  // from.
  ASSERT_OK(ZORYraProdServices::GetImportFeatureSourceShallow(srReference, spHolder, spSource, spSourceProduct, 1, 0,
                                                              master));
  EXPECT_TRUE(ZORComCmp(spSource, spNew));
  ASSERT_OK(ZORIL3gParallelPoint_var(chain[0])->GetNextReferencePoint(srNextReference));
  // S1 and S2 share one new copy; a separate copy for each would break the match between a next
  // reference and the following point's own.
  EXPECT_TRUE(ZORComCmp(srNextReference, srReference));
  // The old copy loses its link, while the copy of the untouched first point keeps its own.
  EXPECT_FALSE(ZORLinkOf(copies[1]));
  EXPECT_TRUE(ZORLinkOf(copies[0]));
}

TEST_F(MasterHoseOccurrence, RemovingAPointOnACopyLeavesTheNextOneAPlainPointWhereItStood)
{
  // S2 has no master segment to follow once S1 is gone: a plain point takes its place.
  EXPECT_HR(ZOROmxQIPtr<ZORIFluRouteOcc>(slave)->RemovePoints({1}), S_FALSE);
  ZORListValZORISpecObject_var lPoints;
  ASSERT_OK(ZOROmxQIPtr<ZORIFluRouteOcc>(slave)->GetAllPoints(lPoints));
  ASSERT_EQ(lPoints.Size(), 1);
  EXPECT_FALSE(ZORIL3gParallelPoint_var(lPoints.First()));
  ZORMathPoint position;
  ASSERT_OK(ZORYraGeometryServices::GetMathPoint(lPoints.First(), position));
  EXPECT_EQ(position, ZORMathPoint(1000, 50, 0));
  EXPECT_TRUE(chain[0]->IsNull());
}

// A hose with a right-angled corner at its second point and a round section of 10, placed 500 up
// so that local and placed positions differ.
class BentHoseOccurrence : public HostTest {
protected:
  void SetUp() override { ASSERT_OK(ZORL3gSetRoundSection(curve->GetFather(), 10, 1)); }

  // The underscore methods are called on the implementation class, which is reached from the
  // interface by a cast.
  ZOREFluRouteOcc& Route() const { return *dynamic_cast<ZOREFluRouteOcc*>(route.Get()); }

  Occurrence hose = Product(Root(), "Piping_Flexible_Pipe", "Hose", ZORMathTransformation({0, 0, 500}));
  ZORISpecObject_var curve = FlexCurve(ContainerOf(hose), {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  ZOROmxQIPtr<ZORIFluRouteOcc> route{hose};
};

TEST_F(BentHoseOccurrence, ASharpCornerTakesHalfTheSectionAndOnlyInnerNodesHaveOne)
{
  double length = -1;
  Route()._NodeToTangentLength(length, 2);
  // No bend radius is set on the curve, so the corner takes half the section: 10 / 2 = 5.
  EXPECT_NEAR(length, 5.0, 1e-9);
  // The two ends, then a position before the first node and one past the last: each gives zero.
  for (const int node : {1, 3, 0, 7}) {
    Route()._NodeToTangentLength(length, node);
    EXPECT_EQ(length, 0.0) << node;
  }
}

TEST_F(BentHoseOccurrence, ASketchedSectionTakesItsHeightOnlyWhereItStandsSquareToTheBend)
{
  // 40 high and 20 wide, its height along Z: a corner in the XY plane meets the height, one in XZ the width, and a
  // round profile always the width.
  struct Case {
    int type;
    ZORMathPoint last;
    double expected;
  };
  // Half the dimension that meets the bend: 40 / 2 = 20 for the height, 20 / 2 = 10 for the width.
  for (const Case& c : {Case{ZORL3gProfileType::Rectangular, {1000, 1000, 0}, 20.0},
                        Case{ZORL3gProfileType::Rectangular, {1000, 0, 1000}, 10.0},
                        Case{ZORL3gProfileType::Round, {1000, 1000, 0}, 10.0}}) {
    const Occurrence duct = Product(Root(), "Piping_Flexible_Pipe", "Duct");
    const ZORISpecObject_var spCurve = FlexCurve(ContainerOf(duct), {{0, 0, 0}, {1000, 0, 0}, c.last});
    ZORL3gProfile profile;
    profile.SetType(c.type);
    profile.SetFirstDim(40);
    profile.SetSecondDim(20);
    ASSERT_OK(ZORL3gSetSketchSection(spCurve->GetFather(), profile));
    const ZOROmxQIPtr<ZORIFluRouteOcc> qiDuct(duct);
    double length = -1;
    dynamic_cast<ZOREFluRouteOcc*>(qiDuct.Get())->_NodeToTangentLength(length, 2);
    EXPECT_NEAR(length, c.expected, 1e-9) << c.type;
  }
}

TEST_F(BentHoseOccurrence, TheCurveRunsBetweenTheEndsAndPositionsFollowThePlacement)
{
  ZORISpecObject_var spCurve;
  ASSERT_OK(Route()._GetSpecCurve(spCurve));
  EXPECT_TRUE(ZORComCmp(spCurve, curve));
  unsigned char ready = 0;
  EXPECT_OK(Route()._CheckIfCurveReadyForProjection(ready, spCurve));
  EXPECT_EQ(ready, 1);
  // This curve lies in the same part but stops at x = 900, short of the hose's end. The call
  // itself succeeds, and the answer is in the flag.
  const ZORISpecObject_var spOther = FlexCurve(ContainerOf(hose), {{0, 0, 0}, {900, 0, 0}});
  EXPECT_OK(Route()._CheckIfCurveReadyForProjection(ready, spOther));
  EXPECT_EQ(ready, 0);
  EXPECT_HR(Route()._CheckIfCurveReadyForProjection(ready, {}), E_FAIL);

  ZORMathPoint position;
  EXPECT_OK(Route()._GetPosition(position, ZORBaseUnknown_var(PointOf(curve, 2))));
  // The point's local (1000, 0, 0) raised by the hose's placement of 500.
  EXPECT_EQ(position, ZORMathPoint(1000, 0, 500));
  EXPECT_HR(Route()._GetPosition(position, {}), E_INVALIDARG);
}

class RigidRouteOccurrence : public HostTest {};

TEST_F(RigidRouteOccurrence, GivesItsRigidReferenceAndNoPoints)
{
  const Occurrence pipe = RigidRoute(Root(), "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {1000, 0, 0}});
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRoute(pipe);
  ASSERT_TRUE(qiRoute);
  EXPECT_FALSE(qiRoute->IsFlexibleRoute());
  ZOROmxSR<ZORIFluRigidRouteReference> srRigid;
  EXPECT_OK(qiRoute->GetRigidRouteReference(srRigid));
  EXPECT_TRUE(srRigid);
  // As for a flexible reference, an output that is already filled is refused.
  EXPECT_HR(qiRoute->GetRigidRouteReference(srRigid), E_INVALIDARG);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexible;
  EXPECT_HR(qiRoute->GetFlexibleRouteReference(srFlexible), E_FAIL);
  int count = -1;
  // The point queries and edits fail on a rigid route, whose two ends are reached as nodes through
  // ZORIL3dRoute instead.
  EXPECT_HR(qiRoute->GetNumberOfPoints(count), E_FAIL);
  EXPECT_HR(qiRoute->RemovePoints({1}), E_FAIL);
  int nodes = 0;
  EXPECT_OK(ZOROmxQIPtr<ZORIL3dRoute>(pipe)->GetNumberOfNodes(nodes));
  EXPECT_EQ(nodes, 2);
}

} // namespace
