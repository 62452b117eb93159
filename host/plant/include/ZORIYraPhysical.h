/*
 * Sets out, with pure virtual methods only, how callers tie a physical object to a logical one,
 * read specifications across that tie and handle its item. Results come back through output
 * parameters beside an HRESULT. A specification read from the physical side also carries a status
 * from the constants at the end, which tells where it came from.
 */
#pragma once

#include "ZORIYraLogical.h"

class PLMIOmbVirtualObjectDescriptor;

/// A physical part or route as the realisation of a logical object: its link, its line, its specifications and,
/// with the item library, its item.
class ZOR_HOST_API ZORIYraPhysical : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPhysical);

  virtual HRESULT SetLogicalObject(ZORBaseUnknown* ipLogical) = 0;
  virtual HRESULT GetLogicalObject(ZORBaseUnknown*& opLogical) = 0;
  virtual HRESULT RemoveLogicalObject() = 0;
  virtual HRESULT IsLinkedToLogical(ZORBoolean& obLinked) = 0;
  virtual HRESULT GetParentSpool(ZORBaseUnknown*& opSpool, ZORBoolean* opFromGroup) = 0;
  // The status goes with the specification because an empty one alone cannot tell ExplicitlyNone
  // from None.
  virtual HRESULT GetSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification,
                                   int& oStatus) = 0;
  virtual HRESULT SetPhysicalSpecification(const ZORYraPRMSpecification& iSpecification, int& oStatus) = 0;
  virtual HRESULT GetLogicalSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification) = 0;
  virtual HRESULT GetLogicalRoot(ZORBaseUnknown* ipObject, ZORBaseUnknown*& opRoot) = 0;
  virtual HRESULT GetLogicalDescriptor(PLMIOmbVirtualObjectDescriptor*& opDescriptor) = 0;
  virtual HRESULT GetLogicalLine(ZORBaseUnknown*& opLine) = 0;
  virtual HRESULT Associate3DFacetWithItem(ZORBaseUnknown* ipLogicalOccurrence) = 0;
  virtual HRESULT Associate3DFacetWithItemByDescriptor(PLMIOmbVirtualObjectDescriptor* ipDescriptor) = 0;
  virtual HRESULT DissociateFromItem() = 0;
  virtual HRESULT RemoveFromItem() = 0;
  virtual HRESULT ListItemPhysicals(ZORListValZORBaseUnknown_var& olPhysicals) = 0;
  virtual HRESULT GetItemFlags(ZORBoolean& obFirst, ZORBoolean& obSecond) = 0;
  virtual HRESULT GetItemFacetStatus(int& oStatus) = 0;
  // The caller names both the old and the new object, whereas SetLogicalObject takes only the new
  // one.
  virtual HRESULT ReplaceLogicalObject(ZORBaseUnknown* ipOld, ZORBaseUnknown* ipNew) = 0;
};

// Overrides nothing and so stays abstract: a concrete class derived from it must define every
// method of the interface.
class ZOR_HOST_API ZORAYraPhysical : public ZORIYraPhysical {};

/// What `ZORIYraPhysical::GetSpecification` tells of a specification.
namespace ZORSpecStatus {
// Values start at 1, so a status preset to 0 matches none of them.
inline constexpr int FromLogical = 1;
inline constexpr int Own = 2;
inline constexpr int ExplicitlyNone = 3;
inline constexpr int None = 4;
} // namespace ZORSpecStatus

/// The stored value that means "explicitly no specification".
inline constexpr const char* ZORNoSpecification = "No_Specification";

using ZORIYraPhysical_var = ZOROmxQIPtr<ZORIYraPhysical>;
