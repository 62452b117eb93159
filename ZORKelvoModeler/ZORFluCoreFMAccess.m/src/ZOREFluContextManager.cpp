/*
 * Copies a feature from a source place into the part that holds the target, and traces such copies
 * back to their source, recognises them or removes them. An import checks both descriptors, then
 * m_PrepareCopy resolves them and sets up the copy tool, and m_RunCopy runs it and hands out the
 * result. The tool stays in a member from one import to the next, so the preparation has to come
 * before each run, and a completed run ends by cleaning it. The other overrides leave the tool
 * alone and work through the interfaces of the features they are given.
 */
#include "ZORError.h"
#include "ZORFluCoreFMAccess.h"
#include "ZORIFluContextManager.h"
#include "ZORIGraphicProperties.h"
#include "ZORIMmiImport.h"
#include "ZORIPrtPart.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORTrace.h"

/// Imports through the platform's inter-part copy, on a route's main sweep.
class ZOREFluContextManager : public ZORIFluContextManager {
  ZOR_DECLARE_CLASS(ZOREFluContextManager);

  HRESULT MechanicalImport(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                           PLMIOmbVirtualObjectDescriptor* ipVODSourceObj,
                           ZOROmxSR<ZORBaseUnknown>& osrUnkImportedFeature) override;
  HRESULT GetVODMechanicalImport(ZORBaseUnknown* ipExternalReference,
                                 ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODSourceObj) override;
  ZORBoolean IsMechanicalImport(ZORBaseUnknown* ipFeature) override;
  HRESULT RemoveMechanicalImports(ZOROmxIter<ZORBaseUnknown> iFeatures) override;

private:
  HRESULT m_PrepareCopy(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj, PLMIOmbVirtualObjectDescriptor* ipVODSourceObj);
  HRESULT m_RunCopy(ZOROmxSR<ZORBaseUnknown>& osrCopy);
  static HRESULT m_GetMechanicalPartFromVOD(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                                            ZOROmxSR<ZORBaseUnknown>& osrUnkMehcanicalPart);

  // Both are made by the first import that needs them.
  ZOROmxSR<ZORIMmiInterPartCopy> m_srCopy;
  ZOROmxSR<PLMIVODescriptorServices> m_srDescriptorServices;
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluContextManager, ZORIFluContextManager, CodeExtension, "PipRigidMainSuperSweep")
ZOR_ROW_BOA(ZOREFluContextManager, ZORIFluContextManager)

HRESULT ZOREFluContextManager::MechanicalImport(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                                                PLMIOmbVirtualObjectDescriptor* ipVODSourceObj,
                                                ZOROmxSR<ZORBaseUnknown>& osrUnkImportedFeature)
{
  // The output has to arrive empty, because the branch below judges its success only by whether
  // the output has been filled.
  ZOR_RETURN_IF(!ipVODTargetObj || !ipVODSourceObj || osrUnkImportedFeature, E_INVALIDARG);
  // Source and target are the same object in the same context, so there is nothing to copy: the
  // caller gets the source's own object, with no new feature and no change to its visibility.
  if (ZOREscVODWrapper(ipVODSourceObj).IsEqual(ipVODTargetObj, ZOREscVODWrapper::SameContext)) {
    ipVODSourceObj->GetDesignatedObject(CLSID_ZORBaseUnknown, osrUnkImportedFeature.VoidOut());
    return osrUnkImportedFeature ? S_OK : E_FAIL;
  }

  ZOR_TRY(m_PrepareCopy(ipVODTargetObj, ipVODSourceObj));
  try {
    // The context lasts exactly as long as the run: it is destroyed on return, or before the
    // handler is entered when an error is thrown.
    const HXMTkCompatCtx context;
    return m_RunCopy(osrUnkImportedFeature);
  } catch (const ZORError&) {
    ZOR_TRACE("1");
    return E_FAIL;
  }
}

HRESULT ZOREFluContextManager::GetVODMechanicalImport(ZORBaseUnknown* ipExternalReference,
                                                      ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODSourceObj)
{
  ZOR_RETURN_IF(!ipExternalReference || osrVODSourceObj, E_INVALIDARG);
  // This is the interface that IsMechanicalImport tests for, so a feature that gets false there
  // ends here with E_INVALIDARG.
  const ZOROmxQIPtr<ZORIMmiContextualImport> qiImport(ipExternalReference);
  if (!qiImport) return E_INVALIDARG;
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srSource;
  if (FAILED(qiImport->GetSourceDescriptor(srSource)) || !srSource) return E_FAIL;

  const ZOROmxQIPtr<ZORIMechanicalImportInternal> qiInternal(qiImport);
  if (!qiInternal) return E_INVALIDARG;
  const ZORBaseUnknown_var spFeature = qiInternal->GetSourceFeature();
  if (!spFeature) return E_FAIL;
  // The descriptor of the source is pointed at the source feature before it is handed out, so the
  // output stays null if this step fails.
  ZOR_TRY(srSource->SetTarget(spFeature));
  osrVODSourceObj = srSource;
  return S_OK;
}

ZORBoolean ZOREFluContextManager::IsMechanicalImport(ZORBaseUnknown* ipFeature)
{
  // A null feature counts as no import rather than as an error, since the result has no room for
  // one.
  ZOR_RETURN_IF(!ipFeature, false);
  return ZORAnswers<ZORIMmiContextualImport>(ipFeature);
}

HRESULT ZOREFluContextManager::RemoveMechanicalImports(ZOROmxIter<ZORBaseUnknown> iFeatures)
{
  // An object that is not a feature is skipped. A failure stops the walk, and the features handled before it stay
  // deleted or handed over.
  while (ZORBaseUnknown* pFeature = iFeatures.Next()) {
    const ZOROmxQIPtr<ZORIStructureAnalyse> qiStructure(pFeature);
    if (!qiStructure) continue;
    ZORListValZORBaseUnknown_var lUsers;
    // The filter is the base type, so users are not narrowed down to one kind of feature.
    qiStructure->ListUsers(ZORBaseUnknown::MetaObject()->IsA(), lUsers);

    // With no user or one user the feature is deleted. From two users on it is still shared, so it
    // releases its import instead: three users lead to ReleaseSharedImport, and a shared feature
    // without that interface stops the walk with E_INVALIDARG.
    if (lUsers.Size() < 2) {
      ZOR_TRY(ZORFluCoreFMAccess::GetInstance().DeleteFeature(ZOROmxList<ZORBaseUnknown>{pFeature}));
    } else {
      const ZOROmxQIPtr<ZORIMechanicalImportInternal> qiInternal(pFeature);
      ZOR_TRY(qiInternal ? qiInternal->ReleaseSharedImport() : E_INVALIDARG);
    }
  }
  return S_OK;
}

HRESULT ZOREFluContextManager::m_PrepareCopy(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                                             PLMIOmbVirtualObjectDescriptor* ipVODSourceObj)
{
  // Each service is created only while its member is null, so one that could not be made is tried
  // again at the next import.
  if (!m_srCopy) ZORMmiPubServicesAccess::CreateMmiInterPartCopy(m_srCopy);
  if (!m_srDescriptorServices) ZORInstantiateComponent("PLMVODescriptorServicesImpl", m_srDescriptorServices);
  const ZOROmxQIPtr<ZORIMmiInterPartCopyPro> qiCopyPro(m_srCopy);
  if (!m_srDescriptorServices || !qiCopyPro) return E_FAIL;

  ZOROmxSR<ZOROmbObjectInContext> srSource, srTarget;
  ZOROmxSR<ZORBaseUnknown> srPart;
  if (FAILED(m_srDescriptorServices->Resolve(ipVODSourceObj, srSource)) || !srSource) return E_FAIL;
  if (FAILED(m_srDescriptorServices->Resolve(ipVODTargetObj, srTarget)) || !srTarget) return E_FAIL;
  // The part is checked for null as well as for failure, because the helper can return S_OK with
  // an empty part.
  if (FAILED(m_GetMechanicalPartFromVOD(ipVODTargetObj, srPart)) || !srPart) return E_FAIL;

  // The tool gets the two objects in context and the part that belongs to the target. These are
  // set again for each import, since the tool may have served another pair before.
  ZOR_TRY(m_srCopy->SetSourceAndTarget(srSource, srTarget, srPart));
  ZOR_TRY(qiCopyPro->SetInContext(true));
  ZOR_TRY(qiCopyPro->UseExternalReferences());
  return m_srCopy->SetLinkMode(true);
}

HRESULT ZOREFluContextManager::m_RunCopy(ZOROmxSR<ZORBaseUnknown>& osrCopy)
{
  ZOR_TRY(m_srCopy->Run());
  ZORBaseUnknown_var spCopy;
  ZOR_TRY(m_srCopy->GetResult(spCopy));
  const ZORIGraphicProperties_var spGraphics(spCopy);
  // The result must have graphic properties, because the copy is hidden before anyone receives it.
  // Without them the output stays null.
  if (!spGraphics) return E_FAIL;
  spGraphics->SetShowAttr(ZORNoShowAttr);
  osrCopy = spCopy;
  // The result has already been taken out when the tool is cleaned. The outcome of the cleaning is
  // the outcome of the import, so a failure here is reported with the output set.
  return m_srCopy->Clean();
}

// Goes from the descriptor's leaf component to the representation instance, then to its reference,
// to the part container and at last to the part. The container is found only for a representation
// loaded for editing, so a target that is not in that state makes the import fail.
HRESULT ZOREFluContextManager::m_GetMechanicalPartFromVOD(PLMIOmbVirtualObjectDescriptor* ipVODTargetObj,
                                                          ZOROmxSR<ZORBaseUnknown>& osrUnkMehcanicalPart)
{
  ZOR_RETURN_IF(!ipVODTargetObj || osrUnkMehcanicalPart, E_INVALIDARG);
  ZORBaseUnknown_var spLeaf;
  if (FAILED(ipVODTargetObj->GetLeafComponent(spLeaf))) return E_FAIL;
  const ZOROmxQIPtr<ZORIPLMNavRepInstance> qiRepInstance(spLeaf);
  ZOROmxSR<ZORIPLMNavRepReference> srRepresentation;
  if (!qiRepInstance || FAILED(qiRepInstance->GetRepReferenceInstanceOf(srRepresentation))) return E_FAIL;

  ZOROmxSR<ZORIPrtContainer> srContainer;
  const HRESULT hr = ZORFluCoreFMAccess::GetInstance().GetPartContainerFromRep(
      srRepresentation, ZORIPrtContainer::ClassId(), srContainer.VoidOut());
  if (FAILED(hr) || !srContainer) return E_FAIL;
  osrUnkMehcanicalPart = srContainer->GetPart();
  return S_OK;
}
