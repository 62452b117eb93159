#include "ZORYraCnxServices.h"

#include "ZORFault.h"
#include "ZORGroupingStore.h"
#include "ZORIYraGroups.h"
#include "ZORImplementLinks.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORUndo.h"

#include <algorithm>
#include <map>
#include <optional>

ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORApplConnections", {{"PLMApplConnection", "PLMEntity"},
                                                              {ZORGrouping::ConnectionType, "PLMApplConnection"}}));

namespace {

/// A product designated from an aggregating reference: the instances below it down to the product, or, for the
/// reference itself, nothing.
struct Designation {
  std::vector<ZORBaseUnknown_var> path; ///< held, so that a deleted instance is still seen as such
  ZORSysWeakRef reference;

  ZORBaseUnknown_var Designated() const
  {
    if (path.empty()) return reference.GetComponent();
    const bool bDeleted = std::ranges::any_of(path, [](const ZORBaseUnknown_var& iStep) { return iStep->IsNull(); });
    return bDeleted ? nullptr : path.back();
  }
};

/// How many connections the session has made.
struct Made {
  std::uint64_t count = 0;
};

/// The connections by the instance (or reference) that each attribute designates last.
struct ZORApplConnectionIndex {
  std::unordered_map<ZORUnicodeString, std::unordered_map<const ZORBaseUnknown*, std::vector<ZORSysWeakRef>>>
      byAttribute;
};

const ZORBaseUnknown* KeyOf(const Designation& iDesignation)
{
  return iDesignation.path.empty() ? ZORIdentity(iDesignation.reference.GetComponent())
                                   : ZORIdentity(iDesignation.path.back());
}

class ZORApplConnection : public ZORKnowledgeObject {
  ZOR_INTERFACE(ZORApplConnection);

  ZORApplConnection(const ZORReference& iAggregating, ZORKnowledgeType* ipType)
      : ZORKnowledgeObject("ZORApplConnection", ipType), aggregating(&iAggregating),
        serial(++ZORSession::Store<Made>().count)
  {}

  bool IsNull() const override { return bDeleted; }

  /// Points an attribute at a designation, or takes it away.
  void Designate(const ZORUnicodeString& iuAttribute, std::optional<Designation> iDesignation)
  {
    if (ZORUndoJournal::IsRecording()) {
      const auto found = attributes.find(iuAttribute);
      const auto write = [&](std::optional<Designation> iState) {
        return [srThis = ZOROmxSR(this), iuAttribute, iState] { srThis->m_Store(iuAttribute, iState); };
      };
      ZORUndoJournal::Record(write(found == attributes.end() ? std::nullopt : std::optional(found->second)),
                             write(iDesignation));
    }
    m_Store(iuAttribute, std::move(iDesignation));
  }

  ZORSysWeakRef aggregating;
  std::uint64_t serial; ///< in order of making
  std::map<ZORUnicodeString, Designation> attributes;
  bool bDeleted = true; ///< until it is made, which undo takes back

private:
  void m_Store(const ZORUnicodeString& iuAttribute, std::optional<Designation> iDesignation)
  {
    if (!iDesignation) {
      attributes.erase(iuAttribute);
      return;
    }
    m_Index(iuAttribute, *iDesignation);
    attributes[iuAttribute] = std::move(*iDesignation);
  }

  /// The index forgets a connection while it is deleted, so a replay that brings one back lists it again, in its
  /// place among those made before and after it. A replay alone can find it there already: all the memberships of a
  /// spool designate the spool.
  void m_Index(const ZORUnicodeString& iuAttribute, const Designation& iDesignation)
  {
    std::vector<ZORSysWeakRef>& candidates =
        ZORSession::Store<ZORApplConnectionIndex>().byAttribute[iuAttribute][KeyOf(iDesignation)];
    if (!ZORUndoJournal::IsReplaying()) {
      candidates.emplace_back(this);
      return;
    }
    auto place = candidates.end();
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
      const auto qiCandidate = candidate->As<ZORApplConnection>();
      if (qiCandidate == this) return;
      if (qiCandidate && qiCandidate->serial > serial && place == candidates.end()) place = candidate;
    }
    candidates.emplace(place, this);
  }

public:
  /// Deletes the connection or brings it back.
  void SetDeleted(bool ibDeleted)
  {
    ZORUndoJournal::Assign(this, bDeleted, ibDeleted, [this] {
      if (!bDeleted)
        for (const auto& [uAttribute, designation] : attributes) m_Index(uAttribute, designation);
    });
  }
};

/// What a reference aggregates.
struct ZORApplConnections {
  std::vector<ZOROmxSR<ZORApplConnection>> connections;
};

bool IsApplConnectionInModel(const ZORApplConnection& iConnection, const ZORModelDescription::Writer& iWriter)
{
  return !iConnection.bDeleted && iWriter.IsPart(iConnection.aggregating.GetComponent());
}

void DescribeApplConnection(const ZORApplConnection& iConnection, ZORModelDescription::Writer& ioWriter)
{
  ioWriter.Line() << "in " << ioWriter.Name(iConnection.aggregating.GetComponent());
  for (const auto& [uAttribute, designation] : iConnection.attributes) {
    std::ostream& line = ioWriter.Line() << "designates " << uAttribute.Text() << " = ";
    if (designation.path.empty()) line << ioWriter.Name(designation.reference.GetComponent());
    for (std::size_t step = 0; step < designation.path.size(); ++step)
      line << (step ? "/" : "") << ioWriter.Name(designation.path[step]);
  }
}

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORApplConnection>("Application connection", &IsApplConnectionInModel,
                                                                 &DescribeApplConnection));

const ZORBaseUnknown* KeyOf(const ZORBaseUnknown* ipObject)
{
  const auto qiInstance = ZORInstance::Of(ipObject);
  return qiInstance ? ZORIdentity(qiInstance) : ZORIdentity(ipObject);
}

/// The path from the reference down to the object; false when the object does not lie below it.
bool PathBelow(const ZORReference& iAggregating, const ZORBaseUnknown* ipObject, Designation& oDesignation)
{
  if (const ZOROmxQIPtr<ZOROccurrence> qiOccurrence = ipObject) {
    std::vector<ZORBaseUnknown_var> path;
    for (const ZOROccurrence* pStep = qiOccurrence; pStep;
         pStep = ZOROmxQIPtr<ZOROccurrence>(pStep->GetFather()).Get()) {
      if (ZORComCmp(ZORReference::Of(pStep), &iAggregating)) {
        oDesignation.path.assign(path.rbegin(), path.rend());
        return !path.empty();
      }
      if (!pStep->GetInstance()) return false;
      path.push_back(pStep->GetInstance());
    }
    return false;
  }
  if (const auto qiInstance = ZOROmxQIPtr<ZORInstance>(ipObject)) {
    oDesignation.path = {qiInstance};
    return ZORComCmp(qiInstance->GetFather(), &iAggregating);
  }
  if (const ZOROmxQIPtr<ZORReference> qiReference = ipObject; qiReference && ZORComCmp(qiReference, &iAggregating)) {
    oDesignation.reference = qiReference;
    return true;
  }
  return false;
}

/// Whether the designation, from that reference, is the object.
bool Designates(const Designation& iDesignation, const ZORReference& iAggregating, const ZORBaseUnknown* ipObject)
{
  if (iDesignation.path.empty()) return ZORComCmp(iDesignation.reference.GetComponent(), ipObject);
  const ZOROmxQIPtr<ZOROccurrence> qiOccurrence = ipObject;
  if (!qiOccurrence) return iDesignation.path.size() == 1 && ZORComCmp(iDesignation.path.front(), ipObject);

  const ZOROccurrence* pStep = qiOccurrence;
  for (auto step = iDesignation.path.rbegin(); step != iDesignation.path.rend(); ++step) {
    if (!pStep || !ZORComCmp(pStep->GetInstance(), *step)) return false;
    pStep = ZOROmxQIPtr<ZOROccurrence>(pStep->GetFather()).Get();
  }
  return pStep && ZORComCmp(ZORReference::Of(pStep), &iAggregating);
}

const char* AttributeOfRole(const ZORUnicodeString& iuRole)
{
  if (iuRole == ZORGrouping::MemberRole) return ZORGrouping::MemberAttribute;
  if (iuRole == ZORGrouping::GroupRole) return ZORGrouping::GroupAttribute;
  return nullptr;
}

} // namespace

HRESULT ZORYraCnxServices::CreateApplCnx(const ZORBaseUnknown* ipAggregating, const ZORIType* ipType,
                                         const ZORBaseUnknown*, const ZORUnicodeString& iuName,
                                         ZORBaseUnknown_var& ospConnection)
{
  ospConnection = nullptr;
  const auto qiReference = ZORReference::Of(ipAggregating);
  ZORKnowledgeType* pType = ipType ? ZORKnowledgeType::Find(ipType->Name()) : nullptr;
  if (!qiReference || !pType) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraCnxServices::CreateApplCnx");

  const auto srConnection = ZORNew<ZORApplConnection>(*qiReference, pType);
  srConnection->SetDeleted(false);
  if (!iuName.IsEmpty()) srConnection->SetValue("V_Name", iuName);
  ZORUndoJournal::Insert(qiReference, qiReference->Data<ZORApplConnections>().connections, srConnection);
  ospConnection = srConnection;
  return S_OK;
}

HRESULT ZORYraCnxServices::LinkApplCnxObj(const ZORBaseUnknown* ipConnection, const ZORUnicodeString& iuAttribute,
                                          const ZORBaseUnknown* ipObject)
{
  const ZOROmxQIPtr<ZORApplConnection> qiConnection(ipConnection);
  if (!qiConnection || qiConnection->IsNull() || !ipObject || iuAttribute.IsEmpty()) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraCnxServices::LinkApplCnxObj");
  const auto qiAggregating = qiConnection->aggregating.As<ZORReference>();
  Designation designation;
  if (!qiAggregating || !PathBelow(*qiAggregating, ipObject, designation)) return E_FAIL;

  qiConnection->Designate(iuAttribute, designation);
  return S_OK;
}

HRESULT ZORYraCnxServices::GetApplCnxObj(const ZORBaseUnknown* ipConnection, const ZORUnicodeString& iuAttribute,
                                         ZORBaseUnknown_var& ospObject, const ZORUnicodeString&)
{
  ospObject = nullptr;
  ZOR_FAULT_POINT("ZORYraCnxServices::GetApplCnxObj");
  // An implement link is read as a connection too.
  if (const PLMIImplementLinkConnection_var spLink = ipConnection)
    return iuAttribute == ZORImplementLink::TargetAttribute ? spLink->GetTarget(ospObject) : E_FAIL;
  const ZOROmxQIPtr<ZORApplConnection> qiConnection(ipConnection);
  if (!qiConnection) return E_INVALIDARG;
  const auto found = qiConnection->attributes.find(iuAttribute);
  if (found == qiConnection->attributes.end()) return E_FAIL;
  ospObject = found->second.Designated();
  return S_OK;
}

HRESULT ZORYraCnxServices::DeleteApplCnx(const ZORBaseUnknown* ipAggregating, const ZORBaseUnknown* ipConnection)
{
  const ZOROmxQIPtr<ZORApplConnection> qiConnection(ipConnection);
  const auto qiReference = ZORReference::Of(ipAggregating);
  if (!qiConnection || !qiReference) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraCnxServices::DeleteApplCnx");
  auto& connections = qiReference->Data<ZORApplConnections>().connections;
  const auto found = std::ranges::find(connections, qiConnection);
  if (found == connections.end()) return E_FAIL;
  qiConnection->SetDeleted(true);
  ZORUndoJournal::Erase(qiReference, connections, static_cast<std::size_t>(found - connections.begin()));
  return S_OK;
}

std::vector<ZORBaseUnknown_var> ZORGroupingStore::ListByRole(const ZORBaseUnknown* ipObject,
                                                             const ZORUnicodeString& iuRole)
{
  std::vector<ZORBaseUnknown_var> found;
  const char* pAttribute = AttributeOfRole(iuRole);
  if (!pAttribute || !ipObject) return found;
  auto& byKey = ZORSession::Store<ZORApplConnectionIndex>().byAttribute[pAttribute];
  const auto candidates = byKey.find(KeyOf(ipObject));
  if (candidates == byKey.end()) return found;

  std::erase_if(candidates->second, [](const ZORSysWeakRef& iConnection) { return !iConnection.GetComponent(); });
  for (const ZORSysWeakRef& connection : candidates->second) {
    const auto qiConnection = connection.As<ZORApplConnection>();
    const auto qiAggregating = qiConnection->aggregating.As<ZORReference>();
    const auto designation = qiConnection->attributes.find(pAttribute);
    if (qiAggregating && designation != qiConnection->attributes.end() &&
        Designates(designation->second, *qiAggregating, ipObject) &&
        std::ranges::none_of(found, [&](const ZORBaseUnknown_var& iFound) { return iFound == qiConnection; }))
      found.emplace_back(qiConnection);
  }
  return found;
}
