/*
 * Provides the kinship test of metaclasses and the functions that create or complete them in the
 * dictionary. Descriptions all go through ZORDictionary::Describe, so a repeated one changes
 * nothing, though further late types can still be added.
 */
#include "ZORDictionary.h"

#include <algorithm>

ZORMetaClass::ZORMetaClass(std::string_view iName, const IID& iId, std::size_t iIndex)
    : m_name(iName), m_id(iId), m_index(iIndex)
{}

// A type is a kind of itself. The search climbs through every parent and relies on there being no
// cycle, which AddParent refuses to create.
bool ZORMetaClass::IsAKindOf(std::string_view iName) const
{
  return m_name == iName ||
         std::ranges::any_of(m_parents, [&](const ZORMetaClass* ipParent) { return ipParent->IsAKindOf(iName); });
}

void ZORMetaClass::SetExtensionOf(const ZORMetaClass* ipLateType)
{
  if (std::ranges::find(m_extendedTypes, ipLateType) == m_extendedTypes.end()) m_extendedTypes.push_back(ipLateType);
}

namespace vqy::internal {

// The lock is recursive, so dictionary calls made under the guard can take it again.
om_guard::om_guard()
{
  ZORDictionary::Get().Lock().lock();
}

om_guard::~om_guard()
{
  ZORDictionary::Get().Lock().unlock();
}

ZORMetaClass* fct_FindMetaObject(std::string_view iName)
{
  return ZORDictionary::Get().Find(iName);
}

ZORMetaClass* fct_RetrieveMetaObject(const char* iName, ENUMTypeOfClass iKind, const ZORMetaClass* ipBase,
                                     const char* iLateType, const char* iLibrary, std::size_t iSize,
                                     ZORMetaClass::Cast iCast)
{
  ZORMetaClass* pMeta = ZORDictionary::Get().Describe(iName, IID::OfName(iName), iKind, ipBase, iLibrary, iSize, iCast);
  // The late type is created by name if need be, so an extension may be described before the type
  // it extends.
  pMeta->SetExtensionOf(fct_FindMetaObject(iLateType));
  return pMeta;
}

ZORMetaClass* fct_InitMetaObjectItf(const IID& iId, const ZORMetaClass* ipBase, const char* iName, const char* iLibrary,
                                    ZORMetaClass::Cast iCast)
{
  return ZORDictionary::Get().Describe(iName, iId, Interface, ipBase, iLibrary, 0, iCast);
}

ZORMetaClass* Tie_InitMetaObject(const ZORMetaClass* ipInterface, const ZORMetaClass* ipClass)
{
  // IsA texts "IShape" and "Box" give "TIEIShapeBox", one metaclass for each pair.
  const std::string name = std::string("TIE") + ipInterface->IsA() + ipClass->IsA();
  return ZORDictionary::Get().Describe(name, IID::OfName(name), Forwarding, ipInterface, ipClass->GetLibrary().c_str(),
                                       0, nullptr);
}

const ZORMetaClass* BuildMetaObject(const char* iName, ENUMTypeOfClass iKind, const ZORMetaClass* ipBase,
                                    std::initializer_list<const char*> iLateTypes, const char* iLibrary,
                                    std::size_t iSize, ZORMetaClass::Cast iCast)
{
  // Held throughout, so that no other thread using the lock meets the metaclass with only some of
  // its late types.
  const om_guard guard;
  // The list needs at least one late type, as its first element is read unconditionally.
  ZORMetaClass* pMeta = fct_RetrieveMetaObject(iName, iKind, ipBase, *iLateTypes.begin(), iLibrary, iSize, iCast);
  std::for_each(iLateTypes.begin() + 1, iLateTypes.end(),
                [&](const char* iLateType) { pMeta->SetExtensionOf(fct_FindMetaObject(iLateType)); });
  return pMeta;
}

} // namespace vqy::internal
