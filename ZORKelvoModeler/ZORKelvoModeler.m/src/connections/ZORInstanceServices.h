#pragma once

#include "ZORIFluPortRef.h"
#include "ZORIL3dConnection.h"
#include "ZORTrace.h"

#include <optional>

class ZORIYraLogicalLine;
class ZORIYraSpool;

// What the part, equipment, route and support services share. The operations that check report as the operation that
// calls them, at its call.

namespace ZORInstanceServices {

/// The types of the nodes of a route: its ends and the nodes between.
inline bool IsNodeType(int iType)
{
  return iType == ZORIFluPortRef::RouteStart || iType == ZORIFluPortRef::RouteEnd ||
         iType == ZORIFluPortRef::InteriorNode;
}

/// The type of a port reference; a failure when it has none.
HRESULT ReadType(ZORIFluPortRef* ipPort, ZORFluGeomPortTypeEnum& oType);
/// The node that a reference to a node holds. E_FAIL when it holds none.
HRESULT ReadNode(ZORIFluPortRef* ipPort, ZORBaseUnknown_var& ospNode);
HRESULT GetConnection(ZOROmxSR<ZORIL3dConnection>& osrConnection);
/// The reference product of an occurrence.
ZORBaseUnknown_var ReferenceProductOf(const ZORBaseUnknown* ipProduct);

/// Hands out an object as an interface, with a reference for the caller. E_FAIL when it does not answer.
template <class Itf> HRESULT HandOut(const ZORBaseUnknown* ipObject, Itf*& opInterface)
{
  opInterface = ZOROmxQIPtr<Itf>(ipObject).Detach();
  return opInterface ? S_OK : E_FAIL;
}

/// Asks the layout services whether this element may be connected to the other side: a node of a route for a
/// reference to one, else the other port.
HRESULT AskIfOKToConnect(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipOwnElement,
                         const ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort, ZORBoolean& obAllowed,
                         ZORTracePlace iCaller = {});

/// How a new reference to a node is filled: with the node, which must be an end; with its position, which must be an
/// interior one; or each by the form that suits it.
enum class NodeForm { ByNode, ByPosition, BySuitableForm };

/// A new reference to a node of a route, owned by the route's reference product.
HRESULT MakeNodeReference(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipNode, NodeForm iForm,
                          ZOROmxSR<ZORIFluPortRef>& osrReference, ZORTracePlace iCaller = {});

/// What stands for the other side of a part's or an equipment's connection, by the kind code of the layout services:
/// a new reference to a route's node, or the element there.
HRESULT ConnectedPortOfKind(int iKind, const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipObject, NodeForm iForm,
                            ZOROmxSR<ZORIFluPortRef>& osrPort, ZORTracePlace iCaller = {});
/// Hands out both sides, the port first. E_FAIL when either does not answer.
HRESULT HandOutSides(const ZORIFluPortRef* ipPort, const ZORBaseUnknown* ipObject, ZORIFluPortRef*& opPort,
                     ZORBaseUnknown*& opObject, ZORTracePlace iCaller = {});

// Ports of references.

/// The layout kind code of a port of a part or an equipment; none for another type.
std::optional<int> LayoutKindOf(ZORFluGeomPortTypeEnum iType);
/// The type of a port of that layout kind code; none for another code.
std::optional<ZORFluGeomPortTypeEnum> PortTypeOf(int iLayoutKind);
/// The two-point kinds, which are made with an additional point.
inline bool NeedsAdditionalPoint(ZORFluGeomPortTypeEnum iType)
{
  return iType == ZORIFluPortRef::TwoPointPort || iType == ZORIFluPortRef::TwoPointHole;
}
/// Appends the ports of a reference that match the filter. Those appended before a failure stay.
HRESULT ListPortReferences(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuFilter,
                           ZOROmxList<ZORIFluPortRef>& iolPorts, ZORTracePlace iCaller = {});
HRESULT ReadSubType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouSubType, ZORTracePlace iCaller = {});
/// A new port through the layout services, handed out with a reference for the caller.
HRESULT CreateLayoutPort(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuApplication,
                         const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                         int iLayoutKind, const ZORUnicodeString& iuName, const ZORMathPoint* ipAdditionalPoint,
                         ZORIFluPortRef*& opPort, ZORTracePlace iCaller = {});

// Operations that parts and routes share.

HRESULT GetRelatedObject(const ZORBaseUnknown* ipOccurrence, ZORListPtrZORBaseUnknown*& oplObjects,
                         ZORTracePlace iCaller = {});
HRESULT GetLogicalLine(const ZORBaseUnknown* ipOccurrence, ZORIYraLogicalLine*& opLine, ZORTracePlace iCaller = {});
HRESULT GetSpool(const ZORBaseUnknown* ipOccurrence, ZORIYraSpool*& opSpool, ZORTracePlace iCaller = {});
HRESULT GetReference(const ZORBaseUnknown* ipOccurrence, ZORBaseUnknown_var& ospReference, ZORTracePlace iCaller = {});

} // namespace ZORInstanceServices
