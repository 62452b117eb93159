#pragma once

#include "ZORList.h"

// Reading the product structure. A reference aggregates instances of other references and of representations; an
// occurrence is one path of instances below a root reference. Every listing replaces what its output held.

class ZORIPLMNavInstance;
class ZORIPLMNavOccurrence;
class ZORIPLMNavRepInstance;

using ZORListPtrZORIPLMNavOccurrence = ZOROmxList<ZORIPLMNavOccurrence>;

/// The kinds of children that a reference has.
enum class ZORPLMCoreType { Instance = 1, RepInstance = 3 };

/// An object that the database stores: a reference, an instance, a representation or its instance, a port.
class ZOR_HOST_API ZORIPLMComponent : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMComponent);

  /// Unique in the session, and rising in order of creation.
  virtual std::uint64_t GetPhysicalId() const = 0;
};

class ZOR_HOST_API ZORIPLMNavReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMNavReference);

  /// The aggregated instances of one kind, in order of creation.
  virtual HRESULT ListChildren(ZORListValZORBaseUnknown_var& olChildren, ZORPLMCoreType iKind) const = 0;
  /// The occurrences of this reference at or below the given one (under any root for null).
  virtual HRESULT ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const = 0;
  /// The occurrence of this reference as a root. It lives as long as someone holds it, and its tree with it.
  virtual ZOROmxSR<ZORIPLMNavOccurrence> GetRootOccurrence() = 0;
};

class ZOR_HOST_API ZORIPLMNavInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMNavInstance);

  /// The reference that this is an instance of.
  virtual HRESULT GetReferenceInstanceOf(ZOROmxSR<ZORIPLMNavReference>& osrReference) const = 0;
  /// The reference that aggregates this instance.
  virtual HRESULT GetFather(ZOROmxSR<ZORIPLMNavReference>& osrReference) const = 0;
  /// The occurrences of this instance at or below the given one (under any root for null).
  virtual HRESULT ListOccurrences(const ZORBaseUnknown* ipUnder, ZOROmxList<ZORIPLMNavOccurrence>& olFound) const = 0;
};

class ZOR_HOST_API ZORIPLMNavOccurrence : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMNavOccurrence);

  virtual HRESULT GetRelatedReference(ZOROmxSR<ZORIPLMNavReference>& osrReference) const = 0;
  /// E_FAIL for a root.
  virtual HRESULT GetRelatedInstance(ZOROmxSR<ZORIPLMNavInstance>& osrInstance) const = 0;
  /// E_FAIL for a root.
  virtual HRESULT GetFather(ZOROmxSR<ZORIPLMNavOccurrence>& osrFather) const = 0;
  virtual HRESULT ListChildren(ZOROmxList<ZORIPLMNavOccurrence>& olChildren) const = 0;
};

class ZOR_HOST_API ZORIPLMNavRepReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMNavRepReference);

  virtual HRESULT ListInstances(ZOROmxList<ZORIPLMNavRepInstance>& olInstances) const = 0;
};

class ZOR_HOST_API ZORIPLMNavRepInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMNavRepInstance);

  virtual HRESULT GetRepReferenceInstanceOf(ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation) const = 0;
};

using ZORIPLMComponent_var = ZOROmxQIPtr<ZORIPLMComponent>;
using ZORIPLMNavReference_var = ZOROmxQIPtr<ZORIPLMNavReference>;
using ZORIPLMNavInstance_var = ZOROmxQIPtr<ZORIPLMNavInstance>;
using ZORIPLMNavOccurrence_var = ZOROmxQIPtr<ZORIPLMNavOccurrence>;

/// Finds occurrences and their paths.
class ZOR_HOST_API ZORIPLMOccurrenceServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIPLMOccurrenceServices);

  /// The first occurrence of a reference, instance or occurrence at or below a root, which is an occurrence or a
  /// reference. A representation instance stands for its owner. E_FAIL when there is none.
  virtual HRESULT GetOccurrence(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                                ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const = 0;
  /// The instances from the root, which is left out, down to the occurrence.
  virtual HRESULT GetPath(const ZORBaseUnknown* ipOccurrence, ZORListValZORBaseUnknown_var& olPath) const = 0;
};

ZOR_HOST_API HRESULT ZORGetOccurrenceServices(ZOROmxSR<ZORIPLMOccurrenceServices>& osrServices);

class ZOR_HOST_API ZORPLMNavHelpers {
public:
  /// Null for anything but an occurrence.
  static ZORIPLMNavOccurrence_var GetRootOccurrence(const ZORBaseUnknown* ipOccurrence);
};

/// Turns what designates a product into an occurrence: a descriptor, an occurrence, or a reference taken as a root.
class ZOR_HOST_API ZORPLMOccurrenceWrapper {
public:
  explicit ZORPLMOccurrenceWrapper(const ZORBaseUnknown* ipObject) : m_spObject(ipObject) {}

  HRESULT GetPLMNavOccurrenceObject(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const;

private:
  ZORBaseUnknown_var m_spObject;
};
