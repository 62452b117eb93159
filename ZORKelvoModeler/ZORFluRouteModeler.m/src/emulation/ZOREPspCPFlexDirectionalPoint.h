#pragma once

#include "ZORAEbmControlPointAdapters.h"
#include "ZORIKpxParm.h"

class ZORIFluRoutePointInternal;
class ZORNotification;

/// A control point that keeps the curve straight over a length beside its reference point. The length is shown as a
/// parameter in metres, whose changes move the directional point feature.
///
/// The feature holds the length: when it changed behind the facet's back (an undo, a redo), the next call reads it
/// again into the same parameter.
class ZOREPspCPFlexDirectionalPoint : public ZORAEbmCPFlexDirectionalPointAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPFlexDirectionalPoint);

  ZOREPspCPFlexDirectionalPoint();
  ~ZOREPspCPFlexDirectionalPoint() override;

  static int IsACPFlexDirectionalPoint(ZORBaseUnknown* ipObject, const IID& iIID);

  /// The control point of the point that it is placed from. The output must be null.
  HRESULT GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrReferencePoint) const override;
  /// Live: valuate it to move the point. The output must be null.
  HRESULT GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrZadParmDirLength) override;

private:
  static void m_OnLengthChanged(ZORBaseUnknown* ipControlPoint, const ZORNotification&);
  ZOROmxSR<ZORIFluRoutePointInternal> m_GetRoutePointInternal() const;
  double m_ReadLength() const;

  ZOROmxSR<ZORIKpxParm> m_srDirLength;
  int m_cookie = 0;
  double m_dSeenLength = 0.0; ///< millimetres
  bool m_bQuiet = false;
};
