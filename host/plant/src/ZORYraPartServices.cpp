#include "ZORYraPartServices.h"

#include "ZORFault.h"
#include "ZORFeature.h"

HRESULT ZORYraPartServices::RemovePartFeature(const ZORBaseUnknown* ipFeature)
{
  ZOR_FAULT_POINT("ZORYraPartServices::RemovePartFeature");
  ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature) return E_INVALIDARG;
  if (pFeature->IsNull()) return E_FAIL;
  pFeature->Delete();
  return S_OK;
}
