#pragma once

#include "ZORBaseUnknown.h"

/// Marks an instance of a schematic.
class ZOR_HOST_API ZORIYraLogical : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLogical);
};
