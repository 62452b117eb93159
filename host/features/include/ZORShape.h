#pragma once

#include "ZORBody.h"
#include "ZORMath.h"

#include <optional>
#include <variant>

/// The stretch of a line between two lengths from its origin.
struct ZORLineShape {
  ZORMathLine line;
  double start = 0.0;
  double end = 0.0;
};

/// The result of a feature, in its part's frame: nothing, a point, a direction, a line, a plane, a frame or a wire.
using ZORShape = std::variant<std::monostate, ZORMathPoint, ZORMathVector, ZORLineShape, ZORMathPlane, ZORMathAxis,
                              ZOROmxSR<ZORBody>>;

/// A point, or the origin of a plane or a frame.
ZOR_HOST_API std::optional<ZORMathPoint> ZORPointOf(const ZORShape& iShape);
/// A direction, that of a line, a plane's normal, a frame's first axis, or a wire's tangent at its start.
ZOR_HOST_API std::optional<ZORMathDirection> ZORDirectionOf(const ZORShape& iShape);
/// A plane, or the one through a frame's origin at a right angle to its first axis.
ZOR_HOST_API std::optional<ZORMathPlane> ZORPlaneOf(const ZORShape& iShape);
/// A shape as the model's description writes it: its kind and coordinates, or a wire's length.
ZOR_HOST_API std::string ZORDescribe(const ZORShape& iShape);
/// Null for anything but a wire.
ZOR_HOST_API const ZORWire* ZORWireOf(const ZORShape& iShape);
