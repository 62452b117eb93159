#pragma once

#include "ZORBasicFeatures.h"

// The shapes that a branch is made of. Each takes its late type, and is given its inputs by `Define`.

class ZOR_HOST_API ZORPointOnCurve : public ZORPointFeature, public ZORIGSMPointOnCurve {
public:
  explicit ZORPointOnCurve(const ZORUnicodeString& iuLateType = "GSMPointOnCurve") : ZORPointFeature(iuLateType) {}

  /// The reference point may be null. Millimetres.
  void Define(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipReferencePoint, double idLength);

  HRESULT GetCurve(ZORISpecObject_var& ospCurve) const override;
  HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const override;
  HRESULT SetReferencePoint(const ZORISpecObject* ipPoint) override;
  HRESULT GetLength(ZORIKpxParm_var& ospLength) const override;
  HRESULT SetLength(ZORIKpxParm* ipLength) override;

protected:
  ZORShape Build() override;
};

class ZOR_HOST_API ZORPointOnPlane : public ZORPointFeature, public ZORIGSMPointOnPlane {
public:
  explicit ZORPointOnPlane(const ZORUnicodeString& iuLateType = "GSMPointOnPlane") : ZORPointFeature(iuLateType) {}

  /// Millimetres.
  void Define(const ZORBaseUnknown* ipPlane, double idH, double idV);

  HRESULT GetCoordinates(ZORIKpxParm_var& ospH, ZORIKpxParm_var& ospV) const override;
  HRESULT SetCoordinates(ZORIKpxParm* ipH, ZORIKpxParm* ipV) override;

protected:
  ZORShape Build() override;
  /// The input "Plane", unless a derived class knows better.
  virtual ZORMathPlane GetPlane() const { return RequiredPlane("Plane"); }
};

class ZOR_HOST_API ZORLineAngle : public ZORFeature, public ZORIGSMLine, public ZORIGSMLineAngle {
public:
  explicit ZORLineAngle(const ZORUnicodeString& iuLateType = "GSMLineAngle") : ZORFeature(iuLateType) {}

  /// The line starts at a point of the curve and turns from the tangent there towards the side point.
  /// Radians and millimetres.
  void Define(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipPoint, const ZORBaseUnknown* ipSidePoint,
              double idAngle, double idLength);

  HRESULT GetReferencePoint(ZORISpecObject_var& ospPoint) const override;
  HRESULT GetAngle(ZORIKpxParm_var& ospAngle) const override;
  HRESULT SetAngle(ZORIKpxParm* ipAngle) override;
  HRESULT GetLengths(ZORIKpxParm_var& ospStart, ZORIKpxParm_var& ospEnd) const override;
  HRESULT SetLengths(ZORIKpxParm* ipStart, ZORIKpxParm* ipEnd) override;

protected:
  ZORShape Build() override;
};

/// The unit tangent of a line or a wire where it comes nearest to a point.
ZOR_HOST_API std::optional<ZORMathDirection> ZORTangentNear(const ZORShape& iCurve, const ZORMathPoint& iPoint);
