#pragma once

#include "ZORTrace.h"

// Helpers that the operations of the trace test share, in a file of their own: their checks report at the place of
// the operation that called them, never here.

namespace tracePlace {

/// E_INVALIDARG for a value that is not positive.
HRESULT ReadPositive(int iValue, ZORTracePlace iCaller = {});

/// E_FAIL for no flow at all, else as `ReadPositive`, which it calls.
HRESULT ReadFlow(int iValue, ZORTracePlace iCaller = {});

} // namespace tracePlace
