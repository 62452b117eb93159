#pragma once

#include "ZOROmxMlkTracker.h"

/// An emulated control point. All that it does comes from the extensions of its type.
class ZORPspControlPoint : public virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORPspControlPoint);
  ZOR_TRACK_LEAKS
};
