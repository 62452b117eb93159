#pragma once

#include "ZORList.h"

/// A pipe, duct or tray as a route: its ends, their styles and what they meet, and its split. Only the occurrences
/// of routes answer it among occurrences. Entries of the raw lists carry a reference for the caller.
class ZOR_HOST_API ZORIYraRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraRoute);

  /// The features at the route's two ends, start first, into an emptied list.
  virtual HRESULT ListEndPoints(ZORListPtrZORBaseUnknown& olEndPoints) = 0;
  /// The styles of end 1 and end 2.
  virtual HRESULT GetEndStyles(ZORUnicodeString& ouStyle1, ZORUnicodeString& ouStyle2) = 0;
  /// Writes both styles on the route, joined, and each on its end port.
  virtual HRESULT SetEndStyles(const ZORUnicodeString& iuStyle1, const ZORUnicodeString& iuStyle2) = 0;
  /// Whether the route's application lets it be split.
  virtual HRESULT IsSplitAllowed(ZORBoolean& obAllowed) = 0;
  /// Cuts the route in two; the second piece is a new product, given with a reference for the caller. The first
  /// argument is not read; the two integers go to the layout split as they are.
  virtual HRESULT SplitRoute(ZORBaseUnknown* ipUnused, int iFirst, int iSecond, ZORIYraRoute*& opNewRoute) = 0;
  /// The routes that point to this one and start or end on its curve, each once.
  virtual HRESULT ListPointingRoutes(ZORListPtrZORBaseUnknown& olRoutes) = 0;
  /// One entry for each port (the branch ports of the route's reference when none are given), null where nothing is
  /// connected; with the look-behind, the route on the other side of an intermediate product.
  virtual HRESULT ListConnectedObjects(ZORListPtrZORBaseUnknown& olObjects,
                                       const ZORListValZORBaseUnknown_var* iplPorts, ZORBoolean ibLookBehind) = 0;
  /// What is connected at these ports (the branch ports when none are given), free ports left out.
  virtual HRESULT ListObjectsConnectedToPorts(ZORListPtrZORBaseUnknown& olObjects,
                                              const ZORListValZORBaseUnknown_var* iplPorts) = 0;
  /// The routes that this one points to.
  virtual HRESULT ListPointedRoutes(ZORListPtrZORBaseUnknown& olRoutes) = 0;
  /// One entry for each branch connection at the route's ends, in parallel lists that are emptied first: the end
  /// point, the object it meets, and the branch port, null for an end on a main pipe's curve.
  virtual HRESULT ListConnectedBranchPorts(ZORListPtrZORBaseUnknown& olEndPoints, ZORListPtrZORBaseUnknown& olObjects,
                                           ZORListValZORBaseUnknown_var* oplBranchPorts = nullptr) = 0;
  /// The routes joined to this one's ends other than as branches, in two parallel lists that must be empty: this
  /// route's element at the connection, and the other route.
  virtual HRESULT ListEndConnectedRoutes(ZORListPtrZORBaseUnknown& olOwnElements,
                                         ZORListPtrZORBaseUnknown& olRoutes) = 0;
};

using ZORIYraRoute_var = ZOROmxQIPtr<ZORIYraRoute>;

/// The base of route extensions; it adds nothing to the interface.
class ZOR_HOST_API ZORAYraRoute : public ZORIYraRoute {};
