/*
 * Represents one piece of a curve, a line, an arc or a cubic, and answers questions about it by
 * length from its start. Lines and arcs have closed formulas. A cubic runs on a parameter from 0
 * to 1, so its methods convert between length and parameter through numerical integration.
 * AppendCubic therefore splits a cubic until that integration is accurate over each piece, and the
 * other methods rely on this.
 */
#include "ZORSpan.h"

#include <algorithm>

namespace {

/// Eight-point Gaussian quadrature: offsets from the middle of [-1, 1] and their weights.
constexpr std::array<std::array<double, 2>, 4> Quadrature{{{0.1834346424956498, 0.3626837833783620},
                                                           {0.5255324099163290, 0.3137066458778873},
                                                           {0.7966664774136267, 0.2223810344533745},
                                                           {0.9602898564975363, 0.1012285362903763}}};
constexpr double RelativeLengthError = 1e-11;
// Allows a cubic to end up as at most 65536 pieces.
constexpr int MaxHalvings = 16;
constexpr int Samples = 16;
constexpr int MaxIterations = 60;

/// The sample of [from, to] at which the function is least, and its neighbours: before, at, after.
template <class Function> std::array<double, 3> BracketLeast(double iFrom, double iTo, const Function& iFunction)
{
  // The 17 samples include both ends. The bracket returned spans at most two steps, an eighth of
  // the range, and is cut off at the range's ends.
  const double step = (iTo - iFrom) / Samples;
  double best = iFrom;
  double least = HUGE_VAL;
  for (int i = 0; i <= Samples; ++i) {
    const double value = iFunction(iFrom + step * i);
    if (value >= least) continue;
    least = value;
    best = iFrom + step * i;
  }
  return {std::max(iFrom, best - step), best, std::min(iTo, best + step)};
}

} // namespace

ZORSpan ZORSpan::Line(const ZORMathPoint& iStart, const ZORMathPoint& iEnd)
{
  return {Kind::Line, iStart, {ZORMathDirection(iEnd - iStart)}, iStart.DistanceTo(iEnd)};
}

ZORSpan ZORSpan::Arc(const ZORMathPoint& iStart, const ZORMathVector& iTangent, const ZORMathPoint& iEnd)
{
  const ZORMathDirection tangent(iTangent);
  const ZORMathVector chord = iEnd - iStart;
  const ZORMathVector aside = chord.Across(tangent);
  // An end on the tangent's line has no finite radius, and the division by the curvature below
  // would fail.
  if (aside.Norm() <= ZOREpsilon * chord.Norm()) return Line(iStart, iEnd);

  // The vector points to the centre and is as long as the inverse radius. From (0, 0) along X to
  // (1, 1) it is (0, 1); the chord stands at 45 degrees, so the length is 2 * (pi / 4) / 1, a
  // quarter circle.
  const ZORMathVector curvature = aside * (2.0 / chord.SquareNorm());
  return {Kind::Arc, iStart, {tangent, curvature}, 2.0 * tangent.GetAngleTo(chord) / curvature.Norm()};
}

void ZORSpan::AppendCubic(std::vector<ZORSpan>& ioSpans, const ZORMathPoint& iStart, const ZORMathVector& iStartSpeed,
                          const ZORMathPoint& iEnd, const ZORMathVector& iEndSpeed)
{
  const ZORMathVector chord = iEnd - iStart;
  // Turns end points and end speeds into the coefficients of t, t^2 and t^3. At t = 1 the terms
  // add up to the chord, and their derivative to the end speed.
  const ZORSpan whole = s_Cubic(
      iStart, {iStartSpeed, 3.0 * chord - 2.0 * iStartSpeed - iEndSpeed, iStartSpeed + iEndSpeed - 2.0 * chord});
  whole.m_AppendMeasured(ioSpans, RelativeLengthError * whole.m_length, MaxHalvings);
}

ZORSpan ZORSpan::s_Cubic(const ZORMathPoint& iOrigin, const std::array<ZORMathVector, 3>& iTerms)
{
  ZORSpan cubic(Kind::Cubic, iOrigin, iTerms, 0.0);
  cubic.m_length = cubic.m_CubicLength(1.0);
  return cubic;
}

void ZORSpan::m_AppendMeasured(std::vector<ZORSpan>& ioSpans, double iTolerance, int iDepth) const
{
  const auto& [a, b, c] = m_terms;
  // The halves are the same cubic with t / 2 and (1 + t) / 2 put in for t, so splitting does not
  // alter the curve.
  const ZORSpan first = s_Cubic(m_origin, {a / 2.0, b / 4.0, c / 8.0});
  const ZORSpan second = s_Cubic(m_CubicPoint(0.5), {m_CubicSpeed(0.5) / 2.0, (b + 1.5 * c) / 4.0, c / 8.0});
  // If both halves together measure the same as the whole, the integration can be trusted and the
  // whole is kept. Otherwise the first half goes before the second, to keep the spans in order
  // along the curve.
  if (iDepth > 0 && std::abs(first.m_length + second.m_length - m_length) > iTolerance) {
    first.m_AppendMeasured(ioSpans, iTolerance, iDepth - 1);
    second.m_AppendMeasured(ioSpans, iTolerance, iDepth - 1);
  } else {
    ioSpans.push_back(*this);
  }
}

ZORMathBox ZORSpan::GetBox() const
{
  const auto& [a, b, c] = m_terms;
  ZORMathBox box;
  box.Add(m_origin);
  // These four are the control points of the cubic in Bezier form, whose hull contains the curve.
  // The box can be larger than the curve needs.
  if (m_kind == Kind::Cubic) {
    box.Add(m_origin + a / 3.0);
    box.Add(m_origin + (2.0 * a + b) / 3.0);
    box.Add(m_CubicPoint(1.0));
    return box;
  }
  const ZORMathPoint end = Eval(m_length).point;
  box.Add(end);
  // An arc strays from its chord no farther than its middle does.
  return m_kind == Kind::Arc ? box.Grown(Eval(m_length / 2.0).point.DistanceTo(m_origin.Towards(end, 0.5))) : box;
}

ZORCurveState ZORSpan::Eval(double iLength) const
{
  const double length = std::clamp(iLength, 0.0, m_length);
  if (m_kind == Kind::Cubic) return m_CubicState(m_CubicParameter(length));
  const ZORMathVector& tangent = m_terms[0];
  if (m_kind == Kind::Line) return {m_origin + tangent * length, tangent, {}};

  const double curvature = m_terms[1].Norm();
  const ZORMathVector inwards = m_terms[1] / curvature;
  const double angle = length * curvature;
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  // Twice the squared sine of half the angle equals 1 - cosine, but keeps its digits when the
  // angle is tiny.
  return {m_origin + (tangent * sine + inwards * (2.0 * std::pow(std::sin(angle / 2.0), 2))) / curvature,
          tangent * cosine + inwards * sine, (inwards * cosine - tangent * sine) * curvature};
}

double ZORSpan::Project(const ZORMathPoint& iPoint) const
{
  if (m_kind == Kind::Cubic) return m_ProjectOnCubic(iPoint);
  const ZORMathVector offset = iPoint - m_origin;
  if (m_kind == Kind::Line) return std::clamp(offset * m_terms[0], 0.0, m_length);

  const double curvature = m_terms[1].Norm();
  const double halfAngle = m_length * curvature / 2.0;
  // Seen from the arc's centre, this is the angle from the start to the point.
  const double angle = std::atan2(offset * m_terms[0] * curvature, 1.0 - offset * m_terms[1]);
  // Measuring from the middle makes the clamp choose the nearer end. On a quarter arc, a point at
  // -170 degrees lies 145 past the middle, so it becomes 190 and is clamped to the end at 90.
  const double fromMiddle = std::remainder(angle - halfAngle, 2.0 * ZORPI);
  return std::clamp((halfAngle + fromMiddle) / curvature, 0.0, m_length);
}

double ZORSpan::GetMaxCurvature(double iFrom, double iTo) const
{
  // The curvature of a line or an arc is the same everywhere, so the range plays no part.
  if (m_kind != Kind::Cubic) return m_terms[1].Norm();

  const auto flatness = [this](double iT) { return -m_CubicState(iT).curvature.Norm(); };
  std::array bracket{m_CubicParameter(iFrom), 0.0, m_CubicParameter(iTo)};
  // Each pass searches between the neighbours of the last best sample, so five passes narrow the
  // range at least 32768 times.
  for (int pass = 0; pass < 5; ++pass) bracket = BracketLeast(bracket[0], bracket[2], flatness);
  return -flatness(bracket[1]);
}

ZORSpan ZORSpan::Transformed(const ZORMathTransformation& iMotion) const
{
  // A motion is rigid, so the length can be kept without measuring again.
  return {m_kind, iMotion * m_origin, {iMotion * m_terms[0], iMotion * m_terms[1], iMotion * m_terms[2]}, m_length};
}

ZORMathPoint ZORSpan::m_CubicPoint(double iT) const
{
  return m_origin + (m_terms[0] + (m_terms[1] + m_terms[2] * iT) * iT) * iT;
}

ZORMathVector ZORSpan::m_CubicSpeed(double iT) const
{
  return m_terms[0] + (m_terms[1] * 2.0 + m_terms[2] * (3.0 * iT)) * iT;
}

ZORCurveState ZORSpan::m_CubicState(double iT) const
{
  const ZORMathVector speed = m_CubicSpeed(iT);
  const ZORMathVector acceleration = m_terms[1] * 2.0 + m_terms[2] * (6.0 * iT);
  // Without speed there is no tangent to normalise, so the acceleration supplies the direction and
  // the curvature is given as zero.
  if (speed.SquareNorm() == 0.0) return {m_CubicPoint(iT), ZORMathDirection(acceleration), {}};

  const ZORMathVector tangent = speed.Normalized();
  const ZORMathVector bend = acceleration.Across(tangent);
  // Drops the remainder that rounding leaves on a straight cubic, which would otherwise pass for a
  // slight bend.
  const bool straight = bend.Norm() <= ZOREpsilon * speed.Norm();
  return {m_CubicPoint(iT), tangent, straight ? ZORMathVector() : bend / speed.SquareNorm()};
}

double ZORSpan::m_CubicLength(double iT) const
{
  const double half = iT / 2.0;
  double sum = 0.0;
  // Each entry serves two points that mirror each other about the middle of [0, iT].
  for (const auto& [offset, weight] : Quadrature)
    sum += weight * (m_CubicSpeed(half * (1.0 - offset)).Norm() + m_CubicSpeed(half * (1.0 + offset)).Norm());
  return sum * half;
}

double ZORSpan::m_CubicParameter(double iLength) const
{
  if (iLength <= 0.0) return 0.0;
  if (iLength >= m_length) return 1.0;

  double low = 0.0;
  double high = 1.0;
  double t = iLength / m_length;
  for (int i = 0; i < MaxIterations; ++i) {
    const double excess = m_CubicLength(t) - iLength;
    if (std::abs(excess) <= 1e-14 * m_length) break;
    (excess > 0.0 ? high : low) = t;
    // A Newton step, as the speed is the rate at which length grows with t. A step that leaves the
    // bracket, or is not a number because the speed is zero, gives way to halving.
    t -= excess / m_CubicSpeed(t).Norm();
    if (!(t > low && t < high)) t = (low + high) / 2.0;
  }
  return t;
}

double ZORSpan::m_ProjectOnCubic(const ZORMathPoint& iPoint) const
{
  // Sampling first picks the right stretch, since the distance to a cubic can have several minima.
  auto [low, t, high] = BracketLeast(0.0, 1.0, [&](double iT) { return m_CubicPoint(iT).SquareDistanceTo(iPoint); });
  for (int i = 0; i < MaxIterations && low < high; ++i) {
    const ZORMathVector offset = m_CubicPoint(t) - iPoint;
    const ZORMathVector speed = m_CubicSpeed(t);
    const double slope = offset * speed;
    // Newton's method on the slope of half the squared distance. Where that slope is falling, the
    // step leads out of the bracket and halving takes over.
    const double step = slope / (speed.SquareNorm() + offset * (m_terms[1] * 2.0 + m_terms[2] * (6.0 * t)));
    if (std::abs(step) <= 1e-14) break;
    (slope > 0.0 ? high : low) = t;
    t -= step;
    // When an end of the cubic is nearest, low and high meet there, t lands exactly on it and the
    // loop stops.
    if (!(t > low && t < high)) t = (low + high) / 2.0;
  }
  return m_CubicLength(t);
}
