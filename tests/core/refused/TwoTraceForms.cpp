// Builds as it stands; each of the forms named below, declared inside a block that already has one, must not.

#include "ZORTrace.h"

HRESULT Helper(int iValue, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOR_RETURN_IF(iValue < 0, E_INVALIDARG);
#ifdef STEP_IN_HELPER
  {
    ZOR_TRACE_AS("Class::Operation");
    ZOR_RETURN_IF(iValue == 0, E_FAIL);
  }
#endif
  return S_OK;
}

HRESULT Step(int iValue, [[maybe_unused]] ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AS("Class::Operation");
#ifdef HELPER_IN_STEP
  {
    ZOR_TRACE_AT_CALLER(iCaller);
    ZOR_RETURN_IF(iValue == 0, E_FAIL);
  }
#endif
#ifdef STEP_IN_STEP
  const auto check = [&] {
    ZOR_TRACE_AS("Class::Other");
    ZOR_RETURN_IF(iValue == 0, E_FAIL);
    return S_OK;
  };
  ZOR_TRY(check());
#endif
  return Helper(iValue, ZOR_TRACE_HERE);
}
