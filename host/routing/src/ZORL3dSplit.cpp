#include "ZORConnectionStore.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORLayoutRoute.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

#include <map>
#include <optional>

namespace {

/// The port of a route's reference that publishes its end port axis, at the start or at the end.
const ZORPort* EndPortOf(const ZORBaseUnknown* ipRoute, const ZORMainSweep& iSweep, bool ibEnd)
{
  ZORISpecObject_var spStart, spEnd;
  const auto qiReference = ZORReference::Of(ipRoute);
  if (!qiReference || FAILED(iSweep.GetPorts(spStart, spEnd))) return nullptr;
  for (const ZOROmxSR<ZORPort>& srPort : qiReference->GetPorts())
    if (ZORComCmp(srPort->GetPublishedObject(), ibEnd ? spEnd : spStart)) return srPort;
  return nullptr;
}

/// The end port of the second route, published like the first's when the copy has none.
ZORBaseUnknown_var EndPortLike(const ZORBaseUnknown* ipSecond, const ZORMainSweep& iSweep, const ZORPort& iFirstPort,
                               bool ibEnd)
{
  if (const ZORPort* pPort = EndPortOf(ipSecond, iSweep, ibEnd)) return pPort;
  ZORISpecObject_var spStart, spEnd;
  ZORUnicodeString uName;
  const auto qiReference = ZORReference::Of(ipSecond);
  if (!qiReference || FAILED(iSweep.GetPorts(spStart, spEnd)) || !spEnd || FAILED(iFirstPort.GetName(uName)))
    return nullptr;
  return qiReference->AddPort(iFirstPort.GetPrimaryType(), uName, ibEnd ? spEnd : spStart);
}

/// A new point of the sweep's part on a segment, at a distance from its first end. Millimetres, in the part's frame.
ZORISpecObject_var PointOnSegment(const ZORMainSweep& iSweep, const ZORMathPoint& iStart, const ZORMathPoint& iEnd,
                                  double idDistance)
{
  const ZORIGSMFactory_var qiShapes(iSweep.Container());
  const ZORISpecObject_var spPoint =
      qiShapes ? qiShapes->CreatePoint(iStart + ZORMathDirection(iEnd - iStart) * idDistance) : nullptr;
  ZORFeature* pPoint = ZORFeature::Of(spPoint);
  if (!pPoint || FAILED(pPoint->InsertInProceduralView(&iSweep))) return nullptr;
  pPoint->Update();
  return spPoint;
}

/// Where a route's segment leaving a node can take a new node, that far along it: the segment's ends, when the new
/// node stands apart from both.
std::optional<std::pair<ZORMathPoint, ZORMathPoint>> RoomOnSegment(const ZORIL3dRoute& iRoute, int iNode, int iDistance)
{
  ZORMathPoint start, end;
  if (iDistance <= 0 || FAILED(iRoute.GetSegmentEnds(nullptr, iNode, start, end))) return std::nullopt;
  if (start.DistanceTo(end) - iDistance <= ZORResolution) return std::nullopt;
  return std::pair(start, end);
}

/// The place of a route's end where it joins another route: its end port, or its end node when it has none there.
ZORConnectionEnd EndPlaceOf(const ZORBaseUnknown* ipRoute, const ZORMainSweep& iSweep, bool ibEnd)
{
  if (const ZORPort* pPort = EndPortOf(ipRoute, iSweep, ibEnd)) return {ipRoute, pPort};
  const ZORIL3dRoute_var spRoute(ipRoute);
  ZORListValZORISpecObject_var lNodes;
  if (!spRoute || FAILED(spRoute->ListNodes(lNodes)) || lNodes.IsEmpty()) return {ipRoute, nullptr};
  return {ipRoute, ibEnd ? lNodes.Last() : lNodes.First()};
}

/// The occurrences of routes answer it; they are cut in their reference's shape.
class ZOREL3dSplit : public ZORIL3dSplit {
  ZOR_DECLARE_CLASS(ZOREL3dSplit);

  HRESULT Split(const ZORBaseUnknown* ipSecond, int iNode, int iDistance) override
  {
    const ZORIL3dRoute_var spFirst(this), spSecond(ipSecond);
    ZORListValZORISpecObject_var lFirstNodes, lSecondNodes;
    if (!spFirst || !spSecond || ZORComCmp(ipSecond, this)) return E_INVALIDARG;
    ZOR_TRY(spFirst->ListNodes(lFirstNodes));
    ZOR_TRY(spSecond->ListNodes(lSecondNodes));
    const int count = lFirstNodes.Size();
    if (lSecondNodes.Size() != count) return E_INVALIDARG;
    const ZORMainSweep* pFirstSweep = ZORLayoutRoute::FindSweep(this);
    const ZORMainSweep* pSecondSweep = ZORLayoutRoute::FindSweep(ipSecond);
    if (!pFirstSweep || !pSecondSweep) return E_FAIL;
    if (iDistance == 0 ? iNode <= 1 || iNode >= count
                       : !RoomOnSegment(*spFirst, iNode, iDistance) || !RoomOnSegment(*spSecond, iNode, iDistance))
      return E_INVALIDARG;

    // A failure on the way takes back all that was done, ports made for the second route included.
    const Routes routes{spFirst, spSecond, *pFirstSweep, *pSecondSweep, ipSecond, lFirstNodes, lSecondNodes};
    ZORUndoAllOrNothing edit;
    HRESULT hr = E_FAIL;
    try {
      hr = m_Cut(routes, iNode, iDistance);
    } catch (const ZORError& iError) {
      hr = ZORError::GetReturn(ZORError::Failure, &iError);
    }
    if (SUCCEEDED(hr)) return S_OK;
    edit.Cancel();
    return hr;
  }

private:
  /// The two routes as the split reads them, their nodes as they were before it.
  struct Routes {
    const ZORIL3dRoute_var& first;
    const ZORIL3dRoute_var& second;
    const ZORMainSweep& firstSweep;
    const ZORMainSweep& secondSweep;
    const ZORBaseUnknown* pSecond;
    const ZORListValZORISpecObject_var& firstNodes;
    const ZORListValZORISpecObject_var& secondNodes;
  };

  /// The cut itself, on routes that are known to take it: at a node, or inside the segment that leaves it at a new
  /// node of both routes. The first piece's new end is then joined to the second's start.
  HRESULT m_Cut(const Routes& iRoutes, int iNode, int iDistance)
  {
    int cut = iNode;
    if (iDistance != 0) {
      const auto firstRoom = RoomOnSegment(*iRoutes.first, iNode, iDistance);
      const auto secondRoom = RoomOnSegment(*iRoutes.second, iNode, iDistance);
      if (!firstRoom || !secondRoom) return E_INVALIDARG;
      const ZORISpecObject_var spFirstNew =
          PointOnSegment(iRoutes.firstSweep, firstRoom->first, firstRoom->second, iDistance);
      const ZORISpecObject_var spSecondNew =
          PointOnSegment(iRoutes.secondSweep, secondRoom->first, secondRoom->second, iDistance);
      if (!spFirstNew || !spSecondNew) return E_FAIL;
      cut = iNode + 1;
      ZOR_TRY(iRoutes.first->AddPoint(spFirstNew, cut));
      ZOR_TRY(iRoutes.second->AddPoint(spSecondNew, cut));
    }

    // The elements at the far end, before the cut moves them, and what stands for them on the second route.
    std::map<const ZORBaseUnknown*, ZORBaseUnknown_var> moved;
    moved[ZORIdentity(iRoutes.firstNodes.Last())] = iRoutes.secondNodes.Last();
    if (const ZORPort* pNearPort = EndPortOf(this, iRoutes.firstSweep, false))
      if (!EndPortLike(iRoutes.pSecond, iRoutes.secondSweep, *pNearPort, false)) return E_FAIL;
    if (const ZORPort* pFarPort = EndPortOf(this, iRoutes.firstSweep, true))
      moved[ZORIdentity(pFarPort)] = EndPortLike(iRoutes.pSecond, iRoutes.secondSweep, *pFarPort, true);

    int nodes = 0;
    ZOR_TRY(iRoutes.first->GetNumberOfNodes(nodes));
    for (int i = nodes; i > cut; --i) ZOR_TRY(iRoutes.first->RemovePoint(i));
    for (int i = 1; i < cut; ++i) ZOR_TRY(iRoutes.second->RemovePoint(1));
    ZOR_TRY(m_MoveFarConnections(iRoutes.pSecond, moved));
    const ZORConnectionEnd firstEnd = EndPlaceOf(this, iRoutes.firstSweep, true);
    const ZORConnectionEnd secondStart = EndPlaceOf(iRoutes.pSecond, iRoutes.secondSweep, false);
    return ZORConnectionStore::Connect({GetImpl(), firstEnd.element}, secondStart);
  }

  /// Ends the far end's connections on this route and makes them again on the second, turned as they were. What
  /// else joins this route to the same products stays as it is.
  HRESULT m_MoveFarConnections(const ZORBaseUnknown* ipSecond,
                               const std::map<const ZORBaseUnknown*, ZORBaseUnknown_var>& iMoved)
  {
    const ZORBaseUnknown_var spThis(GetImpl());
    std::vector<ZORConnectionView> far;
    for (ZORConnectionView& view : ZORConnectionStore::List(spThis))
      if (iMoved.contains(ZORIdentity(view.ownElement))) far.push_back(std::move(view));
    // Each is made on the second route while the old one can still give its clocking.
    for (const ZORConnectionView& view : far) {
      const ZORConnectionEnd moved{ipSecond, iMoved.at(ZORIdentity(view.ownElement))};
      if (!moved.element) return E_FAIL;
      ZOR_TRY(ZORConnectionStore::Connect(moved, view.other));
      double clocking = 0.0;
      if (FAILED(view.connection->GetClocking(view.other, clocking))) continue;
      for (const ZORConnectionView& made : ZORConnectionStore::ListAt(moved))
        if (made.other == view.other) made.connection->SetClocking(made.other, clocking);
    }
    for (const ZORConnectionView& view : far)
      ZORConnectionStore::DisconnectAt({spThis, view.ownElement}, view.other.product);
    return S_OK;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREL3dSplit, ZORIL3dSplit, "QLMOccurrence");
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIL3dSplit, ZORLayoutRoute::HoldsRoute);
