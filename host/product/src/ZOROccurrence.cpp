/*
 * Keeps a tree of occurrences that unfolds the structure, with one occurrence for each path from a
 * root reference. Constructing an occurrence builds the whole tree below it, and m_AddChild and
 * m_RemoveChild then keep it in step with later changes. Children are held strongly and fathers by
 * plain pointer, while instances and references list their occurrences without owning them.
 * Placements are worked out by climbing to the root. A removed occurrence can live on in other
 * hands, so it carries a flag that hides it from Select.
 */
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

#include <algorithm>

namespace {

const ZOROccurrence& RootOf(const ZOROccurrence& iOccurrence)
{
  const ZOROccurrence* pRoot = &iOccurrence;
  while (const ZOROmxQIPtr<ZOROccurrence> qiFather = pRoot->GetFather()) pRoot = qiFather;
  return *pRoot;
}

bool IsOccurrenceInModel(const ZOROccurrence& iOccurrence, const ZORModelDescription::Writer& iWriter)
{
  // An occurrence whose root is gone is left without a path.
  const ZOROccurrence& root = RootOf(iOccurrence);
  // A detached occurrence is the top of its own chain but still has an instance, which is what
  // tells it from a true root.
  return !iOccurrence.IsNull() && !root.GetInstance() && iWriter.IsPart(root.GetReferenceObject());
}

/// An occurrence is its path: the root reference, then each instance down from it. A root is its reference's.
std::string OccurrenceLabel(const ZORBaseUnknown& iOccurrence, const ZORModelDescription::Writer& iWriter)
{
  // Built from the occurrence upwards, each name going in front. B under A under R gives "R/A/B",
  // and R alone gives "R root". If the chain ends without a root, the path keeps its leading slash
  // and no root name.
  std::string path;
  const ZOROccurrence* pOccurrence = &dynamic_cast<const ZOROccurrence&>(iOccurrence);
  for (; pOccurrence && pOccurrence->GetInstance(); pOccurrence = ZOROmxQIPtr<ZOROccurrence>(pOccurrence->GetFather()))
    path = "/" + iWriter.Name(pOccurrence->GetInstance()) + path;
  if (!pOccurrence) return path;
  return iWriter.Name(pOccurrence->GetReferenceObject()) + (path.empty() ? " root" : path);
}

} // namespace

// The tree of occurrences follows the structure; its own facts are the order of each occurrence's children.
ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZOROccurrence>("Occurrence", &IsOccurrenceInModel, {}, &OccurrenceLabel));

HRESULT ZOROccurrence::Select(const std::vector<ZOROccurrence*>& iCandidates, const ZORBaseUnknown* ipUnder,
                              ZOROmxList<ZORIPLMNavOccurrence>& olFound)
{
  const ZOROmxQIPtr<ZOROccurrence> qiUnder(ipUnder);
  // What the list held goes once the candidates are read: it may hold the last handle on one of them.
  ZOROmxList<ZORIPLMNavOccurrence> lFound;
  // No ipUnder means no filter, but one that is not an occurrence is an error, and the list is
  // emptied as well.
  if (ipUnder && !qiUnder) {
    olFound = std::move(lFound);
    return E_INVALIDARG;
  }
  for (ZOROccurrence* pCandidate : iCandidates)
    if (!pCandidate->m_bRemoved && (!qiUnder || pCandidate->IsWithin(*qiUnder))) lFound.Append(pCandidate);
  olFound = std::move(lFound);
  return S_OK;
}

// An occurrence without an instance is the root of its reference. It registers itself there, while
// the others enter the list of their instance and keep the iterator for leaving it.
ZOROccurrence::ZOROccurrence(ZOROccurrence* ipFather, ZORInstance* ipInstance, ZORReference& ioReference)
    : ZORObject(ZORComponent::LateTypeOf(ioReference.GetPrimaryType(), &ZORComponent::LateTypes::occurrence,
                                         "QLMOccurrence")),
      m_pFather(ipFather), m_srInstance(ipInstance),
      m_entry(ipInstance ? ipInstance->m_occurrences.insert(ipInstance->m_occurrences.end(), this)
                         : std::list<ZOROccurrence*>::iterator()),
      m_srReference(&ioReference), m_children(this, "children", s_ChildrenOf(*this, ioReference))
{
  if (!ipInstance) ioReference.m_pRootOccurrence = this;
}

/// The occurrences that a new one starts with, made before its list of children: they are no change to undo.
std::vector<ZOROmxSR<ZOROccurrence>> ZOROccurrence::s_ChildrenOf(ZOROccurrence& ioFather,
                                                                 const ZORReference& iReference)
{
  std::vector<ZOROmxSR<ZOROccurrence>> children;
  children.reserve(iReference.m_children.size());
  // Each new child builds its own children in the same way. A root with two children that have
  // three each ends with 2 + 6 = 8 occurrences below it. The recursion ends only because no
  // reference contains itself, directly or further down.
  for (ZORInstance* pChild : iReference.m_children)
    children.push_back(ZORNew<ZOROccurrence>(&ioFather, pChild, pChild->m_Reference()));
  return children;
}

ZOROccurrence::~ZOROccurrence()
{
  // A child may outlive its father through another handle, so its plain pointer back is cleared.
  for (ZOROccurrence* pChild : m_children) pChild->m_pFather = nullptr;
  if (m_srInstance)
    m_srInstance->m_occurrences.erase(m_entry);
  else
    m_srReference->m_pRootOccurrence = nullptr;
}

bool ZOROccurrence::IsWithin(const ZOROccurrence& iAncestor) const
{
  // An occurrence counts as within itself, so Select also returns the ancestor when it is among
  // the candidates.
  return this == &iAncestor || (m_pFather && m_pFather->IsWithin(iAncestor));
}

HRESULT ZOROccurrence::GetRelatedReference(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  osrReference = m_srReference;
  return S_OK;
}

HRESULT ZOROccurrence::GetRelatedInstance(ZOROmxSR<ZORIPLMNavInstance>& osrInstance) const
{
  osrInstance = m_srInstance;
  return osrInstance ? S_OK : E_FAIL;
}

HRESULT ZOROccurrence::GetFather(ZOROmxSR<ZORIPLMNavOccurrence>& osrFather) const
{
  osrFather = m_pFather;
  return osrFather ? S_OK : E_FAIL;
}

HRESULT ZOROccurrence::ListChildren(ZOROmxList<ZORIPLMNavOccurrence>& olChildren) const
{
  olChildren = {m_children.begin(), m_children.end()};
  return S_OK;
}

ZORMathTransformation ZOROccurrence::GetPosition() const
{
  // A root has no instance to place it, so it has the default transformation.
  return m_srInstance ? m_srInstance->GetPosition() : ZORMathTransformation();
}

HRESULT ZOROccurrence::SetPosition(const ZORMathTransformation& iPosition)
{
  // The position is the instance's, so this moves all the other occurrences of the same instance
  // too. A root cannot be moved.
  return m_srInstance ? m_srInstance->SetPosition(iPosition) : E_FAIL;
}

HRESULT ZOROccurrence::GetPosition(ZORMathTransformation& oPosition, bool ibAbsolute) const
{
  oPosition = ibAbsolute ? m_FatherPlacement() * GetPosition() : GetPosition();
  return S_OK;
}

HRESULT ZOROccurrence::SetPosition(const ZORMathTransformation& iPosition, bool ibAbsolute)
{
  // An absolute position is brought into the father's frame first. With the father at x = 100,
  // asking for x = 130 stores 30.
  return SetPosition(ibAbsolute ? m_FatherPlacement().Inverse() * iPosition : iPosition);
}

ZORComponent& ZOROccurrence::m_Named() const
{
  if (m_srInstance) return *m_srInstance;
  return *m_srReference;
}

ZORMathTransformation ZOROccurrence::m_FatherPlacement() const
{
  // The product runs from the root downwards: for C in /A/B/C it is A's position times B's,
  // without C's own.
  return m_pFather ? m_pFather->m_FatherPlacement() * m_pFather->GetPosition() : ZORMathTransformation();
}

// The journal holds the child for as long as it holds the change.
auto ZOROccurrence::m_ChildChanged(ZOROccurrence& ioChild, std::size_t iAt)
{
  // The callback looks at the list instead of being told what happened, so the same one serves an
  // insertion and a removal. Its type is deduced, so this definition must stay above the functions
  // that call it.
  return [this, pChild = &ioChild, iAt] {
    m_childPlaces.Changed(pChild, iAt);
    // The bound matters when the last child goes: after erasing rank 2 of three, the size is 2 and
    // there is no rank 2 to read.
    const bool bThere = iAt < m_children.size() && m_children[iAt] == pChild;
    pChild->m_pFather = bThere ? this : nullptr;
    // A child that is in the list still counts as removed while its father is.
    pChild->m_MarkRemoved(!bThere || m_bRemoved);
  };
}

void ZOROccurrence::m_AddChild(ZORInstance& ioInstance, std::size_t iAt)
{
  // A rank past the end means at the end, so SIZE_MAX appends.
  iAt = std::min(iAt, m_children.size());
  const ZOROmxSR<ZOROccurrence> srChild = ZORNew<ZOROccurrence>(this, &ioInstance, ioInstance.m_Reference());
  m_children.Insert(srChild, iAt, m_ChildChanged(*srChild, iAt));
}

void ZOROccurrence::m_RemoveChild(const ZOROccurrence& iChild)
{
  const std::size_t at = m_childPlaces.Find(&iChild);
  // A child that is not in this list is ignored without an error.
  if (at == SIZE_MAX) return;
  // Holds the child while it leaves the list, since the callback still uses its plain pointer.
  const ZOROmxSR<ZOROccurrence> srChild = m_children[at];
  m_children.Erase(at, m_ChildChanged(*srChild, at));
}

void ZOROccurrence::m_MarkRemoved(bool ibRemoved)
{
  // Stopping here relies on children carrying the same flag as their father; m_ChildChanged and
  // the loop below keep it so.
  if (m_bRemoved == ibRemoved) return;
  m_bRemoved = ibRemoved;
  for (ZOROccurrence* pChild : m_children) pChild->m_MarkRemoved(ibRemoved);
}
