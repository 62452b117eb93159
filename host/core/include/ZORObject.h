#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

/// An object of a named late type. On its own it has no behaviour but that of the type's extensions; host objects
/// whose type is known only at run time derive from it.
class ZOR_HOST_API ZORObject : public virtual ZORBaseUnknown {
public:
  explicit ZORObject(const ZORUnicodeString& iuLateType);

  const ZORMetaClass* GetMetaObject() const override { return m_pLateType; }

private:
  const ZORMetaClass* m_pLateType;
};

/// The session's one object of that late type. Applications publish their catalogues and factories as extensions
/// of such objects.
ZOR_HOST_API ZORBaseUnknown* ZORTypeObject(const ZORUnicodeString& iuLateType);

/// Makes an object of a class that is registered by name and queries it; E_FAIL for an unknown name.
ZOR_HOST_API HRESULT ZORInstantiateComponent(const char* iName, const IID& iIID, void** oppInterface);

template <class T> HRESULT ZORInstantiateComponent(const char* iName, ZOROmxSR<T>& osrComponent)
{
  return ZORInstantiateComponent(iName, T::ClassId(), osrComponent.VoidOut());
}
