#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderFactory.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"

#include <vector>

using namespace builder;

namespace {

/// A hose through a port point P on its own port, P's directional point D 100 along the port, A and B.
class FlexibleRouteOccurrence : public HostTest {
protected:
  void SetUp() override
  {
    ZORISpecObject* pSweep = curve->GetFather();
    ASSERT_OK(ZORL3dDefinePort(portAxis, ZORL3dPortKind::Port));
    ZOROmxSR<ZORISpecObject> srP, srD;
    ASSERT_OK(ZORL3gCreatePortPoint(pSweep, {0, 0, 0}, portAxis, srP));
    ZOROmxSR<ZORIL3gGeometricServices> srServices;
    ASSERT_OK(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices));
    const ZORISpecObject_var spAlong(ZORIMf3DAxisSystem_var(portAxis)->GetBRep(1));
    ASSERT_OK(srServices->CreateDirectionalPoint(pSweep, srP, spAlong, 100, srD, false, 1));
    const ZORIGSMSpline_var spSpline(curve);
    ASSERT_OK(spSpline->AddBefore(srD, 1));
    ASSERT_OK(spSpline->AddBefore(srP, 1));
    P = srP.Get();
    D = srD.Get();
    A = PointOf(curve, 3);
    B = PointOf(curve, 4);
    ASSERT_TRUE(route);
    ASSERT_TRUE(route->IsFlexibleRoute());
  }

  std::vector<ZORISpecObject_var> Points() const
  {
    ZORListValZORISpecObject_var lPoints;
    EXPECT_OK(ZOROmxQIPtr<ZORIFluRouteOcc>(route)->GetAllPoints(lPoints));
    return {lPoints.begin(), lPoints.end()};
  }

  int ControlPointCount() const
  {
    ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srHelper =
        ZORApplExtensionOf<ZORIFluFlexibleRouteReferenceHelper>(ZORIPrdObject_var(hose)->GetReferenceObject());
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    if (!srHelper || FAILED(srHelper->GetControlPoints(lControlPoints))) return -1;
    return lControlPoints.Size();
  }

  static bool Gone(const ZORISpecObject_var& ispFeature) { return ispFeature->IsNull(); }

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
  EXPECT_HR(route->RemovePoints({1, 2}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{A, B}));
  EXPECT_TRUE(Gone(P));
  EXPECT_TRUE(Gone(D));
  EXPECT_TRUE(Gone(portAxis));
  EXPECT_FALSE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, RemovingTheDirectionalPointAloneKeepsThePortPoint)
{
  EXPECT_HR(route->RemovePoints({2}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, A, B}));
  EXPECT_EQ(ControlPointCount(), 3);
  EXPECT_TRUE(Gone(D));
  EXPECT_FALSE(Gone(P));
  EXPECT_FALSE(Gone(portAxis));
}

TEST_F(FlexibleRouteOccurrence, ABadIndexChangesNothingAndARepeatedOneCountsOnce)
{
  EXPECT_HR(route->RemovePoints({3, 99}), E_FAIL);
  EXPECT_HR(route->RemovePoints({0}), E_FAIL);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, A, B}));
  EXPECT_FALSE(Gone(A));

  EXPECT_HR(route->RemovePoints({3, 3}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, B}));
  EXPECT_TRUE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, APointThatOthersUseStaysInThePart)
{
  // A directional point built on A, that stays, keeps it alive once it leaves the route.
  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  ASSERT_OK(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices));
  ZOROmxSR<ZORISpecObject> srOnA;
  ASSERT_OK(srServices->CreateDirectionalPoint(
      curve->GetFather(), A, ZORISpecObject_var(ZORIMf3DAxisSystem_var(portAxis)->GetBRep(1)), 100, srOnA, false, 1));
  EXPECT_HR(route->RemovePoints({3}), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, B}));
  EXPECT_FALSE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, ReplacingAPointDeletesTheOldOneAndRefusesNone)
{
  EXPECT_HR(route->ReplacePoint({}, 3, 0), E_INVALIDARG);
  const ZORISpecObject_var spNew = Point(container, {700, 0, 0});
  EXPECT_HR(route->ReplacePoint(spNew, 3, 0), S_FALSE);
  EXPECT_EQ(Points(), (std::vector<ZORISpecObject_var>{P, D, spNew, B}));
  EXPECT_TRUE(Gone(A));
}

TEST_F(FlexibleRouteOccurrence, AnEmptyIsolatedSetGoesAtTheEndOfAnEdit)
{
  const ZORISpecObject_var spIsolated = GeometricalSet(hose, "Isolated External References");
  const ZORISpecObject_var spKept = GeometricalSet(hose, "External References");
  EXPECT_OK(route->RemovePoints({4}));
  EXPECT_TRUE(Gone(spIsolated));
  EXPECT_FALSE(Gone(spKept));
  EXPECT_HR(route->RemoveIsolatedExtRefNodeIfEmpty(), S_FALSE);
}

TEST_F(FlexibleRouteOccurrence, TheRadiiAreNotKept)
{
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
  EXPECT_HR(qiRoute->GetRigidRouteReference(srRigid), E_INVALIDARG);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexible;
  EXPECT_HR(qiRoute->GetFlexibleRouteReference(srFlexible), E_FAIL);
  int count = -1;
  EXPECT_HR(qiRoute->GetNumberOfPoints(count), E_FAIL);
  EXPECT_HR(qiRoute->RemovePoints({1}), E_FAIL);
  int nodes = 0;
  EXPECT_OK(ZOROmxQIPtr<ZORIL3dRoute>(pipe)->GetNumberOfNodes(nodes));
  EXPECT_EQ(nodes, 2);
}

} // namespace
