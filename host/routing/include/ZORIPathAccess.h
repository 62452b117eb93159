#pragma once

#include "ZORList.h"

/// What a selection holds: an object, preceded by those that contain it, outermost first.
using ZORPathElement = ZORListValZORBaseUnknown_var;

class ZOR_HOST_API ZORIPathAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPathAccess);

  /// The path that selects this object; empty when there is none.
  virtual ZORPathElement ExtractPathElement() const = 0;
};
