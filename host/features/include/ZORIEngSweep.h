#pragma once

#include "ZORISpecObject.h"

/// The late type of the feature that holds a legacy route.
inline constexpr const char* ZORMainSweepType = "PipRigidMainSuperSweep";

/// A section swept along a curve.
class ZOR_HOST_API ZORIEngSweep : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEngSweep);

  /// The "EngPort" features at the two ends of the curve.
  virtual HRESULT GetPorts(ZORISpecObject_var& ospStart, ZORISpecObject_var& ospEnd) const = 0;
};
