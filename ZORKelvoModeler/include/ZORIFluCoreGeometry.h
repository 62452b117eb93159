#pragma once

#include "ZORBody.h"

extern ZOR_EXPORT const IID IID_ZORIFluCoreGeometry;

/// Measurements on wire bodies, in millimetres. Route features carry the interface, but take no part in its work.
class ZOR_EXPORT ZORIFluCoreGeometry : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluCoreGeometry);

  /// How `GetTangentAtPointOnWire` finds the edge of a vertex.
  enum VertexMode { LiesOnCurve = 1, EndsEdge = 2 };

  /// S_FALSE for a body without edges, E_FAIL for edges without length. The flag has no effect.
  virtual HRESULT GetWireBodyLength(ZORBody* ipBody, double& odLength, int iFlag) = 0;
  /// The point at a length from the wire's start; the origin when there is none.
  virtual ZORMathPoint GetPointAtLengthOnWire(ZORBody* ipBody, double idLength) = 0;
  /// The unit first and second derivatives and the parameter on the first edge that holds the vertex. They are those of
  /// the edge's curve, which may run against the wire. E_FAIL when no edge holds it.
  virtual HRESULT GetTangentAtPointOnWire(ZORBody* ipWireBody, ZORVertex* ipVertexOnWire, int iMode,
                                          ZORMathVector& oTangent, ZORMathVector& oSecondDirection,
                                          double& odParameter) = 0;
  /// Makes a point body in the factory. The outputs are untouched on failure.
  virtual HRESULT CreateVertexFromPoint(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint,
                                        ZOROmxSR<ZORBody>& osrBody, ZOROmxSR<ZORVertex>& osrVertex) = 0;
};
