#pragma once

#include "ZORSpan.h"

/// The shapes that a flexible curve can take between two points, with given tangents there.
class ZORFlexSlice {
public:
  ZORFlexSlice(const ZORMathPoint& iStart, const ZORMathVector& iStartTangent, const ZORMathPoint& iEnd,
               const ZORMathVector& iEndTangent);

  double GetChordLength() const { return m_start.DistanceTo(m_end); }
  double GetTautLength() const { return m_tautLength; }

  /// Appends the shape of that length, which is not less than the chord's.
  void Append(std::vector<ZORSpan>& ioSpans, double iLength) const;

private:
  /// The shapes form one family that grows longer: 0 is the chord, 1 the taut shape, and beyond that it sags.
  void m_AppendShape(std::vector<ZORSpan>& ioSpans, double iLooseness) const;
  double m_LengthOf(double iLooseness) const;
  double m_LoosenessFor(double iLength) const;

  ZORMathPoint m_start;
  ZORMathPoint m_end;
  ZORMathVector m_startSpeed;
  ZORMathVector m_endSpeed;
  ZORMathVector m_sag;     ///< across the chord, and as long
  double m_tautSag = 0.0;  ///< makes room to turn round when a tangent points straight back
  bool m_straight = false; ///< when taut
  double m_tautLength = 0.0;
};
