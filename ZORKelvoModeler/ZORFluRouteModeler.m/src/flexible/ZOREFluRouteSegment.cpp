/*
 * Describes one slice of a flexible route, between two control points, and answers how long it is
 * and whether it may be made straight. A segment keeps the route, the two control points and a
 * copy of their positions taken at construction. The length comes from a simulated curve built by
 * the flexible reference of the route. The straightening test weighs the chord of the slice
 * against the directions imposed at its ends and against neighbouring slices that are already
 * straight. The helpers at the top read positions, directions and modes from the control points.
 */
#include "ZOREFluRouteSegment.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIKpxParm.h"
#include "ZORIPLMNavigation.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraMathServices.h"
#include "ZORYraTopoServices.h"

ZOR_IMPLEMENT_CLASS(ZOREFluRouteSegment, ZORIFluRouteSegment)
ZOR_ROW_BOA(ZOREFluRouteSegment, ZORIFluRouteSegment)

namespace {

/// Two control points closer than this angle, as directions, count as parallel.
constexpr double parallelTolerance = 0.001;

/// The unit vector from one control point to another.
HRESULT GetChord(const ZORIEbmControlPoint* ipStartCP, const ZORIEbmControlPoint* ipEndCP, ZORMathVector& oChord)
{
  ZOR_TRACE_AS("ZOREFluRouteSegment::GetChord");
  ZORMathPoint mStartPt, mEndPt;
  ZOR_RETURN_IF(FAILED(ipStartCP->GetMathPosition(mStartPt)), E_FAIL);
  ZOR_RETURN_IF(FAILED(ipEndCP->GetMathPosition(mEndPt)), E_FAIL);
  oChord = (mStartPt - mEndPt).Normalized();
  return S_OK;
}

/// The direction that the kind of the control point imposes on the curve there; a failure when it imposes none.
HRESULT GetConstraintDirection(const ZORIEbmControlPoint* ipCP, ZORMathVector& oDirection)
{
  ZOR_TRACE_AS("ZOREFluRouteSegment::GetConstraintDirection");
  HRESULT hr = E_FAIL;
  // The kinds are tried in turn and the first interface found decides, so the order matters for a
  // control point that offers several of them.
  if (const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassing = ipCP) {
    hr = qiPassing->GetTangentDirection(oDirection);
    // S_FALSE counts as success for FAILED, so it is turned into E_FAIL; otherwise the caller
    // would use a direction that was not imposed.
    return hr == S_FALSE ? E_FAIL : hr;
  }
  if (const ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDirectional = ipCP) {
    ZOROmxSR<ZORIEbmControlPoint> srReferencePoint;
    hr = qiDirectional->GetReferencePoint(srReferencePoint);
    ZOR_RETURN_IF(FAILED(hr) || !srReferencePoint, E_FAIL);
    return GetChord(ipCP, srReferencePoint, oDirection);
  }
  if (const ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPort = ipCP) return qiPort->GetPortAlignment(oDirection);
  // Entry and exit of a support impose the line through both of them, so each end looks up its
  // counterpart.
  if (const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry = ipCP) {
    ZOROmxSR<ZORIEbmControlPoint> srCPExit;
    hr = qiEntry->GetSupportExitPoint(srCPExit);
    ZOR_RETURN_IF(FAILED(hr) || !srCPExit, E_FAIL);
    return GetChord(ipCP, srCPExit, oDirection);
  }
  if (const ZOROmxQIPtr<ZORIEbmCPSupportExitPoint> qiExit = ipCP) {
    ZOROmxSR<ZORIEbmControlPoint> srCPEntry;
    hr = qiExit->GetSupportEntryPoint(srCPEntry);
    ZOR_RETURN_IF(FAILED(hr) || !srCPEntry, E_FAIL);
    return GetChord(ipCP, srCPEntry, oDirection);
  }
  return E_UNEXPECTED;
}

/// Whether the slice that starts at the control point is kept straight.
bool IsStraightSliceAt(const ZORIEbmControlPoint* ipCP)
{
  ZOR_TRACE_AS("ZOREFluRouteSegment::IsStraightSliceAt");
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiCPLocalInfo(ipCP);
  // Without local information there is no mode to read, and the slice counts as not straight.
  ZOR_RETURN_IF(!qiCPLocalInfo, false);
  ZOROmxSR<ZORIKpxParm> srMode;
  const HRESULT hr = qiCPLocalInfo->GetLocalInfoMode(srMode);
  ZOR_RETURN_IF(FAILED(hr), false);
  return srMode && srMode->AsString() == ZOREbm::Enumere::LocalInfoModeEnum::IgnoreSlack;
}

/// S_OK with whether the three control points lie on one line, as directions from each to the next.
HRESULT AreAligned(const ZORIEbmControlPoint* ipPrevCP, const ZORIEbmControlPoint* ipCurCP,
                   const ZORIEbmControlPoint* ipNextCP, ZORBoolean& obAligned)
{
  ZOR_TRACE_AS("ZOREFluRouteSegment::AreAligned");
  ZOR_RETURN_IF(!ipPrevCP || !ipCurCP || !ipNextCP, E_INVALIDARG);
  ZORMathVector u, v;
  HRESULT hr = GetChord(ipPrevCP, ipCurCP, u);
  if (SUCCEEDED(hr)) hr = GetChord(ipCurCP, ipNextCP, v);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return ZORYraMathServices::CheckIfVectorsAreParallel(u, v, obAligned, parallelTolerance);
}

/// The point body of a control point of a legacy curve: that of its point feature.
HRESULT GetLegacyPointBody(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORBody>& ospPointBody)
{
  ZOR_TRACE_AS("ZOREFluRouteSegment::GetLegacyPointBody");
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiPtInt(ipCP);
  ZOR_RETURN_IF(!qiPtInt, E_FAIL);
  // Only the first point feature is used, and its absence is a failure.
  ZOROmxIter<ZORBaseUnknown> itPoints = qiPtInt->GetData(IID_ZORIFluRoutePointInternal);
  ZORBaseUnknown* const srUnkCP = itPoints.Next();
  ZOR_RETURN_IF(!srUnkCP, E_FAIL);
  const HRESULT hr = ZORYraTopoServices::GetBody(srUnkCP, ospPointBody);
  ZOR_RETURN_IF(FAILED(hr) || !ospPointBody, E_FAIL);
  return S_OK;
}

} // namespace

// Copies the positions now; a later move of a control point does not reach this segment. The
// second point is read only when the first exists.
ZOREFluRouteSegment::ZOREFluRouteSegment(ZORIPLMNavOccurrence* ipRoute, ZOROmxSR<ZORIEbmControlPoint>& iosrFirstCP,
                                         ZOROmxSR<ZORIEbmControlPoint>& iosrSecondCP)
    : _hRoute(ipRoute), m_srFirstCP(iosrFirstCP), m_srSecondCP(iosrSecondCP)
{
  if (!m_srFirstCP) return;
  m_srFirstCP->GetMathPosition(m_FirstPoint);
  if (m_srSecondCP) m_srSecondCP->GetMathPosition(m_SecondPoint);
}

// Takes the positions as given, without comparing them with those of the control points.
ZOREFluRouteSegment::ZOREFluRouteSegment(ZORIPLMNavOccurrence_var ihRoute, const ZORMathPoint& iFirstPoint,
                                         const ZORMathPoint& iSecondPoint, const int& iFirstIndex,
                                         const int& iSecondIndex, ZOROmxSR<ZORIEbmControlPoint>& iosrFirstCP,
                                         ZOROmxSR<ZORIEbmControlPoint>& iosrSecondCP)
    : _hRoute(std::move(ihRoute)), m_FirstPoint(iFirstPoint), m_SecondPoint(iSecondPoint), m_iFirstIndex(iFirstIndex),
      m_iSecondIndex(iSecondIndex), m_srFirstCP(iosrFirstCP), m_srSecondCP(iosrSecondCP)
{}

ZOREFluRouteSegment::~ZOREFluRouteSegment()
{
  m_srSecondCP = nullptr;
  m_srFirstCP = nullptr;
  _hRoute = nullptr;
}

void ZOREFluRouteSegment::GetRoute(ZORIPLMNavOccurrence_var& oRoute)
{
  oRoute = _hRoute;
}

HRESULT ZOREFluRouteSegment::GetFirstExtremityPoint(ZORMathPoint& oPoint)
{
  // A position counts only together with its control point. Even a segment built with explicit
  // positions fails here when the control point is null.
  if (!m_srFirstCP) return E_FAIL;
  oPoint = m_FirstPoint;
  return S_OK;
}

HRESULT ZOREFluRouteSegment::GetSecondExtremityPoint(ZORMathPoint& oPoint)
{
  if (!m_srSecondCP) return E_FAIL;
  oPoint = m_SecondPoint;
  return S_OK;
}

void ZOREFluRouteSegment::GetFirstCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint)
{
  osrControlPoint = m_srFirstCP;
}

void ZOREFluRouteSegment::GetSecondCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint)
{
  osrControlPoint = m_srSecondCP;
}

// Measures along the curve that results from iValue, not along the chord. oLength is written only
// when every step succeeds.
HRESULT ZOREFluRouteSegment::GetMinSliceLegth(double iValue, double& oLength)
{
  ZOR_RETURN_IF(!_hRoute || !m_srFirstCP || !m_srSecondCP, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexOcc(_hRoute);
  ZOR_RETURN_IF(!qiFlexOcc, E_INVALIDARG);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef;
  HRESULT hr = qiFlexOcc->GetFlexibleRouteReference(srFlexRef);
  // A call that succeeds without giving a reference still has to end as a failure, hence the
  // choice between hr and E_FAIL.
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRef, FAILED(hr) ? hr : E_FAIL);

  ZOROmxSR<ZORBody> srCurveBody;
  hr = srFlexRef->CreateSimulatedCurveBody(iValue, srCurveBody);
  ZOR_RETURN_IF(FAILED(hr), hr);

  ZOROmxSR<ZORBody> srFirstCPBody, srSecondCPBody;
  // Ebm data has a body on the control point itself, while legacy data reaches it through the
  // point feature.
  if (srFlexRef->IsEbmData()) {
    hr = m_srFirstCP->GetCPBody(srFirstCPBody);
    ZOR_RETURN_IF(FAILED(hr) || !srFirstCPBody, E_FAIL);
    hr = m_srSecondCP->GetCPBody(srSecondCPBody);
    ZOR_RETURN_IF(FAILED(hr) || !srSecondCPBody, E_FAIL);
  } else {
    hr = GetLegacyPointBody(m_srFirstCP, srFirstCPBody);
    if (SUCCEEDED(hr)) hr = GetLegacyPointBody(m_srSecondCP, srSecondCPBody);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  double dLength = 0.0;
  hr = ZORYraTopoServices::GetCurvilinearDistance(srCurveBody, srFirstCPBody, srSecondCPBody, dLength);
  ZOR_RETURN_IF(FAILED(hr), hr);
  oLength = dLength;
  return S_OK;
}

// S_OK with 0 means that the slice must not be straightened; an error code means that the question
// could not be answered. The answer is set to 0 early, so each rule that objects can simply return
// S_OK.
HRESULT ZOREFluRouteSegment::IsSliceCanBeStraighten(unsigned char& oCanBeStraightened)
{
  if (!m_srFirstCP || !m_srSecondCP || !_hRoute) return E_INVALIDARG;
  oCanBeStraightened = 0;

  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> srFlexOcc(_hRoute);
  ZOR_RETURN_IF(!srFlexOcc, E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef;
  srFlexOcc->GetFlexibleRouteReference(srFlexRef);
  ZOR_RETURN_IF(!srFlexRef, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srBuildAlgo;
  HRESULT hr = srFlexRef->GetBuildAlgoValue(srBuildAlgo);
  ZOR_RETURN_IF(FAILED(hr) || !srBuildAlgo, E_FAIL);

  const bool bCable = srFlexRef->IsEbmData() ? srBuildAlgo->AsString() == ZOREbm::Enumere::BranchTypeEnum::FlexCurveBNX
                                             : srBuildAlgo->AsInteger() == 2;
  // This kind of curve is refused before any geometry is looked at.
  if (bCable) return S_OK;

  ZORMathVector chord;
  hr = GetChord(m_srFirstCP, m_srSecondCP, chord);
  ZOR_RETURN_IF(FAILED(hr), hr);
  for (const ZORIEbmControlPoint* pEnd : {m_srFirstCP.Get(), m_srSecondCP.Get()}) {
    ZORMathVector constraint;
    // A failure here is read as an end that imposes no direction, and such an end does not stand
    // in the way.
    if (FAILED(GetConstraintDirection(pEnd, constraint))) continue;
    ZORBoolean bParallel = 0;
    hr = ZORYraMathServices::CheckIfVectorsAreParallel(constraint, chord, bParallel, parallelTolerance);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // One end whose imposed direction leaves the chord is enough to refuse, as a straight slice
    // could not follow it.
    if (!bParallel) return S_OK;
  }

  ZOROmxList<ZORIEbmControlPoint> ListCP;
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  hr = srFlexRef->GetRoutingElements(lElements);
  // Flattens the control points of all routing elements into one list, counted from 1. The loop
  // ends at the first failure, which is tested after it.
  for (int iElement = 1; SUCCEEDED(hr) && iElement <= lElements.Size(); ++iElement) {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    hr = lElements[iElement] ? lElements[iElement]->GetControlPoints(lPoints) : E_FAIL;
    ListCP.AppendAll(lPoints);
  }
  ZOR_TRACE_IF(FAILED(hr));
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || 0 >= ListCP.Size(), E_FAIL);
  const int nCP = ListCP.Size();
  // With fewer than three control points there is no neighbouring slice to respect.
  if (nCP < 3) {
    oCanBeStraightened = 1;
    return S_OK;
  }

  const ZOROmxQIPtr<ZORIFluFlexibleRouteReferenceHelper> qiFlexRefHelper(srFlexRef);
  ZOR_RETURN_IF(!qiFlexRefHelper, E_FAIL);
  const int iFirstCPPos = qiFlexRefHelper->GetControlPointIndex(m_srFirstCP);
  // Index 0 means not found, and the last position cannot start a slice. Ruling both out also
  // keeps the access to iFirstCPPos + 1 within the list.
  ZOR_RETURN_IF(0 == iFirstCPPos || iFirstCPPos == nCP, E_UNEXPECTED);
  ZORBoolean bAligned = 1;
  // A slice is described by the control point it starts at, so the slice before this one is looked
  // up at iFirstCPPos - 1. For points 1 to 4 and the slice from 2 to 3, a straight slice at 1
  // requires 1, 2 and 3 to be in line.
  if (iFirstCPPos > 1 && IsStraightSliceAt(ListCP[iFirstCPPos - 1])) {
    hr = AreAligned(ListCP[iFirstCPPos - 1], ListCP[iFirstCPPos], ListCP[iFirstCPPos + 1], bAligned);
    ZOR_RETURN_IF(FAILED(hr), hr);
    if (!bAligned) return S_OK;
  }

  const int iSecondCPPos = qiFlexRefHelper->GetControlPointIndex(m_srSecondCP);
  if (iSecondCPPos <= 1) return E_UNEXPECTED;
  // The slice after this one starts at the second control point itself. In the same example, a
  // straight slice at 3 requires 2, 3 and 4 to be in line.
  if (iSecondCPPos < nCP && IsStraightSliceAt(ListCP[iSecondCPPos])) {
    hr = AreAligned(ListCP[iSecondCPPos - 1], ListCP[iSecondCPPos], ListCP[iSecondCPPos + 1], bAligned);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    if (!bAligned) return S_OK;
  }
  oCanBeStraightened = 1;
  return S_OK;
}

// S_FALSE reports ends that lie on different routing elements and leaves oRE untouched. It passes
// a SUCCEEDED test, so callers have to check for it.
HRESULT ZOREFluRouteSegment::GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& oRE)
{
  if (!m_srFirstCP || !m_srSecondCP) return E_FAIL;
  ZOROmxSR<ZORIEbmRoutingElement> srFirstRE, srSecondRE;
  m_srFirstCP->GetRoutingElement(srFirstRE);
  m_srSecondCP->GetRoutingElement(srSecondRE);
  if (!srFirstRE || !srSecondRE) return E_FAIL;
  if (FAILED(srSecondRE->IsEqual(srFirstRE))) return S_FALSE;
  oRE = std::move(srFirstRE);
  return S_OK;
}

// Compares the identity of the route and of both control points, in order: the same slice taken
// backwards is not equal. Positions and indices play no part, and a segment that lacks its route
// or a control point equals nothing, not even itself.
unsigned char ZOREFluRouteSegment::operator==(ZORIFluRouteSegment* iOther) const
{
  if (!iOther || !_hRoute || !m_srFirstCP || !m_srSecondCP) return 0;
  ZORIPLMNavOccurrence_var hOtherRoute;
  iOther->GetRoute(hOtherRoute);
  ZOROmxSR<ZORIEbmControlPoint> srOtherFirst, srOtherSecond;
  iOther->GetFirstCotrolPoint(srOtherFirst);
  iOther->GetSecondCotrolPoint(srOtherSecond);
  return hOtherRoute && srOtherFirst && srOtherSecond && ZORComCmp(hOtherRoute, _hRoute) &&
         ZORComCmp(srOtherFirst, m_srFirstCP) && ZORComCmp(srOtherSecond, m_srSecondCP);
}
