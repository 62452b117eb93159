#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

#include <algorithm>

namespace {

std::unordered_map<ZORUnicodeString, ZORUnicodeString>& ExtensionNames()
{
  static std::unordered_map<ZORUnicodeString, ZORUnicodeString> namesByDiscipline;
  return namesByDiscipline;
}

/// "PCCMem" and the type's name. The late types follow the knowledge types' lineage, short of the platform's own
/// types: what is registered on those belongs to the base object.
ZORUnicodeString DeclareLateType(const ZORKnowledgeType& iType)
{
  ZORUnicodeString uLateType = "PCCMem" + iType.Name();
  const ZORKnowledgeType* pSuper = iType.SuperType();
  const bool bInherits = pSuper && !pSuper->Name().Text().starts_with("QLM") && pSuper->SuperType();
  const ZORUnicodeString uParent = bInherits ? DeclareLateType(*pSuper) : "ZORApplicationExtension";
  ZORFillDictionary::RegisterLateType(uLateType.Text(), {uParent.Text()});
  return uLateType;
}

/// An extension lies in the model while its component does and lists it.
bool IsExtensionInModel(const ZORApplicationExtension& iExtension, const ZORModelDescription::Writer& iWriter)
{
  const ZOROmxQIPtr<ZORComponent> qiBase = iExtension.GetBase();
  return qiBase && iWriter.IsPart(qiBase) && std::ranges::count(qiBase->GetExtensions(), &iExtension);
}

/// An extension is known by its component and its name.
std::string ExtensionLabel(const ZORBaseUnknown& iExtension, const ZORModelDescription::Writer& iWriter)
{
  const auto& extension = dynamic_cast<const ZORApplicationExtension&>(iExtension);
  return iWriter.Name(extension.GetBase()) + " extension " +
         ZORModelDescription::Writer::Quoted(extension.GetName().Text());
}

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORApplicationExtension>("Extension", &IsExtensionInModel, {},
                                                                       &ExtensionLabel));

} // namespace

bool ZORApplicationExtension::RegisterDiscipline(const ZORUnicodeString& iuType,
                                                 const ZORUnicodeString& iuExtensionName)
{
  return ExtensionNames().emplace(iuType, iuExtensionName).second;
}

const ZORKnowledgeType* ZORApplicationExtension::FindDiscipline(const ZORKnowledgeType* ipType)
{
  while (ipType && !ExtensionNames().contains(ipType->Name())) ipType = ipType->SuperType();
  return ipType;
}

ZORUnicodeString ZORApplicationExtension::FindName(const ZORKnowledgeType* ipType)
{
  const ZORKnowledgeType* pDiscipline = FindDiscipline(ipType);
  return pDiscipline ? ExtensionNames().at(pDiscipline->Name()) : ZORUnicodeString();
}

ZORApplicationExtension::ZORApplicationExtension(const ZORComponent& iBase, ZORUnicodeString iuName,
                                                 ZORKnowledgeType* ipType)
    : ZORKnowledgeObject(DeclareLateType(*ipType), ipType), m_base(&iBase), m_uName(std::move(iuName))
{}
