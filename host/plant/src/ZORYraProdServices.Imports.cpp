#include "ZORYraProdServices.h"

#include "ZORBasicFeatures.h"
#include "ZORImport.h"
#include "ZORRepresentation.h"
#include "ZORYraPartServices.h"

namespace {

/// The container of the part given, or else of the target's first representation.
ZORFeatureContainer* TargetContainer(const ZORBaseUnknown* ipPart, const ZORBaseUnknown* ipTarget)
{
  if (ipPart) return ZORFeatureContainer::Of(ipPart);
  const ZORRepresentation::List shapes = ZORRepresentation::ListOf(ipTarget);
  return shapes.empty() ? nullptr : &shapes.front()->GetContainer();
}

/// An import of that feature from that occurrence, already in the container.
ZORBaseUnknown_var FindImport(const ZORFeatureContainer& iContainer, const ZORBaseUnknown* ipFeature,
                              const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget)
{
  for (const ZORContextualLink& link : ZORListLinksFrom(ipTarget)) {
    const ZORFeature* pImport = ZORFeature::Of(link.import);
    if (pImport && pImport->Container() == &iContainer && link.source == ipFeature &&
        SUCCEEDED(ZORYraProdServices::IsEqual(link.pointedProduct, ipSource)))
      return link.import;
  }
  return nullptr;
}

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

HRESULT ZORYraProdServices::IsEqual(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond)
{
  if (!ipFirst || !ipSecond) return E_FAIL;
  if (ZORComCmp(ipFirst, ipSecond)) return S_OK;
  const ZORBaseUnknown_var spFirst = ZOROccurrenceOf(ipFirst);
  return spFirst && spFirst == ZOROccurrenceOf(ipSecond) ? S_OK : E_FAIL;
}

HRESULT ZORYraProdServices::Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipPart, int iMode,
                                   const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget, bool ibInContext,
                                   bool ibReuse, bool ibHidden, bool ibExternalReferences,
                                   ZORBaseUnknown_var& ospImported)
{
  ospImported.Reset();
  ZORFeature* pSource = ZORFeature::Of(ipFeature);
  const ZORBaseUnknown_var spSource = ZOROccurrenceOf(ipSource), spTarget = ZOROccurrenceOf(ipTarget);
  ZORFeatureContainer* pContainer = TargetContainer(ipPart, spTarget);
  if (!pSource || !spSource || !spTarget || !pContainer) return E_INVALIDARG;
  if (iMode != ZORImportMode::Copy && iMode != ZORImportMode::Linked) return E_INVALIDARG;

  if (ibReuse && iMode == ZORImportMode::Linked) ospImported = FindImport(*pContainer, pSource, spSource, spTarget);
  if (ospImported) return S_OK;
  // Only a part that is loaded for editing takes new features.
  int loadMode = ZORLoadMode::Edit;
  if (const auto qiShape = ZORRepresentation::Of(pContainer->GetOwner())) qiShape->GetLoadMode(loadMode);
  if (loadMode != ZORLoadMode::Edit) return E_ACCESSDENIED;

  const ZORImportContext context{spSource, spTarget, ibInContext};
  pSource->Update();
  const std::optional<ZORShape> shape = context.Carry(pSource->Result());
  if (!shape) return E_FAIL;

  ZORFeature* pFather = ibExternalReferences ? &ZORExternalReferencesOf(*pContainer) : &pContainer->Part();
  const ZOROmxSR<ZORFeature> srImport = iMode == ZORImportMode::Linked
                                            ? ZORCreateImport(*pContainer, pFather, *pSource, context)
                                            : ZORCreateDatum(*pContainer, pFather, *shape);
  if (ibHidden) srImport->SetShowAttr(ZORNoShowAttr);
  ospImported = srImport;
  return S_OK;
}

HRESULT ZORYraProdServices::Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource,
                                   const ZORBaseUnknown* ipTarget, ZORBaseUnknown_var& ospImport, bool ibKeepLink,
                                   bool ibExternalReferences, bool ibHidden, bool ibSourceFrame, int iMode)
{
  ospImport.Reset();
  if (iMode != ZORImportMode::Copy && iMode != ZORImportMode::Linked) return E_INVALIDARG;
  return Import(ipFeature, nullptr, ibKeepLink ? ZORImportMode::Linked : ZORImportMode::Copy, ipSource, ipTarget,
                !ibSourceFrame, iMode == ZORImportMode::Linked, ibHidden, ibExternalReferences, ospImport);
}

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
