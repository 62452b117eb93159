#pragma once

#include "ZOREbmFwd.h"

extern const IID IID_ZORIPspBranchAlgorithm;

/// Computes the curve that a legacy flexible curve would have, and leaves the model as it is. The caller deletes the
/// top data.
class ZORIPspBranchAlgorithm : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIPspBranchAlgorithm);

  /// With the listed control points at those positions and tangents, and without the skipped ones.
  virtual HRESULT CreateSimulatedCurveBodyNew(
      const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
      const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
      const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
      ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData) = 0;
  /// Through the control points as they are.
  virtual HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                           const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                           const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrBody,
                                           ZORTopData*& opTopData) = 0;
};
