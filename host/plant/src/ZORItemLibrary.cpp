/*
 * Keeps the session's catalogue items, each tying a logical object to the physical objects
 * attached to it as 3D facets, and finds the facet or item of a given object. The manager creates
 * an item from a logical descriptor and adds it to the library; the item then takes 3D facets,
 * each linked to its first live logical facet if it has one. The lists are stored and can be
 * replayed, while the listed flags and the occurrence index are derived from them by callbacks
 * given with each change. A lookup goes from descriptor to occurrence, to the index, to the facet
 * and then to its item, so it finds a facet only while both the facet and its item are listed.
 */
#include "ZORItemLibrary.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORFault.h"
#include "ZORImplementLinkStore.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORStored.h"

#include <algorithm>
#include <functional>

namespace {

class ZOREEscItmPreference : public ZORIEscItmPreference {
  ZOR_DECLARE_CLASS(ZOREEscItmPreference);

  bool IsItemMode() const override { return m_bItemMode; }
  void SetItemMode(bool ibOn) override { m_bItemMode = ibOn; }

private:
  // A plain member rather than a ZORStored value, so no replay touches the mode; it is off until
  // SetItemMode turns it on.
  bool m_bItemMode = false;
};

ZOR_IMPLEMENT_CLASS(ZOREEscItmPreference, ZORIEscItmPreference)

ZOROmxSR<ZORIPLMNavOccurrence> OccurrenceOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  // A null descriptor gives a null occurrence, so callers may pass theirs on unchecked and test
  // only the result.
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  if (ipDescriptor) ZORPLMOccurrenceWrapper(ipDescriptor).GetPLMNavOccurrenceObject(srOccurrence);
  return srOccurrence;
}

/// What both kinds of facets are: an occurrence in an item.
template <class Itf> class ZOREFacet : public Itf {
public:
  ZOREFacet(const ZORBaseUnknown* ipItem, const ZORBaseUnknown* ipOccurrence) : item(ipItem), occurrence(ipOccurrence)
  {}

  // The item is given only while the facet is listed. A facet that was taken out still refers to
  // its item but answers E_FAIL.
  HRESULT GetItem(ZOROmxSR<ZORIEscItmItem>& osrItem) const override
  {
    osrItem = bListed ? item.As<ZORIEscItmItem>() : nullptr;
    return osrItem ? S_OK : E_FAIL;
  }
  // Unlike GetItem, this does not look at bListed: a facet that was taken out still gives a
  // descriptor as long as its occurrence is not null.
  HRESULT GetDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const override
  {
    osrDescriptor = occurrence->IsNull() ? nullptr : PLMIOmbVirtualObjectDescriptor::MakeDescriptor(occurrence);
    return osrDescriptor ? S_OK : E_FAIL;
  }
  // 0 means listed with an occurrence that still exists; 1 means that either condition fails. The
  // item's facet lists show only state 0.
  int GetState() const override { return !bListed || occurrence->IsNull() ? 1 : 0; }

  // Weak because the item's lists hold the facets by counted reference; a counted reference back
  // would keep both alive for good.
  ZORSysWeakRef item;
  ZORBaseUnknown_var occurrence;
  ZORBaseUnknown_var link; ///< the implement link that a 3D facet shows as
  bool bListed = false;    ///< while its item lists it: derived from the item's list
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

/// A facet as its item's lists write it: by its object.
std::string ZORDescribe(const ZOROmxSR<ZORELogicalFacet>& iFacet, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Value(iFacet->occurrence);
}
std::string ZORDescribe(const ZOROmxSR<ZORE3DFacet>& iFacet, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Value(iFacet->occurrence);
}

/// The facets of the session's items by the identity of their occurrence. Derived from the items' lists and the
/// library's, and kept in step with them at each write and replay; a facet holds its occurrence, so each key is that
/// of a live object.
struct FacetIndex {
  // The values are weak, so an entry here does not keep a facet alive.
  std::unordered_map<const ZORBaseUnknown*, ZORSysWeakRef> byOccurrence;

  /// Indexes the facet at its occurrence, or takes it out.
  void Keep(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipFacet, bool ibIndexed)
  {
    const ZORBaseUnknown* pKey = ZORIdentity(ipOccurrence);
    if (ibIndexed) {
      byOccurrence[pKey] = ipFacet;
      return;
    }
    // The entry goes only if it still names this facet. If facet A was taken out and facet B now
    // stands for the same occurrence, a late call for A finds B in the entry and leaves it alone.
    const auto found = byOccurrence.find(pKey);
    if (found != byOccurrence.end() && ZORComCmp(found->second.GetComponent(), ipFacet)) byOccurrence.erase(found);
  }

  ZORBaseUnknown_var Find(const ZORBaseUnknown* ipOccurrence) const
  {
    const auto found = byOccurrence.find(ZORIdentity(ipOccurrence));
    // Null means that no listed facet stands for the occurrence. Attach3DFacet and CreateItem read
    // that as leave to make one.
    return found == byOccurrence.end() ? nullptr : found->second.GetComponent();
  }
};

FacetIndex& Index()
{
  // One index serves the whole session, which lets the check for an occurrence already in use
  // reach across all items.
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
    // The siblings are found through the father. If it is not a navigation occurrence, the list
    // stays empty and the result is still S_OK.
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
    // A facet whose occurrence has become null stays in the stored list and is only passed over
    // here, so this list can be shorter than m_logicalFacets.
    for (const auto& srFacet : m_logicalFacets)
      if (!srFacet->GetState()) olFacets.Append(srFacet);
    return S_OK;
  }

  HRESULT List3DFacets(ZOROmxList<ZORIEscItm3DFacet>& olFacets) const override
  {
    olFacets.RemoveAll();
    for (const auto& srFacet : m_facets3D)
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
    // An occurrence has at most one listed facet in the session, be it logical or 3D. A second
    // attempt gives E_FAIL before anything is written.
    if (!srOccurrence || Index().Find(srOccurrence)) return E_FAIL;

    const auto srFacet = ZORNew<ZORE3DFacet>(this, srOccurrence);
    // Only the first live logical facet gets the link, from the physical object to the logical
    // one. If the item has none, the facet is attached without a link.
    for (const auto& srLogical : m_logicalFacets)
      if (!srLogical->GetState()) {
        // The facet keeps the link so that RemoveFacet can later take exactly this one out of the
        // store.
        srFacet->link = &ZORImplementLinkStore::Get().Add(srOccurrence, srLogical->occurrence);
        break;
      }
    m_Add(m_facets3D, srFacet);
    osrFacet = srFacet;
    return S_OK;
  }

  HRESULT RemoveFacet(const ZORIEscItmFacet* ipFacet) override
  {
    ZOR_FAULT_POINT("ZORIEscItmItem::RemoveFacet");
    // Tries one list and returns false if the facet is not in it; Find gives size() for an absent
    // facet. The caller joins the two attempts with ||, so the logical list is searched only when
    // the 3D list did not have the facet.
    const auto remove = [&](auto& ioFacets) {
      const std::size_t at = ioFacets.Find(ipFacet);
      if (at == ioFacets.size()) return false;
      // Done before Erase, while the place still holds this facet. Logical facets never get a
      // link, so for them this step does nothing.
      if (ioFacets[at]->link) ZORImplementLinkStore::Get().Remove(ioFacets[at]->link);
      // The callback takes its own reference to the facet before Erase drops the list's, so the
      // facet can still be unlisted and taken out of the index afterwards.
      ioFacets.Erase(at, m_Follow(ioFacets, ioFacets[at], at));
      return true;
    };
    return ipFacet && (remove(m_facets3D) || remove(m_logicalFacets)) ? S_OK : E_FAIL;
  }

  HRESULT Remove3DFacet(ZORIEscItm3DFacet* ipFacet) override { return RemoveFacet(ipFacet); }

  HRESULT GetFacetHolder(ZOROmxSR<ZORIEscItmFacetHolder>& osrHolder) const override
  {
    // The holder starts from the first 3D facet in the stored list. An item without 3D facets
    // gives a null holder and still S_OK, so callers must test the pointer.
    osrHolder = m_facets3D.empty() ? nullptr : ZORNew<ZOREFacetHolder>(m_facets3D.front()->occurrence);
    return S_OK;
  }

  HRESULT GetBooleanProperty(bool& obValue) const override
  {
    obValue = m_bPart;
    return S_OK;
  }
  HRESULT GetTextProperty(ZORUnicodeString& ouValue) const override
  {
    ouValue = m_uKind;
    return S_OK;
  }
  void SetProperties(bool ibValue, const ZORUnicodeString& iuValue) override
  {
    m_bPart.Set(ibValue);
    m_uKind.Set(iuValue);
  }

  // The flag is true for each item, and the bool parameter of ListLogicalDescriptors has no
  // effect, so both calls give the same list.
  HRESULT ListLogicalDescriptorsWithFlag(bool& obOwn,
                                         ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const override
  {
    obOwn = true;
    return ListLogicalDescriptors(false, olDescriptors);
  }
  HRESULT ListLogicalDescriptors(bool, ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const override
  {
    olDescriptors.RemoveAll();
    for (const auto& srFacet : m_logicalFacets) {
      ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
      // Selects by GetDescriptor and not by GetState: a facet without a descriptor is left out,
      // and the list does not fail for it.
      if (SUCCEEDED(srFacet->GetDescriptor(srDescriptor))) olDescriptors.Append(srDescriptor);
    }
    return S_OK;
  }
  HRESULT ListRelatedItems(ZOROmxList<ZORIEscItmItem>& olItems) const override { return s_List(m_related, olItems); }
  HRESULT ListParentItems(ZOROmxList<ZORIEscItmItem>& olItems) const override { return s_List(m_parents, olItems); }
  // Writes to this item's list only. The other item does not list this one in return unless it is
  // told to by a call of its own.
  HRESULT AddRelatedItem(const ZORIEscItmItem* ipItem) override { return s_Add(m_related, ipItem); }
  HRESULT AddParentItem(const ZORIEscItmItem* ipItem) override { return s_Add(m_parents, ipItem); }

  /// A new item's first facet, the logical object that it stands for.
  void AddLogicalFacet(const ZORBaseUnknown* ipOccurrence)
  {
    // At this point the library does not list the item yet, so the facet is marked as listed but
    // stays out of the index. SetListed indexes it once the library has added the item.
    m_Add(m_logicalFacets, ZORNew<ZORELogicalFacet>(this, ipOccurrence));
  }

  bool IsListed() const { return m_bListed; }
  /// Runs when the library lists the item or takes it out, and at each replay of that.
  void SetListed(bool ibListed)
  {
    m_bListed = ibListed;
    // An index entry depends on the item's flag as well as the facet's, so a change of the item's
    // flag has to go through the facets of both lists.
    for (const auto& srFacet : m_logicalFacets) m_Index(*srFacet);
    for (const auto& srFacet : m_facets3D) m_Index(*srFacet);
  }

private:
  template <class Facet> void m_Add(ZORStoredList<ZOROmxSR<Facet>>& ioFacets, const ZOROmxSR<Facet>& isrFacet)
  {
    // Read before the insertion, so that it is the place where the new facet will stand and which
    // the callback must watch.
    const std::size_t at = ioFacets.size();
    ioFacets.Insert(isrFacet, at, m_Follow(ioFacets, isrFacet, at));
  }
  /// After a change of a list of facets at a place, and each replay of it: the facet is listed while it stands there.
  template <class Facet>
  std::function<void()> m_Follow(const ZORStoredList<ZOROmxSR<Facet>>& iFacets, const ZOROmxSR<Facet>& isrFacet,
                                 std::size_t iAt)
  {
    // Compares place and facet afresh at each run, so one callback serves a change and its
    // reversal. With the list A, B, erasing at 0 leaves B there, so A becomes unlisted; putting A
    // back at 0 makes the comparison true again. The item and the list are captured without a
    // counted reference, so the callback must not outlive the item.
    return [this, &iFacets, srFacet = isrFacet, iAt] {
      srFacet->bListed = iAt < iFacets.size() && iFacets[iAt] == srFacet;
      m_Index(*srFacet);
    };
  }
  template <class Facet> void m_Index(const Facet& iFacet) const
  {
    // Both flags must hold. A facet that its item still lists leaves the index when the library
    // takes the item out.
    Index().Keep(iFacet.occurrence, &iFacet, m_bListed && iFacet.bListed);
  }

  static HRESULT s_List(const std::vector<ZORSysWeakRef>& iItems, ZOROmxList<ZORIEscItmItem>& olItems)
  {
    olItems.RemoveAll();
    // The references are weak, so an item that can no longer be reached is left out of the result
    // while its entry stays in the stored list.
    for (const ZORSysWeakRef& item : iItems)
      if (const auto qiItem = item.As<ZORIEscItmItem>()) olItems.Append(qiItem);
    return S_OK;
  }
  static HRESULT s_Add(ZORStoredList<ZORSysWeakRef>& ioItems, const ZORIEscItmItem* ipItem)
  {
    if (!ipItem) return E_INVALIDARG;
    // There is no comparison with the entries already stored, so the caller decides whether the
    // same item may be added again.
    ioItems.PushBack(ZORSysWeakRef(ipItem));
    return S_OK;
  }

  ZORStoredList<ZOROmxSR<ZORELogicalFacet>> m_logicalFacets{this, "logical facets"};
  ZORStoredList<ZOROmxSR<ZORE3DFacet>> m_facets3D{this, "3D facets"};
  ZORStoredList<ZORSysWeakRef> m_related{this, "related items"}; ///< weak: items may name each other
  ZORStoredList<ZORSysWeakRef> m_parents{this, "parent items"};
  // Starts as true, so GetBooleanProperty answers true until SetProperties writes something else.
  ZORStored<bool> m_bPart{this, "part", true};
  ZORStored<ZORUnicodeString> m_uKind{this, "kind"};
  bool m_bListed = false; ///< while the library lists it: derived from the library's list
};
ZOR_IMPLEMENT_CLASS(ZOREItem, ZORIEscItmItem)

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZOREItem>("Catalogue item",
                                                        [](const ZOREItem& iItem, auto&) { return iItem.IsListed(); }));

/// The session's library: its items, in order of creation, and the objects through which it is reached.
class ItemLibrary {
  /// After a change of the items at a place, and each replay of it: the item is listed while it stands there.
  auto m_Follow(const ZOROmxSR<ZOREItem>& isrItem, std::size_t iAt)
  {
    // The bound is tested first because the place can lie past the end. An item added as the third
    // stands at 2; when a replay takes it out again, size is 2, the test 2 < 2 fails and the item
    // becomes unlisted without m_items[2] being read.
    return [this, srItem = isrItem, iAt] { srItem->SetListed(iAt < m_items.size() && m_items[iAt] == srItem); };
  }

public:
  // Defined after ZOREEscItmManager, since it creates one and needs the complete class for that.
  explicit ItemLibrary(const ZORBaseUnknown* ipSession);

  void Add(const ZOROmxSR<ZOREItem>& isrItem)
  {
    const std::size_t at = m_items.size();
    m_items.Insert(isrItem, at, m_Follow(isrItem, at));
  }

  ZOROmxSR<ZORIEscItmPreference> srPreference = ZORNew<ZOREEscItmPreference>();
  ZOROmxSR<ZORIEscItmManager> srManager;

private:
  ZORStoredList<ZOROmxSR<ZOREItem>> m_items;
};

/// The component that a reference's item stands for, kept on the reference.
struct PrincipalComponent {
  explicit PrincipalComponent(const ZORBaseUnknown* ipReference) : instance(ipReference, "principal component") {}
  // Weak, so that the choice alone does not keep the instance alive. GetPrincipalComponent falls
  // back to a child when the reference yields nothing.
  ZORStored<ZORSysWeakRef> instance;
};

// Holds no data of its own: it reads the index and writes to the library, the items and the
// references, which is why one instance can serve the session.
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

  // An object without an item is no error: the result is S_OK with a null item. Callers must test
  // osrItem, unlike with Get3DFacet, which answers E_FAIL when it finds nothing.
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
    // A logical facet found here does not answer the 3D interface, so an occurrence that is known
    // only as a logical object gives E_FAIL.
    osrFacet = ZOROmxQIPtr<ZORIEscItm3DFacet>(Index().Find(OccurrenceOf(ipDescriptor)));
    return osrFacet ? S_OK : E_FAIL;
  }

  HRESULT CreateItem(const PLMIOmbVirtualObjectDescriptor* ipLogical, ZOROmxSR<ZORIEscItmItem>& osrItem) override
  {
    osrItem = nullptr;
    const ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence = OccurrenceOf(ipLogical);
    // The same rule as in Attach3DFacet: an object that already stands in a listed item, as a
    // logical or a 3D facet, cannot start another.
    if (!srOccurrence || Index().Find(srOccurrence)) return E_FAIL;
    const auto srItem = ZORNew<ZOREItem>();
    // The facet goes in before the library lists the item, so the item is never listed without its
    // logical object, and Add brings the facet into the index.
    srItem->AddLogicalFacet(srOccurrence);
    ZORSession::Store<ItemLibrary>().Add(srItem);
    osrItem = srItem;
    return S_OK;
  }

  HRESULT GetPrincipalComponent(const ZORBaseUnknown* ipReference, ZORBaseUnknown_var& ospComponent) const override
  {
    ospComponent = nullptr;
    const auto qiReference = ZORReference::Of(ipReference);
    if (!qiReference) return E_INVALIDARG;
    // FindData can give null, which means that no component was ever chosen for this reference.
    if (const PrincipalComponent* pSet = qiReference->FindData<PrincipalComponent>())
      ospComponent = pSet->instance->GetComponent();
    // Without a usable choice, the first child instance stands in for it. That default is not
    // stored, so it follows the order of the children until SetPrincipalComponent is called.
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
    // The component must be an instance directly below this reference; one from deeper down or
    // from another reference is refused.
    if (!qiReference || !qiInstance || !ZORComCmp(qiInstance->GetFather(), qiReference)) return E_INVALIDARG;
    qiReference->Data<PrincipalComponent>().instance.Set(ZORSysWeakRef(qiInstance));
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(ZOREEscItmManager, ZORIEscItmManager)

ItemLibrary::ItemLibrary(const ZORBaseUnknown* ipSession)
    : srManager(ZORNew<ZOREEscItmManager>()), m_items(ipSession, "catalogue items")
{}

} // namespace

HRESULT ZORIEscItmPreference::GetInterface(ZOROmxSR<ZORIEscItmPreference>& osrPreference)
{
  // Cleared before the fault point, so an early exit leaves null. ZORIsItemMode relies on this, as
  // it tests the pointer and not the result code.
  osrPreference = nullptr;
  ZOR_FAULT_POINT("ZORIEscItmPreference::GetInterface");
  osrPreference = ZORSession::Store<ItemLibrary>().srPreference;
  return S_OK;
}

ZOROmxSR<ZORIEscItmManager> GetZORIEscItmManager()
{
  // There is no result code to return here, so a failed check shows as a null manager.
  if (FAILED(ZORFault::Check("GetZORIEscItmManager"))) return nullptr;
  return ZORSession::Store<ItemLibrary>().srManager;
}

HRESULT ZORIsItemMode(bool& obItemMode)
{
  obItemMode = false;
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  ZORIEscItmPreference::GetInterface(srPreference);
  // On this path obItemMode has already been set to false, so a caller that ignores the result
  // sees item mode as off.
  if (!srPreference) return E_UNEXPECTED;
  obItemMode = srPreference->IsItemMode();
  return S_OK;
}
