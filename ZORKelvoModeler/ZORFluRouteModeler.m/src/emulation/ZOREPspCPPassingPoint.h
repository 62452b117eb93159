#pragma once

#include "ZORAEbmControlPointAdapters.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"

/// A point that the curve passes freely, with the tangent that the spline may impose there. Coordinates and lengths
/// are millimetres.
class ZOREPspCPPassingPoint : public ZORAEbmCPPassingPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPPassingPoint);

  static int IsACPPassingPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  // Each refuses a point that is not on the spline with E_INVALIDARG.
  HRESULT GetTangentDirection(ZORMathVector& oDirection) const override;
  /// Makes three length parameters and a direction in the curve's part.
  HRESULT SetTangentDirection(const ZORMathVector& iDirection) override;
  HRESULT SetTangentFeature(ZORBaseUnknown* ipTangencyFeature) override;
  /// S_FALSE when no element gives the tangent. The output must be null.
  HRESULT GetTangentFeature(ZOROmxSR<ZORBaseUnknown>& osrTangencyFeature) const override;
  HRESULT ReverseTangency() override;
  HRESULT RemoveTangency() override;

  /// What the point's coordinates are measured from; an imported point is its own reference. The output must be null.
  HRESULT GetRelativeReference(ZOROmxSR<ZORBaseUnknown>& osrReference) const override;
  /// E_UNEXPECTED for a point that is not given by coordinates.
  HRESULT GetRelativePosition(ZORMathVector& oCoordinates) const override;
  /// Moves the point through its route. E_FAIL for one whose father is no main sweep, or that is not on the spline.
  HRESULT SetRelativePosition(const ZORMathVector& iCoordinates) override;

private:
  ZOROmxSR<ZORIFluRoutePointInternal> m_GetRoutePointInternal() const;
  ZORIGSMSpline_var m_GetSpline() const;
  int m_GetPointPosition() const;
};
