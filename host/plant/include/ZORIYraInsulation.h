#pragma once

#include "ZORHandle.h"

/// An insulation: its reference, its instance or its occurrence.
class ZOR_HOST_API ZORIYraInsulation : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraInsulation);

  /// The occurrence that it wraps; S_FALSE and null when it wraps nothing.
  virtual HRESULT GetInsulatedObject(ZORBaseUnknown_var& ospInsulated) const = 0;
};
