#pragma once

#include "ZORBuilder.h"
#include "ZORIFlexSliceSplitMergeManager.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIL3dPort.h"
#include "ZORISpecObject.h"

namespace builder {

/// Places a new rigid route of a route type ("Piping_Rigid_Pipe", "HVAC_Rigid_Duct", "Raceway_Tray") through nodes at
/// these coordinates, millimetres in its part's frame, bending with the radius given (millimetres). Its ends are
/// published as the ports "ExtremityPort1" and "ExtremityPort2".
ZOR_EXPORT Occurrence RigidRoute(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                                 const ZORUnicodeString& iuName, const ZORListValZORMathPoint& ilNodes,
                                 double idBendRadius = 0.0, const ZORMathTransformation& iPosition = {});
/// The node of a route at a position, from 1.
ZOR_EXPORT ZORISpecObject_var NodeOf(const ZORBaseUnknown* ipRoute, int iIndex);
/// Makes the node of a route at a position, from 1, a point on an import of another route's curve, at a length from
/// that curve's start, millimetres. Gives the point.
ZOR_EXPORT ZORISpecObject_var NodeOnCurve(const ZORBaseUnknown* ipRoute, int iIndex, const ZORBaseUnknown* ipCarrier,
                                          double idLength);

// Layout ports are axis systems in a product's part, published under a port type ("Piping_Part_Port"...). Coordinates
// are millimetres in the part's frame.

/// A new axis system made a layout port of that kind, and published. Gives the port; `PublishedOf` gives its axis.
ZOR_EXPORT ZORBaseUnknown_var LayoutPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType,
                                         const ZORUnicodeString& iuName, const ZORMathAxis& iAxis,
                                         int iKind = ZORL3dPortKind::Port, bool ibReversed = false);
/// The same for a two-point port or hole, whose offset element is a new point of the part.
ZOR_EXPORT ZORBaseUnknown_var TwoPointPort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType,
                                           const ZORUnicodeString& iuName, const ZORMathAxis& iAxis,
                                           const ZORMathPoint& iOffset, int iKind = ZORL3dPortKind::TwoPointPort,
                                           bool ibReversed = false);
/// Where the layout port that a port of a product publishes stands, in the frame of the product's reference.
ZOR_EXPORT ZORMathPoint PortPositionOf(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort);

// Points of a layout route that rest on other geometry. A route is given by its main sweep, or as a layout route.
// They join no curve: add them to one where they belong.

/// A point of a route on the axis system of a port in the route's part, at offsets along its axes, millimetres.
ZOR_EXPORT ZORISpecObject_var PortPoint(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPortAxis,
                                        const ZORMathVector& iOffsets = {});
/// A point of a route at a length from a reference point, millimetres, along a direction or an element that gives
/// one, or against it when reversed.
ZOR_EXPORT ZORISpecObject_var DirectionalPoint(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipReference,
                                               const ZORBaseUnknown* ipDirection, double idLength,
                                               bool ibReversed = false);
/// A point at an offset from a point of another route, millimetres, in that point's part.
ZOR_EXPORT ZORISpecObject_var ParallelPoint(const ZORBaseUnknown* ipReference, const ZORMathVector& iOffset);

/// The flexible route reference of a hose of the hose's application, bound when it is first asked for: set the
/// generation's switch before.
ZOR_EXPORT ZORIFluFlexibleRouteReference_var FlexibleRoute(const ZORBaseUnknown* ipHose);
/// The split/merge manager of a flexible route reference.
ZOR_EXPORT ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> SplitMergeManager(const ZORBaseUnknown* ipRouteReference);

} // namespace builder
