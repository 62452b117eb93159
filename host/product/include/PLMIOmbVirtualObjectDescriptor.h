#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORModelDescription.h"

class ZOROmbObjectInContext;

/// Designates an object in its context: a root reference, a path of instances below it, and optionally a
/// representation instance and a target (a feature, a publication). It keeps none of them alive.
/// Descriptors are mutable, so every service hands out a fresh one.
class ZOR_HOST_API PLMIOmbVirtualObjectDescriptor : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIOmbVirtualObjectDescriptor);

  static ZOROmxSR<PLMIOmbVirtualObjectDescriptor> MakeEmptyDescriptor() { return MakeDescriptor({}, nullptr, nullptr); }
  static ZOROmxSR<PLMIOmbVirtualObjectDescriptor> MakeDescriptor(const ZORListValZORBaseUnknown_var& ilPath,
                                                                 const ZORBaseUnknown* ipRepInstance,
                                                                 const ZORBaseUnknown* ipTarget);
  /// An occurrence or, with a target, one of its features or ports. A feature's representation is filled in.
  static ZOROmxSR<PLMIOmbVirtualObjectDescriptor> MakeDescriptor(const ZORBaseUnknown* ipOccurrence,
                                                                 const ZORBaseUnknown* ipTarget = nullptr);
  static ZOROmxSR<PLMIOmbVirtualObjectDescriptor>
  GetDescriptorFromObjectInContext(const ZOROmbObjectInContext* ipObject);

  /// The instances, then the representation instance if there is one. E_FAIL when one of them is gone.
  virtual HRESULT GetPath(ZORListValZORBaseUnknown_var& olPath) const = 0;
  /// Takes a path of that same form.
  virtual HRESULT SetPath(const ZORListValZORBaseUnknown_var& ilPath) = 0;
  /// The last of the path.
  virtual HRESULT GetLeafComponent(ZORBaseUnknown_var& ospLeaf) const = 0;
  virtual HRESULT SetRepresentation(const ZORBaseUnknown* ipRepInstance) = 0;
  /// Null when there is none.
  virtual ZORBaseUnknown_var GetTarget() const = 0;
  virtual HRESULT SetTarget(const ZORBaseUnknown* ipTarget) = 0;
  /// The target or, when none was set, the last of the path, else the root.
  virtual HRESULT GetDesignatedObject(const IID& iIID, void** oppObject) const = 0;
  virtual HRESULT GetRootReference(ZOROmxSR<ZORIPLMNavReference>& osrRoot) const = 0;
  /// The occurrence at the end of the path of instances.
  virtual HRESULT GetOccurrence(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const = 0;
  virtual HRESULT GetObjectInContext(ZOROmxSR<ZOROmbObjectInContext>& osrObject) const = 0;
};

using PLMIOmbVirtualObjectDescriptor_var = ZOROmxQIPtr<PLMIOmbVirtualObjectDescriptor>;

/// A descriptor as the model's description writes it: its path, then what it designates.
ZOR_HOST_API std::string ZORDescribe(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                                     const ZORModelDescription::Writer& iWriter);

class ZOR_HOST_API PLMIOmbLegacyVirtualObjectDescriptor {
public:
  static ZOROmxSR<PLMIOmbVirtualObjectDescriptor> CreateEmptyDescriptor();
};

/// What a descriptor designated at one moment: the form in which it is stored, and resolved.
class ZOR_HOST_API ZOROmbObjectInContext : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZOROmbObjectInContext);

  static HRESULT CreateObjectInContext(const ZORListValZORBaseUnknown_var& ilPath, const ZORBaseUnknown* ipTarget,
                                       ZOROmxSR<ZOROmbObjectInContext>& osrObject);

  // These answer as the descriptor's operations do.
  virtual HRESULT GetPath(ZORListValZORBaseUnknown_var& olPath) const = 0;
  virtual ZORBaseUnknown_var GetTarget() const = 0;
  virtual HRESULT GetRootReference(ZOROmxSR<ZORIPLMNavReference>& osrRoot) const = 0;
  virtual HRESULT GetOccurrence(ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const = 0;
};

/// Made by the name "PLMVODescriptorServicesImpl".
class ZOR_HOST_API PLMIVODescriptorServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIVODescriptorServices);

  /// E_INVALIDARG for null, E_FAIL when something that the descriptor names is gone.
  virtual HRESULT Resolve(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                          ZOROmxSR<ZOROmbObjectInContext>& osrResolved) const = 0;
};

/// Compares descriptors.
class ZOR_HOST_API ZOREscVODWrapper {
public:
  enum Depth { SameObject = 1, SameContext = 2 }; ///< path and target, or the path alone

  explicit ZOREscVODWrapper(PLMIOmbVirtualObjectDescriptor* ipDescriptor) : m_srDescriptor(ipDescriptor) {}

  bool IsEqual(const PLMIOmbVirtualObjectDescriptor* ipOther, Depth iDepth) const;

private:
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> m_srDescriptor;
};
