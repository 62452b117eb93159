#include "ZORKnowledgeType.h"

#include "ZORMath.h"
#include "ZORSession.h"

#include <cmath>
#include <limits>
#include <unordered_set>

using ZORKpx::Kind;

namespace {

/// What the libraries registered, from which each session makes the types that it is asked for.
struct Catalogue {
  std::unordered_map<ZORUnicodeString, ZORTypeDeclaration> types;
  std::unordered_set<ZORUnicodeString> packages;

  static Catalogue& Get()
  {
    static Catalogue catalogue;
    return catalogue;
  }
};

struct SessionTypes : std::unordered_map<ZORUnicodeString, ZOROmxSR<ZORKnowledgeType>> {
  SessionTypes()
  {
    using namespace ZORKpx;
    for (const auto& [name, kind] : {std::pair{BooleanType, Kind::Boolean},
                                     {IntegerType, Kind::Integer},
                                     {RealType, Kind::Real},
                                     {LengthType, Kind::Magnitude},
                                     {AngleType, Kind::Magnitude},
                                     {StringType, Kind::String},
                                     {ListType, Kind::List},
                                     {ObjectType, Kind::Object}})
      emplace(name, ZORNew<ZORKnowledgeType>(name, kind));
  }
};

/// None for a text that reads as NaN or an infinity, as for one that is no number.
std::optional<double> ToNumber(const ZORKpxValue& iValue)
{
  const auto* pText = std::get_if<ZORUnicodeString>(&iValue);
  if (!pText) return ZORKpx::ToReal(iValue);
  double dNumber = 0.0;
  return pText->ConvertToNum(dNumber) && ZORIsStorable(dNumber) ? std::optional(dNumber) : std::nullopt;
}

std::optional<ZORKpxValue> ToInteger(const ZORKpxValue& iValue)
{
  const std::optional<double> number = ToNumber(iValue);
  if (!number || !(std::abs(*number) <= std::numeric_limits<int>::max())) return std::nullopt;
  return static_cast<int>(std::lround(*number));
}

std::optional<ZORKpxValue> ToBoolean(const ZORKpxValue& iValue)
{
  if (const auto* pText = std::get_if<ZORUnicodeString>(&iValue)) {
    if (pText->Compare("true")) return true;
    if (pText->Compare("false")) return false;
  }
  const std::optional<double> number = ToNumber(iValue);
  if (!number) return std::nullopt;
  return *number != 0.0;
}

} // namespace

bool ZORKnowledgeType::Register(const ZORUnicodeString& iuPackage, std::vector<ZORTypeDeclaration> iTypes)
{
  Catalogue& catalogue = Catalogue::Get();
  catalogue.packages.insert(iuPackage);
  for (ZORTypeDeclaration& type : iTypes) {
    const ZORUnicodeString uName = type.name;
    catalogue.types.emplace(uName, std::move(type));
  }
  return true;
}

bool ZORKnowledgeType::HasPackage(const ZORUnicodeString& iuPackage)
{
  return Catalogue::Get().packages.contains(iuPackage);
}

ZORKnowledgeType* ZORKnowledgeType::Declare(const ZORTypeDeclaration& iType)
{
  if (iType.name.IsEmpty() || Find(iType.name)) return nullptr;
  const ZOROmxSR<ZORKnowledgeType> srType = s_Build(iType);
  if (srType) ZORSession::Store<SessionTypes>()[iType.name] = srType;
  return srType;
}

ZORKnowledgeType* ZORKnowledgeType::Find(const ZORUnicodeString& iuName)
{
  auto& types = ZORSession::Store<SessionTypes>();
  if (const auto made = types.find(iuName); made != types.end()) return made->second;

  const auto registered = Catalogue::Get().types.find(iuName);
  if (registered == Catalogue::Get().types.end()) return nullptr;

  // The entry is null while the type is built, which ends a cycle of declarations.
  ZOROmxSR<ZORKnowledgeType>& srType = types[iuName];
  srType = s_Build(registered->second);
  return srType;
}

ZOROmxSR<ZORKnowledgeType> ZORKnowledgeType::s_Build(const ZORTypeDeclaration& iType)
{
  auto srType = ZORNew<ZORKnowledgeType>(iType.name, Kind::Object);
  srType->m_bCustom = iType.bCustom;
  if (!iType.superType.IsEmpty()) {
    srType->m_srSuperType = Find(iType.superType);
    if (!srType->m_srSuperType) return nullptr;
    srType->m_attributes = srType->m_srSuperType->m_attributes;
  }

  for (const ZORAttributeDeclaration& attribute : iType.attributes) {
    const ZORKnowledgeType* pValueType = Find(attribute.type);
    const auto defaultValue = pValueType ? pValueType->Convert(attribute.defaultValue) : std::nullopt;
    if (!defaultValue) return nullptr;
    srType->m_lDeclared.Append({attribute.name, pValueType, *defaultValue, attribute.bWritable});
  }
  for (const ZORAttributeInfos& attribute : srType->m_lDeclared) srType->m_attributes[attribute.Name()] = &attribute;
  return srType;
}

ZORKnowledgeType::ZORKnowledgeType(ZORUnicodeString iuName, Kind iKind, ZORListValZORUnicodeString ilMembers)
    : m_uName(std::move(iuName)), m_kind(iKind), m_lMembers(std::move(ilMembers))
{}

bool ZORKnowledgeType::IsaSortOf(const ZORUnicodeString& iuTypeName) const
{
  return m_uName == iuTypeName || (m_srSuperType && m_srSuperType->IsaSortOf(iuTypeName));
}

std::optional<ZORKpxValue> ZORKnowledgeType::Convert(const ZORKpxValue& iValue) const
{
  if (!ZORKpx::IsSet(iValue)) return iValue;
  if (const auto* pReal = std::get_if<double>(&iValue); pReal && !ZORIsStorable(*pReal)) return std::nullopt;
  if (const auto* pObject = std::get_if<ZOROmxSR<ZORBaseUnknown>>(&iValue)) {
    if (m_kind != Kind::Object) return std::nullopt;
    return *pObject ? iValue : ZORKpxValue();
  }

  switch (m_kind) {
  case Kind::Boolean: return ToBoolean(iValue);
  case Kind::Integer: return ToInteger(iValue);
  case Kind::Real:
  case Kind::Magnitude: return ToNumber(iValue);
  case Kind::String: return ZORKpx::ToText(iValue);
  case Kind::Enumeration:
    if (std::holds_alternative<ZORUnicodeString>(iValue)) return iValue;
    if (const auto* pRank = std::get_if<int>(&iValue); pRank && m_lMembers.HasPosition(*pRank))
      return m_lMembers[*pRank];
    break;
  case Kind::List:
  case Kind::Object: break;
  }
  return std::nullopt;
}

ZORListValZORAttributeInfos ZORKnowledgeType::ListAttributes(int iInherited) const
{
  if (!iInherited || !m_srSuperType) return m_lDeclared;

  ZORListValZORAttributeInfos lAttributes = m_srSuperType->ListAttributes(iInherited);
  for (ZORAttributeInfos& attribute : lAttributes) attribute = *FindAttribute(attribute.Name());
  for (const ZORAttributeInfos& attribute : m_lDeclared)
    if (!m_srSuperType->FindAttribute(attribute.Name())) lAttributes.Append(attribute);
  return lAttributes;
}

const ZORAttributeInfos* ZORKnowledgeType::FindAttribute(const ZORUnicodeString& iuName) const
{
  const auto found = m_attributes.find(iuName);
  return found == m_attributes.end() ? nullptr : found->second;
}
