#pragma once

#include "ZORPathElement.h"

class ZOR_HOST_API ZORIPathAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPathAccess);

  /// A new path that selects this object: the objects that contain it, outermost first, then itself. Null when there
  /// is none.
  virtual ZOROmxSR<ZORPathElement> ExtractPathElement() const = 0;
};
