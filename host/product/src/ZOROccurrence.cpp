#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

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
  return !iOccurrence.IsNull() && !root.GetInstance() && iWriter.IsPart(root.GetReferenceObject());
}

/// An occurrence is its path: the root reference, then each instance down from it.
std::string OccurrenceLabel(const ZORBaseUnknown& iOccurrence, const ZORModelDescription::Writer& iWriter)
{
  std::string path;
  const ZOROccurrence* pOccurrence = &dynamic_cast<const ZOROccurrence&>(iOccurrence);
  for (; pOccurrence && pOccurrence->GetInstance(); pOccurrence = ZOROmxQIPtr<ZOROccurrence>(pOccurrence->GetFather()))
    path = "/" + iWriter.Name(pOccurrence->GetInstance()) + path;
  if (!pOccurrence) return path;
  return iWriter.Name(pOccurrence->GetReferenceObject()) + path;
}

} // namespace

// The tree of occurrences follows the structure, so it is no fact of its own: it only names connections' ends.
ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZOROccurrence>("Occurrence", &IsOccurrenceInModel, {}, &OccurrenceLabel));

HRESULT ZOROccurrence::Select(const std::vector<ZOROccurrence*>& iCandidates, const ZORBaseUnknown* ipUnder,
                              ZOROmxList<ZORIPLMNavOccurrence>& olFound)
{
  const ZOROmxQIPtr<ZOROccurrence> qiUnder(ipUnder);
  olFound.RemoveAll();
  if (ipUnder && !qiUnder) return E_INVALIDARG;
  for (ZOROccurrence* pCandidate : iCandidates)
    if (!pCandidate->m_bRemoved && (!qiUnder || pCandidate->IsWithin(*qiUnder))) olFound.Append(pCandidate);
  return S_OK;
}

ZOROccurrence::ZOROccurrence(ZOROccurrence* ipFather, ZORInstance* ipInstance, ZORReference& ioReference)
    : ZORObject(ZORComponent::LateTypeOf(ioReference.GetPrimaryType(), &ZORComponent::LateTypes::occurrence,
                                         "QLMOccurrence")),
      m_pFather(ipFather), m_srInstance(ipInstance), m_srReference(&ioReference)
{
  if (ipInstance)
    m_entry = ipInstance->m_occurrences.insert(ipInstance->m_occurrences.end(), this);
  else
    ioReference.m_pRootOccurrence = this;
  for (ZORInstance* pChild : ioReference.m_children) m_AddChild(*pChild);
}

ZOROccurrence::~ZOROccurrence()
{
  for (ZOROccurrence* pChild : m_children) pChild->m_pFather = nullptr;
  if (m_srInstance)
    m_srInstance->m_occurrences.erase(m_entry);
  else
    m_srReference->m_pRootOccurrence = nullptr;
}

bool ZOROccurrence::IsWithin(const ZOROccurrence& iAncestor) const
{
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
  return m_srInstance ? m_srInstance->GetPosition() : ZORMathTransformation();
}

HRESULT ZOROccurrence::SetPosition(const ZORMathTransformation& iPosition)
{
  return m_srInstance ? m_srInstance->SetPosition(iPosition) : E_FAIL;
}

HRESULT ZOROccurrence::GetPosition(ZORMathTransformation& oPosition, bool ibAbsolute) const
{
  oPosition = ibAbsolute ? m_FatherPlacement() * GetPosition() : GetPosition();
  return S_OK;
}

HRESULT ZOROccurrence::SetPosition(const ZORMathTransformation& iPosition, bool ibAbsolute)
{
  return SetPosition(ibAbsolute ? m_FatherPlacement().Inverse() * iPosition : iPosition);
}

ZORComponent& ZOROccurrence::m_Named() const
{
  if (m_srInstance) return *m_srInstance;
  return *m_srReference;
}

ZORMathTransformation ZOROccurrence::m_FatherPlacement() const
{
  return m_pFather ? m_pFather->m_FatherPlacement() * m_pFather->GetPosition() : ZORMathTransformation();
}

void ZOROccurrence::m_AddChild(ZORInstance& ioInstance)
{
  if (!m_bRemoved) m_children.push_back(ZORNew<ZOROccurrence>(this, &ioInstance, *ioInstance.m_srReference));
}

void ZOROccurrence::m_MarkRemoved(bool ibRemoved)
{
  m_bRemoved = ibRemoved;
  for (ZOROccurrence* pChild : m_children) pChild->m_MarkRemoved(ibRemoved);
}
