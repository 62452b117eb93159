#pragma once

#include "ZOREbmFwd.h"

// What a control point answers according to its kind.

/// What both kinds of port point tell. Query for one of the kinds.
class ZOR_HOST_API ZOREbmCPOnPort : public virtual ZORBaseUnknown {
public:
  /// The port's axis system, in the part of the branch.
  virtual HRESULT GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const = 0;
  /// The origin of that axis system.
  virtual HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const = 0;
  virtual HRESULT GetPortAlignment(ZORMathVector& oAlignment) const = 0;
  virtual HRESULT GetPortOrientation(ZORMathVector& oOrientation) const = 0;
};

/// On a port where the branch ends.
class ZOR_HOST_API ZORIEbmCPPortPoint : public virtual ZOREbmCPOnPort {
  ZOR_INTERFACE(ZORIEbmCPPortPoint);
};

/// On a port that the branch passes through.
class ZOR_HOST_API ZORIEbmCPHolePortPoint : public virtual ZOREbmCPOnPort {
  ZOR_INTERFACE(ZORIEbmCPHolePortPoint);
};

/// The second point of a two-points port.
class ZOR_HOST_API ZORIEbmCPOffsetPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPOffsetPoint);

  virtual HRESULT GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const = 0;
};

/// Where the branch enters a support.
class ZOR_HOST_API ZORIEbmCPSupportEntryPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPSupportEntryPoint);

  /// S_FALSE when there is none.
  virtual HRESULT GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportExitPoint) const = 0;
  virtual HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const = 0;
  virtual HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const = 0;
  virtual HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const = 0;
};

/// Where the branch leaves a support.
class ZOR_HOST_API ZORIEbmCPSupportExitPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPSupportExitPoint);

  /// S_FALSE when there is none.
  virtual HRESULT GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportEntryPoint) const = 0;
  virtual HRESULT GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const = 0;
  virtual HRESULT GetBasePlane(ZOROmxSR<ZORBaseUnknown>& osrBasePlane) const = 0;
  /// The plane on which the entry point is projected.
  virtual HRESULT GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const = 0;
};

/// A control point that may have a directional point.
class ZOR_HOST_API ZORIEbmCPManagerOfDP : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPManagerOfDP);

  virtual HRESULT HasDirectionalPoint(bool& obHasDirectionalPoint) const = 0;
  /// Null when it has none.
  virtual HRESULT GetDirectionalPoint(ZOROmxSR<ZORIEbmControlPoint>& osrCPDirectionalPoint) const = 0;
  virtual HRESULT GetDirection(ZORMathVector& oDirection) const = 0;
};

/// A free point, which may impose a tangent. Coordinates are millimetres.
class ZOR_HOST_API ZORIEbmCPPassingPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPPassingPoint);

  virtual HRESULT GetTangentDirection(ZORMathVector& oDirection) const = 0;
  virtual HRESULT SetTangentDirection(const ZORMathVector& iDirection) = 0;
  virtual HRESULT SetTangentFeature(ZORBaseUnknown* ipTangencyFeature) = 0;
  /// S_FALSE when no element gives the tangent.
  virtual HRESULT GetTangentFeature(ZOROmxSR<ZORBaseUnknown>& osrTangencyFeature) const = 0;
  virtual HRESULT ReverseTangency() = 0;
  virtual HRESULT RemoveTangency() = 0;

  /// The element that the coordinates refer to, which may be null.
  virtual HRESULT GetRelativeReference(ZOROmxSR<ZORBaseUnknown>& osrReference) const = 0;
  virtual HRESULT GetRelativePosition(ZORMathVector& oCoordinates) const = 0;
  virtual HRESULT SetRelativePosition(const ZORMathVector& iCoordinates) = 0;
};

/// Keeps the curve straight over a length beside another control point.
class ZOR_HOST_API ZORIEbmCPFlexDirectionalPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmCPFlexDirectionalPoint);

  virtual HRESULT GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrReferencePoint) const = 0;
  /// Live: valuate it to move the point.
  virtual HRESULT GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrZadParmDirLength) = 0;
};
