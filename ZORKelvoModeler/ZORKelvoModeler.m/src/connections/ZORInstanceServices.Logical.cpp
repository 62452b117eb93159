#include "ZORInstanceServices.h"

// Waits for the logical model of the host.

namespace ZORInstanceServices {

HRESULT GetLogicalLine(const ZORBaseUnknown*, ZORIYraLogicalLine*&)
{
  return E_NOTIMPL;
}

HRESULT GetSpool(const ZORBaseUnknown*, ZORIYraSpool*&)
{
  return E_NOTIMPL;
}

} // namespace ZORInstanceServices
