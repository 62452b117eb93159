#include "HostTest.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORISptSupport.h"
#include "ZORImport.h"
#include "ZORL3dRouteNodeData.h"
#include "ZORYraProdServices.h"

using namespace builder;

namespace {

/// A legacy hose along x through a clamp at x = 500: its entry E is an import of the clamp's section axis, its exit X
/// that import moved 40 along the route, and its directional point D 100 beyond X along the section's axis. The
/// spline runs 0, E, X, D, 1000.
class HoseThroughSupport : public HostTest {
protected:
  void SetUp() override
  {
    ZOROmxSR<ZORISptSupportDefinition> srDefinition;
    ASSERT_OK(ZOROmxQIPtr<ZORISptSupportDefinitionOcc>(clamp)->GetDefinition(srDefinition));
    ZORBaseUnknown_var spImported;
    ASSERT_OK(ZORYraProdServices::Import(srDefinition->ListElements().First(), nullptr, ZORImportMode::Linked, clamp,
                                         hose, true, true, false, true, spImported));
    const ZORISpecObject_var spEntry(spImported);
    ZORFeatureContainer& features = *ZORFeatureContainer::Of(container);
    const ZORISpecObject_var spExit = ZORIGSMFactory_var(&features)->CreateTranslate(
        spEntry, Direction(container, {1, 0, 0}), features.CreateLength("Width", 0.04));
    ZOROmxSR<ZORIL3gGeometricServices> srServices;
    ASSERT_OK(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices));
    const ZORISpecObject_var spAlong(ZORIMf3DAxisSystem_var(spEntry)->GetBRep(1));
    ZOROmxSR<ZORISpecObject> srDirectional;
    ASSERT_OK(srServices->CreateDirectionalPoint(curve->GetFather(), spExit, spAlong, 100, srDirectional, false, 1));
    const ZORIGSMSpline_var spSpline(curve);
    ASSERT_OK(spSpline->AddAfter(spEntry, 1));
    ASSERT_OK(spSpline->AddAfter(spExit, 2));
    ASSERT_OK(spSpline->AddAfter(srDirectional, 3));
    traces.clear();
  }

  static std::vector<int> Positions(const ZORRawCollint& ilPositions)
  {
    return {ilPositions.begin(), ilPositions.end()};
  }

  Occurrence root = Root();
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  Occurrence clamp = Support(root, "Clamp", 40, ZORMathTransformation({500, 0, 0}));
  ZORBaseUnknown_var container = ContainerOf(hose);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var end = PointOf(curve, 2);
  ZOROmxQIPtr<ZORIFluRouteOcc> route{hose};
};

TEST_F(HoseThroughSupport, ItsImportedEntryIsEmulatedAndNamesTheSupportNode)
{
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmBranch>(curve)->InitializeLegacy());
  // The entry and the exit, asked either way round: each takes the other in, and D goes with them.
  for (const auto& [index, related] : {std::pair{2, std::vector<int>{2, 3}}, std::pair{3, std::vector<int>{3, 2}}}) {
    ZORL3dRouteNodeData* pNodeData = nullptr;
    ASSERT_OK(route->ListAssociatedNodeData(pNodeData, index));
    const ZOROmxSR<ZORL3dRouteNodeData> srNodeData = ZORAdopt(pNodeData);
    EXPECT_EQ(Positions(srNodeData->GetRelatedPoints()), related) << index;
    EXPECT_EQ(Positions(srNodeData->GetRelatedDirectionalPoints()), (std::vector<int>{4})) << index;
    EXPECT_TRUE(ZORComCmp(srNodeData->GetOtherProduct(), clamp)) << index;
  }
  EXPECT_TRUE(traces.empty()) << Traces();

  EXPECT_HR(route->RemovePoints({4}), S_FALSE);
  ZORListValZORISpecObject_var lPoints;
  ASSERT_OK(route->GetAllPoints(lPoints));
  ASSERT_EQ(lPoints.Size(), 4);
  EXPECT_TRUE(ZORComCmp(lPoints[4], end));
}

} // namespace
