/*
 * Answers questions about the route in a product's shape and edits the points of that route. The
 * methods keep no state: they look the route up again as a sweep through FindSweep or, failing
 * that, as a flexible branch through FindBranch, so a sweep wins where both exist. m_Nodes turns
 * either kind into one list of nodes, and m_Corners places those nodes in the context's frame for
 * the segment methods. Nodes and segments count from 1, and 0 stands for none. Adding and removing
 * points work on a sweep's curve alone, and a branch gets E_FAIL there.
 */
#include "ZORConnectionStore.h"
#include "ZOREbmObjects.h"
#include "ZORIEngSweep.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gSections.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORL3dPortData.h"
#include "ZORLayoutCast.h"
#include "ZORLayoutRoute.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

#include <algorithm>

using ZORLayoutRoute::FrameOf;

namespace {

/// The answer of every product that has a route in its shape.
class ZOREL3dRoute : public ZORIL3dRoute {
  ZOR_DECLARE_CLASS(ZOREL3dRoute);

  // The count is written even on failure, as 0. The result code tells a product without a route
  // (E_FAIL) from a route that has no nodes yet (S_OK with 0).
  HRESULT GetNumberOfNodes(int& oCount) const override
  {
    oCount = static_cast<int>(m_Nodes().size());
    return m_Holds() ? S_OK : E_FAIL;
  }

  HRESULT ListNodes(ZORListValZORISpecObject_var& olNodes) const override
  {
    olNodes.RemoveAll();
    for (ZORFeature* pNode : m_Nodes()) olNodes.Append(pNode);
    return m_Holds() ? S_OK : E_FAIL;
  }

  HRESULT GetNode(const int& iIndex, ZORISpecObject_var& ospNode) const override
  {
    ospNode = m_Node(iIndex);
    return ospNode ? S_OK : E_INVALIDARG;
  }

  // A branch counts its own control points, while a sweep leaves the search to its spline. On a
  // branch, a feature that is no control point, or one of another branch, gives index 0 and
  // E_FAIL.
  HRESULT LocateNode(const ZORBaseUnknown* ipNode, int& oIndex) const override
  {
    oIndex = 0;
    if (const ZOREbmBranchFeature* pBranch = m_Branch()) {
      const auto* pPoint = dynamic_cast<const ZOREbmControlPointFeature*>(ZORFeature::Of(ipNode));
      oIndex = pPoint ? pBranch->PositionOf(pPoint) : 0;
      return oIndex ? S_OK : E_FAIL;
    }
    const ZOROmxQIPtr<ZORIGSMSpline> qiCurve = m_Curve();
    return qiCurve ? qiCurve->GetPosition(ZORFeature::Of(ipNode), oIndex) : E_FAIL;
  }

  // The position data does the connecting by itself. The remaining arguments are ignored, and the
  // list of moved nodes comes back empty whatever Connect does.
  HRESULT ConnectPart(const ZORL3dPartPositionData* ipPosition, ZORRawCollint& olMovedNodes, const ZORBaseUnknown*, int,
                      int, int, const ZORBaseUnknown*, bool, int, const ZORBaseUnknown*) override
  {
    olMovedNodes.RemoveAll();
    return ipPosition ? ipPosition->Connect() : E_INVALIDARG;
  }

  // The three output lists run in parallel: entry i of each describes the same connection. They
  // are emptied before the arguments are checked, so a failed call leaves no old entries behind.
  HRESULT ListNodeConnections(bool, bool, bool, std::unique_ptr<ZORListValZORBaseUnknown_var>& oplObjects,
                              ZORRawCollint& olNodes, const ZORBaseUnknown*, ZORListValZORBaseUnknown_var& olPorts,
                              const ZORBaseUnknown* ipOccurrence) const override
  {
    oplObjects = std::make_unique<ZORListValZORBaseUnknown_var>();
    olNodes.RemoveAll();
    olPorts.RemoveAll();
    if (!ipOccurrence) return E_INVALIDARG;
    if (!m_Holds()) return E_FAIL;

    // Connections whose own element is neither a node nor an end port get index 0 from m_NodeOf
    // and are left out.
    std::vector<std::pair<int, ZORConnectionEnd>> atNodes;
    for (const ZORConnectionView& view : ZORConnectionStore::List(ipOccurrence))
      if (const int index = m_NodeOf(view.ownElement)) atNodes.emplace_back(index, view.other);
    // The stable sort orders by node and keeps the store's order among connections at the same
    // node.
    std::ranges::stable_sort(atNodes, {}, &std::pair<int, ZORConnectionEnd>::first);
    for (const auto& [index, other] : atNodes) {
      oplObjects->Append(other.product);
      olNodes.Append(index);
      olPorts.Append(other.element);
    }
    return S_OK;
  }

  HRESULT GetGeomRoute(ZORBaseUnknown_var& ospGeomRoute) const override { return ZORGive(m_Sweep(), ospGeomRoute); }

  HRESULT IsFlexible(bool& obFlexible, ZORISpecObject_var& ospFlexCurve) const override
  {
    // A branch of the newer model is a flexible curve of its own.
    ZORFeature* pCurve = m_Branch() ? m_Branch() : m_Curve();
    // Any curve that is not of the canonic type counts as flexible. The curve is handed out only
    // in that case, but S_OK is also given for a canonic one.
    obFlexible = pCurve && !pCurve->IsAKindOf(ZORCanonicCurveType);
    ospFlexCurve = obFlexible ? pCurve : nullptr;
    return pCurve ? S_OK : E_FAIL;
  }

  HRESULT GetGlobalBendRadius(double& odRadius) const override
  {
    const ZORMainSweep* pSweep = m_Sweep();
    odRadius = pSweep ? pSweep->Millimetres(ZORLayoutRoute::BendRadius) : 0.0;
    return pSweep ? S_OK : E_FAIL;
  }

  // Reads the node's own radius and does not fall back to the global one. E_INVALIDARG means there
  // is no such node, E_FAIL that the node has no radius of its own; m_Setback turns to the global
  // radius on such a failure.
  HRESULT GetBendRadius(const int& iIndex, double& odRadius) const override
  {
    odRadius = 0.0;
    const ZORFeature* pNode = m_Node(iIndex);
    if (!pNode) return E_INVALIDARG;
    const ZORIKpxParm* pRadius = pNode->Parameter(ZORLayoutRoute::BendRadius);
    if (!pRadius || !pRadius->IsSet()) return E_FAIL;
    odRadius = pNode->Millimetres(ZORLayoutRoute::BendRadius);
    return S_OK;
  }

  HRESULT AddPoint(const ZORISpecObject* ipPoint, int iPosition) override
  {
    const ZORFeature* pPoint = ZORFeature::Of(ipPoint);
    ZORMainSweep* pSweep = m_Sweep();
    const ZOROmxQIPtr<ZORIGSMSpline> qiCurve = m_Curve();
    if (!pSweep || !qiCurve) return E_FAIL;
    // The point must live in the sweep's own container, since the curve takes it as an input
    // beside its other points.
    if (!pPoint || !pPoint->IsAKindOf("GSMPoint") || pPoint->Container() != pSweep->Container()) return E_INVALIDARG;
    // A position of -1 appends: with three nodes it becomes 4, the place after the last. Other
    // values go to the spline as they are.
    const int position = iPosition == -1 ? static_cast<int>(m_Nodes().size()) + 1 : iPosition;
    ZOR_TRY(qiCurve->AddBefore(ipPoint, position));
    pSweep->MarkStale();
    return S_OK;
  }

  HRESULT RemovePoint(const int& iIndex) override
  {
    // m_Curve is non-null only when there is a sweep, which is why m_Sweep is used below without a
    // check.
    const ZOROmxQIPtr<ZORIGSMSpline> qiCurve = m_Curve();
    if (!qiCurve) return E_FAIL;
    ZOR_TRY(qiCurve->Remove(iIndex));
    m_Sweep()->MarkStale();
    return S_OK;
  }

  // Segment i runs from node i to node i + 1, so four nodes give segments 1 to 3 and segment 4 is
  // refused.
  HRESULT GetSegmentEnds(const ZORBaseUnknown* ipContext, const int& iSegment, ZORMathPoint& oStart,
                         ZORMathPoint& oEnd) const override
  {
    const auto corners = m_Corners(ipContext);
    if (!corners) return E_FAIL;
    if (iSegment < 1 || iSegment >= static_cast<int>(corners->size())) return E_INVALIDARG;
    oStart = (*corners)[iSegment - 1];
    oEnd = (*corners)[iSegment];
    return S_OK;
  }

  HRESULT GetSegmentSectionVector(const ZORBaseUnknown* ipContext, const int& iSegment,
                                  ZORMathVector& oVector) const override
  {
    ZORMathPoint start;
    ZORMathPoint end;
    ZOR_TRY(GetSegmentEnds(ipContext, iSegment, start, end));
    // The section vector is worked out from the segment's direction in the product's own frame and
    // then turned back. It therefore turns with the occurrence instead of depending on how the
    // product is placed.
    const ZORMathTransformation frame = FrameOf(ipContext);
    oVector = frame * ZORMathVector(ZORL3gSectionVector(frame.Inverse() * (end - start)));
    return S_OK;
  }

  // The first segment within the resolution wins, so a point on the corner between segments 1 and
  // 2 belongs to segment 1.
  HRESULT GetSegmentIndex(const ZORBaseUnknown* ipContext, const ZORMathPoint& iPoint, int& oSegment) const override
  {
    oSegment = 0;
    const auto corners = m_Corners(ipContext);
    if (!corners) return E_FAIL;
    for (std::size_t i = 1; i < corners->size(); ++i)
      if (s_Distance((*corners)[i - 1], (*corners)[i], iPoint) <= ZORResolution) {
        oSegment = static_cast<int>(i);
        return S_OK;
      }
    return E_FAIL;
  }

  HRESULT GetStraightPart(const ZORBaseUnknown* ipContext, const ZORMathPoint& iPoint, int& oSegment,
                          ZORMathPoint& oStart, ZORMathPoint& oEnd) const override
  {
    ZOR_TRY(GetSegmentIndex(ipContext, iPoint, oSegment));
    // The corners are known to exist here, because GetSegmentIndex has just found a segment among
    // them.
    const auto corners = m_Corners(ipContext);
    const ZORMathPoint& start = (*corners)[oSegment - 1];
    const ZORMathPoint& end = (*corners)[oSegment];
    const ZORMathDirection along = end - start;
    // Each end is drawn in by the setback of its own node. A segment 100 long with a setback of 10
    // at both nodes has its straight part from 10 to 90.
    oStart = start + along * m_Setback(*corners, oSegment);
    oEnd = end - along * m_Setback(*corners, oSegment + 1);
    return S_OK;
  }

private:
  /// Null once the route is gone from the shape.
  ZORMainSweep* m_Sweep() const { return ZORLayoutRoute::FindSweep(this); }
  ZORFeature* m_Curve() const { return m_Sweep() ? m_Sweep()->GetCurve() : nullptr; }
  /// The flexible branch of the newer model that stands in place of a sweep; null when there is a sweep or none.
  ZOREbmBranchFeature* m_Branch() const { return m_Sweep() ? nullptr : ZORLayoutRoute::FindBranch(this); }
  bool m_Holds() const { return m_Sweep() || m_Branch(); }
  /// The points of the sweep's curve, or the control points of the branch, read anew on each call.
  std::vector<ZORFeature*> m_Nodes() const
  {
    std::vector<ZORFeature*> nodes;
    if (const ZORMainSweep* pSweep = m_Sweep())
      for (const auto& srNode : ZORLayoutRoute::Nodes(*pSweep)) nodes.push_back(srNode.Get());
    else if (const ZOREbmBranchFeature* pBranch = ZORLayoutRoute::FindBranch(this))
      nodes.assign(pBranch->ControlPoints().begin(), pBranch->ControlPoints().end());
    return nodes;
  }

  /// The node that a connection holds: the node itself, or the port of an end; 0 for anything else.
  int m_NodeOf(const ZORBaseUnknown* ipElement) const
  {
    // Ports are compared only after the element fails as a node itself. The start port maps to
    // node 1 and the end port to the last node, so with five nodes the end port gives 5. A route
    // without nodes gives 0 for both.
    int index = 0;
    if (SUCCEEDED(LocateNode(ipElement, index))) return index;
    const ZORIPLMPort_var spPort(ipElement);
    const ZOROmxQIPtr<ZORIEngSweep> qiSweep(m_Sweep());
    ZORISpecObject_var spStart, spEnd;
    // A branch of the newer model has its end ports on the axis systems of its ends.
    if (const ZOREbmBranchFeature* pBranch = m_Branch()) {
      spStart = pBranch->Axis(false);
      spEnd = pBranch->Axis(true);
    } else if (!qiSweep || FAILED(qiSweep->GetPorts(spStart, spEnd))) {
      return 0;
    }
    if (!spPort) return 0;
    const int count = static_cast<int>(m_Nodes().size());
    if (ZORComCmp(ZORFindPortOfGeometry(spStart), spPort)) return count > 0 ? 1 : 0;
    if (ZORComCmp(ZORFindPortOfGeometry(spEnd), spPort)) return count;
    return 0;
  }

  ZORFeature* m_Node(int iIndex) const
  {
    const auto nodes = m_Nodes();
    return iIndex >= 1 && iIndex <= static_cast<int>(nodes.size()) ? nodes[iIndex - 1] : nullptr;
  }

  /// The node positions in the context's frame; none when a node has no position.
  std::optional<std::vector<ZORMathPoint>> m_Corners(const ZORBaseUnknown* ipContext) const
  {
    const ZORMathTransformation frame = FrameOf(ipContext);
    std::vector<ZORMathPoint> corners;
    for (ZORFeature* pNode : m_Nodes()) {
      const auto* pControlPoint = dynamic_cast<const ZOREbmControlPointFeature*>(pNode);
      const auto place = pControlPoint               ? std::optional(pControlPoint->Position())
                         : pNode && !pNode->IsNull() ? ZORPointOf(pNode->Result())
                                                     : std::nullopt;
      // One node without a position voids the whole list. Leaving it out would shift the numbers
      // of the nodes and segments after it.
      if (!place) return std::nullopt;
      corners.push_back(frame * *place);
    }
    return corners;
  }

  /// How far before and after the node its bend begins and ends; 0 at the ends and where the route runs straight.
  double m_Setback(const std::vector<ZORMathPoint>& iCorners, int iNode) const
  {
    // Neighbours that coincide with the node give no direction, so the search steps outwards past
    // them on both sides. When it runs off either end, the node has no bend and the setback is 0.
    const int count = static_cast<int>(iCorners.size());
    int previous = iNode - 1;
    while (previous >= 1 && iCorners[previous - 1].DistanceTo(iCorners[iNode - 1]) <= ZORResolution) --previous;
    int next = iNode + 1;
    while (next <= count && iCorners[next - 1].DistanceTo(iCorners[iNode - 1]) <= ZORResolution) ++next;
    if (previous < 1 || next > count) return 0.0;

    double radius = 0.0;
    // On a branch the global radius is 0 as well, so a control point without its own radius gets
    // no setback.
    if (FAILED(GetBendRadius(iNode, radius))) GetGlobalBendRadius(radius);
    const ZORMathVector incoming = iCorners[iNode - 1] - iCorners[previous - 1];
    const double angle = incoming.GetAngleTo(iCorners[next - 1] - iCorners[iNode - 1]);
    // This is the tangent length of an arc. A radius of 10 at a right-angle turn gives 10 *
    // tan(45°) = 10, and a straight run has angle 0 and gives 0.
    return radius * std::tan(angle / 2.0);
  }

  static double s_Distance(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, const ZORMathPoint& iPoint)
  {
    const ZORMathVector along = iEnd - iStart;
    const double length = along.Norm();
    // A segment of no length would be divided by below, so it is measured as a point.
    if (length <= ZORResolution) return iStart.DistanceTo(iPoint);
    // Clamping keeps the foot of the perpendicular on the segment. From 0 to 10 along one axis, a
    // point at 12 is projected to 12, held at 10, and is 2 away.
    const double place = std::clamp((iPoint - iStart) * along / length, 0.0, length);
    return (iStart + along * (place / length)).DistanceTo(iPoint);
  }
};

/// Every product answers for its reference's shape, when that holds a route.
int HasRoute(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORLayoutRoute::FindSweep(ipObject) || ZORLayoutRoute::FindBranch(ipObject);
}

} // namespace

// The same class serves all three kinds of object. HasRoute is the condition on each, so a product
// without a sweep or branch does not offer the interface.
ZOR_REGISTER_EXTENSION(ZOREL3dRoute, ZORIL3dRoute, "PCCMemQLMReference", "QLMOccurrence", "ZORApplicationExtension");
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIL3dRoute, HasRoute);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIL3dRoute, HasRoute);
ZOR_REGISTER_CONDITION("ZORApplicationExtension", ZORIL3dRoute, HasRoute);

// An object that is not both movable and an occurrence gets the default transformation, so its
// positions stay in the part's own coordinates.
ZORMathTransformation ZORLayoutRoute::FrameOf(const ZORBaseUnknown* ipContext)
{
  ZORMathTransformation frame;
  if (const ZOROmxQIPtr<ZORIFluMovable> qiMovable = ipContext; qiMovable && ZORAnswers<ZORIPLMNavOccurrence>(ipContext))
    qiMovable->GetPosition(frame, true);
  return frame;
}

// Takes the first branch that is not null, in the order of representations, then of the part's
// children, then of the set. Further branches are not looked at.
ZOREbmBranchFeature* ZORLayoutRoute::FindBranch(const ZORBaseUnknown* ipObject)
{
  const auto qiReference = ZORReference::Of(ipObject);
  if (!qiReference) return nullptr;
  for (const auto& srRepresentation : ZORRepresentation::ListOf(*qiReference))
    for (const auto& srChild : srRepresentation->GetContainer().Part().Children())
      if (const auto* pSet = ZORLayoutCast<const ZOREbmBranchSetFeature>(srChild.Get()))
        for (ZOREbmBranchFeature* pBranch : pSet->Branches())
          if (!pBranch->IsNull()) return pBranch;
  return nullptr;
}
