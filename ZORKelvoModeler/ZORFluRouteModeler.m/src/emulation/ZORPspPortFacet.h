#pragma once

#include "ZORIEbmControlPointKinds.h"
#include "ZORIGSMShapes.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORPspEmulation.h"

// What the two port facets share: both read the axis system of their port.

/// The axis system of the port point that a facet stands for, and the result of asking the point for it.
HRESULT ZORReadRefAxis(const ZORBaseUnknown* ipFacet, const char* iMethod, ZOROmxSR<ZORBaseUnknown>& osrRefAxis);

/// The port's first direction, or first × second made unit, as the facet's own axis gives them.
enum class ZORPortVector { Alignment, Orientation };
/// Failures are traced under the given method, from the caller's file.
HRESULT ZORReadPortVector(const ZOREbmCPOnPort& iFacet, ZORPortVector iWhich, const char* iMethod,
                          ZORMathVector& oVector, const char* iFile = __builtin_FILE(), int iLine = __builtin_LINE());
