/*
 * Presents a flexible spline as a branch, reading control points and routing elements from the
 * caches on the spline's points. InitializeLegacy must run first: it stores the weak reference to
 * the sweep, without which the extremities fail and m_KeepInStep does nothing. Methods that read
 * the caches call m_KeepInStep beforehand, so that caches upset by an older undo are rebuilt. Both
 * closest searches share m_SearchClosest, which turns the point into a ratio along the curve,
 * bisects the routing elements and gathers its answer in a Search.
 */
#include "ZOREPspBranch.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBody.h"
#include "ZORIEngSweep.h"
#include "ZORIFluContextManager.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORKelvoModule.h"
#include "ZORMfErrUpdate.h"
#include "ZORPGMOperators.h"
#include "ZORPspBranchInit.h"
#include "ZORPspEmulationLegacy.h"
#include "ZORTrace.h"
#include "ZORYraMathServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspBranch, ZORIEbmBranch, DataExtension, "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREPspBranch, ZORIEbmBranch)

/// What the closest searches find. The ratio goes straight to the caller's output.
struct ZOREPspBranch::Search {
  // Bound to the caller's variable, so it may hold a new ratio even when the search then fails.
  double& dRatio;
  ZOROmxSR<ZORIEbmControlPoint> srPrevious;
  ZOROmxSR<ZORIEbmControlPoint> srNext;
  // True only when both control points belong to the routing element found, not when one comes
  // from a neighbour.
  bool bBetween = false;
  ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement;
};

namespace {

/// Two ratios that name the same place: the measures of one position.
constexpr double SamePlaceTolerance = 0.001;

/// The first and the last control point of a routing element; one control point is both.
struct Ends {
  ZOROmxSR<ZORIEbmControlPoint> srFirst;
  ZOROmxSR<ZORIEbmControlPoint> srLast;
};

HRESULT ControlPointsOf(const ZORIEbmRoutingElement* ipRoutingElement, ZOROmxList<ZORIEbmControlPoint>& olControlPoints)
{
  if (!ipRoutingElement) return E_FAIL;
  const HRESULT hr = ipRoutingElement->GetControlPoints(olControlPoints);
  // An empty list counts as a failure, so callers can take the first and last entries without
  // testing the size.
  if (FAILED(hr) || olControlPoints.IsEmpty()) return E_FAIL;
  return S_OK;
}

HRESULT EndsOf(const ZORIEbmRoutingElement* ipRoutingElement, Ends& oEnds, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_TRY(ControlPointsOf(ipRoutingElement, lControlPoints));
  const ZOROmxSR<ZORIEbmControlPoint> srFirstCP = lControlPoints.First();
  ZOR_RETURN_IF(!srFirstCP, E_FAIL);
  const ZOROmxSR<ZORIEbmControlPoint> srLastCP = lControlPoints.Last();
  ZOR_RETURN_IF(!srLastCP, E_FAIL);
  oEnds = {srFirstCP, srLastCP};
  return S_OK;
}

/// Visits the route points of a spline in order, up to the first that fails.
template <class Visit>
HRESULT ForEachRoutePoint(const ZORIGSMSpline& iSpline, Visit&& iVisit, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  int iNbPoints = 0;
  ZOR_TRY(iSpline.GetSize(iNbPoints));
  // Spline positions count from 1: three points are read at 1, 2 and 3. Without points there is no
  // visit, and the result is S_OK.
  for (int i = 1; i <= iNbPoints; ++i) {
    ZORISpecObject_var spPoint;
    const HRESULT hr = iSpline.GetPoint(i, spPoint);
    ZOR_RETURN_IF(FAILED(hr) || !spPoint, E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(spPoint);
    // A point that cannot answer ends the walk instead of being skipped, since a shorter list
    // would look complete.
    ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
    ZOR_TRY(iVisit(*qiFluPoint));
  }
  return S_OK;
}

/// Which neighbour of a routing element along the branch.
enum class Side { Before, After };

/// The control point nearest to a routing element in its neighbour on that side: the last of the one before, the
/// first of the one after. Null at that end of the branch.
HRESULT NearestOfNeighbour(const ZORIEbmRoutingElement& iRoutingElement, Side iSide,
                           ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint)
{
  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  ZOR_TRY(iSide == Side::Before ? iRoutingElement.GetPreviousRoutingElement(srNeighbour)
                                : iRoutingElement.GetNextRoutingElement(srNeighbour));
  // The end of the branch is no error: the output stays null.
  if (!srNeighbour) return S_OK;
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_TRY(srNeighbour->GetControlPoints(lControlPoints));
  if (!lControlPoints.IsEmpty())
    osrControlPoint = iSide == Side::Before ? lControlPoints.Last() : lControlPoints.First();
  return S_OK;
}

} // namespace

HRESULT ZOREPspBranch::GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const
{
  // E_UNEXPECTED says that no sweep was stored yet, E_FAIL that the stored reference yields no
  // branch set.
  ZOR_RETURN_IF(!m_pBranchSetWR, E_UNEXPECTED);
  const auto qiBranchSet = m_pBranchSetWR.As<ZORIEbmBranchSet>();
  ZOR_RETURN_IF(!qiBranchSet, E_FAIL);
  osrBranchSet = qiBranchSet;
  return S_OK;
}

HRESULT ZOREPspBranch::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  ZOR_RETURN_IF(!olControlPoints.IsEmpty(), E_INVALIDARG);
  m_KeepInStep();
  const ZOROmxQIPtr<ZORIGSMSpline> qiGSMSpline(this);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);
  // The list follows the order of the spline. When a point fails, the control points already
  // appended stay in the caller's list.
  return ForEachRoutePoint(*qiGSMSpline, [&](const ZORIFluRoutePointInternal& iFluPoint) {
    const ZOROmxSR<ZORIEbmControlPoint> srControlPoint = iFluPoint.GetControlPoint();
    ZOR_RETURN_IF(!srControlPoint, E_FAIL);
    olControlPoints.Append(srControlPoint);
    return S_OK;
  });
}

HRESULT ZOREPspBranch::GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const
{
  if (!olRoutingElements.IsEmpty()) return E_INVALIDARG;
  m_KeepInStep();
  const ZOROmxQIPtr<ZORIGSMSpline> qiGSMSpline(this);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);
  // Several points can share a routing element, which must appear once: points with the elements
  // A, A, B give A and B.
  ZOROmxBaseSet setRoutingElements;
  ZOR_TRY(ForEachRoutePoint(*qiGSMSpline, [&](const ZORIFluRoutePointInternal& iFluPoint) {
    const ZOROmxSR<ZORIEbmRoutingElement> srRE = iFluPoint.GetRoutingElement();
    ZOR_RETURN_IF(!srRE, E_FAIL);
    setRoutingElements.Add(srRE);
    return S_OK;
  }));
  // S_FALSE passes a FAILED test, so callers must also look at the list.
  if (setRoutingElements.IsEmpty()) return S_FALSE;

  // A routing element left out would shift the places of all those after it.
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements;
  for (const ZORBaseUnknown_var& spMember : setRoutingElements) {
    const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRE(spMember);
    ZOR_RETURN_IF(!qiRE, E_FAIL);
    lRoutingElements.Append(qiRE);
  }
  // The output is filled only here, so a failure above leaves it empty.
  olRoutingElements = std::move(lRoutingElements);
  return S_OK;
}

HRESULT ZOREPspBranch::GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>& olAllSegmentExtremities) const
{
  ZOR_RETURN_IF(!m_pBranchSetWR, E_UNEXPECTED);
  ZOR_RETURN_IF(olAllSegmentExtremities.Size(), E_INVALIDARG);
  // The extremities answer with the control points of the first and the last point.
  m_KeepInStep();
  const auto qiEngSweep = m_pBranchSetWR.As<ZORIEngSweep>();
  ZOR_RETURN_IF(!qiEngSweep, E_FAIL);

  ZORISpecObject_var spStartPort;
  ZORISpecObject_var spEndPort;
  HRESULT hr = qiEngSweep->GetPorts(spStartPort, spEndPort);
  ZOR_RETURN_IF(FAILED(hr), hr);
  ZOR_RETURN_IF(!spStartPort || !spEndPort, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiSegExtStart(spStartPort);
  ZOR_RETURN_IF(!qiSegExtStart, E_FAIL);
  // The start port goes in before the end port; GetBranchExtremities tells them apart by these
  // places.
  olAllSegmentExtremities.Append(qiSegExtStart);
  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiSegExtEnd(spEndPort);
  ZOR_RETURN_IF(!qiSegExtEnd, E_FAIL);
  olAllSegmentExtremities.Append(qiSegExtEnd);

  const ZOROmxQIPtr<ZORIGSMSpline> qiGSMSpline(this);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);
  int iNbPoints = 0;
  qiGSMSpline->GetSize(iNbPoints);
  // Both ports are already in the list, so S_FALSE still delivers them, only not linked to points.
  if (iNbPoints < 1) return S_FALSE;

  ZORISpecObject_var spFirstPoint;
  hr = qiGSMSpline->GetPoint(1, spFirstPoint);
  ZOR_RETURN_IF(FAILED(hr) || !spFirstPoint, E_FAIL);
  ZORISpecObject_var spLastPoint;
  // With a single point this reads position 1 again, and both ports are linked to the same point.
  hr = qiGSMSpline->GetPoint(iNbPoints, spLastPoint);
  ZOR_RETURN_IF(FAILED(hr) || !spLastPoint, E_FAIL);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulStart(qiSegExtStart);
  ZOR_RETURN_IF(!qiEmulStart, E_FAIL);
  const ZORBaseUnknown_var qiUnkStartPt(spFirstPoint);
  ZOR_RETURN_IF(!qiUnkStartPt, E_FAIL);
  // Linked at each call, although the method is const: an edit can give the spline another first
  // point, and an earlier link would then name the old one.
  hr = qiEmulStart->SetData(CLSID_ZORBaseUnknown,
                            ZOROmxIter<ZORBaseUnknown>(ZORListValZORBaseUnknown_var{qiUnkStartPt}));
  ZOR_RETURN_IF(FAILED(hr), hr);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulEnd(qiSegExtEnd);
  ZOR_RETURN_IF(!qiEmulEnd, E_FAIL);
  const ZORBaseUnknown_var qiUnkEndPt(spLastPoint);
  ZOR_RETURN_IF(!qiUnkEndPt, E_FAIL);
  hr = qiEmulEnd->SetData(CLSID_ZORBaseUnknown, ZOROmxIter<ZORBaseUnknown>(ZORListValZORBaseUnknown_var{qiUnkEndPt}));
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZOREPspBranch::GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>& osrFirstBranchExtremity,
                                            ZOROmxSR<ZORIEbmSegmentExtremity>& osrLastBranchExtremity) const
{
  ZOR_RETURN_IF(osrFirstBranchExtremity || osrLastBranchExtremity, E_INVALIDARG);
  ZOROmxList<ZORIEbmSegmentExtremity> lAllSegmentExtremities;
  const HRESULT hr = GetListofSegmentExtremities(lAllSegmentExtremities);
  // S_FALSE is let through on purpose of the ports, which are delivered even for a spline without
  // points.
  ZOR_RETURN_IF(FAILED(hr) || !lAllSegmentExtremities.Size(), E_FAIL);
  osrFirstBranchExtremity = lAllSegmentExtremities[1];
  if (lAllSegmentExtremities.HasPosition(2)) osrLastBranchExtremity = lAllSegmentExtremities[2];
  return S_OK;
}

HRESULT ZOREPspBranch::IsUpToDate() const
{
  const ZOROmxQIPtr<ZORIFluCoreObject> qiCoreObject(this);
  ZOR_RETURN_IF(!qiCoreObject, E_UNEXPECTED);
  return qiCoreObject->IsUpToDate();
}

HRESULT ZOREPspBranch::Update()
{
  const ZOROmxQIPtr<ZORIFluCoreObject> qiCoreObject(this);
  ZOR_RETURN_IF(!qiCoreObject, E_UNEXPECTED);
  try {
    // Works through its lifetime alone: it must exist before the update starts, and it is
    // destroyed on leaving the block, also by an exception.
    [[maybe_unused]] const HXMTkCompatCtx compatibility;
    return qiCoreObject->Update();
  } catch (const ZORMfErrUpdate& iError) {
    // The failed feature forgets its error, as after a command that gives up.
    if (const ZORIUpdateError_var spUpdateError(iError.GetAssociatedFeature()); spUpdateError)
      spUpdateError->UnsetUpdateError();
    return E_FAIL;
  } catch (const ZORError&) {
    // The error ends here as E_FAIL; left pending, it could be taken for that of a later call.
    ZORError::ZORCleanLastError();
    return E_FAIL;
  }
}

HRESULT ZOREPspBranch::GetBody(ZOROmxSR<ZORBody>& osrCurveBody) const
{
  // A filled handle is refused, not overwritten, so each caller has to pass an empty one.
  ZOR_RETURN_IF(osrCurveBody, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIGeometricalElement> qiGeomElem(this);
  ZOR_RETURN_IF(!qiGeomElem, E_FAIL);
  osrCurveBody = qiGeomElem->ResultBody();
  ZOR_RETURN_IF(!osrCurveBody, E_FAIL);
  return S_OK;
}

HRESULT ZOREPspBranch::InitializeLegacy()
{
  // The sweep is looked up once, but the steps below run at each call, so points that came since
  // are emulated too.
  if (!m_pBranchSetWR) {
    const ZOROmxQIPtr<ZORISpecObject> qiPspFeature(this);
    ZOR_RETURN_IF(!qiPspFeature, E_FAIL);
    const ZORISpecObject_var srFatherFeat = ZORMainSweepAbove(qiPspFeature);
    ZOR_RETURN_IF(!srFatherFeat, E_FAIL);
    m_pBranchSetWR = srFatherFeat;
  }
  m_KeepInStep();

  ZORPspBranchInit init(this);
  const HRESULT hr = init.InitEbmEmulation();
  ZOR_RETURN_IF(FAILED(hr), hr);
  return hr;
}

/// An undo or a redo of a command older than the emulation can bring back points whose caches went with a reload, or
/// take points from under routing elements whose mementos went with it. When the caches and the spline no longer
/// agree, the curve is emulated anew, as if it were read from storage.
void ZOREPspBranch::m_KeepInStep() const
{
  // Nothing is done before the initialisation, while an undo or redo is still replaying, or when
  // nothing older than the mark was replayed.
  if (!m_pBranchSetWR || ZORUndoJournal::IsReplaying() || !m_BuiltMark.HasReplayedOlder()) return;
  ZORPspBranchInit init(const_cast<ZOREPspBranch*>(this));
  if (init.IsInStep()) return;
  const HRESULT hr = init.RebuildEbmEmulation();
  // A failed rebuild leaves the mark in place, so a later call can try again. Callers are not told
  // and read the caches as they stand.
  if (ZOR_TRACE_IF(FAILED(hr))) return;
  m_BuiltMark = ZORUndoMark();
}

HRESULT ZOREPspBranch::MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                               PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                               ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve)
{
  return ZORImportLegacyCurve(*this, ipVODTarget, ipVODSource, osrCbuExRefCurve);
}

HRESULT ZOREPspBranch::GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                                ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  ZOR_RETURN_IF(osrRoutingElement, E_INVALIDARG);
  double dRatio = 0.0;
  Search search{dRatio};
  const HRESULT hr = m_SearchClosest(iPoint, search);
  if (FAILED(hr) || !search.srRoutingElement) return hr;
  osrRoutingElement = search.srRoutingElement;
  return S_OK;
}

HRESULT ZOREPspBranch::GetClosestControlPoint(const ZORMathPoint& iPoint,
                                              ZOROmxSR<ZORIEbmControlPoint>& osrPreviousControlPoint,
                                              ZOROmxSR<ZORIEbmControlPoint>& osrNextControlPoint, double& odRatio,
                                              ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  ZOR_RETURN_IF(osrPreviousControlPoint || osrNextControlPoint || osrRoutingElement, E_INVALIDARG);
  // The search writes odRatio directly, but on an empty branch it returns S_FALSE before that, and
  // odRatio keeps its old value.
  Search search{odRatio};
  const HRESULT hr = m_SearchClosest(iPoint, search);
  if (FAILED(hr) || !search.srRoutingElement) return hr;
  osrPreviousControlPoint = search.srPrevious;
  osrNextControlPoint = search.srNext;
  // With control points of one routing element at 0.2 and 0.5, a ratio of 0.3 gives the routing
  // element. Exactly 0.2 does not, as its previous control point has to come from a neighbour.
  if (search.bBetween) osrRoutingElement = search.srRoutingElement;
  return S_OK;
}

HRESULT ZOREPspBranch::m_GetRatioFromMathPoint(const ZORMathPoint& iPoint, double& odRatio) const
{
  odRatio = 0.0;
  ZOROmxSR<ZORBody> srBody;
  ZOR_TRY(GetBody(srBody));
  try {
    [[maybe_unused]] const HXMTkCompatCtx compatibility;
    const HRESULT status = ZORPGMStaticGlobalRatio::ZORGRFromMathPoint(srBody, iPoint, odRatio);
    // Keeps the ratio in the range that the comparisons expect: 1.02 becomes 1.0.
    odRatio = std::clamp(odRatio, 0.0, 1.0);
    // A status such as S_FALSE also counts as a failure here.
    return status != S_OK ? E_FAIL : S_OK;
  } catch (const ZORError&) {
    ZORError::ZORCleanLastError();
    ZOR_TRACE("1");
    return E_FAIL;
  }
}

HRESULT ZOREPspBranch::m_GetRatioOf(const ZORIEbmControlPoint* ipControlPoint, double& odRatio) const
{
  // The pointer must not be null; the callers test it first. Measured on the same curve as the
  // searched point, the ratio can be compared with it directly.
  ZORMathPoint position;
  ZOR_TRY(ipControlPoint->GetMathPosition(position));
  return m_GetRatioFromMathPoint(position, odRatio);
}

HRESULT ZOREPspBranch::m_SearchClosest(const ZORMathPoint& iPoint, Search& ioSearch) const
{
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements;
  ZOR_TRY(GetRoutingElements(lRoutingElements));
  if (lRoutingElements.IsEmpty()) return S_FALSE;
  ZOR_TRY(m_GetRatioFromMathPoint(iPoint, ioSearch.dRatio));

  const int n = lRoutingElements.Size();
  // A lone routing element is searched without a position check, so a point beyond its control
  // points does not fail here.
  if (n == 1) return m_SearchInsideRE(lRoutingElements[1], ioSearch);

  // A bisection over the routing elements, which follow one another along the curve.
  int hi = n;
  // The bounds lo and hi close in on the position, and mid is probed. With two elements lo starts
  // at 0, before the first; with five, lo is 1, hi is 5 and mid is 2.
  int lo = n == 2 ? 0 : 1;
  int mid = n == 2 ? 1 : n / 2;
  bool bBefore = false;
  // The limit ends a search that cannot settle: beyond the last element mid stays at n, the probes
  // run out and E_FAIL follows.
  for (int iProbe = 0; iProbe <= n; ++iProbe) {
    // Below the first routing element nothing is assigned.
    if (mid < 1 || mid > n) return E_FAIL;
    bool bContained = false;
    ZOR_TRY(m_CheckPositionRE(lRoutingElements[mid], ioSearch.dRatio, bContained, bBefore));
    if (bContained) return m_SearchInsideRE(lRoutingElements[mid], ioSearch);

    // A gap below the first routing element is no gap between two of them.
    if (bBefore && mid - lo == 1 && lo >= 1)
      ZOR_TRY(m_CheckBetweenTwoRE(lRoutingElements[lo], lRoutingElements[mid], ioSearch));
    else if (!bBefore && hi - mid == 1)
      ZOR_TRY(m_CheckBetweenTwoRE(lRoutingElements[mid], lRoutingElements[hi], ioSearch));
    if (ioSearch.srRoutingElement) return S_OK;

    (bBefore ? hi : lo) = mid;
    // With five elements and the position in the fourth, mid runs 2, 3, 4. When halving yields mid
    // again, the other bound is taken: with two elements and a position past the first, lo is 1
    // and hi is 2, so mid becomes 2 instead of staying at 1.
    const int newMid = lo + (hi - lo) / 2;
    mid = newMid != mid ? newMid : (bBefore ? lo : hi);
  }
  return E_FAIL;
}

HRESULT ZOREPspBranch::m_CheckPositionRE(const ZORIEbmRoutingElement* ipRoutingElement, double idRatio,
                                         bool& obContained, bool& obBefore) const
{
  Ends ends;
  ZOR_TRY(EndsOf(ipRoutingElement, ends));
  double dFirst = 0.0;
  ZOR_TRY(m_GetRatioOf(ends.srFirst, dFirst));
  double dLast = dFirst;
  if (ends.srLast != ends.srFirst) ZOR_TRY(m_GetRatioOf(ends.srLast, dLast));

  obContained = false;
  // Both ends count as inside, without tolerance: for an element from 0.3 to 0.5, the ratio 0.5 is
  // contained, but 0.5005 lies after it and is left to the gap check. When contained, obBefore is
  // not written.
  if (dFirst > idRatio)
    obBefore = true;
  else if (idRatio <= dLast)
    obContained = true;
  else
    obBefore = false;
  return S_OK;
}

HRESULT ZOREPspBranch::m_CheckBetweenTwoRE(ZORIEbmRoutingElement* ipLower, ZORIEbmRoutingElement* ipUpper,
                                           Search& ioSearch) const
{
  Ends lower;
  ZOR_TRY(EndsOf(ipLower, lower));
  ZOROmxList<ZORIEbmControlPoint> lUpperControlPoints;
  ZOR_TRY(ControlPointsOf(ipUpper, lUpperControlPoints));
  const ZOROmxSR<ZORIEbmControlPoint> srCPSecondRE = lUpperControlPoints.First();
  ZOR_RETURN_IF(!srCPSecondRE, E_FAIL);

  double r1 = 0.0;
  ZOR_TRY(m_GetRatioOf(lower.srLast, r1));
  double r2 = 0.0;
  ZOR_TRY(m_GetRatioOf(srCPSecondRE, r2));
  const double dRatio = ioSearch.dRatio;

  // The gap is split at its middle: with r1 at 0.25 and r2 at 0.75, a ratio of 0.4 goes to the
  // lower element and 0.5 to the upper one.
  if (dRatio < (r2 - r1) * 0.5 + r1) {
    if (ZORYraMathServices::IsEqual(dRatio, r1, SamePlaceTolerance)) {
      ZOR_TRY(NearestOfNeighbour(*ipLower, Side::Before, ioSearch.srPrevious));
      ioSearch.srNext = srCPSecondRE;
    } else if (r1 > dRatio) {
      // The position lies below the gap: no routing element is set, and the bisection goes on. The
      // tolerance test has to come first, or a ratio just under r1 would be turned away here.
      return S_OK;
    } else {
      ioSearch.srPrevious = lower.srLast;
      ioSearch.srNext = srCPSecondRE;
    }
    ioSearch.srRoutingElement = ipLower;
  } else {
    if (r2 < dRatio) return S_OK;
    ioSearch.srPrevious = lower.srLast;
    if (ZORYraMathServices::IsEqual(dRatio, r2, SamePlaceTolerance))
      ZOR_TRY(NearestOfNeighbour(*ipUpper, Side::After, ioSearch.srNext));
    else
      ioSearch.srNext = srCPSecondRE;
    ioSearch.srRoutingElement = ipUpper;
  }
  // The pair spans two routing elements, so GetClosestControlPoint must not name either as the one
  // around the point.
  ioSearch.bBetween = false;
  return S_OK;
}

HRESULT ZOREPspBranch::m_SearchInsideRE(ZORIEbmRoutingElement* ipRoutingElement, Search& ioSearch) const
{
  ioSearch.bBetween = false;
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_TRY(ControlPointsOf(ipRoutingElement, lControlPoints));
  const double dRatio = ioSearch.dRatio;

  // A single control point forms no pair: the loop is skipped, and both sides are sought in the
  // adjoining elements.
  for (int i = 1; i < lControlPoints.Size(); ++i) {
    const ZOROmxSR<ZORIEbmControlPoint>& srA = lControlPoints[i];
    const ZOROmxSR<ZORIEbmControlPoint>& srB = lControlPoints[i + 1];
    if (!srA || !srB) return E_FAIL;
    double rA = 0.0;
    double rB = 0.0;
    ZOR_TRY(m_GetRatioOf(srA, rA));
    ZOR_TRY(m_GetRatioOf(srB, rB));
    if (rA > dRatio || dRatio > rB) continue;

    // On a control point the pair gives only its other end: the control point itself is never an answer.
    if (dRatio > rA) ioSearch.srPrevious = srA;
    if (rB > dRatio) ioSearch.srNext = srB;
    break;
  }

  // Decided before the neighbours fill the blanks: afterwards both could be set although one lies
  // in another routing element.
  ioSearch.bBetween = ioSearch.srPrevious && ioSearch.srNext;
  if (!ioSearch.srPrevious) ZOR_TRY(NearestOfNeighbour(*ipRoutingElement, Side::Before, ioSearch.srPrevious));
  if (!ioSearch.srNext) ZOR_TRY(NearestOfNeighbour(*ipRoutingElement, Side::After, ioSearch.srNext));
  ioSearch.srRoutingElement = ipRoutingElement;
  return S_OK;
}
