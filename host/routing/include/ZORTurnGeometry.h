#pragma once

#include "ZORMath.h"

/// The unit normal about which the route turns right-handed at a node; the zero vector where it does not turn.
ZOR_HOST_API ZORMathVector ZORBendNormal(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode,
                                         const ZORMathPoint& iNext);
