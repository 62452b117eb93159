#pragma once

#include "ZORIFluGeomAttributesAccess.h"

/// The parameters of a flexible curve, asked of the curve itself.
class ZOR_EXPORT ZOREFluGeomAttrAccessFromFlexCurve : public ZORIFluGeomAttributesAccess {
  ZOR_DECLARE_CLASS(ZOREFluGeomAttrAccessFromFlexCurve);

  unsigned char IsGeometryLoaded() override;
  unsigned char IsReadOnly(const ZORUnicodeString& iuName) override;
  HRESULT GetValue(ZORIKpxParm_var& ospValue, const ZORUnicodeString& iuName) override;
  /// Writes a parameter of the curve; a missing accuracy is added. E_INVALIDARG, and nothing written, for an accuracy
  /// outside 0 to 255.
  HRESULT SetValue(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName) override;
  HRESULT GetValueAtPoint(double& odValue, const ZORISpecObject_var& ispPoint, const ZORUnicodeString& iuName) override;
  HRESULT SetValueAtPoint(double idValue, const ZORISpecObject_var& ispPoint, const ZORUnicodeString& iuName) override;
  ZORUnicodeString GetNlsNameOfAttribute(const ZORUnicodeString& iuName) override;
  ZORBaseUnknown_var GetEventEmitter(const ZORUnicodeString& iuName) override;
  const char* GetAttributeChangedEvent(const ZORUnicodeString& iuName) override;
};
