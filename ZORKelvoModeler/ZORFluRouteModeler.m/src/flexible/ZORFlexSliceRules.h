#pragma once

#include "ZOREbmConstants.h"
#include "ZORMsgCatalog.h"
#include "ZORUnicodeString.h"

/// How local information is shared out and added up when slices split and merge. Lengths are in metres.
namespace ZORFlexSliceRules {

struct LocalInfo {
  ZORUnicodeString mode = ZOREbm::Enumere::LocalInfoModeEnum::GlobalSlack;
  double value = 0.0;
};

/// The slice before a routing element, the element's own span and the slice after it.
struct Lengths {
  double before = 0.0;
  double span = 0.0;
  double after = 0.0;

  double Total() const { return before + span + after; }
};

struct Split {
  LocalInfo first;
  LocalInfo second;
  const ZORMsgKey<>* notice = nullptr; ///< what to tell the user
};

struct Outcome {
  LocalInfo info;
  const ZORMsgKey<>* notice = nullptr;
};

/// True for the modes whose split depends on where the slice is cut.
bool HasLength(const LocalInfo& iInfo);
/// The lengths are those of the chords.
Split SplitAtElement(const LocalInfo& iOld, const Lengths& iChords);
/// An imposed length, less the straight length that a new directional point takes from it.
Outcome ShortenByDirectionalPoint(double idImposed, double idStraight);
/// The lengths are measured along the curve.
Outcome MergeOverElement(const LocalInfo& iPrevious, const LocalInfo& iNext, const Lengths& iMeasured,
                         bool ibLengthMode);

} // namespace ZORFlexSliceRules
