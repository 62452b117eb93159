#pragma once

#include "ZORSpan.h"

/// Anything that stands at one point: the geometry of a vertex, or a point feature.
class ZOR_HOST_API ZORPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORPoint);
  virtual ZORMathPoint GetMathPoint() const = 0;
};
using ZORPoint_var = ZOROmxQIPtr<ZORPoint>;

class ZOR_HOST_API ZORCartesianPoint : public ZORPoint {
public:
  explicit ZORCartesianPoint(const ZORMathPoint& iPoint) : m_point(iPoint) {}
  ZORMathPoint GetMathPoint() const override { return m_point; }

private:
  ZORMathPoint m_point;
};

/// Anything that is a plane, such as a plane feature.
class ZOR_HOST_API ZORPlane : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORPlane);
  virtual ZORMathPlane GetMathPlane() const = 0;
};
using ZORPlane_var = ZOROmxQIPtr<ZORPlane>;

/// A place on a curve: the length from its start.
using ZORCrvParam = double;

/// A stretch of a curve; empty by default.
struct ZORCrvLimits {
  ZORCrvParam low = HUGE_VAL;
  ZORCrvParam high = -HUGE_VAL;

  bool IsEmpty() const { return low > high; }
};

enum class ZORCrvEvalCommand { EvalFirstDerivative, EvalSecondDerivative };

/// The place of a curve or wire that is nearest to some point.
struct ZORProjection {
  double length = 0.0;
  double distance = HUGE_VAL;
};

/// Spans that follow each other, parameterised by length from 0. It never changes, and places outside it are taken
/// as its nearer end.
class ZOR_HOST_API ZORCurve : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORCurve);
  /// Takes at least one span.
  explicit ZORCurve(std::vector<ZORSpan> iSpans);

  double GetLength() const { return m_ends.back(); }
  ZORCrvLimits GetLimits() const { return {0.0, GetLength()}; }
  ZORMathBox GetBox() const { return m_tree.GetBox(); }

  /// At a corner, the state just after it.
  ZORCurveState Eval(ZORCrvParam iParam) const;
  ZORMathVector Eval(ZORCrvParam iParam, ZORCrvEvalCommand iCommand) const;
  /// The first of the nearest places.
  ZORProjection Project(const ZORMathPoint& iPoint) const;
  /// The separate places, in order, where the curve passes within the tolerance of the point.
  std::vector<ZORCrvParam> Locate(const ZORMathPoint& iPoint, double iTolerance) const;
  /// Corners between spans do not count. 0 over empty limits.
  double GetMaxCurvature(const ZORCrvLimits& iLimits) const;
  ZOROmxSR<ZORCurve> Transformed(const ZORMathTransformation& iMotion) const;

private:
  ZORProjection m_ProjectOn(std::size_t iSpan, const ZORMathPoint& iPoint) const;

  std::vector<ZORSpan> m_spans;
  std::vector<double> m_ends;
  ZORBoxTree m_tree;
};
