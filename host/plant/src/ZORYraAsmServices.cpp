#include "ZORYraAsmServices.h"

#include "ZORConnectionStore.h"
#include "ZORFluPortServices.h"

HRESULT ZORYraAsmServices::SetMCXClocking(const ZORBaseUnknown* ipConnection, const ZORBaseUnknown* ipProduct,
                                          const ZORBaseUnknown* ipPort, double idAngle)
{
  const ZOROmxQIPtr<ZORIConnection> qiConnection(ipConnection);
  if (!qiConnection) return E_INVALIDARG;
  const HRESULT hr = qiConnection->SetClocking({ipProduct, ipPort}, idAngle);
  // A route's end port stands for the end node at which a connection made from the route is stored.
  const ZORISpecObject_var spNode = hr == E_INVALIDARG ? ZORFluPortServices::EndNodeOfPort(ipProduct, ipPort) : nullptr;
  if (!spNode) return hr;
  return qiConnection->SetClocking({ipProduct, spNode}, idAngle);
}
