#pragma once

#include "ZORIFluRoutePointInternal.h"

/// The cache on a point feature. It keeps the point's control point and routing element alive, but not its branch.
class ZOREFluRoutePointInternal : public ZORIFluRoutePointInternal {
  ZOR_DECLARE_CLASS(ZOREFluRoutePointInternal);

  ZOROmxSR<ZORIEbmBranch> GetBranch() const override;
  HRESULT SetBranch(ZORIEbmBranch* ipBranch) override;
  ZOROmxSR<ZORIEbmRoutingElement> GetRoutingElement() const override;
  HRESULT SetRoutingElement(ZORIEbmRoutingElement* ipRoutingElement) override;
  ZOROmxSR<ZORIEbmControlPoint> GetControlPoint() const override;
  HRESULT SetControlPoint(ZORIEbmControlPoint* ipControlPoint) override;

  /// Empties the cache of a point that left its routing element: the initialisation emulates it anew when it comes
  /// back. The interface's setters refuse a null value.
  void Forget();

private:
  ZOROmxSR<ZORIEbmRoutingElement> m_srRoutingElement;
  ZOROmxSR<ZORIEbmControlPoint> m_srControlPoint;
  ZORSysWeakRef m_pBranchWR;
};
