#pragma once

#include "ZORUnicodeString.h"

/// The core material applied to a reference, which keeps it as attached data.
struct ZORAppliedMaterial {
  ZORUnicodeString name;
  double density = 0.0; ///< kg/m³; 0 when it is not known
};
