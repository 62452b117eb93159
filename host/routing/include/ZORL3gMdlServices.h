#pragma once

#include "ZORHandle.h"

class ZORIL3dRoute;

/// Questions on the features of layout routes.
class ZOR_HOST_API ZORL3gMdlServices {
public:
  /// The axis system on which a route node stands: a port point's port axis, or the node itself when it is one.
  /// E_FAIL when there is none.
  static HRESULT GetNodeAxisSystem(const ZORBaseUnknown* ipNode, ZORBaseUnknown_var& ospAxisSystem);
  /// The first position on the route of a node that stands on the axis system: the axis system itself, or a port
  /// point on it. It asks the axis system's users, not every node. 0 and E_FAIL when no node does.
  static HRESULT LocateAxisSystemNode(const ZORIL3dRoute* ipRoute, const ZORBaseUnknown* ipAxisSystem, int& oIndex);
  /// The container of the part that holds a feature.
  static HRESULT GetPartContainer(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospContainer);
};
