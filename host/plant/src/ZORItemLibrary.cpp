#include "ZORItemLibrary.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORFault.h"
#include "ZORImplementLinkStore.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORUndo.h"

#include <algorithm>

namespace {

class ZOREEscItmPreference : public ZORIEscItmPreference {
  ZOR_DECLARE_CLASS(ZOREEscItmPreference);

  bool IsItemMode() const override { return m_bItemMode; }
  void SetItemMode(bool ibOn) override { m_bItemMode = ibOn; }

private:
  bool m_bItemMode = false;
};

ZOR_IMPLEMENT_CLASS(ZOREEscItmPreference, ZORIEscItmPreference)

ZOROmxSR<ZORIPLMNavOccurrence> OccurrenceOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  if (ipDescriptor) ZORPLMOccurrenceWrapper(ipDescriptor).GetPLMNavOccurrenceObject(srOccurrence);
  return srOccurrence;
}

/// What both kinds of facets are: an occurrence in an item.
template <class Itf> class ZOREFacet : public Itf {
public:
  ZOREFacet(const ZORBaseUnknown* ipItem, const ZORBaseUnknown* ipOccurrence) : item(ipItem), occurrence(ipOccurrence)
  {}

  HRESULT GetItem(ZOROmxSR<ZORIEscItmItem>& osrItem) const override
  {
    osrItem = bRemoved ? nullptr : item.As<ZORIEscItmItem>();
    return osrItem ? S_OK : E_FAIL;
  }
  HRESULT GetDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const override
  {
    osrDescriptor = occurrence->IsNull() ? nullptr : PLMIOmbVirtualObjectDescriptor::MakeDescriptor(occurrence);
    return osrDescriptor ? S_OK : E_FAIL;
  }
  int GetState() const override { return bRemoved || occurrence->IsNull() ? 1 : 0; }

  ZORSysWeakRef item;
  ZORBaseUnknown_var occurrence;
  ZORBaseUnknown_var link; ///< the implement link that a 3D facet shows as
  bool bRemoved = false;
};

class ZORELogicalFacet : public ZOREFacet<ZORIEscItmFacet> {
  ZOR_DECLARE_CLASS(ZORELogicalFacet);
  using ZOREFacet::ZOREFacet;
};
ZOR_IMPLEMENT_CLASS(ZORELogicalFacet, ZORIEscItmFacet)

class ZORE3DFacet : public ZOREFacet<ZORIEscItm3DFacet> {
  ZOR_DECLARE_CLASS(ZORE3DFacet);
  using ZOREFacet::ZOREFacet;
};
ZOR_IMPLEMENT_CLASS(ZORE3DFacet, ZORIEscItm3DFacet)

/// The facets of the session by the identity of their occurrence.
struct FacetIndex {
  std::unordered_map<const ZORBaseUnknown*, ZORSysWeakRef> byOccurrence;

  /// Gives an occurrence its facet, or none, and records the change.
  void Set(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipFacet)
  {
    if (ZORUndoJournal::IsRecording()) {
      const auto write = [&](const ZORBaseUnknown* ipState) {
        return [this, spOccurrence = ZORBaseUnknown_var(ipOccurrence), spState = ZORBaseUnknown_var(ipState)] {
          m_Store(spOccurrence, spState);
        };
      };
      ZORUndoJournal::Record(write(Find(ipOccurrence)), write(ipFacet));
    }
    m_Store(ipOccurrence, ipFacet);
  }

  ZORBaseUnknown_var Find(const ZORBaseUnknown* ipOccurrence) const
  {
    const auto found = byOccurrence.find(ZORIdentity(ipOccurrence));
    return found == byOccurrence.end() ? nullptr : found->second.GetComponent();
  }

private:
  void m_Store(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipFacet);
};

void FacetIndex::m_Store(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipFacet)
{
  if (ipFacet)
    byOccurrence[ZORIdentity(ipOccurrence)] = ipFacet;
  else
    byOccurrence.erase(ZORIdentity(ipOccurrence));
}

FacetIndex& Index()
{
  return ZORSession::Store<FacetIndex>();
}

/// The other instances below the father of a physical object.
class ZOREFacetHolder : public ZORIEscItmFacetHolder {
  ZOR_DECLARE_CLASS(ZOREFacetHolder);

public:
  explicit ZOREFacetHolder(const ZORBaseUnknown* ipOccurrence) : m_spOccurrence(ipOccurrence) {}

  HRESULT ListDescriptors(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const override
  {
    olDescriptors.RemoveAll();
    const ZORIPrdObject_var spFather = ZORIPrdObject_var(m_spOccurrence)->GetFather();
    ZOROmxList<ZORIPLMNavOccurrence> lSiblings;
    if (const ZORIPLMNavOccurrence_var spNavFather = spFather) spNavFather->ListChildren(lSiblings);
    for (const auto& srSibling : lSiblings)
      if (!ZORComCmp(srSibling, m_spOccurrence))
        olDescriptors.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(srSibling));
    return S_OK;
  }

private:
  ZORBaseUnknown_var m_spOccurrence;
};
ZOR_IMPLEMENT_CLASS(ZOREFacetHolder, ZORIEscItmFacetHolder)

class ZOREItem : public ZORIEscItmItem, public ZORIYraFluidicItem {
  ZOR_DECLARE_CLASS(ZOREItem);

public:
  HRESULT ListLogicalFacets(ZOROmxList<ZORIEscItmFacet>& olFacets) const override
  {
    olFacets.RemoveAll();
    for (const auto& srFacet : logicalFacets)
      if (!srFacet->GetState()) olFacets.Append(srFacet);
    return S_OK;
  }

  HRESULT List3DFacets(ZOROmxList<ZORIEscItm3DFacet>& olFacets) const override
  {
    olFacets.RemoveAll();
    for (const auto& srFacet : facets3D)
      if (!srFacet->GetState()) olFacets.Append(srFacet);
    return S_OK;
  }

  HRESULT Attach3DFacet(const PLMIOmbVirtualObjectDescriptor* ipPhysical,
                        ZOROmxSR<ZORIEscItm3DFacet>& osrFacet) override
  {
    osrFacet = nullptr;
    if (!ipPhysical) return E_INVALIDARG;
    ZOR_FAULT_POINT("ZORIEscItmItem::Attach3DFacet");
    const ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence = OccurrenceOf(ipPhysical);
    if (!srOccurrence || Index().Find(srOccurrence)) return E_FAIL;

    const auto srFacet = ZORNew<ZORE3DFacet>(this, srOccurrence);
    for (const auto& srLogical : logicalFacets)
      if (!srLogical->GetState()) {
        srFacet->link = &ZORImplementLinkStore::Get().Add(srOccurrence, srLogical->occurrence);
        break;
      }
    ZORUndoJournal::Insert(this, facets3D, srFacet);
    Index().Set(srOccurrence, srFacet.Get());
    osrFacet = srFacet;
    return S_OK;
  }

  HRESULT RemoveFacet(const ZORIEscItmFacet* ipFacet) override
  {
    ZOR_FAULT_POINT("ZORIEscItmItem::RemoveFacet");
    const auto remove = [&](auto& ioFacets) {
      const auto found = std::ranges::find_if(ioFacets, [&](const auto& iFacet) { return iFacet == ipFacet; });
      if (found == ioFacets.end() || (*found)->bRemoved) return false;
      ZORUndoJournal::Assign(*found, (*found)->bRemoved, true);
      if ((*found)->link) ZORImplementLinkStore::Get().Remove((*found)->link);
      Index().Set((*found)->occurrence, nullptr);
      ZORUndoJournal::Erase(this, ioFacets, static_cast<std::size_t>(found - ioFacets.begin()));
      return true;
    };
    return ipFacet && (remove(facets3D) || remove(logicalFacets)) ? S_OK : E_FAIL;
  }

  HRESULT Remove3DFacet(ZORIEscItm3DFacet* ipFacet) override { return RemoveFacet(ipFacet); }

  HRESULT GetFacetHolder(ZOROmxSR<ZORIEscItmFacetHolder>& osrHolder) const override
  {
    osrHolder = facets3D.empty() ? nullptr : ZORNew<ZOREFacetHolder>(facets3D.front()->occurrence);
    return S_OK;
  }

  HRESULT GetBooleanProperty(bool& obValue) const override
  {
    obValue = bPart;
    return S_OK;
  }
  HRESULT GetTextProperty(ZORUnicodeString& ouValue) const override
  {
    ouValue = uKind;
    return S_OK;
  }
  void SetProperties(bool ibValue, const ZORUnicodeString& iuValue) override
  {
    ZORUndoJournal::Assign(this, bPart, ibValue);
    ZORUndoJournal::Assign(this, uKind, iuValue);
  }

  HRESULT ListLogicalDescriptorsWithFlag(bool& obOwn,
                                         ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const override
  {
    obOwn = true;
    return ListLogicalDescriptors(false, olDescriptors);
  }
  HRESULT ListLogicalDescriptors(bool, ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const override
  {
    olDescriptors.RemoveAll();
    for (const auto& srFacet : logicalFacets) {
      ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
      if (SUCCEEDED(srFacet->GetDescriptor(srDescriptor))) olDescriptors.Append(srDescriptor);
    }
    return S_OK;
  }
  HRESULT ListRelatedItems(ZOROmxList<ZORIEscItmItem>& olItems) const override { return s_List(related, olItems); }
  HRESULT ListParentItems(ZOROmxList<ZORIEscItmItem>& olItems) const override { return s_List(parents, olItems); }
  HRESULT AddRelatedItem(const ZORIEscItmItem* ipItem) override { return m_Add(related, ipItem); }
  HRESULT AddParentItem(const ZORIEscItmItem* ipItem) override { return m_Add(parents, ipItem); }

  std::vector<ZOROmxSR<ZORELogicalFacet>> logicalFacets;
  std::vector<ZOROmxSR<ZORE3DFacet>> facets3D;

private:
  static HRESULT s_List(const std::vector<ZORSysWeakRef>& iItems, ZOROmxList<ZORIEscItmItem>& olItems)
  {
    olItems.RemoveAll();
    for (const ZORSysWeakRef& item : iItems)
      if (const auto qiItem = item.As<ZORIEscItmItem>()) olItems.Append(qiItem);
    return S_OK;
  }
  /// An item names few others.
  HRESULT m_Add(std::vector<ZORSysWeakRef>& ioItems, const ZORIEscItmItem* ipItem)
  {
    if (!ipItem) return E_INVALIDARG;
    std::vector<ZORSysWeakRef> lItems = ioItems;
    lItems.emplace_back(ipItem);
    ZORUndoJournal::Assign(this, ioItems, std::move(lItems));
    return S_OK;
  }

  std::vector<ZORSysWeakRef> related, parents; ///< weak: items may name each other
  bool bPart = true;
  ZORUnicodeString uKind;
};
ZOR_IMPLEMENT_CLASS(ZOREItem, ZORIEscItmItem)

/// The component that a reference's item stands for.
struct PrincipalComponent {
  ZORSysWeakRef instance;
};

class ZOREEscItmManager : public ZORIEscItmManager {
  ZOR_DECLARE_CLASS(ZOREEscItmManager);

  HRESULT GetDescriptor(const ZORIPLMNavOccurrence* ipOccurrence,
                        ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const override
  {
    osrDescriptor = ipOccurrence ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipOccurrence) : nullptr;
    return osrDescriptor ? S_OK : E_FAIL;
  }

  HRESULT GetOccurrence(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                        ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const override
  {
    osrOccurrence = OccurrenceOf(ipDescriptor);
    return osrOccurrence ? S_OK : E_FAIL;
  }

  HRESULT GetItem(const PLMIOmbVirtualObjectDescriptor* ipDescriptor, ZOROmxSR<ZORIEscItmItem>& osrItem) const override
  {
    osrItem = nullptr;
    if (!ipDescriptor) return E_INVALIDARG;
    ZOR_FAULT_POINT("ZORIEscItmManager::GetItem");
    const ZOROmxQIPtr<ZORIEscItmFacet> qiFacet(Index().Find(OccurrenceOf(ipDescriptor)));
    if (qiFacet) qiFacet->GetItem(osrItem);
    return S_OK;
  }

  HRESULT Get3DFacet(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                     ZOROmxSR<ZORIEscItm3DFacet>& osrFacet) const override
  {
    osrFacet = ZOROmxQIPtr<ZORIEscItm3DFacet>(Index().Find(OccurrenceOf(ipDescriptor)));
    return osrFacet ? S_OK : E_FAIL;
  }

  HRESULT CreateItem(const PLMIOmbVirtualObjectDescriptor* ipLogical, ZOROmxSR<ZORIEscItmItem>& osrItem) override
  {
    osrItem = nullptr;
    const ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence = OccurrenceOf(ipLogical);
    if (!srOccurrence || Index().Find(srOccurrence)) return E_FAIL;
    const auto srItem = ZORNew<ZOREItem>();
    const auto srFacet = ZORNew<ZORELogicalFacet>(srItem.Get(), srOccurrence);
    srItem->logicalFacets.push_back(srFacet);
    Index().Set(srOccurrence, srFacet.Get());
    ZORUndoJournal::Insert(this, m_items, srItem);
    osrItem = srItem;
    return S_OK;
  }

  HRESULT GetPrincipalComponent(const ZORBaseUnknown* ipReference, ZORBaseUnknown_var& ospComponent) const override
  {
    ospComponent = nullptr;
    const auto qiReference = ZORReference::Of(ipReference);
    if (!qiReference) return E_INVALIDARG;
    if (const PrincipalComponent* pSet = qiReference->FindData<PrincipalComponent>())
      ospComponent = pSet->instance.GetComponent();
    ZORListValZORBaseUnknown_var lChildren;
    if (!ospComponent && SUCCEEDED(qiReference->ListChildren(lChildren, ZORPLMCoreType::Instance)) &&
        !lChildren.IsEmpty())
      ospComponent = lChildren.First();
    return ospComponent ? S_OK : E_FAIL;
  }

  HRESULT SetPrincipalComponent(const ZORBaseUnknown* ipReference, const ZORBaseUnknown* ipInstance) override
  {
    const auto qiReference = ZORReference::Of(ipReference);
    const auto qiInstance = ZORInstance::Of(ipInstance);
    if (!qiReference || !qiInstance || !ZORComCmp(qiInstance->GetFather(), qiReference)) return E_INVALIDARG;
    ZORUndoJournal::Assign(qiReference, qiReference->Data<PrincipalComponent>().instance, ZORSysWeakRef(qiInstance));
    return S_OK;
  }

private:
  std::vector<ZOROmxSR<ZOREItem>> m_items;
};
ZOR_IMPLEMENT_CLASS(ZOREEscItmManager, ZORIEscItmManager)

struct ItemLibrary {
  ZOROmxSR<ZORIEscItmPreference> srPreference = ZORNew<ZOREEscItmPreference>();
  ZOROmxSR<ZORIEscItmManager> srManager = ZORNew<ZOREEscItmManager>();
};

} // namespace

HRESULT ZORIEscItmPreference::GetInterface(ZOROmxSR<ZORIEscItmPreference>& osrPreference)
{
  osrPreference = nullptr;
  ZOR_FAULT_POINT("ZORIEscItmPreference::GetInterface");
  osrPreference = ZORSession::Store<ItemLibrary>().srPreference;
  return S_OK;
}

ZOROmxSR<ZORIEscItmManager> GetZORIEscItmManager()
{
  if (FAILED(ZORFault::Check("GetZORIEscItmManager"))) return nullptr;
  return ZORSession::Store<ItemLibrary>().srManager;
}

HRESULT ZORIsItemMode(bool& obItemMode)
{
  obItemMode = false;
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  ZORIEscItmPreference::GetInterface(srPreference);
  if (!srPreference) return E_UNEXPECTED;
  obItemMode = srPreference->IsItemMode();
  return S_OK;
}
