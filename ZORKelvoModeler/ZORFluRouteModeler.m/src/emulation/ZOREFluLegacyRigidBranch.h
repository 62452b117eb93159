#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZOROmxMlkTracker.h"

/// A canonic curve of a legacy rigid route as a branch: it knows its branch set, and can be imported. Only curves made
/// from points answer.
class ZOREFluLegacyRigidBranch : public ZORAEbmBranchAdapter {
  ZOR_DECLARE_CLASS(ZOREFluLegacyRigidBranch);
  ZOR_TRACK_LEAKS

  /// The sweep. E_UNEXPECTED before the initialisation.
  HRESULT GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const override;
  /// Finds the sweep above the curve, once.
  HRESULT InitializeLegacy() override;
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                  PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                  ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) override;

  /// True for a canonic curve whose type feature is a curve through points.
  static int IsALegacyRigidBranch(ZORBaseUnknown* ipObject, const IID& iIID);

private:
  ZORSysWeakRef m_pBranchSetWR;
};
