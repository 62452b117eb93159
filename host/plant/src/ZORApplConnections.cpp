#include "ZORYraCnxServices.h"

#include "ZORFault.h"
#include "ZORGroupingStore.h"
#include "ZORIYraGroups.h"
#include "ZORImplementLinks.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"
#include "ZORStored.h"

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

/// An attribute of a connection and what it designates.
struct NamedDesignation {
  ZORUnicodeString attribute;
  Designation designation;
};

/// "V_Members = Instance 1/Instance 4", or the reference itself.
std::string ZORDescribe(const NamedDesignation& iNamed, const ZORModelDescription::Writer& iWriter)
{
  const Designation& designation = iNamed.designation;
  std::string text = iNamed.attribute.Text() + " = ";
  if (designation.path.empty()) text += iWriter.Value(designation.reference);
  for (std::size_t step = 0; step < designation.path.size(); ++step)
    text += (step ? "/" : "") + iWriter.Value(designation.path[step]);
  return text;
}

/// How many connections the session has made.
struct Made {
  std::uint64_t count = 0;
};

/// A connection that an attribute designates a key by, at its place in the order of making.
struct Candidate {
  std::uint64_t serial;
  ZORSysWeakRef connection;
};

/// The connections by the instance (or reference) that each attribute designates. A connection is listed under
/// every key that it designated while its reference held it, so a reader checks what it designates now; one that a
/// reader finds deleted goes, and comes back when it is restored.
struct ZORApplConnectionIndex {
  std::unordered_map<ZORUnicodeString, std::unordered_map<const ZORBaseUnknown*, std::vector<Candidate>>> byAttribute;
};

const ZORBaseUnknown* KeyOf(const Designation& iDesignation)
{
  return iDesignation.path.empty() ? ZORIdentity(iDesignation.reference.GetComponent())
                                   : ZORIdentity(iDesignation.path.back());
}

class ZORApplConnection : public ZORKnowledgeObject {
  ZOR_INTERFACE(ZORApplConnection);

  ZORApplConnection(const ZORReference& iAggregating, ZORKnowledgeType* ipType)
      : ZORKnowledgeObject("ZORApplConnection", ipType), aggregating(this, "aggregating", ZORSysWeakRef(&iAggregating)),
        serial(++ZORSession::Store<Made>().count)
  {}

  /// Deleted while its reference does not list it.
  bool IsNull() const override { return !m_bListed; }

  /// Points an attribute at a designation, or takes it away.
  void Designate(const ZORUnicodeString& iuAttribute, std::optional<Designation> iDesignation)
  {
    const std::size_t at = m_PlaceOf(iuAttribute);
    const bool bThere = at < m_designations.size() && m_designations[at].attribute == iuAttribute;
    const auto index = [this, iuAttribute] {
      if (m_bListed) m_Index(iuAttribute);
    };
    if (!iDesignation) {
      if (bThere) m_designations.Erase(at, index);
    } else if (bThere) {
      m_designations.Replace(at, {iuAttribute, std::move(*iDesignation)}, index);
    } else {
      m_designations.Insert({iuAttribute, std::move(*iDesignation)}, at, index);
    }
  }

  /// What the attribute designates; null when it designates nothing.
  const Designation* Find(const ZORUnicodeString& iuAttribute) const
  {
    const std::size_t at = m_PlaceOf(iuAttribute);
    return at < m_designations.size() && m_designations[at].attribute == iuAttribute ? &m_designations[at].designation
                                                                                     : nullptr;
  }

  /// Runs when its reference lists it or takes it out, and at each replay of that.
  void SetListed(bool ibListed)
  {
    m_bListed = ibListed;
    if (m_bListed)
      for (const NamedDesignation& named : m_designations) m_Index(named.attribute);
  }

  ZORStored<ZORSysWeakRef> aggregating;
  const std::uint64_t serial; ///< in order of making

private:
  /// The place of the attribute in the designations, kept in the order of the attributes' names.
  std::size_t m_PlaceOf(const ZORUnicodeString& iuAttribute) const
  {
    const std::vector<NamedDesignation>& designations = m_designations;
    const auto place = std::lower_bound(
        designations.begin(), designations.end(), iuAttribute,
        [](const NamedDesignation& iNamed, const ZORUnicodeString& iuName) { return iNamed.attribute < iuName; });
    return static_cast<std::size_t>(place - designations.begin());
  }

  /// Lists the connection under the key that the attribute designates now, in its place among those made before and
  /// after it; once.
  void m_Index(const ZORUnicodeString& iuAttribute) const
  {
    const Designation* pDesignation = Find(iuAttribute);
    if (!pDesignation) return;
    std::vector<Candidate>& candidates =
        ZORSession::Store<ZORApplConnectionIndex>().byAttribute[iuAttribute][KeyOf(*pDesignation)];
    const auto place = std::ranges::lower_bound(candidates, serial, {}, &Candidate::serial);
    if (place == candidates.end() || place->serial != serial) candidates.insert(place, {serial, this});
  }

  ZORStoredList<NamedDesignation> m_designations{this, "designations"};
  bool m_bListed = false; ///< derived from its reference's list
};

/// What a reference aggregates.
class ZORApplConnections {
  /// After a change at a place, and each replay of it: the connection is listed while it stands there.
  auto m_Follow(const ZORApplConnection* ipConnection, std::size_t iAt)
  {
    return [this, srConnection = ZOROmxSR(const_cast<ZORApplConnection*>(ipConnection)), iAt] {
      srConnection->SetListed(iAt < connections.size() && connections[iAt] == srConnection);
    };
  }

public:
  explicit ZORApplConnections(const ZORBaseUnknown* ipReference) : connections(ipReference, "application connections")
  {}

  void Add(const ZOROmxSR<ZORApplConnection>& isrConnection)
  {
    const std::size_t at = connections.size();
    connections.Insert(isrConnection, at, m_Follow(isrConnection, at));
  }
  /// False for a connection that it does not hold.
  bool Remove(const ZORApplConnection* ipConnection)
  {
    const std::size_t at = connections.Find(ipConnection);
    return connections.Erase(at, m_Follow(ipConnection, at));
  }

  ZORStoredList<ZOROmxSR<ZORApplConnection>> connections;
};

bool IsApplConnectionInModel(const ZORApplConnection& iConnection, const ZORModelDescription::Writer& iWriter)
{
  return !iConnection.IsNull() && iWriter.IsPart(iConnection.aggregating->GetComponent());
}

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORApplConnection>("Application connection", &IsApplConnectionInModel));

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
  qiReference->Data<ZORApplConnections>().Add(srConnection);
  if (!iuName.IsEmpty()) srConnection->SetValue("V_Name", iuName);
  ospConnection = srConnection;
  return S_OK;
}

HRESULT ZORYraCnxServices::LinkApplCnxObj(const ZORBaseUnknown* ipConnection, const ZORUnicodeString& iuAttribute,
                                          const ZORBaseUnknown* ipObject)
{
  const ZOROmxQIPtr<ZORApplConnection> qiConnection(ipConnection);
  if (!qiConnection || qiConnection->IsNull() || !ipObject || iuAttribute.IsEmpty()) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraCnxServices::LinkApplCnxObj");
  const auto qiAggregating = qiConnection->aggregating->As<ZORReference>();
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
  const Designation* pDesignation = qiConnection->Find(iuAttribute);
  if (!pDesignation) return E_FAIL;
  ospObject = pDesignation->Designated();
  return S_OK;
}

HRESULT ZORYraCnxServices::DeleteApplCnx(const ZORBaseUnknown* ipAggregating, const ZORBaseUnknown* ipConnection)
{
  const ZOROmxQIPtr<ZORApplConnection> qiConnection(ipConnection);
  const auto qiReference = ZORReference::Of(ipAggregating);
  if (!qiConnection || !qiReference) return E_INVALIDARG;
  ZOR_FAULT_POINT("ZORYraCnxServices::DeleteApplCnx");
  return qiReference->Data<ZORApplConnections>().Remove(qiConnection) ? S_OK : E_FAIL;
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

  std::erase_if(candidates->second, [](const Candidate& iCandidate) { return !iCandidate.connection.GetComponent(); });
  for (const Candidate& candidate : candidates->second) {
    const auto qiConnection = candidate.connection.As<ZORApplConnection>();
    const auto qiAggregating = qiConnection->aggregating->As<ZORReference>();
    const Designation* pDesignation = qiConnection->Find(pAttribute);
    if (qiAggregating && pDesignation && Designates(*pDesignation, *qiAggregating, ipObject) &&
        std::ranges::none_of(found, [&](const ZORBaseUnknown_var& iFound) { return iFound == qiConnection; }))
      found.emplace_back(qiConnection);
  }
  return found;
}
