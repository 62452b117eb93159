#pragma once

#include "ZORList.h"

/// What is connected to an occurrence. Output lists are emptied without release and then filled in parallel; every
/// pointer handed out carries a reference for the caller. Modes are those of `ZORConnectionMode`.
class ZOR_HOST_API ZORIYraConnectable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraConnectable);

  /// Everything connected, through ports and through imported geometry, in three parallel lists: the element on this
  /// side, the object, its element. A route gives its node for an import. Strict: an inconsistent answer fails it
  /// all, and the objects that import from this one come only with the flag, and not for a part.
  virtual HRESULT ListConnectedObjectsWithContext(ZORListPtrZORBaseUnknown& olOwnElements,
                                                  ZORListPtrZORBaseUnknown& olObjects,
                                                  ZORListPtrZORBaseUnknown& olTheirElements, ZORBoolean ibPointing) = 0;
  virtual HRESULT GetPortConnectable(ZORBaseUnknown* ipPort, ZORBoolean& obConnected) = 0;
  /// E_FAIL unless another port is connected there.
  virtual HRESULT GetPortConnectedPort(ZORBaseUnknown* ipPort, ZORBaseUnknown*& opObject, ZORBaseUnknown*& opPort) = 0;
  virtual HRESULT ListConnectables(ZORListPtrZORBaseUnknown& olObjects) = 0;
  /// Each connected port with the first object there.
  virtual HRESULT ListPortConnectables(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                       ZORListPtrZORBaseUnknown& olObjects) = 0;
  virtual HRESULT ListPortsConnectedPorts(ZORListPtrZORBaseUnknown& olOwnPorts, ZORListPtrZORBaseUnknown& olObjects,
                                          ZORListPtrZORBaseUnknown& olTheirPorts) = 0;
  /// Every object that has a stored connection at one port, with its own port.
  virtual HRESULT ListConnectedObjects(const ZORBaseUnknown_var& ispPort, ZORListPtrZORBaseUnknown& olObjects,
                                       ZORListPtrZORBaseUnknown& olTheirPorts) = 0;
  /// The same, lenient: what cannot be used is passed over, and the objects that import from this one come unless the
  /// flag is set and this is a part.
  virtual HRESULT ListCtxConnectedObjects(ZORListPtrZORBaseUnknown& olOwnElements, ZORListPtrZORBaseUnknown& olObjects,
                                          ZORListPtrZORBaseUnknown& olTheirElements, ZORBoolean ibParts) = 0;
  /// Sets the clocking angle of the given connection at a port or, for null, of the first there.
  virtual HRESULT SetMCXClocking(ZORBaseUnknown* ipPort, double idAngle, ZORBaseUnknown* ipConnection) = 0;
  /// Each connected port with every object there, except in the port-to-port mode.
  virtual HRESULT ListPortConnectablesNew(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                          ZORListPtrZORBaseUnknown& olObjects) = 0;
};

using ZORIYraConnectable_var = ZOROmxQIPtr<ZORIYraConnectable>;

class ZOR_HOST_API ZORAYraConnectable : public ZORIYraConnectable {
public:
  HRESULT ListConnectedObjects(const ZORBaseUnknown_var& ispPort, ZORListPtrZORBaseUnknown& olObjects,
                               ZORListPtrZORBaseUnknown& olTheirPorts) override;
};
