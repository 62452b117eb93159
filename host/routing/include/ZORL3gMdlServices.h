#pragma once

#include "ZORHandle.h"

/// Questions on the features of layout routes.
class ZOR_HOST_API ZORL3gMdlServices {
public:
  /// The axis system on which a route node stands: a port point's port axis, or the node itself when it is one.
  /// E_FAIL when there is none.
  static HRESULT GetNodeAxisSystem(const ZORBaseUnknown* ipNode, ZORBaseUnknown_var& ospAxisSystem);
  /// The container of the part that holds a feature.
  static HRESULT GetPartContainer(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospContainer);
};
