/*
 * Two range checks that report at their caller's place; ReadFlow passes that place on, so nesting
 * does not change it.
 */
#include "TracePlaceHelpers.h"

namespace tracePlace {

HRESULT ReadPositive(int iValue, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOR_RETURN_IF(iValue <= 0, E_INVALIDARG);
  return S_OK;
}

HRESULT ReadFlow(int iValue, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOR_RETURN_IF(iValue == 0, E_FAIL);
  return ReadPositive(iValue, ZOR_TRACE_HERE);
}

} // namespace tracePlace
