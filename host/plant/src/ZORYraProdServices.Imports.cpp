#include "ZORYraProdServices.h"
#include "ZORBasicFeatures.h"
#include "ZORIMmiImport.h"
#include "ZORImport.h"
#include "ZORRepresentation.h"

namespace {

HRESULT GiveSource(const ZORContextualLink& iLink, ZORBaseUnknown_var& ospProduct, ZORBaseUnknown_var& ospSource,
                   ZORBaseUnknown_var& ospContextProduct)
{
  const ZORIPrdObject_var spOccurrence(iLink.pointedProduct);
  ospProduct = spOccurrence ? spOccurrence->GetReferenceObject() : nullptr;
  ospSource = iLink.source;
  ospContextProduct = iLink.pointedProduct;
  return S_OK;
}

} // namespace

HRESULT ZORYraProdServices::GetImportFeatureSourceShallow(const ZORBaseUnknown* ipFeature,
                                                          ZORBaseUnknown_var& ospProduct, ZORBaseUnknown_var& ospSource,
                                                          ZORBaseUnknown_var& ospContextProduct, int, int,
                                                          const ZORBaseUnknown*)
{
  ospProduct = ospSource = ospContextProduct = nullptr;
  const std::optional<ZORContextualLink> link = ZORLinkOf(ipFeature);
  return link ? GiveSource(*link, ospProduct, ospSource, ospContextProduct) : E_FAIL;
}

HRESULT ZORYraProdServices::GetImportFeatureSourceDeep(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospProduct,
                                                       ZORBaseUnknown_var& ospSource,
                                                       ZORBaseUnknown_var& ospContextProduct, int, int,
                                                       const ZORBaseUnknown*)
{
  ospProduct = ospSource = ospContextProduct = nullptr;
  std::optional<ZORContextualLink> link = ZORLinkOf(ipFeature);
  if (!link) return E_FAIL;
  // Each step leads to a feature that was made before, so the walk ends.
  while (std::optional<ZORContextualLink> deeper = ZORLinkOf(link->source)) link = std::move(deeper);
  return GiveSource(*link, ospProduct, ospSource, ospContextProduct);
}

HRESULT ZORYraProdServices::ListCtxLinkObjects(const ZORBaseUnknown* ipPart, const ZORBaseUnknown* ipProduct,
                                               ZORListValZORBaseUnknown_var& olPointingProducts,
                                               ZORListValZORBaseUnknown_var& olPointingElements,
                                               ZORListValZORBaseUnknown_var& olPointedProducts,
                                               ZORListValZORBaseUnknown_var& olPointedElements)
{
  olPointingProducts = olPointingElements = olPointedProducts = olPointedElements = {};
  const ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ipPart);
  if (!pContainer || !ipProduct) return E_INVALIDARG;

  std::vector<ZORContextualLink> links = ZORListLinksFrom(ipProduct);
  std::ranges::move(ZORListLinksTo(ipProduct), std::back_inserter(links));
  for (const ZORContextualLink& link : links) {
    if (ZORFeature::Of(link.import)->Container() != pContainer) continue;
    olPointingProducts.Append(link.pointingProduct);
    olPointingElements.Append(link.import);
    olPointedProducts.Append(link.pointedProduct);
    olPointedElements.Append(link.source);
  }
  return S_OK;
}

HRESULT ZORYraPartServices::GetPartFromRep(const ZORBaseUnknown* ipRepresentation, ZORBaseUnknown_var& ospPart)
{
  const auto qiShape = ZORRepresentation::Of(ipRepresentation);
  ospPart = qiShape ? qiShape->GetContainer().GetPart() : nullptr;
  return ospPart ? S_OK : E_FAIL;
}
