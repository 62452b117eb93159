/*
 * Keeps the process-wide tables of metaclasses, class registrations, conditions and factories, and
 * works out from them how an object answers an interface. A loaded module is only queued; its
 * registration rows run at the next lookup by identifier, by factory name or through Resolve.
 * Resolve searches a late type and its ancestors, nearest first, while the resolutions held in
 * profiles are emptied whenever a module, parent, class or condition is added. One recursive mutex
 * guards the tables, so methods can call each other while holding it.
 */
#include "ZORDictionary.h"

#include <algorithm>

ZORDictionary& ZORDictionary::Get()
{
  // Never destroyed: objects may still be released while the process exits.
  static auto* const pDictionary = new ZORDictionary;
  return *pDictionary;
}

// Creates the metaclass when the name is new, so the result is not null and a type can be referred
// to before it is described.
ZORMetaClass* ZORDictionary::Find(std::string_view iName)
{
  const std::lock_guard guard(m_lock);
  if (const auto found = m_byName.find(iName); found != m_byName.end()) return found->second;

  ZORMetaClass& meta = m_metaclasses.emplace_back(iName, IID::OfName(iName), m_metaclasses.size());
  // The key views the metaclass's own name, not the caller's text. The deque never moves its
  // elements, so both the view and the pointer stay valid.
  m_byName.emplace(meta.m_name, &meta);
  return &meta;
}

// Only described types are listed by identifier; one known merely by name gives null here.
const ZORMetaClass* ZORDictionary::Find(const IID& iIID)
{
  RunNewModules();
  const std::lock_guard guard(m_lock);
  const auto found = m_byId.find(iIID);
  return found == m_byId.end() ? nullptr : found->second;
}

ZORMetaClass* ZORDictionary::Describe(std::string_view iName, const IID& iIID, ENUMTypeOfClass iKind,
                                      const ZORMetaClass* ipBase, const char* iLibrary, std::size_t iSize,
                                      ZORMetaClass::Cast iCast)
{
  const std::lock_guard guard(m_lock);
  ZORMetaClass* pMeta = Find(iName);
  // The first description wins: a later call for the same name gets the existing metaclass
  // unchanged.
  if (pMeta->m_kind != LateType) return pMeta;

  pMeta->m_id = iIID;
  pMeta->m_kind = iKind;
  pMeta->m_library = iLibrary;
  pMeta->m_instanceSize = iSize;
  pMeta->m_cast = iCast;
  if (ipBase) pMeta->m_parents.push_back(ipBase);
  m_byId.emplace(iIID, pMeta);
  return pMeta;
}

void ZORDictionary::AddModule(const ZOROMModule& iModule)
{
  const std::lock_guard guard(m_lock);
  m_newModules.push_back(&iModule);
  // The module's rows have not run yet, but resolutions found without them must already go.
  m_ForgetResolutions();
}

void ZORDictionary::AddParent(std::string_view iLateType, std::string_view iParent)
{
  const std::lock_guard guard(m_lock);
  ZORMetaClass* pType = Find(iLateType);
  const ZORMetaClass* pParent = Find(iParent);
  // Skips a parent already inherited, and one that would close a cycle, on which IsAKindOf would
  // recurse without end. Once A has parent B, adding A as a parent of B does nothing.
  if (pType->IsAKindOf(iParent) || pParent->IsAKindOf(iLateType)) return;
  pType->m_parents.push_back(pParent);
  m_ForgetResolutions();
}

void ZORDictionary::AddClass(const ZORMetaClass* ipClass, const ZORMetaClass* ipInterface, ZORCreationFunction iCreate)
{
  const std::lock_guard guard(m_lock);
  // A class that extends two late types is entered under both.
  for (const ZORMetaClass* pType : ipClass->GetExtendedTypes())
    m_byLateType[pType].entries.push_back({ipInterface, ipClass, iCreate});
  m_ForgetResolutions();
}

void ZORDictionary::AddCondition(const ZORMetaClass* ipLateType, const ZORMetaClass* ipInterface,
                                 ZORConditionFunction iCondition)
{
  const std::lock_guard guard(m_lock);
  m_byLateType[ipLateType].conditions.emplace(ipInterface, iCondition);
  m_ForgetResolutions();
}

void ZORDictionary::AddFactory(const char* iName, ZORCreationHook iFactory)
{
  const std::lock_guard guard(m_lock);
  m_factories[iName] = iFactory;
}

ZORCreationHook ZORDictionary::FindFactory(const char* iName)
{
  RunNewModules();
  const std::lock_guard guard(m_lock);
  const auto found = m_factories.find(iName);
  return found == m_factories.end() ? nullptr : found->second;
}

// Map nodes stay in place, so the pointer remains valid as further profiles are added.
ZORBaseUnknown::Profile* ZORDictionary::ProfileOf(const void* ipLayout, const ZORMetaClass* ipLateType)
{
  const std::lock_guard guard(m_lock);
  const std::pair key(ipLayout, ipLateType);
  return &m_profiles.try_emplace(key, ZORBaseUnknown::Profile{ipLayout, ipLateType, {}}).first->second;
}

ZORQueryResolution ZORDictionary::Resolve(ZORBaseUnknown& ioObject, const ZORMetaClass* ipWanted)
{
  RunNewModules();
  const std::lock_guard guard(m_lock);
  const std::vector<const Registrations*> lineage = m_Lineage(ioObject.GetMetaObject());
  // Finds the first match in the nearest type that has one; within a type, the earlier
  // registration wins.
  const auto nearest = [&](auto iMatches) -> const Entry* {
    for (const Registrations* pType : lineage)
      if (const auto found = std::ranges::find_if(pType->entries, iMatches); found != pType->entries.end())
        return &*found;
    return nullptr;
  };

  ZORQueryResolution resolution{ZORQueryResolution::Refused};
  const ZORMetaClass* pInterface = ipWanted;
  if (void* pFace = ipWanted->m_cast ? ipWanted->m_cast(&ioObject) : nullptr) {
    // The offset is in bytes: an interface lying 16 bytes past the root gives 16.
    resolution = {ZORQueryResolution::Native, static_cast<char*>(pFace) - reinterpret_cast<char*>(&ioObject)};
  } else {
    const Entry* pEntry = nearest([&](const Entry& iEntry) { return iEntry.pInterface == ipWanted; });
    // Failing that: the class that is asked for by its own identifier, or an interface derived from the one asked.
    if (!pEntry) pEntry = nearest([&](const Entry& iEntry) { return iEntry.pClass->IsAKindOf(ipWanted->m_name); });
    if (!pEntry) return resolution;
    resolution = {ZORQueryResolution::Extension, 0, pEntry->create};
    // Conditions are filed under the interface the class was registered for, which may be derived
    // from the one asked for.
    pInterface = pEntry->pInterface;
  }

  std::vector<ZORConditionFunction> conditions;
  for (const Registrations* pType : lineage)
    for (auto [condition, end] = pType->conditions.equal_range(pInterface); condition != end; ++condition)
      conditions.push_back(condition->second);
  // Conditions of the whole lineage are joined. The lists live in a deque and are not removed, so
  // copied resolutions can keep pointing at them.
  if (!conditions.empty()) resolution.pConditions = &m_conditionLists.emplace_back(std::move(conditions));
  return resolution;
}

void ZORDictionary::RunNewModules()
{
  std::unique_lock guard(m_lock);
  // Emptying the queue under the lock keeps a nested or concurrent call from running the same rows
  // twice.
  const std::vector<const ZOROMModule*> modules = std::exchange(m_newModules, {});
  // A row may wait for a metaclass that another thread is building, and that thread needs the lock.
  guard.unlock();
  for (const ZOROMModule* pModule : modules)
    for (const ZORRegistrationFunction* pRow = pModule->GetInfo().pFirst; pRow != pModule->GetInfo().pEnd; ++pRow)
      if (*pRow) (*pRow)();
}

void ZORDictionary::m_ForgetResolutions()
{
  // Only the contents are cleared; the profiles stay, because ProfileOf has handed out pointers to
  // them.
  for (auto& [key, profile] : m_profiles) profile.resolutions.clear();
}

/// The registrations of a type and its ancestors, nearest first.
std::vector<const ZORDictionary::Registrations*> ZORDictionary::m_Lineage(const ZORMetaClass* ipLateType) const
{
  std::vector<const ZORMetaClass*> types{ipLateType};
  std::vector<const Registrations*> lineage;
  // Goes breadth first by index, since the list grows during the loop and iterators would be
  // invalidated. The duplicate test keeps a shared ancestor from contributing its conditions
  // twice.
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (const auto found = m_byLateType.find(types[i]); found != m_byLateType.end()) lineage.push_back(&found->second);
    for (const ZORMetaClass* pParent : types[i]->GetParents())
      if (std::ranges::find(types, pParent) == types.end()) types.push_back(pParent);
  }
  return lineage;
}
