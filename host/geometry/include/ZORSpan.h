#pragma once

#include "ZORBoxTree.h"

#include <array>

/// A curve at one place, with its derivatives by length.
struct ZORCurveState {
  ZORMathPoint point;
  ZORMathVector tangent;   ///< a unit vector
  ZORMathVector curvature; ///< towards the centre of the bend, as long as one over its radius
};

/// One piece of a curve: a line, an arc or a cubic. Places on it are lengths from its start.
class ZOR_HOST_API ZORSpan {
public:
  static ZORSpan Line(const ZORMathPoint& iStart, const ZORMathPoint& iEnd);
  /// The arc that leaves the start along the tangent and reaches the end; a line when the end lies straight ahead.
  static ZORSpan Arc(const ZORMathPoint& iStart, const ZORMathVector& iTangent, const ZORMathPoint& iEnd);
  /// The cubic with these ends and end derivatives, in as many pieces as it takes to measure it exactly.
  static void AppendCubic(std::vector<ZORSpan>& ioSpans, const ZORMathPoint& iStart, const ZORMathVector& iStartSpeed,
                          const ZORMathPoint& iEnd, const ZORMathVector& iEndSpeed);

  double GetLength() const { return m_length; }
  ZORMathBox GetBox() const;
  ZORCurveState Eval(double iLength) const;
  /// The place nearest to the point.
  double Project(const ZORMathPoint& iPoint) const;
  double GetMaxCurvature(double iFrom, double iTo) const;
  ZORSpan Transformed(const ZORMathTransformation& iMotion) const;

private:
  enum class Kind { Line, Arc, Cubic };

  ZORSpan(Kind iKind, const ZORMathPoint& iOrigin, const std::array<ZORMathVector, 3>& iTerms, double iLength)
      : m_kind(iKind), m_origin(iOrigin), m_terms(iTerms), m_length(iLength)
  {}
  static ZORSpan s_Cubic(const ZORMathPoint& iOrigin, const std::array<ZORMathVector, 3>& iTerms);

  ZORMathPoint m_CubicPoint(double iT) const;
  ZORMathVector m_CubicSpeed(double iT) const;
  ZORCurveState m_CubicState(double iT) const;
  double m_CubicLength(double iT) const;
  double m_CubicParameter(double iLength) const;
  double m_ProjectOnCubic(const ZORMathPoint& iPoint) const;
  void m_AppendMeasured(std::vector<ZORSpan>& ioSpans, double iTolerance, int iDepth) const;

  Kind m_kind;
  ZORMathPoint m_origin;
  /// Line: its direction. Arc: its start tangent and start curvature. Cubic: the factors of t, t^2 and t^3.
  std::array<ZORMathVector, 3> m_terms;
  double m_length;
};
