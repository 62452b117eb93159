#include "ZORFault.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORUndo.h"

#include <algorithm>
#include <memory>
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
    "Reference", [](const ZORReference& iReference, auto&) { return iReference.IsInModel(); }, &DescribeReference));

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

struct ZORReference::Placement {
  struct Hanging {
    ZOROmxSR<ZOROccurrence> srOccurrence, srFather;
    std::size_t rank;
  };
  std::size_t rank = SIZE_MAX;
  std::vector<Hanging> occurrences;
};

ZORInstance* ZORReference::Instantiate(ZORReference& ioChild)
{
  if (m_IsWithin(ioChild)) return nullptr;
  const ZOROmxSR<ZORInstance> srInstance = ZORNew<ZORInstance>(*this, ioChild);
  if (ZORKnowledgeType* pExtension = InstanceExtensionOf(ioChild.GetPrimaryType()))
    srInstance->AddExtension(ZORApplicationExtension::FindName(pExtension), pExtension);
  m_children.push_back(srInstance);
  for (ZOROccurrence* pOccurrence : GetOccurrences()) pOccurrence->m_AddChild(*srInstance);
  if (!ZORUndoJournal::IsRecording()) return srInstance;
  const auto pPlacement = std::make_shared<Placement>();
  ZORUndoJournal::Record(
      [srThis = ZOROmxSR(this), srInstance, pPlacement] { srThis->m_Detach(*srInstance, *pPlacement); },
      [srThis = ZOROmxSR(this), srInstance, pPlacement] { srThis->m_Attach(*srInstance, *pPlacement); });
  return srInstance;
}

bool ZORReference::Remove(ZORInstance& ioInstance)
{
  Placement placement;
  if (!m_Detach(ioInstance, placement)) return false;
  if (!ZORUndoJournal::IsRecording()) return true;
  const auto pPlacement = std::make_shared<Placement>(std::move(placement));
  ZORUndoJournal::Record([srThis = ZOROmxSR(this), srInstance = ZOROmxSR(&ioInstance),
                          pPlacement] { srThis->m_Attach(*srInstance, *pPlacement); },
                         [srThis = ZOROmxSR(this), srInstance = ZOROmxSR(&ioInstance), pPlacement] {
                           srThis->m_Detach(*srInstance, *pPlacement);
                         });
  return true;
}

bool ZORReference::m_Detach(ZORInstance& ioInstance, Placement& oPlacement)
{
  const auto found = std::find(m_children.begin(), m_children.end(), &ioInstance);
  if (found == m_children.end()) return false;
  oPlacement.rank = static_cast<std::size_t>(found - m_children.begin());
  oPlacement.occurrences.clear();
  const ZOROmxSR<ZORInstance> srInstance(&ioInstance);
  m_children.erase(found);

  for (const ZOROmxSR<ZOROccurrence> srOccurrence : std::list(ioInstance.m_occurrences)) {
    srOccurrence->m_MarkRemoved();
    ZOROccurrence* pFather = std::exchange(srOccurrence->m_pFather, nullptr);
    if (!pFather) continue;
    const auto entry = std::ranges::find(pFather->m_children, srOccurrence);
    if (entry == pFather->m_children.end()) continue;
    oPlacement.occurrences.push_back(
        {srOccurrence, ZOROmxSR(pFather), static_cast<std::size_t>(entry - pFather->m_children.begin())});
    pFather->m_children.erase(entry);
  }
  ioInstance.m_father = {};
  ioInstance.m_bRemoved = true;
  return true;
}

/// Puts the instance among the children at its rank, its occurrences back under the fathers they had, and makes one
/// under every other occurrence of this reference.
void ZORReference::m_Attach(ZORInstance& ioInstance, const Placement& iPlacement)
{
  if (!ioInstance.m_bRemoved) return;
  m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(std::min(iPlacement.rank, m_children.size())),
                    ZOROmxSR(&ioInstance));
  ioInstance.m_father = this;
  ioInstance.m_bRemoved = false;

  std::unordered_set<const ZOROccurrence*> fathers;
  for (const Placement::Hanging& hanging : iPlacement.occurrences) {
    ZOROccurrence& father = *hanging.srFather;
    hanging.srOccurrence->m_pFather = &father;
    hanging.srOccurrence->m_MarkRemoved(father.m_bRemoved);
    father.m_children.insert(father.m_children.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(hanging.rank, father.m_children.size())),
                             hanging.srOccurrence);
    fathers.insert(&father);
  }
  for (ZOROccurrence* pOccurrence : GetOccurrences())
    if (!fathers.contains(pOccurrence)) pOccurrence->m_AddChild(ioInstance);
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
  const ZOROmxSR<ZORPort> srPort = ZORNew<ZORPort>(*this, ipType, ipGeometry);
  srPort->SetAlias(iuName);
  srPort->JoinApplication();
  m_ports.push_back(srPort);
  if (!ZORUndoJournal::IsRecording()) return srPort;
  ZORUndoJournal::Record(
      [srThis = ZOROmxSR(this), srPort] {
        std::size_t at;
        srThis->m_Detach(*srPort, at);
      },
      [srThis = ZOROmxSR(this), srPort, rank = m_ports.size() - 1] { srThis->m_Attach(*srPort, rank); });
  return srPort;
}

bool ZORReference::Remove(ZORPort& ioPort)
{
  std::size_t rank = 0;
  if (!m_Detach(ioPort, rank)) return false;
  if (!ZORUndoJournal::IsRecording()) return true;
  ZORUndoJournal::Record(
      [srThis = ZOROmxSR(this), srPort = ZOROmxSR(&ioPort), rank] { srThis->m_Attach(*srPort, rank); },
      [srThis = ZOROmxSR(this), srPort = ZOROmxSR(&ioPort)] {
        std::size_t at;
        srThis->m_Detach(*srPort, at);
      });
  return true;
}

bool ZORReference::m_Detach(ZORPort& ioPort, std::size_t& oRank)
{
  const auto found = std::find(m_ports.begin(), m_ports.end(), &ioPort);
  if (found == m_ports.end()) return false;
  oRank = static_cast<std::size_t>(found - m_ports.begin());
  m_ports.erase(found);
  ioPort.m_owner = {};
  return true;
}

void ZORReference::m_Attach(ZORPort& ioPort, std::size_t iRank)
{
  if (!ioPort.IsNull()) return;
  m_ports.insert(m_ports.begin() + static_cast<std::ptrdiff_t>(std::min(iRank, m_ports.size())), ZOROmxSR(&ioPort));
  ioPort.m_owner = this;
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
