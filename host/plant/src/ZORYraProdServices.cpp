#include "ZORYraProdServices.h"

#include "ZORProductModel.h"

HRESULT ZORYraProdServices::CreateProductReference(const ZORUnicodeString& iuName, ZORIType* ipType,
                                                   ZOROmxSR<ZORIPLMProducts>& osrReference)
{
  const ZOROmxQIPtr<ZORKnowledgeType> qiType(ipType);
  if (!qiType || !qiType->IsaSortOf("QLMReference")) return E_INVALIDARG;

  const auto srReference = ZORNew<ZORReference>(qiType);
  srReference->SetAlias(iuName);
  srReference->JoinApplication();
  osrReference = ZORIPLMProducts_var(srReference);
  return osrReference ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::GetMaturityOfPart(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouMaturity)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  if (!qiReference) return E_FAIL;
  ouMaturity = qiReference->GetText("V_maturity");
  return S_OK;
}

HRESULT ZORYraProdServices::GetInstanceInCorrespondingContext(const ZORBaseUnknown* ipInstance,
                                                              const ZORBaseUnknown* ipFather,
                                                              ZORBaseUnknown_var& ospOccurrence)
{
  const auto qiInstance = ZORInstance::Of(ipInstance);
  if (!qiInstance || !ipFather) return E_INVALIDARG;

  ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
  ZOR_TRY(qiInstance->ListOccurrences(ipFather, lOccurrences));
  for (const ZORIPLMNavOccurrence* pOccurrence : lOccurrences) {
    ZORIPLMNavOccurrence_var spFather;
    if (FAILED(pOccurrence->GetFather(spFather)) || spFather != ipFather) continue;
    ospOccurrence = pOccurrence;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZORYraProdServices::IsObjInContext(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipContext)
{
  if (!ipProduct || !ipContext) return E_FAIL;
  const ZOROmxQIPtr<ZOROccurrence> qiOccurrence(ipProduct);
  if (const ZOROmxQIPtr<ZOROccurrence> qiContext(ipContext); qiContext)
    return qiOccurrence && qiOccurrence->IsWithin(*qiContext) ? S_OK : E_FAIL;
  const auto qiContextReference = ZORReference::Of(ipContext);
  if (!qiOccurrence) {
    const ZOROmxQIPtr<ZORInstance> qiInstance(ipProduct);
    return qiInstance && ZORComCmp(qiInstance->GetFather(), qiContextReference) ? S_OK : E_FAIL;
  }
  for (ZORIPrdObject_var spStep(qiOccurrence); spStep; spStep = spStep->GetFather())
    if (ZORComCmp(spStep->GetReferenceObject(), qiContextReference)) return S_OK;
  return E_FAIL;
}

HRESULT ZORYraProdServices::GetInstanceInContext(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipContext,
                                                 ZORBaseUnknown_var& ospOccurrence)
{
  ZOROmxSR<ZORIPLMOccurrenceServices> srServices;
  ZOR_TRY(ZORGetOccurrenceServices(srServices));
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  const HRESULT hr = srServices->GetOccurrence(ipProduct, ipContext, srOccurrence);
  ospOccurrence = srOccurrence;
  return hr;
}

HRESULT ZORYraProdServices::GetPrdObjOccInRootContext(const ZORBaseUnknown* ipNeighbour,
                                                      const ZORBaseUnknown* ipProduct,
                                                      ZORBaseUnknown_var& ospOccurrence)
{
  for (ZORIPrdObject_var spContext(ipNeighbour); spContext; spContext = spContext->GetFather())
    if (SUCCEEDED(GetInstanceInContext(ipProduct, spContext, ospOccurrence))) return S_OK;
  return E_FAIL;
}
