#pragma once

#include "ZORBuilder.h"

namespace builder {

/// Connects two occurrences at a port of each. Nothing is moved.
ZOR_EXPORT void Connect(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipFirstPort,
                        const ZORBaseUnknown* ipSecond, const ZORBaseUnknown* ipSecondPort);

} // namespace builder
