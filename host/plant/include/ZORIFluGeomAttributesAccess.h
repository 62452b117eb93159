#pragma once

#include "ZORIKpxParm.h"
#include "ZORISpecObject.h"

/// The parameters of a flexible curve, by name. The curve and the reference of its route answer it.
class ZOR_HOST_API ZORIFluGeomAttributesAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluGeomAttributesAccess);

  /// True when the curve's representation is loaded for editing.
  virtual unsigned char IsGeometryLoaded() = 0;
  /// True for the input that the current build method does not use.
  virtual unsigned char IsReadOnly(const ZORUnicodeString& iuName) = 0;
  /// The live parameter. Loads the representation for editing.
  virtual HRESULT GetValue(ZORIKpxParm_var& ospValue, const ZORUnicodeString& iuName) = 0;
  /// A new build method takes the last computed value as its input.
  virtual HRESULT SetValue(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName) = 0;
  /// The length stored on a point under that name; S_FALSE for a point without data.
  virtual HRESULT GetValueAtPoint(double& odValue, const ZORISpecObject_var& ispPoint,
                                  const ZORUnicodeString& iuName) = 0;
  /// A point that has its data already keeps it.
  virtual HRESULT SetValueAtPoint(double idValue, const ZORISpecObject_var& ispPoint,
                                  const ZORUnicodeString& iuName) = 0;
  /// The name shown to users, else the name itself.
  virtual ZORUnicodeString GetNlsNameOfAttribute(const ZORUnicodeString& iuName) = 0;
  /// The object that publishes a parameter's changes, and the event's name; null for an unknown parameter.
  virtual ZORBaseUnknown_var GetEventEmitter(const ZORUnicodeString& iuName) = 0;
  virtual const char* GetAttributeChangedEvent(const ZORUnicodeString& iuName) = 0;
};

using ZORIFluGeomAttributesAccess_var = ZOROmxQIPtr<ZORIFluGeomAttributesAccess>;
