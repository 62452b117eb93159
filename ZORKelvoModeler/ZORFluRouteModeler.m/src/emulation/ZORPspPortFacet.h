#pragma once

#include "ZORIEbmControlPointKinds.h"
#include "ZORIGSMShapes.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORPspEmulation.h"

// What the two port facets share: both read the axis system of their port.

/// The axis system of the port point that a facet stands for, and the result of asking the point for it. A facet that
/// stands for no route point is traced at the caller's place.
HRESULT ZORReadRefAxis(const ZORBaseUnknown* ipFacet, ZOROmxSR<ZORBaseUnknown>& osrRefAxis, ZORTracePlace iCaller = {});

/// The port's first direction, or first × second made unit, as the facet's own axis gives them.
enum class ZORPortVector { Alignment, Orientation };
/// Failures are traced at the caller's place.
HRESULT ZORReadPortVector(const ZOREbmCPOnPort& iFacet, ZORPortVector iWhich, ZORMathVector& oVector,
                          ZORTracePlace iCaller = {});
