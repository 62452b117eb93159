#pragma once

#include "ZORIL3dPort.h"
#include "ZORIPLMPort.h"

/// The ports at the ends of a route of the newer branch model, asked of its occurrence.
class ZOR_HOST_API ZORICluSelectPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICluSelectPort);

  /// The end 1 (start) or 2 (end): its axis system as a layout port and the port that publishes it. E_INVALIDARG for
  /// another index, E_FAIL when the route has no branch or that end is not published.
  virtual HRESULT GetSelectedPort(int iIndex, ZOROmxSR<ZORIL3dPort>& osrL3dPort,
                                  ZOROmxSR<ZORIPLMPort>& osrPLMPort) const = 0;
};
