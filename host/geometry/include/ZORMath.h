#pragma once

#include "ZORList.h"

#include <cmath>
#include <iosfwd>
#include <numbers>
#include <string>

// The values of geometry. Lengths are millimetres, angles radians.

inline constexpr double ZORPI = std::numbers::pi;
inline constexpr double ZORMillimetresPerMetre = 1000.0;
/// Points that are nearer than this are one point.
inline constexpr double ZORResolution = 0.001;
/// Below this a computed quantity is rounding noise.
inline constexpr double ZOREpsilon = 1e-12;

/// Whether a real may be kept in the model. No store holds NaN or an infinity: a write of one is refused, with
/// E_INVALIDARG, and the value held is kept.
inline bool ZORIsStorable(double iValue)
{
  return std::isfinite(iValue);
}

/// The tolerances of a model.
class ZORTolerance {
public:
  double ResolutionForLengthTest() const { return m_resolution; }

private:
  double m_resolution = ZORResolution;
};

/// The tolerances of every model of this modeler.
inline const ZORTolerance& ZORGetDefaultTolerance()
{
  static const ZORTolerance tolerance;
  return tolerance;
}

/// The coordinates that points and vectors have in common.
class ZORMathCoordinates {
public:
  constexpr ZORMathCoordinates() = default;
  constexpr ZORMathCoordinates(double iX, double iY, double iZ) : m_x(iX), m_y(iY), m_z(iZ) {}

  constexpr double GetX() const { return m_x; }
  constexpr double GetY() const { return m_y; }
  constexpr double GetZ() const { return m_z; }
  /// Axis 0, 1 or 2.
  constexpr double operator[](int iAxis) const { return iAxis == 0 ? m_x : iAxis == 1 ? m_y : m_z; }
  bool IsFinite() const { return std::isfinite(m_x) && std::isfinite(m_y) && std::isfinite(m_z); }
  bool operator==(const ZORMathCoordinates&) const = default;

protected:
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
};

ZOR_HOST_API std::ostream& operator<<(std::ostream& ioStream, const ZORMathCoordinates& iCoordinates);

inline bool ZORIsStorable(const ZORMathCoordinates& iCoordinates)
{
  return iCoordinates.IsFinite();
}

/// `*` of two vectors is their dot product, `^` their cross product.
class ZORMathVector : public ZORMathCoordinates {
public:
  using ZORMathCoordinates::ZORMathCoordinates;

  friend ZORMathVector operator+(const ZORMathVector& iA, const ZORMathVector& iB)
  {
    return {iA.m_x + iB.m_x, iA.m_y + iB.m_y, iA.m_z + iB.m_z};
  }
  friend ZORMathVector operator-(const ZORMathVector& iA, const ZORMathVector& iB)
  {
    return {iA.m_x - iB.m_x, iA.m_y - iB.m_y, iA.m_z - iB.m_z};
  }
  friend ZORMathVector operator*(const ZORMathVector& iA, double iK) { return {iA.m_x * iK, iA.m_y * iK, iA.m_z * iK}; }
  friend ZORMathVector operator*(double iK, const ZORMathVector& iA) { return iA * iK; }
  friend ZORMathVector operator/(const ZORMathVector& iA, double iK) { return {iA.m_x / iK, iA.m_y / iK, iA.m_z / iK}; }
  friend double operator*(const ZORMathVector& iA, const ZORMathVector& iB)
  {
    return iA.m_x * iB.m_x + iA.m_y * iB.m_y + iA.m_z * iB.m_z;
  }
  friend ZORMathVector operator^(const ZORMathVector& iA, const ZORMathVector& iB)
  {
    return {iA.m_y * iB.m_z - iA.m_z * iB.m_y, iA.m_z * iB.m_x - iA.m_x * iB.m_z, iA.m_x * iB.m_y - iA.m_y * iB.m_x};
  }
  ZORMathVector operator-() const { return ZORMathVector() - *this; }
  ZORMathVector& operator+=(const ZORMathVector& iOther) { return *this = *this + iOther; }
  ZORMathVector& operator-=(const ZORMathVector& iOther) { return *this = *this - iOther; }
  ZORMathVector& operator*=(double iK) { return *this = *this * iK; }
  bool operator==(const ZORMathVector&) const = default;

  double SquareNorm() const { return *this * *this; }
  double Norm() const { return std::sqrt(SquareNorm()); }
  /// The zero vector stays zero.
  ZORMathVector Normalized() const
  {
    const double norm = Norm();
    return norm > 0.0 ? *this / norm : *this;
  }
  /// 0 to pi; 0 when either vector is zero.
  double GetAngleTo(const ZORMathVector& iOther) const { return std::atan2((*this ^ iOther).Norm(), *this * iOther); }
  /// What is left without the component along a unit vector.
  ZORMathVector Across(const ZORMathVector& iUnit) const { return *this - iUnit * (*this * iUnit); }
};

/// A unit vector. Whatever it is made from is normalised; a zero vector gives (1, 0, 0).
class ZOR_HOST_API ZORMathDirection : public ZORMathVector {
public:
  constexpr ZORMathDirection() : ZORMathVector(1.0, 0.0, 0.0) {}
  ZORMathDirection(double iX, double iY, double iZ) : ZORMathDirection(ZORMathVector(iX, iY, iZ)) {}
  ZORMathDirection(const ZORMathVector& iVector)
      : ZORMathVector(iVector.SquareNorm() > 0.0 ? iVector.Normalized() : ZORMathVector(1.0, 0.0, 0.0))
  {}

  /// Some direction at a right angle to this one, always the same.
  ZORMathDirection GetNormal() const;
};

class ZORMathPoint : public ZORMathCoordinates {
public:
  using ZORMathCoordinates::ZORMathCoordinates;

  ZORMathVector operator-(const ZORMathPoint& iFrom) const
  {
    return {m_x - iFrom.m_x, m_y - iFrom.m_y, m_z - iFrom.m_z};
  }
  ZORMathPoint operator+(const ZORMathVector& iMove) const
  {
    return {m_x + iMove.GetX(), m_y + iMove.GetY(), m_z + iMove.GetZ()};
  }
  ZORMathPoint operator-(const ZORMathVector& iMove) const { return *this + -iMove; }
  ZORMathPoint& operator+=(const ZORMathVector& iMove) { return *this = *this + iMove; }
  bool operator==(const ZORMathPoint&) const = default;

  double SquareDistanceTo(const ZORMathPoint& iOther) const { return (*this - iOther).SquareNorm(); }
  double DistanceTo(const ZORMathPoint& iOther) const { return (*this - iOther).Norm(); }
  /// The point at that fraction of the way to another.
  ZORMathPoint Towards(const ZORMathPoint& iOther, double iFraction) const
  {
    return *this + (iOther - *this) * iFraction;
  }
  /// The vector from the origin.
  ZORMathVector AsVector() const { return {m_x, m_y, m_z}; }
};

/// An endless line. One that is given by two points remembers how far apart they were.
class ZORMathLine {
public:
  ZORMathLine() = default;
  ZORMathLine(const ZORMathPoint& iOrigin, const ZORMathVector& iDirection) : m_origin(iOrigin), m_direction(iDirection)
  {}
  ZORMathLine(const ZORMathPoint& iOrigin, const ZORMathPoint& iThrough)
      : m_origin(iOrigin), m_direction(iThrough - iOrigin), m_scale(iOrigin.DistanceTo(iThrough))
  {}

  double GetScale() const { return m_scale; }
  const ZORMathPoint& GetOrigin() const { return m_origin; }
  const ZORMathDirection& GetDirection() const { return m_direction; }
  ZORMathPoint PointAt(double iDistance) const { return m_origin + m_direction * iDistance; }
  ZORMathPoint Project(const ZORMathPoint& iPoint) const { return PointAt((iPoint - m_origin) * m_direction); }
  double DistanceTo(const ZORMathPoint& iPoint) const { return (iPoint - m_origin).Across(m_direction).Norm(); }

private:
  ZORMathPoint m_origin;
  ZORMathDirection m_direction;
  double m_scale = HUGE_VAL;
};

/// A right-handed frame of unit vectors at right angles; the absolute one by default.
class ZOR_HOST_API ZORMathAxis {
public:
  ZORMathAxis() = default;
  /// The second direction is squared up against the first.
  ZORMathAxis(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond);
  /// The third direction only serves to recover one of the others that is missing.
  ZORMathAxis(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond,
              const ZORMathVector& iThird);

  const ZORMathPoint& GetOrigin() const { return m_origin; }
  void SetOrigin(const ZORMathPoint& iOrigin) { m_origin = iOrigin; }
  const ZORMathDirection& GetFirstDirection() const { return m_first; }
  const ZORMathDirection& GetSecondDirection() const { return m_second; }
  const ZORMathDirection& GetThirdDirection() const { return m_third; }
  bool operator==(const ZORMathAxis&) const = default;

  /// Whether an origin and two directions give a frame as they stand: all finite, the first direction not zero, the
  /// second neither zero nor along the first. The constructor would make up a direction for the others.
  static bool IsSpannedBy(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond);

private:
  ZORMathPoint m_origin;
  ZORMathDirection m_first{1.0, 0.0, 0.0};
  ZORMathDirection m_second{0.0, 1.0, 0.0};
  ZORMathDirection m_third{0.0, 0.0, 1.0};
};

/// A plane with two directions of its own; the xy plane by default.
class ZOR_HOST_API ZORMathPlane {
public:
  ZORMathPlane() = default;
  ZORMathPlane(const ZORMathPoint& iOrigin, const ZORMathVector& iNormal);
  ZORMathPlane(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond)
      : m_axis(iOrigin, iFirst, iSecond)
  {}
  explicit ZORMathPlane(const ZORMathAxis& iAxis) : m_axis(iAxis) {}

  const ZORMathAxis& GetAxis() const { return m_axis; }
  const ZORMathPoint& GetOrigin() const { return m_axis.GetOrigin(); }
  const ZORMathDirection& GetFirstDirection() const { return m_axis.GetFirstDirection(); }
  const ZORMathDirection& GetSecondDirection() const { return m_axis.GetSecondDirection(); }
  const ZORMathDirection& GetNormal() const { return m_axis.GetThirdDirection(); }
  /// Positive on the side of the normal.
  double SignedDistanceTo(const ZORMathPoint& iPoint) const { return (iPoint - GetOrigin()) * GetNormal(); }
  ZORMathPoint Project(const ZORMathPoint& iPoint) const { return iPoint - GetNormal() * SignedDistanceTo(iPoint); }
  bool operator==(const ZORMathPlane&) const = default;

private:
  ZORMathAxis m_axis;
};

/// A rigid motion; the identity by default. `a * b` applies b first.
class ZOR_HOST_API ZORMathTransformation {
public:
  ZORMathTransformation() = default;
  explicit ZORMathTransformation(const ZORMathVector& iTranslation);
  /// A right-handed turn about a line.
  ZORMathTransformation(double iAngle, const ZORMathLine& iAxis);
  /// From coordinates in that frame to absolute ones.
  explicit ZORMathTransformation(const ZORMathAxis& iFrame) : m_frame(iFrame) {}

  /// Where the absolute frame is taken.
  const ZORMathAxis& GetAxis() const { return m_frame; }
  ZORMathVector GetVector() const { return m_frame.GetOrigin().AsVector(); }
  bool IsIdentity() const { return m_frame == ZORMathAxis(); }
  ZORMathTransformation Inverse() const;

  ZORMathVector operator*(const ZORMathVector& iVector) const
  {
    return m_frame.GetFirstDirection() * iVector.GetX() + m_frame.GetSecondDirection() * iVector.GetY() +
           m_frame.GetThirdDirection() * iVector.GetZ();
  }
  ZORMathPoint operator*(const ZORMathPoint& iPoint) const { return m_frame.GetOrigin() + *this * iPoint.AsVector(); }
  ZORMathDirection operator*(const ZORMathDirection& iDirection) const { return *this * ZORMathVector(iDirection); }
  ZORMathLine operator*(const ZORMathLine& iLine) const
  {
    return {*this * iLine.GetOrigin(), *this * iLine.GetDirection()};
  }
  ZORMathAxis operator*(const ZORMathAxis& iAxis) const;
  ZORMathPlane operator*(const ZORMathPlane& iPlane) const { return ZORMathPlane(*this * iPlane.GetAxis()); }
  ZORMathTransformation operator*(const ZORMathTransformation& iFirst) const
  {
    return ZORMathTransformation(*this * iFirst.m_frame);
  }
  bool operator==(const ZORMathTransformation&) const = default;

private:
  ZORMathAxis m_frame;
};

/// Coordinates, an axis and a motion as the model's description writes them: exactly, in parentheses.
ZOR_HOST_API std::string ZORDescribe(const ZORMathCoordinates& iCoordinates);
ZOR_HOST_API std::string ZORDescribe(const ZORMathAxis& iAxis);
ZOR_HOST_API std::string ZORDescribe(const ZORMathTransformation& iMotion);

inline bool ZORIsStorable(const ZORMathAxis& iAxis)
{
  return ZORIsStorable(iAxis.GetOrigin()) && ZORIsStorable(iAxis.GetFirstDirection()) &&
         ZORIsStorable(iAxis.GetSecondDirection()) && ZORIsStorable(iAxis.GetThirdDirection());
}

inline bool ZORIsStorable(const ZORMathTransformation& iTransformation)
{
  return ZORIsStorable(iTransformation.GetAxis());
}

using ZORListValZORMathPoint = ZORList<ZORMathPoint>;
using ZORListValZORMathVector = ZORList<ZORMathVector>;
using ZORListPtrZORMathPoint = ZORList<ZORMathPoint*>;
