/*
 * Keeps the session's implement links, which tie a physical source to a logical target, and
 * answers the link manager and the ZORYraTechServices look-ups from them. A link is made in the
 * deleted state; Add clears that flag and Remove sets it, and the callback of either write,
 * m_Index, brings the indexes by source and by target into line. From and To read those indexes.
 * The logical roots are a separate list, kept on the physical root's reference and filled by Add.
 * Role look-ups other than the source role go to ZORGroupingStore.
 */
#include "ZORImplementLinkStore.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORFault.h"
#include "ZORGroupingStore.h"
#include "ZORIYraLogical.h"
#include "ZORModelDescription.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"

#include <algorithm>
#include <optional>

// The constructor of a link finds this type by name, so it has to be registered before the first
// link is made.
ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORImplementLinks", {{"PLMImplementLink", "PLMEntity"}}));

namespace {

/// The link manager: a view of the store.
class ZOREImplementLinkManager : public PLMIImplementLinkManager {
  ZOR_DECLARE_CLASS(ZOREImplementLinkManager);

  HRESULT ListImplementLinks(const PLMIOmbVirtualObjectDescriptor* ipSource,
                             ZORListValZORBaseUnknown_var& olLinks) const override
  {
    olLinks.RemoveAll();
    if (!ipSource) return E_INVALIDARG;
    ZOR_FAULT_POINT("PLMIImplementLinkManager::ListImplementLinks");
    ZOROmxSR<ZORIPLMNavOccurrence> srSource;
    // The store is keyed by occurrence, so the descriptor is resolved to one first; if that fails,
    // the list stays empty.
    ZOR_TRY(ZORPLMOccurrenceWrapper(ipSource).GetPLMNavOccurrenceObject(srSource));
    for (ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().From(srSource)) olLinks.Append(pLink);
    return S_OK;
  }

  HRESULT DeleteImplementLink(const ZORBaseUnknown* ipLink) override
  {
    ZOR_FAULT_POINT("PLMIImplementLinkManager::DeleteImplementLink");
    // E_FAIL covers both an object that is no implement link and a link that was already deleted.
    return ZORImplementLinkStore::Get().Remove(ipLink) ? S_OK : E_FAIL;
  }
};

ZOR_IMPLEMENT_CLASS(ZOREImplementLinkManager, PLMIImplementLinkManager)
ZOR_REGISTER_NAME(ZORImplementLink::ManagerComponent, ZOREImplementLinkManager);

bool IsLine(const ZORBaseUnknown* ipObject)
{
  return ZORAnswers<ZORIYraLogicalLine>(ipObject);
}

} // namespace

// Both keys are worked out once, here, so that a link is taken out of the indexes under the same
// keys as it was put in. The source is keyed by its own identity, the target by LogicalKey, and
// From and To must look up in the same way.
ZORImplementLinkObject::ZORImplementLinkObject(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget,
                                               std::uint64_t iSerial)
    : ZORKnowledgeObject("ZORImplementLink", ZORKnowledgeType::Find("PLMImplementLink")),
      m_spSource(this, "source", ZORBaseUnknown_var(ipSource)),
      m_spTarget(this, "target", ZORBaseUnknown_var(ipTarget)), m_sourceKey(ZORIdentity(ipSource)),
      m_targetKey(ZORImplementLinkStore::LogicalKey(ipTarget)), m_serial(iSerial)
{}

HRESULT ZORImplementLinkObject::GetSource(ZORBaseUnknown_var& ospSource) const
{
  ospSource = *m_spSource;
  return S_OK;
}

HRESULT ZORImplementLinkObject::GetTarget(ZORBaseUnknown_var& ospTarget) const
{
  // A deleted target gives null and E_FAIL, which lets GetLogical pass on to the next link; Target
  // still returns it.
  ospTarget = *m_spTarget && !m_spTarget->Get()->IsNull() ? *m_spTarget : nullptr;
  return ospTarget ? S_OK : E_FAIL;
}

ZORImplementLinkStore& ZORImplementLinkStore::Get()
{
  return ZORSession::Store<ZORImplementLinkStore>();
}

const ZORBaseUnknown* ZORImplementLinkStore::LogicalKey(const ZORBaseUnknown* ipLogical)
{
  const auto qiInstance = ZORInstance::Of(ipLogical);
  return qiInstance ? ZORIdentity(qiInstance) : ZORIdentity(ipLogical);
}

namespace {

/// The logical roots that links from below a physical root reference lead to, kept on that reference.
struct ZORLogicalRoots {
  explicit ZORLogicalRoots(const ZORBaseUnknown* ipPhysicalRoot) : roots(ipPhysicalRoot, "logical roots") {}
  ZORStoredList<ZORBaseUnknown_var> roots;
};

/// Puts a link in a list of the index ordered as links were made, or takes it out.
void Keep(ZORImplementLinkStore::Links& ioLinks, ZORImplementLinkObject& iLink, bool ibHeld)
{
  // The search relies on the list being sorted by serial. If it holds 1, 2 and 4, link 3 lands on
  // the place of 4 and goes in before it, so a link that comes back regains its old position.
  // Putting in a link that is there, or taking out one that is not, changes nothing.
  const auto place = std::ranges::lower_bound(ioLinks, iLink.Serial(), {}, &ZORImplementLinkObject::Serial);
  const bool bThere = place != ioLinks.end() && place->Get() == &iLink;
  if (ibHeld && !bThere) ioLinks.insert(place, ZOROmxSR(&iLink));
  if (!ibHeld && bThere) ioLinks.erase(place);
}

} // namespace

// A link is part of the model while the store holds it, whatever has become of its ends.
ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORImplementLinkObject>("Implement link",
                                                                      [](const ZORImplementLinkObject& iLink, auto&) {
                                                                        return !iLink.IsNull();
                                                                      }));

ZORImplementLinkObject& ZORImplementLinkStore::Add(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget)
{
  // Serials start at 1 and are not reused after a removal, which keeps the order in the indexes
  // unambiguous.
  const ZOROmxSR<ZORImplementLinkObject> srLink = ZORNew<ZORImplementLinkObject>(ipSource, ipTarget, ++m_made);
  m_AddLogicalRoot(ZORRootReferenceOf(ipSource), ZORRootReferenceOf(ipTarget));
  // This write is what makes the link visible to From and To. The index then holds the link, so
  // the reference returned outlives srLink.
  srLink->m_bDeleted.Set(false, [this, pLink = srLink.Get()] { m_Index(*pLink); });
  return *srLink;
}

bool ZORImplementLinkStore::Remove(const ZORBaseUnknown* ipLink)
{
  const ZOROmxQIPtr<ZORImplementLinkObject> qiLink(ipLink);
  // A second removal returns false without another write.
  if (!qiLink || qiLink->m_bDeleted) return false;
  qiLink->m_bDeleted.Set(true, [this, pLink = qiLink.Get()] { m_Index(*pLink); });
  return true;
}

void ZORImplementLinkStore::m_Index(ZORImplementLinkObject& ioLink)
{
  const ZOROmxSR<ZORImplementLinkObject> srKept(&ioLink); // the index may hold its last reference
  for (auto [pIndex, pKey] : {std::pair(&m_bySource, ioLink.m_sourceKey), std::pair(&m_byTarget, ioLink.m_targetKey)}) {
    const auto entry = pIndex->try_emplace(pKey).first;
    Keep(entry->second, ioLink, !ioLink.m_bDeleted);
    // An empty list is dropped at once, because its key is a bare address, sure to mean the same
    // object only while a link holds that end.
    if (entry->second.empty()) pIndex->erase(entry);
  }
}

/// Lists the logical root under the physical one, once.
void ZORImplementLinkStore::m_AddLogicalRoot(const ZORBaseUnknown* ipPhysicalRoot, const ZORBaseUnknown* ipLogicalRoot)
{
  // Without a root reference on both sides there is nothing to list; Add still makes the link.
  if (!ipPhysicalRoot || !ipLogicalRoot) return;
  ZORStoredList<ZORBaseUnknown_var>& roots = ZORIdentity(ipPhysicalRoot)->Data<ZORLogicalRoots>().roots;
  const ZORBaseUnknown_var spLogicalRoot(ipLogicalRoot);
  // Find gives the size of the list when the root is not in it.
  if (roots.Find(spLogicalRoot) == roots.size()) roots.PushBack(spLogicalRoot);
}

const ZORImplementLinkStore::Links& ZORImplementLinkStore::From(const ZORBaseUnknown* ipSource) const
{
  // Shared by the sources that have no links, so that a reference can be returned. Otherwise the
  // list is the index's own: adding or removing a link of that source while looping over it upsets
  // the loop.
  static const Links none;
  const auto found = m_bySource.find(ZORIdentity(ipSource));
  return found == m_bySource.end() ? none : found->second;
}

const ZORImplementLinkStore::Links& ZORImplementLinkStore::To(const ZORBaseUnknown* ipLogical) const
{
  static const Links none;
  const auto found = m_byTarget.find(LogicalKey(ipLogical));
  return found == m_byTarget.end() ? none : found->second;
}

ZORListValZORBaseUnknown_var ZORImplementLinkStore::LogicalRootsOf(const ZORBaseUnknown* ipPhysicalRoot) const
{
  ZORListValZORBaseUnknown_var lRoots;
  // The list is a copy, empty for a null root or one under which no link was made.
  if (const ZORLogicalRoots* pRoots =
          ipPhysicalRoot ? ZORIdentity(ipPhysicalRoot)->FindData<ZORLogicalRoots>() : nullptr)
    for (const ZORBaseUnknown_var& spRoot : pRoots->roots) lRoots.Append(spRoot);
  return lRoots;
}

ZORBaseUnknown_var ZORRootReferenceOf(const ZORBaseUnknown* ipProduct)
{
  if (const ZORIPLMNavOccurrence_var spRoot = ZORPLMNavHelpers::GetRootOccurrence(ipProduct))
    return ZORReference::Of(spRoot);
  return ZORReference::Of(ipProduct);
}

// Returns the first link's target that is still live and of the kind asked for. With links to a
// line, a deleted item and a live item, in that order, ItemsOnly gives the live item and LinesToo
// the line. Finding none is also S_OK, so the caller must test opLogical; opSecond comes back
// null.
HRESULT ZORYraTechServices::GetLogical(const ZORBaseUnknown* ipPhysical, ZORBaseUnknown*& opLogical,
                                       ZORBaseUnknown*& opSecond, const void*, int iMode)
{
  opLogical = opSecond = nullptr;
  if (!ipPhysical) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraTechServices::GetLogical");
  for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().From(ipPhysical)) {
    ZORBaseUnknown_var spTarget;
    if (FAILED(pLink->GetTarget(spTarget))) continue;
    if (iMode == ZORLogicalLookUp::ItemsOnly && IsLine(spTarget)) continue;
    // The caller takes over this reference and has to release it, as GetLogicalRoot does through
    // ZORAdopt.
    opLogical = spTarget.Detach();
    break;
  }
  return S_OK;
}

HRESULT ZORYraTechServices::AssociatePhysicalLogical(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipLogical,
                                                     ZORBaseUnknown_var& ospLink)
{
  ospLink = nullptr;
  if (!ipPhysical || !ZORAnswers<ZORILogEntity>(ipLogical)) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraTechServices::AssociatePhysicalLogical");
  ZORImplementLinkStore& store = ZORImplementLinkStore::Get();
  // Target is compared whether or not it is deleted, so a pair already linked gets its existing
  // link back with S_FALSE and no second one is made.
  for (ZORImplementLinkObject* pLink : store.From(ipPhysical))
    if (ZORComCmp(pLink->Target(), ipLogical)) {
      ospLink = pLink;
      return S_FALSE;
    }
  ospLink = &store.Add(ipPhysical, ipLogical);
  return S_OK;
}

HRESULT ZORYraTechServices::GetLineIDOccInRootContext(const ZORBaseUnknown*, const ZORBaseUnknown*,
                                                      ZORBaseUnknown_var& ospOccurrence)
{
  ospOccurrence = nullptr;
  return S_OK;
}

HRESULT ZORYraTechServices::GetLogicalRoot(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot)
{
  ospRoot = nullptr;
  if (!ipObject) return E_INVALIDARG;
  ZORBaseUnknown_var spLogical(ipObject);
  if (!ZORAnswers<ZORILogEntity>(ipObject)) {
    ZORBaseUnknown *pLogical = nullptr, *pSecond = nullptr;
    // The result needs no check, since pLogical is null after a failure. Lines are accepted here
    // because a line leads to a logical root as well as an item does.
    GetLogical(ipObject, pLogical, pSecond, nullptr, ZORLogicalLookUp::LinesToo);
    spLogical = ZORAdopt(pLogical);
  }
  ospRoot = ZORPLMNavHelpers::GetRootOccurrence(spLogical);
  return ospRoot ? S_OK : E_FAIL;
}

HRESULT ZORYraTechServices::ListAssociatedLogicals(const ZORBaseUnknown* ipRoot,
                                                   ZORListValZORBaseUnknown_var& olLogicals)
{
  olLogicals.RemoveAll();
  if (!ipRoot) return E_INVALIDARG;
  // The argument may be a product below the root; it is taken to its root reference first, since
  // that is where Add keeps the list.
  olLogicals = ZORImplementLinkStore::Get().LogicalRootsOf(ZORRootReferenceOf(ipRoot));
  return S_OK;
}

HRESULT ZORYraTechServices::GetPhysicalRoot(const ZORBaseUnknown* ipLogical, ZORBaseUnknown_var& ospRoot)
{
  ospRoot = nullptr;
  if (!ipLogical) return E_INVALIDARG;
  // Links are tried in order of creation, and one whose source yields no root reference is passed
  // over.
  for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().To(ipLogical)) {
    ZORBaseUnknown_var spSource;
    pLink->GetSource(spSource);
    if ((ospRoot = ZORRootReferenceOf(spSource))) return S_OK;
  }
  // A schematic's root has no links of its own: the first of the items below it that has one tells.
  const ZORIPLMNavOccurrence_var spRoot(ipLogical);
  const ZOROmxQIPtr<ZOROccurrence> qiRoot(spRoot);
  // The search below is made from a root alone; another object without a usable link of its own
  // ends here.
  if (!qiRoot || ZORPLMNavHelpers::GetRootOccurrence(spRoot) != spRoot) return E_FAIL;
  std::vector<const ZOROccurrence*> toVisit{qiRoot};
  // Goes level by level: for a root with children A and B, and C below A, the order is A, B, C, so
  // a link on B wins over one on C. The loop counts by index because push_back may move the
  // vector's storage.
  for (std::size_t next = 0; next < toVisit.size(); ++next) {
    for (const ZOROmxSR<ZOROccurrence>& srChild : toVisit[next]->Children()) {
      for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().To(srChild)) {
        ZORBaseUnknown_var spSource;
        pLink->GetSource(spSource);
        if ((ospRoot = ZORRootReferenceOf(spSource))) return S_OK;
      }
      toVisit.push_back(srChild);
    }
  }
  return E_FAIL;
}

HRESULT ZORYraTechServices::CreateVODsConsideringContext(const ZORBaseUnknown* ipObject,
                                                         ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor)
{
  osrDescriptor = nullptr;
  ZOR_FAULT_POINT("ZORYraTechServices::CreateVODsConsideringContext");
  // A reference or another object that is not an occurrence gets no descriptor.
  if (!ZORAnswers<ZORIPLMNavOccurrence>(ipObject)) return E_FAIL;
  osrDescriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipObject);
  return osrDescriptor ? S_OK : E_FAIL;
}

HRESULT ZORYraTechServices::ListCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                                          ZORListPtrZORBaseUnknown& olConnections)
{
  olConnections.RemoveAll();
  if (!ipObject) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraTechServices::ListCnxByRole");
  // The source role is answered from the implement links, including those whose target has been
  // deleted, as From does not filter them.
  if (iuRole == ZORImplementLink::SourceRole) {
    for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().From(ipObject))
      ZORAppendRef(olConnections, pLink);
    return S_OK;
  }
  for (const ZORBaseUnknown* pConnection : ZORGroupingStore::ListByRole(ipObject, iuRole))
    ZORAppendRef(olConnections, pConnection);
  return S_OK;
}

HRESULT ZORYraTechServices::GetCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                                         ZORBaseUnknown_var& ospConnection)
{
  ospConnection = nullptr;
  // The list owns its references and releases them on return; ospConnection holds its own by then.
  ZOROwningList<> lConnections;
  ZOR_TRY(ListCnxByRole(ipObject, iuRole, lConnections));
  // The earliest connection is given. Having none is S_OK with a null ospConnection, so the caller
  // must test the pointer.
  if (!lConnections.IsEmpty()) ospConnection = lConnections.First();
  return S_OK;
}
