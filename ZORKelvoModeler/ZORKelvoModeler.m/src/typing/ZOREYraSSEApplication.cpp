#include "ZOREYraSSEApplication.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraSSEApplication, ZORISSEApplication, CodeExtension, "SSE_ZORPipConfiguration",
                        "SSE_ZORJNRConfiguration", "SSE_ZORHvacConfiguration", "SSE_ZORRcwConfiguration")
ZOR_ROW_BOA(ZOREYraSSEApplication, ZORISSEApplication)

HRESULT ZOREYraSSEApplication::ListLateTypes(ZORListValZORString*& oplLateTypes)
{
  if (oplLateTypes) return E_INVALIDARG;
  oplLateTypes = new ZORListValZORString{"Product"};
  return S_OK;
}

HRESULT ZOREYraSSEApplication::ListApplications(ZORListValZORString*& oplApplications)
{
  if (oplApplications) return E_INVALIDARG;
  oplApplications = new ZORListValZORString{"PipingPhysical", "HVACPhysical", "SupportAndEquipment", "RacewayPhysical",
                                            "QLMProducts"};
  return S_OK;
}
