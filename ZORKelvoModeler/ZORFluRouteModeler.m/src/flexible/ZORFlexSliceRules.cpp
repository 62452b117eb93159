/*
 * Decides what becomes of the length information of a slice when an element splits it, when a
 * directional point shortens it, or when two slices merge. The functions change nothing
 * themselves: they take modes, values and measured lengths and return the new information. Where
 * the user should hear of a loss or a change, the result also carries a pointer to the
 * notification member.
 */
#include "ZORFlexSliceRules.h"

#include "ZORSplitMergeNotifications.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ZORFlexSliceRules {

using namespace ZOREbm::Enumere::LocalInfoModeEnum;

namespace {

/// A piece with more than this share of the chords, in per cent, takes the whole additional length.
constexpr double DominantShare = 53.0;
/// An imposed length survives a split only when it exceeds the chords by this factor.
constexpr double LeastExcess = 1.01;
// Scales a length so that rounding to a whole number keeps six decimals.
constexpr double MicronsPerMetre = 1e6;

// Chords of 6 and 4 give a share of 60, so the first piece keeps everything; 5.2 and 4.8 give 52
// and 48, so each gets half. Chords of zero length count as 50 and are halved too.
Split SplitAdditionalLength(const LocalInfo& iOld, const Lengths& iChords)
{
  const double dChords = iChords.before + iChords.after;
  const double dShare = dChords > 0.0 ? 100.0 * iChords.before / dChords : 50.0;
  if (dShare > DominantShare) return {iOld, {}};
  if (100.0 - dShare > DominantShare) return {{}, iOld};

  const LocalInfo half{AdditionalLength, iOld.value * 0.5};
  return {half, half, &ZORSplitMergeNotifications::AdditionalLengthSplit};
}

Split SplitLocalLength(double idImposed, const Lengths& iChords)
{
  const double dThreshold = iChords.Total() * LeastExcess;
  if (idImposed <= dThreshold) return {{}, {}, &ZORSplitMergeNotifications::LocalLengthLost};

  const double dRatio = iChords.before > 0.0 ? iChords.before / dThreshold : 0.0;
  // Only the first piece is rounded. The second is what remains of the imposed length after the
  // span and the rounded piece, so the three still add up to it.
  const double dFirst = std::floor(dRatio * idImposed * MicronsPerMetre + 0.5) / MicronsPerMetre;
  return {{LocalLength, dFirst},
          {LocalLength, idImposed - (iChords.span + dFirst)},
          &ZORSplitMergeNotifications::LocalLengthSplit};
}

/// A mode that is not known gives way to all the others.
std::ptrdiff_t RankOf(const ZORUnicodeString& iuMode)
{
  // Ranks run from 4 for LocalLength down to 1 for IgnoreSlack. A mode that is not found gives end
  // and therefore 0.
  static constexpr std::array strongestFirst{LocalLength, AdditionalLength, GlobalSlack, IgnoreSlack};
  return strongestFirst.end() - std::find(strongestFirst.begin(), strongestFirst.end(), iuMode);
}

double AdditionalLengthOf(const LocalInfo& iInfo)
{
  return iInfo.mode == AdditionalLength ? iInfo.value : 0.0;
}

} // namespace

bool HasLength(const LocalInfo& iInfo)
{
  return iInfo.mode == AdditionalLength || iInfo.mode == LocalLength;
}

Split SplitAtElement(const LocalInfo& iOld, const Lengths& iChords)
{
  if (iOld.mode == IgnoreSlack) return {{}, {}, &ZORSplitMergeNotifications::StraightSlice};
  if (iOld.mode == AdditionalLength) return SplitAdditionalLength(iOld, iChords);
  if (iOld.mode == LocalLength) return SplitLocalLength(iOld.value, iChords);
  return {};
}

// An imposed 12 with a straight part of 3 leaves 9. Nothing may remain at zero or below, so an
// imposed length no longer than the straight part is dropped.
Outcome ShortenByDirectionalPoint(double idImposed, double idStraight)
{
  if (idImposed <= idStraight) return {{}, &ZORSplitMergeNotifications::LocalLengthLost};
  return {{LocalLength, idImposed - idStraight}};
}

Outcome MergeOverElement(const LocalInfo& iPrevious, const LocalInfo& iNext, const Lengths& iMeasured,
                         bool ibLengthMode)
{
  // On equal rank the previous mode stays.
  const ZORUnicodeString& uMode = RankOf(iNext.mode) > RankOf(iPrevious.mode) ? iNext.mode : iPrevious.mode;
  // The merged slice takes its measured length, not the sum of the imposed values. In length mode
  // this holds for every winner except IgnoreSlack.
  if (uMode == LocalLength || (ibLengthMode && uMode != IgnoreSlack)) return {{LocalLength, iMeasured.Total()}};
  if (uMode != AdditionalLength) return {{uMode, 0.0}};

  // Additions of 2 and 3 merge into 5 with a notification. If only one side has an addition, its
  // value passes through unchanged and without one.
  return {{uMode, AdditionalLengthOf(iPrevious) + AdditionalLengthOf(iNext)},
          iPrevious.mode == iNext.mode ? &ZORSplitMergeNotifications::AdditionalLengthMerge : nullptr};
}

} // namespace ZORFlexSliceRules
