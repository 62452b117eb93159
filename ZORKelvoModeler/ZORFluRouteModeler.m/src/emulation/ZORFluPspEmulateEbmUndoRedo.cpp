/*
 * Replays on undo and redo what the emulated objects keep in memory beside the stored data. A
 * factory takes weak references and values at the time of the edit, and its BuildMemento turns
 * them into a memento if the object still lives. The mementos then work on the routing element
 * through its list of points, or on the control point through its local information. The memento
 * for directional points keeps positions instead of points, so it needs the spline in the state
 * that its record describes.
 */
#include "ZORFluPspEmulateEbmUndoRedo.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIGSMSpline.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

namespace {

namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;

// One flag serves both directions: undoing an addition and redoing a removal both take the point
// out of the list, and the two other cases both put it back.
class ZORFluPspEmulEbmAddRemoveDirPointMemento : public ZOROmbUndoRedoMemento {
public:
  ZORFluPspEmulEbmAddRemoveDirPointMemento(unsigned char iFlags, ZORSysWeakRef iRoutingElement, int iSplinePosition,
                                           int iPositionInRE, bool ibRemoval)
      : ZOROmbUndoRedoMemento(iFlags), m_pRoutingElementWR(std::move(iRoutingElement)),
        m_iSplinePosition(iSplinePosition), m_iPositionInRE(iPositionInRE), m_bRemoval(ibRemoval)
  {}

  // The spline and the features come back with the stored data; only the routing element's list is left to do.
  HRESULT Redo() override { return m_bRemoval ? m_RemoveDirPoint() : m_RestoreDirPoint(); }
  HRESULT Undo() override { return m_bRemoval ? m_RestoreDirPoint() : m_RemoveDirPoint(); }

private:
  HRESULT m_RemoveDirPoint();
  HRESULT m_RestoreDirPoint();

  // Weak, so that the history does not keep a routing element alive; a step fails once the routing
  // element has gone.
  ZORSysWeakRef m_pRoutingElementWR;
  // The point is looked up by this position at each replay, because no reference to the point
  // itself is kept.
  int m_iSplinePosition;
  int m_iPositionInRE;
  bool m_bRemoval;
};

// Finds the directional point through the branch's spline and has the routing element drop it from
// its list. The spline must still hold the point at the recorded position when this runs, or a
// different point would be dropped. This is why an addition is recorded after it is made and a
// removal before.
HRESULT ZORFluPspEmulEbmAddRemoveDirPointMemento::m_RemoveDirPoint()
{
  ZOR_TRACE_AS("ZORFluPspEmulEbmAddRemoveDirPointMemento::m_RemoveDirPoint");
  ZOR_RETURN_IF(!m_pRoutingElementWR, E_UNEXPECTED);
  const auto qiRoutingElement = m_pRoutingElementWR.As<ZORIEbmRoutingElement>();
  ZOR_RETURN_IF(!qiRoutingElement, E_FAIL);
  ZOROmxSR<ZORIEbmBranch> srPspBranch;
  qiRoutingElement->GetBranch(ZORIEbmBranch::ClassId(), srPspBranch.VoidOut());
  ZOR_RETURN_IF(!srPspBranch, E_FAIL);
  const ZORIGSMSpline_var qiGSMSpline(srPspBranch);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);
  ZORISpecObject_var spDirPoint;
  qiGSMSpline->GetPoint(m_iSplinePosition, spDirPoint);
  ZOR_RETURN_IF(!spDirPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPointIntDirPt(spDirPoint);
  ZOR_RETURN_IF(!qiFluPointIntDirPt, E_FAIL);
  const ZOROmxSR<ZORIEbmControlPoint> srDirCP = qiFluPointIntDirPt->GetControlPoint();
  ZOR_RETURN_IF(!srDirCP, E_FAIL);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiREEmul(qiRoutingElement);
  if (!qiREEmul) return E_FAIL;
  // With false no memento is recorded, so a replay adds nothing to the history.
  return qiREEmul->RemoveDirectionalPoint(srDirCP, false);
}

// The counterpart of m_RemoveDirPoint, for when the spline holds the point again. It makes a
// control point for it, puts the point back in the routing element's list and then marks the
// straight slice beside it.
HRESULT ZORFluPspEmulEbmAddRemoveDirPointMemento::m_RestoreDirPoint()
{
  ZOR_TRACE_AS("ZORFluPspEmulEbmAddRemoveDirPointMemento::m_RestoreDirPoint");
  ZOR_RETURN_IF(!m_pRoutingElementWR, E_UNEXPECTED);
  const auto qiRoutingElement = m_pRoutingElementWR.As<ZORIEbmRoutingElement>();
  ZOR_RETURN_IF(!qiRoutingElement, E_FAIL);
  ZOROmxSR<ZORIEbmBranch> srPspBranch;
  HRESULT hr = qiRoutingElement->GetBranch(ZORIEbmBranch::ClassId(), srPspBranch.VoidOut());
  ZOR_RETURN_IF(FAILED(hr) || !srPspBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  hr = srPspBranch->GetBranchSet(srBranchSet);
  ZOR_RETURN_IF(FAILED(hr) || !srBranchSet, E_FAIL);
  const ZORIGSMSpline_var qiGSMSpline(srPspBranch);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);
  ZORISpecObject_var spDirPoint;
  qiGSMSpline->GetPoint(m_iSplinePosition, spDirPoint);
  ZOR_RETURN_IF(!spDirPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPointIntDirPt(spDirPoint);
  ZOR_RETURN_IF(!qiFluPointIntDirPt, E_FAIL);

  // The control point is made before the point enters the list, so a failure here leaves the list
  // as it was.
  hr = ZORMakeControlPoint(qiFluPointIntDirPt, qiRoutingElement, srPspBranch, *srBranchSet,
                           ZOREbm::Enumere::ControlPointTypeEnum::FlexDirectionalPoint, "!srControlPointType",
                           ZOR_TRACE_HERE);
  if (FAILED(hr)) return hr;
  const ZORBaseUnknown_var qiPointUnkn(spDirPoint);
  ZOR_RETURN_IF(!qiPointUnkn, E_FAIL);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiREEmul(qiRoutingElement);
  ZOR_RETURN_IF(!qiREEmul, E_FAIL);
  ZOROmxIter<ZORBaseUnknown> lPoints = qiREEmul->GetData(IID_ZORIFluRoutePointInternal);
  // The list can be shorter than when the position was recorded, so the place is kept between 1
  // and one past the end. With position 3 and one point in the list, the range is 1 to 2 and the
  // point goes in second.
  lPoints.InsertAt(std::clamp(m_iPositionInRE, 1, lPoints.Size() + 1), qiPointUnkn.Get());
  qiREEmul->SetData(IID_ZORIFluRoutePointInternal, lPoints);

  // The slice between the directional point and the point it belongs to is straight. A directional point that its
  // routing element holds alone (its point was taken out by position) has no such slice: the replay, which records
  // nothing, must not give it local information that it did not have.
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  hr = qiRoutingElement->GetControlPoints(lAllCPs);
  ZOR_RETURN_IF(FAILED(hr) || !lAllCPs.Size(), E_FAIL);
  if (lAllCPs.Size() == 1) return S_OK;
  // The mark belongs on the earlier of the two points that bound the slice. A directional point in
  // first place is marked itself; for one at the end, the control point before it is. With three
  // control points and position 3, number 2 is marked.
  const int iToMark = m_iPositionInRE == 1 ? 1 : std::max(1, lAllCPs.Size() - 1);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(lAllCPs[iToMark]);
  ZOR_RETURN_IF(!qiLocal, E_FAIL);
  bool bIsLocal = false;
  ZOR_RETURN_IF(FAILED(qiLocal->IsLocalInformation(bIsLocal)), E_FAIL);
  // Local information that is already there stays, and only its mode is overwritten below, so its
  // length survives.
  if (!bIsLocal) qiLocal->AddLocalInformation();
  ZOROmxSR<ZORIKpxParm> srMode;
  ZOR_RETURN_IF(FAILED(qiLocal->GetLocalInfoMode(srMode)) || !srMode, E_FAIL);
  srMode->Valuate(Mode::IgnoreSlack);
  return S_OK;
}

// Holds the values that the control point does not have at the moment: each exchange swaps the two
// sets, so the same step serves undo and redo. Where the edit added the local information, undo
// removes it altogether, and redo adds it again with the values saved at that removal.
class ZORFluPspAddRemoveLocalInfoMemento : public ZOROmbUndoRedoMemento {
public:
  ZORFluPspAddRemoveLocalInfoMemento(unsigned char iFlags, ZORSysWeakRef iControlPoint, ZORIKpxParm* ipLength,
                                     ZORIKpxParm* ipMode, bool ibAdded)
      : ZOROmbUndoRedoMemento(iFlags), m_pControlPointWR(std::move(iControlPoint)), m_srLocalLengthValue(ipLength),
        m_srLocalLengthMode(ipMode), m_bAdded(ibAdded)
  {}

  HRESULT Redo() override { return m_Exchange(); }
  HRESULT Undo() override { return m_bAdded ? m_RemoveLocalInfo() : m_Exchange(); }

private:
  HRESULT m_RemoveLocalInfo();
  HRESULT m_Exchange();

  ZORSysWeakRef m_pControlPointWR;
  // Both steps write into these two parameters. They must therefore be separate objects from the
  // control point's own, or an exchange would swap the values with themselves and change nothing.
  ZOROmxSR<ZORIKpxParm> m_srLocalLengthValue;
  ZOROmxSR<ZORIKpxParm> m_srLocalLengthMode;
  bool m_bAdded;
};

/// Keeps the values that go, so that a redo brings them back.
HRESULT ZORFluPspAddRemoveLocalInfoMemento::m_RemoveLocalInfo()
{
  ZOR_TRACE_AS("ZORFluPspAddRemoveLocalInfoMemento::m_RemoveLocalInfo");
  ZOR_RETURN_IF(!m_pControlPointWR, E_UNEXPECTED);
  ZOR_RETURN_IF(!m_srLocalLengthMode, E_UNEXPECTED);
  ZOR_RETURN_IF(!m_srLocalLengthValue, E_UNEXPECTED);
  const auto qiLocalInfo = m_pControlPointWR.As<ZORIEbmCPLocalInfoFlexible>();
  if (!qiLocalInfo) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srZadParmLocalInfoMode;
  qiLocalInfo->GetLocalInfoMode(srZadParmLocalInfoMode);
  ZOR_RETURN_IF(!srZadParmLocalInfoMode, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srZadParmLocalInfoValue;
  qiLocalInfo->GetLocalLengthValue(srZadParmLocalInfoValue);
  ZOR_RETURN_IF(!srZadParmLocalInfoValue, E_FAIL);

  // The values must be copied before the removal, since the parameters they are read from belong
  // to the information that goes.
  m_srLocalLengthMode->Valuate(srZadParmLocalInfoMode.Get());
  m_srLocalLengthValue->Valuate(srZadParmLocalInfoValue.Get());
  return qiLocalInfo->RemoveLocalInformation();
}

/// Swaps the control point's values with the memento's.
HRESULT ZORFluPspAddRemoveLocalInfoMemento::m_Exchange()
{
  if (!m_pControlPointWR || !m_srLocalLengthMode || !m_srLocalLengthValue) return E_UNEXPECTED;
  const auto qiLocalInfo = m_pControlPointWR.As<ZORIEbmCPLocalInfoFlexible>();
  if (!qiLocalInfo) return E_FAIL;
  bool bIsLocal = false;
  if (FAILED(qiLocalInfo->IsLocalInformation(bIsLocal))) return E_FAIL;
  // After the undo of an addition the control point has no local information, and there must be
  // some before values can be written to it.
  if (!bIsLocal && FAILED(qiLocalInfo->AddLocalInformation())) return E_FAIL;

  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spFactory) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srMode;
  ZOROmxSR<ZORIKpxParm> srLength;
  qiLocalInfo->GetLocalInfoMode(srMode);
  qiLocalInfo->GetLocalLengthValue(srLength);
  if (!srMode || !srLength) return E_FAIL;
  // These temporaries carry the control point's values through the swap; their starting values are
  // overwritten at once. With length 12 on the control point and 5 in the memento, the control
  // point ends with 5 and the memento with 12, ready for the step back.
  const ZORIKpxParm_var spTempMode =
      spFactory->CreateString(ZOREbm::Attr::NodeDataFlex::LocalSlackMode, Mode::GlobalSlack);
  const ZORIKpxParm_var spTempLength = spFactory->CreateReal(ZOREbm::Attr::NodeDataFlex::LocalLength, 0.0);
  spTempMode->Valuate(srMode.Get());
  spTempLength->Valuate(srLength.Get());

  srMode->Valuate(m_srLocalLengthMode.Get());
  srLength->Valuate(m_srLocalLengthValue.Get());

  const ZORISpecObject_var spPoint(ZORRoutePointOf(m_pControlPointWR.GetComponent()));
  if (!spPoint) return E_FAIL;
  // The spline point is marked out of date so that the next update takes the written values into
  // account.
  spPoint->SetUpToDate(false);

  m_srLocalLengthMode->Valuate(spTempMode.Get());
  m_srLocalLengthValue->Valuate(spTempLength.Get());
  return S_OK;
}

/// Turns the routing element's list round again, whichever way the history goes.
class ZORFluPspEmulEbmReverseMemento : public ZOROmbUndoRedoMemento {
public:
  ZORFluPspEmulEbmReverseMemento(unsigned char iFlags, ZORSysWeakRef iRoutingElement)
      : ZOROmbUndoRedoMemento(iFlags), m_pRoutingElementWR(std::move(iRoutingElement))
  {}

  HRESULT Redo() override { return m_Reverse(); }
  HRESULT Undo() override { return m_Reverse(); }

private:
  // Reversing is its own inverse: A B C becomes C B A and then A B C again. Undo and redo can
  // therefore share this step, and no order has to be stored.
  HRESULT m_Reverse() const
  {
    const auto qiREEmul = m_pRoutingElementWR.As<ZORIFluPspEmulateEbm>();
    if (!qiREEmul) return E_FAIL;
    ZOROmxIter<ZORBaseUnknown> lPoints = qiREEmul->GetData(IID_ZORIFluRoutePointInternal);
    std::reverse(lPoints.begin(), lPoints.end());
    return qiREEmul->SetData(IID_ZORIFluRoutePointInternal, lPoints);
  }

  ZORSysWeakRef m_pRoutingElementWR;
};

} // namespace

ZORFluPspEmulEbmReverseMementoFactory::ZORFluPspEmulEbmReverseMementoFactory(const ZORBaseUnknown* ipRoutingElement)
    : ZOROmbUndoRedoMementoFactory(1), m_pRoutingElementWR(ipRoutingElement ? ipRoutingElement->GetImpl() : nullptr)
{}

HRESULT ZORFluPspEmulEbmReverseMementoFactory::BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const
{
  // The object is fetched here to make sure that it still lives, as a memento without it could not
  // do its step.
  const ZORBaseUnknown_var spRoutingElement = m_pRoutingElementWR.GetComponent();
  if (!spRoutingElement) return E_FAIL;
  opMemento = std::make_unique<ZORFluPspEmulEbmReverseMemento>(GetAllFlags(), ZORSysWeakRef(spRoutingElement));
  return S_OK;
}

// A null routing element is accepted here and leaves the reference empty; BuildMemento is where it
// gets refused.
ZORFluPspEmulEbmAddRemoveDirPointMementoFactory::ZORFluPspEmulEbmAddRemoveDirPointMementoFactory(
    const ZORBaseUnknown* ipRoutingElement, int iSplinePosition, int iPositionInRE, bool ibRemoval)
    : ZOROmbUndoRedoMementoFactory(1), m_pRoutingElementWR(ipRoutingElement ? ipRoutingElement->GetImpl() : nullptr),
      m_iSplinePosition(iSplinePosition), m_iPositionInRE(iPositionInRE), m_bRemoval(ibRemoval)
{}

HRESULT
ZORFluPspEmulEbmAddRemoveDirPointMementoFactory::BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const
{
  // An empty reference gives E_UNEXPECTED, which tells it from an object that has gone since,
  // reported as E_FAIL below.
  ZOR_RETURN_IF(!m_pRoutingElementWR, E_UNEXPECTED);
  const ZORBaseUnknown_var qiUnk = m_pRoutingElementWR.GetComponent();
  ZOR_RETURN_IF(!qiUnk, E_FAIL);
  opMemento = std::make_unique<ZORFluPspEmulEbmAddRemoveDirPointMemento>(
      GetAllFlags(), ZORSysWeakRef(qiUnk), m_iSplinePosition, m_iPositionInRE, m_bRemoval);
  return S_OK;
}

// The flag ibAdded says that the control point had no local information before the edit, so that
// undo removes it instead of writing values back.
ZORFluPspAddRemoveLocalInfoMementoFactory::ZORFluPspAddRemoveLocalInfoMementoFactory(
    const ZORBaseUnknown* ipControlPoint, ZORIKpxParm* ipLength, ZORIKpxParm* ipMode, bool ibAdded)
    : ZOROmbUndoRedoMementoFactory(1), m_pControlPointWR(ipControlPoint ? ipControlPoint->GetImpl() : nullptr),
      m_srLocalLengthValue(ipLength), m_srLocalLengthMode(ipMode), m_bAdded(ibAdded)
{}

HRESULT ZORFluPspAddRemoveLocalInfoMementoFactory::BuildMemento(std::unique_ptr<ZOROmbUndoRedoMemento>& opMemento) const
{
  if (!m_pControlPointWR) return E_UNEXPECTED;
  const ZORBaseUnknown_var spControlPoint = m_pControlPointWR.GetComponent();
  if (!spControlPoint) return E_FAIL;
  // The memento gets the same two parameters, not copies. As it writes to them, two mementos built
  // by one factory would disturb each other.
  opMemento = std::make_unique<ZORFluPspAddRemoveLocalInfoMemento>(GetAllFlags(), ZORSysWeakRef(spControlPoint),
                                                                   m_srLocalLengthValue, m_srLocalLengthMode, m_bAdded);
  return S_OK;
}
