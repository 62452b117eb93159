#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORTrace.h"

/// The one representation instance under a route's product reference, and the representation that it instantiates.
/// E_FAIL when the reference has not exactly one, or it has no representation: traced at the caller's place.
HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, ZORTracePlace iCaller = {});

/// Puts that representation in edit mode when it was loaded otherwise. E_FAIL, traced at the caller's place, as above
/// or when it has no load mode; a refused read or change of the mode is handed on.
HRESULT ZORLoadShapeForEdit(const ZORIPLMNavReference& iReference, ZORTracePlace iCaller = {});
