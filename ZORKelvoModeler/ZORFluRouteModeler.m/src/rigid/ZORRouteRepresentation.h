#pragma once

#include "ZORIPLMNavigation.h"

/// The one representation instance under a route's product reference, and the representation that it instantiates.
/// E_FAIL when the reference has not exactly one, or it has no representation: traced under the given method, from the
/// caller's file.
HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iMethod,
                              const char* iFile = __builtin_FILE(), int iLine = __builtin_LINE());

/// Puts that representation in edit mode when it was loaded otherwise. E_FAIL, traced under the given method from the
/// caller's file, as above or when it has no load mode; a refused read or change of the mode is handed on.
HRESULT ZORLoadShapeForEdit(const ZORIPLMNavReference& iReference, const char* iMethod,
                            const char* iFile = __builtin_FILE(), int iLine = __builtin_LINE());
