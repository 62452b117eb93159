#include "ZORProductModel.h"
#include "ZORRegistration.h"

#include <unordered_map>

namespace {

constexpr const char* productOccurrence = "ProductOccurrence";

ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORPackagePrdTypesLibrary", {{productOccurrence}}));

std::unordered_map<ZORUnicodeString, ZORUnicodeString>& OccurrenceTypes()
{
  static std::unordered_map<ZORUnicodeString, ZORUnicodeString> types;
  return types;
}

/// An occurrence as a knowledge instance, of the type that its reference's type gives.
class ZOREOccurrenceInstance : public ZORIInstance {
  ZOR_DECLARE_CLASS(ZOREOccurrenceInstance);

  ZORIType_var GetType() const override
  {
    const auto qiReference = ZORReference::Of(this);
    for (const ZORKnowledgeType* pType = qiReference ? qiReference->GetPrimaryType() : nullptr; pType;
         pType = pType->SuperType())
      if (const auto found = OccurrenceTypes().find(pType->Name()); found != OccurrenceTypes().end())
        if (ZORKnowledgeType* pOccurrenceType = ZORKnowledgeType::Find(found->second)) return pOccurrenceType;
    return ZORKnowledgeType::Find(productOccurrence);
  }

  bool SupportsType(const ZORIType* ipType) const override
  {
    const ZORIType_var spType = GetType();
    return ipType && spType && spType->IsaSortOf(ipType->Name());
  }

  /// The reference's attributes.
  ZORIKpxParm_var GetValue(const ZORUnicodeString& iuName) const override
  {
    const auto qiReference = ZORReference::Of(this);
    return qiReference ? qiReference->GetValue(iuName) : nullptr;
  }
};

ZOR_REGISTER_EXTENSION(ZOREOccurrenceInstance, ZORIInstance, "QLMOccurrence");

} // namespace

bool ZORRegisterOccurrenceType(const ZORUnicodeString& iuReferenceType, const ZORUnicodeString& iuOccurrenceType)
{
  return OccurrenceTypes().emplace(iuReferenceType, iuOccurrenceType).second;
}
