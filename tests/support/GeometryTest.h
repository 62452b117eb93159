#pragma once

#include "HostTest.h"
#include "ZORBody.h"

inline testing::AssertionResult IsNear(const ZORMathCoordinates& iActual, const ZORMathCoordinates& iExpected,
                                       double iTolerance = 1e-6)
{
  if (std::hypot(iActual[0] - iExpected[0], iActual[1] - iExpected[1], iActual[2] - iExpected[2]) <= iTolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << iActual << " is not " << iExpected;
}

/// (0,0,0) to (30,0,0) to (30,40,0), with the second curve stored reversed.
inline ZOROmxSR<ZORBody> CornerWire()
{
  return ZORBody::CreateWire({{ZORNew<ZORCurve>(std::vector{ZORSpan::Line({0, 0, 0}, {30, 0, 0})}), 1},
                              {ZORNew<ZORCurve>(std::vector{ZORSpan::Line({30, 40, 0}, {30, 0, 0})}), -1}});
}
