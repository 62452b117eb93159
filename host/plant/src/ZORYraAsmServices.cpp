#include "ZORYraAsmServices.h"

#include "ZORConnectionStore.h"

HRESULT ZORYraAsmServices::SetMCXClocking(const ZORBaseUnknown* ipConnection, const ZORBaseUnknown* ipProduct,
                                          const ZORBaseUnknown* ipPort, double idAngle)
{
  const ZOROmxQIPtr<ZORIConnection> qiConnection(ipConnection);
  return qiConnection ? qiConnection->SetClocking({ipProduct, ipPort}, idAngle) : E_INVALIDARG;
}
