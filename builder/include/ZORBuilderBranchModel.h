#pragma once

#include "ZORBuilder.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"

namespace builder {

// Routes of the newer branch model, made as a factory makes them: with the route model's credentials, in the
// product's first representation. Coordinates are millimetres in the part's frame.

/// The credentials of the route model.
ZOR_EXPORT const ZOREbmCredentials& RouteCredentials();
/// A branch set with one standard flexible branch through math points, each its own routing element, updated.
ZOR_EXPORT ZOROmxSR<ZORIEbmBranch> FlexibleBranch(const ZORBaseUnknown* ipProduct,
                                                  const ZORListValZORMathPoint& ilPoints);
/// Adds a math point after a routing element, or first when it is null.
ZOR_EXPORT ZOROmxSR<ZORIEbmRoutingElement> AddMathPoint(ZORIEbmBranch* ipBranch, ZORIEbmRoutingElement* ipAfter,
                                                        const ZORMathPoint& iPoint);
/// The control points of a branch, in order.
ZOR_EXPORT ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmBranch* ipBranch);

} // namespace builder
