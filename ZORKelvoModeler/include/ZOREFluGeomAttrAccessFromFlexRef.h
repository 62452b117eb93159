#pragma once

#include "ZOREFluGeomAttrAccessFromFlexCurve.h"

/// The parameters of a flexible pipe or duct's curve, asked of its reference. A route that follows a curve of the
/// user's shows its algorithm as a text, and no minimum bend radius below the part's own is written.
class ZOR_EXPORT ZOREFluGeomAttrAccessFromFlexRef : public ZOREFluGeomAttrAccessFromFlexCurve {
  ZOR_DECLARE_CLASS(ZOREFluGeomAttrAccessFromFlexRef);

public:
  ZOREFluGeomAttrAccessFromFlexRef();
  ~ZOREFluGeomAttrAccessFromFlexRef() override;

  /// False without a curve.
  unsigned char IsGeometryLoaded() override;
  /// False without a curve.
  unsigned char IsReadOnly(const ZORUnicodeString& iuName) override;
  HRESULT GetValue(ZORIKpxParm_var& ospValue, const ZORUnicodeString& iuName) override;
  /// E_FAIL, and nothing written, for a minimum bend radius below "V_ReferenceBendRadius" or without one.
  HRESULT SetValue(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName) override;
  HRESULT GetValueAtPoint(double& odValue, const ZORISpecObject_var& ispPoint, const ZORUnicodeString& iuName) override;
  HRESULT SetValueAtPoint(double idValue, const ZORISpecObject_var& ispPoint, const ZORUnicodeString& iuName) override;
  /// The name itself without a curve.
  ZORUnicodeString GetNlsNameOfAttribute(const ZORUnicodeString& iuName) override;

private:
  HRESULT _GetGeomRoute(ZORISpecObject_var& ospRoute);
  HRESULT _GetFlexibleCurve(ZORISpecObject_var& ospCurve);
  HRESULT _CheckMinBendRadius(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName);
  /// The curve's own access, or the failure of finding it.
  HRESULT m_GetCurveAccess(ZORIFluGeomAttributesAccess_var& ospAccess);
};
