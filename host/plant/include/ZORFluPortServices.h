#pragma once

#include "ZORConnectionStore.h"
#include "ZORISpecObject.h"

#include <vector>

/// The ports at the ends of routes, and the links of imported geometry.
class ZOR_HOST_API ZORFluPortServices {
public:
  /// The end node at which a port of a route sits: its number, its feature and the port's geometry. E_FAIL for a port
  /// at neither end of the route.
  static HRESULT GetExtremityNodeFromRouteExtremityPort(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPort,
                                                        int& oIndex, ZORISpecObject_var& ospNode,
                                                        ZORBaseUnknown_var& ospGeometry);
  /// The same node alone; null for a port at neither end, or for a product that is no route.
  static ZORISpecObject_var EndNodeOfPort(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPort);
  /// The port of a route that sits at an end node. E_FAIL when there is none.
  static HRESULT GetExtremityPortFromRouteExtremityNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipNode,
                                                        ZORBaseUnknown_var& ospPort);
  /// The same port alone; null for any element but an end node, or for a product that is no route.
  static ZORBaseUnknown_var PortAtEndNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipNode);
  /// The connections stored at an element of a product. A route's end node and the port that sits there are one end:
  /// the connections at either come with those at the other.
  static std::vector<ZORConnectionView> ListConnectionsAtEnd(const ZORBaseUnknown* ipProduct,
                                                             const ZORBaseUnknown* ipElement);
  /// Ends the connections with the other product that `ListConnectionsAtEnd` lists at the element, and no other.
  /// S_FALSE when there is none; E_INVALIDARG for a missing product, element or other product.
  static HRESULT DisconnectAtEnd(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                                 const ZORBaseUnknown* ipOther);
  /// Whether a point is, or imports, the offset element of a port: the second point of a two-point port or hole. The
  /// product that holds the port and the element are given when asked. E_INVALIDARG for no point.
  static HRESULT IsOffSetPoint(const ZORBaseUnknown* ipPoint, bool& obOffset, ZORBaseUnknown_var* opProduct = nullptr,
                               ZORBaseUnknown_var* opElement = nullptr, const ZORBaseUnknown* ipContext = nullptr);
  /// An import keeps the shape it has and follows its source no more, and moves from the part's "External
  /// References" to its "Isolated External References". S_OK again for one already broken; E_INVALIDARG for anything
  /// but an import.
  static HRESULT BreakLink(const ZORBaseUnknown* ipImport);
};
