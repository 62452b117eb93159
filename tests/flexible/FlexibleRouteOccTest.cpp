/*
 * Drives a flexible hose through its placed occurrence and through the integration object of its
 * reference, on curves laid through a few known points so that lengths and directions can be
 * worked out by hand. The first fixture places the hose turned and shifted, so that an answer in
 * the wrong frame shows as a wrong coordinate, and keeps the slices read at set-up for later
 * queries to be compared with. The second edits the curve itself and recognises its points by
 * handles taken before the edit. Failures are provoked by arming ZORFault just before a call, then
 * read from the result, the traces or the last error.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORError.h"
#include "ZORFault.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteIntegration.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluGeomAttributesAccess.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIFluRouteSegment.h"
#include "ZORIGSMSpline.h"
#include "ZORIRepresentation.h"
#include "ZORIYraObject.h"
#include "ZORInsulations.h"
#include "ZORIsFlexibleRouteOcc.h"
#include "ZORMaterials.h"
#include "ZORYraPLMServices.h"

#include <functional>
#include <numbers>

namespace {

using namespace builder;

// Uses EXPECT_OK because the fatal ASSERT macros need a function that returns nothing; after a
// failure the caller still gets a point, and the test is already marked as failed.
ZORMathPoint First(ZORIFluRouteSegment* ipSlice)
{
  ZORMathPoint point;
  EXPECT_OK(ipSlice->GetFirstExtremityPoint(point));
  return point;
}

ZORMathPoint Second(ZORIFluRouteSegment* ipSlice)
{
  ZORMathPoint point;
  EXPECT_OK(ipSlice->GetSecondExtremityPoint(point));
  return point;
}

/// A legacy hose A, B, C at x = 0, 250 and 1000, placed turned a quarter about Z with its origin at (10, 0, 0).
class FlexibleRouteOcc : public HostTest {
protected:
  void SetUp() override
  {
    spRoot = Root();
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    spCurve = FlexCurve(ContainerOf(spHose), {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
    const ZORMathTransformation turn(std::numbers::pi / 2, ZORMathLine(ZORMathPoint(), ZORMathVector(0, 0, 1)));
    // The right-hand factor acts first: (250, 0, 0) is turned to (0, 250, 0) and then shifted to
    // (10, 250, 0). Swapping the factors would turn the shift as well and move the origin to (0,
    // 10, 0).
    spOccurrence = Place(spRoot, spHose, ZORMathTransformation(ZORMathVector(10, 0, 0)) * turn);
    qiRoute = spOccurrence;
    ASSERT_TRUE(qiRoute);
    ASSERT_OK(qiRoute->GetSlices(lSlices));
  }

  // Expects a point in the root's frame, for example (10, 100, 0) for x = 100 on the hose. A
  // failed query is recorded but does not stop the test, so the handle can come back empty.
  ZOROmxSR<ZORIFluRouteSegment> SliceAt(const ZORMathPoint& iPoint)
  {
    ZOROmxSR<ZORIFluRouteSegment> srSlice;
    EXPECT_OK(qiRoute->GetSlice(srSlice, iPoint));
    return srSlice;
  }

  Occurrence spRoot;
  ZORIPLMNavReference_var spHose;
  ZORISpecObject_var spCurve;
  Occurrence spOccurrence;
  ZORIFluFlexibleRouteOcc_var qiRoute;
  // Counted from 1: slice 1 runs from A to B, slice 2 from B to C.
  ZOROmxList<ZORIFluRouteSegment> lSlices;
};

TEST_F(FlexibleRouteOcc, SlicesRunBetweenConsecutiveControlPointsInTheFrameOfTheReference)
{
  ASSERT_EQ(lSlices.Size(), 2);
  // Slice ends stay in the hose's own frame: B is read as (250, 0, 0) here, although it lies at
  // (10, 250, 0) in the root.
  EXPECT_EQ(First(lSlices[1]), ZORMathPoint(0, 0, 0));
  EXPECT_EQ(Second(lSlices[1]), ZORMathPoint(250, 0, 0));
  EXPECT_EQ(First(lSlices[2]), ZORMathPoint(250, 0, 0));
  EXPECT_EQ(Second(lSlices[2]), ZORMathPoint(1000, 0, 0));
  // The route a slice names is the placed occurrence, even though its end points are given in the
  // frame of the reference.
  ZORIPLMNavOccurrence_var spSliceRoute;
  lSlices[1]->GetRoute(spSliceRoute);
  EXPECT_TRUE(ZORComCmp(spSliceRoute, spOccurrence));

  // A second query may hand out other objects, so the slices are compared by value through the
  // dereferenced handles.
  ZOROmxList<ZORIFluRouteSegment> lAgain;
  ASSERT_OK(qiRoute->GetSlices(lAgain));
  EXPECT_TRUE(*lAgain[1] == lSlices[1]);
  EXPECT_FALSE(*lAgain[1] == lSlices[2]);
  // A list that already holds slices is refused, and unchanged: it still has two entries, not
  // four.
  EXPECT_HR(qiRoute->GetSlices(lAgain), E_FAIL);
  EXPECT_EQ(lAgain.Size(), 2);
}

TEST_F(FlexibleRouteOcc, TheSliceAtAPointOfTheRootIsTheOneBetweenItsNeighbours)
{
  // y = 700 is x = 700 on the hose, and y = 250.5 is half a unit past B; both lie between 250 and
  // 1000, so slice 2 is expected.
  for (const double y : {700.0, 250.5}) {
    const ZOROmxSR<ZORIFluRouteSegment> srSlice = SliceAt({10, y, 0});
    ASSERT_TRUE(srSlice) << y;
    EXPECT_TRUE(*srSlice == lSlices[2]) << y;
  }
  EXPECT_TRUE(*SliceAt({10, 100, 0}) == lSlices[1]);
  ZOROmxSR<ZORIFluRouteSegment> srSlice;
  // At 0.0005 from B the point is refused, while at 0.5 it was accepted: a point practically on a
  // control point belongs to no single slice.
  EXPECT_HR(qiRoute->GetSlice(srSlice, {10, 250.0005, 0}), E_INVALIDARG);
  EXPECT_FALSE(srSlice);
}

TEST_F(FlexibleRouteOcc, AnInnerControlPointHasASliceOnEitherSideAndAnEndOnlyOne)
{
  ZOROmxSR<ZORIEbmControlPoint> srA, srB, srC;
  // B can be taken from slice 1 alone, as the end of slice 1 is also the start of slice 2.
  lSlices[1]->GetFirstCotrolPoint(srA);
  lSlices[1]->GetSecondCotrolPoint(srB);
  lSlices[2]->GetSecondCotrolPoint(srC);
  ZOROmxSR<ZORIFluRouteSegment> srPrevious, srNext;
  ASSERT_OK(qiRoute->GetAdjacentSlices(srB, srPrevious, srNext));
  EXPECT_TRUE(*srPrevious == lSlices[1] && *srNext == lSlices[2]);

  // At an end of the hose the call still succeeds and leaves the missing side empty, so a caller
  // has to test both handles before using them.
  ZOROmxSR<ZORIFluRouteSegment> srNone, srAfterA, srBeforeC, srAfterC;
  ASSERT_OK(qiRoute->GetAdjacentSlices(srA, srNone, srAfterA));
  EXPECT_TRUE(!srNone && *srAfterA == lSlices[1]);
  ASSERT_OK(qiRoute->GetAdjacentSlices(srC, srBeforeC, srAfterC));
  EXPECT_TRUE(*srBeforeC == lSlices[2] && !srAfterC);
  ZOROmxSR<ZORIEbmControlPoint> srEmpty;
  // Both output handles are still empty from the calls above, which leaves the empty control point
  // as the reason for the refusal.
  EXPECT_HR(qiRoute->GetAdjacentSlices(srEmpty, srNone, srAfterC), E_INVALIDARG);
}

TEST_F(FlexibleRouteOcc, DirectionsComeOutInTheFrameOfTheRoot)
{
  ZORMathDirection direction;
  // Position 3 is C. The curve leaves it along the reference's +X, which the quarter turn makes
  // the root's +Y; at A, position 1, the direction points out of the hose the other way, hence -1.
  ASSERT_OK(qiRoute->GetAlignmentDirection(direction, 3));
  EXPECT_NEAR(direction.GetY(), 1.0, 1e-6);
  ASSERT_OK(qiRoute->GetAlignmentDirection(direction, 1));
  EXPECT_NEAR(direction.GetY(), -1.0, 1e-6);

  ZOROmxSR<ZORIEbmControlPoint> srC;
  lSlices[2]->GetSecondCotrolPoint(srC);
  // The overload that takes a control point has to agree with the one that takes its position.
  ASSERT_OK(qiRoute->GetAlignmentDirection(srC, direction));
  EXPECT_NEAR(direction.GetY(), 1.0, 1e-6);
  EXPECT_HR(qiRoute->GetAlignmentDirection(nullptr, direction), E_INVALIDARG);

  // Placed untouched in a turned sub-assembly, the hose still points along the root's Y.
  const ZORMathTransformation turn(std::numbers::pi / 2, ZORMathLine(ZORMathPoint(), ZORMathVector(0, 0, 1)));
  // The turn sits on the parent here, not on the hose. An answer built from the occurrence's own
  // placement alone would stay along X and give a Y of 0.
  const ZORIFluFlexibleRouteOcc_var qiNested = Place(Assembly(spRoot, "Rack", turn), spHose);
  ASSERT_TRUE(qiNested);
  ASSERT_OK(qiNested->GetAlignmentDirection(direction, 3));
  EXPECT_NEAR(direction.GetY(), 1.0, 1e-6);
}

TEST_F(FlexibleRouteOcc, OnlyFlexiblePipesAndDuctsAreFlexibleRoutes)
{
  EXPECT_EQ(ZORIsFlexibleRouteOcc(spOccurrence), 1);
  const Occurrence spRigid = RigidRoute(spRoot, "Piping_Rigid_Pipe", "Pipe", {{0, 0, 0}, {100, 0, 0}});
  EXPECT_EQ(ZORIsFlexibleRouteOcc(spRigid), 0);
  // The reference is of a flexible type too, but the query is about occurrences, so it answers 0.
  EXPECT_EQ(ZORIsFlexibleRouteOcc(spHose), 0);
  EXPECT_EQ(ZORIsFlexibleRouteOcc(nullptr), 0);

  // Starts at a value other than 0, so that the check below proves the call resets the output even
  // though it answers E_NOTIMPL.
  double dRadius = 1.0;
  EXPECT_HR(qiRoute->GetDefaultRadius(dRadius), E_NOTIMPL);
  EXPECT_EQ(dRadius, 0.0);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
  ASSERT_OK(qiRoute->GetFlexibleRouteReference(srReference));
  // The handle is still filled from the call before, and a filled output handle is refused.
  EXPECT_HR(qiRoute->GetFlexibleRouteReference(srReference), E_INVALIDARG);
}

TEST_F(FlexibleRouteOcc, AShapeThatCannotBePutInEditModeIsReportedByTheOperationThatAsks)
{
  // One way to reach the step that needs the shape in edit mode: method and source name the trace
  // expected from it, and ask makes the call and checks its result itself.
  struct Asker {
    const char* method;
    const char* source;
    std::function<void()> ask;
    // Set for the helper, which would otherwise already exist and would not load the shape again
    // when asked for.
    bool bReload = false;
  };
  const Asker askers[] = {
      {"ZOREFluFlexibleRouteOcc::GetFlexibleRouteReference", "ZOREFluFlexibleRouteOcc",
       [&] {
         ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
         EXPECT_HR(qiRoute->GetFlexibleRouteReference(srReference), E_FAIL);
       }},
      {"ZOREFluRouteOcc::GetFlexibleRouteReference", "ZOREFluRouteOcc",
       [&] {
         ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
         EXPECT_HR(ZOROmxQIPtr<ZORIFluRouteOcc>(spOccurrence)->GetFlexibleRouteReference(srReference), E_FAIL);
       }},
      // The helper loads the shape when it is made: after a reload, at the next query.
      {"ZOREFluFlexibleRouteReferenceHelper::m_EnsureRouteIsLoaded", "ZOREFluFlexibleRouteReferenceHelper",
       [&] { EXPECT_TRUE(ZORApplExtensionOf<ZORIFluFlexibleRouteReferenceHelper>(spHose)); }, true},
  };
  // Each asker reports the failed step as its own, with the condition written out.
  const auto reported = [&](const Asker& iAsker, std::string_view iCondition) {
    // The match is exact on condition, method and source, so a trace left by another operation for
    // the same failed step does not count.
    const std::string source = "ZORKelvoModeler\\ZORFluRouteModeler.m\\src\\" + std::string(iAsker.source);
    return std::ranges::any_of(traces, [&](const ZORTraceRecord& iRecord) {
      return iRecord.condition == iCondition && iRecord.method == iAsker.method && iRecord.source == source;
    });
  };
  for (const Asker& asker : askers) {
    SCOPED_TRACE(asker.method);
    // The order matters: the reload comes first, then its traces are dropped, and the fault is
    // armed last so that it meets the asker's query and not one made while reloading.
    if (asker.bReload) ZORSession::Reload();
    traces.clear();
    ZORFault::RefuseQuery<PLMIRepresentationLoadMode>();
    asker.ask();
    // Without this check, a trace could be taken as proof although the refused interface was never
    // asked for.
    EXPECT_TRUE(ZORFault::HasFired());
    EXPECT_TRUE(reported(asker, "!qiPLMRepLoadMode")) << Traces();
    ZORFault::Disarm();
  }

  // A second representation: the shape is no longer the reference's only one.
  ZOROmxSR<ZORIType> srShapeType;
  ASSERT_OK(ZORYraPLMServices::RetrieveKnowledgeType("3DShape", srShapeType));
  ZOROmxSR<ZORIPrdRepInstance> srSecond;
  // From here on no fault is needed: with two representations the size is 2, the second half of
  // the expected condition holds, and the askers fail by themselves.
  ASSERT_OK(
      ZOROmxQIPtr<PLMIAggregatedRepresentations>(spHose)->AddRepresentation(srShapeType, {}, "ZORPart", srSecond));
  for (const Asker& asker : askers) {
    SCOPED_TRACE(asker.method);
    if (asker.bReload) ZORSession::Reload();
    traces.clear();
    asker.ask();
    EXPECT_TRUE(reported(asker, "(((HRESULT)0L) != hr) || (1 != lNavEntities.Size())")) << Traces();
  }
}

TEST_F(FlexibleRouteOcc, ASliceKnowsItsElementItsLengthAndWhetherItCanBeStraight)
{
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  // S_FALSE with an empty handle means that the slice has no routing element, which is an answer
  // and not an error. SUCCEEDED accepts it, so the handle has to be tested.
  EXPECT_HR(lSlices[1]->GetRoutingElement(srElement), S_FALSE);
  EXPECT_FALSE(srElement);

  double dLength = 0.0;
  // Slice 2 runs from x = 250 to x = 1000, hence 750.
  ASSERT_OK(lSlices[2]->GetMinSliceLegth(0.0, dLength));
  EXPECT_NEAR(dLength, 750.0, 1.0);

  unsigned char bStraight = 0;
  ASSERT_OK(lSlices[1]->IsSliceCanBeStraighten(bStraight));
  EXPECT_EQ(bStraight, 1);
  // The slice was fetched before this change and yet gives the new answer, so it consults the
  // curve when asked and not when it was made.
  SetBuildAlgorithm(spCurve, 2);
  ASSERT_OK(lSlices[1]->IsSliceCanBeStraighten(bStraight));
  EXPECT_EQ(bStraight, 0);
}

TEST_F(FlexibleRouteOcc, AnUpdateOfTheHoseMeasuresTheInsulationsOfItsOccurrences)
{
  ZOROmxSR<ZORIEbmControlPoint> srA, srB;
  lSlices[1]->GetFirstCotrolPoint(srA);
  lSlices[1]->GetSecondCotrolPoint(srB);
  const ZOROmxSR<ZORIL3dInsulationRoute> srInsulation = ZORInsulations::Create(spOccurrence, srA, srB);
  ASSERT_TRUE(srInsulation);
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration =
      ZORApplExtensionOf<ZORIFluFlexibleRouteIntegration>(spHose);
  ASSERT_TRUE(srIntegration);
  // The insulation hangs on the occurrence while the update is asked of the reference, which has
  // to reach the occurrences to measure A to B as 250.
  ASSERT_OK(srIntegration->Update());
  EXPECT_NEAR(srInsulation->GetLength(), 250.0, 1.0);

  // An end moves onto another point of the hose, and is measured there.
  ZOROmxSR<ZORIEbmControlPoint> srC;
  lSlices[2]->GetSecondCotrolPoint(srC);
  ZORL3dInsulationEnd first, second;
  ASSERT_OK(srInsulation->GetExtremities(first, second));
  // The end that sat on B goes to C, so the insulated stretch becomes A to C, 1000. The length is
  // read after another update, since that is what measures it.
  ASSERT_OK(srInsulation->ReconnectExtremity(second.spExtremity, srC, spOccurrence, nullptr));
  ASSERT_OK(srIntegration->Update());
  EXPECT_NEAR(srInsulation->GetLength(), 1000.0, 1.0);
}

/// The integration of a hose P1 to P5 at x = 0, 100, ... 400.
class RouteIntegration : public HostTest {
protected:
  void SetUp() override
  {
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    spCurve = FlexCurve(ContainerOf(spHose), {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    srIntegration = ZORApplExtensionOf<ZORIFluFlexibleRouteIntegration>(spHose);
    ASSERT_TRUE(srIntegration);
    // Taken before any edit: lPoints[i] stands for Pi at x = 100 * (i - 1) even after the curve
    // has lost or gained points.
    for (int i = 1; i <= 5; ++i) lPoints.Append(PointOf(spCurve, i));
  }

  // Reads the current points into a new list each time, so that a result can be compared by
  // identity with the handles kept in lPoints.
  ZORListValZORISpecObject_var Points()
  {
    ZORListValZORISpecObject_var lNow;
    EXPECT_OK(srIntegration->GetAllPoints(lNow));
    return lNow;
  }

  ZORIPLMNavReference_var spHose;
  ZORISpecObject_var spCurve;
  ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration;
  ZORListValZORISpecObject_var lPoints;
};

TEST_F(RouteIntegration, PointsAreRemovedFromTheHighestAndInsertedInListOrder)
{
  // Taken from the highest, 5, 3 and 2 leave P1 and P4. In the order given, removing P2 first
  // would leave four points and no position 5.
  ASSERT_OK(srIntegration->RemovePoints(ZORRawCollint{2, 5, 3}));
  EXPECT_EQ(Points(), (ZORListValZORISpecObject_var{lPoints[1], lPoints[4]}));

  const ZORISpecObject_var spX = Point(ContainerOf(spHose), {50, 10, 0});
  const ZORISpecObject_var spY = Point(ContainerOf(spHose), {150, 10, 0});
  // Insertion starts after point 1 and keeps the list's order: X takes position 2, Y position 3,
  // and P4 moves to 4.
  ASSERT_OK(srIntegration->AddPoints({spX, spY}, 1));
  EXPECT_EQ(Points(), (ZORListValZORISpecObject_var{lPoints[1], spX, spY, lPoints[4]}));
  // Starts at -1 so that the 0 checked below must come from the call: an inserted point has a
  // slack of 0.
  double dSlack = -1.0;
  const ZOROmxSR<ZORIFluGeomAttributesAccess> srAttributes = ZORApplExtensionOf<ZORIFluGeomAttributesAccess>(spHose);
  ASSERT_TRUE(srAttributes);
  EXPECT_OK(srAttributes->GetValueAtPoint(dSlack, spY, "LocalSlack"));
  EXPECT_EQ(dSlack, 0.0);

  // An empty list is a failure in both directions, and the four points stay.
  EXPECT_HR(srIntegration->RemovePoints(ZORRawCollint{}), E_FAIL);
  EXPECT_HR(srIntegration->AddPoints({}, 1), E_FAIL);
  EXPECT_EQ(Points().Size(), 4);
}

TEST_F(RouteIntegration, ARaisedErrorIsAFailure)
{
  const ZORISpecObject_var spX = Point(ContainerOf(spHose), {50, 10, 0});
  const ZORISpecObject_var spY = Point(ContainerOf(spHose), {150, 10, 0});
  // The second insertion raises an error in the middle of the list; it must come back as a result
  // code and not pass through to the caller.
  ZORFault::ThrowAtCall("ZORSpline::AddBefore", 2);
  EXPECT_HR(srIntegration->AddPoints({spX, spY}, 1), E_FAIL);
  ZORFault::Disarm();
  // An error that is returned, unlike one that is raised, reaches the caller unchanged:
  // E_INVALIDARG and not E_FAIL.
  ZORFault::FailCall("ZORSpline::AddBefore", 1, E_INVALIDARG);
  EXPECT_HR(srIntegration->AddPoint(spX, 1), E_INVALIDARG);
  ZORFault::Disarm();

  ZORFault::ThrowAtCall("ZORYraSpecUpdate::UpdateSP");
  EXPECT_HR(srIntegration->Update(), E_FAIL);
  // Besides the result, a failed update leaves an error whose single parameter is the name of the
  // reference, which the message text then carries.
  const ZORError* pError = ZORError::GetLastError();
  ASSERT_TRUE(pError);
  EXPECT_STREQ(pError->GetMsgId().ConvertToChar(), "FluRouteIntegUpdateError");
  ASSERT_EQ(pError->GetNLSParameters().Size(), 1);
  EXPECT_EQ(pError->GetNLSParameters().First(), ZORUnicodeString("Hose"));
  EXPECT_EQ(pError->GetNLSMessage().Text(), "The route Hose could not be updated.");
  ZORFault::Disarm();

  unsigned char bFailed = 0;
  ZORFault::ThrowAtCall("ZORYraSpecUpdate::UpdateSP");
  // The call itself succeeds although the update failed. The flag is the only sign, so a caller
  // that looks at the result alone would miss it.
  EXPECT_OK(srIntegration->UpdateGuideCurve(&bFailed));
  EXPECT_EQ(bFailed, 1);
  ZORFault::Disarm();

  // A refused update is told through the flag as well.
  EXPECT_OK(srIntegration->UpdateGuideCurve(&bFailed));
  EXPECT_EQ(bFailed, 0);
  ZORFault::FailCall("ZORYraSpecUpdate::UpdateSP");
  EXPECT_OK(srIntegration->UpdateGuideCurve(&bFailed));
  EXPECT_EQ(bFailed, 1);
}

TEST_F(RouteIntegration, TheFirstPointAlignsBackwardsAndTheLastForwards)
{
  ZORMathDirection direction;
  // Both ends point away from the hose: P1 towards -X, P5 towards +X. Positions run from 1 to 5,
  // so 0 and 6 fail.
  ASSERT_OK(srIntegration->GetAlignmentDirection(direction, 1));
  EXPECT_NEAR(direction.GetX(), -1.0, 1e-6);
  ASSERT_OK(srIntegration->GetAlignmentDirection(direction, 5));
  EXPECT_NEAR(direction.GetX(), 1.0, 1e-6);
  EXPECT_HR(srIntegration->GetAlignmentDirection(direction, 6), E_FAIL);
  EXPECT_HR(srIntegration->GetAlignmentDirection(direction, 0), E_FAIL);
}

struct MaterialCase {
  int flexIndex;
  HRESULT result;
  // In the order of the six value arguments of GetMaterialData.
  std::array<double, 6> values;
};

TEST_F(RouteIntegration, MaterialValuesFollowTheFlexibilityIndex)
{
  const std::array<double, 6> defaults{4.0e9, 4.0e8, 1.4285714286e10, 0.4, 1200.0, 8.0e-5};
  // Indices 4 and 1 have values of their own, while 7 and 0 fall back to the defaults. The result
  // is S_FALSE in all four cases because no material is applied.
  const MaterialCase cases[] = {{4, S_FALSE, {2.1e10, 1.05e7, 7.5e11, 0.4, 1300.0, 9.0e-5}},
                                {1, S_FALSE, {2.1e13, 2.1e13, 7.5e14, 0.4, 1300.0, 9.0e-5}},
                                {7, S_FALSE, defaults},
                                {0, S_FALSE, defaults}};
  for (const MaterialCase& test : cases) {
    ASSERT_OK(ParameterOf(spCurve, "PspCrvFlexIndex")->Valuate(test.flexIndex));
    unsigned char bFlag = 0;
    // The call allocates the values and hands them over, so the pointers start null and the loop
    // below deletes them.
    double* values[6] = {};
    EXPECT_HR(srIntegration->GetMaterialData(bFlag, values[0], values[1], values[2], values[3], values[4], values[5]),
              test.result);
    EXPECT_EQ(bFlag, 1);
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(values[i]);
      EXPECT_DOUBLE_EQ(*values[i], test.values[i]) << test.flexIndex << " " << i;
      delete values[i];
    }
  }
}

struct AppliedMaterialCase {
  const char* name;
  // Empty for a material that carries no simulation data.
  std::optional<ZORSimulationMaterial> simulation;
  HRESULT result;
  std::array<double, 6> values;
};

TEST_F(RouteIntegration, AnIsotropicMaterialComesBeforeTheFlexibilityIndex)
{
  // Index 4 gives values that differ from the defaults, which shows where a fallback value was
  // taken from.
  ASSERT_OK(ParameterOf(spCurve, "PspCrvFlexIndex")->Valuate(4));
  // Steel fills everything itself; its third value divides by 2.6, which is 2 * (1 + 0.3). Without
  // an expansion the result is E_FAIL, yet the six values are still filled, the last with the
  // default 8.0e-5 and not with the 9.0e-5 of index 4. A material without simulation data leaves
  // all six to the index, with S_FALSE.
  const AppliedMaterialCase cases[] = {{"Steel",
                                        ZORSimulationMaterial{2.0e11, 0.3, 7850.0, 1.2e-5},
                                        S_OK,
                                        {2.0e11, 2.0e11, 2.0e11 / 2.6, 0.3, 7850.0, 1.2e-5}},
                                       {"Unknown expansion",
                                        ZORSimulationMaterial{2.0e11, 0.3, 7850.0, {}},
                                        E_FAIL,
                                        {2.0e11, 2.0e11, 2.0e11 / 2.6, 0.3, 7850.0, 8.0e-5}},
                                       {"Plain", std::nullopt, S_FALSE, {2.1e10, 1.05e7, 7.5e11, 0.4, 1300.0, 9.0e-5}}};
  for (const AppliedMaterialCase& test : cases) {
    const ZOROmxSR<ZORIMaterialReference> srMaterial = ZORMatAppliedAccess::CreateMaterial(test.name, test.simulation);
    ASSERT_OK(ZORMatAppliedAccess::ApplyMaterialCore(spHose, srMaterial));
    ZORBaseUnknown_var spApplied;
    ASSERT_OK(srIntegration->GetMaterialRef(spApplied));
    // Each round applies another material to the same hose, so this also proves that the newest
    // one replaces the one before.
    EXPECT_TRUE(ZORComCmp(spApplied, srMaterial));
    unsigned char bFlag = 0;
    double* values[6] = {};
    EXPECT_HR(srIntegration->GetMaterialData(bFlag, values[0], values[1], values[2], values[3], values[4], values[5]),
              test.result);
    for (int i = 0; i < 6; ++i) {
      EXPECT_DOUBLE_EQ(*values[i], test.values[i]) << test.name << " " << i;
      delete values[i];
    }
  }
}

} // namespace
