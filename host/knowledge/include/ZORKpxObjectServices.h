#pragma once

#include "ZORIKpxObject.h"

// The services on knowledge objects and types. A null object or type gives E_INVALIDARG, an attribute that the object
// lacks E_FAIL; a failure leaves texts untouched.

class ZOR_HOST_API ZORKpxObjectAttrReadServices {
public:
  /// A detached copy, which may be unset.
  static HRESULT GetValue(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                          ZOROmxSR<ZORIKpxParm>& osrValue);
  /// An attribute that is unset reads as the empty text.
  static HRESULT GetValueAsString(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                                  ZORUnicodeString& ouValue);
  /// False too for a null object or an unknown attribute.
  static bool IsSet(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName);
};

class ZOR_HOST_API ZORKpxObjectAttrWriteServices {
public:
  static HRESULT SetValueWithString(ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                                    const ZORUnicodeString& iuValue);
};

class ZOR_HOST_API ZORKpxObjectTypeAccessProtectedServices {
public:
  /// E_FAIL and null for an object without a type.
  static HRESULT GetPrimaryType(const ZORIKpxObject* ipObject, ZORIType_var& ospType);
  /// The nearest type of the primary type's lineage that is no customer's specialisation.
  static HRESULT GetFirstVQType(const ZORIKpxObject* ipObject, ZORIType_var& ospType);
  static HRESULT DoesObjectSupportsType(const ZORIKpxObject* ipObject, const ZORIType* ipType, ZORBoolean& obSupports);
};

class ZOR_HOST_API ZORKpxTypeProtectedServices {
public:
  static HRESULT IsaSortOf(const ZORIType* ipType, const ZORUnicodeString& iuTypeName, ZORBoolean& obIsSortOf);
  /// E_FAIL and null for an unknown name.
  static HRESULT RetrieveKnowledgeType(const ZORUnicodeString& iuName, ZORIType_var& ospType);
};

class ZOR_HOST_API ZORKpxPLMNavServices {
public:
  /// A proxy describes an object that is yet to be made: it has its type and takes attribute values, here those of
  /// the list, which may be null. This host has one environment, so the second argument is null.
  static HRESULT CreatePLMProxyFromTypeAndEnvironment(const ZORIType* ipType, std::nullptr_t,
                                                      ZORIInstance_var& ospProxy,
                                                      const ZORListValZORIKpxParm_var* iplAttributes);
};

/// What the knowledge engine knows of the object that it asks a delegate to make.
class ZORInstanciationContext {
public:
  explicit ZORInstanciationContext(const ZORBaseUnknown* ipProxy) : m_spProxy(ipProxy) {}
  ZORBaseUnknown_var RetrieveProxy() const { return m_spProxy; }

private:
  ZORBaseUnknown_var m_spProxy;
};
