#include "ZORIL3gGeomRoute.h"
#include "ZORLayoutRoute.h"
#include "ZORRegistration.h"

using namespace ZORL3gSweepNames;

ZOR_REGISTER_LATE_TYPE(Set);
ZOR_REGISTER_LATE_TYPE(Sweep);
ZOR_REGISTER_LATE_TYPE(Section);

namespace {

// The sweep set belongs to its route: it is no geometrical set of the part on its own.

/// The cross-section of a route, whose dimensions the route itself keeps.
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
  const auto srSet = container.Create<ZORFeature>(pRoute, Set);
  const auto srSection = container.Create<RouteSection>(srSet);
  const auto srSweep = container.Create<RouteSweep>(srSet);
  srSweep->SetInput(GuideCurve, pRoute->GetCurve());
  srSweep->SetInput(ZORL3gSweepNames::Section, srSection);
  return srSweep->TryUpdate() ? S_OK : E_FAIL;
}
