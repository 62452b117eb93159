#include "ZORFault.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORUndo.h"

#include <algorithm>
#include <unordered_set>

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORReference>("Reference", [](const ZORReference& iReference, auto&) {
  return iReference.IsInModel();
}));

ZOROmxQIPtr<ZORReference> ZORReference::Of(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  return spProduct ? spProduct->GetReferenceObject() : nullptr;
}

ZORReference::ZORReference(ZORKnowledgeType* ipType)
    : ZORComponent(LateTypeOf(ipType, &LateTypes::reference, "PCCMemQLMReference"), ipType)
{
  // Making a reference is a change of the model, which an undo takes back.
  m_bInModel.Set(true);
}

ZORReference::~ZORReference() = default;

// The journal holds the instance for as long as it holds the change.
auto ZORReference::m_ChildChanged(ZORInstance& ioInstance, std::size_t iAt)
{
  return [this, pInstance = &ioInstance, iAt] {
    m_childPlaces.Changed(pInstance, iAt);
    if (iAt < m_children.size() && m_children[iAt] == pInstance)
      m_AddOccurrences(*pInstance, iAt);
    else
      m_DropOccurrences(*pInstance);
  };
}

ZORInstance* ZORReference::Instantiate(ZORReference& ioChild)
{
  if (m_IsWithin(ioChild)) return nullptr;
  const ZOROmxSR<ZORInstance> srInstance = ZORNew<ZORInstance>(ioChild);
  const std::size_t at = m_children.size();
  m_Attach(*srInstance, at);
  ZORKnowledgeType* pExtension = InstanceExtensionOf(ioChild.GetPrimaryType());
  if (!pExtension || srInstance->AddExtension(ZORApplicationExtension::FindName(pExtension), pExtension))
    return srInstance;
  m_Detach(at);
  return nullptr;
}

bool ZORReference::Remove(ZORInstance& ioInstance)
{
  const std::size_t at = m_childPlaces.Find(&ioInstance);
  if (at == SIZE_MAX) return false;
  m_Detach(at);
  return true;
}

// An instance's occurrences go in before it joins the children and out after it leaves them, so that a replay either
// way finds the occurrences that the journal gives back already in place when the children change; those of the
// occurrences that were made since are made, or dropped, by the change of the children.

void ZORReference::m_Attach(ZORInstance& ioInstance, std::size_t iAt)
{
  m_AddOccurrences(ioInstance, iAt);
  ioInstance.m_father.Set(this);
  m_children.Insert(ZOROmxSR(&ioInstance), iAt, m_ChildChanged(ioInstance, iAt));
}

void ZORReference::m_Detach(std::size_t iAt)
{
  const ZOROmxSR<ZORInstance> srInstance = m_children[iAt];
  m_children.Erase(iAt, m_ChildChanged(*srInstance, iAt));
  srInstance->m_father.Set({});
}

void ZORReference::m_AddOccurrences(ZORInstance& ioInstance, std::size_t iAt)
{
  std::unordered_set<const ZOROccurrence*> fathers;
  for (const ZOROccurrence* pOccurrence : ioInstance.m_occurrences)
    if (pOccurrence->m_pFather) fathers.insert(pOccurrence->m_pFather);
  for (ZOROccurrence* pOccurrence : GetOccurrences())
    if (!pOccurrence->m_bRemoved && !fathers.contains(pOccurrence)) pOccurrence->m_AddChild(ioInstance, iAt);
}

void ZORReference::m_DropOccurrences(ZORInstance& ioInstance)
{
  // Held while they go, since a father may hold the last handle on one.
  const std::vector<ZOROmxSR<ZOROccurrence>> occurrences(ioInstance.m_occurrences.begin(),
                                                         ioInstance.m_occurrences.end());
  for (const ZOROmxSR<ZOROccurrence>& srOccurrence : occurrences)
    if (ZOROccurrence* pFather = srOccurrence->m_pFather) pFather->m_RemoveChild(*srOccurrence);
}

std::vector<ZOROccurrence*> ZORReference::GetOccurrences() const
{
  std::vector<ZOROccurrence*> occurrences;
  if (m_pRootOccurrence) occurrences.push_back(m_pRootOccurrence);
  for (const ZORInstance* pUse : m_uses)
    occurrences.insert(occurrences.end(), pUse->m_occurrences.begin(), pUse->m_occurrences.end());
  return occurrences;
}

ZORPort* ZORReference::AddPort(ZORKnowledgeType* ipType, const ZORUnicodeString& iuName,
                               const ZORBaseUnknown* ipGeometry)
{
  if (FAILED(ZORFault::Check("ZORReference::AddPort"))) return nullptr;
  // A reference has few ports.
  if (std::ranges::any_of(m_ports, [&](const ZORPort* ipPort) { return ipPort->GetAlias() == iuName; })) return nullptr;
  const ZOROmxSR<ZORPort> srPort = ZORNew<ZORPort>(ipType, ipGeometry);
  srPort->m_owner.Set(this);
  m_ports.PushBack(srPort);
  srPort->SetAlias(iuName);
  if (srPort->JoinApplication()) return srPort;
  Remove(*srPort);
  return nullptr;
}

bool ZORReference::Remove(ZORPort& ioPort)
{
  const std::size_t at = m_ports.Find(&ioPort);
  if (!m_ports.Erase(at)) return false;
  ioPort.m_owner.Set({});
  return true;
}

HRESULT ZORReference::ListChildren(ZORListValZORBaseUnknown_var& olChildren, ZORPLMCoreType iKind) const
{
  olChildren.RemoveAll();
  if (iKind == ZORPLMCoreType::Instance) olChildren.AppendAll(m_children);
  if (iKind == ZORPLMCoreType::RepInstance)
    for (const ZORRepresentation* pShape : ZORRepresentation::ListOf(this)) olChildren.Append(pShape->GetInstance());
  return S_OK;
}

HRESULT ZORReference::ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const
{
  return ZOROccurrence::Select(GetOccurrences(), ipUnder, olFound);
}

ZOROmxSR<ZORIPLMNavOccurrence> ZORReference::GetRootOccurrence()
{
  if (m_pRootOccurrence) return m_pRootOccurrence;
  return ZORNew<ZOROccurrence>(nullptr, nullptr, *this);
}

/// True for the other reference itself and for whatever it contains. Walks upwards, where there are few.
bool ZORReference::m_IsWithin(const ZORReference& iOther) const
{
  std::vector<const ZORReference*> open{this};
  std::unordered_set<const ZORReference*> seen{this};
  while (!open.empty()) {
    const ZORReference* pReference = open.back();
    open.pop_back();
    for (const ZORInstance* pUse : pReference->m_uses)
      if (const auto qiFather = pUse->m_father->As<ZORReference>(); qiFather && seen.insert(qiFather).second)
        open.push_back(qiFather);
  }
  return seen.contains(&iOther);
}
