#pragma once

#include "ZORISpecObject.h"

/// The geometry of a legacy route. Its main sweep answers it.
class ZOR_HOST_API ZORIL3gGeomRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomRoute);

  /// The curve becomes a child of the route. E_INVALIDARG for anything but a flexible curve of the same part.
  virtual HRESULT SetFlexibleCurve(const ZORISpecObject* ipCurve) = 0;
};
