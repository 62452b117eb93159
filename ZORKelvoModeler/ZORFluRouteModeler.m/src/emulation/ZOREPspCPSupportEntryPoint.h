#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// The control point where the curve enters a support.
class ZOREPspCPSupportEntryPoint : public ZORAEbmCPSupportEntryPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPSupportEntryPoint);

  static int IsACPSupportEntryPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  HRESULT GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportExitPoint) const override;
  /// Its own point feature.
  HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const override;
};
