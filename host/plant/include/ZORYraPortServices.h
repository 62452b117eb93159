#pragma once

#include "ZORIPLMPort.h"

/// Ports and their geometry. Instances and occurrences answer for their reference.
class ZOR_HOST_API ZORYraPortServices {
public:
  /// In order of creation; S_OK also when there is none.
  static HRESULT ListPorts(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olPorts);
  /// E_FAIL when the port is not the product's, or its geometry is gone.
  static HRESULT GetPortGeometry(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                 ZORBaseUnknown_var& ospGeometry);
  /// E_FAIL when no port publishes the geometry.
  static HRESULT GetPortByGeometry(const ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIPLMPort>& osrPort);
};
