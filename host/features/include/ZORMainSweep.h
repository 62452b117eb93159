#pragma once

#include "ZORBasicFeatures.h"
#include "ZORIEngSweep.h"

/// The set that holds a legacy route: its curve, its points, and a port at each end of the curve. A port is an axis
/// system whose first axis leaves the route.
class ZOR_HOST_API ZORMainSweep : public ZORGeometricalSet, public ZORIEngSweep {
  ZOR_INTERFACE(ZORMainSweep);

  explicit ZORMainSweep(const ZORUnicodeString& iuLateType = ZORMainSweepType) : ZORGeometricalSet(iuLateType) {}

  ZORFeature* GetCurve() const { return Input("Curve"); }
  /// The curve becomes a child of the sweep, and the ports follow it.
  void SetCurve(ZORFeature& ioCurve);

  HRESULT GetPorts(ZORISpecObject_var& ospStart, ZORISpecObject_var& ospEnd) const override;

protected:
  void Initialize() override;
};

/// A new flexible curve without points, in no set: method "Slack", no slack. An old one has neither accuracy nor
/// flex index.
ZOR_HOST_API ZOROmxSR<ZORFeature> ZORCreateFlexCurve(ZORFeatureContainer& ioContainer, bool ibOld = false);

/// The late type of a rigid route's curve.
inline constexpr const char* ZORCanonicCurveType = "EngCanonicCurve";
/// The late type of the type object of a canonic curve through its points.
inline constexpr const char* ZORCanonicCurveThroughPoints = "EngIntCurvePts";

/// A new rigid route's curve without points, in no set: straight between its points, which are its nodes. The layout
/// model makes its curves through points, and gives them a type object that says so; a curve made otherwise has none.
ZOR_HOST_API ZOROmxSR<ZORFeature> ZORCreateCanonicCurve(ZORFeatureContainer& ioContainer, bool ibThroughPoints = false);
