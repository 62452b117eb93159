#include "ZORYraSpecUpdate.h"

#include "ZORFault.h"
#include "ZORFeature.h"

HRESULT ZORYraSpecUpdate::UpdateSP(const ZORBaseUnknown* ipFeature)
{
  ZOR_FAULT_POINT("ZORYraSpecUpdate::UpdateSP");
  ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature) return E_INVALIDARG;
  return pFeature->TryUpdate() ? S_OK : E_FAIL;
}
