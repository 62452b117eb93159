#include "ZORRoutingElementPoints.h"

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

void ZORHandOverThePlaceOnTheSpline(ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer,
                                    const ZORISpecObject* ipNewcomer, const char* iMethod, const char* iFile, int iLine)
{
  const ZOROmxBaseSet setGone = PointsOffTheSpline(ipBranch, ilFormer);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiNewcomer(ipNewcomer);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiElement = setGone.Size() == 1 ? ElementOf(setGone.List().First()) : nullptr;
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRoutingElement(qiElement);
  if (!qiNewcomer || !qiRoutingElement) return ForgetPoints(ipBranch, setGone);

  // Only a point with points of its element on both sides leaves a gap in it.
  const ZOROmxIter<ZORBaseUnknown> lListed = qiElement->GetData(IID_ZORIFluRoutePointInternal);
  int iPlace = 0;
  for (int i = 2; i < lListed.Size() && !iPlace; ++i)
    if (setGone.Contains(lListed[i])) iPlace = i;
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  if (!iPlace || FAILED(ipBranch->GetBranchSet(srBranchSet)) || !srBranchSet) return ForgetPoints(ipBranch, setGone);
  if (FAILED(ZORMakeControlPoint(qiNewcomer, qiRoutingElement, ipBranch, *srBranchSet,
                                 ZOREbm::Enumere::ControlPointTypeEnum::PassingPoint, iMethod, "!srControlPointType",
                                 iFile, iLine)))
    return ForgetPoints(ipBranch, setGone);

  ZOROmxIter<ZORBaseUnknown> lHandedOver = lListed;
  lHandedOver[iPlace] = qiNewcomer.Get();
  GivePoints(ipBranch, *qiElement, lListed, lHandedOver);
}
