#include "ZORFault.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORUndo.h"

#include <algorithm>
#include <unordered_set>

namespace {

void DescribeReference(const ZORReference& iReference, ZORModelDescription::Writer& ioWriter)
{
  iReference.DescribeComponent(ioWriter);
  for (const ZORInstance* pChild : iReference.GetChildren()) ioWriter.Line() << "child " << ioWriter.Name(pChild);
  for (const ZORPort* pPort : iReference.GetPorts()) ioWriter.Line() << "port " << ioWriter.Name(pPort);
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORReference>(
    "Reference", 100, [](const ZORReference& iReference, auto&) { return iReference.IsInModel(); },
    &DescribeReference));

ZOROmxQIPtr<ZORReference> ZORReference::Of(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  return spProduct ? spProduct->GetReferenceObject() : nullptr;
}

ZORReference::ZORReference(ZORKnowledgeType* ipType)
    : ZORComponent(LateTypeOf(ipType, &LateTypes::reference, "PCCMemQLMReference"), ipType)
{
  // Making a reference is a change of the model, which an undo takes back.
  ZORUndoJournal::Assign(this, m_bInModel, true);
}

ZORReference::~ZORReference() = default;

ZORInstance* ZORReference::Instantiate(ZORReference& ioChild)
{
  if (m_IsWithin(ioChild)) return nullptr;
  ZORInstance* pInstance = m_children.emplace_back(ZORNew<ZORInstance>(*this, ioChild));
  if (ZORKnowledgeType* pExtension = InstanceExtensionOf(ioChild.GetPrimaryType()))
    pInstance->AddExtension(ZORApplicationExtension::FindName(pExtension), pExtension);
  for (ZOROccurrence* pOccurrence : GetOccurrences()) pOccurrence->m_AddChild(*pInstance);
  return pInstance;
}

bool ZORReference::Remove(ZORInstance& ioInstance)
{
  const ZOROmxSR<ZORInstance> srInstance(&ioInstance);
  if (!std::erase(m_children, srInstance)) return false;

  for (const ZOROmxSR<ZOROccurrence> srOccurrence : std::list(ioInstance.m_occurrences)) {
    srOccurrence->m_MarkRemoved();
    if (ZOROccurrence* pFather = std::exchange(srOccurrence->m_pFather, nullptr))
      std::erase(pFather->m_children, srOccurrence);
  }
  ioInstance.m_father = {};
  ioInstance.m_bRemoved = true;
  return true;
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
  if (std::ranges::any_of(m_ports, [&](const ZORPort* ipPort) { return ipPort->GetAlias() == iuName; })) return nullptr;
  ZORPort* pPort = m_ports.emplace_back(ZORNew<ZORPort>(*this, ipType, ipGeometry));
  pPort->SetAlias(iuName);
  pPort->JoinApplication();
  return pPort;
}

bool ZORReference::Remove(ZORPort& ioPort)
{
  const ZOROmxSR<ZORPort> srPort(&ioPort);
  if (!std::erase(m_ports, srPort)) return false;
  ioPort.m_owner = {};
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
      if (const auto qiFather = pUse->m_father.As<ZORReference>(); qiFather && seen.insert(qiFather).second)
        open.push_back(qiFather);
  }
  return seen.contains(&iOther);
}
