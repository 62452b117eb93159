/*
 * Gives logical objects their specifications, their physical counterparts, their place in lines
 * and the lines that act as groups of a product. A line and its items point at each other through
 * two stored lists, the line's ZORLineContent and the item's ZORItemLines, which AddMember and
 * RemoveMember change together. Physicals are in neither list: they are reached through implement
 * links to the line or to one of its items. Objects are matched by KeyOf rather than by pointer,
 * and dead ones are passed over on reading while their entries stay stored.
 */
#include "ZORConnectionStore.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORImplementLinkStore.h"
#include "ZORLogicalCatalogue.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORStored.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The key under which the link store knows a logical object. The data of lines and items hangs on
// it, so two pointers with equal keys share one content and count as one object.
const ZORBaseUnknown* KeyOf(const ZORBaseUnknown* ipLogical)
{
  return ZORImplementLinkStore::LogicalKey(ipLogical);
}

bool IsLine(const ZORBaseUnknown* ipObject)
{
  return ZORAnswers<ZORIYraLogicalLine>(ipObject);
}

// An object that belongs to an instance is alive only while that instance is too. One without an
// instance is judged by its own state alone.
bool IsAlive(const ZORBaseUnknown* ipObject)
{
  if (!ipObject || ipObject->IsNull()) return false;
  const auto qiInstance = ZORInstance::Of(ipObject);
  return !qiInstance || !qiInstance->IsNull();
}

/// The logical items of a line, as they were first given, kept on the line's instance, with the set of their keys.
struct ZORLineContent {
  explicit ZORLineContent(const ZORBaseUnknown* ipLine) : m_items(ipLine, "line items") {}

  const std::vector<ZORBaseUnknown_var>& Items() const { return m_items; }
  // Answers from the key set without walking the list. It does not ask whether the item is alive,
  // so a dead item still counts as held.
  bool Holds(const ZORBaseUnknown* ipItem) const { return m_keys.contains(KeyOf(ipItem)); }

  /// Adds an item at the end, or takes the item of that key out.
  void Add(const ZORBaseUnknown* ipItem);
  void Remove(const ZORBaseUnknown* ipItem);

private:
  /// After a change at a place, and each replay of it: the key is in the set while its item stands there.
  auto m_Follow(const ZORBaseUnknown* ipKey, const ZORBaseUnknown* ipItem, std::size_t iAt)
  {
    // Looks at what stands at the place instead of being told what happened, so one callback
    // serves insertion, removal and their replays. For an item added at place 2 of a list of two,
    // the insertion finds it there and enters the key; undoing that leaves two items, place 2 is
    // past the end, and the key goes out.
    return [this, ipKey, pItem = ZORIdentity(ipItem), iAt] {
      if (iAt < m_items.size() && m_items[iAt].Get() == pItem)
        m_keys.insert(ipKey);
      else
        m_keys.erase(ipKey);
    };
  }

  ZORStoredList<ZORBaseUnknown_var> m_items;
  /// The items' keys: compared, never followed, and each of an item that the list holds.
  std::unordered_set<const ZORBaseUnknown*> m_keys;
};

// Expects an item that is not held yet, which AddMember checks. With the same key in the list
// twice, taking one entry out could drop the key while the other entry remains.
void ZORLineContent::Add(const ZORBaseUnknown* ipItem)
{
  const ZORBaseUnknown_var spItem(ipItem);
  // Read before the insertion, when the size is still the place that the new item will take.
  const std::size_t at = m_items.size();
  m_items.Insert(spItem, at, m_Follow(KeyOf(ipItem), spItem, at));
}

void ZORLineContent::Remove(const ZORBaseUnknown* ipItem)
{
  // Compares keys, so the item is found even through a different pointer to the same logical
  // object.
  const auto item =
      std::ranges::find_if(m_items, [&](const ZORBaseUnknown_var& iItem) { return KeyOf(iItem) == KeyOf(ipItem); });
  const auto at = static_cast<std::size_t>(item - m_items.begin());
  // An item that is not found gives a place equal to the size, and nothing happens. The callback
  // is built before Erase runs, while *item still stands and its identity can be taken.
  if (at < m_items.size()) m_items.Erase(at, m_Follow(KeyOf(ipItem), *item, at));
}

/// The lines of an item, kept on the item's instance. An item lies in few lines.
struct ZORItemLines {
  explicit ZORItemLines(const ZORBaseUnknown* ipItem) : lines(ipItem, "lines") {}
  // Each entry must be resolved before use and may give nothing, which LinesOf tests.
  ZORStoredList<ZORSysWeakRef> lines;
};

ZORLineContent& ContentOf(const ZORBaseUnknown* ipLine)
{
  return KeyOf(ipLine)->Data<ZORLineContent>();
}

/// The live lines of an item, each once.
ZORListValZORBaseUnknown_var LinesOf(const ZORBaseUnknown* ipItem)
{
  ZORListValZORBaseUnknown_var lLines;
  const ZORItemLines* pLines = KeyOf(ipItem)->FindData<ZORItemLines>();
  // An item that was never put in a line may have no such data, which reads as no lines.
  if (!pLines) return lLines;
  for (const ZORSysWeakRef& line : pLines->lines)
    if (const ZORBaseUnknown_var spLine = line.GetComponent(); spLine && IsAlive(spLine)) lLines.Append(spLine);
  return lLines;
}

// Null when the object's discipline has no row in the catalogue, so callers test it before use.
const ZORLogicalCatalogue* CatalogueOf(const ZORBaseUnknown* ipObject)
{
  return ZORLogicalCatalogue::Find(ZORDisciplineOf(ipObject));
}

/// What every logical object answers.
class ZORELogicalEntity : public ZORILogEntity, public ZORIYraLogical {
  ZOR_DECLARE_CLASS(ZORELogicalEntity);

  HRESULT GetSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification) override
  {
    // An empty type must stop here: without a resource both names below stay empty, and it would
    // match the first of them.
    if (iuType.IsEmpty()) return E_INVALIDARG;
    const ZORLogicalCatalogue* pCatalogue = CatalogueOf(this);
    if (!pCatalogue) return E_FAIL;
    // The type names come from the physical application's resource, so iuType is a physical
    // specification type, while the value is read from a logical attribute.
    const ZORIYraSpecResource_var spResource(ZORTypeObject(pCatalogue->physicalApplication));
    ZORUnicodeString uMain, uInsulation;
    if (spResource) {
      spResource->GetResourceName("MainSpecification", uMain);
      spResource->GetResourceName("InsulationSpec", uInsulation);
    }
    const char* pAttribute = iuType == uMain ? "V_Specification" : iuType == uInsulation ? "V_InsulationSpec" : nullptr;
    if (!pAttribute) return E_FAIL;

    ZORUnicodeString uName = ZORReferenceOf<ZORComponent>(this)->GetText(pAttribute);
    // An item without a specification of its own takes that of its first live line, and only the
    // first is asked. A line has nothing to fall back on.
    if (uName.IsEmpty() && !IsLine(this))
      if (const ZORListValZORBaseUnknown_var lLines = LinesOf(this); !lLines.IsEmpty())
        uName = ZORReferenceOf<ZORComponent>(lLines.First())->GetText(pAttribute);
    // Finding no name is still S_OK, with an empty specification, so callers must look at the
    // specification and not only at the result.
    oSpecification = uName.IsEmpty() ? ZORYraPRMSpecification() : ZORYraPRMSpecification(iuType, uName, spResource);
    return S_OK;
  }

  // Lists only what implements this very object. For a line, the physicals of its items are left
  // out; ListMembers includes them.
  HRESULT ListPhysicals(ZORListValZORBaseUnknown_var& olPhysicals, int) override
  {
    ZOROmxBaseSet physicals;
    for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().To(this)) {
      ZORBaseUnknown_var spSource;
      pLink->GetSource(spSource);
      if (IsAlive(spSource)) physicals.Add(spSource);
    }
    olPhysicals = physicals.List();
    return S_OK;
  }
};

ZOR_IMPLEMENT_EXTENSION(ZORELogicalEntity, ZORILogEntity, CodeExtension, ZORLogicalLateType::Reference,
                        ZORLogicalLateType::Instance, ZORLogicalLateType::Occurrence)
ZOR_REGISTER_INTERFACE(ZORILogEntity, ZORELogicalEntity);
ZOR_REGISTER_INTERFACE(ZORIYraLogical, ZORELogicalEntity);

// A line as a container of two kinds of members: logical items, stored with the line, and
// physicals, recorded as implement links.
class ZORELogicalLine : public ZORIYraLogicalLine {
  ZOR_DECLARE_CLASS(ZORELogicalLine);

  HRESULT AddMember(const ZORBaseUnknown* ipObject, const ZORBaseUnknown*) override
  {
    // Lines do not nest, so a line is refused as a member.
    if (!ipObject || IsLine(ipObject)) return E_INVALIDARG;
    // Whatever does not answer ZORILogEntity is treated as a physical and gets a link instead of
    // an entry.
    if (!ZORAnswers<ZORILogEntity>(ipObject)) return m_AddPhysical(ipObject);

    ZORLineContent& content = ContentOf(this);
    // S_FALSE is a success code: the item is already there and neither list gets a second entry.
    if (content.Holds(ipObject)) return S_FALSE;
    content.Add(ipObject);
    // The way back from item to line. LinesOf reads it, and so do transfers and the fallback for
    // specifications; without it the line would hold an item that does not know its line.
    KeyOf(ipObject)->Data<ZORItemLines>().lines.PushBack(ZORSysWeakRef(this));
    return S_OK;
  }

  HRESULT AddPhysicals(const ZORListPtrZORBaseUnknown& ilPhysicals) override
  {
    HRESULT hr = S_OK;
    // A failure does not stop the loop, and the last one is returned. If the first of three is
    // refused and the others go in, the result is that refusal. An object already in the line
    // gives S_FALSE, which leaves the result at S_OK.
    for (const ZORBaseUnknown* pPhysical : ilPhysicals)
      if (const HRESULT hrAdd = AddMember(pPhysical, nullptr); FAILED(hrAdd)) hr = hrAdd;
    return hr;
  }

  HRESULT RemoveMember(const ZORBaseUnknown* ipObject, bool, const ZORBaseUnknown*) override
  {
    if (!ipObject) return E_INVALIDARG;
    if (!ZORAnswers<ZORILogEntity>(ipObject)) return m_RemovePhysical(ipObject);

    ZORLineContent& content = ContentOf(this);
    // Unlike adding an item twice, removing one that is not held is a failure.
    if (!content.Holds(ipObject)) return E_FAIL;
    content.Remove(ipObject);
    ZORStoredList<ZORSysWeakRef>& lines = KeyOf(ipObject)->Data<ZORItemLines>().lines;
    // Goes from the back because erasing shifts the later entries down. With three lines the
    // places visited are 2, 1 and 0, and the test before the decrement keeps the unsigned index
    // from wrapping.
    for (std::size_t at = lines.size(); at-- > 0;)
      if (KeyOf(lines[at].GetComponent()) == KeyOf(this)) lines.Erase(at);
    return S_OK;
  }

  HRESULT ListMembers(int iKind, ZORListPtrZORBaseUnknown& olMembers) override
  {
    olMembers.RemoveAll();
    // The output is cleared before this check, so an unknown kind also leaves an empty list.
    if (iKind != ZORLineMembers::Logical && iKind != ZORLineMembers::Physical) return E_INVALIDARG;
    const ZORListValZORBaseUnknown_var lItems = m_Items();
    if (iKind == ZORLineMembers::Logical) {
      for (const ZORBaseUnknown* pItem : lItems) ZORAppendRef(olMembers, pItem);
      return S_OK;
    }
    // A physical may implement the line and an item of it, or several items, so the sources are
    // gathered in a set before they are listed.
    ZOROmxBaseSet physicals;
    const auto addSources = [&](const ZORBaseUnknown* ipLogical) {
      for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().To(ipLogical)) {
        ZORBaseUnknown_var spSource;
        pLink->GetSource(spSource);
        if (IsAlive(spSource)) physicals.Add(spSource);
      }
    };
    addSources(this);
    for (const ZORBaseUnknown* pItem : lItems) addSources(pItem);
    for (const ZORBaseUnknown* pPhysical : physicals) ZORAppendRef(olMembers, pPhysical);
    return S_OK;
  }

  // Lists the neighbours of the line: live products connected to its items but not held by it.
  // With A and B in the line, connected to each other and both to C, the result is C, once. The
  // segments come back empty.
  HRESULT ListContents(ZORListValZORBaseUnknown_var& olItems, ZORListValZORBaseUnknown_var& olSegments, int,
                       bool) override
  {
    olItems.RemoveAll();
    olSegments.RemoveAll();
    const ZORLineContent& content = ContentOf(this);
    std::unordered_set<const ZORBaseUnknown*> seen;
    for (const ZORBaseUnknown_var& spItem : m_Items())
      for (const ZORConnectionView& view : ZORConnectionStore::List(spItem)) {
        // Duplicates are recognised by key, since two connections may reach the same product
        // through different pointers.
        const ZORBaseUnknown* pKey = KeyOf(view.other.product);
        if (IsAlive(view.other.product) && !content.Holds(view.other.product) && seen.insert(pKey).second)
          olItems.Append(view.other.product);
      }
    return S_OK;
  }

private:
  // The live items in the order they were added. The stored list may be longer.
  ZORListValZORBaseUnknown_var m_Items() const
  {
    ZORListValZORBaseUnknown_var lItems;
    for (const ZORBaseUnknown_var& spItem : ContentOf(this).Items())
      if (IsAlive(spItem)) lItems.Append(spItem);
    return lItems;
  }

  /// Whether the physical is in the line, directly or through an item that it implements.
  bool m_Holds(const ZORBaseUnknown* ipPhysical) const
  {
    const ZORLineContent& content = ContentOf(this);
    for (const ZORImplementLinkObject* pLink : ZORImplementLinkStore::Get().From(ipPhysical))
      if (KeyOf(pLink->Target()) == KeyOf(this) || content.Holds(pLink->Target())) return true;
    return false;
  }

  HRESULT m_AddPhysical(const ZORBaseUnknown* ipPhysical)
  {
    // Being held through an item is enough, so no direct link to the line is made in that case
    // either.
    if (m_Holds(ipPhysical)) return S_FALSE;
    ZORBaseUnknown_var spLink;
    return ZORYraTechServices::AssociatePhysicalLogical(ipPhysical, this, spLink);
  }

  // Removes only the links that end at the line itself. A physical that is in the line just
  // through an item gives E_FAIL and keeps its link to that item.
  HRESULT m_RemovePhysical(const ZORBaseUnknown* ipPhysical)
  {
    ZORImplementLinkStore& store = ZORImplementLinkStore::Get();
    // The links are gathered first, because Remove changes the store whose links the loop above it
    // walks.
    ZORImplementLinkStore::Links toLine;
    for (const ZOROmxSR<ZORImplementLinkObject>& srLink : store.From(ipPhysical))
      if (KeyOf(srLink->Target()) == KeyOf(this)) toLine.push_back(srLink);
    for (const ZOROmxSR<ZORImplementLinkObject>& srLink : toLine) store.Remove(srLink);
    return toLine.empty() ? E_FAIL : S_OK;
  }
};

// Registered for placed lines and not for the line reference, so IsLine looks for an instance or
// an occurrence.
ZOR_IMPLEMENT_EXTENSION(ZORELogicalLine, ZORIYraLogicalLine, CodeExtension, ZORLogicalLateType::LineInstance,
                        ZORLogicalLateType::LineOccurrence)
ZOR_REGISTER_INTERFACE(ZORIYraLogicalLine, ZORELogicalLine);

/// A logical item in its lines. It has no group.
class ZORELogicalGroupable : public ZORAYraGroupable {
  ZOR_DECLARE_CLASS(ZORELogicalGroupable);

  // Appends to what the caller's list already holds; the method below clears the list first and
  // then calls this one.
  HRESULT ListLogicalLines(ZORListPtrZORBaseUnknown& iolLines, LineIDOption) override
  {
    for (const ZORBaseUnknown* pLine : LinesOf(this)) ZORAppendRef(iolLines, pLine);
    return S_OK;
  }

  HRESULT ListImplementedLogicalLines(ZORListPtrZORBaseUnknown& olLines, LineIDOption iOption) override
  {
    olLines.RemoveAll();
    return ListLogicalLines(olLines, iOption);
  }

  HRESULT GetGroup(ZORIYraSpool*& opGroup) override
  {
    // S_OK with a null group: callers must test the pointer, not the result.
    opGroup = nullptr;
    return S_OK;
  }

  /// Into a line of the same base type that does not hold it yet.
  HRESULT IsOKToTransfer(ZORBaseUnknown* ipTarget, ZORBoolean& obAllowed) override
  {
    obAllowed = false;
    if (!ipTarget) return E_INVALIDARG;
    // A target that is no line is a plain no, with S_OK. Only a null target is an error.
    if (!IsLine(ipTarget)) return S_OK;
    const ZORLogicalCatalogue* pCatalogue = CatalogueOf(this);
    // Rows are compared by address. The first test is needed because two objects without a row
    // would both give null and so seem to match.
    obAllowed = pCatalogue && pCatalogue == CatalogueOf(ipTarget) && !ContentOf(ipTarget).Holds(this);
    return S_OK;
  }

  /// Leaves its lines of the target's application.
  HRESULT TransferTo(ZORBaseUnknown* ipTarget) override
  {
    ZORBoolean bAllowed = false;
    // Checked before any line is left, so a refused target changes nothing. A target that already
    // holds the item is refused as well.
    ZOR_TRY(IsOKToTransfer(ipTarget, bAllowed));
    if (!bAllowed) return E_FAIL;
    // LinesOf returns a list of its own, so RemoveMember can erase stored entries during the loop.
    // An item in a piping line and an HVAC line that moves to another piping line leaves the first
    // and stays in the second.
    for (const ZORBaseUnknown* pLine : LinesOf(this))
      if (CatalogueOf(pLine) == CatalogueOf(ipTarget))
        ZOR_TRY(ZORIYraLogicalLine_var(pLine)->RemoveMember(this, true, nullptr));
    return ZORIYraLogicalLine_var(ipTarget)->AddMember(this, nullptr);
  }
};

ZOR_IMPLEMENT_EXTENSION(ZORELogicalGroupable, ZORIYraGroupable, CodeExtension, ZORLogicalLateType::Instance,
                        ZORLogicalLateType::Occurrence)
ZOR_REGISTER_INTERFACE(ZORIYraGroupable, ZORELogicalGroupable);

// As a condition it refuses in every case, which turns ZORIYraGroupable off for the two line late
// types registered below.
int IsNoLine(ZORBaseUnknown*, const IID&)
{
  return 0;
}

ZOR_REGISTER_CONDITION(ZORLogicalLateType::LineInstance, ZORIYraGroupable, IsNoLine);
ZOR_REGISTER_CONDITION(ZORLogicalLateType::LineOccurrence, ZORIYraGroupable, IsNoLine);

/// The lines placed directly below a logical product's reference are its groups.
class ZORELogicalGroupFactory : public ZORAYraGroupFactory {
  ZOR_DECLARE_CLASS(ZORELogicalGroupFactory);

  /// A line of a logical application, of the given name. E_INVALIDARG for another application.
  HRESULT CreateGroup(const ZORUnicodeString& iuApplication, const ZORBaseUnknown*, const ZORUnicodeString&,
                      const ZORUnicodeString& iuName, int, ZORIPrdObject*& opGroup) override
  {
    // Set first, so each failure below hands back a null group.
    opGroup = nullptr;
    const ZORLogicalCatalogue* pCatalogue = ZORLogicalCatalogue::Find(iuApplication);
    const ZORIPLMProducts_var spProducts(ZORReferenceOf(this));
    // Find also knows type names. The name of a line type would give a row, but it differs from
    // the row's application and is refused here.
    if (!pCatalogue || pCatalogue->application != iuApplication) return E_INVALIDARG;
    if (!spProducts) return E_FAIL;
    ZOROmxSR<ZORIPLMProducts> srLine;
    ZOR_TRY(ZORYraProdServices::CreateProductReference(iuName, ZORKnowledgeType::Find(pCatalogue->TypeName("Line")),
                                                       srLine));
    ZOROmxSR<ZORIPrdObject> srInstance;
    // The new line reference is placed below this product's reference, and the resulting instance,
    // not the reference, is the group.
    ZOR_TRY(spProducts->AddProduct(srLine, srInstance));
    if (const ZORIAlias_var spAlias = srInstance) spAlias->SetAlias(iuName);
    // Detach passes the reference count on to the caller, who has to release the group.
    opGroup = srInstance.Detach();
    return S_OK;
  }

  /// E_FAIL for anything but one of its lines.
  HRESULT DeleteGroup(ZORBaseUnknown* ipGroup) override
  {
    const auto qiInstance = ZORInstance::Of(ipGroup);
    // An object that is no instance or no line gives E_INVALIDARG. E_FAIL is kept for a line whose
    // father is another reference.
    if (!qiInstance || !IsLine(qiInstance)) return E_INVALIDARG;
    if (!ZORComCmp(qiInstance->GetFather(), ZORReferenceOf(this))) return E_FAIL;
    return ZORIPLMProducts_var(ZORReferenceOf(this))->RemoveProduct(qiInstance);
  }

  HRESULT ListGroups(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                     ZORListPtrZORBaseUnknown& olInstances) override
  {
    olGroups.RemoveAll();
    olInstances.RemoveAll();
    if (iuDiscipline.IsEmpty()) return E_INVALIDARG;
    for (const ZORBaseUnknown* pLine : m_Lines(iuDiscipline)) {
      ZORAppendRef(olGroups, pLine);
      // A line is both the group and its instance, so the two lists are equal, position by
      // position.
      ZORAppendRef(olInstances, pLine);
    }
    return S_OK;
  }

  HRESULT ListGroupsInContext(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                              ZORListPtrZORBaseUnknown& olParents) override
  {
    olGroups.RemoveAll();
    olParents.RemoveAll();
    if (iuDiscipline.IsEmpty()) return E_INVALIDARG;
    for (const ZORBaseUnknown* pLine : m_Lines(iuDiscipline)) {
      ZORAppendRef(olGroups, pLine);
      // Added once per group, so that each position of the parents belongs to the same position of
      // the groups.
      ZORAppendRef(olParents, this);
    }
    return S_OK;
  }

private:
  // Looks one level down only. The discipline is compared as given, without a lookup in the
  // catalogue, and a reference that cannot be navigated gives an empty list.
  ZORListValZORBaseUnknown_var m_Lines(const ZORUnicodeString& iuDiscipline) const
  {
    ZORListValZORBaseUnknown_var lChildren, lLines;
    if (const ZORIPLMNavReference_var spReference = ZORReferenceOf(this))
      spReference->ListChildren(lChildren, ZORPLMCoreType::Instance);
    for (const ZORBaseUnknown* pChild : lChildren)
      if (IsLine(pChild) && ZORDisciplineOf(pChild) == iuDiscipline) lLines.Append(pChild);
    return lLines;
  }
};

ZOR_IMPLEMENT_EXTENSION(ZORELogicalGroupFactory, ZORIYraGroupFactory, CodeExtension, ZORLogicalLateType::Reference,
                        ZORLogicalLateType::Instance, ZORLogicalLateType::Occurrence)
ZOR_REGISTER_INTERFACE(ZORIYraGroupFactory, ZORELogicalGroupFactory);

/// Every reference: a group is one of a spool type.
class ZOREYraPLMEntity : public ZORIYraPLMEntity {
  ZOR_DECLARE_CLASS(ZOREYraPLMEntity);

  ZORBoolean IsAGroup() const override
  {
    const auto qiReference = ZORReferenceOf<ZORComponent>(this);
    // Decided by the end of the type's name alone. A reference without a primary type is no group.
    return qiReference && qiReference->GetPrimaryType() &&
           qiReference->GetPrimaryType()->Name().Text().ends_with("_Spool");
  }
};

ZOR_REGISTER_EXTENSION(ZOREYraPLMEntity, ZORIYraPLMEntity, "PCCMemQLMReference");

} // namespace
