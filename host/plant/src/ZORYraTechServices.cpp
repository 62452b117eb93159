#include "ZORYraTechServices.h"

#include "ZORProductModel.h"

namespace {

/// A reference of the type or, for an extension type of the older scheme, a plain reference that carries it.
ZOROmxSR<ZORReference> NewReference(ZORKnowledgeType& iType)
{
  if (iType.IsaSortOf("QLMReference")) {
    const auto srReference = ZORNew<ZORReference>(&iType);
    srReference->JoinApplication();
    return srReference;
  }
  const ZORUnicodeString uExtension = ZORApplicationExtension::FindName(&iType);
  if (!iType.IsaSortOf("PLMExtension") || uExtension.IsEmpty()) return nullptr;
  const auto srReference = ZORNew<ZORReference>(ZORKnowledgeType::Find("QLMReference"));
  srReference->AddExtension(uExtension, &iType);
  if (const ZORKnowledgeType* pDiscipline = ZORApplicationExtension::FindDiscipline(&iType))
    srReference->SetDiscipline(pDiscipline->Name());
  return srReference;
}

} // namespace

HRESULT ZORYraTechServices::AddNew(const unsigned char&, const ZORUnicodeString& iuType, const ZORUnicodeString& iuName,
                                   const ZORBaseUnknown* ipOwner, ZORIKpxObject_var& ospInstance,
                                   const ZORListValZORIKpxParm_var* ipParameters)
{
  const auto qiOwner = ZOROmxQIPtr<ZORReference>(ipOwner);
  ZORKnowledgeType* pType = ZORKnowledgeType::Find(iuType);
  if (!qiOwner || !pType) return E_INVALIDARG;

  const ZOROmxSR<ZORReference> srReference = NewReference(*pType);
  if (!srReference) return E_INVALIDARG;
  if (ipParameters)
    for (const ZORIKpxParm* pValue : *ipParameters)
      ZOR_TRY(pValue ? srReference->SetValue(pValue->Name(), pValue->Content()) : E_INVALIDARG);
  if (!iuName.IsEmpty()) srReference->SetAlias(iuName);

  ZORInstance* pInstance = qiOwner->Instantiate(*srReference);
  if (!pInstance) return E_FAIL;
  if (!iuName.IsEmpty()) pInstance->SetAlias(iuName);
  ospInstance = pInstance;
  return ospInstance ? S_OK : E_FAIL;
}
