#include "ZORYraProdServices.h"
#include "ZORYraRepServices.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORFeatureContainer.h"
#include "ZORIMmiImport.h"
#include "ZORImport.h"
#include "ZORRepresentation.h"

namespace {

namespace ImportMode {
inline constexpr int New = 1;
inline constexpr int Shared = 2;
} // namespace ImportMode

/// A live import of the feature that moves between the same occurrences, found among the feature's users.
ZORBaseUnknown_var FindSharedImport(const ZORFeature& iFeature, const ZORBaseUnknown* ipSource,
                                    const ZORBaseUnknown* ipTarget, const ZORFeatureContainer& iInto)
{
  for (const ZOROmxSR<ZORFeature>& srUser : iFeature.Dependents()) {
    const ZORImportContext* pContext = ZORImportContextOf(srUser);
    if (pContext && srUser->Container() == &iInto && pContext->source.GetComponent() == ZORIdentity(ipSource) &&
        pContext->target.GetComponent() == ZORIdentity(ipTarget))
      return srUser.Get();
  }
  return nullptr;
}

ZOROmxSR<ZOROmbObjectInContext> InContext(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipTarget)
{
  const auto srDescriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipOccurrence, ipTarget);
  ZOROmxSR<ZOROmbObjectInContext> srObject;
  if (srDescriptor) srDescriptor->GetObjectInContext(srObject);
  return srObject;
}

} // namespace

HRESULT ZORYraProdServices::Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource,
                                   const ZORBaseUnknown* ipTarget, ZORBaseUnknown_var& ospImport, bool ibKeepLink,
                                   bool ibExternalReferences, bool ibHidden, bool ibSourceFrame, int iMode)
{
  ospImport.Reset();
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature || !ipSource || !ipTarget || (iMode != ImportMode::New && iMode != ImportMode::Shared))
    return E_INVALIDARG;
  ZOROmxSR<ZORIPsiRepresentationReference> srShape;
  ZOROmxSR<ZORIPrdRepInstance> srInstance;
  ZOR_TRY(GetProdRefRepByName(ipTarget, "", srShape, srInstance));
  const auto qiShape = ZORRepresentation::Of(srShape);
  if (!qiShape) return E_FAIL;

  if (iMode == ImportMode::Shared && ibKeepLink) {
    ospImport = FindSharedImport(*pFeature, ipSource, ipTarget, qiShape->GetContainer());
    if (ospImport) return S_OK;
  }

  ZOROmxSR<ZORIMmiInterPartCopy> srCopy;
  ZOR_TRY(ZORMmiPubServicesAccess::CreateMmiInterPartCopy(srCopy));
  const ZOROmxQIPtr<ZORIMmiInterPartCopyPro> qiOptions(srCopy);
  if (!qiOptions) return E_FAIL;
  ZOR_TRY(srCopy->SetSourceAndTarget(InContext(ipSource, ipFeature), InContext(ipTarget, nullptr),
                                     &qiShape->GetContainer().Part()));
  ZOR_TRY(srCopy->SetLinkMode(ibKeepLink));
  ZOR_TRY(qiOptions->SetInContext(!ibSourceFrame));
  if (ibExternalReferences) ZOR_TRY(qiOptions->UseExternalReferences());
  ZOR_TRY(srCopy->Run());
  ZOR_TRY(srCopy->GetResult(ospImport));
  if (ibHidden)
    if (const ZOROmxQIPtr<ZORIGraphicProperties> qiShow = ospImport) qiShow->SetShowAttr(ZORNoShowAttr);
  return S_OK;
}

HRESULT ZORYraRepServices::GetPartContainer(const ZORBaseUnknown* ipRepresentation, ZORBaseUnknown_var& ospContainer)
{
  const auto qiShape = ZORRepresentation::Of(ipRepresentation);
  ospContainer = qiShape ? &qiShape->GetContainer() : nullptr;
  return ospContainer ? S_OK : E_FAIL;
}
