#pragma once

#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"

/// Which connections of a port are looked at.
namespace ZORConnectionMode {
inline constexpr int Any = 0;
inline constexpr int PortToPort = 1;
inline constexpr int ImportingRoute = 2; ///< a route that imported the port's geometry
} // namespace ZORConnectionMode

/// What is connected to a product. Other products are given as occurrences.
/// Every listing replaces what its outputs held, and finding nothing is a success.
class ZOR_HOST_API ZORYraProdLinkServices {
public:
  /// The first product connected at a port; null when the port is free.
  static HRESULT GetPortConnectable(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort, int iMode,
                                    ZOROmxSR<ZORIPrdObject>& osrConnected);
  /// All of them, each once.
  static HRESULT GetPortConnectableNew(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort, int iMode,
                                       ZORListValZORBaseUnknown_var& olConnected);
  /// The first port-to-port connection; nulls when there is none.
  static HRESULT GetPortConnectedPort(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                      ZOROmxSR<ZORIPrdObject>& osrConnected, ZOROmxSR<ZORIPLMPort>& osrConnectedPort);
  /// The stored connections (`ZORIConnection`) at a port.
  static HRESULT ListPortConnections(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                     ZORListValZORBaseUnknown_var& olConnections);
  /// Every product that is connected at a port or a node, once.
  static HRESULT ListConnectables(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olConnected);

  /// The port-to-port connections, in the order of the product's ports.
  static HRESULT ListPortsConnectedPorts(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olOwnPorts,
                                         ZORListValZORBaseUnknown_var& olConnected,
                                         ZORListValZORBaseUnknown_var& olTheirPorts);
  /// The same, each port followed by the products that imported its geometry, once each, with the representation
  /// that holds their imports in place of a port.
  static HRESULT ListPortsConnectedPortsReps(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olOwnPorts,
                                             ZORListValZORBaseUnknown_var& olConnected,
                                             ZORListValZORBaseUnknown_var& olTheirElements);

  // Contextual links, which live imports make. Each product that answers the interface comes once with each of the
  // representations concerned, in order of the first import.

  /// The products that import features of this one: an imported feature of this one, the product, the
  /// representation that holds its imports.
  static HRESULT ListPointingCtxObjects(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olElements,
                                        ZORListValZORBaseUnknown_var& olPointing,
                                        ZORListValZORBaseUnknown_var& olRepresentations, const IID& iIID);
  /// The products whose features this one imports: the representation of this one that holds the imports, the
  /// product, the port that publishes the first feature imported, or else that feature.
  static HRESULT ListPointedCtxObjects(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olRepresentations,
                                       ZORListValZORBaseUnknown_var& olPointed,
                                       ZORListValZORBaseUnknown_var& olElements, const IID& iIID);
};
