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
ZOR_EXPORT ZOROmxQIPtr<ZORIEbmBranch> FlexibleBranch(const ZORBaseUnknown* ipProduct,
                                                     const ZORListValZORMathPoint& ilPoints);
/// Adds a math point after a routing element, or first when it is null.
ZOR_EXPORT ZOROmxQIPtr<ZORIEbmRoutingElement> AddMathPoint(ZORIEbmBranch* ipBranch, ZORIEbmRoutingElement* ipAfter,
                                                           const ZORMathPoint& iPoint);
/// Places a new support whose one section runs from its origin along its X axis over a width, millimetres.
ZOR_EXPORT Occurrence Support(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, double idWidth,
                              const ZORMathTransformation& iPosition);
/// The same for a retainer, whose section a route enters at a point, the origin unless given, millimetres, and leaves
/// through the plane across the X axis at the width.
ZOR_EXPORT Occurrence Retainer(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, double idWidth,
                               const ZORMathTransformation& iPosition, const ZORMathPoint& iEntry = {});
/// Adds, after a routing element, the passage of a branch through a support; the branch's part is placed as its
/// occurrence is.
ZOR_EXPORT ZOROmxQIPtr<ZORIEbmRoutingElement> AddSupport(ZORIEbmBranch* ipBranch, ZORIEbmRoutingElement* ipAfter,
                                                         const ZORBaseUnknown* ipBranchOccurrence,
                                                         const ZORBaseUnknown* ipSupport);
/// The control points of a branch, in order.
ZOR_EXPORT ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmBranch* ipBranch);
/// Where a control point stands, millimetres.
ZOR_EXPORT ZORMathPoint ControlPointPositionOf(const ZORIEbmControlPoint* ipControlPoint);

} // namespace builder
