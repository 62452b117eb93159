/*
 * Ties product components to knowledge types and gives them identity and extensions. The load-time
 * registrations at the top describe the types, while late types and instance extensions go into
 * two maps keyed by type name. A lookup starts at a component's own type and climbs through the
 * supertypes, so the nearest registration wins. Each component takes its physical id from a
 * counter in the session store when it is constructed, and later gains application extensions
 * either directly or by joining the discipline found for its type.
 */
#include "ZORFault.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"

ZOR_REGISTER_LATE_TYPE("PCCMemQLMReference", "ASMPRODUCT");
ZOR_REGISTER_LATE_TYPE("PCCMemQLMInstance", "ASMPRODUCT");
ZOR_REGISTER_LATE_TYPE("QLMOccurrence", "ASMPRODUCT");
ZOR_REGISTER_LATE_TYPE("PCCMemQLMPort", "PORT");

// A supertype stands in the list ahead of the types that name it: PLMEntity comes before PLMPort,
// and PLMPort before QLMPort. Keep that order when adding a type.
ZOR_AT_LOAD(ZORKnowledgeType::Register(
    "ZORPackagePrdTypesLibrary",
    {{"PLMEntity", {}, {{"PLM_ExternalID"}, {"V_Name"}, {"V_description"}}},
     {"QLMReference", "PLMEntity", {{"V_Scale"}, {"V_maturity", ZORKpx::StringType, ZORUnicodeString("IN_WORK")}}},
     {"QLMInstance", "PLMEntity"},
     {"PLMPort", "PLMEntity"},
     {"QLMPort", "PLMPort", {{"V_Direction", ZORKpx::StringType, ZORUnicodeString("InOut")}}},
     {"PLMExtension"}}));

namespace {

struct Numbering {
  std::uint64_t last = 0;
};

} // namespace

ZORBaseUnknown_var ZORIPrdObject::GetRootFather() const
{
  // An object without a father is its own root, so the result is the object itself and not null.
  ZORIPrdObject_var spRoot(this);
  while (const ZORIPrdObject_var spFather = spRoot->GetFather()) spRoot = spFather;
  return spRoot;
}

namespace {

std::unordered_map<ZORUnicodeString, ZORComponent::LateTypes>& LateTypesByType()
{
  // A function-local static is built on first call, so a registration made during static
  // initialisation finds the map ready whatever the order of the source files.
  static std::unordered_map<ZORUnicodeString, ZORComponent::LateTypes> lateTypes;
  return lateTypes;
}

} // namespace

bool ZORComponent::RegisterLateTypes(const ZORUnicodeString& iuType, LateTypes iLateTypes)
{
  // emplace keeps the entry already there, so a second registration of the same type changes
  // nothing and returns false.
  return LateTypesByType().emplace(iuType, std::move(iLateTypes)).second;
}

ZORUnicodeString ZORComponent::LateTypeOf(const ZORKnowledgeType* ipType, ZORUnicodeString LateTypes::*ipKind,
                                          const ZORUnicodeString& iuUsual)
{
  // The first registered type on the way up decides, and its field is returned even when empty.
  // The usual name serves only when no type in the chain is registered, or when the type is null.
  for (; ipType; ipType = ipType->SuperType())
    if (const auto found = LateTypesByType().find(ipType->Name()); found != LateTypesByType().end())
      return found->second.*ipKind;
  return iuUsual;
}

namespace {

std::unordered_map<ZORUnicodeString, ZORUnicodeString>& InstanceExtensionsByType()
{
  static std::unordered_map<ZORUnicodeString, ZORUnicodeString> extensions;
  return extensions;
}

} // namespace

bool ZORComponent::RegisterInstanceExtension(const ZORUnicodeString& iuType, const ZORUnicodeString& iuExtensionType)
{
  return InstanceExtensionsByType().emplace(iuType, iuExtensionType).second;
}

ZORKnowledgeType* ZORComponent::InstanceExtensionOf(const ZORKnowledgeType* ipType)
{
  // The extension is stored by name and resolved here, at each lookup, so it can be registered
  // before its type exists.
  for (; ipType; ipType = ipType->SuperType())
    if (const auto found = InstanceExtensionsByType().find(ipType->Name()); found != InstanceExtensionsByType().end())
      return ZORKnowledgeType::Find(found->second);
  return nullptr;
}

std::uint64_t ZORComponent::NextPhysicalId()
{
  // Incremented before it is read, so the first id taken from a fresh store is 1 and 0 is left
  // free.
  return ++ZORSession::Store<Numbering>().last;
}

ZORComponent::ZORComponent(const ZORUnicodeString& iuLateType, ZORKnowledgeType* ipType)
    : ZORKnowledgeObject(iuLateType, ipType), m_id(NextPhysicalId())
{}

ZORComponent::~ZORComponent() = default;

ZORApplicationExtension* ZORComponent::AddExtension(const ZORUnicodeString& iuName, ZORKnowledgeType* ipType)
{
  // The check comes before the search, so when it fails even an extension already present is not
  // returned. The name and the type must both match for reuse: the same name with another type
  // makes a second extension.
  if (FAILED(ZORFault::Check("ZORComponent::AddExtension"))) return nullptr;
  // A component has few extensions.
  for (ZORApplicationExtension* pExtension : m_extensions)
    if (pExtension->GetName() == iuName && pExtension->GetPrimaryType() == ipType) return pExtension;
  const ZOROmxSR<ZORApplicationExtension> srExtension = ZORNew<ZORApplicationExtension>(*this, iuName, ipType);
  m_extensions.PushBack(srExtension);
  return srExtension;
}

void ZORComponent::SetDiscipline(const ZORUnicodeString& iuDiscipline)
{
  m_uDiscipline.Set(iuDiscipline);
}

bool ZORComponent::JoinApplication()
{
  const ZORKnowledgeType* pDiscipline = ZORApplicationExtension::FindDiscipline(GetPrimaryType());
  // A type without a discipline has nothing to join, which counts as success. Past this point the
  // result is false only if AddExtension returns null.
  if (!pDiscipline) return true;
  m_uDiscipline.Set(pDiscipline->Name());
  return AddExtension(ZORApplicationExtension::FindName(pDiscipline), GetPrimaryType());
}

ZORKnowledgeObject* ZORComponent::GetShown(std::size_t iRank) const
{
  // With two extensions, ranks 0 and 1 give an extension and rank 2 gives null, so a caller can
  // count up until null.
  return iRank < m_extensions.size() ? m_extensions[iRank].Get() : nullptr;
}
