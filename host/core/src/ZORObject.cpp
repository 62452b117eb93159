/*
 * Creates components through their registered factories and keeps one object per late type in the
 * session.
 */
#include "ZORObject.h"

#include "ZORDictionary.h"
#include "ZORSession.h"

ZORObject::ZORObject(const ZORUnicodeString& iuLateType) : m_pLateType(ZORDictionary::Get().Find(iuLateType.Text())) {}

ZORBaseUnknown* ZORTypeObject(const ZORUnicodeString& iuLateType)
{
  // A type of its own gives this map a separate store in the session.
  struct TypeObjects : std::unordered_map<ZORUnicodeString, ZOROmxSR<ZORObject>> {};
  ZOROmxSR<ZORObject>& srObject = ZORSession::Store<TypeObjects>()[iuLateType];
  if (!srObject) srObject = ZORNew<ZORObject>(iuLateType);
  return srObject;
}

HRESULT ZORInstantiateComponent(const char* iName, const IID& iIID, void** oppInterface)
{
  // A missing name or factory passes a null object on to the query.
  const ZORCreationHook factory = iName ? ZORDictionary::Get().FindFactory(iName) : nullptr;
  return ZORQuery(ZORAdopt(factory ? factory() : nullptr), iIID, oppInterface);
}
