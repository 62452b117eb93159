#pragma once

#include "ZORIPLMNavigation.h"

/// The one representation instance under a route's product reference, and the representation that it instantiates.
/// E_FAIL when the reference has not exactly one, or it has no representation: traced under the given method, from the
/// caller's file.
HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iMethod,
                              const char* iFile = __builtin_FILE(), int iLine = __builtin_LINE());
