#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORInsulations.h"
#include "ZORSwitches.h"

namespace {

using namespace builder;

/// A hose of the newer model through x = 0, 500 and 1000, each point its own routing element, with an insulation
/// over each slice.
class InsulatedEditsTest : public HostTest {
protected:
  void SetUp() override
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    spRoot = Root();
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    srBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    spOccurrence = Place(spRoot, spHose);
    qiRoute = spOccurrence;
    qiHelper = spOccurrence;
    ASSERT_TRUE(qiRoute && qiHelper);
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
    ASSERT_EQ(lPoints.Size(), 3);
    srBefore = ZORInsulations::Create(spOccurrence, lPoints[1], lPoints[2]);
    srAfter = ZORInsulations::Create(spOccurrence, lPoints[2], lPoints[3]);
    ASSERT_TRUE(srBefore && srAfter);
  }

  ZOROmxList<ZORIEbmControlPoint> ControlPoints() const
  {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    EXPECT_OK(qiHelper->GetControlPoints(lPoints));
    return lPoints;
  }

  ZOROmxSR<ZORIEbmRoutingElement> ElementAt(int iPosition) const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_OK(qiRoute->GetRoutingElements(lElements));
    return lElements[iPosition];
  }

  /// The positions among the route's control points of an insulation's two ends.
  static std::pair<int, int> Ends(ZORIL3dInsulationRoute* ipInsulation)
  {
    ZORL3dInsulationEnd first, second;
    EXPECT_OK(ipInsulation->GetExtremities(first, second));
    return {first.position, second.position};
  }

  Occurrence spRoot;
  ZORIPLMNavReference_var spHose;
  ZOROmxSR<ZORIEbmBranch> srBranch;
  Occurrence spOccurrence;
  ZORIFluFlexibleRouteOcc_var qiRoute;
  ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper;
  ZOROmxSR<ZORIL3dInsulationRoute> srBefore, srAfter;
};

TEST_F(InsulatedEditsTest, AnInsulationEndWaitsForItsDeletedPointUntilItIsReconnected)
{
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulated(spOccurrence);
  ASSERT_TRUE(qiInsulated);
  bool bInsulated = false;
  ZOROwningList<> lInsulations, lExtremities;
  ASSERT_OK(qiInsulated->GetInsulationsAtPoint(ControlPoints()[2], bInsulated, lInsulations, lExtremities));
  EXPECT_TRUE(bInsulated);
  EXPECT_EQ(lInsulations.Size(), 2);

  ZOROmxSR<ZORIEbmRoutingElement> srMiddle = ElementAt(2);
  ASSERT_OK(srBranch->RemoveRoutingElement(srMiddle));
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 0));
  EXPECT_FALSE(SUCCEEDED(qiInsulated->UpdateInsulations()));
}

TEST_F(InsulatedEditsTest, ASupportInPlaceOfAnInnerPointTakesEachInsulationOnItsOwnSide)
{
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(480, 0, 0)));
  ZOREbmFields::Support fields;
  fields.occurrence = ZOROmxQIPtr<ZORIPLMNavOccurrence>(spSupport);
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spOccurrence);
  fields.support = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spSupport);
  ZOROmxSR<ZORIEbmRoutingElement> srElement = ElementAt(2);
  ASSERT_OK(qiRoute->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyRESupport>(fields)));

  const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
  ASSERT_EQ(lPoints.Size(), 4);
  // The insulation that comes from the start goes to the support's exit, the one going on to the end to its entry.
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 3));
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 4));
}

TEST_F(InsulatedEditsTest, IsolatingKeepsEachEndAtItsPlace)
{
  ASSERT_OK(qiRoute->IsolateRoutingElements());
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 2));
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 3));
  ASSERT_OK(qiRoute->IsolateRoutingElement(ElementAt(2)));
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 3));
  EXPECT_HR(qiRoute->IsolateRoutingElement(nullptr), E_INVALIDARG);
}

} // namespace
