#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// A control point on a port where the branch ends: its port's axis system, origin and directions.
class ZOREPspCPPortPoint : public ZORAEbmCPPortPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPPortPoint);

  static int IsACPPortPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  /// S_FALSE and null when the port point has no axis system. The output must be null.
  HRESULT GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const override;
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const override;
  HRESULT GetPortAlignment(ZORMathVector& oAlignment) const override;
  HRESULT GetPortOrientation(ZORMathVector& oOrientation) const override;
};
