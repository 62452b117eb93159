/*
 * Keeps the information of flexible route slices in step with routing elements and directional
 * points that are added or removed. Initialize finds out whether the action touches a slice and,
 * if so, keeps its proxy. PreProcess then gathers data into that proxy before the route changes,
 * and PostProcess writes the result to the control points afterwards. Both choose their work by
 * the kind of the held proxy and fail without one. ClearData must come between two actions,
 * because Initialize refuses a second while one is held; it also drops the message meant for the
 * user.
 */
#include "ZOREFlexSliceSplitMergeManager.h"

#include "ZORFlexSliceRules.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPspEmulateEbmUndoRedo.h"
#include "ZORIKpxParm.h"
#include "ZORKelvoModule.h"
#include "ZORMath.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFlexSliceSplitMergeManager, ZORIFlexSliceSplitMergeManager, CodeExtension,
                        "PCCMemPipFlexiblePipe", "PCCMemPiping_Flexible_Pipe", "PCCMemHVAC_Flexible_Duct",
                        "PCCMemHVACFlexibleDuct")
ZOR_ROW_BOA(ZOREFlexSliceSplitMergeManager, ZORIFlexSliceSplitMergeManager)

namespace {

/// What an analysis answers once it has looked for the routing element beyond the slice.
HRESULT Conclude(const ZORIEbmRoutingElement* ipNeighbour, unsigned char& oToUpdate)
{
  // The flag and the result agree: a neighbour gives 1 with S_OK, no neighbour gives 0 with
  // S_FALSE.
  oToUpdate = ipNeighbour != nullptr;
  return oToUpdate ? S_OK : S_FALSE;
}

/// The neighbour on the side where the point bounds its routing element; none for a point inside it.
HRESULT GetNeighbourBeyond(const ZORBaseUnknown* ipPoint, const ZORIEbmRoutingElement& iElement,
                           const ZOROmxList<ZORIEbmControlPoint>& ilControlPoints,
                           ZOROmxSR<ZORIEbmRoutingElement>& osrNeighbour)
{
  // The list must not be empty, which both callers test first. In an element with a single point,
  // that point counts as the first, so the previous element is the one looked up.
  if (ilControlPoints.First() == ipPoint) return iElement.GetPreviousRoutingElement(osrNeighbour);
  if (ilControlPoints.Last() == ipPoint) return iElement.GetNextRoutingElement(osrNeighbour);
  // Not a failure, so the callers go on to Conclude with a null neighbour and answer that there is
  // nothing to update.
  return S_FALSE;
}

} // namespace

ZOREFlexSliceSplitMergeManager::ZOREFlexSliceSplitMergeManager() = default;
ZOREFlexSliceSplitMergeManager::~ZOREFlexSliceSplitMergeManager() = default;

// Makes the manager ready for another Initialize. It may be called when no action is held.
HRESULT ZOREFlexSliceSplitMergeManager::ClearData()
{
  m_uMessage.Clear();
  // The proxy is shared with whoever passed it to Initialize, so its data is reset and not just
  // let go of here.
  if (m_srFlexProxyCommon) m_srFlexProxyCommon->Reset();
  m_srFlexProxyCommon = nullptr;
  return S_OK;
}

// Hands the action to the analysis for its kind. S_OK comes with the flag set and the proxy kept;
// S_FALSE means that the action touches no slice between two elements. After a failure nothing is
// kept, and the manager can take another action without ClearData.
HRESULT ZOREFlexSliceSplitMergeManager::Initialize(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon,
                                                   unsigned char& oToUpdate)
{
  ZOR_RETURN_IF(m_srFlexProxyCommon || !iosrFlexProxyCommon, E_INVALIDARG);
  oToUpdate = 0;

  // Remains the answer for a proxy of a kind that none of the branches below knows.
  HRESULT hr = E_FAIL;
  if (iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveRE))
    hr = m_IsToUpdateLocalInfo_RemoveRE(iosrFlexProxyCommon, oToUpdate);
  else if (iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveDP))
    hr = m_IsToUpdateLocalInfo_RemoveDP(iosrFlexProxyCommon, oToUpdate);
  else if (iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE))
    hr = m_IsToUpdateLocalInfo_AddRE(iosrFlexProxyCommon, oToUpdate);
  else if (iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddDP))
    hr = m_IsToUpdateLocalInfo_AddDP(iosrFlexProxyCommon, oToUpdate);
  ZOR_RETURN_IF(FAILED(hr), hr);

  // Because the proxy is kept just for an update, PreProcess and PostProcess give E_INVALIDARG
  // after an Initialize that answered S_FALSE.
  if (oToUpdate) m_srFlexProxyCommon = iosrFlexProxyCommon;
  return hr;
}

// Must run while the route is still as it was before the action, since the steps it calls find the
// slices through the present neighbours.
HRESULT ZOREFlexSliceSplitMergeManager::PreProcess()
{
  ZOR_RETURN_IF(!m_srFlexProxyCommon, E_INVALIDARG);
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveRE)) return m_PreProcess_RemoveRE();
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveDP)) return m_PreProcess_RemoveDP();
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE)) return m_PreProcess_AddRE();
  // An added directional point ends up here: it has nothing to save beforehand, and
  // m_PostProcess_AddDP does all its work.
  return S_FALSE;
}

// Must run after the route has changed. For a removal or an added element it depends on the data
// that PreProcess stored in the proxy.
HRESULT ZOREFlexSliceSplitMergeManager::PostProcess()
{
  ZOR_RETURN_IF(!m_srFlexProxyCommon, E_INVALIDARG);
  // One test on the merge kind replaces the two removal tests of PreProcess, since writing a
  // merged slice is the same for both.
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::MergeInfo)) return m_PostProcess_MergeInfo();
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE)) return m_PostProcess_AddRE();
  if (m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddDP)) return m_PostProcess_AddDP();
  return E_FAIL;
}

// Gives the text of the latest notice. ClearData empties it, so it has to be fetched before that.
ZORUnicodeString ZOREFlexSliceSplitMergeManager::GetActionNotification() const
{
  return m_uMessage;
}

// An inserted element splits a slice if the reference element has a neighbour on the side of the
// insertion. In a route of A and B, adding after B finds none and gives S_FALSE, while adding
// before B finds A and gives S_OK. Modes other than Before look at the next element, the same side
// that m_PreProcess_AddRE uses.
HRESULT ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_AddRE(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon,
                                                                    unsigned char& oToUpdate)
{
  ZOR_RETURN_IF(!iosrFlexProxyCommon || 0 == iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE), E_INVALIDARG);
  const auto& action = static_cast<const ZORFlexProxyAddRE&>(*iosrFlexProxyCommon);

  ZOROmxSR<ZORIEbmRoutingElement> srRefRE;
  HRESULT hr = action.GetReferenceRE(srRefRE);
  ZOR_RETURN_IF(FAILED(hr) || !srRefRE, E_FAIL);
  const ZORFlexProxyAddRE::AddMode eAddMode = action.GetAddMode();
  ZOR_RETURN_IF(ZORFlexProxyAddRE::AddMode::Undefine == eAddMode, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  hr = eAddMode == ZORFlexProxyAddRE::AddMode::Before ? srRefRE->GetPreviousRoutingElement(srNeighbour)
                                                      : srRefRE->GetNextRoutingElement(srNeighbour);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return Conclude(srNeighbour, oToUpdate);
}

// Asks whether the new point bounds its element on a side where another element follows. The
// directional point must already be there, since it is fetched from the reference point and its
// absence is a failure; this analysis therefore belongs after the creation of the point.
HRESULT ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_AddDP(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon,
                                                                    unsigned char& oToUpdate)
{
  ZOR_RETURN_IF(!iosrFlexProxyCommon || 0 == iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddDP), E_INVALIDARG);
  ZOROmxSR<ZORIEbmControlPoint> srRefCP;
  static_cast<const ZORFlexProxyAddDP&>(*iosrFlexProxyCommon).GetRefCP(srRefCP);
  ZOR_RETURN_IF(!srRefCP, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiManagerOfDP(srRefCP);
  ZOR_RETURN_IF(!qiManagerOfDP, E_FAIL);

  ZOROmxSR<ZORIEbmControlPoint> srDP;
  HRESULT hr = qiManagerOfDP->GetDirectionalPoint(srDP);
  ZOR_RETURN_IF(FAILED(hr) || !srDP, E_FAIL);
  ZOROmxSR<ZORIEbmRoutingElement> srRE;
  hr = srRefCP->GetRoutingElement(srRE);
  ZOR_RETURN_IF(FAILED(hr) || !srRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  hr = srRE->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr) || lControlPoints.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  hr = GetNeighbourBeyond(srDP, *srRE, lControlPoints, srNeighbour);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return Conclude(srNeighbour, oToUpdate);
}

// Two slices can merge if the element has a neighbour on both sides. In a route of A, B and C,
// removing B gives S_OK, while removing A or C gives S_FALSE.
HRESULT
ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_RemoveRE(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon,
                                                               unsigned char& oToUpdate)
{
  ZOR_RETURN_IF(!iosrFlexProxyCommon || 0 == iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveRE),
                E_INVALIDARG);
  ZOROmxSR<ZORIEbmRoutingElement> srREToRemove;
  HRESULT hr = static_cast<const ZORFlexProxyRemoveRE&>(*iosrFlexProxyCommon).GetREToRemove(srREToRemove);
  ZOR_RETURN_IF(FAILED(hr) || !srREToRemove, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srPrevRE;
  hr = srREToRemove->GetPreviousRoutingElement(srPrevRE);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // Initialize has set oToUpdate to 0 before the analysis, so the flag already fits this answer.
  if (!srPrevRE) return S_FALSE;

  ZOROmxSR<ZORIEbmRoutingElement> srNextRE;
  hr = srREToRemove->GetNextRoutingElement(srNextRE);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return Conclude(srNextRE, oToUpdate);
}

// Removing a directional point matters to a slice when the point is the first or last of its
// element and another element lies beyond it. A point inside the element, or at an end of the
// route, gives S_FALSE.
HRESULT
ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_RemoveDP(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon,
                                                               unsigned char& oToUpdate)
{
  ZOR_RETURN_IF(!iosrFlexProxyCommon || 0 == iosrFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveDP),
                E_INVALIDARG);
  ZOROmxSR<ZORIEbmCPFlexDirectionalPoint> srDPToRemove;
  HRESULT hr = static_cast<const ZORFlexProxyRemoveDP&>(*iosrFlexProxyCommon).GetDPToRemove(srDPToRemove);
  ZOR_RETURN_IF(FAILED(hr) || !srDPToRemove, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiDirectionalPointCP(srDPToRemove);
  ZOR_RETURN_IF(!qiDirectionalPointCP, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srDirectionalPointRE;
  hr = qiDirectionalPointCP->GetRoutingElement(srDirectionalPointRE);
  ZOR_RETURN_IF(FAILED(hr) || !srDirectionalPointRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  hr = srDirectionalPointRE->GetControlPoints(lControlPoints);
  // The same minimum as in FindSliceWithout, so an action accepted here is not turned down there
  // for its number of points.
  ZOR_RETURN_IF(FAILED(hr) || 2 > lControlPoints.Size(), E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  hr = GetNeighbourBeyond(srDPToRemove, *srDirectionalPointRE, lControlPoints, srNeighbour);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return Conclude(srNeighbour, oToUpdate);
}

// Reads the mode and value of the slice that starts at the point. A point without local
// information answers GlobalSlack and 0.0 with S_OK, so callers need not treat it apart. The mode
// string must come in empty; one that still holds text is refused with E_INVALIDARG.
HRESULT ZOREFlexSliceSplitMergeManager::m_GetSliceInfo(ZORIEbmControlPoint* ipCP, ZORUnicodeString& ouLocalInfoMode,
                                                       double& odLocalInfoValue)
{
  ZOR_RETURN_IF(!ipCP || !ouLocalInfoMode.IsEmpty(), E_INVALIDARG);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(ipCP);
  ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);

  // Set before the first read, so after a failure below the outputs can hold these defaults, or a
  // mode without its value. Callers must go by the result.
  ouLocalInfoMode = ZOREbm::Enumere::LocalInfoModeEnum::GlobalSlack;
  odLocalInfoValue = 0.0;
  bool bIsLocal = false;
  HRESULT hr = qiLocalInfo->IsLocalInformation(bIsLocal);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (!bIsLocal) return S_OK;

  ZOROmxSR<ZORIKpxParm> srLocalInfoMode;
  hr = qiLocalInfo->GetLocalInfoMode(srLocalInfoMode);
  ZOR_RETURN_IF(FAILED(hr) || !srLocalInfoMode, E_FAIL);
  ouLocalInfoMode = srLocalInfoMode->AsString();
  // An empty mode would be refused later by m_SetLocalInfo, so it is stopped where it is read.
  ZOR_RETURN_IF(ouLocalInfoMode.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIKpxParm> srLocalInfoValue;
  hr = qiLocalInfo->GetLocalLengthValue(srLocalInfoValue);
  ZOR_RETURN_IF(FAILED(hr) || !srLocalInfoValue, E_FAIL);
  const ZORIKpxInst_var qiLocalLengthInst = srLocalInfoValue->Value();
  ZOR_RETURN_IF(!qiLocalLengthInst, E_FAIL);
  odLocalInfoValue = qiLocalLengthInst->AsReal();
  return S_OK;
}

// Measures the straight line between the points and not the path along the curve. Points at
// (0,0,0) and (3000,4000,0) are 5000 millimetres apart, which gives 5.0 metres.
HRESULT ZOREFlexSliceSplitMergeManager::m_GetStraightSliceLength(ZORIEbmControlPoint* ipStartCP,
                                                                 ZORIEbmControlPoint* ipEndCP, double& odLength)
{
  ZOR_RETURN_IF(!ipStartCP || !ipEndCP, E_INVALIDARG);
  ZORMathPoint start;
  HRESULT hr = ipStartCP->GetMathPosition(start);
  ZOR_RETURN_IF(FAILED(hr), hr);
  ZORMathPoint end;
  hr = ipEndCP->GetMathPosition(end);
  ZOR_RETURN_IF(FAILED(hr), hr);

  odLength = start.DistanceTo(end) / ZORMillimetresPerMetre;
  return S_OK;
}

// Sets the mode and value of the slice that starts at the point. Local information is added first
// if the point has none, then the undo record is made where the data needs one, and the two
// parameters are valuated last.
HRESULT ZOREFlexSliceSplitMergeManager::m_SetLocalInfo(ZORIEbmControlPoint* ipCP,
                                                       const ZORUnicodeString& iuLocalInfoMode, double idLocalInfoValue)
{
  // A value that the length parameter cannot hold is refused before the point gains local information.
  ZOR_RETURN_IF(!ipCP || iuLocalInfoMode.IsEmpty() || !ZORIsStorable(idLocalInfoValue), E_INVALIDARG);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiCPLocalInfo(ipCP);
  ZOR_RETURN_IF(!qiCPLocalInfo, E_FAIL);
  bool bIsLocal = false;
  HRESULT hr = qiCPLocalInfo->IsLocalInformation(bIsLocal);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (!bIsLocal) {
    // A point without local information already reads as GlobalSlack in m_GetSliceInfo, so nothing
    // needs to be added. A point that has local information still gets the mode written.
    if (iuLocalInfoMode == ZOREbm::Enumere::LocalInfoModeEnum::GlobalSlack) return S_OK;
    hr = qiCPLocalInfo->AddLocalInformation();
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  const ZORIFluFlexibleRouteReference_var qiFlexRouteRef(this);
  ZOR_RETURN_IF(!qiFlexRouteRef, E_FAIL);
  if (!qiFlexRouteRef->IsEbmData()) {
    const ZOROmxSR<ZORIFluPspEmulateEbmUndoRedo> srUndoRedo = ZORIFluPspEmulateEbmUndoRedo::Get();
    if (!srUndoRedo) return E_FAIL;
    // Recorded before the parameters below are valuated, so that the old mode and value are still
    // in place. The flag is true when the local information was added just above, which lets the
    // record tell an addition from a change.
    hr = srUndoRedo->RecordLocalInfoMemento(ipCP, !bIsLocal);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  ZOROmxSR<ZORIKpxParm> srZadParmLocalInfoMode;
  // The result of the call is not looked at; a parameter that stays null is what counts as
  // failure, here and for the value below.
  qiCPLocalInfo->GetLocalInfoMode(srZadParmLocalInfoMode);
  ZOR_RETURN_IF(!srZadParmLocalInfoMode, E_FAIL);
  ZOR_TRY(srZadParmLocalInfoMode->Valuate(iuLocalInfoMode));

  ZOROmxSR<ZORIKpxParm> srZadParmLocalInfoValue;
  qiCPLocalInfo->GetLocalLengthValue(srZadParmLocalInfoValue);
  ZOR_RETURN_IF(!srZadParmLocalInfoValue, E_FAIL);
  ZOR_TRY(srZadParmLocalInfoValue->Valuate(idLocalInfoValue));
  return S_OK;
}

// Replaces any earlier message. Callers test m_uMessage afterwards, because an empty text counts
// as a failure for them.
void ZOREFlexSliceSplitMergeManager::m_Notify(const ZORMsgKey<>& iNotice)
{
  m_uMessage = iNotice.Build();
}
