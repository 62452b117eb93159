#pragma once

#include "ZORIYraConnectable.h"

/// What is connected at the ports of a product. It keeps no state.
class ZOREYraConnectable : public ZORAYraConnectable {
  ZOR_DECLARE_CLASS(ZOREYraConnectable);

  HRESULT GetPortConnectable(ZORBaseUnknown* ipPort, ZORBoolean& obConnected) override;
  HRESULT GetPortConnectedPort(ZORBaseUnknown* ipPort, ZORBaseUnknown*& opObject, ZORBaseUnknown*& opPort) override;
  HRESULT ListConnectables(ZORListPtrZORBaseUnknown& olObjects) override;
  HRESULT ListPortConnectables(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                               ZORListPtrZORBaseUnknown& olObjects) override;
  HRESULT ListPortsConnectedPorts(ZORListPtrZORBaseUnknown& olOwnPorts, ZORListPtrZORBaseUnknown& olObjects,
                                  ZORListPtrZORBaseUnknown& olTheirPorts) override;
  HRESULT SetMCXClocking(ZORBaseUnknown* ipPort, double idAngle, ZORBaseUnknown* ipConnection) override;
  HRESULT ListPortConnectablesNew(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                  ZORListPtrZORBaseUnknown& olObjects) override;
};
