#pragma once

#include "ZORIFluPortRef.h"

/// What the ends of a route meet. Only the occurrences of routes answer it.
class ZOR_HOST_API ZORIYraRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraRoute);

  /// One entry for each branch connection at the route's ends, in parallel lists that are emptied first: the node of
  /// the route there, the object it meets, and the branch port's reference, null for an end on another's curve.
  /// Entries of the raw lists carry a reference for the caller.
  virtual HRESULT ListConnectedBranchPorts(ZORListPtrZORBaseUnknown& olRoutePoints,
                                           ZORListPtrZORBaseUnknown& olObjects,
                                           ZOROmxList<ZORIFluPortRef>* oplBranchPorts = nullptr) = 0;
};

using ZORIYraRoute_var = ZOROmxQIPtr<ZORIYraRoute>;
