/*
 * Carries types, extensions and attribute values from one component to another and links
 * parameters to attributes. Both copy methods work on the references of the objects they are
 * given, so an instance passes its reference's data on.
 */
#include "ZORYraPLMServices.h"

#include "ZORKpxParameter.h"
#include "ZORProductModel.h"

#include <unordered_set>

HRESULT ZORYraPLMServices::RetrieveCustoType(const ZORUnicodeString& iuName, ZOROmxSR<ZORIType>& osrType)
{
  ZORKnowledgeType* pType = ZORKnowledgeType::Find(iuName);
  // A type that exists but is not custom is treated as not found.
  osrType = pType && pType->IsCustom() ? pType : nullptr;
  return osrType ? S_OK : E_FAIL;
}

HRESULT ZORYraPLMServices::LinkGeoParmsToPLMAttributes(const ZORBaseUnknown* ipComponent,
                                                       const ZORListValZORUnicodeString& ilNames,
                                                       const ZORListValZORIKpxParm_var& ilParameters)
{
  const auto qiReference = ZORReferenceOf<ZORComponent>(ipComponent);
  // Names and parameters are paired by position, so the counts must agree. Links are made one by
  // one, and those made before a failure remain.
  if (!qiReference || ilNames.Size() != ilParameters.Size()) return E_INVALIDARG;
  for (int i = 1; i <= ilNames.Size(); ++i)
    ZOR_TRY(ZORKpxRelationServices::LinkToAttribute(ilParameters[i], qiReference, ilNames[i]));
  return S_OK;
}

HRESULT ZORYraPLMServices::CopyExtensions(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget)
{
  const auto qiSource = ZORReferenceOf<ZORComponent>(ipSource);
  const auto qiTarget = ZORReferenceOf<ZORComponent>(ipTarget);
  if (!qiSource || !qiTarget) return E_FAIL;
  // Only the name and primary type are carried over here; attribute values are the business of
  // CopyAttributesFromReference.
  for (const ZORApplicationExtension* pExtension : qiSource->GetExtensions())
    qiTarget->AddExtension(pExtension->GetName(), pExtension->GetPrimaryType());
  // A discipline that the target already has is kept.
  if (qiTarget->GetDiscipline().IsEmpty()) qiTarget->SetDiscipline(qiSource->GetDiscipline());
  return S_OK;
}

HRESULT ZORYraPLMServices::CopyAttributesFromReference(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget,
                                                       const ZORListValZORUnicodeString& ilLeftOut)
{
  const auto qiSource = ZORReferenceOf<ZORComponent>(ipSource);
  const auto qiTarget = ZORReferenceOf<ZORComponent>(ipTarget);
  if (!qiSource || !qiTarget) return E_FAIL;

  const std::unordered_set<ZORUnicodeString> leftOut(ilLeftOut.begin(), ilLeftOut.end());
  for (const ZORAttributeInfos& attribute : qiSource->ListAttributes()) {
    // Skips what cannot be written and what the caller has excluded by name.
    if (!attribute.IsWritable() || leftOut.contains(attribute.Name())) continue;
    const ZORKpxValue* pValue = qiSource->FindValue(attribute.Name());
    // An unset source value does not overwrite the target's, and an attribute that the target
    // lacks is not added to it.
    if (pValue && ZORKpx::IsSet(*pValue) && qiTarget->FindValue(attribute.Name()))
      qiTarget->SetValue(attribute.Name(), *pValue);
  }
  return S_OK;
}

HRESULT ZORYraPLMServices::ListAllFilteredAttributesObject(const ZORBaseUnknown* ipObject, int,
                                                           ZORListValZORAttributeInfos& olAttributes)
{
  const ZORIKpxObject_var spObject(ipObject);
  if (!spObject) return E_INVALIDARG;
  olAttributes = spObject->ListAttributes();
  return S_OK;
}
