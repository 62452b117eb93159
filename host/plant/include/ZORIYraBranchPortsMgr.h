#pragma once

#include "ZORMath.h"

/// The ports that are placed along a rigid route for its branches.
class ZOR_HOST_API ZORIYraBranchPortsMgr : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraBranchPortsMgr);

  /// Three parallel lists, emptied first: the ports, their layout ports and their points on the route's curve.
  virtual HRESULT GetPorts(ZORListValZORBaseUnknown_var& olPorts, ZORListValZORBaseUnknown_var& olLayoutPorts,
                           ZORListValZORMathPoint& olPoints) = 0;
};
