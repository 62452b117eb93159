#pragma once

#include "ZORAEbmBranchAdapters.h"

/// A port of the sweep as an extremity of its branch. The branch links it to the spline point at that end.
class ZOREPspSegmentExtremity : public ZORAEbmSegmentExtremityAdapter {
  ZOR_DECLARE_CLASS(ZOREPspSegmentExtremity);

  /// Always true: a legacy branch has one segment.
  HRESULT IsBranchExtremity(bool& obBranchExtremity) const override;
  /// The control point of the linked point; S_FALSE until there is a link.
  HRESULT GetRepresentation(ZOROmxSR<ZORBaseUnknown>& osrSpecExtremityRepresentation) const override;

  // ZORIFluPspEmulateEbm. The one key is CLSID_ZORBaseUnknown, for the spline point.
  HRESULT SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects);
  ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const;
  HRESULT SetType(ZORIKpxParm*) { return E_NOTIMPL; }
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint*, bool) { return E_NOTIMPL; }

private:
  ZORSysWeakRef m_pRepresentationWR;
};
