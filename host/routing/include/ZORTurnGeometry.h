#pragma once

#include "ZORMath.h"

#include <optional>

// The bends of a rigid route. Lengths are millimetres, angles radians.

/// The arc that rounds off a node.
struct ZORTurn {
  ZORMathPoint start; ///< where it leaves the incoming segment
  ZORMathPoint end;   ///< where it joins the outgoing one
  double angle = 0.0; ///< the deflection: 0 at a straight node
  double arcLength = 0.0;
};

/// The turn of that radius at a node. None for a negative radius, a segment without length, a route that doubles
/// back, or an arc that would reach past a neighbour; a node that the route computed itself is spared that last test.
ZOR_HOST_API std::optional<ZORTurn> ZORComputeTurn(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode,
                                                   const ZORMathPoint& iNext, double idRadius, bool ibComputedNode);

/// The unit normal about which the route turns right-handed at a node; the zero vector where it does not turn.
ZOR_HOST_API ZORMathVector ZORBendNormal(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode,
                                         const ZORMathPoint& iNext);
