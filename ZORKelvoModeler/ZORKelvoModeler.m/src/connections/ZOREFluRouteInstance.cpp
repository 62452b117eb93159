/*
 * Connects a route occurrence to parts and other routes, disconnects it, and tells what is joined
 * at one of its places. The type read from a port reference decides which node or port of this
 * route goes to the layout services. Node numbers count from 1, so the last node's number equals
 * the node count, and 0 stands for no node. Connect first runs IsOKToConnect and then describes
 * both sides to the layout route, while Disconnect works at the end nodes alone. The remaining
 * queries pass this occurrence on to shared services.
 */
#include "ZOREFluRouteInstance.h"

#include "ZOREFluExtremityRef.h"
#include "ZOREFluFlexBranchPortRef.h"
#include "ZORFluPortServices.h"
#include "ZORIFluSupport.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIYraRoute.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORL3dPortData.h"
#include "ZORL3dServicesFactory.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRouteInstance, ZORIFluRouteInstance, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREFluRouteInstance, ZORIFluRouteInstance)

using namespace ZORInstanceServices;

namespace {

/// The types of the places of a route that can be connected: its ends, its branch ports, its interior nodes.
bool IsRoutePlaceType(int iType)
{
  return IsNodeType(iType) || iType == ZORIFluPortRef::BranchPort;
}

/// The number of nodes of a route; a route that could not be had fails.
HRESULT CountNodes(const ZORIL3dRoute* ipRoute, int& oCount)
{
  oCount = 0;
  // Callers may pass the result of an interface query without testing it, since a null route gives
  // E_FAIL and a count of 0.
  return ipRoute ? ipRoute->GetNumberOfNodes(oCount) : E_FAIL;
}

} // namespace

HRESULT ZOREFluRouteInstance::GetReference(ZORBaseUnknown*& opReference)
{
  ZOR_RETURN_IF(opReference, E_INVALIDARG);
  ZORBaseUnknown_var spReference;
  ZOR_TRY(ZORInstanceServices::GetReference(this, spReference));
  // The smart pointer gives up its reference here, so the caller becomes the one to release it.
  opReference = spReference.Detach();
  return S_OK;
}

// Both outputs must come in null. S_OK with both still null means that nothing is connected at
// this place, so a caller has to test the pointers and not just the result.
HRESULT ZOREFluRouteInstance::GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                                                 ZORIFluPortRef* ipPort)
{
  ZOR_RETURN_IF(opConnectedPort || opObject || !ipPort, E_INVALIDARG);
  ZORBaseUnknown_var spElement;
  bool bInterior = false;
  ZOR_TRY(m_ChooseElement(ipPort, spElement, bInterior));
  // An interior node has no element to ask the connection service about, so it takes its own way
  // through the list of node connections.
  if (bInterior) return m_GetObjectAtInteriorNode(ipPort, opConnectedPort, opObject);

  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  ZORBaseUnknown_var spConnectedElement, spObject;
  int state = 0, kind = 0;
  ZOR_TRY(srConnection->GetConnectedElement(GetImpl(), spElement, spConnectedElement, spObject, state, kind));
  // Tested before the state and the kind, which are of use only when something is connected.
  if (!spConnectedElement && !spObject) return S_OK;
  // A route never accepts what is seen from a part.
  ZOR_RETURN_IF(state == ZORL3dConnectionState::FromPart, E_FAIL);

  ZOROmxSR<ZORIFluPortRef> srConnectedPort;
  if (kind == ZORL3dConnectionKind::Curve) {
    // On a curve connection the other object has no port to hand out. A flexible branch port
    // reference is built instead from that object, this route and this route's element, which has
    // to be a point on a curve.
    ZOR_RETURN_IF(!ZORAnswers<ZORIGSMPointOnCurve>(spElement), E_FAIL);
    const auto srBranchPoint = ZORNew<ZOREFluFlexBranchPortRef>();
    const HRESULT hr = srBranchPoint->Set(spObject, GetImpl(), spElement);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    srConnectedPort = srBranchPoint;
  } else {
    const HRESULT hr = ConnectedPortOfKind(kind, spConnectedElement, spObject, NodeForm::ByNode, srConnectedPort);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }
  return HandOutSides(srConnectedPort, spObject, opConnectedPort, opObject);
}

/// This route's element for a port reference: the node of an end port, a branch port itself, or the node that a
/// reference holds. An interior node is looked up among the node connections instead.
HRESULT ZOREFluRouteInstance::m_ChooseElement(ZORIFluPortRef* ipPort, ZORBaseUnknown_var& ospElement, bool& obInterior)
{
  ZOR_TRACE_AS("ZOREFluRouteInstance::GetConnectedObject");
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  // A real port and a mere reference are told apart here: the first leads to its node through the
  // port services, the second holds its node itself.
  if (const ZORIPLMPort_var spPort = ipPort) {
    if (type == ZORIFluPortRef::BranchPort || type == ZORIFluPortRef::FlexibleBranchPort) {
      ospElement = spPort;
      return S_OK;
    }
    // What is left for a real port is an end of the route, so a real port of another type is
    // refused.
    ZOR_RETURN_IF(type != ZORIFluPortRef::RouteStart && type != ZORIFluPortRef::RouteEnd, E_FAIL);
    int count = 0;
    hr = CountNodes(ZORIL3dRoute_var(this), count);
    ZOR_RETURN_IF(FAILED(hr) || count < 1, E_FAIL);
    int index = -1;
    ZORISpecObject_var spNode;
    ZORBaseUnknown_var spGeometry;
    hr = ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(GetImpl(), spPort, index, spNode, spGeometry);
    ZOR_RETURN_IF(FAILED(hr) || index < 1 || index > count || !spNode || !spGeometry, E_FAIL);
    // On a route of 4 nodes, 1 and 4 pass, while 2 is within range but no end and fails.
    ZOR_RETURN_IF(index != 1 && index != count, E_FAIL);
    ospElement = spNode;
    return S_OK;
  }

  // A reference from which no node can be read is treated as interior too, so a failure of
  // ReadNode is not an error here. The element is then left unused by the caller.
  obInterior = type == ZORIFluPortRef::InteriorNode || FAILED(ReadNode(ipPort, ospElement));
  return S_OK;
}

// Finds the connection by number: the route lists its connected nodes next to the objects and
// their ports, and the position of the wanted node in that list picks the other two.
HRESULT ZOREFluRouteInstance::m_GetObjectAtInteriorNode(ZORIFluPortRef* ipPort, ZORIFluPortRef*& opConnectedPort,
                                                        ZORBaseUnknown*& opObject)
{
  ZOR_TRACE_AS("ZOREFluRouteInstance::GetConnectedObject");
  // One handle for the count and the listing: a route that cannot be had stops here.
  const ZORIL3dRoute_var spRoute(this);
  int count = 0, index = 0;
  HRESULT hr = CountNodes(spRoute, count);
  ZOR_RETURN_IF(FAILED(hr) || count < 1, E_FAIL);
  hr = ipPort->GetIndexOfInteriorNode(index);
  // The ends do not belong here. With 5 nodes, 1 and 5 are refused and 3 goes on.
  ZOR_RETURN_IF(FAILED(hr) || index == 1 || index >= count, E_FAIL);

  std::unique_ptr<ZORListValZORBaseUnknown_var> plObjects;
  ZORListValZORBaseUnknown_var lPorts;
  ZORRawCollint lNodes;
  hr = spRoute->ListNodeConnections(true, false, false, plObjects, lNodes, nullptr, lPorts, GetImpl());
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // Has to stand before the comparison of lengths: an empty list of objects or ports means that
  // nothing is connected, whatever the node list holds.
  if (!plObjects || plObjects->IsEmpty() || lPorts.IsEmpty()) return S_OK;
  // One position is used in all three lists, so they must be equally long.
  ZOR_RETURN_IF(plObjects->Size() != lNodes.Size() || lPorts.Size() != lNodes.Size(), E_FAIL);
  // With connected nodes 2 and 4, index 4 is found at position 2, and the second object and the
  // second port are taken. Position 0 means that the node is free, which is a success without
  // outputs.
  const int position = lNodes.Locate(index);
  if (!position) return S_OK;

  const ZORIFluPortRef_var spConnectedPort(lPorts[position]);
  ZOR_RETURN_IF(!spConnectedPort, E_FAIL);
  return HandOutSides(spConnectedPort, (*plObjects)[position], opConnectedPort, opObject, ZOR_TRACE_HERE);
}

HRESULT ZOREFluRouteInstance::GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects)
{
  return ZORInstanceServices::GetRelatedObject(GetImpl(), oplObjects);
}

// The branches and their positions come straight from the layout service, whose result code is
// passed on unchanged.
HRESULT ZOREFluRouteInstance::ListGeometricalBranch(ZORListPtrZORBaseUnknown*& oplBranches,
                                                    ZORRawColldouble& olPositions)
{
  ZOROmxSR<ZORIL3dProductServ> srService;
  const HRESULT hr = ZORL3dServicesFactory::GetL3dProductServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  return srService->ListGeometricalBranch(GetImpl(), oplBranches, olPositions);
}

HRESULT ZOREFluRouteInstance::GetLogicalLine(ZORIYraLogicalLine*& opLine)
{
  return ZORInstanceServices::GetLogicalLine(GetImpl(), opLine);
}

// The list must come in empty, because supports are appended to it. S_FALSE tells that the route
// has no support; since it counts as a success, a caller who needs the difference must compare the
// code itself.
HRESULT ZOREFluRouteInstance::GetLinkedSupports(ZOROmxList<ZORIFluSupportInstance>& olSupports, ZORRawCollint* oplNodes,
                                                ZORRawCollint* oplSections)
{
  ZOR_RETURN_IF(!olSupports.IsEmpty(), E_INVALIDARG);
  ZOROmxSR<ZORIL3dProductServ> srService;
  HRESULT hr = ZORL3dServicesFactory::GetL3dProductServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  ZORListValZORBaseUnknown_var lSupports;
  hr = srService->ListLinkedSupports(GetImpl(), lSupports, oplNodes, oplSections);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (hr == S_FALSE || lSupports.IsEmpty()) return S_FALSE;
  for (const ZORBaseUnknown* pSupport : lSupports) {
    const ZOROmxQIPtr<ZORIFluSupportInstance> qiSupport(pSupport);
    // One support without the expected interface fails the whole call. Those before it have been
    // appended by then, so the list is of use only after a success.
    ZOR_RETURN_IF(!qiSupport, E_FAIL);
    olSupports.Append(qiSupport);
  }
  return S_OK;
}

HRESULT ZOREFluRouteInstance::GetSpool(ZORIYraSpool*& opSpool)
{
  return ZORInstanceServices::GetSpool(GetImpl(), opSpool);
}

// The verdict is in obAllowed and not in the result code: S_OK with false is a proper refusal, and
// a failure means that the question could not be answered.
HRESULT ZOREFluRouteInstance::IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* const& ipPort,
                                            ZORBaseUnknown* const& ipOther, ZORIFluPortRef* const& ipOtherPort)
{
  obAllowed = false;
  ZOR_RETURN_IF(!ipPort || !ipOther || !ipOtherPort, E_INVALIDARG);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr) || !IsRoutePlaceType(type), E_INVALIDARG);

  // The port itself is the element to ask about when it is published or when the route has no
  // nodes yet. Otherwise the node that the reference holds takes its place.
  ZORBaseUnknown_var spElement(ipPort);
  if (!ZORAnswers<PLMIPublication>(ipPort)) {
    int count = 0;
    hr = CountNodes(ZORIL3dRoute_var(this), count);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    if (count > 0) {
      hr = ReadNode(ipPort, spElement);
      ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    }
  }

  return AskIfOKToConnect(GetImpl(), spElement, ipOther, ipOtherPort, obAllowed);
}

/// The node that a connection takes on a route of that many nodes: its first, its last, an interior one, or none (0)
/// for a branch port.
HRESULT ZOREFluRouteInstance::m_NodeIndex(int iCount, ZORIFluPortRef* ipPort, ZORFluGeomPortTypeEnum iType,
                                          int& oIndex) const
{
  ZOR_TRACE_AS("ZOREFluRouteInstance::Connect");
  oIndex = 0;
  // A route without nodes also gets 0, whatever the type, because it has no node to name.
  if (iCount <= 0 || iType == ZORIFluPortRef::BranchPort) return S_OK;
  // On a route of 6 nodes, RouteStart gives 1, RouteEnd gives 6, and an interior reference gives
  // the number it holds, say 3.
  if (iType == ZORIFluPortRef::RouteStart) oIndex = 1;
  if (iType == ZORIFluPortRef::RouteEnd) oIndex = iCount;
  if (iType == ZORIFluPortRef::InteriorNode) {
    const HRESULT hr = ipPort->GetIndexOfInteriorNode(oIndex);
    // Interior numbers begin at 2, since 1 is the start. The upper bound is not tested here.
    ZOR_RETURN_IF(FAILED(hr) || oIndex < 2, E_FAIL);
  }
  return S_OK;
}

// Checks both sides, describes each as a route point or a part port, and leaves the connection
// itself to the layout route. This route's side is always a route point; the other side is one
// only if its port is a place on a route.
HRESULT ZOREFluRouteInstance::Connect(ZORIFluPortRef* const& ipPort, ZORBaseUnknown* const& ipOther,
                                      ZORIFluPortRef* const& ipOtherPort)
{
  ZOR_RETURN_IF(!ipPort || !ipOther || !ipOtherPort, E_INVALIDARG);
  ZORBoolean bAllowed = false;
  ZOR_TRY(IsOKToConnect(bAllowed, ipPort, ipOther, ipOtherPort));
  // A refusal is reported as E_INVALIDARG, so a caller who wants to tell it from bad arguments
  // should call IsOKToConnect first.
  ZOR_RETURN_IF(!bAllowed, E_INVALIDARG);
  // The route is had once, for its count and for the connection itself.
  const ZORIL3dRoute_var spRoute(this);
  ZOR_RETURN_IF(!spRoute || !ZORAnswers<ZORIPLMNavOccurrence>(this), E_INVALIDARG);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType, otherType = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr) || !IsRoutePlaceType(type), E_INVALIDARG);

  int ownIndex = 0, ownCount = 0;
  hr = CountNodes(spRoute, ownCount);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  ZOR_TRY(m_NodeIndex(ownCount, ipPort, type, ownIndex));
  const auto srOwnSide = ZORNew<ZORL3dPortDataRoutePoint>(GetImpl(), ownIndex);
  // For a branch port the node number is 0, so the published port is what tells the place.
  if (ZORAnswers<PLMIPublication>(ipPort)) srOwnSide->SetPLMPort(ipPort);
  const auto srPosition = ZORNew<ZORL3dPartPositionData>(srOwnSide);

  ZOR_RETURN_IF(!ZORAnswers<ZORIPLMNavOccurrence>(ipOther), E_INVALIDARG);
  hr = ReadType(ipOtherPort, otherType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // Any type that is no place of a route is taken as a port of a part and handed over with its
  // owner, without a node number.
  if (!IsRoutePlaceType(otherType)) {
    srPosition->AssignPartPort(ZORNew<ZORL3dPortDataYraPort>(ipOther, ipOtherPort));
  } else {
    const ZORIL3dRoute_var spOtherRoute(ipOther);
    ZOR_RETURN_IF(!spOtherRoute, E_INVALIDARG);
    int count = 0, otherIndex = 0;
    hr = CountNodes(spOtherRoute, count);
    // The other route needs two nodes at least, so that its first and last nodes are different
    // ones.
    ZOR_RETURN_IF(FAILED(hr) || count < 2, E_FAIL);
    ZOR_TRY(m_NodeIndex(count, ipOtherPort, otherType, otherIndex));
    // Keeps an interior number within the other route: 7 on a route of 5 nodes becomes 5.
    otherIndex = std::min(otherIndex, count);
    const bool bPublished = ZORAnswers<PLMIPublication>(ipOtherPort);
    // Its number is 0, so without a published port nothing would say where on the other route the
    // connection goes.
    ZOR_RETURN_IF(otherType == ZORIFluPortRef::BranchPort && !bPublished, E_FAIL);
    const auto srOtherSide = ZORNew<ZORL3dPortDataRoutePoint>(ipOther, otherIndex);
    if (bPublished) srOtherSide->SetPLMPort(ipOtherPort);
    srPosition->AssignPartPort(srOtherSide);
  }

  // The integers and the flag are those that the layout route expects of a connection made from a route.
  ZORRawCollint lMovedNodes;
  // The value is -1 only when the connection is made at the start of a route that has nodes; the
  // start of an empty route gives 0, like every other place.
  const int first = type == ZORIFluPortRef::RouteStart && ownCount > 0 ? -1 : 0;
  hr = spRoute->ConnectPart(srPosition, lMovedNodes, nullptr, first, 0, 2, nullptr, true, -1, nullptr);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

// Works at the two ends only. The port is turned into a node number, the number into a node, and
// the service is then asked to part the other object from this route at that node.
HRESULT ZOREFluRouteInstance::Disconnect(ZORIPLMNavOccurrence* const& ipOther, ZORIFluPortRef* const& ipPort)
{
  ZOR_RETURN_IF(!ipOther || !ipPort, E_INVALIDARG);
  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  int end = 0;
  ZOR_TRY(m_EndNodeIndex(ipPort, end));
  const ZORIL3dRoute_var spRoute(this);
  ZORISpecObject_var spNode;
  const HRESULT hr = spRoute ? spRoute->GetNode(end, spNode) : E_FAIL;
  ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
  return srConnection->DisconnectAt(GetImpl(), spNode, ipOther);
}

/// The node at which an end port of this route sits, given as a port or as a reference to an end node: 1 or the
/// number of nodes. Any other port is refused.
HRESULT ZOREFluRouteInstance::m_EndNodeIndex(ZORIFluPortRef* ipPort, int& oIndex)
{
  ZOR_TRACE_AS("ZOREFluRouteInstance::Disconnect");
  oIndex = 0;
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr) || (type != ZORIFluPortRef::RouteStart && type != ZORIFluPortRef::RouteEnd), E_INVALIDARG);
  const ZORIL3dRoute_var spRoute(this);
  int count = 0;
  // Counted through the same handle that locates the node below: a route that cannot be had stops here.
  hr = CountNodes(spRoute, count);
  ZOR_RETURN_IF(FAILED(hr) || count < 1, E_FAIL);

  // The two forms of an end take different ways to the same number: a real port goes through the
  // port services, a reference has its node located on the route.
  if (const ZORIPLMPort_var spPort = ipPort) {
    ZORISpecObject_var spNode;
    ZORBaseUnknown_var spGeometry;
    hr = ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(GetImpl(), spPort, oIndex, spNode, spGeometry);
  } else {
    ZORBaseUnknown_var spNode;
    hr = ReadNode(ipPort, spNode);
    if (SUCCEEDED(hr)) hr = spRoute->LocateNode(spNode, oIndex);
  }
  // The number decides, whichever way it was found: with 4 nodes, 1 and 4 are accepted and 3 is
  // refused, as is a node that is not on the route.
  ZOR_RETURN_IF(FAILED(hr) || (oIndex != 1 && oIndex != count), E_INVALIDARG);
  return S_OK;
}

// Matches the connected points of the route against its node list to see which of them are ends.
// S_OK with a null output means that this end has no branch port connected to it.
HRESULT ZOREFluRouteInstance::GetBranchPortConnectedToEnds(ZORIFluPortRef*& opStart, ZORIFluPortRef*& opEnd)
{
  ZOR_RETURN_IF(opStart || opEnd, E_INVALIDARG);
  const ZORIYraRoute_var spYraRoute(this);
  ZOR_RETURN_IF(!spYraRoute, E_FAIL);
  ZOROwningList<> lRoutePoints, lObjects;
  ZORListValZORBaseUnknown_var lBranchPorts;
  ZOR_TRY(spYraRoute->ListConnectedBranchPorts(lRoutePoints, lObjects, &lBranchPorts));
  // The loop reads the route points and the branch ports at the same position, so lists of
  // different length cannot be paired.
  ZOR_RETURN_IF(lRoutePoints.Size() != lObjects.Size() || lRoutePoints.Size() != lBranchPorts.Size(), E_FAIL);

  const ZORIL3dRoute_var spRoute(this);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  ZORListValZORISpecObject_var lNodes;
  const HRESULT hr = spRoute->ListNodes(lNodes);
  ZOR_RETURN_IF(FAILED(hr) || lNodes.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIFluPortRef> srStart, srEnd;
  for (int i = 1; i <= lRoutePoints.Size(); ++i) {
    // An end on another route's curve has no branch port.
    if (!lBranchPorts[i]) continue;
    const ZORISpecObject_var spPoint(lRoutePoints[i]);
    ZOR_RETURN_IF(!spPoint, E_FAIL);
    const int position = lNodes.Locate(spPoint);
    // Two separate tests, since on a route of one node position 1 is also the last and both
    // outputs get the port. A point in between, or one not among the nodes (0), sets neither.
    if (position == 1) srStart = ZORIFluPortRef_var(lBranchPorts[i]);
    if (position == lNodes.Size()) srEnd = ZORIFluPortRef_var(lBranchPorts[i]);
  }
  // The outputs are set only after the whole walk, so a failure on the way leaves both null.
  opStart = srStart.Detach();
  opEnd = srEnd.Detach();
  return S_OK;
}
