#pragma once

#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"

extern ZOR_EXPORT const IID IID_ZORIFluRoutePointInternal;

/// The way from a point feature of a legacy flexible curve to its emulated objects. Nothing of it is stored: the
/// getters give null until the branch is initialised. The setters refuse null.
class ZOR_EXPORT ZORIFluRoutePointInternal : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluRoutePointInternal);

  /// Null too when the branch is gone: it is held weakly.
  virtual ZOROmxSR<ZORIEbmBranch> GetBranch() const = 0;
  virtual HRESULT SetBranch(ZORIEbmBranch* ipBranch) = 0;
  virtual ZOROmxSR<ZORIEbmRoutingElement> GetRoutingElement() const = 0;
  virtual HRESULT SetRoutingElement(ZORIEbmRoutingElement* ipRoutingElement) = 0;
  virtual ZOROmxSR<ZORIEbmControlPoint> GetControlPoint() const = 0;
  virtual HRESULT SetControlPoint(ZORIEbmControlPoint* ipControlPoint) = 0;
};
