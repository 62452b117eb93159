#pragma once

#include "ZORAEbmControlPointAdapters.h"

/// The control point where the curve leaves a support.
class ZOREPspCPSupportExitPoint : public ZORAEbmCPSupportExitPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPSupportExitPoint);

  static int IsACPSupportExitPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  /// S_FALSE when its routing element has none. The output must be null.
  HRESULT GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportEntryPoint) const override;
  /// The plane that its point is projected on.
  HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const override;
};
