#pragma once

#include "ZORBuilder.h"

namespace builder {

/// Places a new product whose shape is a box between two corners, millimetres in its own frame.
ZOR_EXPORT Occurrence Box(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, const ZORMathPoint& iLow,
                          const ZORMathPoint& iHigh, const ZORMathTransformation& iPosition = {});
/// Gives the route of a flexible curve, its father sweep, a round section of that diameter, in metres.
ZOR_EXPORT void SetSectionDiameter(const ZORBaseUnknown* ipCurve, double idMetres);

} // namespace builder
