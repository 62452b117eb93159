/*
 * Checks what the reference of a flexible hose tells about its control points, parameters,
 * geometry and point edits, and how its occurrences place and connect those points. Two models are
 * covered: an older one, where the answers come from a curve, and a newer one, where they come
 * from a branch. The LA_3DF_NewFlexModel switch decides between them and has to be set before the
 * route object is made. Where a result code alone could come from several steps, the recorded
 * trace shows which one refused.
 */
#include "HostTest.h"
#include "ZORBody.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderConnections.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmConstants.h"
#include "ZORFault.h"
#include "ZORICluSelectPort.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteIntegration.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluGeomAttributesAccess.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIPLMPort.h"
#include "ZORIRepresentation.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORRepresentation.h"
#include "ZORSession.h"
#include "ZORSwitches.h"

namespace {

using namespace builder;

/// A legacy hose A, B, C at x = 0, 250 and 1000.
class FlexibleRouteReference : public HostTest {
protected:
  void SetUp() override
  {
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    spCurve = FlexCurve(ContainerOf(spHose), {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
    // The route and its helper are asked for once the curve exists, and the control points are
    // read a single time. The list counts from 1: A, B, C are entries 1, 2 and 3.
    srRoute = FlexibleRoute(spHose);
    srHelper = ZORApplExtensionOf<ZORIFluFlexibleRouteReferenceHelper>(spHose);
    ASSERT_TRUE(srRoute && srHelper);
    ASSERT_OK(srHelper->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 3);
  }

  // Uses a new handle for each query, as a filled one is refused with E_INVALIDARG.
  ZOROmxSR<ZORIEbmControlPoint> ClosestTo(double iX)
  {
    ZOROmxSR<ZORIEbmControlPoint> srClosest;
    EXPECT_OK(srRoute->GetClosestControlPoint({iX, 0, 0}, srClosest));
    return srClosest;
  }

  ZORIPLMNavReference_var spHose;
  ZORISpecObject_var spCurve;
  ZOROmxSR<ZORIFluFlexibleRouteReference> srRoute;
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srHelper;
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
};

TEST_F(FlexibleRouteReference, ALegacyHoseListsTheControlPointsOfItsCurve)
{
  EXPECT_FALSE(srRoute->IsEbmData());
  EXPECT_EQ(srHelper->SizeControlPoints(), 3);
  EXPECT_EQ(ControlPointPositionOf(lControlPoints[2]), ZORMathPoint(250, 0, 0));
  EXPECT_EQ(srHelper->GetControlPointIndex(lControlPoints[3]), 3);
  // The position and the error code share one return value. HRESULT failures are negative as an
  // int, so a caller must check the sign before using the result as an index.
  EXPECT_EQ(srHelper->GetControlPointIndex(nullptr), E_INVALIDARG);

  ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
  EXPECT_OK(srRoute->GetRouteExtremitiesCP(srStart, srEnd));
  EXPECT_TRUE(ZORComCmp(srStart, lControlPoints[1]) && ZORComCmp(srEnd, lControlPoints[3]));
  // Both handles still hold the ends from the call above, and filled output handles are refused.
  EXPECT_HR(srRoute->GetRouteExtremitiesCP(srStart, srEnd), E_INVALIDARG);
  unsigned char bFirst = 0, bLast = 0;
  EXPECT_OK(srHelper->IsExtremityCP(lControlPoints[3], bFirst, bLast));
  EXPECT_TRUE(!bFirst && bLast);

  // Positions are appended; a list that held some already is refused after the fact.
  ZORListValZORMathPoint lPositions{{9, 9, 9}};
  EXPECT_HR(srHelper->GetControlPointsPosition(lPositions), E_FAIL);
  // The one position held before plus A, B and C makes four: the list has changed although the
  // call failed.
  EXPECT_EQ(lPositions.Size(), 4);
}

TEST_F(FlexibleRouteReference, TheClosestControlPointIsWeighedAlongTheCurve)
{
  // The middle of A and B is at 125 and that of B and C at 625: 100 therefore goes to A and 600 to
  // B, while 625, exactly half way, is expected to go to C. The values 0.4, 250.5 and 999.7 lie
  // just beside a control point.
  struct Case {
    double x;
    int expected;
  };
  // On an inner control point, the branch gives its neighbours: the control point itself must still win.
  for (const Case& c :
       {Case{0.4, 1}, Case{100, 1}, Case{250, 2}, Case{250.5, 2}, Case{600, 2}, Case{625, 3}, Case{999.7, 3}})
    EXPECT_TRUE(ZORComCmp(ClosestTo(c.x), lControlPoints[c.expected])) << c.x << Traces();

  ZOROmxSR<ZORIEbmControlPoint> srSet = lControlPoints[1];
  EXPECT_HR(srRoute->GetClosestControlPoint({10, 0, 0}, srSet), E_INVALIDARG);
}

TEST_F(FlexibleRouteReference, LegacyParametersComeFromTheCurve)
{
  ZOROmxSR<ZORIKpxParm> srSlack;
  ASSERT_OK(srRoute->GetInputGlobalSlack(srSlack));
  const ZORIParmManipulator_var spManipulator = srSlack->GetManipulator();
  ASSERT_TRUE(spManipulator);
  // The lowest slack is itself allowed, and there is no upper limit.
  EXPECT_EQ(spManipulator->GetRange().infKind, ZORIParmManipulator::Included);
  EXPECT_EQ(spManipulator->GetRange().supKind, ZORIParmManipulator::NoBound);

  ZOROmxSR<ZORIKpxParm> srParm;
  // S_FALSE says that a curve-based hose does not give this parameter. It passes SUCCEEDED, so a
  // caller has to tell it from S_OK before using the handle.
  EXPECT_HR(srRoute->GetComputedBendRadius(srParm), S_FALSE);
  EXPECT_HR(srRoute->GetDiameterFeatureAttribute(srParm), S_FALSE);
  EXPECT_HR(srRoute->GetLocalSlack(lControlPoints[1], srParm), E_NOTIMPL);
  EXPECT_OK(srRoute->GetBuildModeValue(srParm));
  EXPECT_EQ(srParm->AsString(), "Slack");

  ZOROmxSR<ZORBody> srBody;
  EXPECT_OK(srRoute->CreateSimulatedCurveBody(0.0, srBody));
  EXPECT_TRUE(srBody) << Traces();

  double dDistance = 0.0;
  EXPECT_OK(srRoute->GetCurvilinearDistance(lControlPoints[1], lControlPoints[3], dDistance));
  EXPECT_NEAR(dDistance, 1000.0, 0.01);
  // The distance needs two different control points; the same one twice is refused instead of
  // giving 0.
  EXPECT_HR(srRoute->GetCurvilinearDistance(lControlPoints[2], lControlPoints[2], dDistance), E_INVALIDARG);
  // The trace ties the refusal to the check on the two arguments.
  EXPECT_TRUE(Traced("!ipStartCP || !ipEndCP || ipStartCP->IsEqual(ipEndCP)",
                     "ZOREFluFlexibleRouteReference::GetCurvilinearDistance"));

  EXPECT_OK(srRoute->Update());
  EXPECT_OK(srRoute->IsUpToDate());
}

TEST_F(FlexibleRouteReference, ACurveThatCannotBeSimulatedMakesNoBody)
{
  SetBuildAlgorithm(spCurve, 3);
  ZOROmxSR<ZORBody> srBody;
  EXPECT_HR(srRoute->CreateSimulatedCurveBody(0.0, srBody), E_FAIL);
  EXPECT_FALSE(srBody);

  // Goes back to algorithm 1, the one a new curve has, so that the second refusal is due to the
  // build method alone; the trace on the build mode confirms it.
  SetBuildAlgorithm(spCurve, 1);
  SetBuildMethod(spCurve, "Bend");
  EXPECT_HR(srRoute->CreateSimulatedCurveBody(0.0, srBody), E_FAIL);
  EXPECT_TRUE(Traced("!osrBuildMode", "ZOREFluFlexibleRouteReference::m_GetFlexCurveData")) << Traces();
  EXPECT_FALSE(srBody);
}

TEST_F(FlexibleRouteReference, AnUpdateThatTheModelerRefusesFails)
{
  // Shorter than the straight line between its ends: the curve cannot be built.
  SetBuildMethod(spCurve, "Length");
  // The length counts thousands of the coordinate unit: 0.5 stands for 500 against a straight
  // distance of 1000, while 1.2 stands for 1200 and can be built.
  SetCurveLength(spCurve, 0.5);
  EXPECT_HR(srRoute->Update(), E_FAIL);
  SetCurveLength(spCurve, 1.2);
  // The refused update leaves nothing behind that blocks the next one.
  EXPECT_OK(srRoute->Update());
}

TEST_F(FlexibleRouteReference, AnExternalCurveIsShownAsTheBuildAlgorithm)
{
  const auto srAccess = ZOROmxQIPtr<ZORIFluGeomAttributesAccess>(spHose);
  ASSERT_TRUE(srAccess);
  ZORIKpxParm_var spAlgorithm;
  ASSERT_OK(srAccess->GetValue(spAlgorithm, "PspCrvBuildAlgorithm"));
  EXPECT_EQ(spAlgorithm->AsInteger(), 1);

  ZOROmxSR<ZORISpecObject> srGuide(Line(ContainerOf(spHose), {0, 0, 0}, {0, 1000, 0}).Get());
  // Starts at the opposite of the expected answer, so that a call that does not write the flag is
  // noticed.
  unsigned char bUsed = 1;
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_FALSE(bUsed);
  ASSERT_OK(srRoute->SetExternalCurve(srGuide));
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_TRUE(bUsed);
  // The same attribute name now yields a text where it gave an integer before. Code that reads it
  // has to look at the type first.
  ASSERT_OK(srAccess->GetValue(spAlgorithm, "PspCrvBuildAlgorithm"));
  EXPECT_TRUE(spAlgorithm->Type()->IsaString());
  EXPECT_EQ(spAlgorithm->AsString().Text(), "Custom curve");

  // Removing the guide must also take back the answer about the custom curve.
  EXPECT_OK(srRoute->UnSetExternalCurve());
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_FALSE(bUsed);
}

TEST_F(FlexibleRouteReference, NoMinimumBendRadiusBelowThePartsOwnIsWritten)
{
  const auto srAccess = ZOROmxQIPtr<ZORIFluGeomAttributesAccess>(spHose);
  ASSERT_TRUE(srAccess);
  // No reference bend radius is set on the part yet, so there is nothing to measure 0.3 against,
  // and the write is refused.
  EXPECT_HR(srAccess->SetValue(LengthParameter(0.3), "PspCrvMinBendRadius"), E_FAIL);

  SetAttribute(spHose, "V_ReferenceBendRadius", 0.2);
  // With the part's own radius at 0.2, a value of 0.15 is too small, whereas 0.2 itself and 0.25
  // are accepted below: the limit is inclusive.
  EXPECT_HR(srAccess->SetValue(LengthParameter(0.15), "PspCrvMinBendRadius"), E_FAIL);
  EXPECT_HR(srAccess->SetValue(nullptr, "PspCrvMinBendRadius"), E_FAIL);
  for (const double radius : {0.2, 0.25}) {
    EXPECT_OK(srAccess->SetValue(LengthParameter(radius), "PspCrvMinBendRadius"));
    ZORIKpxParm_var spRadius;
    EXPECT_OK(srAccess->GetValue(spRadius, "PspCrvMinBendRadius"));
    EXPECT_DOUBLE_EQ(spRadius->AsReal(), radius);
  }
}

TEST_F(FlexibleRouteReference, TheNavigationFindsTheSweepAndItsCurve)
{
  const auto srNavigation = ZORApplExtensionOf<ZORIFluNavFromRefToChildren>(spHose);
  ASSERT_TRUE(srNavigation);
  ZOROmxSR<ZORBaseUnknown> srFlexCurve, srCanonicCurve;
  EXPECT_OK(srNavigation->GetGeomRouteFlexCurve(srFlexCurve));
  EXPECT_TRUE(ZORComCmp(srFlexCurve, spCurve));
  // Success with an empty handle: a free curve has no canonic one, so callers must test the handle
  // and not just the result.
  EXPECT_OK(srNavigation->GetGeomRouteCanonicCurve(srCanonicCurve));
  EXPECT_FALSE(srCanonicCurve);
  ZORISpecObject_var spSweep;
  EXPECT_OK(srNavigation->GetGeomRoute(spSweep));
  // The sweep is recognised as the feature that the curve sits under.
  EXPECT_TRUE(ZORComCmp(spSweep, spCurve->GetFather()));
}

TEST_F(FlexibleRouteReference, AHoseWithoutSweepHasNoGeometry)
{
  const ZORIPLMNavReference_var spBare = Reference("Piping_Flexible_Pipe", "Bare");
  const auto srNavigation = ZORApplExtensionOf<ZORIFluNavFromRefToChildren>(spBare);
  ASSERT_TRUE(srNavigation);
  // A handle that holds something on entry is no answer.
  ZOROmxSR<ZORBaseUnknown> srSweep(spCurve.Get());
  EXPECT_HR(srNavigation->GetGeomRoute(srSweep), E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srCurve;
  EXPECT_HR(srNavigation->GetGeomRouteFlexCurve(srCurve), E_FAIL);

  const auto srBareRoute = FlexibleRoute(spBare);
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  // Without geometry the operations still answer with a code, but not all with the same one:
  // E_FAIL here, E_INVALIDARG for the null arguments and E_UNEXPECTED for the guide curve.
  EXPECT_HR(srBareRoute->GetRoutingElements(lElements), E_FAIL);
  EXPECT_TRUE(Traced("!srBranch", "ZOREFluFlexibleRouteReference::GetRoutingElements")) << Traces();
  EXPECT_HR(srBareRoute->IsolateRoutingElements(), E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srImported;
  EXPECT_HR(srBareRoute->MechanicalImportOfCurve(nullptr, nullptr, srImported), E_INVALIDARG);
  EXPECT_HR(srBareRoute->UpdateGuideCurve(), E_UNEXPECTED);
}

TEST_F(FlexibleRouteReference, ARigidOccurrenceHasNoFlexibleControlPoints)
{
  const Occurrence pipe = Product(Root(), "Piping_Rigid_Pipe", "Pipe");
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(pipe);
  // A rigid occurrence has this helper too, so getting the interface does not prove that the route
  // is flexible; that shows in the answers below.
  ASSERT_TRUE(qiHelper);
  EXPECT_EQ(qiHelper->SizeControlPoints(), 0);
  // The control point is a valid one, but it belongs to the hose of the fixture and not to this
  // pipe.
  EXPECT_EQ(qiHelper->GetControlPointIndex(lControlPoints[1]), E_FAIL);
  ZORListValZORMathPoint lPositions;
  EXPECT_HR(qiHelper->GetControlPointsPosition(lPositions), E_FAIL);
  EXPECT_TRUE(lPositions.IsEmpty());
  // Starts at 1 to prove that the flag is cleared even when the call fails.
  unsigned char bConnected = 1;
  EXPECT_HR(qiHelper->IsConnected(lControlPoints[1], bConnected), E_FAIL);
  EXPECT_FALSE(bConnected);
}

TEST_F(FlexibleRouteReference, AnOccurrenceGivesItsControlPointsInTheRootsFrame)
{
  // Turned a quarter about Z, its origin at x = 10.
  const ZORMathTransformation turned(ZORMathAxis({10, 0, 0}, ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0)));
  const Occurrence hose = Place(Root(), spHose, turned);
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(hose);
  ASSERT_TRUE(qiHelper);
  EXPECT_EQ(qiHelper->SizeControlPoints(), 3);
  // Positions along the hose do not depend on its placement: the control point read from the
  // reference keeps its number in the occurrence.
  EXPECT_EQ(qiHelper->GetControlPointIndex(lControlPoints[2]), 2);

  ZORListValZORMathPoint lPositions;
  ASSERT_OK(qiHelper->GetControlPointsPosition(lPositions));
  ASSERT_EQ(lPositions.Size(), 3);
  const ZORMathPoint expected[] = {{10, 0, 0}, {10, 250, 0}, {10, 1000, 0}};
  // The list counts from 1 and the array from 0. Distances are compared with a tolerance because
  // the coordinates went through a rotation.
  for (int i = 1; i <= 3; ++i) EXPECT_LT(lPositions[i].DistanceTo(expected[i - 1]), 1e-6) << i;
  // The list still holds the three positions from the first call, so it is refused as it is on the
  // reference.
  EXPECT_HR(qiHelper->GetControlPointsPosition(lPositions), E_FAIL);

  // An inner point of a free curve holds nothing; an unconnected end neither.
  for (const int i : {1, 2}) {
    unsigned char bConnected = 1;
    EXPECT_OK(qiHelper->IsConnected(lControlPoints[i], bConnected));
    EXPECT_FALSE(bConnected) << i;
  }
  EXPECT_TRUE(ZORYraNewFlexMigration::GetVariableStatus());
}

TEST_F(FlexibleRouteReference, ThePointOperationsGoThroughTheIntegration)
{
  int count = 0;
  EXPECT_OK(srRoute->GetNumberOfPoints(count));
  EXPECT_EQ(count, 3);
  // With the integration refused, the count cannot be had from anywhere else, which shows that the
  // route only passes the question on.
  ZORFault::RefuseQuery<ZORIFluFlexibleRouteIntegration>();
  EXPECT_HR(srRoute->GetNumberOfPoints(count), E_FAIL);
  ZORFault::Disarm();
}

TEST_F(FlexibleRouteReference, ARemovalWithAPositionOutOfRangeRemovesNothing)
{
  // Each position is checked against what the removals before it leave, from the highest down: a repeated one
  // removes a point each time.
  const struct {
    ZORRawCollint positions;
    HRESULT expected;
    // Letters of the points that remain, in their order along the curve.
    const char* left;
  } cases[] = {
      {{2, 0}, E_INVALIDARG, "ABC"}, {{3, -1}, E_INVALIDARG, "ABC"},
      {{2, 4}, E_INVALIDARG, "ABC"}, {{3, 3}, E_INVALIDARG, "ABC"},
      {{2, 2}, S_OK, "A"},           {{3, 1}, S_OK, "B"},
  };
  // In {2, 2} the first removal takes B, C moves up to position 2 and is removed next, which
  // leaves A. In {3, 3} the first removal would leave two points, so the second 3 is out of range
  // and the whole call is refused.
  for (const auto& test : cases) {
    // Each case gets a hose of its own, as a successful removal would otherwise change what the
    // next case starts from.
    const ZORIPLMNavReference_var spOther = Reference("Piping_Flexible_Pipe", "Other");
    const ZORISpecObject_var spOtherCurve = FlexCurve(ContainerOf(spOther), {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
    const auto srOther = FlexibleRoute(spOther);
    ASSERT_TRUE(srOther);
    const std::string names[] = {"A", "B", "C"};
    std::vector<std::pair<ZORISpecObject_var, std::string>> points;
    // Ties each letter to the point object before anything is removed; afterwards a position no
    // longer tells which point it was.
    for (int i = 1; i <= 3; ++i) points.emplace_back(PointOf(spOtherCurve, i), names[i - 1]);

    // Described after the hose is built and just before the removal, so that any difference
    // afterwards comes from the refused call.
    const std::string before = Describe();
    EXPECT_HR(srOther->RemovePoints(test.positions), test.expected) << testing::PrintToString(test.positions);
    if (FAILED(test.expected)) {
      EXPECT_EQ(Describe(), before) << testing::PrintToString(test.positions);
    }
    ZORListValZORISpecObject_var lLeft;
    ASSERT_OK(srOther->GetAllPoints(lLeft));
    std::string left;
    for (const ZORISpecObject_var& spPoint : lLeft)
      for (const auto& [spKnown, name] : points)
        if (ZORComCmp(spPoint, spKnown)) left += name;
    EXPECT_EQ(left, test.left) << testing::PrintToString(test.positions);
  }
}

/// A hose of the newer model, with the new flexible model switched on or off.
class FlexibleRouteBinding : public HostTest, public testing::WithParamInterface<bool> {};

TEST_P(FlexibleRouteBinding, TheNewModelIsBoundOnlyUnderItsSwitch)
{
  {
    const bool bSwitch = GetParam();
    // Has to come before the route object is made, as that is when the model is chosen.
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", bSwitch);
    const ZORIPLMNavReference_var spHose = Reference("Piping_Flexible_Pipe", "Hose");
    FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}});
    // Puts the shape in a mode other than edit, so that the check below proves that making the
    // route object switches it.
    ZORRepresentation::ListOf(spHose).front()->SetLoadMode(ZORLoadMode::Edit + 1);
    const auto srRoute = FlexibleRoute(spHose);
    int mode = 0;
    ZORRepresentation::ListOf(spHose).front()->GetLoadMode(mode);
    EXPECT_EQ(mode, ZORLoadMode::Edit);
    EXPECT_EQ(srRoute->IsEbmData(), bSwitch);

    ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
    // With the switch off, the hose still has its branch, but the route does not look there: the
    // ends cannot be found, and the diameter is answered with S_FALSE as for a curve-based hose.
    EXPECT_HR(srRoute->GetRouteExtremitiesCP(srStart, srEnd), bSwitch ? S_OK : E_FAIL);
    ZOROmxSR<ZORIKpxParm> srParm;
    EXPECT_HR(srRoute->GetDiameterFeatureAttribute(srParm), bSwitch ? S_OK : S_FALSE);
    // Emptied because the getter before may have filled it.
    srParm = nullptr;
    EXPECT_HR(srRoute->GetBuildAlgoValue(srParm), bSwitch ? S_OK : E_FAIL);
    if (!bSwitch) {
      EXPECT_TRUE(Traced("!srBranchSet")) << Traces();
    }
  }
}

// Runs the test twice, with the switch off and on.
INSTANTIATE_TEST_SUITE_P(Switch, FlexibleRouteBinding, testing::Bool());

using EmptiedNewModelBranchSet = HostTest;

TEST_F(EmptiedNewModelBranchSet, ItsPointsStayTheIntegrationsAndABindingMadeNowFindsNoBranch)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const ZORIPLMNavReference_var spHose = Reference("Piping_Flexible_Pipe", "Hose");
  const ZOROmxQIPtr<ZORIEbmBranch> qiBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  const auto srBound = FlexibleRoute(spHose);
  // Bound while the branch still exists; the removal below happens under a route object that is
  // already in use.
  ASSERT_TRUE(srBound->IsEbmData());
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  ASSERT_OK(qiBranch->GetBranchSet(srBranchSet));
  // Takes away the only branch but keeps the set that held it, and it is the set that still marks
  // the hose as one of the newer model.
  ASSERT_OK(srBranchSet->RemoveBranches(RouteCredentials(), {qiBranch}));

  // The newer model has no spline for the integration to edit, branch or none.
  traces.clear();
  // Both edits fail without leaving a trace: for this model it is an expected answer, not a
  // reported error.
  EXPECT_HR(srBound->ReplacePoint(Point(ContainerOf(spHose), {500, 50, 0}), 2), E_FAIL);
  EXPECT_HR(srBound->RemovePoints({2}), E_FAIL);
  EXPECT_TRUE(traces.empty()) << Traces();

  ZORSession::Reload();
  // The reload makes a new binding necessary. It still counts as the newer model, so a true answer
  // here does not promise that there is a branch to work on.
  EXPECT_TRUE(FlexibleRoute(spHose)->IsEbmData());
  EXPECT_TRUE(Traced("(((HRESULT)(hr)) < 0) || !srBranch", "ZOREFluFlexibleRouteReference::m_InitBranch")) << Traces();
}

} // namespace

namespace {

using FlexibleRouteFactory = HostTest;

TEST_F(FlexibleRouteFactory, ANewFlexiblePipeIsRoutedThroughItsReference)
{
  ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
  const ZORIPLMNavReference_var spPipe = FactoryReference("Piping_Flexible_Pipe", "Hose");
  const auto srRoute = FlexibleRoute(spPipe);
  EXPECT_TRUE(srRoute->IsEbmData());
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  EXPECT_OK(srRoute->GetRoutingElements(lElements));
  // The test adds no points: the factory alone supplies a route with two elements that ends at (0,
  // 2000, 0).
  EXPECT_EQ(lElements.Size(), 2);
  ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
  ASSERT_OK(srRoute->GetRouteExtremitiesCP(srStart, srEnd));
  EXPECT_EQ(ControlPointPositionOf(srEnd), ZORMathPoint(0, 2000, 0));
}

} // namespace

namespace {

/// A factory-made hose of the newer model whose start port can be joined to a valve.
class FlexibleRouteConnection : public HostTest {
protected:
  void SetUp() override
  {
    // Set before the factory makes the pipe and its route, which the connection tests need in the
    // newer model.
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    const ZORIPLMNavReference_var spPipe = FactoryReference("Piping_Flexible_Pipe", "Hose");
    hose = Place(root, spPipe);
    ZORListValZORBaseUnknown_var lPorts;
    ASSERT_OK(ZOROmxQIPtr<PLMIPublications>(spPipe)->ListPorts(lPorts));
    ASSERT_EQ(lPorts.Size(), 2);
    // The first of the two ports belongs to the first control point; the tests rely on this
    // pairing.
    spStartPort = lPorts[1];
    spValvePort = LayoutPort(valve, "Piping_Part_Port", "v", ZORMathAxis({}, {1, 0, 0}, {0, 1, 0}));
    qiHelper = hose;
    ASSERT_TRUE(qiHelper);
    ASSERT_OK(qiHelper->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 2);
  }

  // Takes the position of an end, 1 or 2. A failed query is recorded and reads as not connected.
  unsigned char IsConnected(int iPoint)
  {
    unsigned char bConnected = 0;
    EXPECT_OK(qiHelper->IsConnected(lControlPoints[iPoint], bConnected));
    return bConnected;
  }

  // Members are initialised in the order they are declared, before SetUp runs, so the root must
  // stay above the valve that is placed in it.
  Occurrence root = Root();
  Occurrence valve = Product(root, "Piping_Part", "V");
  Occurrence hose;
  ZORBaseUnknown_var spStartPort, spValvePort;
  ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper;
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
};

TEST_F(FlexibleRouteConnection, AnEndIsConnectedThroughItsOwnPort)
{
  EXPECT_FALSE(IsConnected(1));
  Connect(hose, spStartPort, valve, spValvePort);
  EXPECT_TRUE(IsConnected(1)) << Traces();
  // The other end has a port of its own and must not be taken as connected because the hose is.
  EXPECT_FALSE(IsConnected(2));
}

TEST_F(FlexibleRouteConnection, AnEndWhosePortCannotBeSelectedIsReportedByIsConnected)
{
  // The connection is made before the fault is armed, since the refusal is meant for the query and
  // not for the joining.
  Connect(hose, spStartPort, valve, spValvePort);
  traces.clear();
  ZORFault::RefuseQuery<ZORICluSelectPort>();
  // Starts at 1 although the end really is connected: on failure the flag has to come back as 0,
  // so the result must be read before the flag.
  unsigned char bConnected = 1;
  EXPECT_HR(qiHelper->IsConnected(lControlPoints[1], bConnected), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_FALSE(bConnected);
  const auto found =
      std::ranges::find_if(traces, [](const ZORTraceRecord& iRecord) { return iRecord.condition == "!qiSelectPort"; });
  // Fatal on purpose: the lines below dereference the iterator, which is not allowed at the end of
  // the range.
  ASSERT_NE(found, traces.end()) << Traces();
  EXPECT_EQ(found->method, "ZOREFluFlexibleRouteOccHelper::IsConnected");
  EXPECT_EQ(found->source, "ZORKelvoModeler\\ZORFluRouteModeler.m\\src\\ZOREFluFlexibleRouteOccHelper");
}

} // namespace

namespace {

using namespace builder;

/// A hose of the newer model, whose parameters its branch's geometry gives.
class BranchGeometryParameters : public HostTest {
protected:
  void SetUp() override
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    // The branch comes before the route, which binds to it when made, and is kept so that the test
    // can change its type later.
    srBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}});
    srRoute = FlexibleRoute(spHose);
    ASSERT_TRUE(srBranch && srRoute && srRoute->IsEbmData());
  }

  // Made before SetUp turns the switch on, which does no harm: the branch and the route object are
  // made afterwards.
  ZORIPLMNavReference_var spHose = Reference("Piping_Flexible_Pipe", "Hose");
  ZOROmxSR<ZORIEbmBranch> srBranch;
  ZOROmxSR<ZORIFluFlexibleRouteReference> srRoute;
};

TEST_F(BranchGeometryParameters, AGeometryThatDoesNotAnswerIsReportedByTheGetter)
{
  using Getter = HRESULT (ZORIFluFlexibleRouteReference::*)(ZOROmxSR<ZORIKpxParm>&) const;
  // The name goes with the pointer because the expected trace names the getter, and a member
  // pointer cannot be turned into text.
  const std::pair<const char*, Getter> getters[] = {
      {"GetInputBendRadius", &ZORIFluFlexibleRouteReference::GetInputBendRadius},
      {"GetComputedBendRadius", &ZORIFluFlexibleRouteReference::GetComputedBendRadius},
      {"GetBuildModeValue", &ZORIFluFlexibleRouteReference::GetBuildModeValue},
      {"GetInputGlobalSlack", &ZORIFluFlexibleRouteReference::GetInputGlobalSlack},
      {"GetComputedGlobalSlack", &ZORIFluFlexibleRouteReference::GetComputedGlobalSlack},
      {"GetInputLength", &ZORIFluFlexibleRouteReference::GetInputLength},
  };
  const ZORIKpxParm_var spCable =
      ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("Type", ZOREbm::Enumere::BranchTypeEnum::FlexCurveBNX);
  // The plain type comes first because a new branch has it; the change to the cable type is not
  // taken back within the test.
  for (const bool bCable : {false, true}) {
    if (bCable) {
      ASSERT_OK(srBranch->SetTypeValue(spCable));
    }
    const char* condition = bCable ? "!qiBranchGeoFlexBNX" : "!qiBranchGeoFlexSTD";
    for (const auto& [name, get] : getters) {
      SCOPED_TRACE(std::string(condition) + " " + name);
      ZOROmxSR<ZORIKpxParm> srParm;
      // This call without a fault shows that the getter works, so the failure that follows is due
      // to the refused interface. The parentheses are needed because a call binds tighter than
      // ->*.
      EXPECT_OK((srRoute.Get()->*get)(srParm));
      srParm = nullptr;
      // Drops the traces of the successful call, so that the exact count below covers the failing
      // one alone.
      traces.clear();
      if (bCable)
        ZORFault::RefuseQuery<ZORIEbmBranchGeoFlexibleBNX>();
      else
        ZORFault::RefuseQuery<ZORIEbmBranchGeoFlexibleSTD>();
      EXPECT_HR((srRoute.Get()->*get)(srParm), E_FAIL);
      EXPECT_TRUE(ZORFault::HasFired());
      ZORFault::Disarm();
      // Exactly one trace is allowed: the failure is reported once, by the getter that was called.
      // Being fatal, the check also protects the access to the first entry.
      ASSERT_EQ(traces.size(), 1u) << Traces();
      EXPECT_EQ(traces[0].condition, condition);
      EXPECT_EQ(traces[0].method, std::string("ZOREFluFlexibleRouteReference::") + name);
      EXPECT_EQ(traces[0].source, "ZORKelvoModeler\\ZORFluRouteModeler.m\\src\\ZOREFluFlexibleRouteReference");
    }
  }
}

} // namespace
