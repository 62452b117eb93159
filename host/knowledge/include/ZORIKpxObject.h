#pragma once

#include "ZORIKpxParm.h"

/// An object as an instance of knowledge types.
class ZOR_HOST_API ZORIInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIInstance);

  /// The primary type; null for an object without one.
  virtual ZORIType_var GetType() const = 0;
  /// True when the object is of that type, through its primary type or through an extension.
  virtual bool SupportsType(const ZORIType* ipType) const = 0;
  /// The attribute's value, which may be unset; null when the object has no such attribute.
  virtual ZORIKpxParm_var GetValue(const ZORUnicodeString& iuName) const = 0;

  /// The object itself when it supports the type, else null.
  ZOROmxQIPtr<ZORIInstance> GetInstanceOfType(const ZORIType* ipType) const
  {
    return SupportsType(ipType) ? this : nullptr;
  }
};

using ZORIInstance_var = ZOROmxQIPtr<ZORIInstance>;

/// An object with stored attributes. `ZORKpxObjectServices.h` has the usual ways to read and write them.
class ZOR_HOST_API ZORIKpxObject : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIKpxObject);

  virtual ZORIType_var GetType() const = 0;
  virtual bool SupportsType(const ZORIType* ipType) const = 0;
  /// Those of the primary type, inherited ones first, then those of the extensions; each name once.
  virtual ZORListValZORAttributeInfos ListAttributes() const = 0;
  /// A detached copy, which may be unset; null when the object has no such attribute.
  virtual ZORIKpxParm_var GetValue(const ZORUnicodeString& iuName) const = 0;
  /// E_FAIL for an unknown attribute, E_ACCESSDENIED for a read-only one, E_INVALIDARG for a value that its type
  /// cannot hold. `{}` unsets it.
  virtual HRESULT SetValue(const ZORUnicodeString& iuName, const ZORKpxValue& iValue) = 0;
};

using ZORIKpxObject_var = ZOROmxQIPtr<ZORIKpxObject>;
