#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZOROmxMlkTracker.h"

/// The main sweep of a legacy route as the branch set of its curve. It also hands out the type parameters that the
/// emulated control points and routing elements carry.
class ZORELegacyBranchSet : public ZORAEbmBranchSetAdapter {
  ZOR_DECLARE_CLASS(ZORELegacyBranchSet);
  ZOR_TRACK_LEAKS

  /// A new, unset parameter of one of the branch model's enumerations. E_UNEXPECTED for a name that is none of them.
  HRESULT GetVolatilEnumParm(const ZORUnicodeString& iTypeName, ZOROmxSR<ZORIKpxParm>& osrParm) const override;
  /// The first child of the sweep that is a branch. E_UNEXPECTED when it has none.
  HRESULT GetFirstBranch(ZOROmxSR<ZORIEbmBranch>& osrEbmBranch) const override;
};
