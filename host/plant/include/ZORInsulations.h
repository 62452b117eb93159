#pragma once

#include "ZORIL3dInsulatedRoute.h"

/// Insulations of route occurrences. Each is stored with the route it follows, and its two ends name control points
/// of that route. An end whose control point is deleted keeps its place in the insulation, empty, until it is
/// reconnected.
class ZOR_HOST_API ZORInsulations {
public:
  /// A new insulation of the route from one of its control points to another; null for a point that is not the
  /// route's.
  static ZOROmxSR<ZORIL3dInsulationRoute> Create(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipFirstCP,
                                                 const ZORBaseUnknown* ipSecondCP);
};
