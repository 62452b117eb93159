#pragma once

#include "ZORAEbmControlPointAdapters.h"
#include "ZORIKpxParm.h"
#include "ZORISpecObject.h"

class ZORIFluRoutePointInternal;
class ZORNotification;

/// The local information of the slice that starts at a control point: how it departs from the global slack. It is
/// stored in an extension of the point feature, or of its port axis for a port point; the facet shows it as a mode and
/// a length parameter, and writes their changes back.
///
/// The stored data is the truth: whenever it changed behind the facet's back (an undo, a redo), the next call reads it
/// again into the same parameters.
class ZOREPspCPLocalInfoFlexible : public ZORAEbmCPLocalInfoFlexibleAdapter {
  ZOR_DECLARE_CLASS(ZOREPspCPLocalInfoFlexible);

  ZOREPspCPLocalInfoFlexible();
  ~ZOREPspCPLocalInfoFlexible() override;

  HRESULT IsLocalInformation(bool& obIsLocal) override;
  /// Starts in global slack, on the point's own feature. S_FALSE when it has some already.
  HRESULT AddLocalInformation() override;
  /// S_FALSE when there is none.
  HRESULT RemoveLocalInformation() override;
  /// S_FALSE without local information. The output must be null.
  HRESULT GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalInfoMode) override;
  /// Metres. S_FALSE without local information. The output must be null.
  HRESULT GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalLengthValue) override;
  HRESULT GetSliceLength(ZOROmxSR<ZORIKpxParm>&) const override { return E_NOTIMPL; }

private:
  using Callback = void (*)(ZORBaseUnknown*, const ZORNotification&);

  void m_SetFlexPointData();
  void m_ReadFlexPointData();
  /// E_FAIL when the route point cannot be read.
  HRESULT m_Refresh();
  void m_Forget();
  ZORBaseUnknown_var m_FindExtension(ZORIFluRoutePointInternal& iFlexPoint, ZORBaseUnknown_var* opOwner) const;
  ZORBaseUnknown_var m_GetExtension() const;
  void m_Write(const ZORUnicodeString& iuType, double idLength);
  void m_MarkPoint() const;

  static void m_OnLocalInfoModeChanged(ZORBaseUnknown* ipSubscriber, const ZORNotification&);
  static void m_OnLocalLengthChanged(ZORBaseUnknown* ipSubscriber, const ZORNotification&);
  void m_AddCallback(ZORIKpxParm* ipParameter, Callback iCallback, int& ioCookie);
  void m_RemoveCallbacks();

  ZOROmxSR<ZORIFluRoutePointInternal> m_GetRoutePointInternal() const;
  ZORISpecObject_var m_GetPointFeature() const;
  HRESULT m_GetSliceLengthInGlobalMode(const bool& iReset, double& oLength);

  ZOROmxSR<ZORIKpxParm> m_srLocalMode;
  ZOROmxSR<ZORIKpxParm> m_srLocalLength;
  int m_modeCookie = 0;
  int m_lengthCookie = 0;
  ZORSysWeakRef m_pFlexPointExtWR;
  double m_dRetainedAdditionalLength = 0.0;
  bool m_bAdditionalLengthRetained = false;

  // What the facet last read or wrote, and whether its own valuations must reach the store.
  ZORUnicodeString m_uSeenType;
  double m_dSeenLength = 0.0;
  bool m_bQuiet = false;
};
