/*
 * Translates between the two elements that stand for an end of a route, its node and its port, so
 * that connections stored on either can be read or removed together. ReadEnds supplies the node
 * count and the geometry at the first and last node. From a port, its geometry is compared with
 * those two; from a node, its index picks one of them. BreakLink stands apart: it cuts an import
 * from its source and moves the copy to another set of the same part.
 */
#include "ZORFluPortServices.h"

#include "ZORBasicFeatures.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmSegment.h"
#include "ZORIEngSweep.h"
#include "ZORIL3dRoute.h"
#include "ZORIMmiImport.h"
#include "ZORImport.h"
#include "ZORYraPortServices.h"

#include <algorithm>
#include <iterator>

namespace {

/// A copy whose link is broken leaves the part's set of external references for the set of isolated ones, made when
/// the part has none.
void MoveToIsolatedReferences(const ZORBaseUnknown* ipImport)
{
  ZORFeature* pCopy = ZORFeature::Of(ipImport);
  ZORFeature* pSet = pCopy ? pCopy->Father() : nullptr;
  // A copy that lies elsewhere, such as one already among the isolated references, stays where it
  // is, so a repeated call changes nothing.
  if (!pSet || pSet->GetName() != ZORUnicodeString(ZORExternalReferencesSet)) return;
  ZORFeature* pPart = pSet->Father();
  if (!pPart) return;
  ZORFeature* pIsolated = nullptr;
  for (const ZORISpecObject_var& spChild : pPart->GetDirectChildren("ZORIGSMTool"))
    if (spChild && spChild->GetName() == ZORUnicodeString(ZORIsolatedExternalReferencesSet)) {
      pIsolated = ZORFeature::Of(spChild);
      break;
    }
  if (!pIsolated) {
    ZORFeatureContainer* pContainer = pCopy->Container();
    if (!pContainer) return;
    const ZOROmxSR<ZORGeometricalSet> srIsolated = pContainer->Create<ZORGeometricalSet>(pPart);
    // The name is what the loop above searches for, so the next copy isolated in this part joins
    // the same set.
    srIsolated->SetName(ZORIsolatedExternalReferencesSet);
    pIsolated = srIsolated.Get();
  }
  pCopy->SetFather(pIsolated);
}

/// The route's ends: the number of nodes, and the geometry of the ports at its first and last.
struct Ends {
  // Nodes are numbered from 1, so this is also the index of the last node.
  int count = 0;
  ZORISpecObject_var start;
  ZORISpecObject_var end;
};

/// A branch of the newer model has its ports on the axis systems of its ends.
HRESULT ReadBranchEnds(const ZORIL3dRoute* ipRoute, Ends& oEnds)
{
  bool bFlexible = false;
  ZORISpecObject_var spCurve;
  // Called for the curve, which is where the branch is found; the flexible flag plays no part
  // here.
  ZOR_TRY(ipRoute->IsFlexible(bFlexible, spCurve));
  const ZOROmxQIPtr<ZORIEbmBranch> qiBranch(spCurve);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
  if (!qiBranch || FAILED(qiBranch->GetBranchExtremities(srFirst, srLast)) || !srFirst || !srLast) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srStart, srEnd;
  if (FAILED(srFirst->GetRepresentation(srStart)) || FAILED(srLast->GetRepresentation(srEnd))) return E_FAIL;
  oEnds.start = ZORISpecObject_var(srStart);
  oEnds.end = ZORISpecObject_var(srEnd);
  return oEnds.start && oEnds.end ? S_OK : E_FAIL;
}

HRESULT ReadEnds(const ZORIL3dRoute* ipRoute, Ends& oEnds)
{
  ZORBaseUnknown_var spGeomRoute;
  ZOR_TRY(ipRoute->GetNumberOfNodes(oEnds.count));
  // Having no geometric route is what marks the newer model. A route without nodes gets E_FAIL
  // from the last line, whichever model it has.
  if (FAILED(ipRoute->GetGeomRoute(spGeomRoute)) && oEnds.count > 0) return ReadBranchEnds(ipRoute, oEnds);
  const ZOROmxQIPtr<ZORIEngSweep> qiSweep(spGeomRoute);
  return qiSweep && oEnds.count > 0 ? qiSweep->GetPorts(oEnds.start, oEnds.end) : E_FAIL;
}

/// The other element that stands for the same end of a route: the port at an end node, the end node at a port.
/// Null for any other element.
ZORBaseUnknown_var SameEndAs(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement)
{
  // The element may be either a node or a port, so it is tried as a node first and then as a port.
  if (ZORBaseUnknown_var spPort = ZORFluPortServices::PortAtEndNode(ipProduct, ipElement)) return spPort;
  return ZORFluPortServices::EndNodeOfPort(ipProduct, ipElement);
}

} // namespace

HRESULT ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(const ZORBaseUnknown* ipRoute,
                                                                   const ZORBaseUnknown* ipPort, int& oIndex,
                                                                   ZORISpecObject_var& ospNode,
                                                                   ZORBaseUnknown_var& ospGeometry)
{
  oIndex = -1;
  ospNode.Reset();
  ospGeometry.Reset();
  const ZORIL3dRoute_var spRoute(ipRoute);
  const ZORIPLMPort_var spPort(ipPort);
  Ends ends;
  if (!spRoute || !spPort || FAILED(ReadEnds(spRoute, ends))) return E_FAIL;
  ZOR_TRY(ZORYraPortServices::GetPortGeometry(ipRoute, spPort, ospGeometry));

  // With 5 nodes, the start geometry gives 1, the end geometry 5 and another geometry -1. When
  // both ends share one geometry, the port counts as the first end. On the failure that follows
  // -1, ospGeometry stays filled while ospNode is null.
  oIndex = ospGeometry == ends.start ? 1 : ospGeometry == ends.end ? ends.count : -1;
  if (oIndex < 1) return E_FAIL;
  return spRoute->GetNode(oIndex, ospNode);
}

ZORISpecObject_var ZORFluPortServices::EndNodeOfPort(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipPort)
{
  int index = 0;
  ZORISpecObject_var spNode;
  ZORBaseUnknown_var spGeometry;
  if (FAILED(GetExtremityNodeFromRouteExtremityPort(ipRoute, ipPort, index, spNode, spGeometry))) return nullptr;
  return spNode;
}

std::vector<ZORConnectionView> ZORFluPortServices::ListConnectionsAtEnd(const ZORBaseUnknown* ipProduct,
                                                                        const ZORBaseUnknown* ipElement)
{
  std::vector<ZORConnectionView> views = ZORConnectionStore::ListAt({ipProduct, ipElement});
  // Views stored on the element given come first, then those on its counterpart; the two lists are
  // joined without a check for duplicates.
  if (const ZORBaseUnknown_var spSameEnd = SameEndAs(ipProduct, ipElement))
    std::ranges::move(ZORConnectionStore::ListAt({ipProduct, spSameEnd}), std::back_inserter(views));
  return views;
}

HRESULT ZORFluPortServices::DisconnectAtEnd(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement,
                                            const ZORBaseUnknown* ipOther)
{
  const HRESULT hr = ZORConnectionStore::DisconnectAt({ipProduct, ipElement}, ipOther);
  // A failure on the element itself ends the call before its counterpart is touched. Otherwise
  // S_OK from either call makes the whole S_OK, so a connection stored on the counterpart alone
  // still counts as disconnected.
  const ZORBaseUnknown_var spSameEnd = FAILED(hr) ? nullptr : SameEndAs(ipProduct, ipElement);
  if (!spSameEnd) return hr;
  return ZORConnectionStore::DisconnectAt({ipProduct, spSameEnd}, ipOther) == S_OK ? S_OK : hr;
}

HRESULT ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(const ZORBaseUnknown* ipRoute,
                                                                   const ZORBaseUnknown* ipNode,
                                                                   ZORBaseUnknown_var& ospPort)
{
  ospPort.Reset();
  const ZORIL3dRoute_var spRoute(ipRoute);
  Ends ends;
  int index = 0;
  if (!spRoute || FAILED(ReadEnds(spRoute, ends)) || FAILED(spRoute->LocateNode(ipNode, index))) return E_FAIL;
  // With 5 nodes, index 3 is refused. On a route of one node, index 1 is both first and last, and
  // the start geometry is used.
  if (index != 1 && index != ends.count) return E_FAIL;
  ZOROmxSR<ZORIPLMPort> srPort;
  ZOR_TRY(ZORYraPortServices::GetPortByGeometry(index == 1 ? ends.start : ends.end, srPort));
  ospPort = srPort;
  return S_OK;
}

ZORBaseUnknown_var ZORFluPortServices::PortAtEndNode(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipNode)
{
  ZORBaseUnknown_var spPort;
  if (!ipNode || FAILED(GetExtremityPortFromRouteExtremityNode(ipRoute, ipNode, spPort))) return nullptr;
  return spPort;
}

HRESULT ZORFluPortServices::BreakLink(const ZORBaseUnknown* ipImport)
{
  if (!ZOROmxQIPtr<ZORIMechanicalImportInternal>(ipImport)) return E_INVALIDARG;
  // An import whose link is already gone skips this step and is still moved. If breaking fails,
  // the copy keeps its place in the external references.
  if (ZORLinkOf(ipImport)) ZOR_TRY(ZORBreakLink(ipImport));
  MoveToIsolatedReferences(ipImport);
  return S_OK;
}
