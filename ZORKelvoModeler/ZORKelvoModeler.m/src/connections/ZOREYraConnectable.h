#pragma once

#include "ZORISpecObject.h"
#include "ZORIYraConnectable.h"

/// What is connected at the ports of a product. It keeps no state.
class ZOREYraConnectable : public ZORAYraConnectable {
  ZOR_DECLARE_CLASS(ZOREYraConnectable);

  HRESULT ListConnectedObjectsWithContext(ZORListPtrZORBaseUnknown& olOwnElements, ZORListPtrZORBaseUnknown& olObjects,
                                          ZORListPtrZORBaseUnknown& olTheirElements, ZORBoolean ibPointing) override;
  HRESULT GetPortConnectable(ZORBaseUnknown* ipPort, ZORBoolean& obConnected) override;
  HRESULT GetPortConnectedPort(ZORBaseUnknown* ipPort, ZORBaseUnknown*& opObject, ZORBaseUnknown*& opPort) override;
  HRESULT ListConnectables(ZORListPtrZORBaseUnknown& olObjects) override;
  HRESULT ListPortConnectables(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                               ZORListPtrZORBaseUnknown& olObjects) override;
  HRESULT ListPortsConnectedPorts(ZORListPtrZORBaseUnknown& olOwnPorts, ZORListPtrZORBaseUnknown& olObjects,
                                  ZORListPtrZORBaseUnknown& olTheirPorts) override;
  HRESULT ListCtxConnectedObjects(ZORListPtrZORBaseUnknown& olOwnElements, ZORListPtrZORBaseUnknown& olObjects,
                                  ZORListPtrZORBaseUnknown& olTheirElements, ZORBoolean ibParts) override;
  HRESULT SetMCXClocking(ZORBaseUnknown* ipPort, double idAngle, ZORBaseUnknown* ipConnection) override;
  HRESULT ListPortConnectablesNew(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                  ZORListPtrZORBaseUnknown& olObjects) override;

private:
  struct Collector;

  /// The node of a route that stands for an imported or pointing feature: a node of a layout route on it, or a
  /// control point of a flexible one; null when there is none. The source counts for a support only.
  static void GetRouteNodeFromImport(const ZORBaseUnknown_var& ispRoute, const ZORBaseUnknown_var& ispObject,
                                     const ZORISpecObject_var& ispFeature, const ZORISpecObject_var& ispSource,
                                     ZORBaseUnknown_var& ospNode);

  HRESULT m_ListWithContext(bool ibStrict, bool ibPointing, ZORListPtrZORBaseUnknown& olOwnElements,
                            ZORListPtrZORBaseUnknown& olObjects, ZORListPtrZORBaseUnknown& olTheirElements);
};
