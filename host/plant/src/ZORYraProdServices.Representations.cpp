#include "ZORYraProdServices.h"

#include "ZORFeatureContainer.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraRepServices.h"

HRESULT ZORYraProdServices::PutInEditMode(const ZORBaseUnknown* ipProduct)
{
  return ZORYraPLMObjServices::ChangeToDesign(ipProduct);
}

HRESULT ZORYraProdServices::GetProdRefRepByName(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                                                ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation,
                                                ZOROmxSR<ZORIPrdRepInstance>& osrInstance)
{
  for (ZORRepresentation* pShape : ZORRepresentation::ListOf(ipProduct)) {
    if (!iuName.IsEmpty() && pShape->GetText("PLM_ExternalID") != iuName) continue;
    osrRepresentation = pShape;
    osrInstance = ZOROmxQIPtr<ZORIPrdRepInstance>(pShape->GetInstance());
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZORYraProdServices::ListProdRefReps(const ZORBaseUnknown* ipProduct,
                                            ZORListValZORBaseUnknown_var& olRepresentations)
{
  olRepresentations.RemoveAll();
  olRepresentations.AppendAll(ZORRepresentation::ListOf(ipProduct));
  return ZORReference::Of(ipProduct) ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::ListPartsFromProduct(const ZORBaseUnknown* ipProduct, ZORListValZORBaseUnknown_var& olParts)
{
  olParts.RemoveAll();
  for (const ZORRepresentation* pShape : ZORRepresentation::ListOf(ipProduct))
    olParts.Append(pShape->GetContainer().GetPart());
  return ZORReference::Of(ipProduct) ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::GetRepRefByGeometry(const ZORBaseUnknown* ipFeature,
                                                ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation)
{
  osrRepresentation = ZORRepresentation::Of(ipFeature);
  return osrRepresentation ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::GetRefPrdByRepRef(const ZORBaseUnknown* ipRepresentation,
                                              ZOROmxSR<ZORIPLMProducts>& osrReference)
{
  const auto qiShape = ZORRepresentation::Of(ipRepresentation);
  osrReference = ZORIPLMProducts_var(qiShape ? qiShape->GetOwner() : nullptr);
  return osrReference ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::GetProductFromElement(const ZORBaseUnknown* ipElement, ZORBaseUnknown_var& ospReference)
{
  if (const ZORIPLMPort_var spPort = ipElement) return spPort->GetOwner(ospReference);
  const auto qiShape = ZORRepresentation::Of(ipElement);
  ospReference = qiShape ? qiShape->GetOwner() : nullptr;
  return ospReference ? S_OK : E_FAIL;
}

HRESULT ZORYraRepServices::GetPartContainer(const ZORBaseUnknown* ipRepresentation, ZORBaseUnknown_var& ospContainer)
{
  const auto qiShape = ZORRepresentation::Of(ipRepresentation);
  ospContainer = qiShape ? &qiShape->GetContainer() : nullptr;
  return ospContainer ? S_OK : E_FAIL;
}
