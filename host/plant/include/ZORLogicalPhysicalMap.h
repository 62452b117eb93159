#pragma once

#include "ZORList.h"

#include <memory>

class ZORIPLMNavOccurrence;

// The computed map between a schematic and its 3D design: statuses on the items of both sides, and which items
// correspond. Items are known by text identifiers; an empty identifier is never a key.

/// One decision of a mapping on one item.
class ZOR_HOST_API ZORIYraLPMappingStatus : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLPMappingStatus);

  /// 0 for a mapped item, 1 for a warning, 2 for an error.
  enum Criticity { Mapped = 0, Warning = 1, Error = 2 };

  virtual Criticity GetCriticity() const = 0;
  /// The item, in its root's context.
  virtual ZORBaseUnknown_var GetObject() const = 0;
  virtual ZORUnicodeString GetIdentifier() const = 0;
  /// "LPMapped", "LPNotMapped"...
  virtual ZORUnicodeString GetStatusName() const = 0;
  virtual ZORUnicodeString GetMessage() const = 0;
};

/// The map as its clients read and compute it.
class ZOR_HOST_API ZORIYraLogicalPhysicalMap : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLogicalPhysicalMap);

  virtual HRESULT GetPhysObjectIdentifier(const ZORBaseUnknown_var& ispObject, ZORUnicodeString& ousIdentifier) = 0;
  /// The object of the latest status of that identifier; E_FAIL when it has none.
  virtual HRESULT GetPhysObjectFromIdentifier(const ZORUnicodeString& iuIdentifier, ZORBaseUnknown_var& ospObject) = 0;
  virtual HRESULT GetLogObjectIdentifier(const ZORBaseUnknown_var& ispObject, ZORUnicodeString& ouIdentifier) = 0;
  virtual HRESULT GetLogObjectFromIdentifier(const ZORUnicodeString& iuIdentifier, ZORBaseUnknown_var& ospObject) = 0;
  /// The items of the other side, each once, in the order they were first given. E_FAIL for an identifier that has
  /// no entry in the map: one with counterparts, or mapped.
  virtual HRESULT GetCorrespondingPhysicals(const ZORUnicodeString& iuIdentifier,
                                            ZORListValZORBaseUnknown_var& olPhysicals) = 0;
  virtual HRESULT GetCorrespondingLogicals(const ZORUnicodeString& iuIdentifier,
                                           ZORListValZORBaseUnknown_var& olLogicals) = 0;
  virtual HRESULT GetRootObjects(ZORBaseUnknown_var& ospPhysical, ZORBaseUnknown_var& ospLogical) = 0;
  /// The latest status of an identifier; E_FAIL when it has none.
  virtual HRESULT GetPhysStatus(const ZORUnicodeString& iuIdentifier, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) = 0;
  virtual HRESULT GetLogStatus(const ZORUnicodeString& iuIdentifier, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) = 0;
  /// Every status of the side, in recording order.
  virtual HRESULT ListPhysicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses) = 0;
  virtual HRESULT ListLogicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses) = 0;
  /// Maps the items of the logical lines (occurrences) to the design below the physical root.
  virtual HRESULT AddToComputedMap(const ZORListValZORBaseUnknown_var& ilLogicalLines,
                                   ZORIPLMNavOccurrence* ipPhysicalRoot) = 0;
  virtual HRESULT Reserved() = 0;
};

using ZORIYraLPMappingStatus_var = ZOROmxQIPtr<ZORIYraLPMappingStatus>;
using ZORIYraLogicalPhysicalMap_var = ZOROmxQIPtr<ZORIYraLogicalPhysicalMap>;

/// Keeps the computed map for a mapping engine, which derives from it and records its statuses through the
/// protected operations. Every status is kept in order; the latest one of an identifier is its status.
class ZOR_HOST_API ZORAYraLogicalPhysicalMap : public ZORIYraLogicalPhysicalMap {
public:
  ZORAYraLogicalPhysicalMap();
  ~ZORAYraLogicalPhysicalMap() override;

  HRESULT GetPhysObjectFromIdentifier(const ZORUnicodeString& iuIdentifier, ZORBaseUnknown_var& ospObject) override;
  HRESULT GetLogObjectFromIdentifier(const ZORUnicodeString& iuIdentifier, ZORBaseUnknown_var& ospObject) override;
  HRESULT GetCorrespondingPhysicals(const ZORUnicodeString& iuIdentifier,
                                    ZORListValZORBaseUnknown_var& olPhysicals) override;
  HRESULT GetCorrespondingLogicals(const ZORUnicodeString& iuIdentifier,
                                   ZORListValZORBaseUnknown_var& olLogicals) override;
  HRESULT GetPhysStatus(const ZORUnicodeString& iuIdentifier, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) override;
  HRESULT GetLogStatus(const ZORUnicodeString& iuIdentifier, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) override;
  HRESULT ListPhysicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses) override;
  HRESULT ListLogicalComputedStatus(ZORListValZORBaseUnknown_var& olStatuses) override;

protected:
  /// The one object that stands for an object below a root: its occurrence on that path. Null, and E_FAIL, for
  /// what lies under no occurrence of the root (a feature, a port, a proxy, another tree).
  HRESULT p_GetInstanceFromRoot(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                                ZORBaseUnknown_var& ospInstance) const;
  /// The text of the instance's path from its root: different for each use of a sub-assembly. E_FAIL and empty for
  /// a root or what is no occurrence.
  HRESULT p_GetPLMInstanceIdentifier(const ZORBaseUnknown* ipInstance, ZORUnicodeString& ouIdentifier) const;
  /// The occurrence of an instance under a root, or null.
  ZOROmxQIPtr<ZORIPLMNavOccurrence> p_GetOccurrenceFromInst(const ZORBaseUnknown* ipInstance,
                                                            const ZORBaseUnknown* ipRoot) const;
  HRESULT p_GetBasicStatus(ZORIYraLPMappingStatus::Criticity iCriticity, const ZORBaseUnknown* ipObject,
                           const ZORUnicodeString& iuIdentifier, const ZORUnicodeString& iuName,
                           const ZORUnicodeString& iuMessage, ZOROmxSR<ZORIYraLPMappingStatus>& osrStatus) const;
  /// Records the status; with counterparts, or mapped, its identifier gets an entry, to which the counterparts are
  /// added. E_INVALIDARG for a null status.
  HRESULT p_AddLogicalStatus(const ZORIYraLPMappingStatus* ipStatus,
                             const ZORListValZORBaseUnknown_var& ilCounterparts);
  HRESULT p_AddPhysicalStatus(const ZORIYraLPMappingStatus* ipStatus,
                              const ZORListValZORBaseUnknown_var& ilCounterparts);

private:
  struct Side;
  std::unique_ptr<Side> m_pLogical, m_pPhysical;
};
