#include "ZORIL3dPart.h"
#include "ZORLayoutRoute.h"
#include "ZORRegistration.h"

namespace {

/// The parameter of a route's sweep that holds its parametric status, stored so that undo and copies follow it.
constexpr const char* parametricStatus = "ParametricStatus";

/// A product whose shape holds a layout route. Its status lives on the route's sweep.
class ZOREL3dPart : public ZORIL3dPart {
  ZOR_DECLARE_CLASS(ZOREL3dPart);

  HRESULT GetParametricStatus(int& oStatus) const override
  {
    oStatus = ZORL3dParametricStatus::Fixed;
    const ZORMainSweep* pSweep = ZORLayoutRoute::FindSweep(this);
    if (!pSweep) return E_FAIL;
    if (pSweep->Parameter(parametricStatus)) oStatus = static_cast<int>(pSweep->Real(parametricStatus));
    return S_OK;
  }

  HRESULT SetParametricStatus(int iStatus) override
  {
    if (iStatus != ZORL3dParametricStatus::Fixed && iStatus != ZORL3dParametricStatus::Parametric) return E_INVALIDARG;
    ZORMainSweep* pSweep = ZORLayoutRoute::FindSweep(this);
    if (!pSweep) return E_FAIL;
    if (ZORIKpxParm* pStatus = pSweep->Parameter(parametricStatus)) return pStatus->Valuate(iStatus);
    return pSweep->AddParameter(parametricStatus, ZORKpx::IntegerType, iStatus) ? S_OK : E_FAIL;
  }
};

} // namespace

int ZORLayoutRoute::HoldsRoute(ZORBaseUnknown* ipObject, const IID&)
{
  return FindSweep(ipObject) != nullptr;
}

ZOR_REGISTER_EXTENSION(ZOREL3dPart, ZORIL3dPart, "PCCMemQLMReference", "PCCMemQLMInstance", "QLMOccurrence");
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIL3dPart, ZORLayoutRoute::HoldsRoute);
ZOR_REGISTER_CONDITION("PCCMemQLMInstance", ZORIL3dPart, ZORLayoutRoute::HoldsRoute);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIL3dPart, ZORLayoutRoute::HoldsRoute);
