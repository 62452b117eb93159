/*
 * Moves between a physical object, the item that ties it to logical objects, and those logical
 * objects. The usual path is occurrence to descriptor to item, then from the item's facets to
 * other descriptors, which the item manager turns back into occurrences. Attaching adds a 3D facet
 * to an item; detaching works out the facet status first, because an accessory leaves by having
 * its product removed from the father instead. That status comes from comparing the object's path
 * with the path of its father's principal component. Nothing found is kept in the object, so
 * manager, descriptor and item are looked up again on each call.
 */
#include "ZOREYraPhysical.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIPrdObject.h"
#include "ZORIYraGroups.h"
#include "ZORItemLibrary.h"
#include "ZORTrace.h"
#include "ZORYraPLMObjServices.h"

using namespace ZORLogicalLinks;

// Null stands for each way this can fail: no item manager, an object that is not a navigation
// occurrence, or no descriptor from the manager. The manager's HRESULT is dropped, so callers test
// the pointer.
ZOROmxSR<PLMIOmbVirtualObjectDescriptor> ZORLogicalLinks::DescriptorOf(const ZORBaseUnknown* ipPhysical)
{
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  const ZORIPLMNavOccurrence_var spOccurrence(ipPhysical);
  if (const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager(); srManager && spOccurrence)
    srManager->GetDescriptor(spOccurrence, srDescriptor);
  return srDescriptor;
}

// The null result of `DescriptorOf` can be passed straight in. A null return can mean no manager
// as well as no item, so callers that must tell the two apart test the manager themselves.
ZOROmxSR<ZORIEscItmItem> ZORLogicalLinks::ItemOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  ZOROmxSR<ZORIEscItmItem> srItem;
  if (const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager(); srManager && ipDescriptor)
    srManager->GetItem(ipDescriptor, srItem);
  return srItem;
}

// Succeeds only for an item with exactly one logical descriptor; none or two is E_FAIL, since no
// single object could be named. The output is written only by the final QueryInterface, so a
// caller sets it to null beforehand, and on success owns the reference.
HRESULT ZOREYraPhysical::m_GetItemLogicalObject(ZORBaseUnknown*& opLogical)
{
  ZOR_TRACE_AS("ZOREYraPhysical::GetLogicalObject");
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  ZOR_RETURN_IF_TEXT(!srManager, "!spItemManager", E_UNEXPECTED);
  const auto srDescriptor = DescriptorOf(this);
  if (!srDescriptor) return E_FAIL;
  const ZORIYraFluidicItem_var spItem(ItemOf(srDescriptor));
  if (!spItem) return E_FAIL;
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lDescriptors;
  spItem->ListLogicalDescriptors(false, lDescriptors);
  if (lDescriptors.Size() != 1 || !lDescriptors.First()) return E_FAIL;
  ZOROmxSR<ZORIPLMNavOccurrence> spCreatedOcc;
  srManager->GetOccurrence(lDescriptors.First(), spCreatedOcc);
  ZOR_RETURN_IF_TEXT(!spCreatedOcc, "((static_cast<ZORBaseUnknown*>(nullptr)) == spCreatedOcc)", E_FAIL);
  return spCreatedOcc->QueryInterface(ZORBaseUnknown::ClassId(), reinterpret_cast<void**>(&opLogical));
}

// A missing manager or a missing own descriptor gives S_OK with a null output, so callers check
// the pointer as well as the result. A descriptor that is returned carries a reference for the
// caller to release.
HRESULT ZOREYraPhysical::GetLogicalDescriptor(PLMIOmbVirtualObjectDescriptor*& opDescriptor)
{
  opDescriptor = nullptr;
  const auto srOwn = DescriptorOf(this);
  if (!GetZORIEscItmManager() || !srOwn) return S_OK;
  const ZORIYraFluidicItem_var spItem(ItemOf(srOwn));
  if (!spItem) return E_FAIL;

  bool bOwn = false;
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lDescriptors;
  spItem->ListLogicalDescriptorsWithFlag(bOwn, lDescriptors);
  // With the flag set, two or more descriptors are ambiguous and refused. With it clear they are
  // passed over just as an empty list is: three descriptors and a clear flag lead to the parent
  // item below.
  if (bOwn && lDescriptors.Size() >= 2) return E_FAIL;
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
  if (lDescriptors.Size() == 1) {
    srDescriptor = lDescriptors.First();
  } else {
    ZOROmxList<ZORIEscItmItem> lParents;
    spItem->ListParentItems(lParents);
    ZOROmxList<ZORIEscItmFacet> lFacets;
    // This route needs exactly one parent item with exactly one logical facet; two of either would
    // leave the choice open.
    if (lParents.Size() != 1 || !lParents.First()) return E_FAIL;
    lParents.First()->ListLogicalFacets(lFacets);
    if (lFacets.Size() != 1 || !lFacets.First()) return E_FAIL;
    lFacets.First()->GetDescriptor(srDescriptor);
  }
  if (!srDescriptor) return E_FAIL;
  return srDescriptor->QueryInterface(PLMIOmbVirtualObjectDescriptor::ClassId(),
                                      reinterpret_cast<void**>(&opDescriptor));
}

// The logical occurrence leads to the item and this object supplies the descriptor to attach, so
// both must resolve before the item is changed. A status that cannot be worked out refuses the
// attachment just as an accessory does.
HRESULT ZOREYraPhysical::Associate3DFacetWithItem(ZORBaseUnknown* ipiLogicalNavOCC)
{
  ZOR_RETURN_IF_TEXT(!ipiLogicalNavOCC, "0 == ipiLogicalNavOCC", E_INVALIDARG);
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  const ZORIPLMNavOccurrence_var spLogical(ipiLogicalNavOCC);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srLogical;
  if (!srManager || !spLogical || FAILED(srManager->GetDescriptor(spLogical, srLogical)) || !srLogical) return E_FAIL;
  const auto srItem = ItemOf(srLogical);
  const auto srOwn = DescriptorOf(this);
  if (!srItem || !srOwn) return E_FAIL;

  int status = 0;
  // An accessory is never attached.
  if (FAILED(GetItemFacetStatus(status)) || status == ZORFacetStatus::Accessory) return E_FAIL;
  ZOROmxSR<ZORIEscItm3DFacet> srFacet;
  // A successful call is not enough: without a facet handed back, the attachment counts as failed.
  return SUCCEEDED(srItem->Attach3DFacet(srOwn, srFacet)) && srFacet ? S_OK : E_FAIL;
}

// Works from a logical descriptor that the caller already holds, so no occurrence is resolved and
// the facet status is not consulted.
HRESULT ZOREYraPhysical::Associate3DFacetWithItemByDescriptor(PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  if (!ipDescriptor) return E_INVALIDARG;
  const auto srOwn = DescriptorOf(this);
  const auto srItem = ItemOf(ipDescriptor);
  if (!GetZORIEscItmManager() || !srOwn || !srItem) return E_FAIL;
  ZOROmxSR<ZORIEscItm3DFacet> srFacet;
  return SUCCEEDED(srItem->Attach3DFacet(srOwn, srFacet)) && srFacet ? S_OK : E_FAIL;
}

// With `ibStatusFirst`, an unreadable status stops the work and the facet goes through
// `RemoveFacet`. Without it, an unreadable status is tolerated and `Remove3DFacet` is used. An
// accessory leaves the same way in both cases.
HRESULT ZOREYraPhysical::m_Dissociate(bool ibStatusFirst)
{
  const auto srOwn = DescriptorOf(this);
  if (!srOwn) return E_FAIL;
  int status = 0;
  const HRESULT hrStatus = GetItemFacetStatus(status);
  if (ibStatusFirst && FAILED(hrStatus)) return E_FAIL;
  if (SUCCEEDED(hrStatus) && status == ZORFacetStatus::Accessory)
    return FAILED(m_RemoveAccessory(srOwn.Get())) ? E_FAIL : S_OK;

  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  ZOROmxSR<ZORIEscItm3DFacet> srFacet;
  ZOROmxSR<ZORIEscItmItem> srItem;
  if (!srManager) return E_FAIL;
  // The result needs no test here: a null facet leaves `srItem` null, which the check below turns
  // into E_FAIL.
  srManager->Get3DFacet(srOwn, srFacet);
  if (srFacet) srFacet->GetItem(srItem);
  if (!srItem) return E_FAIL;
  const HRESULT hr = ibStatusFirst ? srItem->RemoveFacet(srFacet) : srItem->Remove3DFacet(srFacet);
  return FAILED(hr) ? E_FAIL : S_OK;
}

HRESULT ZOREYraPhysical::DissociateFromItem()
{
  return m_Dissociate(true);
}

HRESULT ZOREYraPhysical::RemoveFromItem()
{
  return m_Dissociate(false);
}

// The last element of the descriptor's path is the instance to remove, and its father reference
// carries out the removal. This changes the father's product structure, not the facets of an item.
HRESULT ZOREYraPhysical::m_RemoveAccessory(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  if (!ipDescriptor) return E_INVALIDARG;
  ZORListValZORBaseUnknown_var lPath;
  if (FAILED(ipDescriptor->GetPath(lPath)) || lPath.IsEmpty()) return E_FAIL;
  const ZORIPLMNavInstance_var spInstance(lPath.Last());
  if (!spInstance) return E_FAIL;
  const ZORIPLMProducts_var spPrdToRemove(spInstance);
  ZOR_RETURN_IF_TEXT(!spPrdToRemove, "(static_cast<ZORBaseUnknown*>(nullptr)) == spPrdToRemove", E_UNEXPECTED);
  ZOROmxSR<ZORIPLMNavReference> srFather;
  spInstance->GetFather(srFather);
  const ZORIPLMProducts_var spFather(srFather);
  if (!spFather) return E_FAIL;
  return FAILED(spFather->RemoveProduct(spInstance)) ? E_FAIL : S_OK;
}

// Goes through the logical descriptor, so that the object reaches the other physicals by way of
// the item on the logical side. The failing returns all come before the first append, so a failure
// leaves the list empty. Later, a facet or descriptor that does not resolve is left out and the
// result is still S_OK.
HRESULT ZOREYraPhysical::ListItemPhysicals(ZORListValZORBaseUnknown_var& olPhysicals)
{
  olPhysicals.RemoveAll();
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  const ZORIPrdObject_var spProduct(this);
  if (!srManager || !spProduct) return E_FAIL;
  const ZORBaseUnknown_var spRoot = spProduct->GetRootFather();
  if (!spRoot) return E_FAIL;

  PLMIOmbVirtualObjectDescriptor* pLogical = nullptr;
  if (FAILED(GetLogicalDescriptor(pLogical)) || !pLogical) return E_FAIL;
  // `GetLogicalDescriptor` hands over a reference; adopting it releases it on each way out.
  const auto srLogical = ZORAdopt(pLogical);
  const auto srItem = ItemOf(srLogical);
  const ZORIYraFluidicItem_var spFluidic(srItem);
  if (!spFluidic) return E_FAIL;

  // Expresses an object in the context of this object's root. One for which no such object is
  // found is listed as it is, not dropped.
  const auto appendInContext = [&](const ZORBaseUnknown* ipObject) {
    ZORBaseUnknown_var spInContext;
    ZORYraPLMObjServices::GetObjInContext(ipObject, spRoot, spInContext);
    olPhysicals.Append(spInContext ? spInContext : ZORBaseUnknown_var(ipObject));
  };
  ZOROmxList<ZORIEscItmItem> lItems;
  spFluidic->ListRelatedItems(lItems);
  lItems.Append(srItem);
  for (const auto& srEach : lItems) {
    if (!srEach) continue;
    ZOROmxList<ZORIEscItm3DFacet> lFacets;
    ZOROmxSR<ZORIEscItmFacetHolder> srHolder;
    srEach->List3DFacets(lFacets);
    srEach->GetFacetHolder(srHolder);
    bool bSpool = false;
    for (const auto& srFacet : lFacets) {
      ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
      ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
      if (!srFacet || FAILED(srFacet->GetDescriptor(srDescriptor)) ||
          FAILED(srManager->GetOccurrence(srDescriptor, srOccurrence)) || !srOccurrence)
        continue;
      bSpool = false;
      // A spool is replaced by its members and is not listed itself.
      if (const ZORIYraSpool_var spSpool = srOccurrence) {
        bSpool = true;
        ZORListValZORBaseUnknown_var lMembers;
        spSpool->ListMembers(4, lMembers);
        for (const ZORBaseUnknown* pMember : lMembers) appendInContext(pMember);
      } else
        appendInContext(srOccurrence);
    }
    if (bSpool || !srHolder) continue;
    ZOROmxList<PLMIOmbVirtualObjectDescriptor> lHeld;
    srHolder->ListDescriptors(lHeld);
    for (const auto& srHeld : lHeld) {
      ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
      if (SUCCEEDED(srManager->GetOccurrence(srHeld, srOccurrence)) && srOccurrence) appendInContext(srOccurrence);
    }
  }
  return S_OK;
}

// Runs the whole of `m_ItemFacets` and drops the status, so it also fails when the spool or the
// father cannot be read, and the flags may already be set by then.
HRESULT ZOREYraPhysical::GetItemFlags(ZORBoolean& obFirst, ZORBoolean& obSecond)
{
  int status = 0;
  return m_ItemFacets(obFirst, obSecond, status);
}

HRESULT ZOREYraPhysical::GetItemFacetStatus(int& oStatus)
{
  ZORBoolean bFirst = false, bSecond = false;
  return m_ItemFacets(bFirst, bSecond, oStatus);
}

// `NoItem` is the starting status and also remains, with S_OK, for some objects that do have an
// item: a path shorter than two elements, or a father without a principal component. The status
// alone therefore does not prove that the item is absent; `obFirst` is true once an item and its
// boolean property have been read.
HRESULT ZOREYraPhysical::m_ItemFacets(ZORBoolean& obFirst, ZORBoolean& obSecond, int& oStatus)
{
  obFirst = obSecond = false;
  oStatus = ZORFacetStatus::NoItem;
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  const auto srOwn = DescriptorOf(this);
  if (!ZORAnswers<ZORIPLMNavOccurrence>(this) || !srOwn || !srManager) return E_FAIL;
  const auto srItem = ItemOf(srOwn);
  bool bPart = false;
  if (!srItem || FAILED(srItem->GetBooleanProperty(bPart))) return S_OK;
  obFirst = true;
  if (bPart) {
    ZORUnicodeString uKind;
    if (FAILED(srItem->GetTextProperty(uKind))) return E_FAIL;
    obSecond = uKind.IsEmpty();
  } else
    obSecond = true;

  ZORBaseUnknown* pSpool = nullptr;
  ZORBoolean bFromGroup = false;
  if (FAILED(GetParentSpool(pSpool, &bFromGroup))) return E_FAIL;
  const ZORBaseUnknown_var spSpool = ZORAdopt(pSpool);
  // This test precedes the path comparison, so a spool or an object inside one is not classed as
  // principal or accessory. `m_Dissociate` then works on its facet and leaves its product in
  // place.
  if (spSpool || ZORAnswers<ZORIYraSpool>(this)) {
    oStatus = obFirst && !bFromGroup ? ZORFacetStatus::InSpool : ZORFacetStatus::NoItem;
    return S_OK;
  }

  ZORListValZORBaseUnknown_var lPath;
  srOwn->GetPath(lPath);
  if (lPath.Size() < 2) return S_OK;
  // The list counts from 1: in a path of three elements the father is element 2 and the object
  // itself element 3.
  const ZORIPLMNavInstance_var spFatherInstance(lPath[lPath.Size() - 1]);
  if (!spFatherInstance) return E_FAIL;
  ZOROmxSR<ZORIPLMNavReference> srFatherReference;
  spFatherInstance->GetReferenceInstanceOf(srFatherReference);
  if (!srFatherReference || !ZORAnswers<ZORIPLMProducts>(srFatherReference)) return E_FAIL;
  ZORBaseUnknown_var spPrincipal;
  srManager->GetPrincipalComponent(srFatherReference, spPrincipal);
  if (!spPrincipal) return S_OK;

  const auto srRebuilt = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
  if (!srRebuilt) return E_FAIL;
  // Swapping only the last element gives the path this object would have if it were the father's
  // principal component. An equal descriptor therefore means `Principal`, a different one
  // `Accessory`.
  lPath[lPath.Size()] = spPrincipal;
  srRebuilt->SetPath(lPath);
  oStatus = ZOREscVODWrapper(srRebuilt).IsEqual(srOwn, ZOREscVODWrapper::SameContext) ? ZORFacetStatus::Principal
                                                                                      : ZORFacetStatus::Accessory;
  return S_OK;
}
