#pragma once

#include "ZORBody.h"
#include "ZORList.h"

// Shared-geometry operators: the flexible-curve operator, on bodies seen through representations.

class ZORTopData;

/// A body as the shared-geometry operators see it.
class ZOR_HOST_API ZORISgoGeomRep : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISgoGeomRep);

  virtual ZOROmxSR<ZORBody> GetBody() const = 0;
};

/// A point that a flexible curve passes through, with the slice that starts at it.
struct ZORSgoRoutePoint {
  ZOROmxSR<ZORISgoGeomRep> pointRep;   ///< a body whose point is the position
  ZOROmxSR<ZORISgoGeomRep> tangentRep; ///< a wire whose tangent nearest the position is imposed; none is free
  bool tangentReversed = false;        ///< the tangent is imposed against the wire's sense
  bool ignoreSlack = false;            ///< the slice is straight
};

using ZORListPtrZORSgoRoutePoint = ZORList<ZORSgoRoutePoint*>;

/// Computes a flexible curve through route points. Lengths are millimetres; the length to reach is given in metres.
class ZOR_HOST_API ZORISgoGeomRepFlexibleCurveOperator : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISgoGeomRepFlexibleCurveOperator);

  /// 1 for a slack to reach, 2 for a length. E_INVALIDARG for any other.
  virtual HRESULT SetBuildMode(int iMode) = 0;
  /// Percent. E_INVALIDARG for a value that is not finite.
  virtual HRESULT SetSlack(double iSlack) = 0;
  /// Metres. E_INVALIDARG for a value that is not finite.
  virtual HRESULT SetLength(double iMetres) = 0;
  /// Kept for the callers that measure the result: the radius does not shape the curve. E_INVALIDARG when negative.
  virtual HRESULT SetMinBendRadius(double iRadius, bool ibCheck, int iOption) = 0;
  /// E_FAIL when the route points give no curve: too few, without a position, or an unreachable value. Throws a
  /// `ZORError` only when the fault switch says so.
  virtual HRESULT Run(int iOption) = 0;
  /// The curve of the last successful run, in the operator's container; null before.
  virtual ZOROmxSR<ZORBody> GetResult(bool ibKeep) = 0;
};

/// Makes representations and operators. The route points are read when the operator runs, and stay the caller's.
class ZOR_HOST_API ZORISgoGeomRepFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISgoGeomRepFactory);

  /// Null for a null body.
  virtual ZOROmxSR<ZORISgoGeomRep> CreateGeomRepFromBody(ZORBody* ipBody) const = 0;
  /// Kind 4 is the standard curve, 0 the plain one, which this modeler computes alike; null for any other kind, or
  /// without a container.
  virtual ZORBaseUnknown_var CreateFlexibleCurveOperator(ZORGeoFactory* ipFactory, ZORTopData* ipTopData, int iKind,
                                                         const ZORListPtrZORSgoRoutePoint& ilRoutePoints) const = 0;
};

class ZOR_HOST_API ZORSgoOperatorServices {
public:
  static ZORBaseUnknown_var GetSharedGeomOperatorsFactory();
};
