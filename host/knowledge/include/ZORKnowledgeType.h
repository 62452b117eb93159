#pragma once

#include "ZORIType.h"

#include <vector>

/// `{"V_Length", ZORKpx::LengthType}`, `{"V_Direction", ZORKpx::StringType, "InOut"}`
struct ZORAttributeDeclaration {
  ZORUnicodeString name;
  ZORUnicodeString type = ZORKpx::StringType;
  ZORKpxValue defaultValue = {};
  bool bWritable = true;
};

/// A type of objects. It may declare an inherited attribute again, to give it another default.
struct ZORTypeDeclaration {
  ZORUnicodeString name;
  ZORUnicodeString superType = {};
  std::vector<ZORAttributeDeclaration> attributes = {};
  /// True for a customer's specialisation of a delivered type.
  bool bCustom = false;
};

/// A knowledge type, and the catalogue of them.
class ZOR_HOST_API ZORKnowledgeType : public ZORIKpxType, public ZORIAttributesDescription {
  ZOR_INTERFACE(ZORKnowledgeType);

  /// Adds a package of types to every session, in any order: `ZOR_AT_LOAD(ZORKnowledgeType::Register(...))`.
  static bool Register(const ZORUnicodeString& iuPackage, std::vector<ZORTypeDeclaration> iTypes);
  /// Adds a type to this session. Null when the name is taken or the declaration names an unknown type.
  static ZORKnowledgeType* Declare(const ZORTypeDeclaration& iType);
  /// The session's type of that name, or null. The session holds it.
  static ZORKnowledgeType* Find(const ZORUnicodeString& iuName);
  static bool HasPackage(const ZORUnicodeString& iuPackage);

  ZORKnowledgeType(ZORUnicodeString iuName, ZORKpx::Kind iKind, ZORListValZORUnicodeString ilMembers = {});

  const ZORUnicodeString& Name() const override { return m_uName; }
  ZORKnowledgeType* SuperType() const override { return m_srSuperType; }
  bool IsaSortOf(const ZORUnicodeString& iuTypeName) const override;
  ZORKpx::Kind GetKind() const override { return m_kind; }
  const ZORListValZORUnicodeString& ListMembers() const override { return m_lMembers; }
  std::optional<ZORKpxValue> Convert(const ZORKpxValue& iValue) const override;
  ZORListValZORAttributeInfos ListAttributes(int iInherited) const override;
  const ZORAttributeInfos* FindAttribute(const ZORUnicodeString& iuName) const override;

  bool IsCustom() const { return m_bCustom; }

private:
  static ZOROmxSR<ZORKnowledgeType> s_Build(const ZORTypeDeclaration& iType);

  ZORUnicodeString m_uName;
  ZORKpx::Kind m_kind;
  ZORListValZORUnicodeString m_lMembers;
  ZOROmxSR<ZORKnowledgeType> m_srSuperType;
  bool m_bCustom = false;
  ZORListValZORAttributeInfos m_lDeclared;
  std::unordered_map<ZORUnicodeString, const ZORAttributeInfos*> m_attributes; ///< inherited ones included
};

/// A type reads as its name.
inline std::string ZORDescribe(const ZORKnowledgeType* ipType, const ZORModelDescription::Writer&)
{
  return ipType ? ZORModelDescription::Writer::Quoted(ipType->Name().Text()) : "none";
}
