#pragma once

#include "ZORIKpxParm.h"
#include "ZORISpecObject.h"

/// The attributes of a feature, and those of the applicative extensions that it carries. A write marks the feature
/// stale; it is E_INVALIDARG for a key of no attribute, or a value that the attribute cannot hold.
class ZOR_HOST_API ZORISpecAttrAccess : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecAttrAccess);

  /// Null when there is no such attribute.
  virtual ZOROmxSR<ZORISpecAttrKey> GetAttrKey(const ZORString& iName) const = 0;
  virtual ZORListValZORUnicodeString ListAttrNames() const = 0;
  virtual bool IsValuated(const ZORISpecAttrKey* ipKey) const = 0;
  /// The live parameter; null for an attribute that holds objects.
  virtual ZORIKpxParm_var GetKnowledgeParameter(const ZORISpecAttrKey* ipKey) const = 0;

  /// An attribute without a value reads as 0, the empty text or null.
  int GetInteger(const ZORISpecAttrKey* ipKey) const;
  double GetDouble(const ZORISpecAttrKey* ipKey) const;
  ZORUnicodeString GetString(const ZORISpecAttrKey* ipKey) const;
  virtual ZORISpecObject_var GetSpecObject(const ZORISpecAttrKey* ipKey) const = 0;

  virtual HRESULT SetContent(const ZORISpecAttrKey* ipKey, const ZORKpxValue& iValue) = 0;
  HRESULT SetInteger(const ZORISpecAttrKey* ipKey, int iValue) { return SetContent(ipKey, iValue); }
  HRESULT SetDouble(const ZORISpecAttrKey* ipKey, double idValue) { return SetContent(ipKey, idValue); }
  HRESULT SetString(const ZORISpecAttrKey* ipKey, const ZORUnicodeString& iuValue)
  {
    return SetContent(ipKey, iuValue);
  }
  virtual HRESULT SetSpecObject(const ZORISpecAttrKey* ipKey, const ZORISpecObject* ipFeature) = 0;
  virtual HRESULT UnsetAttributeValue(const ZORISpecAttrKey* ipKey) = 0;
};

using ZORISpecAttrAccess_var = ZOROmxQIPtr<ZORISpecAttrAccess>;
