/*
 * Works out what a change at the end of a route acts on: the features and ports at the modified
 * ends, and the objects and ports connected there. m_FillPortOrCurveAndPointData resolves the
 * route's side and passes it on as named inputs; m_GetTheConnected then needs a point or a stored
 * route port for each end it looks up. The first slot of each pair serves whichever single end is
 * modified, and the second is for the End node when both are. Rigid routes are read through their
 * nodes, flexible ones through the control points of their reference.
 */
#include "ZOREYraManageRouteEndBR.h"

#include "ZORFluPortServices.h"
#include "ZORIBRExecutionServices.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraPorts.h"
#include "ZORTrace.h"

namespace {

/// The extremity ports of an application, in `ListPortsByKind`.
constexpr int extremityPorts = 2;

/// The three parallel lists of a route's connections.
struct Rows {
  // One index describes one connection across the three lists: the route's own end, the other
  // object, and that object's end. A position found in lOwn is used to read the other two, hence
  // the size check.
  ZOROwningList<> lOwn, lObjects, lTheirs;

  bool IsConsistent() const { return lOwn.Size() == lObjects.Size() && lOwn.Size() == lTheirs.Size(); }
};

/// The port of a route at one of its extremity features: the work of `m_GetPLMPortFromSpecObj`, which also serves the
/// other side of a connection.
HRESULT PortAtNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipFeature, ZOROmxSR<ZORBaseUnknown>& osrPort)
{
  ZOR_TRACE_AS("ZOREYraManageRouteEndBR::m_GetPLMPortFromSpecObj");
  const ZORIL3dRoute_var spRoute(ipRoute);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  ZORBaseUnknown_var spPort;
  const HRESULT hr = ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(spRoute, ipFeature, spPort);
  ZOR_RETURN_IF(FAILED(hr) || !spPort, E_FAIL);
  osrPort = spPort;
  return S_OK;
}

} // namespace

HRESULT ZOREYraManageRouteEndBR::m_FillPortOrCurveAndPointData(ZORIDynamicAttributes* isrDynamicAttributes,
                                                               Feature& osrFlexSpecObjNode1,
                                                               Feature& osrFlexSpecObjNode2)
{
  ZOR_RETURN_IF(!isrDynamicAttributes || osrFlexSpecObjNode1 || osrFlexSpecObjNode2, E_INVALIDARG);
  const ZORIL3dRoute_var spRoute(m_qiRouteOcc);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  bool bFlexible = false;
  ZORISpecObject_var spFlexCurve;
  // A route that cannot say whether it is flexible is handled as one that is not.
  if (FAILED(spRoute->IsFlexible(bFlexible, spFlexCurve))) bFlexible = false;

  if (bFlexible && spFlexCurve) {
    ZOR_RETURN_IF(m_eActionOnNode == NoValue, E_FAIL);
    // With both ends modified the first slot is the start and the second the end; otherwise the
    // first slot takes the one modified end, even when that is End.
    const ModifiedNode eFirst = m_eActionOnNode == Both ? Start : m_eActionOnNode;
    HRESULT hr = m_GetSpecObj(eFirst, osrFlexSpecObjNode1);
    ZOR_RETURN_IF(FAILED(hr) || !osrFlexSpecObjNode1, E_FAIL);
    if (m_eActionOnNode == Both) {
      hr = m_GetSpecObj(End, osrFlexSpecObjNode2);
      ZOR_RETURN_IF(FAILED(hr) || !osrFlexSpecObjNode2, E_FAIL);
    }
  }
  // The curve above depends on what the route answers, whereas the port work depends on the member
  // flag. Ports are looked up only when one that the action needs is missing, but they are
  // normalised in any case, and that fails without a first port.
  if (!m_bIsFlexibleRoute) {
    const bool bMissing =
        (!m_qiModifiedRoutePort1 && m_eActionOnNode != NoValue) || (m_eActionOnNode == Both && !m_qiModifiedRoutePort2);
    if (bMissing) ZOR_TRY(m_ResolveRoutePorts());
    ZOR_TRY(m_NormalisePorts());
  }

  const std::pair<const char*, const char*> inputs[] = {{"FlexibleCurve", "Feature"},
                                                        {"FlexiblePoint1", "Point"},
                                                        {"FlexiblePoint2", "Point"},
                                                        {"ModifyRoutePort1", "PLMPort"},
                                                        {"ModifyRoutePort2", "PLMPort"}};
  // The order matches the names above, index by index. An object that does not apply stays null
  // and is still passed on under its name.
  const ZORBaseUnknown* objects[] = {spFlexCurve, osrFlexSpecObjNode1, osrFlexSpecObjNode2, m_qiModifiedRoutePort1,
                                     m_qiModifiedRoutePort2};
  for (int i = 0; i < 5; ++i) {
    const HRESULT hr = m_CreateAndAddInputObject(inputs[i].first, inputs[i].second, isrDynamicAttributes,
                                                 ZORBaseUnknown_var(objects[i]));
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  return S_OK;
}

HRESULT ZOREYraManageRouteEndBR::m_ResolveRoutePorts()
{
  ZOR_TRACE_AS("ZOREYraManageRouteEndBR::m_FillPortOrCurveAndPointData");
  const ZORIYraPorts_var spPorts(m_qiRouteOcc);
  ZOR_RETURN_IF(!spPorts, E_FAIL);
  ZORListValZORBaseUnknown_var lEndPorts;
  const HRESULT hr = spPorts->ListPortsByKind(m_uApplication, extremityPorts, lEndPorts);
  // A route must show exactly two end ports here; any other number leaves no clear pair to match
  // against.
  ZOR_RETURN_IF(FAILED(hr) || lEndPorts.Size() != 2, E_FAIL);

  // A port found at the end becomes the route port only when it is one of the two end ports.
  const auto Resolve = [&](ModifiedNode ieNode, ZOROmxSR<ZORBaseUnknown>& iosrPort) -> HRESULT {
    // A port that is already known is kept, so only the empty slot is looked up.
    if (iosrPort) return S_OK;
    Feature srSpecObj, srPort;
    HRESULT RC = m_GetSpecObj(ieNode, srSpecObj);
    ZOR_RETURN_IF(FAILED(RC) || !srSpecObj, E_FAIL);
    RC = m_GetPLMPortFromSpecObj(srSpecObj, srPort);
    ZOR_RETURN_IF(FAILED(RC) || !srPort, E_FAIL);
    if (lEndPorts.Locate(ZORBaseUnknown_var(srPort))) iosrPort = srPort;
    return S_OK;
  };
  // A slot that Resolve leaves empty is not an error yet: m_NormalisePorts rejects an empty first
  // port but lets an empty second one pass.
  if (m_eActionOnNode != Both) return Resolve(m_eActionOnNode, m_qiModifiedRoutePort1);
  ZOR_TRY(Resolve(Start, m_qiModifiedRoutePort1));
  return Resolve(End, m_qiModifiedRoutePort2);
}

HRESULT ZOREYraManageRouteEndBR::m_NormalisePorts()
{
  ZOR_TRACE_AS("ZOREYraManageRouteEndBR::m_FillPortOrCurveAndPointData");
  ZOR_RETURN_IF(!m_qiModifiedRoutePort1, E_FAIL);
  for (ZOROmxSR<ZORBaseUnknown>* pPort : {&m_qiModifiedRoutePort1, &m_qiModifiedRoutePort2}) {
    // An empty slot and one that already holds a PLM port need no work; what remains is taken as a
    // feature and converted to the port at that end.
    if (!*pPort || ZORAnswers<ZORIPLMPort>(*pPort)) continue;
    Feature srPLMPort;
    const HRESULT hr = m_ConvertSpecObjToPLMPort(*pPort, srPLMPort);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    *pPort = srPLMPort;
  }
  return S_OK;
}

// Returns the feature at one end of the route. The output must come in null, and NoValue is
// refused because it names no end.
HRESULT ZOREYraManageRouteEndBR::m_GetSpecObj(ModifiedNode ieNodeExtrimity, Feature& osrSpecObjAtNode) const
{
  ZOR_RETURN_IF(ieNodeExtrimity == NoValue || osrSpecObjAtNode, E_INVALIDARG);
  if (!m_bIsFlexibleRoute) {
    const ZORIL3dRoute_var spRoute(m_qiRouteOcc);
    ZOR_RETURN_IF(!spRoute, E_FAIL);
    // Nodes count from 1, so the start is node 1 and the end has the node count as its index: with
    // 4 nodes it is node 4. Fewer than 2 nodes give no separate end.
    int index = 1;
    if (ieNodeExtrimity == End) {
      const HRESULT hr = spRoute->GetNumberOfNodes(index);
      ZOR_RETURN_IF(FAILED(hr) || index < 2, E_FAIL);
    }
    ZORISpecObject_var spPoint;
    const HRESULT hr = spRoute->GetNode(index, spPoint);
    ZOR_RETURN_IF(FAILED(hr) || !spPoint, E_FAIL);
    osrSpecObjAtNode = spPoint;
    return S_OK;
  }

  ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
  HRESULT hr = m_qiRouteOcc->GetFlexibleRouteReference(srReference);
  ZOR_RETURN_IF(FAILED(hr) || !srReference, E_FAIL);
  ZOROmxSR<ZORIEbmControlPoint> srFirst, srLast;
  hr = srReference->GetRouteExtremitiesCP(srFirst, srLast);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // A route with a single control point has it at both ends.
  const ZORIEbmControlPoint* pControlPoint = ieNodeExtrimity == End && srLast ? srLast.Get() : srFirst.Get();
  ZOR_RETURN_IF(!pControlPoint, E_FAIL);
  Feature srFeature;
  // The result is the feature behind the control point, not the control point itself.
  // m_GetConnectPortOrPart relies on this when it compares features.
  hr = pControlPoint->GetFeature(srFeature);
  ZOR_RETURN_IF(FAILED(hr) || !srFeature, E_FAIL);
  ZOR_RETURN_IF(!ZORAnswers<ZORISpecObject>(srFeature), E_FAIL);
  osrSpecObjAtNode = srFeature;
  return S_OK;
}

HRESULT ZOREYraManageRouteEndBR::m_GetPLMPortFromSpecObj(const ZORBaseUnknown* ipFeature, Feature& osrPLMPort) const
{
  return PortAtNode(m_qiRouteOcc, ipFeature, osrPLMPort);
}

HRESULT ZOREYraManageRouteEndBR::m_ConvertSpecObjToPLMPort(const ZORBaseUnknown* isrBUSpecObj,
                                                           Feature& osrPLMPort) const
{
  ZOR_RETURN_IF(!isrBUSpecObj || !ZORAnswers<ZORISpecObject>(isrBUSpecObj), E_FAIL);
  const HRESULT hr = m_GetPLMPortFromSpecObj(isrBUSpecObj, osrPLMPort);
  // Finding something at the node is not enough: the result must answer as a PLM port, or the slot
  // in m_NormalisePorts would hold the wrong kind of object.
  ZOR_RETURN_IF(FAILED(hr) || !ZORAnswers<ZORIPLMPort>(osrPLMPort), E_FAIL);
  return S_OK;
}

HRESULT ZOREYraManageRouteEndBR::m_GetSpecObjFromPLMPort(const ZORBaseUnknown* isrPLMPort,
                                                         Feature& osrSpecObjAtNode) const
{
  ZOR_RETURN_IF(!isrPLMPort, E_INVALIDARG);
  const ZORIL3dRoute_var spRoute(m_qiRouteOcc);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  int index = -1;
  ZORISpecObject_var spNode;
  ZORBaseUnknown_var spLinkable;
  const HRESULT hr =
      ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(spRoute, isrPLMPort, index, spNode, spLinkable);
  ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
  osrSpecObjAtNode = spNode;
  return S_OK;
}

HRESULT ZOREYraManageRouteEndBR::m_GetTheConnected(const ZORBaseUnknown* ipPoint1, const ZORBaseUnknown* ipPoint2)
{
  const ZORIYraConnectable_var spConnectable(m_qiRouteOcc);
  ZOR_RETURN_IF(!spConnectable, E_FAIL);
  Rows rows;
  const HRESULT hr = spConnectable->ListCtxConnectedObjects(rows.lOwn, rows.lObjects, rows.lTheirs, true);
  if (FAILED(hr)) return hr;
  if (!rows.IsConsistent()) return hr;
  // A route without connections is a success, and the connected members keep what they held.
  if (rows.lOwn.IsEmpty()) return S_OK;

  const auto Find = [&](const ZORBaseUnknown* ipPoint, const ZORBaseUnknown* ipPort,
                        ZOROmxSR<ZORIPLMNavOccurrence>& osrObject, ZOROmxSR<ZORIYraPort>& osrPort) -> HRESULT {
    Feature srObject, srPort;
    ZOR_RETURN_IF(FAILED(m_GetConnectPortOrPart(ipPoint, ipPort, srObject, srPort)), E_FAIL);
    // An end without a connection comes back as null from the lookup, which empties its object and
    // port here.
    osrObject = ZORIPLMNavOccurrence_var(srObject);
    osrPort = ZOROmxQIPtr<ZORIYraPort>(srPort);
    return S_OK;
  };
  ZOR_TRY(Find(ipPoint1, m_qiModifiedRoutePort1, m_qiConnectedObject1, m_qiConnectedPort1));
  // With both ends modified the second is always looked up, even when its point and port are both known.
  if (m_eActionOnNode == Both)
    ZOR_TRY(Find(ipPoint2, m_qiModifiedRoutePort2, m_qiConnectedObject2, m_qiConnectedPort2));
  return S_OK;
}

// Finds the row of one route end among the connections and returns the object and port on the
// other side. The point takes precedence when both are given, and the port is used only without
// one. An unconnected end is a success with both outputs left as they came in.
HRESULT ZOREYraManageRouteEndBR::m_GetConnectPortOrPart(const ZORBaseUnknown* isrFlexSpecObjNode,
                                                        const ZORBaseUnknown* isrBURoutePort, Feature& osrConnObj,
                                                        Feature& osrConnPort) const
{
  ZOR_RETURN_IF(!isrFlexSpecObjNode && !isrBURoutePort, E_INVALIDARG);
  const ZORIYraConnectable_var spConnectable(m_qiRouteOcc);
  ZOR_RETURN_IF(!spConnectable, E_FAIL);
  Rows rows;
  HRESULT hr = spConnectable->ListConnectedObjectsWithContext(rows.lOwn, rows.lObjects, rows.lTheirs, true);
  ZOR_RETURN_IF(FAILED(hr) || !rows.IsConsistent(), E_FAIL);

  int position = 0;
  if (!isrFlexSpecObjNode) {
    // Locate gives 0 when nothing matches. The own side of a row may be a feature instead of a
    // port, so the port's node is tried next.
    position = rows.lOwn.Locate(const_cast<ZORBaseUnknown*>(isrBURoutePort));
    if (!position) {
      Feature srNode;
      hr = m_GetSpecObjFromPLMPort(isrBURoutePort, srNode);
      ZOR_RETURN_IF(FAILED(hr) || !srNode, E_FAIL);
      position = rows.lOwn.Locate(srNode.Get());
    }
  } else {
    const ZORBaseUnknown_var spPoint(isrFlexSpecObjNode);
    ZOR_RETURN_IF(!spPoint, E_FAIL);
    position = rows.lOwn.Locate(spPoint.Get());
    // A flexible route may list its control points as its own ends, and these do not match the
    // feature directly. Each one's feature is compared until the first match sets the position and
    // ends the loop.
    for (int k = 1; !position && k <= rows.lOwn.Size(); ++k) {
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(rows.lOwn[k]);
      if (!qiControlPoint) continue;
      Feature srFeature;
      hr = qiControlPoint->GetFeature(srFeature);
      ZOR_RETURN_IF(FAILED(hr) || !srFeature, E_FAIL);
      ZOR_RETURN_IF(!ZORAnswers<ZORISpecObject>(srFeature), E_FAIL);
      if (ZORComCmp(srFeature, spPoint)) position = k;
    }
  }
  if (!position) return S_OK;

  osrConnObj = rows.lObjects[position];
  ZORBaseUnknown* pTheirs = rows.lTheirs[position];
  // An end that is not a feature is taken to be the port already.
  if (!ZORAnswers<ZORISpecObject>(pTheirs)) {
    osrConnPort = pTheirs;
  } else {
    // The other route's feature is turned into a port by that route, not by this one.
    hr = PortAtNode(osrConnObj, pTheirs, osrConnPort);
    ZOR_RETURN_IF(FAILED(hr) || !osrConnPort, E_FAIL);
  }
  // A connection that was found must yield both its object and its port; half an answer is an
  // error.
  ZOR_RETURN_IF(!osrConnObj || !osrConnPort, E_FAIL);
  return S_OK;
}
