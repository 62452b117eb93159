#include "../editing/EditTest.h"
#include "RefusalSweep.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmProxy.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORSwitches.h"
#include "ZORYraPLMServices.h"

#include <cmath>
#include <sstream>

using namespace builder;

namespace {

/// An edit of a hose, by the name a failure gives it.
struct Edit {
  const char* name;
  std::function<HRESULT()> run;
};

/// Adding before the last of a hose's three routing elements, removing the middle one and replacing it, all through
/// the flexible route reference.
std::vector<Edit> RoutingElementEdits(ZORIFluFlexibleRouteReference* ipRoute, ZORIEbmBranch* ipBranch)
{
  const auto mathPoint = [] { return ZOREbmNewProxy<ZOREbmProxyREMathPoint>({750, 0, 0}); };
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  EXPECT_OK(ipBranch->GetRoutingElements(lElements));
  if (lElements.Size() != 3) {
    ADD_FAILURE() << "the hose has " << lElements.Size() << " routing elements";
    return {};
  }
  return {
      {"add before the last routing element",
       [=] {
         RoutingElement srAdded;
         return ipRoute->AddRoutingElementBefore(mathPoint(), lElements[3], srAdded);
       }},
      {"remove a routing element",
       [=] {
         ZOROmxList<ZORIEbmRoutingElement> lToRemove{lElements[2]};
         return ipRoute->RemoveRoutingElements(lToRemove);
       }},
      {"replace a routing element",
       [=] {
         RoutingElement srElement = lElements[2];
         return ipRoute->ReplaceRoutingElement(srElement, mathPoint());
       }},
  };
}

/// A legacy hose through x = 0, 500 and 1000, edited through its flexible route reference.
class RefusedHoseEdits : public HostTest {
protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(branch->InitializeLegacy())) << Traces(); }

  /// The points of the spline, the members of the hose's container, whether the emulation follows the spline (each
  /// point's cache leads to a routing element of the branch, and these hold the branch's control points in order),
  /// and whether the route updates.
  std::string State() const
  {
    std::ostringstream state;
    int n = 0;
    ZORIGSMSpline_var(curve)->GetSize(n);
    for (int i = 1; i <= n; ++i) {
      const ZORMathPoint point = PositionOf(PointOf(curve, i));
      state << std::lround(point.GetX()) << "," << std::lround(point.GetY()) << " ";
    }
    state << "|";
    // A feature's name ends in a number that each new feature takes from a counter of the session.
    for (const ZORISpecObject_var& spMember : ZORFeatureContainer::Of(container)->ListMembers("ZORBaseUnknown")) {
      const std::string name = spMember->GetName().ConvertToChar();
      state << " " << name.substr(0, name.rfind('.'));
    }
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    ZOROmxList<ZORIEbmControlPoint> lPoints, lHeld;
    const bool bListed = SUCCEEDED(branch->GetRoutingElements(lElements)) &&
                         SUCCEEDED(branch->GetControlPoints(lPoints)) && lPoints.Size() == n;
    bool bHeld = bListed;
    for (const RoutingElement& srElement : lElements) bHeld = bHeld && SUCCEEDED(srElement->GetControlPoints(lHeld));
    bHeld = bHeld && lHeld == lPoints;
    for (int i = 1; bHeld && i <= n; ++i) {
      const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(PointOf(curve, i));
      bHeld = qiCache && lElements.Locate(qiCache->GetRoutingElement()) > 0;
    }
    unsigned char bCustom = 2;
    route->IsCustomCurveUsed(bCustom);
    const ZORIKpxParm_var spAlgorithm = ParameterOf(curve, "PspCrvBuildAlgorithm");
    state << " | emulation " << (bHeld ? "follows" : "lost") << " | custom curve " << int(bCustom) << " algorithm "
          << (!spAlgorithm                       ? std::string("none")
              : spAlgorithm->Type()->IsaString() ? std::string(spAlgorithm->AsString().ConvertToChar())
                                                 : std::to_string(spAlgorithm->AsInteger()))
          << " | update " << route->Update();
    return state.str();
  }

  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORIPLMNavReference_var hose = ZORReferenceOf<ZORIPLMNavReference>(pipe);
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  Branch branch{curve};
  ZOROmxSR<ZORIFluFlexibleRouteReference> route = FlexibleRoute(hose);
  ZORISpecObject_var newPoint = Point(container, {750, 50, 0});
  ZOROmxSR<ZORISpecObject> guide{Line(container, {0, 0, 0}, {0, 1000, 0}).Get()};
};

TEST_F(RefusedHoseEdits, AnEditWithARefusedQueryFailsOrDoesWhatItDoesWithout)
{
  std::vector<Edit> edits = RoutingElementEdits(route, branch);
  edits.insert(edits.end(),
               {
                   {"replace a point through the reference", [&] { return route->ReplacePoint(newPoint, 2); }},
                   {"remove a point through the reference", [&] { return route->RemovePoints({2}); }},
                   {"guide the hose along an external curve", [&] { return route->SetExternalCurve(guide); }},
               });
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    SweepRefusedEdit(edit.run, [&] { return State(); });
  }
}

} // namespace

namespace {

/// A hose of the newer model through x = 0, 500 and 1000, edited through its flexible route reference.
class RefusedNewHoseEdits : public HostTest {
protected:
  /// The branch's routing elements with the places of their control points, and whether the route updates.
  std::string State() const
  {
    std::ostringstream state;
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    state << branch->GetRoutingElements(lElements) << ":";
    for (const RoutingElement& srElement : lElements) {
      ZOROmxList<ZORIEbmControlPoint> lPoints;
      state << " [" << TypeOf(srElement) << srElement->GetControlPoints(lPoints);
      for (const auto& srPoint : lPoints) {
        const ZORMathPoint point = ControlPointPositionOf(srPoint);
        state << " " << std::lround(point.GetX()) << "," << std::lround(point.GetY());
      }
      state << "]";
    }
    state << " | update " << route->Update();
    return state.str();
  }

  // The reference binds to the newer model only under its switch, which goes first.
  bool newModel = (ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true), true);
  ZORIPLMNavReference_var hose = Reference("Piping_Flexible_Pipe", "Hose");
  Branch branch = FlexibleBranch(hose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  ZOROmxSR<ZORIFluFlexibleRouteReference> route = FlexibleRoute(hose);
};

TEST_F(RefusedNewHoseEdits, AnEditWithARefusedQueryFailsOrDoesWhatItDoesWithout)
{
  ASSERT_TRUE(route->IsEbmData());
  const std::vector<Edit> edits = RoutingElementEdits(route, branch);
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    SweepRefusedEdit(edit.run, [&] { return State(); });
  }
}

} // namespace
