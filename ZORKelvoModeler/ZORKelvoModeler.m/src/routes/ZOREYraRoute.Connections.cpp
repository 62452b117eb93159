/*
 * Finds what a route is connected to, from three sides: at given ports, at its ends as a branch,
 * and at its ends as a neighbour of another route. The two port queries share one loop,
 * m_VisitConnectedAtPorts, and differ in the connection mode and in what they append for a port
 * without connection. The two end queries match the route's end points against the rows of its
 * connection lists. They divide the results between them: a link to a branch port of a rigid route
 * is left out by ListEndConnectedRoutes, as it belongs to ListConnectedBranchPorts.
 */
#include "ZOREYraRoute.h"

#include "ZORFluPortServices.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dConnection.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoServices.h"
#include "ZORL3dServicesFactory.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

#include <optional>

namespace {

/// The three parallel lists of a route's connections: own element, connected product, its element.
struct Connections {
  // Row k, counted from 1, describes one connection across the three lists. IsConsistent has to
  // hold before a row found in lOwn is used as index into the other two.
  ZOROwningList<> lOwn, lObjects, lTheirs;

  bool IsConsistent() const { return lOwn.Size() == lObjects.Size() && lOwn.Size() == lTheirs.Size(); }
  /// Every row whose own element is the object, in order.
  std::vector<int> RowsOf(const ZORBaseUnknown* ipElement) const
  {
    std::vector<int> rows;
    for (int k = 1; k <= lOwn.Size(); ++k)
      if (ipElement && ZORComCmp(lOwn[k], ipElement)) rows.push_back(k);
    return rows;
  }
  // Rows start at 1, so 0 is free to mean that there is none. With own elements A, B, A, RowsOf
  // gives 1 and 3 for A while this gives 1; an unlisted or null element gives 0.
  int FirstRowOf(const ZORBaseUnknown* ipElement) const
  {
    const std::vector<int> rows = RowsOf(ipElement);
    return rows.empty() ? 0 : rows.front();
  }
};

/// The branch ports of a product's reference; none when they cannot be listed consistently.
std::optional<ZORListValZORBaseUnknown_var> BranchPortsOf(const ZORBaseUnknown* ipProduct)
{
  // The ports are asked of the reference, not of the occurrence passed in. An empty list is a
  // valid answer, a product without branch ports, and callers have to keep it apart from nullopt,
  // which means the ports could not be read.
  const ZORIPrdObject_var spProduct(ipProduct);
  const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(spProduct ? spProduct->GetReferenceObject() : nullptr);
  ZORListValZORBaseUnknown_var lPorts, lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  if (!qiManager || FAILED(qiManager->GetPorts(lPorts, lLayoutPorts, lPoints)) ||
      lPorts.Size() != lLayoutPorts.Size() || lPorts.Size() != lPoints.Size())
    return std::nullopt;
  return lPorts;
}

/// One end of a branch, as `ListConnectedBranchPorts` reports it.
struct BranchEnd {
  ZORBaseUnknown_var spEndPoint, spProduct, spBranchPort;
};

/// The branch port at which a route's node is stored as connected; none when it is not.
std::optional<BranchEnd> StoredBranchEnd(const ZORBaseUnknown* ipRoute, ZORBaseUnknown* ipNode)
{
  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZORBaseUnknown_var spElement, spObject;
  int state = 0, kind = ZORL3dConnectionKind::None;
  // The kind decides: a connection of another kind counts as none, even when the element and the
  // object are found.
  if (FAILED(ZORL3dServicesFactory::GetL3dConnection(srConnection)) || !srConnection ||
      FAILED(srConnection->GetConnectedElement(ipRoute, ipNode, spElement, spObject, state, kind)) ||
      kind != ZORL3dConnectionKind::BranchPortOfRoute || !spElement || !spObject)
    return std::nullopt;
  // The stored connection delivers the element before the object, while BranchEnd takes the
  // product before the branch port, hence the changed order.
  return BranchEnd{ipNode, spObject, spElement};
}

} // namespace

HRESULT ZOREYraRoute::m_PortsToVisit(const ZORListValZORBaseUnknown_var* iplPorts,
                                     ZORListValZORBaseUnknown_var& olPorts) const
{
  // A given list is taken as it is. A null pointer stands for all branch ports of this route, and
  // fails when these cannot be read.
  if (iplPorts) {
    olPorts = *iplPorts;
    return S_OK;
  }
  const std::optional<ZORListValZORBaseUnknown_var> lBranchPorts = BranchPortsOf(this);
  if (!lBranchPorts) return E_FAIL;
  olPorts = *lBranchPorts;
  return S_OK;
}

// Calls the visitor once for each port, in port order, also when nothing is connected there;
// srConnected is then empty and the visitor decides what to append. A port that is no PLM port or
// cannot be resolved ends the loop with E_FAIL, and the entries appended so far stay in the list.
template <class Visit>
HRESULT ZOREYraRoute::m_VisitConnectedAtPorts(ZORListPtrZORBaseUnknown& olObjects,
                                              const ZORListValZORBaseUnknown_var* iplPorts, int iMode, Visit&& iVisit)
{
  olObjects.RemoveAll();
  // Null and empty differ: null asks for all branch ports, an empty list is refused. A route that
  // has no branch ports itself gives S_OK and no entries.
  if (iplPorts && iplPorts->IsEmpty()) return E_INVALIDARG;
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return E_FAIL;
  ZORListValZORBaseUnknown_var lPorts;
  ZOR_TRY(m_PortsToVisit(iplPorts, lPorts));

  for (const ZORBaseUnknown_var& spPort : lPorts) {
    const ZORIPLMPort_var spPLMPort(spPort);
    if (!spPLMPort) return E_FAIL;
    ZOROmxSR<ZORIPrdObject> srConnected;
    if (FAILED(ZORYraProdLinkServices::GetPortConnectable(spProduct, spPLMPort, iMode, srConnected))) return E_FAIL;
    iVisit(spProduct, spPLMPort, srConnected);
  }
  return S_OK;
}

HRESULT ZOREYraRoute::ListObjectsConnectedToPorts(ZORListPtrZORBaseUnknown& olObjects,
                                                  const ZORListValZORBaseUnknown_var* iplPorts)
{
  // A free port leaves no trace, so entries cannot be matched to ports by position: three ports
  // with the second one free give two entries.
  return m_VisitConnectedAtPorts(
      olObjects, iplPorts, ZORConnectionMode::Any,
      [&](const ZORIPrdObject*, const ZORIPLMPort*, const ZOROmxSR<ZORIPrdObject>& isrConnected) {
        if (isrConnected) ZORAppendRef(olObjects, isrConnected);
      });
}

HRESULT ZOREYraRoute::ListConnectedObjects(ZORListPtrZORBaseUnknown& olObjects,
                                           const ZORListValZORBaseUnknown_var* iplPorts, ZORBoolean ibLookBehind)
{
  // Without look-behind a free port gives a null entry, so entry i belongs to port i: three ports
  // with the second one free give object, null, object. With look-behind this match can be lost,
  // as m_RouteBehind may append nothing.
  return m_VisitConnectedAtPorts(
      olObjects, iplPorts, ZORConnectionMode::ImportingRoute,
      [&](const ZORIPrdObject* ipProduct, const ZORIPLMPort* ipPort, const ZOROmxSR<ZORIPrdObject>& isrConnected) {
        if (isrConnected)
          ZORAppendRef(olObjects, isrConnected);
        else if (!ibLookBehind)
          olObjects.Append(nullptr);
        else
          m_RouteBehind(ipProduct, ipPort, olObjects);
      });
}

// Looks through the product joined port to port for the route on its far side. The outcome is in
// the list alone: each path returns S_OK, and a search that leads nowhere appends null.
HRESULT ZOREYraRoute::m_RouteBehind(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                    ZORListPtrZORBaseUnknown& iolObjects) const
{
  ZOROmxSR<ZORIPrdObject> srIntermediate;
  ZORListValZORBaseUnknown_var lConnectables;
  if (FAILED(ZORYraProdLinkServices::GetPortConnectable(ipProduct, ipPort, ZORConnectionMode::PortToPort,
                                                        srIntermediate)) ||
      !srIntermediate || FAILED(ZORYraProdLinkServices::ListConnectables(srIntermediate, lConnectables)) ||
      lConnectables.Size() != 2) {
    iolObjects.Append(nullptr);
    return S_OK;
  }
  // Of the two connectables the one that is not this route is wanted: both {this, X} and {X, this}
  // give X. If the first is not this route it is taken without a look at the second.
  const bool bFirstIsThis = ZORComCmp(lConnectables[1], this);
  const ZORBaseUnknown_var& spTaken = bFirstIsThis ? lConnectables[2] : lConnectables[1];
  if (!spTaken) {
    iolObjects.Append(nullptr);
    return S_OK;
  }
  // When both entries are this route there is nothing behind, and not even a null is appended.
  if (bFirstIsThis && ZORComCmp(spTaken, this)) return S_OK;
  const ZORBaseUnknown_var spObject(spTaken);
  if (!spObject) {
    iolObjects.Append(nullptr);
    return S_OK;
  }
  // A part behind the intermediate product gives no entry, so the list can be shorter than the ports.
  if (ZORAnswers<ZORIL3dRoute>(spObject)) ZORAppendRef(iolObjects, spObject);
  return S_OK;
}

// The output lists stay parallel: entry i of each belongs to the same end, and an end gives at
// most one entry. They are cleared first and filled after the last end has been examined, so a
// failure leaves them empty.
HRESULT ZOREYraRoute::ListConnectedBranchPorts(ZORListPtrZORBaseUnknown& olEndPoints,
                                               ZORListPtrZORBaseUnknown& olObjects,
                                               ZORListValZORBaseUnknown_var* oplBranchPorts)
{
  olEndPoints.RemoveAll();
  olObjects.RemoveAll();
  if (oplBranchPorts) oplBranchPorts->RemoveAll();
  const ZORIPrdObject_var spProduct(this);
  const ZORIYraConnectable_var spConnectable(this);
  if (!spProduct || !spConnectable) return E_FAIL;

  ZORListValZORBaseUnknown_var lRepresentations, lPointed, lElements;
  const HRESULT hrPointed = ZORYraProdLinkServices::ListPointedCtxObjects(spProduct, lRepresentations, lPointed,
                                                                          lElements, ZORIYraRoute::ClassId());
  // Only a route that points to another can be a branch.
  if (FAILED(hrPointed) || lRepresentations.IsEmpty()) return hrPointed;
  ZOROwningList<> lEndPoints;
  const HRESULT hrEnds = ListEndPoints(lEndPoints);
  if (FAILED(hrEnds) || lEndPoints.IsEmpty()) return hrEnds;
  Connections connections;
  spConnectable->ListCtxConnectedObjects(connections.lOwn, connections.lObjects, connections.lTheirs, true);
  // Three empty lists are consistent too. The ends then have no rows, but can still be found
  // through the main pipe or the stored connection.
  if (!connections.IsConsistent()) return E_FAIL;

  std::vector<BranchEnd> ends;
  for (ZORBaseUnknown* pEndPoint : lEndPoints) {
    if (!ZORAnswers<ZORISpecObject>(pEndPoint)) continue;
    ZORBaseUnknown_var spMainPipe;
    // A missing main pipe is no error at this point; the variable is emptied so that the tests
    // below see it as missing. Only an end that is a point on a curve cannot do without it.
    if (FAILED(ZORKelvoServices::GetMainPipeOccFromBranchEndPoint(pEndPoint, spProduct, spMainPipe)))
      spMainPipe.Reset();
    // The main pipe as the root context knows it.
    const auto MainPipeInRoot = [&] {
      ZORBaseUnknown_var spOccurrence;
      // The result is judged by the occurrence alone: when none is delivered, the main pipe is
      // used as it was found.
      ZORYraProdServices::GetPrdObjOccInRootContext(spProduct, spMainPipe, spOccurrence);
      return spOccurrence ? spOccurrence : spMainPipe;
    };

    // An end lying on a curve is reported with the main pipe and without a branch port, and needs
    // no row in the connection lists.
    if (ZORAnswers<ZORIGSMPointOnCurve>(pEndPoint)) {
      if (!spMainPipe) return E_FAIL;
      ends.push_back({pEndPoint, MainPipeInRoot(), nullptr});
      continue;
    }
    std::vector<int> rows = connections.RowsOf(pEndPoint);
    // An end joined through its extremity port is listed by that port: both stand for the same end.
    ZORBaseUnknown_var spEndPort;
    if (rows.empty() &&
        SUCCEEDED(ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(spProduct, pEndPoint, spEndPort)))
      rows = connections.RowsOf(spEndPort);
    if (rows.empty()) {
      // A node stored as connected to a branch port is no contextual link, so the lists above do not show it.
      if (std::optional<BranchEnd> end = StoredBranchEnd(spProduct, pEndPoint)) ends.push_back(*end);
      continue;
    }
    // The first row that qualifies wins. With rows 2 and 5, row 5 is tried only if row 2 has a gap
    // or does not lead to a branch port.
    for (const int k : rows) {
      ZORBaseUnknown* pOwn = connections.lOwn[k];
      ZORBaseUnknown* pObject = connections.lObjects[k];
      ZORBaseUnknown* pTheirs = connections.lTheirs[k];
      if (!pOwn || !pObject || !pTheirs || !ZORAnswers<ZORIPrdObject>(pObject)) continue;
      BranchEnd end{pEndPoint, pObject, nullptr};
      if (!ZORAnswers<ZORIGSMPointOnCurve>(pOwn)) {
        const std::optional<ZORListValZORBaseUnknown_var> lBranchPorts = BranchPortsOf(pObject);
        // The other side has to be one of the product's branch ports; otherwise the row is an
        // ordinary connection and no branch.
        if (!lBranchPorts || lBranchPorts->IsEmpty() || !lBranchPorts->Locate(pTheirs)) continue;
        end.spBranchPort = pTheirs;
      }
      // The main pipe takes the place of the product from the row, while the branch port found
      // there is kept.
      if (spMainPipe) end.spProduct = MainPipeInRoot();
      ends.push_back(end);
      break;
    }
  }

  for (const BranchEnd& end : ends) {
    ZORAppendRef(olEndPoints, end.spEndPoint);
    ZORAppendRef(olObjects, end.spProduct);
    // A null port is appended as well, since leaving it out would shift the later ports against
    // their end points.
    if (oplBranchPorts) oplBranchPorts->Append(end.spBranchPort);
  }
  return hrEnds;
}

HRESULT ZOREYraRoute::ListEndConnectedRoutes(ZORListPtrZORBaseUnknown& olOwnElements,
                                             ZORListPtrZORBaseUnknown& olRoutes)
{
  const ZORIYraObject_var spObject(this);
  const ZORIYraConnectable_var spConnectable(this);
  if (!spObject || !spConnectable) return E_FAIL;
  // Here the lists have to arrive empty and are not cleared, unlike in the other queries.
  if (!olOwnElements.IsEmpty() || !olRoutes.IsEmpty()) return E_INVALIDARG;

  Connections connections;
  if (FAILED(spConnectable->ListConnectedObjectsWithContext(connections.lOwn, connections.lObjects, connections.lTheirs,
                                                            true)) ||
      !connections.IsConsistent())
    return E_FAIL;
  // A route without connections is a normal case and leaves before the end points, application and
  // ports are asked for, whose absence would be an error.
  if (connections.lOwn.IsEmpty()) return S_OK;
  ZOROwningList<> lEndPoints;
  if (FAILED(ListEndPoints(lEndPoints)) || lEndPoints.IsEmpty()) return E_FAIL;
  ZORUnicodeString uApplication;
  spObject->GetApplication(uApplication);
  if (uApplication.IsEmpty()) return E_FAIL;
  const ZORIYraPorts_var spPorts(this);
  ZORListValZORBaseUnknown_var lEndPorts;
  // Either no ports or exactly two are accepted, because the loop below pairs port and end point
  // by the same index.
  if (!spPorts || FAILED(spPorts->ListPortsByKind(uApplication, 2, lEndPorts)) ||
      (lEndPorts.Size() != 0 && lEndPorts.Size() != 2))
    return E_FAIL;

  for (int end = 1; end <= lEndPoints.Size(); ++end) {
    ZORBaseUnknown* pEndPoint = lEndPoints[end];
    if (!ZORAnswers<ZORISpecObject>(pEndPoint)) return E_FAIL;
    if (ZORAnswers<ZORIGSMPointOnCurve>(pEndPoint)) continue;
    int k = connections.FirstRowOf(pEndPoint);
    // An end that is not listed itself is looked up through its own port: the start through the first extremity
    // port and the end through the second, not both through the first one found.
    if (!k && lEndPorts.Size() == 2) k = connections.FirstRowOf(lEndPorts[end]);
    if (!k) continue;
    ZORBaseUnknown* pOwn = connections.lOwn[k];
    ZORBaseUnknown* pRoute = connections.lObjects[k];
    ZORBaseUnknown* pTheirs = connections.lTheirs[k];
    if (!pOwn || !pRoute || !pTheirs) return E_FAIL;
    // Objects that are no routes are passed over, and so is a connection to a point on the other
    // route's curve, which is no end-to-end joint.
    if (!ZORAnswers<ZORIYraRoute>(pRoute) || ZORAnswers<ZORIGSMPointOnCurve>(pTheirs)) continue;
    const ZORIFluRouteOcc_var spRouteOcc(pRoute);
    if (!spRouteOcc) continue;
    if (!spRouteOcc->IsFlexibleRoute()) {
      const std::optional<ZORListValZORBaseUnknown_var> lBranchPorts = BranchPortsOf(pRoute);
      // If the branch ports cannot be read, a branch cannot be ruled out, so the connection is
      // left out. An empty list rules it out, and the route is reported. Flexible routes skip this
      // test.
      if (!lBranchPorts) continue;
      // A connection at the other route's branch port is a branch, which `ListConnectedBranchPorts` reports.
      if (!lBranchPorts->IsEmpty() && lBranchPorts->Locate(pTheirs)) continue;
    }
    // The own element is the one listed in the row, so it can be the extremity port and not the
    // end point. A route joined at both ends to the same other route lists that one twice.
    ZORAppendRef(olOwnElements, pOwn);
    ZORAppendRef(olRoutes, pRoute);
  }
  return S_OK;
}
