#pragma once

#include "ZORUnicodeString.h"

/// The core material applied to a reference, which keeps it as attached data.
struct ZORAppliedMaterial {
  ZORUnicodeString name;
};
