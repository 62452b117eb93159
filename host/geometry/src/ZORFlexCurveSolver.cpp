#include "ZORFlexCurveSolver.h"

#include "ZORFlexSlice.h"

#include <algorithm>

namespace {

using Points = std::vector<ZORFlexPoint>;

/// Asked lengths have often been through metres and back.
constexpr double RelativeRounding = 1e-9;
constexpr double RelativeAccuracy = 1e-7;

bool IsValid(const ZORFlexPoint& iPoint)
{
  return iPoint.position.IsFinite() && std::isfinite(iPoint.length) && (!iPoint.tangent || iPoint.tangent->IsFinite());
}

Points WithoutRepeats(const Points& iPoints)
{
  Points distinct;
  for (ZORFlexPoint point : iPoints) {
    if (!distinct.empty() && distinct.back().position.DistanceTo(point.position) < ZORResolution) {
      point.position = distinct.back().position;
      if (!point.tangent) point.tangent = distinct.back().tangent;
      distinct.pop_back();
    }
    distinct.push_back(point);
  }
  return distinct;
}

ZORMathVector Chord(const Points& iPoints, std::size_t iSlice)
{
  return iPoints[iSlice + 1].position - iPoints[iSlice].position;
}

/// A slice whose own length leaves it nothing to spare is as straight as one that ignores slack.
bool IsStraight(const Points& iPoints, std::size_t iSlice)
{
  const ZORFlexPoint& start = iPoints[iSlice];
  return start.mode == ZORSliceMode::IgnoreSlack ||
         (start.mode == ZORSliceMode::LocalLength &&
          std::abs(start.length / Chord(iPoints, iSlice).Norm() - 1.0) <= RelativeRounding);
}

/// The tangent with which curved slices meet at a point; none at an end that is free.
std::optional<ZORMathDirection> TangentAt(const Points& iPoints, std::size_t iPoint)
{
  const bool hasBefore = iPoint > 0;
  const bool hasAfter = iPoint + 1 < iPoints.size();
  if (iPoints[iPoint].tangent) return iPoints[iPoint].tangent;
  if (hasBefore && IsStraight(iPoints, iPoint - 1)) return Chord(iPoints, iPoint - 1);
  if (hasAfter && IsStraight(iPoints, iPoint)) return Chord(iPoints, iPoint);
  if (!hasBefore || !hasAfter) return std::nullopt;

  // That of the circle through the point and its neighbours, unless the curve goes back the way it came.
  const ZORMathVector before = Chord(iPoints, iPoint - 1);
  const ZORMathVector after = Chord(iPoints, iPoint);
  if (before.GetAngleTo(after) > ZORPI - 1e-6) return ZORMathDirection(before).GetNormal();
  return before / before.SquareNorm() + after / after.SquareNorm();
}

ZORFlexSlice MakeSlice(const Points& iPoints, std::size_t iSlice)
{
  const ZORMathDirection chord(Chord(iPoints, iSlice));
  std::optional<ZORMathDirection> start = IsStraight(iPoints, iSlice) ? chord : TangentAt(iPoints, iSlice);
  std::optional<ZORMathDirection> end = IsStraight(iPoints, iSlice) ? chord : TangentAt(iPoints, iSlice + 1);

  // A free end mirrors the other one, as on a circle, but never points backwards.
  const auto mirrored = [&](const ZORMathVector& iTangent) -> ZORMathDirection {
    return chord * std::abs(iTangent * chord) - iTangent.Across(chord);
  };
  if (!start) start = end ? mirrored(*end) : chord;
  if (!end) end = mirrored(*start);
  return {iPoints[iSlice].position, *start, iPoints[iSlice + 1].position, *end};
}

/// The length of a slice that takes no share of the slack.
std::optional<double> OwnLength(const ZORFlexPoint& iStart, const ZORFlexSlice& iSlice)
{
  switch (iStart.mode) {
  case ZORSliceMode::IgnoreSlack: return iSlice.GetChordLength();
  case ZORSliceMode::LocalLength: return iStart.length;
  case ZORSliceMode::AdditionalLength: return iSlice.GetTautLength() + iStart.length;
  case ZORSliceMode::GlobalSlack: break;
  }
  return std::nullopt;
}

/// No slice is shorter than its chord, and one that short cannot follow a tangent that leaves the chord.
bool CanHaveLength(const Points& iPoints, std::size_t iSlice, double iLength)
{
  const ZORMathVector chord = Chord(iPoints, iSlice);
  if (iPoints[iSlice].mode == ZORSliceMode::IgnoreSlack || iLength > chord.Norm() * (1.0 + RelativeRounding))
    return true;
  const auto follows = [&](const ZORFlexPoint& iEnd) {
    return !iEnd.tangent || iEnd.tangent->GetAngleTo(chord) < 1e-3;
  };
  return iLength >= chord.Norm() * (1.0 - RelativeRounding) && follows(iPoints[iSlice]) && follows(iPoints[iSlice + 1]);
}

/// The totals over the slices that share the slack, and what they are to measure together.
struct SharedLength {
  double chords = 0.0;
  double taut = 0.0;
  double asked = 0.0;

  /// Spare length goes by length; a shortfall by what each slice can give up.
  double ShareOf(const ZORFlexSlice& iSlice) const
  {
    const double play = taut - chords;
    if (asked >= taut || play <= RelativeRounding * taut) return iSlice.GetTautLength() * asked / taut;
    return std::lerp(iSlice.GetChordLength(), iSlice.GetTautLength(), (asked - chords) / play);
  }
};

} // namespace

ZORFlexCurve ZORSolveFlexCurve(const Points& iPoints, ZORFlexTarget iTarget, double iValue, ZORGeoFactory* ipFactory)
{
  if (!std::isfinite(iValue) || !std::ranges::all_of(iPoints, IsValid)) return {ZORFlexStatus::InvalidValue};
  const Points points = WithoutRepeats(iPoints);
  if (points.size() < 2) return {ZORFlexStatus::TooFewPoints};

  std::vector<ZORFlexSlice> slices;
  SharedLength shared;
  double ownLengths = 0.0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const ZORFlexSlice& slice = slices.emplace_back(MakeSlice(points, i));
    if (const std::optional<double> length = OwnLength(points[i], slice)) {
      if (!CanHaveLength(points, i, *length)) return {ZORFlexStatus::LocalLengthUnreachable};
      ownLengths += *length;
    } else {
      shared.chords += slice.GetChordLength();
      shared.taut += slice.GetTautLength();
    }
  }
  shared.asked = iTarget == ZORFlexTarget::Length ? iValue - ownLengths : shared.taut * (1.0 + iValue / 100.0);

  std::vector<ZORSpan> spans;
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const std::optional<double> ownLength = OwnLength(points[i], slices[i]);
    const double length = ownLength ? *ownLength : shared.ShareOf(slices[i]);
    if (!CanHaveLength(points, i, length)) return {ZORFlexStatus::LengthUnreachable};
    slices[i].Append(spans, length);
  }

  const ZOROmxSR<ZORBody> srBody = ZORBody::CreateWire(std::move(spans), ipFactory);
  const double length = srBody->GetWire()->GetLength();
  if (!(std::abs(length - ownLengths - shared.asked) <= RelativeAccuracy * length))
    return {ZORFlexStatus::LengthUnreachable};
  return {ZORFlexStatus::Done, srBody, length, shared.taut > 0.0 ? 100.0 * (shared.asked / shared.taut - 1.0) : 0.0};
}
