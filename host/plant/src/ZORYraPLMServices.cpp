/*
 * Answers questions about a product object's reference, instance, root, discipline and types, and
 * sorts objects by alias. The discipline is read and written on the reference, so the instances of
 * one reference share it.
 */
#include "ZORYraPLMServices.h"

#include "ZORKpxObjectServices.h"
#include "ZORProductModel.h"
#include "ZORRepresentation.h"

HRESULT ZORYraPLMServices::GetReference(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospReference)
{
  const ZORIPrdObject_var spProduct(ipObject);
  ospReference = spProduct ? spProduct->GetReferenceObject() : nullptr;
  return ospReference ? S_OK : E_FAIL;
}

bool ZORLiesInShapeOf(const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipProduct)
{
  // An element belongs to the product if the shape it lies in is owned by the product's reference.
  const auto qiShape = ZORRepresentation::Of(ipElement);
  const ZORBaseUnknown_var spReference = ZORReferenceOf(ipProduct);
  // The null checks come first, since otherwise a missing owner and a missing reference could
  // compare as equal.
  return spReference && qiShape && qiShape->GetOwner() == spReference;
}

HRESULT ZORYraPLMServices::GetRelatedInstance(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppInstance)
{
  // The instance is looked up first and the interface is asked of it, not of the object passed in.
  return ZORQuery(ZORInstance::Of(ipObject), iIID, oppInstance);
}

HRESULT ZORYraPLMServices::GetRootFatherNew(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot)
{
  const ZORIPrdObject_var spProduct(ipObject);
  ospRoot = spProduct ? spProduct->GetRootFather() : nullptr;
  return ospRoot ? S_OK : E_FAIL;
}

HRESULT ZORYraPLMServices::GetDiscipline(const ZORBaseUnknown* ipObject, ZORUnicodeString& ouDiscipline)
{
  const auto qiReference = ZORReferenceOf<ZORComponent>(ipObject);
  // Without a reference the output is emptied, so an old discipline is not mistaken for the
  // answer. An empty text with S_OK means that the reference has none.
  ouDiscipline = qiReference ? qiReference->GetDiscipline() : ZORUnicodeString();
  return qiReference ? S_OK : E_FAIL;
}

HRESULT ZORYraPLMServices::SetDiscipline(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuDiscipline)
{
  const auto qiReference = ZORReferenceOf<ZORComponent>(ipObject);
  if (!qiReference) return E_FAIL;
  qiReference->SetDiscipline(iuDiscipline);
  return S_OK;
}

HRESULT ZORYraPLMServices::RetrieveKnowledgeType(const ZORUnicodeString& iuName, ZOROmxSR<ZORIType>& osrType)
{
  osrType = ZORKnowledgeType::Find(iuName);
  return osrType ? S_OK : E_FAIL;
}

HRESULT ZORYraPLMServices::DoesObjectSupportType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuType,
                                                 ZORBoolean& obSupports)
{
  const auto qiReference = ZORReferenceOf<ZORComponent>(ipObject);
  const auto qiInstance = ZORInstance::Of(ipObject);
  // It is enough that either the reference or the instance is of the type.
  obSupports = (qiReference && qiReference->IsOfType(iuType)) || (qiInstance && qiInstance->IsOfType(iuType));
  return qiReference ? S_OK : E_FAIL;
}

HRESULT ZORYraPLMServices::TQR_OrderInAscendingByPLMExtId(ZORListPtrZORBaseUnknown& iolObjects, const void*,
                                                          const void*)
{
  // Each alias is read once, ahead of the sort, and kept beside its object. An object without an
  // alias gets an empty key and so moves to the front.
  std::vector<std::pair<ZORUnicodeString, ZORBaseUnknown*>> keyed;
  for (ZORBaseUnknown* pObject : iolObjects) {
    const ZORIAlias_var spAlias(pObject);
    keyed.emplace_back(spAlias ? spAlias->GetAlias() : ZORUnicodeString(), pObject);
  }
  // no
  std::ranges::stable_sort(
      keyed, [](const auto& iFirst, const auto& iSecond) { return iFirst.first.Text() < iSecond.first.Text(); });
  // The pointers are all held in keyed by now, so the caller's list can be emptied and refilled in
  // the new order. Keys compare as text, which puts P10 before P2, and objects with equal keys
  // keep their earlier order.
  iolObjects.RemoveAll();
  for (const auto& [uId, pObject] : keyed) iolObjects.Append(pObject);
  return S_OK;
}
