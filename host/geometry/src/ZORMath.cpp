/*
 * Builds right-handed orthonormal frames and the rigid motions that rest on them. A motion is
 * stored as the frame to which it carries the standard one, so turning, inverting and combining
 * motions all come down to computing an origin and two directions. The ZORMathAxis constructor
 * then makes these square and derives the third.
 */
#include "ZORMath.h"
#include "ZORModelDescription.h"

#include <ostream>

std::ostream& operator<<(std::ostream& ioStream, const ZORMathCoordinates& iCoordinates)
{
  return ioStream << '(' << iCoordinates.GetX() << ", " << iCoordinates.GetY() << ", " << iCoordinates.GetZ() << ')';
}

ZORMathDirection ZORMathDirection::GetNormal() const
{
  // The cross product with Z fades as the direction nears Z, so beyond 0.9 the part of X square to
  // it is used instead. Direction X gives Y, and direction Z gives X.
  const bool upright = std::abs(m_z) > 0.9;
  return upright ? ZORMathVector(1.0, 0.0, 0.0).Across(*this) : ZORMathVector(0.0, 0.0, 1.0) ^ *this;
}

ZORMathAxis::ZORMathAxis(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond)
    : m_origin(iOrigin), m_first(iFirst)
{
  // The first direction is kept exactly and the second gives way. A second one parallel to the
  // first is replaced by some normal of the first.
  const ZORMathVector across = iSecond.Normalized().Across(m_first);
  m_second = across.Norm() > 1e-9 ? ZORMathDirection(across) : m_first.GetNormal();
  m_third = m_first ^ m_second;
}

bool ZORMathAxis::IsSpannedBy(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond)
{
  // A vector so long that its square overflows has no direction that can be computed.
  const double firstSquare = iFirst.SquareNorm();
  if (!ZORIsStorable(iOrigin) || !ZORIsStorable(firstSquare) || !ZORIsStorable(iSecond.SquareNorm())) return false;
  if (!(firstSquare > 0.0)) return false;
  // The same limit as in the constructor, so true means that the given second direction will be
  // used.
  return iSecond.Normalized().Across(iFirst.Normalized()).Norm() > 1e-9;
}

// The third vector serves just to fill in for a first or second of zero length. Otherwise it is
// ignored, so a left-handed triple yields a right-handed frame.
ZORMathAxis::ZORMathAxis(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst, const ZORMathVector& iSecond,
                         const ZORMathVector& iThird)
    : ZORMathAxis(iOrigin, iFirst.Norm() > 0.0 ? iFirst : iSecond ^ iThird,
                  iSecond.Norm() > 0.0 ? iSecond : iThird ^ iFirst)
{}

ZORMathPlane::ZORMathPlane(const ZORMathPoint& iOrigin, const ZORMathVector& iNormal)
{
  const ZORMathDirection normal(iNormal);
  const ZORMathDirection first = normal.GetNormal();
  // Crossing the first direction with this second one gives back the normal, which thus becomes
  // the third direction.
  m_axis = ZORMathAxis(iOrigin, first, normal ^ first);
}

ZORMathTransformation::ZORMathTransformation(const ZORMathVector& iTranslation)
{
  m_frame.SetOrigin(ZORMathPoint() + iTranslation);
}

ZORMathTransformation::ZORMathTransformation(double iAngle, const ZORMathLine& iAxis)
{
  const auto turned = [&](const ZORMathVector& iVector) {
    const ZORMathVector across = iVector.Across(iAxis.GetDirection());
    return iVector - across + across * std::cos(iAngle) + (iAxis.GetDirection() ^ across) * std::sin(iAngle);
  };
  // A point p goes to o + R(p - o), so the frame's origin is o - R(o). A half turn about the
  // Z-parallel line through (1, 0, 0) carries the origin to (2, 0, 0).
  m_frame = ZORMathAxis(iAxis.GetOrigin() - turned(iAxis.GetOrigin().AsVector()), turned({1.0, 0.0, 0.0}),
                        turned({0.0, 1.0, 0.0}));
}

ZORMathTransformation ZORMathTransformation::Inverse() const
{
  // The frame is orthonormal, so taking components along its directions undoes the rotation
  // without solving anything.
  const auto inFrame = [this](const ZORMathVector& iVector) {
    return ZORMathVector(iVector * m_frame.GetFirstDirection(), iVector * m_frame.GetSecondDirection(),
                         iVector * m_frame.GetThirdDirection());
  };
  return ZORMathTransformation(
      ZORMathAxis(ZORMathPoint() - inFrame(GetVector()), inFrame({1.0, 0.0, 0.0}), inFrame({0.0, 1.0, 0.0})));
}

ZORMathAxis ZORMathTransformation::operator*(const ZORMathAxis& iAxis) const
{
  if (IsIdentity()) return iAxis;
  return {*this * iAxis.GetOrigin(), *this * iAxis.GetFirstDirection(), *this * iAxis.GetSecondDirection()};
}

std::string ZORDescribe(const ZORMathCoordinates& iCoordinates)
{
  using Writer = ZORModelDescription::Writer;
  return "(" + Writer::Real(iCoordinates.GetX()) + " " + Writer::Real(iCoordinates.GetY()) + " " +
         Writer::Real(iCoordinates.GetZ()) + ")";
}

std::string ZORDescribe(const ZORMathAxis& iAxis)
{
  return ZORDescribe(iAxis.GetOrigin()) + " " + ZORDescribe(iAxis.GetFirstDirection()) + " " +
         ZORDescribe(iAxis.GetSecondDirection()) + " " + ZORDescribe(iAxis.GetThirdDirection());
}

std::string ZORDescribe(const ZORMathTransformation& iMotion)
{
  return iMotion.IsIdentity() ? "identity" : ZORDescribe(iMotion.GetAxis());
}
