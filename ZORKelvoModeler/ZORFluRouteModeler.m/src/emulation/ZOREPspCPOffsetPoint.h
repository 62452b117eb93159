#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// The second point of a two-points port.
class ZOREPspCPOffsetPoint : public ZORAEbmCPOffsetPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPOffsetPoint);

  static int IsACPOffsetPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  /// Its own point feature. The output must be null.
  HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const override;
};
