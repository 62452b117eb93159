#pragma once

#include "ZORYraMathServices.h"

/// Where a new branch leaves a straight segment of a rigid route. Lengths are millimetres.
class ZORBranchPlacement {
public:
  /// A branch that leaves in a direction, at an offset from the start of the segment.
  ZORBranchPlacement(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, double idCurveOffset,
                     const ZORMathDirection& iDirection)
      : m_along(iEnd - iStart), m_direction(iDirection), m_base(iStart + m_along * idCurveOffset),
        m_dOffset(idCurveOffset), m_dLength(iStart.DistanceTo(iEnd))
  {}

  /// E_INVALIDARG for a branch that starts beyond the end of the segment or runs along it.
  HRESULT Check() const
  {
    const double angle = m_direction.GetAngleTo(m_along);
    const bool bBeyond = ZORYraMathServices::IsGreaterThan(m_dOffset, m_dLength, s_tolerance);
    return bBeyond || s_IsZero(angle) || s_IsZero(ZORPI - angle) ? E_INVALIDARG : S_OK;
  }

  /// Moves the branch sideways on the face of a duct that it leaves through. Unless the offset is 0, a branch that
  /// leans towards both axes of the section has no such face: E_INVALIDARG.
  HRESULT ShiftSideways(const ZORMathVector& iSectionVector, double idOffset)
  {
    if (s_IsZero(idOffset)) return S_OK;

    const ZORMathDirection first = iSectionVector;
    const ZORMathDirection second = first ^ -m_along;
    const double alongFirst = first * m_direction;
    const double alongSecond = second * m_direction;
    if (!s_IsZero(alongFirst) && !s_IsZero(alongSecond)) return E_INVALIDARG;

    if (std::abs(alongSecond) < std::abs(alongFirst) - s_tolerance)
      m_base += second * (alongFirst < -s_tolerance ? idOffset : -idOffset);
    else
      m_base += first * (alongSecond < 0.0 ? -idOffset : idOffset);
    return S_OK;
  }

  const ZORMathPoint& GetBasePoint() const { return m_base; }
  /// The far end of the construction line that shows the branch's direction.
  ZORMathPoint GetEndPoint() const { return m_base + m_direction * s_constructionLength; }

private:
  static constexpr double s_tolerance = 0.001;
  static constexpr double s_constructionLength = 200.0;

  static bool s_IsZero(double idValue) { return std::abs(idValue) <= s_tolerance; }

  ZORMathDirection m_along;
  ZORMathDirection m_direction;
  ZORMathPoint m_base;
  double m_dOffset;
  double m_dLength;
};
