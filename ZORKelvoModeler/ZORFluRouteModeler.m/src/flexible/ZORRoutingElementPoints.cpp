#include "ZORRoutingElementPoints.h"

#include "ZOREFluRoutePointInternal.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORPspEmulation.h"
#include "ZORUndo.h"

#include <vector>

namespace {

using PointList = std::vector<ZORSysWeakRef>;

PointList WeakListOf(const ZOROmxIter<ZORBaseUnknown>& ilPoints)
{
  return PointList(ilPoints.begin(), ilPoints.end());
}

/// Gives an emulated object what it held before the change, or again what it holds after it. The spline comes back
/// with the stored data.
template <class State> class StateMemento : public ZOROmbUndoRedoMemento {
public:
  using Giver = HRESULT (*)(const ZORSysWeakRef& iTarget, const State& iState);

  StateMemento(unsigned char iFlags, ZORSysWeakRef iTarget, State iBefore, State iAfter, Giver iGive)
      : ZOROmbUndoRedoMemento(iFlags), m_pTargetWR(std::move(iTarget)), m_before(std::move(iBefore)),
        m_after(std::move(iAfter)), m_give(iGive)
  {}

  HRESULT Redo() override { return m_give(m_pTargetWR, m_after); }
  HRESULT Undo() override { return m_give(m_pTargetWR, m_before); }

private:
  ZORSysWeakRef m_pTargetWR;
  State m_before;
  State m_after;
  Giver m_give;
};

template <class State> class StateMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  StateMementoFactory(const char* iName, ZORSysWeakRef iTarget, State iBefore, State iAfter,
                      typename StateMemento<State>::Giver iGive)
      : ZOROmbUndoRedoMementoFactory(1), m_name(iName), m_pTargetWR(std::move(iTarget)), m_before(std::move(iBefore)),
        m_after(std::move(iAfter)), m_give(iGive)
  {}

  const char* GetName() const override { return m_name; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override
  {
    if (!m_pTargetWR.GetComponent()) return E_FAIL;
    opMemento = std::make_unique<StateMemento<State>>(GetAllFlags(), m_pTargetWR, m_before, m_after, m_give);
    return S_OK;
  }

private:
  const char* m_name;
  ZORSysWeakRef m_pTargetWR;
  State m_before;
  State m_after;
  typename StateMemento<State>::Giver m_give;
};

HRESULT GivePointList(const ZORSysWeakRef& iRoutingElement, const PointList& ilPoints)
{
  const auto qiElement = iRoutingElement.As<ZORIFluPspEmulateEbm>();
  if (!qiElement) return E_FAIL;
  ZOROmxIter<ZORBaseUnknown> lPoints;
  for (const ZORSysWeakRef& pointWR : ilPoints)
    if (const ZORBaseUnknown_var spPoint = pointWR.GetComponent(); spPoint) lPoints.Append(spPoint);
  return qiElement->SetData(IID_ZORIFluRoutePointInternal, lPoints);
}

/// What a point's route-point cache names. No routing element: an empty cache.
struct CacheState {
  ZOROmxSR<ZORIEbmRoutingElement> routingElement;
  ZOROmxSR<ZORIEbmControlPoint> controlPoint;
  ZORSysWeakRef branch;
};

CacheState StateOf(const ZORIFluRoutePointInternal& iCache)
{
  return {iCache.GetRoutingElement(), iCache.GetControlPoint(), ZORSysWeakRef(iCache.GetBranch())};
}

HRESULT Give(ZORIFluRoutePointInternal& ioCache, const CacheState& iState)
{
  if (!iState.routingElement) {
    auto* pCache = dynamic_cast<ZOREFluRoutePointInternal*>(&ioCache);
    if (!pCache) return E_FAIL;
    pCache->Forget();
    return S_OK;
  }
  HRESULT hr = ioCache.SetRoutingElement(iState.routingElement);
  if (SUCCEEDED(hr) && iState.controlPoint) hr = ioCache.SetControlPoint(iState.controlPoint);
  if (const auto srBranch = iState.branch.As<ZORIEbmBranch>(); SUCCEEDED(hr) && srBranch)
    hr = ioCache.SetBranch(srBranch);
  return hr;
}

/// A memento of a cache keeps the emulated objects alive while it can bring them back.
HRESULT GiveCache(const ZORSysWeakRef& iPoint, const CacheState& iState)
{
  const auto qiCache = iPoint.As<ZORIFluRoutePointInternal>();
  return qiCache ? Give(*qiCache, iState) : E_FAIL;
}

/// Records for undo, in the curve's container, the change of a point's cache since it named the given state. The
/// curve is read before the cache changes: a change that could not be recorded would outlive the undo.
void RecordCacheChange(const ZORISpecObject& iCurve, const ZORIFluRoutePointInternal& iCache, const CacheState& iBefore)
{
  const CacheState after = StateOf(iCache);
  if (ZORComCmp(after.routingElement, iBefore.routingElement) && ZORComCmp(after.controlPoint, iBefore.controlPoint) &&
      ZORComCmp(after.branch.GetComponent(), iBefore.branch.GetComponent()))
    return;
  ZOROmbSessionRecorder(iCurve.GetFeatContainer())
      .RecordMemento(StateMementoFactory<CacheState>("ZORFluRoutePointCacheMementoFactory", ZORSysWeakRef(&iCache),
                                                     iBefore, after, GiveCache));
}

/// Empties the caches of the points that left a routing element holding other points too: put back on the spline,
/// such a point would lead to an element that no longer holds it, or holds it beside points that are gone.
HRESULT ForgetCaches(const ZORIEbmBranch* ipBranch, const ZOROmxIter<ZORBaseUnknown>& ilListed,
                     const ZOROmxBaseSet& iGone)
{
  if (ilListed.Size() < 2) return S_OK;
  const ZORISpecObject_var spCurve(ipBranch);
  if (!spCurve) return E_FAIL;
  for (const ZOROmxSR<ZORBaseUnknown>& srListed : ilListed) {
    if (!iGone.Contains(srListed)) continue;
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(srListed);
    if (!qiCache) return E_FAIL;
    const CacheState before = StateOf(*qiCache);
    const HRESULT hr = Give(*qiCache, {});
    RecordCacheChange(*spCurve, *qiCache, before);
    ZOR_TRY(hr);
  }
  return S_OK;
}

/// The former points that are no longer on the curve's spline.
HRESULT PointsOffTheSpline(const ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer,
                           ZOROmxBaseSet& osetGone)
{
  ZORListValZORISpecObject_var lOnSpline;
  ZOR_TRY(ZORLegacySplinePoints(ipBranch, lOnSpline));
  const ZOROmxBaseSet setOnSpline(lOnSpline);
  for (const ZORISpecObject_var& spFormer : ilFormer)
    if (!setOnSpline.Contains(spFormer)) osetGone.Add(spFormer);
  return S_OK;
}

/// The link store of the routing element that a point's cache names: null, with S_OK, for a point that no routing
/// element holds.
HRESULT ElementOf(const ZORBaseUnknown* ipPoint, ZOROmxQIPtr<ZORIFluPspEmulateEbm>& oqiElement)
{
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(ipPoint);
  if (!qiPoint) return E_FAIL;
  const ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement = qiPoint->GetRoutingElement();
  if (!srRoutingElement) return S_OK;
  oqiElement = ZOROmxQIPtr<ZORIFluPspEmulateEbm>(srRoutingElement.Get());
  return oqiElement ? S_OK : E_FAIL;
}

/// Gives a routing element its new list of points, the change recorded for undo in the curve's container.
HRESULT GivePoints(const ZORIEbmBranch* ipBranch, ZORIFluPspEmulateEbm& iElement,
                   const ZOROmxIter<ZORBaseUnknown>& ilBefore, const ZOROmxIter<ZORBaseUnknown>& ilAfter)
{
  const ZORISpecObject_var spCurve(ipBranch);
  if (!spCurve) return E_FAIL;
  ZOR_TRY(iElement.SetData(IID_ZORIFluRoutePointInternal, ilAfter));
  ZOROmbSessionRecorder(spCurve->GetFeatContainer())
      .RecordMemento(StateMementoFactory<PointList>("ZORFluRoutePointListMementoFactory",
                                                    ZORSysWeakRef(iElement.GetImpl()), WeakListOf(ilBefore),
                                                    WeakListOf(ilAfter), GivePointList));
  return S_OK;
}

HRESULT ForgetPoints(const ZORIEbmBranch* ipBranch, const ZOROmxBaseSet& iGone)
{
  ZOROmxBaseSet setElements;
  for (const ZORBaseUnknown_var& spGone : iGone) {
    ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiElement;
    ZOR_TRY(ElementOf(spGone, qiElement));
    if (!qiElement || !setElements.Add(qiElement)) continue;
    const ZOROmxIter<ZORBaseUnknown> lListed = qiElement->GetData(IID_ZORIFluRoutePointInternal);
    ZOROmxIter<ZORBaseUnknown> lKept;
    for (const ZOROmxSR<ZORBaseUnknown>& srListed : lListed)
      if (!iGone.Contains(srListed)) lKept.Append(srListed);
    ZOR_TRY(ForgetCaches(ipBranch, lListed, iGone));
    if (lKept.IsEmpty() || lKept.Size() == lListed.Size()) continue;
    ZOR_TRY(GivePoints(ipBranch, *qiElement, lListed, lKept));
  }
  return S_OK;
}

} // namespace

HRESULT ZORLegacySplinePoints(const ZORIEbmBranch* ipBranch, ZORListValZORISpecObject_var& olPoints)
{
  olPoints.RemoveAll();
  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(ipBranch);
  if (!qiSpline) return E_FAIL;
  int iNbPoints = 0;
  ZOR_TRY(qiSpline->GetSize(iNbPoints));
  ZORListValZORISpecObject_var lPoints;
  for (int i = 1; i <= iNbPoints; ++i) {
    ZORISpecObject_var spPoint;
    if (FAILED(qiSpline->GetPoint(i, spPoint)) || !spPoint) return E_FAIL;
    lPoints.Append(spPoint);
  }
  olPoints = std::move(lPoints);
  return S_OK;
}

HRESULT ZORForgetPointsOffTheSpline(const ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer)
{
  ZOROmxBaseSet setGone;
  ZOR_TRY(PointsOffTheSpline(ipBranch, ilFormer, setGone));
  return ForgetPoints(ipBranch, setGone);
}

namespace {

/// Fills a gap that a replaced point left in its routing element with the newcomer. S_FALSE when there is none to
/// fill.
HRESULT FillTheGap(ZORIEbmBranch* ipBranch, const ZOROmxBaseSet& iGone, ZORIFluRoutePointInternal& iNewcomer,
                   ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  if (iGone.Size() != 1) return S_FALSE;
  ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiElement;
  ZOR_TRY(ElementOf(iGone.List().First(), qiElement));
  if (!qiElement) return S_FALSE;
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRoutingElement(qiElement);
  if (!qiRoutingElement) return E_FAIL;

  // Only a point with points of its element on both sides leaves a gap in it.
  const ZOROmxIter<ZORBaseUnknown> lListed = qiElement->GetData(IID_ZORIFluRoutePointInternal);
  int iPlace = 0;
  for (int i = 2; i < lListed.Size() && !iPlace; ++i)
    if (iGone.Contains(lListed[i])) iPlace = i;
  if (!iPlace) return S_FALSE;
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  if (FAILED(ipBranch->GetBranchSet(srBranchSet)) || !srBranchSet) return E_FAIL;
  ZOR_TRY(ZORMakeControlPoint(&iNewcomer, qiRoutingElement, ipBranch, *srBranchSet,
                              ZOREbm::Enumere::ControlPointTypeEnum::PassingPoint, "!srControlPointType",
                              ZOR_TRACE_HERE));

  ZOROmxIter<ZORBaseUnknown> lHandedOver = lListed;
  lHandedOver[iPlace] = &iNewcomer;
  ZOR_TRY(GivePoints(ipBranch, *qiElement, lListed, lHandedOver));
  return ForgetCaches(ipBranch, lListed, iGone);
}

} // namespace

HRESULT ZORHandOverThePlaceOnTheSpline(ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer,
                                       const ZORISpecObject* ipNewcomer, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxBaseSet setGone;
  ZOR_TRY(PointsOffTheSpline(ipBranch, ilFormer, setGone));
  if (!ipNewcomer) return ForgetPoints(ipBranch, setGone);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiNewcomer(ipNewcomer);
  if (!qiNewcomer) return E_FAIL;
  const ZORISpecObject_var spCurve(ipBranch);
  if (!spCurve) return E_FAIL;
  const CacheState before = StateOf(*qiNewcomer);
  HRESULT hr = FillTheGap(ipBranch, setGone, *qiNewcomer, ZOR_TRACE_HERE);
  if (hr == S_FALSE) hr = ForgetPoints(ipBranch, setGone);
  if (SUCCEEDED(hr)) hr = ipBranch->InitializeLegacy();
  // The newcomer's cache is recorded whatever failed on the way, the gap half filled or the initialisation half done:
  // the undo of the command must find it as it was.
  RecordCacheChange(*spCurve, *qiNewcomer, before);
  return hr;
}
