#pragma once

#include "ZORMainSweep.h"

class ZOREbmBranchFeature;

// What the layout route's services share. A route is the main sweep in the shape of a reference; its nodes are the
// points of the sweep's curve.

namespace ZORLayoutRoute {

/// The parameter of a node, or of the sweep for the whole route, that holds a bend radius. Metres.
inline constexpr const char* BendRadius = "BendRadius";

/// The route of the reference behind any product, or the sweep itself; null when there is none.
ZORMainSweep* FindSweep(const ZORBaseUnknown* ipObject);

/// The first branch of the newer model in the shape of the reference behind any product; null when there is none.
/// Its control points are the route's nodes.
ZOREbmBranchFeature* FindBranch(const ZORBaseUnknown* ipObject);

/// A condition of the object modeler: whether a product's shape holds a route.
int HoldsRoute(ZORBaseUnknown* ipObject, const IID& iIID);

/// The route's nodes in order, deleted ones included.
std::span<const ZOROmxSR<ZORFeature>> Nodes(const ZORMainSweep& iSweep);

/// The motion from a part's frame into that of a context: the root's for an occurrence, else none.
ZORMathTransformation FrameOf(const ZORBaseUnknown* ipContext);

} // namespace ZORLayoutRoute
