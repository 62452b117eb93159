#pragma once

#include "ZORAEbmBranchGeoAdapters.h"

/// The geometry of a legacy flexible curve for the standard algorithm. It only simulates, through the curve's
/// ZORIPspBranchAlgorithm, and gives E_UNEXPECTED without one.
class ZOREPspBranchGeoFlexibleSTD : public ZORAEbmBranchGeoFlexibleSTDAdapter {
  ZOR_DECLARE_CLASS(ZOREPspBranchGeoFlexibleSTD);

  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                   const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                   const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
                                   const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
                                   ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody,
                                   ZORTopData*& opTopData) override;
  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                   const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrBody,
                                   ZORTopData*& opTopData) override;
};
