/*
 * Helpers that translate between port references, route nodes and the layout services. A
 * connection element becomes a port reference through ConnectedPortOfKind, which builds one with
 * MakeNodeReference when the element is a route node; AskIfOKToConnect goes the other way and
 * unwraps a reference to its node. Port types and layout kinds are mapped in both directions from
 * one switch. The functions keep no shared state, and those with a caller's trace place hand it to
 * the trace before doing anything else.
 */
#include "ZORInstanceServices.h"

#include "ZOREFluExtremityRef.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIPrdObject.h"
#include "ZORIYraPorts.h"
#include "ZORL3dServicesFactory.h"
#include "ZORTrace.h"
#include "ZORYraPLMObjServices.h"

namespace ZORInstanceServices {

// A port that reads well but reports NoType counts as a failure, so S_OK guarantees a real type.
HRESULT ReadType(ZORIFluPortRef* ipPort, ZORFluGeomPortTypeEnum& oType)
{
  oType = ZORIFluPortRef::NoType;
  if (!ipPort) return E_INVALIDARG;
  const HRESULT hr = ipPort->GetType(oType);
  return FAILED(hr) || oType == ZORIFluPortRef::NoType ? E_FAIL : S_OK;
}

HRESULT ReadNode(ZORIFluPortRef* ipPort, ZORBaseUnknown_var& ospNode)
{
  ospNode.Reset();
  if (!ipPort) return E_FAIL;
  ZORBaseUnknown* pNode = nullptr;
  const HRESULT hr = ipPort->GetExtremityRep(pNode);
  // Taken over before the result is checked, so a node returned along with a failure is still
  // released by its owner.
  ospNode = ZORAdopt(pNode);
  return FAILED(hr) || !ospNode ? E_FAIL : S_OK;
}

HRESULT GetConnection(ZOROmxSR<ZORIL3dConnection>& osrConnection)
{
  const HRESULT hr = ZORL3dServicesFactory::GetL3dConnection(osrConnection);
  return FAILED(hr) || !osrConnection ? E_FAIL : S_OK;
}

// Null when the object is no product; MakeNodeReference turns that into a failure.
ZORBaseUnknown_var ReferenceProductOf(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  return spProduct ? spProduct->GetReferenceObject() : nullptr;
}

// The return value tells whether the question could be asked, and obAllowed holds the answer. The
// flag is left as it was when a step before the last call fails, so it must not be read then.
HRESULT AskIfOKToConnect(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipOwnElement,
                         const ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort, ZORBoolean& obAllowed,
                         ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZORFluGeomPortTypeEnum otherType = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipOtherPort, otherType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The other element is normally the port reference itself. For a node type the layout service
  // gets the node behind the reference instead.
  ZORBaseUnknown_var spOtherElement(ipOtherPort);
  if (IsNodeType(otherType)) {
    hr = ReadNode(ipOtherPort, spOtherElement);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }

  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  return srConnection->IsOKToConnect(ipOccurrence, ipOwnElement, ipOther, spOtherElement, obAllowed);
}

// Builds a reference to a node of a route, relative to the route's reference product. The
// reference holds either the node itself or its position among the route's nodes, as iForm
// decides.
HRESULT MakeNodeReference(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipNode, NodeForm iForm,
                          ZOROmxSR<ZORIFluPortRef>& osrReference, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZORIL3dRoute_var spRoute(ipRoute);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  const ZORBaseUnknown_var spReference = ReferenceProductOf(ipRoute);
  ZOR_RETURN_IF(!spReference, E_FAIL);
  const auto srNodeRef = ZORNew<ZOREFluExtremityRef>();

  int position = 0, count = 0;
  if (iForm != NodeForm::ByNode) {
    ZORListValZORISpecObject_var lNodes;
    const HRESULT hr = spRoute->ListNodes(lNodes);
    ZOR_RETURN_IF(FAILED(hr) || lNodes.IsEmpty(), E_FAIL);
    // Positions count from 1, and 0 means that the node is not in the list.
    position = lNodes.Locate(ZORISpecObject_var(ipNode));
    count = lNodes.Size();
  }
  ZOR_RETURN_IF(iForm == NodeForm::BySuitableForm && !position, E_FAIL);

  // The suitable form keeps the end nodes by object and the inner ones by position. In a route of
  // 5 nodes, positions 1 and 5 are set by node and position 3 by number; a sole node is both first
  // and count, so it goes by node.
  const bool bByNode =
      iForm == NodeForm::ByNode || (iForm == NodeForm::BySuitableForm && (position == 1 || position == count));
  const HRESULT hr = bByNode ? srNodeRef->Set(spReference, const_cast<ZORBaseUnknown*>(ipNode))
                             : srNodeRef->Set(spReference, position);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  osrReference = srNodeRef;
  return S_OK;
}

// The form matters for a route node only. The other accepted kinds already have a port as their
// element, which is just asked for its port interface.
HRESULT ConnectedPortOfKind(int iKind, const ZORBaseUnknown* ipElement, const ZORBaseUnknown* ipObject, NodeForm iForm,
                            ZOROmxSR<ZORIFluPortRef>& osrPort, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const bool bRoute = ZORAnswers<ZORIL3dRoute>(ipObject);
  switch (iKind) {
  case ZORL3dConnectionKind::RouteNode:
    ZOR_RETURN_IF(!bRoute, E_FAIL);
    return MakeNodeReference(ipObject, ipElement, iForm, osrPort, ZOR_TRACE_HERE);
  case ZORL3dConnectionKind::BranchPortOfPart:
  // Branch ports must lie on a route; once that is checked they are treated like a plain port,
  // whose object may be of any type.
  case ZORL3dConnectionKind::BranchPortOfRoute: ZOR_RETURN_IF(!bRoute, E_FAIL); [[fallthrough]];
  case ZORL3dConnectionKind::Port: osrPort = ZORIFluPortRef_var(ipElement); return S_OK;
  default: return E_FAIL;
  }
}

HRESULT HandOutSides(const ZORIFluPortRef* ipPort, const ZORBaseUnknown* ipObject, ZORIFluPortRef*& opPort,
                     ZORBaseUnknown*& opObject, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  HRESULT hr = HandOut(ipPort, opPort);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  hr = HandOut(ipObject, opObject);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

// The only table between the two enumerations. A type without a layout kind gives an empty result,
// which callers must test before use.
std::optional<int> LayoutKindOf(ZORFluGeomPortTypeEnum iType)
{
  switch (iType) {
  case ZORIFluPortRef::Port: return ZORL3dPortKind::Port;
  case ZORIFluPortRef::TwoPointPort: return ZORL3dPortKind::TwoPointPort;
  case ZORIFluPortRef::Hole: return ZORL3dPortKind::Hole;
  case ZORIFluPortRef::TwoPointHole: return ZORL3dPortKind::TwoPointHole;
  default: return std::nullopt;
  }
}

// Inverts LayoutKindOf by trying each type, so the pairs are written down once. A new pair needs a
// case in that switch and an entry in this list, or it maps in one direction only.
std::optional<ZORFluGeomPortTypeEnum> PortTypeOf(int iLayoutKind)
{
  for (const ZORFluGeomPortTypeEnum type :
       {ZORIFluPortRef::Port, ZORIFluPortRef::TwoPointPort, ZORIFluPortRef::Hole, ZORIFluPortRef::TwoPointHole})
    if (LayoutKindOf(type) == iLayoutKind) return type;
  return std::nullopt;
}

// Adds to the caller's list without clearing it. One port that lacks the reference interface ends
// the run with E_FAIL, and the ports before it stay in the list.
HRESULT ListPortReferences(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuFilter,
                           ZOROmxList<ZORIFluPortRef>& iolPorts, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIYraPorts> qiPorts(ipReference);
  ZOR_RETURN_IF(!qiPorts, E_FAIL);
  ZOROwningList<> lPorts;
  const HRESULT hr = qiPorts->ListPorts(iuFilter, lPorts);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  for (const ZORBaseUnknown* pPort : lPorts) {
    const ZORIFluPortRef_var spPort(pPort);
    ZOR_RETURN_IF(!spPort, E_FAIL);
    iolPorts.Append(spPort);
  }
  return S_OK;
}

// A missing service gives E_FAIL, but the result of the read itself is passed through.
HRESULT ReadSubType(const ZORBaseUnknown* ipReference, ZORUnicodeString& ouSubType, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxSR<ZORIL3dAttributeServ> srService;
  const HRESULT hr = ZORL3dServicesFactory::GetL3dAttributeServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  return srService->GetSubType(ipReference, ouSubType);
}

HRESULT CreateLayoutPort(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuApplication,
                         const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                         int iLayoutKind, const ZORUnicodeString& iuName, const ZORMathPoint* ipAdditionalPoint,
                         ZORIFluPortRef*& opPort, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxSR<ZORIL3dPortServ> srService;
  HRESULT hr = ZORL3dServicesFactory::GetL3dPortServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  ZORBaseUnknown_var spPort;
  ZOR_TRY(srService->CreatePort(ipReference, iuApplication, iPosition, iDirection, iUp, iLayoutKind, iuName, spPort,
                                ipAdditionalPoint));
  // A creation that reports success without a port is still a failure, so S_OK means that opPort
  // was handed out.
  ZOR_RETURN_IF(!spPort, E_FAIL);
  hr = HandOut(spPort, opPort);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT GetRelatedObject(const ZORBaseUnknown* ipOccurrence, ZORListPtrZORBaseUnknown*& oplObjects,
                         ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  // The list pointer must be null on entry, as the service fills it in; a pointer already set is
  // refused.
  ZOR_RETURN_IF(oplObjects, E_INVALIDARG);
  ZOROmxSR<ZORIL3dProductServ> srService;
  HRESULT hr = ZORL3dServicesFactory::GetL3dProductServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  return srService->ListRelatedObjects(ipOccurrence, oplObjects);
}

HRESULT GetReference(const ZORBaseUnknown* ipOccurrence, ZORBaseUnknown_var& ospReference, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const HRESULT hr = ZORYraPLMObjServices::GetObjReference(ipOccurrence, ospReference);
  // Success without a reference is turned into a failure, so callers can use the output after S_OK
  // without a null test.
  ZOR_RETURN_IF(FAILED(hr) || !ospReference, E_FAIL);
  return S_OK;
}

} // namespace ZORInstanceServices
