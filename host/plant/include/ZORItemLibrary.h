#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIEscItmItem;
class ZORIPLMNavOccurrence;

// The item library: an item gathers the logical objects (logical facets) and the physical objects (3D facets)
// that stand for one thing. Objects are named by descriptors in their context. Attaching a 3D facet also makes an
// implement link from the physical object to the item's logical object, which detaching deletes.
//
// Walking from a logical object to what realises it: the manager's descriptor of its occurrence, the item of that
// descriptor, then the item's entries (the item itself and its related items), their 3D facets, each usable while
// its state is 0, and each facet's descriptor, whose path of instances ends with the physical object and starts with
// the instance below the physical root; the manager turns a descriptor into its occurrence.

/// The preference of the item library. It always exists; item mode starts off.
class ZOR_HOST_API ZORIEscItmPreference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmPreference);

  /// The session's preference, with a reference.
  static HRESULT GetInterface(ZOROmxSR<ZORIEscItmPreference>& osrPreference);

  virtual bool IsItemMode() const = 0;
  virtual void SetItemMode(bool ibOn) = 0;
};

/// A facet of an item.
class ZOR_HOST_API ZORIEscItmFacet : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmFacet);

  /// E_FAIL once it is removed.
  virtual HRESULT GetItem(ZOROmxSR<ZORIEscItmItem>& osrItem) const = 0;
  /// A fresh descriptor of the object.
  virtual HRESULT GetDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const = 0;
  /// 0 while the facet is usable.
  virtual int GetState() const = 0;
};

/// A physical object's facet.
class ZOR_HOST_API ZORIEscItm3DFacet : public ZORIEscItmFacet {
  ZOR_DERIVED_INTERFACE(ZORIEscItm3DFacet, ZORIEscItmFacet);
};

/// The descriptors of the accessories of an item's physical object: the other instances below its father.
class ZOR_HOST_API ZORIEscItmFacetHolder : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmFacetHolder);

  virtual HRESULT ListDescriptors(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const = 0;
};

class ZOR_HOST_API ZORIEscItmItem : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmItem);

  virtual HRESULT ListLogicalFacets(ZOROmxList<ZORIEscItmFacet>& olFacets) const = 0;
  virtual HRESULT List3DFacets(ZOROmxList<ZORIEscItm3DFacet>& olFacets) const = 0;
  /// E_INVALIDARG for null; E_FAIL for an object that is a facet of an item already, or that is no occurrence.
  virtual HRESULT Attach3DFacet(const PLMIOmbVirtualObjectDescriptor* ipPhysical,
                                ZOROmxSR<ZORIEscItm3DFacet>& osrFacet) = 0;
  /// E_FAIL for a facet of another item or one removed.
  virtual HRESULT RemoveFacet(const ZORIEscItmFacet* ipFacet) = 0;
  virtual HRESULT Remove3DFacet(ZORIEscItm3DFacet* ipFacet) = 0;
  /// Null when the item has no 3D facet.
  virtual HRESULT GetFacetHolder(ZOROmxSR<ZORIEscItmFacetHolder>& osrHolder) const = 0;
  /// Whether the item stands for a part (true at first), and the name of its kind (empty at first).
  virtual HRESULT GetBooleanProperty(bool& obValue) const = 0;
  virtual HRESULT GetTextProperty(ZORUnicodeString& ouValue) const = 0;
  virtual void SetProperties(bool ibValue, const ZORUnicodeString& iuValue) = 0;
};

/// The fluidic side of an item.
class ZOR_HOST_API ZORIYraFluidicItem : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraFluidicItem);

  /// The logical facets' descriptors; the flag says whether they are the item's own (always, here).
  virtual HRESULT ListLogicalDescriptorsWithFlag(bool& obOwn,
                                                 ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const = 0;
  virtual HRESULT ListLogicalDescriptors(bool ibInherited,
                                         ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olDescriptors) const = 0;
  virtual HRESULT ListRelatedItems(ZOROmxList<ZORIEscItmItem>& olItems) const = 0;
  virtual HRESULT ListParentItems(ZOROmxList<ZORIEscItmItem>& olItems) const = 0;
  virtual HRESULT AddRelatedItem(const ZORIEscItmItem* ipItem) = 0;
  virtual HRESULT AddParentItem(const ZORIEscItmItem* ipItem) = 0;
};

/// The item library's manager.
class ZOR_HOST_API ZORIEscItmManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEscItmManager);

  virtual HRESULT GetDescriptor(const ZORIPLMNavOccurrence* ipOccurrence,
                                ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const = 0;
  virtual HRESULT GetOccurrence(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                                ZOROmxSR<ZORIPLMNavOccurrence>& osrOccurrence) const = 0;
  /// The item of which the object is a facet; S_OK and null when there is none.
  virtual HRESULT GetItem(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                          ZOROmxSR<ZORIEscItmItem>& osrItem) const = 0;
  virtual HRESULT Get3DFacet(const PLMIOmbVirtualObjectDescriptor* ipDescriptor,
                             ZOROmxSR<ZORIEscItm3DFacet>& osrFacet) const = 0;
  /// An item whose logical facet is the object. E_FAIL for one that has an item.
  virtual HRESULT CreateItem(const PLMIOmbVirtualObjectDescriptor* ipLogical, ZOROmxSR<ZORIEscItmItem>& osrItem) = 0;
  /// The component of a reference that its item stands for: the one set, else its first instance.
  virtual HRESULT GetPrincipalComponent(const ZORBaseUnknown* ipReference, ZORBaseUnknown_var& ospComponent) const = 0;
  virtual HRESULT SetPrincipalComponent(const ZORBaseUnknown* ipReference, const ZORBaseUnknown* ipInstance) = 0;
};

/// The session's manager.
ZOR_HOST_API ZOROmxSR<ZORIEscItmManager> GetZORIEscItmManager();

/// True when the preference exists and says item mode; E_UNEXPECTED when it does not exist.
ZOR_HOST_API HRESULT ZORIsItemMode(bool& obItemMode);

using ZORIEscItmItem_var = ZOROmxQIPtr<ZORIEscItmItem>;
using ZORIYraFluidicItem_var = ZOROmxQIPtr<ZORIYraFluidicItem>;
