#include "HostTest.h"
#include "ZORBody.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZORFault.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteIntegration.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluGeomAttributesAccess.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIRepresentation.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORRepresentation.h"
#include "ZORSwitches.h"

namespace {

using namespace builder;

template <class T> ZOROmxSR<T> OfApplication(const ZORBaseUnknown* ipProduct)
{
  ZOROmxSR<T> srInterface;
  const ZORIYraObject_var qiObject(ipProduct);
  ZORUnicodeString uApplication;
  if (qiObject && SUCCEEDED(qiObject->GetApplication(uApplication)))
    qiObject->QueryApplExtension(uApplication, T::ClassId(), srInterface.VoidOut());
  return srInterface;
}

ZORMathPoint PositionOf(const ZORIEbmControlPoint* ipPoint)
{
  ZORMathPoint point;
  EXPECT_OK(ipPoint->GetMathPosition(point));
  return point;
}

ZORIKpxParm_var Length(double idMetres)
{
  return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateLength("", idMetres);
}

/// A legacy hose A, B, C at x = 0, 250 and 1000.
class FlexibleRouteReferenceTest : public HostTest {
protected:
  void SetUp() override
  {
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    spCurve = FlexCurve(ContainerOf(spHose), {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
    ASSERT_OK(ParameterOf(spCurve, "PspCrvBuildAlgorithm")->Valuate(1));
    srRoute = OfApplication<ZORIFluFlexibleRouteReference>(spHose);
    srHelper = OfApplication<ZORIFluFlexibleRouteReferenceHelper>(spHose);
    ASSERT_TRUE(srRoute && srHelper);
    ASSERT_OK(srHelper->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 3);
  }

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

TEST_F(FlexibleRouteReferenceTest, ALegacyHoseListsTheControlPointsOfItsCurve)
{
  EXPECT_FALSE(srRoute->IsEbmData());
  EXPECT_EQ(srHelper->SizeControlPoints(), 3);
  EXPECT_EQ(PositionOf(lControlPoints[2]), ZORMathPoint(250, 0, 0));
  EXPECT_EQ(srHelper->GetControlPointIndex(lControlPoints[3]), 3);
  EXPECT_EQ(srHelper->GetControlPointIndex(nullptr), E_INVALIDARG);

  ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
  EXPECT_OK(srRoute->GetRouteExtremitiesCP(srStart, srEnd));
  EXPECT_TRUE(ZORComCmp(srStart, lControlPoints[1]) && ZORComCmp(srEnd, lControlPoints[3]));
  EXPECT_HR(srRoute->GetRouteExtremitiesCP(srStart, srEnd), E_INVALIDARG);
  unsigned char bFirst = 0, bLast = 0;
  EXPECT_OK(srHelper->IsExtremityCP(lControlPoints[3], bFirst, bLast));
  EXPECT_TRUE(!bFirst && bLast);

  // Positions are appended; a list that held some already is refused after the fact.
  ZORListValZORMathPoint lPositions{{9, 9, 9}};
  EXPECT_HR(srHelper->GetControlPointsPosition(lPositions), E_FAIL);
  EXPECT_EQ(lPositions.Size(), 4);
}

TEST_F(FlexibleRouteReferenceTest, TheClosestControlPointIsWeighedAlongTheCurve)
{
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

TEST_F(FlexibleRouteReferenceTest, LegacyParametersComeFromTheCurve)
{
  ZOROmxSR<ZORIKpxParm> srSlack;
  ASSERT_OK(srRoute->GetInputGlobalSlack(srSlack));
  const ZORIParmManipulator_var spManipulator = srSlack->GetManipulator();
  ASSERT_TRUE(spManipulator);
  EXPECT_EQ(spManipulator->GetRange().infKind, ZORIParmManipulator::Included);
  EXPECT_EQ(spManipulator->GetRange().supKind, ZORIParmManipulator::NoBound);

  ZOROmxSR<ZORIKpxParm> srParm;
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
  EXPECT_HR(srRoute->GetCurvilinearDistance(lControlPoints[2], lControlPoints[2], dDistance), E_INVALIDARG);

  EXPECT_OK(srRoute->Update());
  EXPECT_OK(srRoute->IsUpToDate());
}

TEST_F(FlexibleRouteReferenceTest, AnExternalCurveIsShownAsTheBuildAlgorithm)
{
  const auto srAccess = ZOROmxQIPtr<ZORIFluGeomAttributesAccess>(spHose);
  ASSERT_TRUE(srAccess);
  ZORIKpxParm_var spAlgorithm;
  ASSERT_OK(srAccess->GetValue(spAlgorithm, "PspCrvBuildAlgorithm"));
  EXPECT_EQ(spAlgorithm->AsInteger(), 1);

  ZOROmxSR<ZORISpecObject> srGuide(Line(ContainerOf(spHose), {0, 0, 0}, {0, 1000, 0}).Get());
  unsigned char bUsed = 1;
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_FALSE(bUsed);
  ASSERT_OK(srRoute->SetExternalCurve(srGuide));
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_TRUE(bUsed);
  ASSERT_OK(srAccess->GetValue(spAlgorithm, "PspCrvBuildAlgorithm"));
  EXPECT_TRUE(spAlgorithm->Type()->IsaString());

  EXPECT_OK(srRoute->UnSetExternalCurve());
  EXPECT_OK(srRoute->IsCustomCurveUsed(bUsed));
  EXPECT_FALSE(bUsed);
}

TEST_F(FlexibleRouteReferenceTest, NoMinimumBendRadiusBelowThePartsOwnIsWritten)
{
  const auto srAccess = ZOROmxQIPtr<ZORIFluGeomAttributesAccess>(spHose);
  ASSERT_TRUE(srAccess);
  EXPECT_HR(srAccess->SetValue(Length(0.3), "PspCrvMinBendRadius"), E_FAIL);

  SetAttribute(spHose, "V_ReferenceBendRadius", 0.2);
  EXPECT_HR(srAccess->SetValue(Length(0.15), "PspCrvMinBendRadius"), E_FAIL);
  EXPECT_HR(srAccess->SetValue(nullptr, "PspCrvMinBendRadius"), E_FAIL);
  for (const double radius : {0.2, 0.25}) {
    EXPECT_OK(srAccess->SetValue(Length(radius), "PspCrvMinBendRadius"));
    ZORIKpxParm_var spRadius;
    EXPECT_OK(srAccess->GetValue(spRadius, "PspCrvMinBendRadius"));
    EXPECT_DOUBLE_EQ(spRadius->AsReal(), radius);
  }
}

TEST_F(FlexibleRouteReferenceTest, TheNavigationFindsTheSweepAndItsCurve)
{
  const auto srNavigation = OfApplication<ZORIFluNavFromRefToChildren>(spHose);
  ASSERT_TRUE(srNavigation);
  ZOROmxSR<ZORBaseUnknown> srFlexCurve, srCanonicCurve;
  EXPECT_OK(srNavigation->GetGeomRouteFlexCurve(srFlexCurve));
  EXPECT_TRUE(ZORComCmp(srFlexCurve, spCurve));
  EXPECT_OK(srNavigation->GetGeomRouteCanonicCurve(srCanonicCurve));
  EXPECT_FALSE(srCanonicCurve);
  ZORISpecObject_var spSweep;
  EXPECT_OK(srNavigation->GetGeomRoute(spSweep));
  EXPECT_TRUE(ZORComCmp(spSweep, spCurve->GetFather()));
}

TEST_F(FlexibleRouteReferenceTest, ThePointOperationsGoThroughTheIntegration)
{
  int count = 0;
  EXPECT_OK(srRoute->GetNumberOfPoints(count));
  EXPECT_EQ(count, 3);
  ZORFault::RefuseQuery<ZORIFluFlexibleRouteIntegration>();
  EXPECT_HR(srRoute->GetNumberOfPoints(count), E_FAIL);
  ZORFault::Disarm();
}

/// A hose of the newer model, with the new flexible model switched on or off.
class FlexibleRouteBinding : public HostTest, public testing::WithParamInterface<bool> {};

TEST_P(FlexibleRouteBinding, TheNewModelIsBoundOnlyUnderItsSwitch)
{
  {
    const bool bSwitch = GetParam();
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", bSwitch);
    const ZORIPLMNavReference_var spHose = Reference("Piping_Flexible_Pipe", "Hose");
    FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}});
    ZORRepresentation::ListOf(spHose).front()->SetLoadMode(ZORLoadMode::Edit + 1);
    const auto srRoute = OfApplication<ZORIFluFlexibleRouteReference>(spHose);
    ASSERT_TRUE(srRoute);
    int mode = 0;
    ZORRepresentation::ListOf(spHose).front()->GetLoadMode(mode);
    EXPECT_EQ(mode, ZORLoadMode::Edit);
    EXPECT_EQ(srRoute->IsEbmData(), bSwitch);

    ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
    EXPECT_HR(srRoute->GetRouteExtremitiesCP(srStart, srEnd), bSwitch ? S_OK : E_FAIL);
    ZOROmxSR<ZORIKpxParm> srParm;
    EXPECT_HR(srRoute->GetDiameterFeatureAttribute(srParm), bSwitch ? S_OK : S_FALSE);
    srParm = nullptr;
    EXPECT_HR(srRoute->GetBuildAlgoValue(srParm), bSwitch ? S_OK : E_FAIL);
    if (!bSwitch) {
      EXPECT_TRUE(Traced("!srBranchSet")) << Traces();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Switch, FlexibleRouteBinding, testing::Bool());

} // namespace
