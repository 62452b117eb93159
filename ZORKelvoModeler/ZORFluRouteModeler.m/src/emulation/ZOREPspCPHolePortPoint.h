#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// A control point on a port that the branch passes through: its port's axis system, origin and directions.
class ZOREPspCPHolePortPoint : public ZORAEbmCPHolePortPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPHolePortPoint);

  static int IsACPHolePortPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  /// E_FAIL when the port point has no axis system. The output must be null.
  HRESULT GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const override;
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const override;
  HRESULT GetPortAlignment(ZORMathVector& oAlignment) const override;
  HRESULT GetPortOrientation(ZORMathVector& oOrientation) const override;
};
