#include "ZORIL3gGeomRoute.h"
#include "ZORLayoutRoute.h"
#include "ZORRegistration.h"

using namespace ZORL3gSweepNames;

ZOR_REGISTER_LATE_TYPE(Set, "GSMTool");
ZOR_REGISTER_LATE_TYPE(Sweep);
ZOR_REGISTER_LATE_TYPE(Section);

namespace {

/// The cross-section of a route.
class RouteSection : public ZORFeature {
public:
  RouteSection() : ZORFeature(ZORL3gSweepNames::Section) {}
};

/// The section swept along the route's curve. Its result is the path it follows.
class RouteSweep : public ZORFeature, public ZORIEngSweep {
public:
  RouteSweep() : ZORFeature(ZORL3gSweepNames::Sweep) {}

  HRESULT GetPorts(ZORISpecObject_var& ospStart, ZORISpecObject_var& ospEnd) const override
  {
    const ZORFeature* pSet = Father();
    const auto* pRoute = pSet ? ZORFeature::As<ZORMainSweep>(pSet->Father()) : nullptr;
    return pRoute ? pRoute->GetPorts(ospStart, ospEnd) : E_FAIL;
  }

protected:
  ZORShape Build() override { return Required(GuideCurve).Result(); }
};

} // namespace

HRESULT ZORL3gCreateSweep(const ZORBaseUnknown* ipGeomRoute)
{
  ZORMainSweep* pRoute = ZORFeature::As<ZORMainSweep>(ipGeomRoute);
  if (!pRoute || !pRoute->GetCurve()) return E_INVALIDARG;
  for (const auto& srChild : pRoute->Children())
    if (srChild->IsAKindOf(Set)) return S_FALSE;

  ZORFeatureContainer& container = *pRoute->Container();
  const auto srSet = container.Create<ZORGeometricalSet>(pRoute, Set);
  const auto srSection = container.Create<RouteSection>(srSet);
  const auto srSweep = container.Create<RouteSweep>(srSet);
  srSweep->SetInput(GuideCurve, pRoute->GetCurve());
  srSweep->SetInput(ZORL3gSweepNames::Section, srSection);
  return srSweep->TryUpdate() ? S_OK : E_FAIL;
}
