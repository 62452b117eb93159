#include "ZOREYraPhysical.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORError.h"
#include "ZORIPrdObject.h"
#include "ZORIYraGroups.h"
#include "ZORIYraObject.h"
#include "ZORImplementLinks.h"
#include "ZORItemLibrary.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"

#include <unordered_set>

ZOR_IMPLEMENT_EXTENSION(ZOREYraPhysical, ZORIYraPhysical, CodeExtension, "ASMPRODUCT", "QLMOccurrence")
ZOR_ROW_BOA(ZOREYraPhysical, ZORIYraPhysical)

using namespace ZORLogicalLinks;

namespace {

/// The physicals whose link is being replaced: a second replacement inside the first would never end.
std::unordered_set<const ZORBaseUnknown*>& Replacing()
{
  static thread_local std::unordered_set<const ZORBaseUnknown*> physicals;
  return physicals;
}

ZORUnicodeString BaseTypeOf(ZORIYraObject* ipObject)
{
  ZORUnicodeString uBaseType;
  ipObject->GetBaseType(uBaseType);
  return uBaseType;
}

HRESULT AddToLine(const ZORIYraLogicalLine* ipLine, const ZORBaseUnknown* ipObject)
{
  return const_cast<ZORIYraLogicalLine*>(ipLine)->AddMember(ipObject, nullptr);
}

} // namespace

HRESULT ZORLogicalLinks::ResetReturn()
{
  return ZORError::GetReturn(ZORError::Neutral);
}

ZOROmxSR<PLMIImplementLinkManager> ZORLogicalLinks::Manager()
{
  ZOROmxSR<PLMIImplementLinkManager> srManager;
  ZORInstantiateComponent(ZORImplementLink::ManagerComponent, srManager);
  return srManager;
}

HRESULT ZORLogicalLinks::ListLinks(const ZORBaseUnknown* ipObject, ZORListValZORBaseUnknown_var& olLinks)
{
  olLinks.RemoveAll();
  const ZOROmxSR<PLMIImplementLinkManager> srManager = Manager();
  if (!srManager) return E_FAIL;
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  if (FAILED(ZORYraTechServices::CreateVODsConsideringContext(ipObject, srDescriptor)) || !srDescriptor) return E_FAIL;
  return srManager->ListImplementLinks(srDescriptor, olLinks);
}

HRESULT ZOREYraPhysical::SetLogicalObject(ZORBaseUnknown* ipLogical)
{
  ResetReturn();
  if (!ipLogical) return E_INVALIDARG;
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (bItemMode) return Associate3DFacetWithItem(ipLogical);
  if (!RelatedInstance<ZORILogEntity>(ipLogical)) return E_INVALIDARG;

  const ZORIYraObject_var spThisObject(this), spLogicalObject(ipLogical);
  if (spThisObject && spLogicalObject) {
    const ZORUnicodeString uOwn = BaseTypeOf(spThisObject), uLogical = BaseTypeOf(spLogicalObject);
    if (!uOwn.IsEmpty() && !uLogical.IsEmpty() && uOwn != uLogical) return E_INVALIDARG;
  }

  const ZORBaseUnknown_var spPhysical(GetImpl());
  ZORBaseUnknown_var spLogical(ipLogical);
  if (!spPhysical || !spLogical) return E_FAIL;
  _GetLineIDInALogicalRootContext(spLogical);
  if (!spLogical) return E_FAIL;

  ZORBaseUnknown* pCurrent = nullptr;
  if (FAILED(GetLogicalObject(pCurrent)) || !pCurrent) {
    ZORBaseUnknown* pSecond = nullptr;
    ZORYraTechServices::GetLogical(spPhysical, pCurrent, pSecond, nullptr, ZORLogicalLookUp::LinesToo);
    ZORAdopt(pSecond);
  }
  if (const ZORBaseUnknown_var spCurrent = ZORAdopt(pCurrent)) {
    // A replacement that finds a logical object again after removing it would call itself forever.
    if (Replacing().contains(spPhysical)) return E_FAIL;
    return ReplaceLogicalObject(spCurrent, spLogical);
  }

  if (const ZORIYraLogicalLine_var spLine = spLogical) return AddToLine(spLine, spPhysical);

  ZORBaseUnknown_var spLink;
  const HRESULT hr = ZORYraTechServices::AssociatePhysicalLogical(spPhysical, spLogical, spLink);
  if (SUCCEEDED(hr) && !ZOREscVariablesManager::IsActive(ZORFluidicDomain, "LA_3DF_L2PPipingTabDeactivate")) {
    ZORBaseUnknown* pLine = nullptr;
    GetLogicalLine(pLine);
    if (const ZORIYraLogicalLine_var spLine = ZORAdopt(pLine)) {
      ZORListPtrZORBaseUnknown lPhysicals{spPhysical.Get()};
      spLine->AddPhysicals(lPhysicals);
    }
  }
  return hr;
}

void ZOREYraPhysical::_GetLineIDInALogicalRootContext(ZORBaseUnknown_var& ioLogical) const
{
  const ZORIPrdObject_var spProduct(this);
  const ZORIPLMNavOccurrence_var pINavRootOcc(spProduct ? spProduct->GetRootFather() : nullptr);
  ZOR_RETURN_IF_TEXT(!pINavRootOcc, "0 != pINavRootOcc");
  ZORBaseUnknown_var spLineOccurrence;
  ZORYraTechServices::GetLineIDOccInRootContext(ioLogical, pINavRootOcc, spLineOccurrence);
  if (spLineOccurrence) ioLogical = spLineOccurrence;
}

HRESULT ZOREYraPhysical::GetLogicalObject(ZORBaseUnknown*& opLogical)
{
  ResetReturn();
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  opLogical = nullptr;
  if (bItemMode) return m_GetItemLogicalObject(opLogical);
  ZORBaseUnknown* pSecond = nullptr;
  const HRESULT hr =
      ZORYraTechServices::GetLogical(GetImpl(), opLogical, pSecond, nullptr, ZORLogicalLookUp::ItemsOnly);
  ZORAdopt(pSecond);
  return hr;
}

HRESULT ZOREYraPhysical::RemoveLogicalObject()
{
  ResetReturn();
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (bItemMode) return DissociateFromItem();

  const ZOROmxSR<PLMIImplementLinkManager> srManager = Manager();
  if (!srManager) return E_FAIL;
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  const HRESULT hr = ZORYraTechServices::CreateVODsConsideringContext(GetImpl(), srDescriptor);
  if (FAILED(hr) || !srDescriptor) return E_FAIL;
  // A listing that fails says nothing of the links: answering "nothing to remove" would keep them with success.
  ZORListValZORBaseUnknown_var lLinks;
  if (FAILED(srManager->ListImplementLinks(srDescriptor, lLinks))) return E_FAIL;
  if (lLinks.IsEmpty()) return S_FALSE;

  bool bAllDeleted = true;
  for (int i = lLinks.Size(); i >= 1; --i)
    if (FAILED(srManager->DeleteImplementLink(lLinks[i]))) bAllDeleted = false;
  return bAllDeleted ? hr : E_FAIL;
}

HRESULT ZOREYraPhysical::IsLinkedToLogical(ZORBoolean& obLinked)
{
  obLinked = false;
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;

  ZORBaseUnknown_var spTested(GetImpl());
  if (bItemMode) {
    const ZORIPLMNavOccurrence_var spOccurrence(this);
    if (!spOccurrence) return E_FAIL;
    ZORBaseUnknown_var spSpool;
    if (!ZORAnswers<ZORIYraSpool>(spOccurrence) && SUCCEEDED(m_WalkToSpool(spOccurrence, spSpool)) && spSpool)
      spTested = spSpool;
  }
  ZORListValZORBaseUnknown_var lLinks;
  if (FAILED(ListLinks(spTested, lLinks))) return E_FAIL;
  obLinked = !lLinks.IsEmpty();
  return S_OK;
}

HRESULT ZOREYraPhysical::m_WalkToSpool(const ZORBaseUnknown* ipOccurrence, ZORBaseUnknown_var& ospSpool)
{
  if (!ipOccurrence || ospSpool) return E_INVALIDARG;
  for (ZORIPLMNavOccurrence_var spStep(ipOccurrence);;) {
    ZOROmxSR<ZORIPLMNavOccurrence> srFather;
    if (!spStep || FAILED(spStep->GetFather(srFather)) || !srFather) return E_FAIL;
    if (ZORAnswers<ZORIYraSpool>(srFather)) {
      ospSpool = srFather;
      return S_OK;
    }
    spStep = srFather;
  }
}

HRESULT ZOREYraPhysical::GetParentSpool(ZORBaseUnknown*& opSpool, ZORBoolean* opFromGroup)
{
  if (opSpool) return E_INVALIDARG;
  const ZORBaseUnknown_var spPhysical(GetImpl());
  if (!spPhysical) return E_FAIL;
  const ZORIPLMNavOccurrence_var spOccurrence(spPhysical);
  if (!spOccurrence) return E_INVALIDARG;
  if (opFromGroup) *opFromGroup = false;

  // The walk starts from the product that the occurrence is: one that cannot be had is a failure, not a root.
  const ZORIPrdObject_var spProduct(spOccurrence);
  if (!spProduct) return E_FAIL;
  ZORBaseUnknown_var spSpool;
  for (ZORIPrdObject_var spFather = spProduct->GetFather(); spFather && !spSpool; spFather = spFather->GetFather()) {
    if (!ZORAnswers<ZORIPLMNavOccurrence>(spFather)) return E_FAIL;
    if (ZORAnswers<ZORIYraSpool>(spFather)) spSpool = spFather;
  }
  if (!spSpool) {
    ZORIYraSpool* pGroup = nullptr;
    if (const ZORIYraGroupable_var spGroupable = spPhysical; spGroupable && SUCCEEDED(spGroupable->GetGroup(pGroup)))
      spSpool = ZORIPLMNavOccurrence_var(ZORAdopt(pGroup));
    if (!spSpool) return S_OK;
    if (opFromGroup) *opFromGroup = true;
  }
  return spSpool->QueryInterface(ZORBaseUnknown::ClassId(), reinterpret_cast<void**>(&opSpool));
}

HRESULT ZOREYraPhysical::GetLogicalRoot(ZORBaseUnknown* ipObject, ZORBaseUnknown*& opRoot)
{
  opRoot = nullptr;
  if (!ipObject) return E_INVALIDARG;
  ZORBaseUnknown_var spRoot;
  ZORYraTechServices::GetLogicalRoot(ipObject, spRoot);
  opRoot = spRoot.Detach();
  return S_OK;
}

HRESULT ZOREYraPhysical::ReplaceLogicalObject(ZORBaseUnknown* ipOld, ZORBaseUnknown* ipNew)
{
  ResetReturn();
  if (!ipOld || !ipNew) return E_INVALIDARG;
  const ZORBaseUnknown_var spPhysical(GetImpl());

  Replacing().insert(spPhysical);
  struct Done {
    const ZORBaseUnknown* pPhysical;
    ~Done() { Replacing().erase(pPhysical); }
  } done{spPhysical};

  const auto srOldLine = RelatedInstance<ZORIYraLogicalLine>(ipOld);
  const auto srNewLine = RelatedInstance<ZORIYraLogicalLine>(ipNew);
  const auto srOldGroupable = RelatedInstance<ZORIYraGroupable>(ipOld);
  const auto srNewGroupable = RelatedInstance<ZORIYraGroupable>(ipNew);
  if (srOldLine && srNewGroupable) {
    // Here and below, a failure is reported as such, not as the neutral return.
    if (const HRESULT hr = srOldLine->RemoveMember(spPhysical, true, nullptr); FAILED(hr)) return hr;
    srOldLine->AddMember(srNewGroupable, nullptr);
    return SetLogicalObject(ipNew);
  }
  if (srOldGroupable && srNewLine) return srNewLine->AddMember(srOldGroupable, nullptr);

  ZOR_TRY(RemoveLogicalObject());
  return SetLogicalObject(ipNew);
}
