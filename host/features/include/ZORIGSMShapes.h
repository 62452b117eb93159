#pragma once

#include "ZORIKpxParm.h"
#include "ZORISpecObject.h"
#include "ZORMath.h"

// Generative shapes. Their parameters are live, in metres and radians. An input that was deleted reads null.

class ZOR_HOST_API ZORIGSMProceduralView : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMProceduralView);

  /// Puts the feature in that set or, when none is given and it has no father yet, in the part's current tool.
  virtual HRESULT InsertInProceduralView(const ZORIDescendants* ipFather = nullptr) = 0;
};

using ZORIGSMProceduralView_var = ZOROmxQIPtr<ZORIGSMProceduralView>;

class ZOR_HOST_API ZORIGSMDirection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMDirection);

  /// The components as they were given, in millimetres, or the element's unit direction.
  virtual HRESULT GetCoordinates(ZORMathVector& oComponents) const = 0;
  /// The line, plane or boundary element that gives the direction; null for a direction by components.
  virtual ZORISpecObject_var GetElement() const = 0;
};

using ZORIGSMDirection_var = ZOROmxQIPtr<ZORIGSMDirection>;

class ZOR_HOST_API ZORIGSMPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMPoint);
};

using ZORIGSMPoint_var = ZOROmxQIPtr<ZORIGSMPoint>;

/// A point by coordinates, measured from a reference point or else from the origin.
class ZOR_HOST_API ZORIGSMPointCoord : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMPointCoord);

  virtual HRESULT GetCoordinates(ZORIKpxParm_var& ospX, ZORIKpxParm_var& ospY, ZORIKpxParm_var& ospZ) const = 0;
  /// Millimetres.
  virtual HRESULT SetCoordinates(const ZORMathPoint& iCoordinates) = 0;
  /// S_OK and null when there is none.
  virtual HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const = 0;
  virtual HRESULT SetReferencePoint(const ZORISpecObject* ipPoint) = 0;
};

using ZORIGSMPointCoord_var = ZOROmxQIPtr<ZORIGSMPointCoord>;

/// A feature that is a curve: the curve of a rigid route, or a flexible curve. It adds no operation.
class ZOR_HOST_API ZORIEngCurve : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEngCurve);
};

/// A point at a signed length along a curve, from a reference point or else from the start. A line is endless.
class ZOR_HOST_API ZORIGSMPointOnCurve : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMPointOnCurve);

  virtual HRESULT GetCurve(ZORISpecObject_var& ospCurve) const = 0;
  /// S_OK and null when there is none.
  virtual HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const = 0;
  virtual HRESULT SetReferencePoint(const ZORISpecObject* ipPoint) = 0;
  virtual HRESULT GetLength(ZORIKpxParm_var& ospLength) const = 0;
  virtual HRESULT SetLength(ZORIKpxParm* ipLength) = 0;
};

using ZORIGSMPointOnCurve_var = ZOROmxQIPtr<ZORIGSMPointOnCurve>;

/// A point by two lengths along the directions of a plane.
class ZOR_HOST_API ZORIGSMPointOnPlane : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMPointOnPlane);

  virtual HRESULT GetCoordinates(ZORIKpxParm_var& ospH, ZORIKpxParm_var& ospV) const = 0;
  virtual HRESULT SetCoordinates(ZORIKpxParm* ipH, ZORIKpxParm* ipV) = 0;
};

using ZORIGSMPointOnPlane_var = ZOROmxQIPtr<ZORIGSMPointOnPlane>;

class ZOR_HOST_API ZORIGSMLine : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMLine);
};

using ZORIGSMLine_var = ZOROmxQIPtr<ZORIGSMLine>;

/// A line from a point of a curve, at an angle to the curve's tangent, drawn from a start length to an end length.
class ZOR_HOST_API ZORIGSMLineAngle : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMLineAngle);

  virtual HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const = 0;
  virtual HRESULT GetAngle(ZORIKpxParm_var& ospAngle) const = 0;
  virtual HRESULT SetAngle(ZORIKpxParm* ipAngle) = 0;
  virtual HRESULT GetLengths(ZORIKpxParm_var& ospStart, ZORIKpxParm_var& ospEnd) const = 0;
  virtual HRESULT SetLengths(ZORIKpxParm* ipStart, ZORIKpxParm* ipEnd) = 0;
};

using ZORIGSMLineAngle_var = ZOROmxQIPtr<ZORIGSMLineAngle>;

/// A point projected on a plane.
class ZOR_HOST_API ZORIGSMProject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMProject);

  virtual HRESULT GetElemToProject(ZORISpecObject_var& ospElement) const = 0;
  virtual HRESULT GetSupport(ZORISpecObject_var& ospSupport) const = 0;
};

using ZORIGSMProject_var = ZOROmxQIPtr<ZORIGSMProject>;

/// A point moved along a direction.
class ZOR_HOST_API ZORIGSMTranslate : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMTranslate);

  virtual HRESULT GetElemToTranslate(ZORISpecObject_var& ospElement) const = 0;
};

using ZORIGSMTranslate_var = ZOROmxQIPtr<ZORIGSMTranslate>;

/// Makes shapes in a container. They stand in no set, and are computed at once if their inputs allow it.
/// A missing input gives null.
class ZOR_HOST_API ZORIGSMFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGSMFactory);

  virtual ZORISpecObject_var CreatePoint(ZORIKpxParm* ipX, ZORIKpxParm* ipY, ZORIKpxParm* ipZ) = 0;
  /// Millimetres.
  virtual ZORISpecObject_var CreatePoint(const ZORMathPoint& iCoordinates) = 0;
  /// The reference point may be null.
  virtual ZORISpecObject_var CreatePointOnCurve(const ZORISpecObject* ipCurve, const ZORISpecObject* ipReferencePoint,
                                                ZORIKpxParm* ipLength) = 0;
  virtual ZORIGSMDirection_var CreateDirection(ZORIKpxParm* ipX, ZORIKpxParm* ipY, ZORIKpxParm* ipZ) = 0;
  virtual ZORIGSMDirection_var CreateDirection(const ZORISpecObject* ipElement) = 0;
  virtual ZORISpecObject_var CreateLine(const ZORISpecObject* ipFirst, const ZORISpecObject* ipSecond) = 0;
  /// A fixed plane; null for one that is not finite.
  virtual ZORISpecObject_var CreatePlane(const ZORMathPlane& iPlane) = 0;
  /// Along the plane's normal.
  virtual ZORISpecObject_var CreateProject(const ZORISpecObject* ipPoint, const ZORISpecObject* ipPlane) = 0;
  virtual ZORISpecObject_var CreateTranslate(const ZORISpecObject* ipPoint, const ZORIGSMDirection* ipDirection,
                                             ZORIKpxParm* ipDistance) = 0;
};

using ZORIGSMFactory_var = ZOROmxQIPtr<ZORIGSMFactory>;
