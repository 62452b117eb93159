#include "ZOREFluFlexibleRouteOcc.h"

#include "ZORBody.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

#include <algorithm>
#include <map>
#include <vector>

/// What the routing-element edits need to move the control points where insulations end, and attach them again.
namespace {

/// An insulation and its extremity at one control point.
struct InsulationEnd {
  ZORBaseUnknown_var spInsulation;
  ZORBaseUnknown_var spExtremity;
};
using InsulationEnds = std::vector<InsulationEnd>;

/// What the route tells of the insulations at one control point.
struct InsulationsAtPoint {
  bool bInsulated = false;
  int nInsulations = 0;
  int nExtremities = 0;
  InsulationEnds ends; ///< only when each insulation comes with its extremity

  bool Paired() const { return nInsulations == nExtremities; }
};

/// The insulations of the route that end at the control point, and the route's own result.
HRESULT ListInsulationsAt(const ZORIL3dInsulatedRoute& iRoute, const ZORBaseUnknown* ipCP, InsulationsAtPoint& oAt)
{
  oAt = {};
  ZOROwningList<> ListPUnkInsulations, ListPUnkInsulationExtremities;
  const HRESULT hr =
      iRoute.GetInsulationsAtPoint(ipCP, oAt.bInsulated, ListPUnkInsulations, ListPUnkInsulationExtremities);
  if (FAILED(hr)) return hr;
  oAt.nInsulations = ListPUnkInsulations.Size();
  oAt.nExtremities = ListPUnkInsulationExtremities.Size();
  if (oAt.Paired())
    for (int i = 1; i <= ListPUnkInsulations.Size(); ++i)
      oAt.ends.push_back({ListPUnkInsulations[i], ListPUnkInsulationExtremities[i]});
  return hr;
}

/// Which checks of a reconnection report, at its caller's place: none, all, or all but the query of the insulation.
enum class ReconnectReport { None, All, AllButInsulationQuery };

/// Moves the end of the insulation onto the control point of the route, and on by the offset (metres) if given.
HRESULT Reconnect(const InsulationEnd& iEnd, const ZORBaseUnknown* ipCP, const ZORBaseUnknown* ipRoute,
                  const double* ipOffset = nullptr, ReconnectReport iReport = ReconnectReport::None,
                  ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIL3dInsulationRoute> qiInsulation(iEnd.spInsulation);
  if (!qiInsulation) {
    if (iReport == ReconnectReport::All) ZOR_TRACE("!qiInsulation");
    return E_FAIL;
  }
  const ZORBaseUnknown* srInsulationExtremity = iEnd.spExtremity;
  if (!srInsulationExtremity) {
    if (iReport != ReconnectReport::None) ZOR_TRACE("!srInsulationExtremity");
    return E_FAIL;
  }
  return qiInsulation->ReconnectExtremity(srInsulationExtremity, ipCP, ipRoute, ipOffset);
}

HRESULT ReconnectAll(const InsulationEnds& iEnds, const ZORBaseUnknown* ipCP, const ZORBaseUnknown* ipRoute)
{
  for (const InsulationEnd& end : iEnds) ZOR_TRY(Reconnect(end, ipCP, ipRoute));
  return S_OK;
}

/// Whether a connection's target designates that end of the route: the segment extremity or the feature that
/// represents it, as a connection's descriptor names it.
bool DesignatesEnd(const ZORBaseUnknown* ipTarget, const ZORBaseUnknown* ipExtremity)
{
  if (ZORComCmp(ipTarget, ipExtremity)) return true;
  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiExtremity(ipExtremity);
  ZOROmxSR<ZORBaseUnknown> srRepresentation;
  return qiExtremity && SUCCEEDED(qiExtremity->GetRepresentation(srRepresentation)) &&
         ZORComCmp(srRepresentation, ipTarget);
}

/// Whether the control point is the first or the last of the route.
bool IsRouteEnd(const ZORIFluFlexibleRouteOccHelper& iHelper, ZORIEbmControlPoint* ipCP, HRESULT& ohr)
{
  unsigned char bIsStart = 0, bIsEnd = 0;
  ohr = iHelper.IsExtremityCP(ipCP, bIsStart, bIsEnd);
  return SUCCEEDED(ohr) && (bIsStart || bIsEnd);
}

/// The insulations at each control point of a list, under its position from 1; positions without any are left out.
HRESULT RecordInsulations(const ZORIL3dInsulatedRoute& iRoute, const ZOROmxList<ZORIEbmControlPoint>& ilPoints,
                          std::map<int, InsulationEnds>& oRecorded)
{
  for (int i = 1; i <= ilPoints.Size(); ++i) {
    if (!ilPoints[i]) return E_FAIL;
    InsulationsAtPoint at;
    ZOR_TRY(ListInsulationsAt(iRoute, ilPoints[i], at));
    if (!at.Paired()) return E_FAIL;
    if (at.bInsulated) oRecorded[i] = std::move(at.ends);
  }
  return S_OK;
}

const InsulationEnds& RecordedAt(const std::map<int, InsulationEnds>& iRecorded, int iPosition)
{
  static const InsulationEnds none;
  const auto found = iRecorded.find(iPosition);
  return found == iRecorded.end() ? none : found->second;
}

/// Where an insulation goes when a support takes the place of the inner point it ended at.
enum SupportPointForInsulation { SupportEntry = 1, SupportExit = 2 };

/// An insulation of the replaced routing element, with the control point it ended at.
struct ReplacedEnd {
  InsulationEnd end;
  ZOROmxSR<ZORIEbmControlPoint> srControlPoint;
  bool bRouteEnd = false;
  SupportPointForInsulation supportPoint = SupportEntry;
};

/// The place of a control point along the curve, as a share of its length; E_FAIL outside the curve.
HRESULT GetRatio(const ZORBody* ipCurveBody, const ZORIEbmControlPoint* ipCP, double& odRatio)
{
  ZOR_TRACE_AS("ZOREFluFlexibleRouteOcc::ReplaceRoutingElement");
  ZORMathPoint position;
  const HRESULT hr = ipCP->GetMathPosition(position);
  ZOR_RETURN_IF(FAILED(hr), hr);
  ZOR_TRY(ZORYraGeometryServices::GetRatioFromMathPoint(ipCurveBody, position, odRatio));
  ZOR_RETURN_IF(odRatio < 0.0 || odRatio > 1.0, E_FAIL);
  return S_OK;
}

/// For each insulation that ends at an inner point, the point of the support it goes to: the exit when its other
/// end lies before that point along the curve, else the entry.
HRESULT ChooseSupportPoints(const ZORIFluFlexibleRouteReference& iReference,
                            const ZORIFluFlexibleRouteOccHelper& iHelper, std::vector<ReplacedEnd>& ioReplaced)
{
  ZOR_TRACE_AS("ZOREFluFlexibleRouteOcc::ReplaceRoutingElement");
  ZOROmxSR<ZORBody> srCurveBody;
  HRESULT hr = iReference.GetCurveBody(srCurveBody);
  ZOR_RETURN_IF(FAILED(hr) || !srCurveBody, FAILED(hr) ? hr : E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lRoutePoints;
  hr = iHelper.GetControlPoints(lRoutePoints);
  ZOR_RETURN_IF(FAILED(hr), hr);
  const int iListOfTotalNumCPInFlex = lRoutePoints.Size();
  ZOR_RETURN_IF((2 > iListOfTotalNumCPInFlex), E_FAIL);

  for (ReplacedEnd& replaced : ioReplaced) {
    if (replaced.bRouteEnd) continue;
    double dTargetRatio = 0.0;
    ZOR_TRY(GetRatio(srCurveBody, replaced.srControlPoint, dTargetRatio));
    const ZOROmxQIPtr<ZORIL3dInsulationRoute> qiInsulation(replaced.end.spInsulation);
    if (!qiInsulation) return E_FAIL;
    ZORL3dInsulationEnd first, second;
    if (FAILED(qiInsulation->GetExtremities(first, second)) || !first.spExtremity || !second.spExtremity) return E_FAIL;
    const auto onRoute = [&](int iPosition) { return iPosition >= 1 && iPosition <= iListOfTotalNumCPInFlex; };
    if (!onRoute(first.position) || !onRoute(second.position)) return E_FAIL;
    // An insulation that names neither of its ends here cannot be placed: refuse before the route changes.
    ZORIEbmControlPoint* qIOtherExtremityCP =
        ZORComCmp(first.spExtremity, replaced.end.spExtremity)    ? lRoutePoints[second.position].Get()
        : ZORComCmp(second.spExtremity, replaced.end.spExtremity) ? lRoutePoints[first.position].Get()
                                                                  : nullptr;
    ZOR_RETURN_IF(!qIOtherExtremityCP, E_FAIL);
    double dOtherRatio = 0.0;
    ZOR_TRY(GetRatio(srCurveBody, qIOtherExtremityCP, dOtherRatio));
    replaced.supportPoint = dOtherRatio < dTargetRatio ? SupportExit : SupportEntry;
  }
  return S_OK;
}

/// Half the length of a support, in metres, with its entry and exit points.
HRESULT FindSupportPoints(const ZOROmxList<ZORIEbmControlPoint>& ilNewPoints,
                          ZOROmxSR<ZORIEbmControlPoint>& srSupportEntryCP,
                          ZOROmxSR<ZORIEbmControlPoint>& srSupportExitCP, double& odOffset)
{
  ZOR_TRACE_AS("ZOREFluFlexibleRouteOcc::ReplaceRoutingElement");
  HRESULT hr = S_OK;
  for (const ZOROmxSR<ZORIEbmControlPoint>& qiEbmCurrCP : ilNewPoints) {
    ZOR_RETURN_IF(!qiEbmCurrCP, E_FAIL);
    ZOROmxSR<ZORIKpxParm> srPointType;
    hr = qiEbmCurrCP->GetType(srPointType);
    ZOR_RETURN_IF(FAILED(hr) || !srPointType, E_FAIL);
    const ZORUnicodeString uType = srPointType->AsString();
    if (uType.Compare(ZOREbm::Enumere::ControlPointTypeEnum::SupportEntryPoint) > 0)
      srSupportEntryCP = qiEbmCurrCP;
    else if (uType.Compare(ZOREbm::Enumere::ControlPointTypeEnum::SupportExitPoint) > 0)
      srSupportExitCP = qiEbmCurrCP;
  }
  ZOR_RETURN_IF(!srSupportEntryCP || !srSupportExitCP, E_FAIL);
  ZORMathPoint entry, exit;
  hr = srSupportEntryCP->GetMathPosition(entry);
  if (SUCCEEDED(hr)) hr = srSupportExitCP->GetMathPosition(exit);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  odOffset = entry.DistanceTo(exit) / 2.0 / 1000.0;
  return S_OK;
}

/// Attaches the insulations again after the replacement: those of an inner point replaced by a support to its entry
/// or exit point, the others to each new control point that fits (so the last one keeps them).
HRESULT ReconnectReplaced(const ZORIFluFlexibleRouteOccHelper& iHelper,
                          const ZOROmxList<ZORIEbmControlPoint>& ilNewPoints, const std::vector<ReplacedEnd>& iReplaced,
                          bool ibSupport, const ZORBaseUnknown* ipRoute)
{
  ZOR_TRACE_AS("ZOREFluFlexibleRouteOcc::ReplaceRoutingElement");
  const auto toSupport = [ibSupport](const ReplacedEnd& iEnd) { return ibSupport && !iEnd.bRouteEnd; };
  if (std::any_of(iReplaced.begin(), iReplaced.end(), toSupport)) {
    ZOROmxSR<ZORIEbmControlPoint> srSupportEntryCP, srSupportExitCP;
    double dOffset = 0.0;
    ZOR_TRY(FindSupportPoints(ilNewPoints, srSupportEntryCP, srSupportExitCP, dOffset));
    for (const ReplacedEnd& replaced : iReplaced) {
      if (!toSupport(replaced)) continue;
      const ZORIEbmControlPoint* pPoint = replaced.supportPoint == SupportEntry ? srSupportEntryCP : srSupportExitCP;
      ZOR_TRY(Reconnect(replaced.end, pPoint, ipRoute, &dOffset, ReconnectReport::All, ZOR_TRACE_HERE));
    }
  }
  for (const ZOROmxSR<ZORIEbmControlPoint>& qiUnkTargetCP : ilNewPoints) {
    ZOR_RETURN_IF(!qiUnkTargetCP, E_FAIL);
    if (ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(qiUnkTargetCP)) continue;
    HRESULT hr = S_OK;
    const bool bRouteEnd = IsRouteEnd(iHelper, qiUnkTargetCP, hr);
    for (const ReplacedEnd& replaced : iReplaced) {
      if (toSupport(replaced) || (replaced.bRouteEnd && !bRouteEnd)) continue;
      ZOR_TRY(Reconnect(replaced.end, qiUnkTargetCP, ipRoute, nullptr, ReconnectReport::All, ZOR_TRACE_HERE));
    }
  }
  return S_OK;
}

} // namespace

HRESULT ZOREFluFlexibleRouteOcc::AddConnection(ZOREbmProxyCNXCommon* ipConnectionInfoToAdd,
                                               ZOROmxSR<ZORIEbmRoutingElement>& osrNewRoutingElement)
{
  ZOR_RETURN_IF(!ipConnectionInfoToAdd || osrNewRoutingElement, E_INVALIDARG);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  HRESULT hr = GetFlexibleRouteReference(srFlexibleRouteRef);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexibleRouteRef, E_FAIL);

  ZOROmxSR<ZORIEbmControlPoint> srStartCP, srEndCP;
  hr = srFlexibleRouteRef->GetRouteExtremitiesCP(srStartCP, srEndCP);
  if (FAILED(hr) || !srStartCP || !srEndCP) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srStartExtremity, srEndExtremity;
  hr = srFlexibleRouteRef->GetRouteExtremities(srStartExtremity, srEndExtremity);
  ZOR_RETURN_IF(FAILED(hr) || !srStartExtremity || !srEndExtremity, E_FAIL);

  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srVODSegmentExtremityToAdd;
  hr = ipConnectionInfoToAdd->GetData(srVODSegmentExtremityToAdd);
  ZOR_RETURN_IF(FAILED(hr) || !srVODSegmentExtremityToAdd, E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srCbuTargetFeature;
  hr = srVODSegmentExtremityToAdd->GetDesignatedObject(ZORBaseUnknown::ClassId(), srCbuTargetFeature.VoidOut());
  ZOR_RETURN_IF(FAILED(hr) || !srCbuTargetFeature, E_FAIL);

  ZORIEbmControlPoint* srExtremityCP = DesignatesEnd(srCbuTargetFeature, srStartExtremity) ? srStartCP.Get()
                                       : DesignatesEnd(srCbuTargetFeature, srEndExtremity) ? srEndCP.Get()
                                                                                           : nullptr;
  ZOR_RETURN_IF(!srExtremityCP, E_FAIL);

  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulatedRoute(this);
  ZOR_RETURN_IF(!qiInsulatedRoute, E_FAIL);
  InsulationsAtPoint at;
  hr = ListInsulationsAt(*qiInsulatedRoute, srExtremityCP, at);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (!at.Paired()) return E_FAIL;

  hr = srFlexibleRouteRef->AddConnection(ipConnectionInfoToAdd, osrNewRoutingElement);
  ZOR_RETURN_IF(FAILED(hr) || !osrNewRoutingElement, E_FAIL);
  if (!at.bInsulated) return S_OK;

  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiFlexRoutOCCHelper(this);
  ZOR_RETURN_IF(!qiFlexRoutOCCHelper, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lNewPoints;
  if (FAILED(osrNewRoutingElement->GetControlPoints(lNewPoints)) || lNewPoints.Size() == 0) return E_FAIL;
  for (const ZOROmxSR<ZORIEbmControlPoint>& qiUnkCP : lNewPoints) {
    ZOR_RETURN_IF(!qiUnkCP, E_FAIL);
    if (!IsRouteEnd(*qiFlexRoutOCCHelper, qiUnkCP, hr)) continue;
    // The last insulation first, as the route lists them.
    for (auto end = at.ends.rbegin(); end != at.ends.rend(); ++end) {
      hr = Reconnect(*end, qiUnkCP, this, nullptr, ReconnectReport::AllButInsulationQuery);
      ZOR_RETURN_IF(FAILED(hr), hr);
    }
  }
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteOcc::IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate) const
{
  ZOR_RETURN_IF(!ipIRoutingElementToIsolate, E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lPoints;
  if (FAILED(ipIRoutingElementToIsolate->GetControlPoints(lPoints)) || lPoints.Size() == 0) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulatedRoute(this);
  if (!qiInsulatedRoute) return E_FAIL;
  std::map<int, InsulationEnds> recorded;
  ZOR_TRY(RecordInsulations(*qiInsulatedRoute, lPoints, recorded));

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  if (FAILED(GetFlexibleRouteReference(srFlexibleRouteRef)) || !srFlexibleRouteRef) return E_FAIL;
  ZOROmxIter<ZORIEbmRoutingElement> itNewElements;
  if (FAILED(srFlexibleRouteRef->IsolateRoutingElement(ipIRoutingElementToIsolate, itNewElements))) return E_FAIL;

  int k = 0;
  while (ZORIEbmRoutingElement* pNewElement = itNewElements.Next()) {
    const InsulationEnds& ends = RecordedAt(recorded, ++k);
    ZOROmxList<ZORIEbmControlPoint> lNewPoints;
    if (FAILED(pNewElement->GetControlPoints(lNewPoints)) || lNewPoints.Size() != 1) return E_FAIL;
    ZOR_TRY(ReconnectAll(ends, lNewPoints.First(), this));
  }
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteOcc::IsolateRoutingElements() const
{
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(this);
  if (!qiHelper) return E_FAIL;
  ZOROmxList<ZORIEbmControlPoint> lPoints;
  if (FAILED(qiHelper->GetControlPoints(lPoints)) || lPoints.Size() == 0) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulatedRoute(this);
  if (!qiInsulatedRoute) return E_FAIL;
  std::map<int, InsulationEnds> recorded;
  ZOR_TRY(RecordInsulations(*qiInsulatedRoute, lPoints, recorded));

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  if (FAILED(GetFlexibleRouteReference(srFlexibleRouteRef)) || !srFlexibleRouteRef) return E_FAIL;
  if (FAILED(srFlexibleRouteRef->IsolateRoutingElements())) return E_FAIL;

  ZOROmxList<ZORIEbmControlPoint> lNewPoints;
  if (FAILED(qiHelper->GetControlPoints(lNewPoints)) || lNewPoints.Size() != lPoints.Size()) return E_FAIL;
  for (int k = 1; k <= lNewPoints.Size(); ++k) {
    if (!lNewPoints[k]) return E_FAIL;
    ZOR_TRY(ReconnectAll(RecordedAt(recorded, k), lNewPoints[k], this));
  }
  srFlexibleRouteRef->Update();
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteOcc::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElementToReplace,
                                                       ZOREbmProxyCommon* ipProxyNew)
{
  ZOR_RETURN_IF(!iosrRoutingElementToReplace || !ipProxyNew, E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lOldPoints;
  if (FAILED(iosrRoutingElementToReplace->GetControlPoints(lOldPoints)) || lOldPoints.Size() == 0) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiFlexRoutOCCHelper(this);
  ZOR_RETURN_IF(!qiFlexRoutOCCHelper, E_FAIL);
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulatedRoute(this);
  ZOR_RETURN_IF(!qiInsulatedRoute, E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  HRESULT hr = GetFlexibleRouteReference(srFlexibleRouteRef);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexibleRouteRef, E_FAIL);
  const bool bSupport = ipProxyNew->IsAKindOf("ZOREbmProxyRESupport");

  // Every control point of the old element may carry insulations: collect them all, so none is left behind.
  std::vector<ReplacedEnd> replaced;
  for (const ZOROmxSR<ZORIEbmControlPoint>& srOldPoint : lOldPoints) {
    if (!srOldPoint) return E_FAIL;
    InsulationsAtPoint at;
    if (FAILED(ListInsulationsAt(*qiInsulatedRoute, srOldPoint, at)) || !at.bInsulated) continue;
    if (at.nInsulations == 0) return E_FAIL;
    ZOR_RETURN_IF_TEXT(!at.Paired(), "(ListPUnkInsulations.Size() != ListPUnkInsulationExtremities.Size())", E_FAIL);
    const bool bRouteEnd = IsRouteEnd(*qiFlexRoutOCCHelper, srOldPoint, hr);
    ZOR_RETURN_IF(FAILED(hr), hr);
    for (InsulationEnd& end : at.ends) replaced.push_back({std::move(end), srOldPoint, bRouteEnd});
  }

  const bool bInnerEnd =
      std::any_of(replaced.begin(), replaced.end(), [](const ReplacedEnd& iEnd) { return !iEnd.bRouteEnd; });
  if (bSupport && bInnerEnd) ZOR_TRY(ChooseSupportPoints(*srFlexibleRouteRef, *qiFlexRoutOCCHelper, replaced));

  if (FAILED(srFlexibleRouteRef->ReplaceRoutingElement(iosrRoutingElementToReplace, ipProxyNew)) ||
      !iosrRoutingElementToReplace)
    return E_FAIL;
  if (replaced.empty()) return S_OK;

  ZOROmxList<ZORIEbmControlPoint> lNewPoints;
  if (FAILED(iosrRoutingElementToReplace->GetControlPoints(lNewPoints)) || lNewPoints.Size() == 0) return E_FAIL;
  return ReconnectReplaced(*qiFlexRoutOCCHelper, lNewPoints, replaced, bSupport, this);
}
