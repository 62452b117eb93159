/*
 * Works out what the one slice left by a removal should carry, and writes it once the removal is
 * done. The pre-process step reads the route while the element or point to remove is still in
 * place, decides a mode and a value, and stores them with the slice's start point in the proxy
 * that the manager holds. The post-process step takes these three back from the proxy and sets
 * them on the start point. The order matters: the neighbours and lengths are found through the
 * very object that is about to go.
 */
#include "ZOREFlexSliceSplitMergeManager.h"

#include "ZORFlexSliceRules.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIKpxParm.h"
#include "ZORMath.h"
#include "ZORTrace.h"

using namespace ZOREbm::Enumere;

namespace {

// Helpers trace under the name of the method they serve, so that a failure is reported there.
constexpr const char* RemovingElement = "ZOREFlexSliceSplitMergeManager::m_PreProcess_RemoveRE";
constexpr const char* RemovingPoint = "ZOREFlexSliceSplitMergeManager::m_PreProcess_RemoveDP";

// A stretch of the route between two control points. Its mode and value are kept on the start
// point, which is why the merges store srStart alone.
struct Slice {
  ZOROmxSR<ZORIEbmControlPoint> srStart;
  ZOROmxSR<ZORIEbmControlPoint> srEnd;
};

// The two kinds of data spell the length build mode with different texts, so the kind of route
// decides which one to compare with.
bool IsLengthMode(const ZORIFluFlexibleRouteReference& iRoute, const ZORUnicodeString& iuBuildMode)
{
  return iuBuildMode == (iRoute.IsEbmData() ? FlexBuildModeEnum::BMLength : "Length");
}

// A parameter that cannot be read, is missing or has no value gives E_FAIL. An empty text still
// counts as success; m_PreProcess_RemoveRE tests for it itself.
HRESULT ReadBuildMode(const ZORIFluFlexibleRouteReference& iRoute, ZORUnicodeString& ouBuildMode,
                      ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxSR<ZORIKpxParm> srBuildMode;
  const HRESULT hr = iRoute.GetBuildModeValue(srBuildMode);
  ZOR_RETURN_IF(FAILED(hr) || !srBuildMode, E_FAIL);
  const ZORIKpxInst_var qiValue = srBuildMode->Value();
  ZOR_RETURN_IF(!qiValue, E_FAIL);

  ouBuildMode = qiValue->AsString();
  return S_OK;
}

/// The length of the current curve between two control points, in metres.
HRESULT Measure(ZORIFluFlexibleRouteReference& iRoute, const Slice& iSlice, double& odLength)
{
  double dMillimetres = 0.0;
  ZOR_TRY(iRoute.GetCurvilinearDistance(iSlice.srStart, iSlice.srEnd, dMillimetres));
  // Slice values are in metres, so a distance of 2500 becomes 2.5.
  odLength = dMillimetres / ZORMillimetresPerMetre;
  return S_OK;
}

// When the element has a single point, the previous slice ends where the next one starts. No span
// is measured then, and oLengths.span stays as the caller gave it.
HRESULT MeasureAround(ZORIFluFlexibleRouteReference& iRoute, const Slice& iPrevious, const Slice& iNext,
                      ZORFlexSliceRules::Lengths& oLengths)
{
  ZOR_TRY(Measure(iRoute, iPrevious, oLengths.before));
  if (iPrevious.srEnd != iNext.srStart) ZOR_TRY(Measure(iRoute, {iPrevious.srEnd, iNext.srStart}, oLengths.span));
  return Measure(iRoute, iNext, oLengths.after);
}

// Finds the two slices that meet at the element. With elements A(a1,a2), B(b1,b2) and C(c1,c2),
// removing B gives a2 to b1 as the previous slice and b2 to c1 as the next. A missing neighbour is
// a failure here, because Initialize has already answered S_FALSE for an element at an end of the
// route and kept no action.
HRESULT FindSlicesAround(const ZORIEbmRoutingElement& iElement, Slice& oPrevious, Slice& oNext)
{
  ZOR_TRACE_AS(RemovingElement);
  ZOROmxSR<ZORIEbmRoutingElement> srPrevRE;
  ZOROmxSR<ZORIEbmRoutingElement> srNextRE;
  if (FAILED(iElement.GetPreviousRoutingElement(srPrevRE)) || !srPrevRE) return E_FAIL;
  if (FAILED(iElement.GetNextRoutingElement(srNextRE)) || !srNextRE) return E_FAIL;

  ZOROmxList<ZORIEbmControlPoint> lPrevRECP;
  HRESULT hr = srPrevRE->GetControlPoints(lPrevRECP);
  ZOR_RETURN_IF(FAILED(hr) || lPrevRECP.IsEmpty(), E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lCurRECP;
  hr = iElement.GetControlPoints(lCurRECP);
  ZOR_RETURN_IF(FAILED(hr) || lCurRECP.IsEmpty(), E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lNextRECP;
  hr = srNextRE->GetControlPoints(lNextRECP);
  ZOR_RETURN_IF(FAILED(hr) || lNextRECP.IsEmpty(), E_FAIL);

  oPrevious = {lPrevRECP.Last(), lCurRECP.First()};
  oNext = {lCurRECP.Last(), lNextRECP.First()};
  // The tests above rule out empty lists; these rule out a null entry at either end of a slice.
  ZOR_RETURN_IF_TEXT(!oPrevious.srStart, "!qiPrevSliceStartCP", E_FAIL);
  ZOR_RETURN_IF_TEXT(!oPrevious.srEnd, "!qiPrevSliceEndCP", E_FAIL);
  // An element of two points or more has a span of its own between its first and its last.
  if (lCurRECP.Size() >= 2) {
    ZOR_RETURN_IF_TEXT(!lCurRECP.First(), "!qiRESliceStartCP", E_FAIL);
    ZOR_RETURN_IF_TEXT(!lCurRECP.Last(), "!qiRESliceEndCP", E_FAIL);
  }
  ZOR_RETURN_IF_TEXT(!oNext.srStart, "!qiNextSliceStartCP", E_FAIL);
  ZOR_RETURN_IF_TEXT(!oNext.srEnd, "!qiNextSliceEndCP", E_FAIL);
  return S_OK;
}

/// The slice that is left once the directional point has gone, and the control point whose information it inherits.
HRESULT FindSliceWithout(const ZORIEbmCPFlexDirectionalPoint* ipDP, Slice& oSlice,
                         ZOROmxSR<ZORIEbmControlPoint>& osrInformed)
{
  ZOR_TRACE_AS(RemovingPoint);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiDirectionalPointCP(ipDP);
  ZOR_RETURN_IF(!qiDirectionalPointCP, E_FAIL);
  ZOROmxSR<ZORIEbmRoutingElement> srDirectionalPointRE;
  HRESULT hr = qiDirectionalPointCP->GetRoutingElement(srDirectionalPointRE);
  ZOR_RETURN_IF(FAILED(hr) || !srDirectionalPointRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  hr = srDirectionalPointRE->GetControlPoints(lControlPoints);
  // With two points or more, the directional point cannot be the first and the last at once, so
  // the side it bounds is clear.
  ZOR_RETURN_IF(FAILED(hr) || 2 > lControlPoints.Size(), E_FAIL);

  const bool bIsFirst = lControlPoints.First() == ipDP;
  // A point inside the element bounds no slice, so there is nothing to merge.
  if (!bIsFirst && lControlPoints.Last() != ipDP) return E_FAIL;
  ZOROmxSR<ZORIEbmControlPoint> srReferencePoint;
  if (FAILED(ipDP->GetReferencePoint(srReferencePoint)) || !srReferencePoint) return E_FAIL;

  // Emptied before it is used again, so that no point of this element can stay among those of the
  // neighbour.
  lControlPoints.RemoveAll();
  if (bIsFirst) {
    ZOROmxSR<ZORIEbmRoutingElement> srPrevRE;
    hr = srDirectionalPointRE->GetPreviousRoutingElement(srPrevRE);
    ZOR_RETURN_IF(FAILED(hr) || !srPrevRE, E_FAIL);
    hr = srPrevRE->GetControlPoints(lControlPoints);
  } else {
    ZOROmxSR<ZORIEbmRoutingElement> srNextRE;
    hr = srDirectionalPointRE->GetNextRoutingElement(srNextRE);
    ZOR_RETURN_IF(FAILED(hr) || !srNextRE, E_FAIL);
    hr = srNextRE->GetControlPoints(lControlPoints);
  }
  ZOR_RETURN_IF(FAILED(hr) || lControlPoints.IsEmpty(), E_FAIL);

  // The reference point r takes the place of the directional point d. Between A(a1,a2) and B(d,r),
  // the slice a2 to d becomes a2 to r, and its information already sits on a2. Between B(r,d) and
  // C(c1,c2), the slice d to c1 becomes r to c1, and its information must be read from d before d
  // goes.
  oSlice = bIsFirst ? Slice{lControlPoints.Last(), srReferencePoint} : Slice{srReferencePoint, lControlPoints.First()};
  osrInformed = bIsFirst ? oSlice.srStart.Get() : qiDirectionalPointCP.Get();
  return oSlice.srStart ? S_OK : E_FAIL;
}

} // namespace

// Merges the slices on both sides of the element into one that starts at the last point of the
// previous element. The lengths and the information of both start points are handed to the merge
// rules, and the outcome is stored in the action. Nothing is written to the control points until
// m_PostProcess_MergeInfo.
HRESULT ZOREFlexSliceSplitMergeManager::m_PreProcess_RemoveRE()
{
  // The kind is tested before the downcast, since static_cast checks nothing at run time.
  ZOR_RETURN_IF(!m_srFlexProxyCommon || 0 == m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Merge::RemoveRE),
                E_INVALIDARG);
  auto& action = static_cast<ZORFlexProxyRemoveRE&>(*m_srFlexProxyCommon);
  ZOROmxSR<ZORIEbmRoutingElement> srREToRemove;
  HRESULT hr = action.GetREToRemove(srREToRemove);
  ZOR_RETURN_IF(FAILED(hr) || !srREToRemove, E_FAIL);
  Slice previous;
  Slice next;
  ZOR_TRY(FindSlicesAround(*srREToRemove, previous, next));

  const ZORIFluFlexibleRouteReference_var qiFlexRef(this);
  ZOR_RETURN_IF(!qiFlexRef, E_INVALIDARG);
  ZORFlexSliceRules::Lengths measured;
  // These lengths follow the current curve, unlike the straight distances that m_PostProcess_AddRE
  // uses for a split.
  hr = MeasureAround(*qiFlexRef, previous, next, measured);
  ZOR_RETURN_IF(FAILED(hr), hr);

  ZORUnicodeString uPrevSiceLocalInfoMode;
  double dPrevValue = 0.0;
  hr = m_GetSliceInfo(previous.srStart, uPrevSiceLocalInfoMode, dPrevValue);
  ZOR_RETURN_IF(FAILED(hr) || uPrevSiceLocalInfoMode.IsEmpty(), E_FAIL);
  ZORUnicodeString uNextSiceLocalInfoMode;
  double dNextValue = 0.0;
  hr = m_GetSliceInfo(next.srStart, uNextSiceLocalInfoMode, dNextValue);
  ZOR_RETURN_IF(FAILED(hr) || uNextSiceLocalInfoMode.IsEmpty(), E_FAIL);
  ZORUnicodeString uBuilMode;
  ZOR_TRY(ReadBuildMode(*qiFlexRef, uBuilMode));
  ZOR_RETURN_IF(uBuilMode.IsEmpty(), E_FAIL);

  const ZORFlexSliceRules::Outcome merged =
      ZORFlexSliceRules::MergeOverElement({uPrevSiceLocalInfoMode, dPrevValue}, {uNextSiceLocalInfoMode, dNextValue},
                                          measured, IsLengthMode(*qiFlexRef, uBuilMode));
  if (merged.notice) {
    m_Notify(*merged.notice);
    // A notice that builds no text ends the step before the action receives any data.
    ZOR_RETURN_IF(m_uMessage.IsEmpty(), E_FAIL);
  }
  return action.SetData(previous.srStart, merged.info.mode, merged.info.value);
}

// Prepares the information of the slice that reaches to the reference point once the directional
// point has gone. The value is measured anew in length build mode, lengthened for a local length,
// and otherwise passed on with its mode unchanged.
HRESULT ZOREFlexSliceSplitMergeManager::m_PreProcess_RemoveDP()
{
  if (!m_srFlexProxyCommon) return E_INVALIDARG;
  auto& action = static_cast<ZORFlexProxyRemoveDP&>(*m_srFlexProxyCommon);
  ZOROmxSR<ZORIEbmCPFlexDirectionalPoint> srDPToRemove;
  HRESULT hr = action.GetDPToRemove(srDPToRemove);
  ZOR_RETURN_IF(FAILED(hr) || !srDPToRemove, E_FAIL);
  Slice merged;
  ZOROmxSR<ZORIEbmControlPoint> srInformedCP;
  ZOR_TRY(FindSliceWithout(srDPToRemove, merged, srInformedCP));
  ZORUnicodeString uMode;
  double dValue = 0.0;
  hr = m_GetSliceInfo(srInformedCP, uMode, dValue);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  const ZORIFluFlexibleRouteReference_var qiFlexRef(this);
  ZOR_RETURN_IF(!qiFlexRef, E_INVALIDARG);
  ZORUnicodeString uBuildMode;
  ZOR_TRY(ReadBuildMode(*qiFlexRef, uBuildMode));

  // The removal of a directional point knows length build mode by the legacy text alone, on either kind of data.
  if (uBuildMode == "Length" && uMode != LocalInfoModeEnum::IgnoreSlack) {
    // The measured length replaces whatever mode and value the slice had. A slice that ignores
    // slack is left out of this case and keeps its own information.
    uMode = LocalInfoModeEnum::LocalLength;
    hr = Measure(*qiFlexRef, merged, dValue);
    ZOR_RETURN_IF(FAILED(hr), hr);
  } else if (uMode == LocalInfoModeEnum::LocalLength) {
    ZOROmxSR<ZORIKpxParm> srZadParmDirLength;
    hr = srDPToRemove->GetDirectionalLength(srZadParmDirLength);
    ZOR_RETURN_IF(FAILED(hr) || !srZadParmDirLength, E_FAIL);
    const ZORIKpxInst_var qiLocalLengthInst = srZadParmDirLength->Value();
    ZOR_RETURN_IF(!qiLocalLengthInst, E_FAIL);
    // The straight part at the directional point becomes part of the slice again: a local length
    // of 4.0 with a directional length of 0.5 gives 4.5. It is the counterpart of the shortening
    // in m_PostProcess_AddDP.
    dValue += qiLocalLengthInst->AsReal();
  }
  return action.SetData(merged.srStart, uMode, dValue);
}

// Writes what a pre-process step stored, without measuring or deciding anything again. It needs no
// more than the start point, the mode and the value, so it does not ask which removal took place.
HRESULT ZOREFlexSliceSplitMergeManager::m_PostProcess_MergeInfo()
{
  ZOR_RETURN_IF(!m_srFlexProxyCommon || 0 == m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::MergeInfo), E_INVALIDARG);
  ZOROmxSR<ZORIEbmControlPoint> srMergedSliceStartCP;
  ZORUnicodeString uMode;
  double dValue = 0.0;
  const HRESULT hr =
      static_cast<const ZORFlexProxyMerge&>(*m_srFlexProxyCommon).GetData(srMergedSliceStartCP, uMode, dValue);
  // A failure code is passed on as it is; a success without a start point leaves nothing to write
  // to and becomes E_FAIL.
  ZOR_RETURN_IF(FAILED(hr) || !srMergedSliceStartCP, FAILED(hr) ? hr : E_FAIL);
  return m_SetLocalInfo(srMergedSliceStartCP, uMode, dValue);
}
