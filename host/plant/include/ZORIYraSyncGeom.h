#pragma once

#include "ZORHandle.h"

/// Brings a route's section geometry in line with its attributes. Route references and occurrences answer it.
class ZOR_HOST_API ZORIYraSyncGeom : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraSyncGeom);

  /// S_OK when the geometry follows the attributes or nothing had to change; E_FAIL on a refusal.
  virtual HRESULT SyncGeometryFromPLMAttr() = 0;
};
