#pragma once

#include "ZORBaseUnknown.h"

/// 1 for an occurrence of a flexible pipe or duct, 0 for anything else, null included.
extern "C" ZOR_EXPORT int ZORIsFlexibleRouteOcc(ZORBaseUnknown* iObject);
