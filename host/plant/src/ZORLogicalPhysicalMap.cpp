/*
 * Keeps the results of a mapping between logical and physical objects on two separate sides, each
 * with a list of the statuses added and a table of entries by identifier. p_AddLogicalStatus and
 * p_AddPhysicalStatus fill one side each, together with the counterparts found on the other; the
 * getters read back the latest status, its object or the counterparts. Neither side is derived
 * from the other, so a logical status with physical counterparts leaves the physical side as it
 * was. The remaining helpers find occurrences, build identifiers from their paths and create
 * statuses.
 */
#include "ZORLogicalPhysicalMap.h"

#include "ZORIPLMNavigation.h"
#include "ZORRegistration.h"

#include <string>
#include <unordered_map>

namespace {

// A status with values fixed at construction; it has getters but nothing to change them.
class ZORLPMappingStatus : public ZORIYraLPMappingStatus {
  ZOR_DECLARE_CLASS(ZORLPMappingStatus);

public:
  ZORLPMappingStatus() = default;
  ZORLPMappingStatus(Criticity iCriticity, const ZORBaseUnknown* ipObject, ZORUnicodeString iuIdentifier,
                     ZORUnicodeString iuName, ZORUnicodeString iuMessage)
      : m_criticity(iCriticity), m_spObject(ipObject), m_uIdentifier(std::move(iuIdentifier)),
        m_uName(std::move(iuName)), m_uMessage(std::move(iuMessage))
  {}

  Criticity GetCriticity() const override { return m_criticity; }
  ZORBaseUnknown_var GetObject() const override { return m_spObject; }
  ZORUnicodeString GetIdentifier() const override { return m_uIdentifier; }
  ZORUnicodeString GetStatusName() const override { return m_uName; }
  ZORUnicodeString GetMessage() const override { return m_uMessage; }

private:
  // Stands only for a default status, as the other constructor sets it. Side::Add takes this value
  // as a mapping even when no counterparts are given.
  Criticity m_criticity = Mapped;
  ZORBaseUnknown_var m_spObject;
  ZORUnicodeString m_uIdentifier, m_uName, m_uMessage;
};

ZOR_IMPLEMENT_CLASS(ZORLPMappingStatus, ZORIYraLPMappingStatus)

ZOROmxSR<ZORIPLMOccurrenceServices> OccurrenceServices()
{
  // May come back null, which both callers test.
  ZOROmxSR<ZORIPLMOccurrenceServices> srServices;
  ZORGetOccurrenceServices(srServices);
  return srServices;
}

} // namespace

/// The statuses of one side, and its entries by identifier.
struct ZORAYraLogicalPhysicalMap::Side {
  // What is known of one identifier over several calls of Add: the status is replaced, while the
  // mapped flag and the counterparts only accumulate.
  struct Entry {
    ZOROmxSR<ZORIYraLPMappingStatus> latest;
    bool bMapped = false; ///< has an entry: counterparts were given, or a mapped status
    ZOROmxBaseSet counterparts;
  };

  ZORListValZORBaseUnknown_var statuses;
  std::unordered_map<ZORUnicodeString, Entry> entries;

  // Say "7" is added as Mapped with counterpart A, and then again with another criticity and no
  // counterparts. The list has both statuses, latest is the second, bMapped stays true and A is
  // still a counterpart.
  void Add(const ZORIYraLPMappingStatus* ipStatus, const ZORListValZORBaseUnknown_var& ilCounterparts)
  {
    statuses.Append(ipStatus);
    const ZORUnicodeString uIdentifier = ipStatus->GetIdentifier();
    // A status without an identifier appears in the list of statuses but cannot be looked up.
    if (uIdentifier.IsEmpty()) return;
    Entry& entry = entries[uIdentifier];
    // The cast is needed because the entry's reference takes a non-const object, while the status
    // is passed in as const.
    entry.latest = const_cast<ZORIYraLPMappingStatus*>(ipStatus);
    if (!ilCounterparts.IsEmpty() || ipStatus->GetCriticity() == ZORIYraLPMappingStatus::Mapped) entry.bMapped = true;
    // Null counterparts are dropped here, though a list of nothing else has already set bMapped
    // above.
    for (const ZORBaseUnknown_var& spCounterpart : ilCounterparts)
      if (spCounterpart) entry.counterparts.Add(spCounterpart);
  }

  const Entry* Find(const ZORUnicodeString& iuIdentifier) const
  {
    const auto found = entries.find(iuIdentifier);
    return found == entries.end() ? nullptr : &found->second;
  }

  HRESULT Counterparts(const ZORUnicodeString& iuIdentifier, ZORListValZORBaseUnknown_var& olCounterparts) const
  {
    olCounterparts.RemoveAll();
    const Entry* pEntry = Find(iuIdentifier);
    // An entry that exists but was never mapped fails like an unknown identifier. S_OK with an
    // empty list means mapped without a counterpart.
    if (!pEntry || !pEntry->bMapped) return E_FAIL;
    olCounterparts = pEntry->counterparts.List();
    return S_OK;
  }

  HRESULT Latest(const ZORUnicodeString& iuIdentifier, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) const
  {
    const Entry* pEntry = Find(iuIdentifier);
    osrStatus = pEntry ? pEntry->latest : nullptr;
    return osrStatus ? S_OK : E_FAIL;
  }

  HRESULT Object(const ZORUnicodeString& iuIdentifier, ZORBaseUnknown_var& ospObject) const
  {
    const Entry* pEntry = Find(iuIdentifier);
    // latest needs no test: entries are created only in Add, which sets it at once, and both
    // callers of Add refuse a null status. The status itself may have no object, which also gives
    // E_FAIL.
    ospObject = pEntry ? pEntry->latest->GetObject() : nullptr;
    return ospObject ? S_OK : E_FAIL;
  }
};

ZORAYraLogicalPhysicalMap::ZORAYraLogicalPhysicalMap() : m_pLogical(new Side), m_pPhysical(new Side) {}

// Defaulted here and not in the header, because Side is a complete type only in this file and
// destroying owned sides requires that.
ZORAYraLogicalPhysicalMap::~ZORAYraLogicalPhysicalMap() = default;

HRESULT ZORAYraLogicalPhysicalMap::GetPhysObjectFromIdentifier(const ZORUnicodeString& iuIdentifier,
                                                               ZORBaseUnknown_var& ospObject)
{
  return m_pPhysical->Object(iuIdentifier, ospObject);
}

HRESULT ZORAYraLogicalPhysicalMap::GetLogObjectFromIdentifier(const ZORUnicodeString& iuIdentifier,
                                                              ZORBaseUnknown_var& ospObject)
{
  return m_pLogical->Object(iuIdentifier, ospObject);
}

HRESULT ZORAYraLogicalPhysicalMap::GetCorrespondingPhysicals(const ZORUnicodeString& iuIdentifier,
                                                             ZORListValZORBaseUnknown_var& olPhysicals)
{
  // The identifier is a logical one, so the logical side is asked; its entries carry the physicals
  // as counterparts.
  return m_pLogical->Counterparts(iuIdentifier, olPhysicals);
}

HRESULT ZORAYraLogicalPhysicalMap::GetCorrespondingLogicals(const ZORUnicodeString& iuIdentifier,
                                                            ZORListValZORBaseUnknown_var& olLogicals)
{
  return m_pPhysical->Counterparts(iuIdentifier, olLogicals);
}

HRESULT ZORAYraLogicalPhysicalMap::GetPhysStatus(const ZORUnicodeString& iuIdentifier,
                                                 ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus)
{
  return m_pPhysical->Latest(iuIdentifier, osrStatus);
}

HRESULT ZORAYraLogicalPhysicalMap::GetLogStatus(const ZORUnicodeString& iuIdentifier,
                                                ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus)
{
  return m_pLogical->Latest(iuIdentifier, osrStatus);
}

HRESULT ZORAYraLogicalPhysicalMap::ListPhysicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses)
{
  // Holds each status ever added to this side, including those since replaced as the latest and
  // those without an identifier.
  olStatuses = m_pPhysical->statuses;
  return S_OK;
}

HRESULT ZORAYraLogicalPhysicalMap::ListLogicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses)
{
  olStatuses = m_pLogical->statuses;
  return S_OK;
}

// Finds the occurrence of an object below a root. An occurrence that already has this root is
// returned as it is; one of another root, an instance or a reference goes to the occurrence
// services. Other objects, and a root that is no occurrence, give E_FAIL.
HRESULT ZORAYraLogicalPhysicalMap::p_GetInstanceFromRoot(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                                                         ZORBaseUnknown_var& ospInstance) const
{
  // Cleared first and set only on success, which p_GetOccurrenceFromInst relies on.
  ospInstance = nullptr;
  const ZORIPLMNavOccurrence_var spRoot(ipRoot);
  if (!ipObject || !spRoot) return E_FAIL;
  if (const ZORIPLMNavOccurrence_var spOccurrence = ipObject) {
    if (ZORComCmp(ZORPLMNavHelpers::GetRootOccurrence(spOccurrence), spRoot)) {
      ospInstance = spOccurrence;
      return S_OK;
    }
  } else if (!ZORAnswers<ZORIPLMNavInstance>(ipObject) && !ZORAnswers<ZORIPLMNavReference>(ipObject)) {
    return E_FAIL;
  }
  ZOROmxSR<ZORIPLMNavOccurrence> srFound;
  const ZOROmxSR<ZORIPLMOccurrenceServices> srServices = OccurrenceServices();
  if (!srServices || FAILED(srServices->GetOccurrence(ipObject, spRoot, srFound)) || !srFound) return E_FAIL;
  ospInstance = srFound;
  return S_OK;
}

// Joins the physical ids along the occurrence's path with dots: ids 12, 40 and 7 give "12.40.7".
// The dots keep the paths 1, 23 and 12, 3 apart, which would otherwise both read 123.
HRESULT ZORAYraLogicalPhysicalMap::p_GetPLMInstanceIdentifier(const ZORBaseUnknown* ipInstance,
                                                              ZORUnicodeString& ouIdentifier) const
{
  ouIdentifier = ZORUnicodeString();
  const ZOROmxSR<ZORIPLMOccurrenceServices> srServices = OccurrenceServices();
  ZORListValZORBaseUnknown_var lPath;
  if (!ZORAnswers<ZORIPLMNavOccurrence>(ipInstance) || !srServices || FAILED(srServices->GetPath(ipInstance, lPath)) ||
      lPath.IsEmpty())
    return E_FAIL;
  std::string identifier;
  for (const ZORBaseUnknown_var& spInstance : lPath) {
    const ZORIPLMComponent_var spComponent(spInstance);
    // The text is built in a local string, so stopping halfway leaves the output empty and not cut
    // short.
    if (!spComponent) return E_FAIL;
    if (!identifier.empty()) identifier += '.';
    identifier += std::to_string(spComponent->GetPhysicalId());
  }
  ouIdentifier = ZORUnicodeString(identifier);
  return S_OK;
}

ZOROmxQIPtr<ZORIPLMNavOccurrence> ZORAYraLogicalPhysicalMap::p_GetOccurrenceFromInst(const ZORBaseUnknown* ipInstance,
                                                                                     const ZORBaseUnknown* ipRoot) const
{
  ZORBaseUnknown_var spOccurrence;
  // The result can be ignored: after a failure spOccurrence is null, and so is the pointer
  // returned.
  p_GetInstanceFromRoot(ipInstance, ipRoot, spOccurrence);
  return ZOROmxQIPtr<ZORIPLMNavOccurrence>(spOccurrence);
}

// Only creates the status. It appears on a side once it is passed to p_AddLogicalStatus or
// p_AddPhysicalStatus.
HRESULT ZORAYraLogicalPhysicalMap::p_GetBasicStatus(ZORIYraLPMappingStatus::Criticity iCriticity,
                                                    const ZORBaseUnknown* ipObject,
                                                    const ZORUnicodeString& iuIdentifier,
                                                    const ZORUnicodeString& iuName, const ZORUnicodeString& iuMessage,
                                                    ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) const
{
  osrStatus = ZORNew<ZORLPMappingStatus>(iCriticity, ipObject, iuIdentifier, iuName, iuMessage);
  return S_OK;
}

HRESULT ZORAYraLogicalPhysicalMap::p_AddLogicalStatus(const ZORIYraLPMappingStatus* ipStatus,
                                                      const ZORListValZORBaseUnknown_var& ilCounterparts)
{
  // Side::Add dereferences the status without a test, so null has to be refused here.
  if (!ipStatus) return E_INVALIDARG;
  m_pLogical->Add(ipStatus, ilCounterparts);
  return S_OK;
}

HRESULT ZORAYraLogicalPhysicalMap::p_AddPhysicalStatus(const ZORIYraLPMappingStatus* ipStatus,
                                                       const ZORListValZORBaseUnknown_var& ilCounterparts)
{
  if (!ipStatus) return E_INVALIDARG;
  m_pPhysical->Add(ipStatus, ilCounterparts);
  return S_OK;
}
