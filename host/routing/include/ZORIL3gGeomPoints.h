#pragma once

#include "ZORMath.h"

class ZORIKpxParm;
class ZORISpecObject;

// The points that routes are made of, besides plain and imported ones.

/// A route point that stands on the axis system of a port.
class ZOR_HOST_API ZORIL3gGeomPortPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomPortPoint);

  /// The port's feature in the point's own part. E_FAIL when it is gone.
  virtual HRESULT GetPortAxis(ZOROmxSR<ZORISpecObject>& osrPortAxis) const = 0;
};

using ZORIL3gGeomPortPoint_var = ZOROmxQIPtr<ZORIL3gGeomPortPoint>;

/// A route point that keeps its place beside a point of another route, at a fixed offset from it.
class ZOR_HOST_API ZORIL3gParallelPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gParallelPoint);

  /// The point of the other route, or an import of it.
  virtual HRESULT GetReferencePoint(ZOROmxSR<ZORISpecObject>& osrReferencePoint) const = 0;
  /// The point keeps its place: it takes the offset from the new reference that it has now.
  virtual HRESULT SetReferencePoint(const ZORISpecObject* ipReferencePoint) = 0;

  // A parallel route chains its points. Each names the point before it; the next is the one that names it. S_OK and
  // null where there is none.

  virtual HRESULT GetPreviousPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const = 0;
  virtual HRESULT GetNextPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const = 0;
  /// Makes this point the next of that one, which must be a parallel point. E_INVALIDARG otherwise.
  virtual HRESULT SetPreviousPoint(const ZORISpecObject* ipPoint) = 0;
  virtual HRESULT ResetPreviousPoint() = 0;
  /// The reference point of the next point of the chain: the way the master route goes on from here.
  virtual HRESULT GetNextReferencePoint(ZOROmxSR<ZORISpecObject>& osrPoint) const = 0;
  virtual HRESULT SetNextReferencePoint(const ZORISpecObject* ipPoint) = 0;

  /// Millimetres, in the point's part.
  virtual HRESULT GetCoordinates(double oCoordinates[3]) const = 0;
  /// Moves the point there, keeping its reference. E_INVALIDARG for coordinates that are not finite.
  virtual HRESULT SetCoordinates(const double iCoordinates[3]) = 0;
};

using ZORIL3gParallelPoint_var = ZOROmxQIPtr<ZORIL3gParallelPoint>;

/// Makes a parallel point in the part of its reference point, at an offset from it in millimetres.
ZOR_HOST_API HRESULT ZORL3gCreateParallelPoint(ZORISpecObject* ipReferencePoint, const ZORMathVector& iOffset,
                                               ZOROmxSR<ZORISpecObject>& osrPoint);

/// A route point at some length from a reference point, along or against a direction.
class ZOR_HOST_API ZORIL3gGeomDirectionalPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomDirectionalPoint);

  virtual HRESULT GetReferencePoint(ZOROmxSR<ZORISpecObject>& osrReferencePoint) const = 0;
  /// A `ZORIGSMDirection`. Its element is a line, or a boundary element of a port's axis system.
  virtual HRESULT GetDirection(ZOROmxSR<ZORISpecObject>& osrDirection) const = 0;
  /// Millimetres.
  virtual HRESULT GetLength(double& odLength) const = 0;
  virtual HRESULT SetLength(double idLength) = 0;
  /// The live parameter of that length.
  virtual HRESULT GetLengthParameter(ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
};

using ZORIL3gGeomDirectionalPoint_var = ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>;

/// Makes free route points. The container of a part answers it.
class ZOR_HOST_API ZORIL3dGeometryFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dGeometryFactory);

  /// A point by coordinates, under the route of that part. E_INVALIDARG for coordinates that are not finite.
  virtual HRESULT CreatePoint(const ZORMathPoint& iCoordinates, const ZORBaseUnknown* ipPart,
                              ZOROmxSR<ZORISpecObject>& osrPoint, int iHidden, int iUpdate) = 0;
};

/// Moves the points of a route. Its main sweep answers it.
class ZOR_HOST_API ZORIL3gManipulateRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gManipulateRoute);

  /// Gives new coordinates to the point at that position, from 1. E_INVALIDARG when there is none, E_FAIL when it is
  /// no point by coordinates.
  virtual HRESULT MovePoint(int iPosition, const ZORMathVector& iCoordinates) = 0;
};

/// Makes a port point of a route, at three offsets (millimetres) along the axes of a port in the route's part.
ZOR_HOST_API HRESULT ZORL3gCreatePortPoint(ZORISpecObject* ipRoute, const ZORRawColldouble& ilOffsets,
                                           ZORISpecObject* ipPortAxis, ZOROmxSR<ZORISpecObject>& osrPoint);

class ZOR_HOST_API ZORFluCreateGeoServices {
public:
  /// A point where the ray from the first point through the second first meets the surface of a flexible route's
  /// sweep, whose round section has that outside diameter (a length parameter). Both points are read in the sweep's
  /// frame, and the point is made in the sweep's part. E_INVALIDARG for a null input or two equal points, E_FAIL when
  /// the sweep has no curve or the ray misses.
  static HRESULT CreatePOFPoint(ZORISpecObject* ipSweep, const ZORIKpxParm* ipDiameter, const ZORMathPoint& iFirst,
                                const ZORMathPoint& iSecond, ZOROmxSR<ZORISpecObject>& osrPoint);
};
