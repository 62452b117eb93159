/*
 * Finds the curve of a wanted length between two points with given end tangents. The constructor
 * settles the end speeds, the direction of sag and the taut length; Append then turns a length
 * into a looseness and the looseness into spans. The search measures each trial by building its
 * spans, so it depends on the same m_AppendShape that makes the final shape.
 */
#include "ZORFlexSlice.h"

#include <algorithm>

namespace {

constexpr double AlignedAngle = 1e-9;
constexpr double NearlyAlignedAngle = 1e-3;
constexpr double RelativeError = 1e-10;
constexpr int MaxIterations = 100;

/// The end derivative with which a cubic comes closest to a circular arc.
ZORMathVector SpeedFor(const ZORMathVector& iTangent, const ZORMathVector& iChord)
{
  // A tangent along the chord gets the chord's length as its speed, one square to it twice that.
  // Clamping the cosine at 0 keeps the divisor at 1 or more, so a tangent that points back also
  // gets twice the chord.
  const double cosine = std::max(iTangent * iChord.Normalized(), 0.0);
  return iTangent * (2.0 * iChord.Norm() / (1.0 + cosine));
}

/// The way that a slice bends already, else downwards.
ZORMathDirection SagDirection(const ZORMathVector& iBend, const ZORMathDirection& iChord)
{
  for (const ZORMathVector& wish : {iBend, ZORMathVector(0.0, 0.0, -1.0)})
    if (wish.Across(iChord).Norm() > 1e-6) return wish.Across(iChord);
  return iChord.GetNormal();
}

} // namespace

ZORFlexSlice::ZORFlexSlice(const ZORMathPoint& iStart, const ZORMathVector& iStartTangent, const ZORMathPoint& iEnd,
                           const ZORMathVector& iEndTangent)
    : m_start(iStart), m_end(iEnd), m_startSpeed(SpeedFor(iStartTangent, iEnd - iStart)),
      m_endSpeed(SpeedFor(iEndTangent, iEnd - iStart))
{
  const ZORMathDirection chord(iEnd - iStart);
  const double offChord = std::max(iStartTangent.Across(chord).Norm(), iEndTangent.Across(chord).Norm());
  const bool turnsBack = iStartTangent * chord < 0.0 || iEndTangent * chord < 0.0;

  m_sag = SagDirection((m_startSpeed - m_endSpeed) / GetChordLength(), chord) * GetChordLength();
  // With both tangents on the chord's line and one of them pointing back, the cubic would fold
  // onto that line, so its middle is set half a chord aside.
  m_tautSag = turnsBack && offChord < NearlyAlignedAngle ? 0.5 : 0.0;
  m_straight = !turnsBack && offChord < AlignedAngle;
  // This comes last because measuring a shape reads the sag fields and m_straight.
  m_tautLength = m_straight ? GetChordLength() : m_LengthOf(1.0);
}

void ZORFlexSlice::Append(std::vector<ZORSpan>& ioSpans, double iLength) const
{
  const bool taut = std::abs(iLength - m_tautLength) <= RelativeError * iLength;
  m_AppendShape(ioSpans, taut ? 1.0 : m_LoosenessFor(iLength));
}

void ZORFlexSlice::m_AppendShape(std::vector<ZORSpan>& ioSpans, double iLooseness) const
{
  if (iLooseness <= 0.0 || (m_straight && iLooseness <= 1.0)) {
    ioSpans.push_back(ZORSpan::Line(m_start, m_end));
    return;
  }
  const double pull = std::min(iLooseness, 1.0);
  const ZORMathVector startSpeed = m_startSpeed * pull;
  const ZORMathVector endSpeed = m_endSpeed * pull;

  // The cubic between the ends, cut in two so that its middle can be moved aside.
  const ZORMathVector sag = m_sag * (m_tautSag * pull + iLooseness - pull);
  const ZORMathPoint middle = m_start.Towards(m_end, 0.5) + (startSpeed - endSpeed) / 8.0 + sag;
  // Both halves take this speed, which keeps the tangent unbroken at the joint. Speeds are halved
  // below because each half runs through its own parameter from 0 to 1.
  const ZORMathVector middleSpeed = 1.5 * (m_end - m_start) - (startSpeed + endSpeed) / 4.0;
  ZORSpan::AppendCubic(ioSpans, m_start, startSpeed / 2.0, middle, middleSpeed / 2.0);
  ZORSpan::AppendCubic(ioSpans, middle, middleSpeed / 2.0, m_end, endSpeed / 2.0);
}

double ZORFlexSlice::m_LengthOf(double iLooseness) const
{
  std::vector<ZORSpan> spans;
  m_AppendShape(spans, iLooseness);
  double length = 0.0;
  for (const ZORSpan& span : spans) length += span.GetLength();
  return length;
}

double ZORFlexSlice::m_LoosenessFor(double iLength) const
{
  const double chord = GetChordLength();
  if (iLength <= chord * (1.0 + RelativeError)) return 0.0;

  // Measured as the sag of a cord of that length, the error is nearly linear in the looseness.
  const auto slackness = [chord](double iOf) { return std::sqrt(std::max((iOf - chord) * (iOf + chord), 0.0)); };
  const auto errorOf = [&](double iOf) { return slackness(iOf) - slackness(iLength); };
  const bool sags = iLength > m_tautLength;
  // Two equal straight legs of total length 5 over a chord of 3 have slackness 4 and stand 2
  // aside, two thirds of the chord, so the first guess is 1.67. It is doubled until the shape is
  // long enough. For a length below the taut one, the chord itself is the other bound.
  double far = sags ? 1.0 + slackness(iLength) / (2.0 * chord) : 0.0;
  double farError = errorOf(m_LengthOf(far));
  while (sags && farError < 0.0) farError = errorOf(m_LengthOf(far *= 2.0));

  // False position; the error of an end that stays is halved, so that both ends close in.
  double near = 1.0;
  double nearError = errorOf(m_tautLength);
  for (int i = 0; i < MaxIterations; ++i) {
    const double next = (far * nearError - near * farError) / (nearError - farError);
    const double length = m_LengthOf(next);
    if (std::abs(length - iLength) <= RelativeError * iLength) return next;
    if (errorOf(length) * nearError < 0.0) {
      far = near;
      farError = nearError;
    } else {
      farError /= 2.0;
    }
    near = next;
    nearError = errorOf(length);
  }
  return near;
}
