#pragma once

#include "ZORIPspBranchAlgorithm.h"
#include "ZORSgoOperators.h"

class ZORSoftwareConfiguration;

/// The simulated curve of a legacy flexible curve: its control points become the route points of the shared-geometry
/// flexible-curve operator, which computes the curve. Nothing on the curve changes.
class ZOREPspBranchAlgorithm : public ZORIPspBranchAlgorithm {
  ZOR_DECLARE_CLASS(ZOREPspBranchAlgorithm);

  /// As the plain simulation, with the listed control points at the given positions and tangents (a null tangent
  /// imposes none of its own) and without the skipped ones. Refuses the cable algorithm.
  HRESULT CreateSimulatedCurveBodyNew(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                      const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                      const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
                                      const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
                                      ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody,
                                      ZORTopData*& opTopData) override;
  /// The curve through the control points as they are, by slack or by length (metres). Refuses the cable algorithm
  /// and any other build mode. The top data is handed over as soon as it is made, even when a later step fails.
  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                   const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrBody,
                                   ZORTopData*& opTopData) override;

private:
  using RoutePoints = ZORListPtrZORSgoRoutePoint;
  using Configuration = ZOROmxSR<ZORSoftwareConfiguration>;

  HRESULT m_CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                     const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrCurveBody,
                                     ZORTopData*& opTopDataCurve, Configuration& iosrConfiguration,
                                     RoutePoints& oListSGORoutePoint);
  HRESULT m_CreateSimulatedCurveBodyNew(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                        const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                        const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                        const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
                                        const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
                                        ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip,
                                        ZOROmxSR<ZORBody>& osrCurveBody, ZORTopData*& opTopDataCurve,
                                        Configuration& iosrConfiguration, RoutePoints& oListSGORoutePoint);
};
