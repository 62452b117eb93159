#include "ZORYraPortServices.h"

#include "ZORFault.h"
#include "ZORYraPLMServices.h"

HRESULT ZORYraPortServices::ListPorts(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olPorts)
{
  olPorts.RemoveAll();
  const auto qiPublications = ZORReferenceOf<PLMIPublications>(ipProduct);
  return qiPublications ? qiPublications->ListPorts(olPorts) : E_FAIL;
}

HRESULT ZORYraPortServices::GetPortGeometry(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                            ZORBaseUnknown_var& ospGeometry)
{
  ospGeometry.Reset();
  ZOR_FAULT_POINT("ZORYraPortServices::GetPortGeometry");
  const ZOROmxQIPtr<PLMIPublication> qiPublication(ipPort);
  ZORBaseUnknown_var spOwner;
  if (!qiPublication || FAILED(ipPort->GetOwner(spOwner)) || spOwner != ZORReferenceOf(ipProduct)) return E_FAIL;

  ospGeometry = qiPublication->GetPublishedObject();
  return ospGeometry ? S_OK : E_FAIL;
}

HRESULT ZORYraPortServices::GetPortByGeometry(const ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIPLMPort>& osrPort)
{
  osrPort = ZORFindPortOfGeometry(ipGeometry);
  return osrPort ? S_OK : E_FAIL;
}
