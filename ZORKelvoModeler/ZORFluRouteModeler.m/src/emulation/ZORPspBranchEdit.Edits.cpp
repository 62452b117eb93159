/*
 * Adds, connects, replaces and isolates the routing elements of a branch. An addition turns its
 * reference routing element into an index in the spline, makes an empty routing element and hands
 * both to the creator that fits the class of the record. A connection takes its place from an
 * extremity of the branch instead. Replacing and isolating are a removal followed by additions, so
 * they read the neighbours and check their input first: once the old routing element is gone, a
 * neighbour is what marks its place.
 */
#include "ZORPspBranchEdit.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORError.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMSpline.h"
#include "ZORIGraphicProperties.h"
#include "ZORIPLMPort.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

#include <algorithm>

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;

namespace {

/// The number of control points of a routing element; a failure when they cannot be read.
HRESULT SizeOf(const ZORIEbmRoutingElement* ipRoutingElement, int& oSize)
{
  // Cleared first, so that a failure does not leave an old count behind.
  oSize = 0;
  if (!ipRoutingElement) return E_FAIL;
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  if (FAILED(ipRoutingElement->GetControlPoints(lControlPoints))) return E_FAIL;
  oSize = lControlPoints.Size();
  return S_OK;
}

/// The neighbour of a routing element, and whether it was read.
struct Neighbour {
  // Starts as a failure, so that a neighbour nobody has read does not pass for the end of the
  // curve.
  HRESULT hr = E_FAIL;
  ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement;
  // The end of the curve is reported as S_FALSE, which is a success code, so the pointer has to be
  // tested as well.
  bool Found() const { return SUCCEEDED(hr) && srRoutingElement; }
};

Neighbour PreviousOf(const ZORIEbmRoutingElement& iRoutingElement)
{
  Neighbour previous;
  previous.hr = iRoutingElement.GetPreviousRoutingElement(previous.srRoutingElement);
  return previous;
}

Neighbour NextOf(const ZORIEbmRoutingElement& iRoutingElement)
{
  Neighbour next;
  next.hr = iRoutingElement.GetNextRoutingElement(next.srRoutingElement);
  return next;
}

} // namespace

// Gives the number of spline points that come before the new place, which is the index that
// AddAfter takes; 0 means the very start. With routing elements of 2, 1 and 3 points, the place
// after the second is 3 and the place before it is 2. Without a reference, or on a branch without
// routing elements, the index is 0.
HRESULT ZORPspBranchEdit::m_GetSplineIndex(ZORIEbmRoutingElement* ipReferenceRE,
                                           const ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements, bool iAfter,
                                           int& oIndex) const
{
  oIndex = 0;
  const int m = ilRoutingElements.Size();
  if (!ipReferenceRE || m == 0) return S_OK;
  // A count that could not be read would put the place among the points of another routing element.
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);
  int n = 0;
  ZOR_TRY(srSpline->GetSize(n));

  int c = 0;
  ZOR_TRY(SizeOf(ipReferenceRE, c));
  // At either end of the list the reference's own count is enough, and no other routing element
  // has to be read. If the last one holds 3 of 6 points, the place after it is 6 and the place
  // before it is 6 - 3 = 3.
  if (ZORComCmp(ilRoutingElements.First(), ipReferenceRE)) {
    oIndex = iAfter ? c : 0;
    return S_OK;
  }
  if (ZORComCmp(ilRoutingElements.Last(), ipReferenceRE)) {
    oIndex = iAfter ? n : n - c;
    return S_OK;
  }

  // Count from the nearer end, so that about half of the routing elements are read at most.
  const int p = ilRoutingElements.Locate(ipReferenceRE);
  // Half of the routing elements, rounded up: 3 for five of them, 2 for four.
  const int h = (m + (m % 2)) / 2;
  const bool bFromStart = p <= h;
  // From the start, the points before the place are added up; from the end, the points behind it
  // are, and their sum is taken from n. With sizes 2, 1, 3, 1, 2 and the fourth as reference, n is
  // 9 and p = 4 is above h = 3. The place after it reads the fifth alone, 9 - 2 = 7; the place
  // before it reads the fourth and fifth, 9 - 3 = 6.
  const int first = bFromStart ? 1 : (iAfter ? p + 1 : p);
  const int last = bFromStart ? (iAfter ? p : p - 1) : m;
  int sum = 0;
  for (int i = first; i <= last; ++i) {
    int size = 0;
    ZOR_TRY(SizeOf(ilRoutingElements[i], size));
    sum += size;
  }
  oIndex = bFromStart ? sum : n - sum;
  return S_OK;
}

// Goes from a port to the geometry that it publishes. The output must be empty on entry and is set
// only when every step has succeeded.
HRESULT ZORPspBranchEdit::m_GetGeometryFromPort(Descriptor* ipVODPort, ZOROmxSR<Descriptor>& osrVODGeometry) const
{
  if (!ipVODPort || osrVODGeometry) return E_INVALIDARG;
  ZORListValZORBaseUnknown_var lPath;
  if (FAILED(ipVODPort->GetPath(lPath)) || lPath.IsEmpty()) return E_FAIL;
  ZORBaseUnknown_var spPort;
  if (FAILED(ipVODPort->GetDesignatedObject(ZORBaseUnknown::ClassId(), spPort.VoidOut())) || !spPort) return E_FAIL;
  const ZOROmxQIPtr<PLMIPublication> qiPLMPublicationPort(spPort);
  ZOR_RETURN_IF(!qiPLMPublicationPort, E_FAIL);
  ZOROmxSR<Descriptor> srVODPublished;
  if (FAILED(qiPLMPublicationPort->GetPublishedDescriptor(srVODPublished)) || !srVODPublished) return E_FAIL;
  // The published descriptor gets the port's own path, so that it designates the geometry under
  // the same path as the port.
  ZOR_TRY(srVODPublished->SetPath(lPath));
  osrVODGeometry = srVODPublished;
  return S_OK;
}

ZOROmxSR<ZORBaseUnknown> ZORPspBranchEdit::m_MechanicalImport(Descriptor* ipVODSource, Descriptor* ipVODTarget) const
{
  const ZOROmxSR<ZORIFluContextManager> srFluContextMngr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srFluContextMngr, nullptr);
  ZOROmxSR<ZORBaseUnknown> srImported;
  // The context manager takes the target first and the source second, the reverse of this method's
  // own parameters.
  if (FAILED(srFluContextMngr->MechanicalImport(ipVODTarget, ipVODSource, srImported))) return nullptr;
  return srImported;
}

// A null result stands for a failure in either step, the search for the published geometry or the
// import, so the caller has to test it.
ZOROmxSR<ZORBaseUnknown> ZORPspBranchEdit::m_ImportGeometryFromPort(Descriptor* ipVODPort,
                                                                    Descriptor* ipVODTarget) const
{
  ZOROmxSR<Descriptor> srVODGeometry;
  if (FAILED(m_GetGeometryFromPort(ipVODPort, srVODGeometry)) || !srVODGeometry) return nullptr;
  return m_MechanicalImport(srVODGeometry, ipVODTarget);
}

// A null object or a missing interface is reported as a failure, whereas a ZORError thrown on the
// way still ends in S_OK.
HRESULT ZORPspBranchEdit::m_NoShowDisplayObject(ZORBaseUnknown* ipCbuObject) const
{
  ZOR_RETURN_IF(!ipCbuObject, E_INVALIDARG);
  try {
    const HXMTkCompatCtx context;
    const ZOROmxQIPtr<ZORIGraphicProperties> qiGraphicPro(ipCbuObject);
    ZOR_RETURN_IF(!qiGraphicPro, E_FAIL);
    qiGraphicPro->SetShowAttr(ZORNoShowAttr);
    const ZOROmxQIPtr<ZORIModelEvents> qiModEvnts(ipCbuObject);
    ZOR_RETURN_IF(!qiModEvnts, E_FAIL);
    // The event goes out after the attribute is set, so that a listener that looks at the object
    // finds it hidden already.
    qiModEvnts->Dispatch(ZORModifyShowAttribut(ipCbuObject, ZORNoShowAttr));
  } catch (const ZORError&) {
    // Hiding is a courtesy: a failure of the display does not fail the edit.
  }
  return S_OK;
}

// The index counts the points before the new one: 0 puts it first, and the size of the spline puts
// it last.
HRESULT ZORPspBranchEdit::m_InsertPoint(ZORIGSMSpline* ipSpline, ZORBaseUnknown* ipPoint, int iIndex) const
{
  const ZORISpecObject_var spPoint(ipPoint);
  ZOR_RETURN_IF(!ipSpline || !spPoint, E_FAIL);
  return ipSpline->AddAfter(spPoint, iIndex);
}

// The record, the reference and the index are all settled before anything is made, so a refusal up
// to that point leaves the branch as it was.
HRESULT ZORPspBranchEdit::AddRoutingElement(ZOREbmProxyRECommon* ipRoutingElementInfoToAdd,
                                            ZORIEbmRoutingElement* ipReferenceRE, bool iAfter,
                                            ZOROmxSR<ZORIEbmRoutingElement>& osrAddedRoutingElement)
{
  ZOR_RETURN_IF(!ipRoutingElementInfoToAdd || !ipRoutingElementInfoToAdd->IsInitialized(), E_INVALIDARG);
  ZOR_RETURN_IF(osrAddedRoutingElement, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements;
  ZOR_RETURN_IF((((HRESULT)(srBranch->GetRoutingElements(lRoutingElements))) < 0), E_FAIL);

  // No reference is accepted only while the branch has no routing elements; otherwise the
  // reference has to be one of this branch's own.
  const bool bIsREValid = ipReferenceRE ? lRoutingElements.Locate(ipReferenceRE) != 0 : lRoutingElements.IsEmpty();
  ZOR_RETURN_IF(!bIsREValid, E_INVALIDARG);
  int index = 0;
  ZOR_RETURN_IF(FAILED(m_GetSplineIndex(ipReferenceRE, lRoutingElements, iAfter, index)), E_FAIL);

  osrAddedRoutingElement = m_CreateEmptyRoutingElement();
  ZOR_RETURN_IF(!osrAddedRoutingElement, E_FAIL);

  ZOREbmProxyRECommon* pProxy = ipRoutingElementInfoToAdd;
  if (pProxy->IsAKindOf("ZOREbmProxyREPoint")) {
    // What counts for points, as callers have always seen it, is that the routing element got its type.
    m_CreatePointRE(static_cast<ZOREbmProxyREPoint*>(pProxy), index, osrAddedRoutingElement);
    // The type is null until it is set, so reading it back shows whether m_CreatePointRE got that
    // far.
    ZOROmxSR<ZORIKpxParm> srREType;
    osrAddedRoutingElement->GetType(srREType);
    ZOR_RETURN_IF(!srREType, E_UNEXPECTED);
    return S_OK;
  }
  if (pProxy->IsAKindOf("ZOREbmProxyREMathPoint"))
    return m_CreateMathPointRE(static_cast<ZOREbmProxyREMathPoint*>(pProxy), index, osrAddedRoutingElement);
  if (pProxy->IsAKindOf("ZOREbmProxyRESupport"))
    return m_CreateSupportRE(static_cast<ZOREbmProxyRESupport*>(pProxy), index, iAfter, osrAddedRoutingElement);
  if (pProxy->IsAKindOf("ZOREbmProxyRESurfacePoint"))
    return m_CreateSurfacePointRE(static_cast<ZOREbmProxyRESurfacePoint*>(pProxy), index, osrAddedRoutingElement);
  if (pProxy->IsAKindOf("ZOREbmProxyREHolePort"))
    return m_CreateHolePortRE(static_cast<ZOREbmProxyREHolePort*>(pProxy), index, iAfter, osrAddedRoutingElement);
  if (pProxy->IsAKindOf("ZOREbmProxyRETwoPointsHolePort"))
    return m_CreateTwoPointsHolePortRE(static_cast<ZOREbmProxyRETwoPointsHolePort*>(pProxy), index, iAfter,
                                       osrAddedRoutingElement);
  return E_INVALIDARG;
}

// Needs no reference routing element: the extremity that the record designates says at which end
// of the branch the new one goes.
HRESULT ZORPspBranchEdit::AddConnection(ZOREbmProxyCNXCommon* ipConnectionInfoToAdd,
                                        ZOROmxSR<ZORIEbmRoutingElement>& osrNewRoutingElement)
{
  ZOR_RETURN_IF(!ipConnectionInfoToAdd, E_INVALIDARG);
  if (!ipConnectionInfoToAdd->IsInitialized()) return E_INVALIDARG;
  ZOROmxSR<Descriptor> srVODExtremity;
  if (FAILED(ipConnectionInfoToAdd->GetData(srVODExtremity)) || !srVODExtremity) return E_FAIL;
  ZORBaseUnknown_var spExtremity;
  ZOR_TRY(srVODExtremity->GetDesignatedObject(ZORBaseUnknown::ClassId(), spExtremity.VoidOut()));

  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst;
  ZOROmxSR<ZORIEbmSegmentExtremity> srLast;
  const HRESULT hr = srBranch->GetBranchExtremities(srFirst, srLast);
  if (FAILED(hr) || !srFirst || !srLast) return FAILED(hr) ? hr : E_FAIL;

  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiSegExtInput(spExtremity);
  ZOR_RETURN_IF(!qiSegExtInput, E_FAIL);
  const bool bIsStart = ZORComCmp(srFirst, qiSegExtInput);
  const bool bIsEnd = ZORComCmp(srLast, qiSegExtInput);
  // Exactly one end must match. With no match the extremity is not one of this branch's ends; with
  // two the ends cannot be told apart. After this test bIsEnd alone is enough to tell the creators
  // the side.
  ZOR_RETURN_IF((!bIsStart && !bIsEnd) || (bIsStart && bIsEnd), E_UNEXPECTED);

  osrNewRoutingElement = m_CreateEmptyRoutingElement();
  ZOR_RETURN_IF(!osrNewRoutingElement, E_FAIL);
  if (ipConnectionInfoToAdd->IsAKindOf("ZOREbmProxyCNXPort"))
    return m_CreatePortRE(static_cast<ZOREbmProxyCNXPort*>(ipConnectionInfoToAdd), bIsEnd, osrNewRoutingElement);
  if (ipConnectionInfoToAdd->IsAKindOf("ZOREbmProxyCNXTwoPointsPort"))
    return m_CreateTwoPointsPortRE(static_cast<ZOREbmProxyCNXTwoPointsPort*>(ipConnectionInfoToAdd), bIsEnd,
                                   osrNewRoutingElement);
  return E_INVALIDARG;
}

HRESULT ZORPspBranchEdit::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                                ZOREbmProxyCommon* ipInfo)
{
  if (!iosrRoutingElement || !ipInfo) return E_INVALIDARG;
  // A record that could not be built is refused while the old routing element still stands.
  const bool bRoutingElement = ipInfo->IsAKindOf("ZOREbmProxyRECommon");
  const bool bConnection = ipInfo->IsAKindOf("ZOREbmProxyCNXCommon");
  ZOR_RETURN_IF((!bRoutingElement && !bConnection) || !ipInfo->IsInitialized(), E_INVALIDARG);

  // Both neighbours are read before the removal, because a routing element finds them from the
  // place of its points in the spline.
  const Neighbour previous = PreviousOf(*iosrRoutingElement);
  const Neighbour next = NextOf(*iosrRoutingElement);
  ZOROmxList<ZORIEbmRoutingElement> lToRemove{iosrRoutingElement};
  HRESULT hr = RemoveRoutingElements(lToRemove);
  ZOR_RETURN_IF(FAILED(hr), hr);

  // The previous neighbour is preferred, and the next one serves at the start of the curve. With
  // neither, the reference stays null, which AddRoutingElement accepts because the branch has no
  // routing elements left.
  ZORIEbmRoutingElement* pReference = nullptr;
  bool bAfter = true;
  if (previous.Found()) {
    pReference = previous.srRoutingElement;
  } else if (next.Found()) {
    pReference = next.srRoutingElement;
    bAfter = false;
  }

  ZOROmxSR<ZORIEbmRoutingElement> srNew;
  if (bRoutingElement)
    hr = AddRoutingElement(static_cast<ZOREbmProxyRECommon*>(ipInfo), pReference, bAfter, srNew);
  else
    hr = AddConnection(static_cast<ZOREbmProxyCNXCommon*>(ipInfo), srNew);
  ZOR_RETURN_IF(FAILED(hr), hr);
  iosrRoutingElement = srNew;
  return S_OK;
}

// Has three outcomes: S_OK with a filled record, S_FALSE for a point that has nothing to isolate,
// or a failure. IsolateRoutingElement goes on only after S_OK, so one point of the curve's own
// part ends the isolation of the whole routing element before anything has changed.
HRESULT ZORPspBranchEdit::m_ReadIsolatedRecord(ZORIEbmControlPoint* ipControlPoint,
                                               ZORIFluContextManager& iContextManager, ZORPspIsolatedRE& oRecord) const
{
  ZOR_TRACE_AS("ZORPspBranchEdit::IsolateRoutingElement");
  // What is kept depends on the control point's kind, which its type tells.
  ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassingPoint;
  ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPortPoint;
  // Success alone does not tell the kind: the facet of another kind stays null, and the tests
  // below rely on that.
  ZOR_RETURN_IF(FAILED(ZORFacetByType(*ipControlPoint, CPType::PassingPoint, qiPassingPoint)) ||
                    FAILED(ZORFacetByType(*ipControlPoint, CPType::PortPoint, qiPortPoint)),
                E_FAIL);
  if (qiPassingPoint) {
    const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipControlPoint);
    ZOR_RETURN_IF(!qiEmul, E_FAIL);
    const ZOROmxIter<ZORBaseUnknown> lEmulData = qiEmul->GetData(IID_ZORIFluRoutePointInternal);
    ZOR_RETURN_IF(!lEmulData.Size(), E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiRoutePointInternal(lEmulData.First());
    ZOR_RETURN_IF(!qiRoutePointInternal, E_FAIL);
    // A point of the curve's own part depends on nothing else: there is nothing to isolate.
    if (!iContextManager.IsMechanicalImport(qiRoutePointInternal)) return S_FALSE;
  }

  ZORMathPoint position;
  HRESULT hr = ipControlPoint->GetMathPosition(position);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The record describes the new point by its coordinates alone, so it carries no link to the
  // object that the old one came from.
  oRecord.m_srProxy = ZORNew<ZOREbmProxyREMathPoint>();
  const ZOROmxSR<ZOREbmProxyREMathPoint>& srREMathPoint = oRecord.m_srProxy;
  ZOR_RETURN_IF(!srREMathPoint, E_FAIL);
  hr = srREMathPoint->Initialize(position);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  if (qiPortPoint) {
    hr = qiPortPoint->GetPortAlignment(oRecord.m_Alignment);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    // The new point follows the curve as it ran: at a port that the curve leaves against its alignment, that is at
    // the end of a branch, the tangent is turned round.
    // A point or spline that cannot be read would leave the tangent turned the wrong way.
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(ZORRoutePointOf(ipControlPoint));
    const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
    const ZORISpecObject_var spPoint(qiPoint);
    ZOR_RETURN_IF(!spPoint || !srSpline, E_FAIL);
    int iPosition = 0;
    int iSense = 1;
    ZORIGSMDirection_var spDirection;
    if (SUCCEEDED(srSpline->GetPosition(spPoint, iPosition)) &&
        SUCCEEDED(srSpline->GetDirection(iPosition, spDirection)) && spDirection &&
        SUCCEEDED(srSpline->GetSense(iPosition, iSense))) {
      ZORMathVector components(1.0, 0.0, 0.0);
      spDirection->GetCoordinates(components);
      // The way the curve runs is the spline's direction times its sense. With an alignment and a
      // direction of (1, 0, 0) and a sense of -1, the product is 1 * -1 = -1, so the alignment
      // becomes (-1, 0, 0). At a right angle the product is 0 and the alignment stays.
      if ((components * oRecord.m_Alignment) * iSense < 0.0) oRecord.m_Alignment = -oRecord.m_Alignment;
    }
    oRecord.m_bAlignment = true;
  }

  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiFlexLocalInfo(ipControlPoint);
  ZOR_RETURN_IF(!qiFlexLocalInfo, E_FAIL);
  bool bLocal = false;
  hr = qiFlexLocalInfo->IsLocalInformation(bLocal);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The record can end here, as m_AddIsolatedRecord reads the mode and the length only when
  // m_bLocalInfo is set.
  if (!bLocal) return S_OK;
  oRecord.m_bLocalInfo = true;
  ZOROmxSR<ZORIKpxParm> srLocalMode;
  hr = qiFlexLocalInfo->GetLocalInfoMode(srLocalMode);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srLocalMode, E_FAIL);
  // Mode and length are kept as plain values and not as parameters, because the record is used
  // after the routing element of this control point has been removed.
  oRecord.m_uLocalInfoMode = srLocalMode->AsString();
  ZOROmxSR<ZORIKpxParm> srLocalValue;
  hr = qiFlexLocalInfo->GetLocalLengthValue(srLocalValue);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srLocalValue, E_FAIL);
  const ZORIKpxInst_var srZadInst = srLocalValue->Value();
  ZOR_RETURN_IF(!srZadInst, E_FAIL);
  oRecord.m_dLocalLength = srZadInst->AsReal();
  return S_OK;
}

// Adds one math point next to the reference and gives it the local information and the tangent of
// the record. On success the reference moves on to the new routing element, so that successive
// calls build a chain; on a failure it stays where it was.
HRESULT ZORPspBranchEdit::m_AddIsolatedRecord(const ZORPspIsolatedRE& iRecord,
                                              ZOROmxSR<ZORIEbmRoutingElement>& iosrReference, bool iAfter)
{
  ZOR_TRACE_AS("ZORPspBranchEdit::IsolateRoutingElement");
  const ZOROmxSR<ZORIEbmRoutingElement>& srRefRE = iosrReference;
  ZOROmxSR<ZORIEbmRoutingElement> srNew;
  HRESULT hr = AddRoutingElement(iRecord.m_srProxy, srRefRE, iAfter, srNew);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srRefRE, E_FAIL);

  ZOROmxList<ZORIEbmControlPoint> lnewRECPs;
  hr = srNew->GetControlPoints(lnewRECPs);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !lnewRECPs.Size(), E_FAIL);
  const ZOROmxSR<ZORIEbmControlPoint> srPassingCP = lnewRECPs.First();
  ZOR_RETURN_IF(!srPassingCP, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(srPassingCP);
  ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);

  if (iRecord.m_bLocalInfo) {
    // The information has to be added first, as the mode and the length written below are
    // parameters of it.
    hr = qiLocalInfo->AddLocalInformation();
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    ZOROmxSR<ZORIKpxParm> srLocalMode;
    hr = qiLocalInfo->GetLocalInfoMode(srLocalMode);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srLocalMode, E_FAIL);
    srLocalMode->Valuate(iRecord.m_uLocalInfoMode);
    ZOROmxSR<ZORIKpxParm> srLocalValue;
    hr = qiLocalInfo->GetLocalLengthValue(srLocalValue);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srLocalValue, E_FAIL);
    srLocalValue->Valuate(iRecord.m_dLocalLength);
  }
  if (iRecord.m_bAlignment) {
    const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassingPointCP(srPassingCP);
    ZOR_RETURN_IF(!qiPassingPointCP, E_FAIL);
    // The alignment of the former port becomes the tangent of the passing point;
    // m_ReadIsolatedRecord has turned it round where the curve ran against it.
    hr = qiPassingPointCP->SetTangentDirection(iRecord.m_Alignment);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }
  iosrReference = srNew;
  return hr;
}

// Puts one math point routing element for each control point in the place of the given one, in the
// same order along the curve.
HRESULT ZORPspBranchEdit::IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElementToBeIsolated,
                                                ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements)
{
  ZOR_RETURN_IF(!ipRoutingElementToBeIsolated, E_INVALIDARG);
  const Neighbour previous = PreviousOf(*ipRoutingElementToBeIsolated);
  const bool bAddAfter = previous.Found();
  const Neighbour next = NextOf(*ipRoutingElementToBeIsolated);
  HRESULT hr = next.hr;
  const ZOROmxSR<ZORIEbmRoutingElement>& srNextRE = next.srRoutingElement;
  // A routing element that is alone on its curve is refused, since no neighbour would be left to
  // mark its place. When there is a previous one, it does not matter whether the next could be
  // read.
  ZOR_RETURN_IF(!bAddAfter && ((((HRESULT)(hr)) < 0) || !srNextRE), E_FAIL);

  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  hr = ipRoutingElementToBeIsolated->GetControlPoints(lAllCPs);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !lAllCPs.Size(), E_FAIL);
  const ZOROmxSR<ZORIFluContextManager> srCtxMngr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srCtxMngr, E_FAIL);

  // Everything is read before anything changes.
  ZOROmxArray<ZORPspIsolatedRE> lRecords;
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lAllCPs) {
    ZORPspIsolatedRE record;
    hr = m_ReadIsolatedRecord(srControlPoint, *srCtxMngr, record);
    // S_FALSE stops the work as well and reaches the caller as it is: a success code, with nothing
    // changed and no new routing elements.
    if (hr != S_OK) return hr;
    lRecords.Append(std::move(record));
  }

  ZOROmxList<ZORIEbmRoutingElement> lToRemove{ipRoutingElementToBeIsolated};
  hr = RemoveRoutingElements(lToRemove);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  ZOROmxSR<ZORIEbmRoutingElement> srRefRE = bAddAfter ? previous.srRoutingElement : next.srRoutingElement;
  ZOR_RETURN_IF(!srRefRE, E_FAIL);

  // Each new routing element goes next to the one added before it: after it, or before it in reverse order.
  if (!bAddAfter) std::reverse(lRecords.begin(), lRecords.end());
  ZOROmxList<ZORIEbmRoutingElement> lNew;
  // When the points A B C go before a neighbour N, the records come as C B A: C goes before N, B
  // before C and A before B, which gives A B C N.
  for (const ZORPspIsolatedRE& record : lRecords) {
    hr = m_AddIsolatedRecord(record, srRefRE, bAddAfter);
    if (FAILED(hr)) return hr;
    // The reference is by now the routing element that was just added.
    lNew.Append(srRefRE);
  }
  // Filled from the far end, the list is turned back, so that the caller gets it in the order of
  // the curve.
  if (!bAddAfter) std::reverse(lNew.begin(), lNew.end());
  // Appended only after every addition has succeeded; whatever the caller's list held before stays
  // in front.
  oNewRoutingElements.AppendAll(lNew);
  return hr;
}
