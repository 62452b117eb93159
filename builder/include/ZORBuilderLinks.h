#pragma once

#include "ZORBuilder.h"

namespace builder {

/// Shows a feature of one occurrence in the part of another's first representation, following it. Gives the import.
ZOR_EXPORT ZORBaseUnknown_var Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource,
                                     const ZORBaseUnknown* ipTarget);

} // namespace builder
