#pragma once

#include "ZORHandle.h"

class ZORISpecObject;

using ZORISpecObject_var = ZOROmxQIPtr<ZORISpecObject>;

extern ZOR_EXPORT const IID IID_ZORIFluNavFromRefToChildren;

/// Leads from a route reference to the features of its geometry. Disciplines implement it.
class ZOR_EXPORT ZORIFluNavFromRefToChildren : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluNavFromRefToChildren);

  /// The route's main sweep; E_FAIL when there is none.
  virtual HRESULT GetGeomRoute(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute) = 0;
  virtual HRESULT GetGeomRoute(ZORISpecObject_var& ospGeomRoute) = 0;
  /// The curve that a flexible route is swept along. A success does not promise one.
  virtual HRESULT GetGeomRouteFlexCurve(ZOROmxSR<ZORBaseUnknown>& osrFlexCurve) = 0;
  /// The curve that a rigid route is swept along. A success does not promise one.
  virtual HRESULT GetGeomRouteCanonicCurve(ZOROmxSR<ZORBaseUnknown>& osrCanonicCurve) = 0;
};

using ZORIFluNavFromRefToChildren_var = ZOROmxQIPtr<ZORIFluNavFromRefToChildren>;
