#include "ConnectionsFixture.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIL3dRoute.h"
#include "ZORIYraConnectable.h"
#include "ZORSwitches.h"

namespace {

/// A legacy hose H whose curve runs along x; its start is connected to port v of valve V at x = 0, so that the
/// start's port point stands on an import of v's geometry in the hose's part.
class FlexibleRouteNode : public ConnectionsFixture {
protected:
  void SetUp() override
  {
    const ZOROmxQIPtr<ZORIEbmBranch> qiBranch(curve);
    ASSERT_TRUE(qiBranch);
    ASSERT_HR(qiBranch->InitializeLegacy(), S_FALSE);
    ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd;
    ASSERT_OK(qiBranch->GetBranchExtremities(srStart, srEnd));
    ZOROmxSR<ZORIEbmRoutingElement> srAdded;
    ASSERT_OK(qiBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({1000, 0, 0}), nullptr, srAdded));
    ZOREbmFields::Port fields;
    fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(hose, srStart);
    fields.port = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(valve, v);
    ASSERT_OK(qiBranch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srAdded)) << Traces();

    const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(hose);
    ASSERT_TRUE(qiHelper);
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    ASSERT_OK(qiHelper->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 2);
    portPoint = lControlPoints[1];
    ASSERT_TRUE(ZORAnswers<ZORIEbmCPPortPoint>(portPoint));
  }

  using Row = std::pair<ZORBaseUnknown_var, ZORBaseUnknown_var>;

  /// The rows of a product's contextual listing whose other object has that name: own element, other element. The
  /// strict listing is asked to report the objects that point to the product.
  static std::vector<Row> RowsOn(const ZORBaseUnknown* ipProduct, const char* iOther, bool ibStrict = false)
  {
    ZOROwningList<> lOwn, lObjects, lTheirs;
    const ZORIYraConnectable_var spConnectable(ipProduct);
    EXPECT_OK(ibStrict ? spConnectable->ListConnectedObjectsWithContext(lOwn, lObjects, lTheirs, 1)
                       : spConnectable->ListCtxConnectedObjects(lOwn, lObjects, lTheirs, 0));
    std::vector<Row> rows;
    for (int i = 1; i <= lOwn.Size(); ++i)
      if (Name(lObjects[i]) == iOther) rows.emplace_back(lOwn[i], lTheirs[i]);
    return rows;
  }

  builder::Occurrence valve = builder::Product(root, "Piping_Part", "V");
  ZORBaseUnknown_var v = AddPort(valve, "v");
  builder::Occurrence hose = builder::Product(root, "Piping_Flexible_Pipe", "H");
  ZORISpecObject_var curve = builder::FlexCurve(builder::ContainerOf(hose), {});
  ZOROmxSR<ZORIEbmControlPoint> portPoint;
};

TEST_F(FlexibleRouteNode, WithTheMigrationSwitchOnThePortPointIsTheRoutesOwnElement)
{
  ZORYraNewFlexMigration::SetVariableStatus(true);
  for (const bool bStrict : {false, true}) {
    const std::vector<Row> rows = RowsOn(hose, "V", bStrict);
    ASSERT_EQ(rows.size(), 1u) << bStrict << Traces();
    EXPECT_TRUE(ZORComCmp(rows[0].first, portPoint)) << bStrict;
    EXPECT_EQ(Name(rows[0].second), "v") << bStrict;

    // Seen from the valve, the same link names the control point on the hose's side.
    const std::vector<Row> seen = RowsOn(valve, "H", bStrict);
    ASSERT_EQ(seen.size(), 1u) << bStrict << Traces();
    EXPECT_EQ(Name(seen[0].first), "v") << bStrict;
    EXPECT_TRUE(ZORComCmp(seen[0].second, portPoint)) << bStrict;
  }
}

TEST_F(FlexibleRouteNode, WithTheSwitchOffTheRoutesOwnElementIsItsFirstLayoutNode)
{
  ZORYraNewFlexMigration::SetVariableStatus(false);
  const std::vector<Row> rows = RowsOn(hose, "V");
  ASSERT_EQ(rows.size(), 1u) << Traces();
  ZORISpecObject_var spFirst;
  ASSERT_OK(ZORIL3dRoute_var(hose)->GetNode(1, spFirst));
  EXPECT_TRUE(ZORComCmp(rows[0].first, spFirst));
  ZOROmxSR<ZORBaseUnknown> srFeature;
  ASSERT_OK(portPoint->GetFeature(srFeature));
  EXPECT_TRUE(ZORComCmp(rows[0].first, srFeature));
  EXPECT_FALSE(ZORComCmp(rows[0].first, portPoint));
  EXPECT_EQ(Name(rows[0].second), "v");
}

} // namespace
