#pragma once

#include "ZORAEbmControlPointAdapters.h"
#include "ZORIKpxParm.h"
#include "ZORIPathAccess.h"
#include "ZOROmxMlkTracker.h"

/// What every emulated control point answers. It knows its type and, weakly, its route point: the point feature that
/// it stands for. The rest is read from that feature and its cache.
class ZOREPspControlPoint : public ZORAEbmControlPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspControlPoint);
  ZOR_TRACK_LEAKS

  /// Null until it is set.
  HRESULT GetType(ZOROmxSR<ZORIKpxParm>& osrType) const override;
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  /// Where its point is, in millimetres.
  HRESULT GetMathPosition(ZORMathPoint& oPoint) const override;
  HRESULT GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const override;
  /// Refuses any identifier but that of ZORIEbmBranch.
  HRESULT GetBranch(const IID& iIID, void** oppBranch) const override;
  /// Fills neither output when it fails.
  HRESULT GetPreviousNextCP(const IID& iIID, void** oppControlPointPrevious, void** oppControlPointNext) const override;
  /// The body of its point. The output must be null.
  HRESULT GetCPBody(ZOROmxSR<ZORBody>& osrCPBody) const override;

  // ZORIFluPspEmulateEbm. The one key is IID_ZORIFluRoutePointInternal, for the route point.
  HRESULT SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects);
  ZOROmxIter<ZORBaseUnknown> GetData(const IID& iIID) const;
  HRESULT SetType(ZORIKpxParm* ipType);
  HRESULT RemoveDirectionalPoint(ZORIEbmControlPoint*, bool) { return E_NOTIMPL; }

  // ZORIAlias: the name of the route point.
  ZORUnicodeString GetAlias() const;
  void SetAlias(const ZORUnicodeString& iuAlias);

  /// ZORIPathAccess: the path of a port point's axis system, else that of the route point; null when neither has one.
  ZOROmxSR<ZORPathElement> ExtractPathElement() const;

private:
  HRESULT m_ListSurroundingCPs(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const;

  ZORSysWeakRef m_RoutePointIntWR;
  ZOROmxSR<ZORIKpxParm> m_srType;
};
