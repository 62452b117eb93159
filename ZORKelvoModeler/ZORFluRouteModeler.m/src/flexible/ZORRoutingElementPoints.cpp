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

/// Gives a routing element its list of points from before the change, or again the one from after it. The spline
/// comes back with the stored data.
class PointListMemento : public ZOROmbUndoRedoMemento {
public:
  PointListMemento(unsigned char iFlags, ZORSysWeakRef iRoutingElement, PointList iBefore, PointList iAfter)
      : ZOROmbUndoRedoMemento(iFlags), m_pRoutingElementWR(std::move(iRoutingElement)), m_lBefore(std::move(iBefore)),
        m_lAfter(std::move(iAfter))
  {}

  HRESULT Redo() override { return m_Give(m_lAfter); }
  HRESULT Undo() override { return m_Give(m_lBefore); }

private:
  HRESULT m_Give(const PointList& ilPoints) const
  {
    const auto qiElement = m_pRoutingElementWR.As<ZORIFluPspEmulateEbm>();
    if (!qiElement) return E_FAIL;
    ZOROmxIter<ZORBaseUnknown> lPoints;
    for (const ZORSysWeakRef& pointWR : ilPoints)
      if (const ZORBaseUnknown_var spPoint = pointWR.GetComponent(); spPoint) lPoints.Append(spPoint);
    return qiElement->SetData(IID_ZORIFluRoutePointInternal, lPoints);
  }

  ZORSysWeakRef m_pRoutingElementWR;
  PointList m_lBefore;
  PointList m_lAfter;
};

class PointListMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  PointListMementoFactory(const ZORBaseUnknown* ipRoutingElement, PointList iBefore, PointList iAfter)
      : ZOROmbUndoRedoMementoFactory(1), m_pRoutingElementWR(ipRoutingElement ? ipRoutingElement->GetImpl() : nullptr),
        m_lBefore(std::move(iBefore)), m_lAfter(std::move(iAfter))
  {}

  const char* GetName() const override { return "ZORFluRoutePointListMementoFactory"; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override
  {
    const ZORBaseUnknown_var spRoutingElement = m_pRoutingElementWR.GetComponent();
    if (!spRoutingElement) return E_FAIL;
    opMemento = std::make_unique<PointListMemento>(GetAllFlags(), ZORSysWeakRef(spRoutingElement), m_lBefore, m_lAfter);
    return S_OK;
  }

private:
  ZORSysWeakRef m_pRoutingElementWR;
  PointList m_lBefore;
  PointList m_lAfter;
};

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

/// Gives a point's cache what it named before the change, or again what it names after it. The memento keeps the
/// emulated objects alive while it can bring them back.
class CacheMemento : public ZOROmbUndoRedoMemento {
public:
  CacheMemento(unsigned char iFlags, ZORSysWeakRef iPoint, CacheState iBefore, CacheState iAfter)
      : ZOROmbUndoRedoMemento(iFlags), m_pPointWR(std::move(iPoint)), m_before(std::move(iBefore)),
        m_after(std::move(iAfter))
  {}

  HRESULT Redo() override { return m_Give(m_after); }
  HRESULT Undo() override { return m_Give(m_before); }

private:
  HRESULT m_Give(const CacheState& iState) const
  {
    const auto qiCache = m_pPointWR.As<ZORIFluRoutePointInternal>();
    return qiCache ? Give(*qiCache, iState) : E_FAIL;
  }

  ZORSysWeakRef m_pPointWR;
  CacheState m_before;
  CacheState m_after;
};

class CacheMementoFactory : public ZOROmbUndoRedoMementoFactory {
public:
  CacheMementoFactory(const ZORIFluRoutePointInternal& iCache, CacheState iBefore)
      : ZOROmbUndoRedoMementoFactory(1), m_pPointWR(&iCache), m_before(std::move(iBefore)), m_after(StateOf(iCache))
  {}

  const char* GetName() const override { return "ZORFluRoutePointCacheMementoFactory"; }
  HRESULT BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const override
  {
    if (!m_pPointWR) return E_FAIL;
    opMemento = std::make_unique<CacheMemento>(GetAllFlags(), m_pPointWR, m_before, m_after);
    return S_OK;
  }

private:
  ZORSysWeakRef m_pPointWR;
  CacheState m_before;
  CacheState m_after;
};

/// Records for undo the change of a point's cache since it named the given state.
void RecordCacheChange(const ZORIEbmBranch* ipBranch, const ZORIFluRoutePointInternal& iCache,
                       const CacheState& iBefore)
{
  const CacheState after = StateOf(iCache);
  if (ZORComCmp(after.routingElement, iBefore.routingElement) && ZORComCmp(after.controlPoint, iBefore.controlPoint) &&
      ZORComCmp(after.branch.GetComponent(), iBefore.branch.GetComponent()))
    return;
  const ZORISpecObject_var spCurve(ipBranch);
  if (spCurve) ZOROmbSessionRecorder(spCurve->GetFeatContainer()).RecordMemento(CacheMementoFactory(iCache, iBefore));
}

/// Empties the caches of the points that left a routing element holding other points too: put back on the spline,
/// such a point would lead to an element that no longer holds it, or holds it beside points that are gone.
void ForgetCaches(const ZORIEbmBranch* ipBranch, const ZOROmxIter<ZORBaseUnknown>& ilListed, const ZOROmxBaseSet& iGone)
{
  if (ilListed.Size() < 2) return;
  for (const ZOROmxSR<ZORBaseUnknown>& srListed : ilListed) {
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(srListed);
    if (!qiCache || !iGone.Contains(srListed)) continue;
    const CacheState before = StateOf(*qiCache);
    if (SUCCEEDED(Give(*qiCache, {}))) RecordCacheChange(ipBranch, *qiCache, before);
  }
}

/// The former points that are no longer on the curve's spline.
ZOROmxBaseSet PointsOffTheSpline(const ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer)
{
  const ZOROmxBaseSet setOnSpline(ZORLegacySplinePoints(ipBranch));
  ZOROmxBaseSet setGone;
  for (const ZORISpecObject_var& spFormer : ilFormer)
    if (!setOnSpline.Contains(spFormer)) setGone.Add(spFormer);
  return setGone;
}

/// The link store of the routing element that a point's cache names.
ZOROmxQIPtr<ZORIFluPspEmulateEbm> ElementOf(const ZORBaseUnknown* ipPoint)
{
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(ipPoint);
  return ZOROmxQIPtr<ZORIFluPspEmulateEbm>(qiPoint ? qiPoint->GetRoutingElement().Get() : nullptr);
}

/// Gives a routing element its new list of points, the change recorded for undo in the curve's container.
void GivePoints(const ZORIEbmBranch* ipBranch, ZORIFluPspEmulateEbm& iElement,
                const ZOROmxIter<ZORBaseUnknown>& ilBefore, const ZOROmxIter<ZORBaseUnknown>& ilAfter)
{
  const ZORISpecObject_var spCurve(ipBranch);
  if (!spCurve || FAILED(iElement.SetData(IID_ZORIFluRoutePointInternal, ilAfter))) return;
  ZOROmbSessionRecorder(spCurve->GetFeatContainer())
      .RecordMemento(PointListMementoFactory(&iElement, WeakListOf(ilBefore), WeakListOf(ilAfter)));
}

void ForgetPoints(const ZORIEbmBranch* ipBranch, const ZOROmxBaseSet& iGone)
{
  ZOROmxBaseSet setElements;
  for (const ZORBaseUnknown_var& spGone : iGone) {
    const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiElement = ElementOf(spGone);
    if (!qiElement || !setElements.Add(qiElement)) continue;
    const ZOROmxIter<ZORBaseUnknown> lListed = qiElement->GetData(IID_ZORIFluRoutePointInternal);
    ZOROmxIter<ZORBaseUnknown> lKept;
    for (const ZOROmxSR<ZORBaseUnknown>& srListed : lListed)
      if (!iGone.Contains(srListed)) lKept.Append(srListed);
    ForgetCaches(ipBranch, lListed, iGone);
    if (lKept.IsEmpty() || lKept.Size() == lListed.Size()) continue;
    GivePoints(ipBranch, *qiElement, lListed, lKept);
  }
}

} // namespace

ZORListValZORISpecObject_var ZORLegacySplinePoints(const ZORIEbmBranch* ipBranch)
{
  ZORListValZORISpecObject_var lPoints;
  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(ipBranch);
  int iNbPoints = 0;
  if (!qiSpline || FAILED(qiSpline->GetSize(iNbPoints))) return lPoints;
  for (int i = 1; i <= iNbPoints; ++i) {
    ZORISpecObject_var spPoint;
    if (SUCCEEDED(qiSpline->GetPoint(i, spPoint)) && spPoint) lPoints.Append(spPoint);
  }
  return lPoints;
}

void ZORForgetPointsOffTheSpline(const ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer)
{
  ForgetPoints(ipBranch, PointsOffTheSpline(ipBranch, ilFormer));
}

namespace {

/// Fills a gap that a replaced point left in its routing element with the newcomer. False when there is none to fill.
bool FillTheGap(ZORIEbmBranch* ipBranch, const ZOROmxBaseSet& iGone, ZORIFluRoutePointInternal& iNewcomer,
                const char* iMethod, const char* iFile, int iLine)
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiElement = iGone.Size() == 1 ? ElementOf(iGone.List().First()) : nullptr;
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRoutingElement(qiElement);
  if (!qiRoutingElement) return false;

  // Only a point with points of its element on both sides leaves a gap in it.
  const ZOROmxIter<ZORBaseUnknown> lListed = qiElement->GetData(IID_ZORIFluRoutePointInternal);
  int iPlace = 0;
  for (int i = 2; i < lListed.Size() && !iPlace; ++i)
    if (iGone.Contains(lListed[i])) iPlace = i;
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  if (!iPlace || FAILED(ipBranch->GetBranchSet(srBranchSet)) || !srBranchSet) return false;
  if (FAILED(ZORMakeControlPoint(&iNewcomer, qiRoutingElement, ipBranch, *srBranchSet,
                                 ZOREbm::Enumere::ControlPointTypeEnum::PassingPoint, iMethod, "!srControlPointType",
                                 iFile, iLine)))
    return false;

  ZOROmxIter<ZORBaseUnknown> lHandedOver = lListed;
  lHandedOver[iPlace] = &iNewcomer;
  GivePoints(ipBranch, *qiElement, lListed, lHandedOver);
  ForgetCaches(ipBranch, lListed, iGone);
  return true;
}

} // namespace

void ZORHandOverThePlaceOnTheSpline(ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer,
                                    const ZORISpecObject* ipNewcomer, const char* iMethod, const char* iFile, int iLine)
{
  const ZOROmxBaseSet setGone = PointsOffTheSpline(ipBranch, ilFormer);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiNewcomer(ipNewcomer);
  if (!qiNewcomer) {
    ForgetPoints(ipBranch, setGone);
    if (ipNewcomer) ipBranch->InitializeLegacy();
    return;
  }
  const CacheState before = StateOf(*qiNewcomer);
  if (!FillTheGap(ipBranch, setGone, *qiNewcomer, iMethod, iFile, iLine)) ForgetPoints(ipBranch, setGone);
  ipBranch->InitializeLegacy();
  RecordCacheChange(ipBranch, *qiNewcomer, before);
}
