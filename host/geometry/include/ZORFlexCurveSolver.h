#pragma once

#include "ZORBody.h"

/// How long the slice between two points of a flexible curve is.
enum class ZORSliceMode {
  GlobalSlack,     ///< it takes its share of the curve's slack or length
  IgnoreSlack,     ///< it is straight
  LocalLength,     ///< it has the given length
  AdditionalLength ///< it is longer than when taut by the given length
};

/// A point of a flexible curve, with the slice that starts at it.
struct ZORFlexPoint {
  ZORMathPoint position;
  std::optional<ZORMathDirection> tangent = std::nullopt; ///< imposed, in the sense of travel
  ZORSliceMode mode = ZORSliceMode::GlobalSlack;
  double length = 0.0; ///< millimetres
};

enum class ZORFlexTarget {
  Slack, ///< percent, over the taut length of the slices that share it
  Length ///< millimetres, of the whole curve
};

enum class ZORFlexStatus {
  Done,
  TooFewPoints,           ///< fewer than two that differ
  InvalidValue,           ///< a number that is not finite
  LengthUnreachable,      ///< the curve's length or slack
  LocalLengthUnreachable, ///< a slice's own length
};

struct ZORFlexCurve {
  ZORFlexStatus status = ZORFlexStatus::Done;
  ZOROmxSR<ZORBody> srBody = nullptr; ///< a wire of one edge; null on failure
  double length = 0.0;                ///< millimetres
  double slack = 0.0;                 ///< percent; negative for a curve that is pulled tighter than its smoothest shape
};

/// The curve through the points that follows their tangents, has no corner but where a straight slice forces one, and
/// has the asked slack or length. With no slack it is taut: the smooth curve of nearly circular slices. Spare length
/// hangs down, or goes the way that the slice already bends. A point that repeats the one before it starts no slice.
///
/// A minimum bend radius does not shape the curve: measure the result with `ZORWire::GetMaxCurvature`.
ZOR_HOST_API ZORFlexCurve ZORSolveFlexCurve(const std::vector<ZORFlexPoint>& iPoints, ZORFlexTarget iTarget,
                                            double iValue, ZORGeoFactory* ipFactory = nullptr);
