#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZORIKpxParm.h"
#include "ZOROmxMlkTracker.h"

/// A run of consecutive spline points as one routing element. It holds its points and its branch weakly; the caches
/// of the points keep it alive.
class ZOREPspRoutingElement : public ZORAEbmRoutingElementAdapter {
  ZOR_DECLARE_CLASS(ZOREPspRoutingElement);
  ZOR_TRACK_LEAKS

  /// Null until it is set.
  HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  HRESULT GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const override;
  /// Refuses any identifier but that of ZORIEbmBranch.
  HRESULT GetBranch(const IID& iIID, void** oppBranch) const override;

  // ZORIFluPspEmulateEbm. The keys are IID_ZORIFluRoutePointInternal, for the points in spline order, and that of
  // ZORIEbmBranch, which can only be written.
  HRESULT SetData(const IID& iIID, const ZOROmxIter<ZORBaseUnknown>& iObjects);
  ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const;
  HRESULT SetType(ZORIKpxParm* ipType);
  using ZORAEbmRoutingElementAdapter::RemoveDirectionalPoint;
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint*, bool) { return E_NOTIMPL; }

private:
  ZOROmxSR<ZORIKpxParm> m_srType;
  ZOROmxArray<ZORSysWeakRef> m_lWRRoutePointInternal;
  ZORSysWeakRef m_WRBranch;
};
