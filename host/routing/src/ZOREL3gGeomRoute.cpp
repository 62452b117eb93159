#include "ZORIFlexCurveParameter.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

namespace {

class ZOREL3gGeomRoute : public ZORIL3gGeomRoute {
  ZOR_DECLARE_CLASS(ZOREL3gGeomRoute);

  HRESULT SetFlexibleCurve(const ZORISpecObject* ipCurve) override
  {
    auto* pSweep = ZORFeature::As<ZORMainSweep>(this);
    if (!pSweep) return E_FAIL;
    ZORFeature* pCurve = ZORFeature::Of(ipCurve);
    if (!pCurve || !pCurve->IsAKindOf(ZORFlexCurveNames::Startup) || pCurve->Container() != pSweep->Container())
      return E_INVALIDARG;
    pSweep->SetCurve(*pCurve);
    return S_OK;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREL3gGeomRoute, ZORIL3gGeomRoute, ZORMainSweepType);
