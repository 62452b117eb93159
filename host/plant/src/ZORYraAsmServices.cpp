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
  int index = 0;
  ZORISpecObject_var spNode;
  ZORBaseUnknown_var spGeometry;
  if (hr != E_INVALIDARG ||
      FAILED(
          ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(ipProduct, ipPort, index, spNode, spGeometry)) ||
      !spNode)
    return hr;
  return qiConnection->SetClocking({ipProduct, spNode}, idAngle);
}
