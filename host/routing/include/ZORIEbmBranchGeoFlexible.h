#pragma once

#include "ZOREbmFwd.h"

/// The geometry of a flexible branch, whichever algorithm builds it. Query for one of the two algorithms.
class ZOR_HOST_API ZOREbmBranchGeoFlexible : public virtual ZORBaseUnknown {
public:
  virtual HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetBendRadiusComputationMode(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetBendRadiusDiameterFactor(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetBendRadiusCenterMode(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetBendRadiusValue(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual ZORBoolean GetAttributeCoherencyStatus() const = 0;
  virtual HRESULT SetBuildModeValue(ZORIKpxParm* ipBuildMode) = 0;
  virtual HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetInputGlobalLength(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetComputedSlack(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
  virtual HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;

  /// The curve that the branch would have if the listed control points had those positions and tangents and the skipped
  /// ones were gone. The model is left as it is. The caller deletes the top data.
  virtual HRESULT CreateSimulatedCurveBody(
      const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
      const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
      const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
      ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData) = 0;
  /// The same through the control points as they are.
  virtual HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                           const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                           const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrBody,
                                           ZORTopData*& opTopData) = 0;
};

/// For the standard algorithm.
class ZOR_HOST_API ZORIEbmBranchGeoFlexibleSTD : public virtual ZOREbmBranchGeoFlexible {
  ZOR_INTERFACE(ZORIEbmBranchGeoFlexibleSTD);
};

/// For the cable algorithm.
class ZOR_HOST_API ZORIEbmBranchGeoFlexibleBNX : public virtual ZOREbmBranchGeoFlexible {
  ZOR_INTERFACE(ZORIEbmBranchGeoFlexibleBNX);

  virtual HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>& osrParm) const = 0;
};
