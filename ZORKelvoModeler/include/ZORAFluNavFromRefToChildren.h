#pragma once

#include "ZORIFluNavFromRefToChildren.h"

/// The navigation of a route reference to its geometry, for the disciplines to derive their route references' extension
/// from: the main sweep of the reference's shape, and the flexible or canonic curve of that sweep. The sweep is held
/// weakly between calls and looked up again once it is gone.
class ZOR_EXPORT ZORAFluNavFromRefToChildren : public ZORIFluNavFromRefToChildren {
public:
  ZORAFluNavFromRefToChildren();
  ~ZORAFluNavFromRefToChildren() override;

  HRESULT GetGeomRoute(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute) override;
  HRESULT GetGeomRoute(ZORISpecObject_var& ospGeomRoute) override;
  /// S_OK with nothing when the sweep is no layout route; the layout route's answer otherwise.
  HRESULT GetGeomRouteFlexCurve(ZOROmxSR<ZORBaseUnknown>& osrFlexCurve) override;
  HRESULT GetGeomRouteCanonicCurve(ZOROmxSR<ZORBaseUnknown>& osrCanonicCurve) override;

private:
  HRESULT m_GetGeomRouteFeature(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute);
  /// The sweep, from the cache when it still stands.
  ZOROmxSR<ZORBaseUnknown> m_GetCachedGeomRoute();
  /// The curve of the layout route, when it is flexible or when it is not.
  HRESULT m_GetCurve(bool ibFlexible, ZOROmxSR<ZORBaseUnknown>& osrCurve);

  ZORSysWeakRef m_pGeomRouteWR;
};
