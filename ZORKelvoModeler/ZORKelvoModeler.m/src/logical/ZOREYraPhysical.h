#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIYraPhysical.h"
#include "ZORImplementLinks.h"
#include "ZORItemLibrary.h"
#include "ZORTrace.h"

/// The link of a physical part or route to its logical object, line and specifications. It keeps no state: every
/// answer comes from the implement links, the lines and, in item mode, the item library.
class ZOREYraPhysical : public ZORAYraPhysical {
  ZOR_DECLARE_CLASS(ZOREYraPhysical);

  HRESULT SetLogicalObject(ZORBaseUnknown* ipLogical) override;
  HRESULT GetLogicalObject(ZORBaseUnknown*& opLogical) override;
  HRESULT RemoveLogicalObject() override;
  HRESULT IsLinkedToLogical(ZORBoolean& obLinked) override;
  HRESULT GetParentSpool(ZORBaseUnknown*& opSpool, ZORBoolean* opFromGroup) override;
  HRESULT GetSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification,
                           int& oStatus) override;
  HRESULT SetPhysicalSpecification(const ZORYraPRMSpecification& iSpecification, int& oStatus) override;
  HRESULT GetLogicalSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification) override;
  HRESULT GetLogicalRoot(ZORBaseUnknown* ipObject, ZORBaseUnknown*& opRoot) override;
  HRESULT GetLogicalDescriptor(PLMIOmbVirtualObjectDescriptor*& opDescriptor) override;
  HRESULT GetLogicalLine(ZORBaseUnknown*& opLine) override;
  HRESULT Associate3DFacetWithItem(ZORBaseUnknown* ipLogicalOccurrence) override;
  HRESULT Associate3DFacetWithItemByDescriptor(PLMIOmbVirtualObjectDescriptor* ipDescriptor) override;
  HRESULT DissociateFromItem() override;
  HRESULT RemoveFromItem() override;
  HRESULT ListItemPhysicals(ZORListValZORBaseUnknown_var& olPhysicals) override;
  HRESULT GetItemFlags(ZORBoolean& obFirst, ZORBoolean& obSecond) override;
  HRESULT GetItemFacetStatus(int& oStatus) override;
  HRESULT ReplaceLogicalObject(ZORBaseUnknown* ipOld, ZORBaseUnknown* ipNew) override;

private:
  void _GetLineIDInALogicalRootContext(ZORBaseUnknown_var& ioLogical) const;
  /// The enclosing spool of an occurrence.
  static HRESULT m_WalkToSpool(const ZORBaseUnknown* ipOccurrence, ZORBaseUnknown_var& ospSpool);
  /// Reads an attribute of a logical line as text.
  static HRESULT m_ReadLineAttribute(const ZORBaseUnknown* ipLine, const ZORUnicodeString& iuName,
                                     ZORUnicodeString& ouValue);
  /// A physical without logical side: only a route takes a specification, as its parametric status.
  HRESULT m_SetUnlinkedSpecification(const ZORYraPRMSpecification& iSpecification, const ZORYraPRMSpecification& iEmpty,
                                     int& oStatus);
  /// The item-mode paths. The facets are listed for an operation, which reports their checks as its own.
  HRESULT m_ListItemFacets(ZOROmxList<class ZORIEscItmFacet>& olFacets, ZORTracePlace iCaller = {}) const;
  HRESULT m_GetItemSpecification(const ZORUnicodeString& iuType, const struct ZORPhysicalApplication& iApplication,
                                 ZORYraPRMSpecification& oSpecification, int& oStatus);
  HRESULT m_SetItemSpecification(const ZORYraPRMSpecification& iSpecification,
                                 const struct ZORPhysicalApplication& iApplication, int& oStatus);
  HRESULT m_GetItemLogicalSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification);
  HRESULT m_GetItemLogicalObject(ZORBaseUnknown*& opLogical);
  HRESULT m_Dissociate(bool ibStatusFirst);
  HRESULT m_RemoveAccessory(const PLMIOmbVirtualObjectDescriptor* ipDescriptor);
  HRESULT m_ItemFacets(ZORBoolean& obFirst, ZORBoolean& obSecond, int& oStatus);
  HRESULT _Old_SetPhysicalSpecification(const ZORYraPRMSpecification& iSpecification, int& oStatus);
  HRESULT _SetRouteParametricStatus(bool ibParametric) const;
  /// The raceway steps of both modes; the look-up tells how missing pieces are reported.
  HRESULT m_SetRacewaySpecification(const ZORYraPRMSpecification& iSpecification, int iLookUp, int& oStatus);
  HRESULT _GetRouteParametricStatus(bool& obParametric) const;
};

/// What `GetItemFacetStatus` tells.
namespace ZORFacetStatus {
inline constexpr int NoItem = 0;
inline constexpr int Principal = 1; ///< the principal component of its father
inline constexpr int Accessory = 2; ///< another component of the same father
inline constexpr int InSpool = 3;
} // namespace ZORFacetStatus

class ZORIEscItmItem;

/// What the physical extensions share.
namespace ZORLogicalLinks {

/// The platform's neutral return, with which several operations start.
HRESULT ResetReturn();
/// The implement-link manager, made anew; null when it cannot be made.
ZOROmxSR<PLMIImplementLinkManager> Manager();
/// The implement links whose source is the object; a failure when the manager or the descriptor cannot be had.
HRESULT ListLinks(const ZORBaseUnknown* ipObject, ZORListValZORBaseUnknown_var& olLinks);
/// The item library's descriptor of a physical occurrence; null without manager or occurrence.
ZOROmxSR<PLMIOmbVirtualObjectDescriptor> DescriptorOf(const ZORBaseUnknown* ipPhysical);
/// The item of which the descriptor's object is a facet, or null.
ZOROmxSR<ZORIEscItmItem> ItemOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor);
/// The related instance of an object, as an interface; null when it does not answer.
template <class T> ZOROmxSR<T> RelatedInstance(const ZORBaseUnknown* ipObject);

} // namespace ZORLogicalLinks

#include "ZORYraPLMServices.h"

template <class T> ZOROmxSR<T> ZORLogicalLinks::RelatedInstance(const ZORBaseUnknown* ipObject)
{
  ZOROmxSR<T> srInstance;
  if (ipObject) ZORYraPLMServices::GetRelatedInstance(ipObject, T::ClassId(), srInstance.VoidOut());
  return srInstance;
}
