#pragma once

#include "ZORIFluNavFromRefToChildren.h"

/// Finds the main sweep of a route reference by its name, and the curves through the sweep. The class that derives
/// from it has the metaclass and the registration.
class ZOR_EXPORT ZORAFluNavFromRefToChildren : public ZORIFluNavFromRefToChildren {
public:
  ZORAFluNavFromRefToChildren();
  ~ZORAFluNavFromRefToChildren() override;

  HRESULT GetGeomRoute(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute) override;
  HRESULT GetGeomRoute(ZORISpecObject_var& ospGeomRoute) override;
  HRESULT GetGeomRouteFlexCurve(ZOROmxSR<ZORBaseUnknown>& osrFlexCurve) override;
  HRESULT GetGeomRouteCanonicCurve(ZOROmxSR<ZORBaseUnknown>& osrCanonicCurve) override;

private:
  ZORBaseUnknown_var m_GetCachedFeature();
  HRESULT m_GetGeomRouteFeature(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute);

  ZORSysWeakRef m_pGeomRouteWR;
};
