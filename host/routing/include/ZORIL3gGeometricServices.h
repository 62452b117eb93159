#pragma once

#include "ZORMath.h"

class ZORISpecObject;

/// Constructions and measures on the geometry of layout routes. Lengths are millimetres.
class ZOR_HOST_API ZORIL3gGeometricServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeometricServices);

  /// A point of the route at that length from the reference point, against the direction when reversed. The direction
  /// is a direction feature or an element that gives one. The point joins no curve and no set.
  virtual HRESULT CreateDirectionalPoint(ZORISpecObject* ipRoute, ZORISpecObject* ipReferencePoint,
                                         ZORISpecObject* ipDirection, double idLength,
                                         ZOROmxSR<ZORISpecObject>& osrPoint, bool ibReversed, int iUpdate) = 0;

  /// True for a directional point that rests on a vertex of a port, and so belongs to that port.
  virtual bool IsPointOnPortVertex(const ZORBaseUnknown* ipPoint) const = 0;
  /// True for a direction, a line or a directional point that nothing uses. Never for a route's curve.
  virtual bool IsDeletableElement(const ZORBaseUnknown* ipFeature) const = 0;

  /// The length along the route's curve from the node of that position to a point, given in the part's frame.
  /// It is negative for a point before the node when signed.
  virtual HRESULT GetLengthFromNode(const ZORBaseUnknown* ipRoute, const ZORMathPoint& iPoint,
                                    const ZORBaseUnknown* ipCurve, int iNode, bool ibSigned,
                                    double& odLength) const = 0;

  /// True when the sweep has both its guide curve and its section.
  virtual HRESULT IsSweepComplete(const ZORBaseUnknown* ipSweep, bool& obComplete) const = 0;
  /// The feature that goes with a sweep: its guide curve, or else its section.
  virtual HRESULT GetAssociatedFeature(const ZORBaseUnknown* ipSweep, ZOROmxSR<ZORISpecObject>& osrFeature,
                                       bool ibGuideCurve) const = 0;
};

class ZOR_HOST_API ZORL3gServicesFactory {
public:
  static HRESULT CreateZORIL3gGeometricServices(ZOROmxSR<ZORIL3gGeometricServices>& osrServices);
};
