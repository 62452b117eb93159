/*
 * Shares the information of a slice between the two that an inserted routing element makes of it,
 * and shortens a slice that gains a directional point. For an element, the pre-process step saves
 * the start point, mode and value in the proxy while the slice is still whole; the post-process
 * step then walks from that point across the new element and sets information on both starts. A
 * directional point has no pre-process step: its slice is found, read and written again in one go
 * after the point exists.
 */
#include "ZOREFlexSliceSplitMergeManager.h"

#include "ZORFlexSliceRules.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIKpxParm.h"
#include "ZORTrace.h"

namespace {

/// The ends of the two slices on either side of a routing element that was just inserted.
struct Pieces {
  ZOROmxSR<ZORIEbmControlPoint> srFirstEnd;
  ZOROmxSR<ZORIEbmControlPoint> srSecondStart;
  ZOROmxSR<ZORIEbmControlPoint> srSecondEnd;
};

// Walks from the element of the start point to the inserted one and on to the one beyond, so it
// gives the right ends after the insertion and not before. With A(a1,a2), the new N(n1,n2) and
// B(b1,b2), a start at a2 gives n1, n2 and b1: the slices are a2 to n1 and n2 to b1. If N has a
// single point, that point is both the first end and the second start.
HRESULT FindPieces(const ZORIEbmControlPoint& iFirstStart, Pieces& oPieces)
{
  ZOR_TRACE_AS("ZOREFlexSliceSplitMergeManager::m_PostProcess_AddRE");
  ZOROmxSR<ZORIEbmRoutingElement> srStartRE;
  iFirstStart.GetRoutingElement(srStartRE);
  ZOR_RETURN_IF(!srStartRE, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srIntermediateRE;
  HRESULT hr = srStartRE->GetNextRoutingElement(srIntermediateRE);
  ZOR_RETURN_IF(FAILED(hr) || !srIntermediateRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lIntermediateRECP;
  hr = srIntermediateRE->GetControlPoints(lIntermediateRECP);
  ZOR_RETURN_IF(FAILED(hr) || lIntermediateRECP.IsEmpty(), E_FAIL);
  const auto& srSlice1EndCP = lIntermediateRECP.First();
  ZOR_RETURN_IF(!srSlice1EndCP, E_FAIL);
  const auto& srSlice2StartCP = lIntermediateRECP.Last();
  ZOR_RETURN_IF(!srSlice2StartCP, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srEndRE;
  hr = srIntermediateRE->GetNextRoutingElement(srEndRE);
  ZOR_RETURN_IF(FAILED(hr) || !srEndRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lEndRECP;
  hr = srEndRE->GetControlPoints(lEndRECP);
  ZOR_RETURN_IF(FAILED(hr) || lEndRECP.IsEmpty(), E_FAIL);
  const auto& srSlice2EndCP = lEndRECP.First();
  ZOR_RETURN_IF(!srSlice2EndCP, E_FAIL);

  // Filled in one step at the end, so a failure above leaves the caller's pieces untouched.
  oPieces = {srSlice1EndCP, srSlice2StartCP, srSlice2EndCP};
  return S_OK;
}

/// Where the slice that a new directional point shortens starts; S_FALSE when the point is an end of the route.
HRESULT FindShortenedSlice(const ZORIEbmControlPoint& iRefCP, ZORIEbmControlPoint* ipDP,
                           ZOROmxSR<ZORIEbmControlPoint>& srStartCP)
{
  ZOR_TRACE_AS("ZOREFlexSliceSplitMergeManager::m_PostProcess_AddDP");
  ZOROmxSR<ZORIEbmRoutingElement> srRE;
  HRESULT hr = iRefCP.GetRoutingElement(srRE);
  ZOR_RETURN_IF(FAILED(hr) || !srRE, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  hr = srRE->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr) || lControlPoints.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  // A point that opens its element ends the slice coming from the previous element, so that slice
  // starts at the last point of the neighbour.
  if (lControlPoints.First() == ipDP) {
    hr = srRE->GetPreviousRoutingElement(srNeighbour);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // S_FALSE is not a failure: m_PostProcess_AddDP hands it on and writes nothing.
    if (!srNeighbour) return S_FALSE;
    lControlPoints.RemoveAll();
    hr = srNeighbour->GetControlPoints(lControlPoints);
    ZOR_RETURN_IF(FAILED(hr) || lControlPoints.IsEmpty(), E_FAIL);
    srStartCP = lControlPoints.Last();
  } else if (lControlPoints.Last() == ipDP) {
    hr = srRE->GetNextRoutingElement(srNeighbour);
    ZOR_RETURN_IF(FAILED(hr), hr);
    if (!srNeighbour) return S_FALSE;
    // A point that closes its element is itself the start of the slice towards the next one.
    srStartCP = ipDP;
  }
  // This also catches a point inside the element, for which neither branch has set a start.
  ZOR_RETURN_IF(!srStartCP, E_FAIL);
  return S_OK;
}

// Takes the length from the point's directional length parameter; no distance is measured. A point
// of another kind, or a parameter that is missing or has no value, gives E_FAIL.
HRESULT GetStraightLength(const ZORIEbmControlPoint* ipDP, double& odLength)
{
  ZOR_TRACE_AS("ZOREFlexSliceSplitMergeManager::m_PostProcess_AddDP");
  ZOROmxSR<ZORIEbmCPFlexDirectionalPoint> srDP;
  HRESULT hr = ZORQuery(ipDP, ZORIEbmCPFlexDirectionalPoint::ClassId(), srDP.VoidOut());
  ZOR_RETURN_IF(FAILED(hr) || !srDP, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srZadParmDirLength;
  hr = srDP->GetDirectionalLength(srZadParmDirLength);
  ZOR_RETURN_IF(FAILED(hr) || !srZadParmDirLength, E_FAIL);
  const ZORIKpxInst_var qiLocalLengthInst = srZadParmDirLength->Value();
  ZOR_RETURN_IF(!qiLocalLengthInst, E_FAIL);

  odLength = qiLocalLengthInst->AsReal();
  return S_OK;
}

} // namespace

// Saves the information of the slice that is about to be split. With elements A, B and C and B as
// the reference, Before picks the slice from A to B, which starts at the last point of A. After
// and InSlice pick the slice from B to C, which starts at the last point of B. The control points
// themselves are not changed.
HRESULT ZOREFlexSliceSplitMergeManager::m_PreProcess_AddRE()
{
  using AddMode = ZORFlexProxyAddRE::AddMode;
  ZOR_RETURN_IF(!m_srFlexProxyCommon || 0 == m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE), E_INVALIDARG);
  auto& action = static_cast<ZORFlexProxyAddRE&>(*m_srFlexProxyCommon);
  ZOROmxSR<ZORIEbmRoutingElement> srRefRE;
  HRESULT hr = action.GetReferenceRE(srRefRE);
  ZOR_RETURN_IF(FAILED(hr) || !srRefRE, E_FAIL);
  const AddMode eAddMode = action.GetAddMode();
  ZOR_RETURN_IF(ZORFlexProxyAddRE::AddMode::Undefine == eAddMode, E_FAIL);

  const bool bBefore = eAddMode == AddMode::Before;
  // A mode other than these three is refused, so that it cannot pass for After in the choice of
  // neighbour below.
  if (!bBefore && eAddMode != AddMode::After && eAddMode != AddMode::InSlice) return E_FAIL;
  ZOROmxSR<ZORIEbmRoutingElement> srNeighbour;
  hr = bBefore ? srRefRE->GetPreviousRoutingElement(srNeighbour) : srRefRE->GetNextRoutingElement(srNeighbour);
  // Initialize keeps this action when the neighbour exists, so its absence here is an error and
  // not an S_FALSE.
  if (FAILED(hr) || !srNeighbour) return E_FAIL;

  ZOROmxList<ZORIEbmControlPoint> lStartRECP;
  hr = (bBefore ? srNeighbour : srRefRE)->GetControlPoints(lStartRECP);
  ZOR_RETURN_IF(FAILED(hr) || lStartRECP.IsEmpty(), E_FAIL);
  const auto& srStartCP = lStartRECP.Last();
  ZOR_RETURN_IF(!srStartCP, E_FAIL);

  ZORUnicodeString uMode;
  double dValue = 0.0;
  ZOR_TRY(m_GetSliceInfo(srStartCP, uMode, dValue));
  return action.SetData(srStartCP, uMode, dValue);
}

// Takes the saved information back from the proxy, lets the split rules share it out by the
// straight distances, and sets one part on each of the two start points. It relies on
// m_PreProcess_AddRE having stored a start point and a mode that is not empty.
HRESULT ZOREFlexSliceSplitMergeManager::m_PostProcess_AddRE()
{
  ZOR_RETURN_IF(!m_srFlexProxyCommon || 0 == m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddRE), E_INVALIDARG);
  ZOROmxSR<ZORIEbmControlPoint> srSlice1StartCP;
  ZORUnicodeString uLocalModeBeforeSplit;
  double dValue = 0.0;
  HRESULT hr = static_cast<const ZORFlexProxySplit&>(*m_srFlexProxyCommon)
                   .GetData(srSlice1StartCP, uLocalModeBeforeSplit, dValue);
  ZOR_RETURN_IF(FAILED(hr) || !srSlice1StartCP || uLocalModeBeforeSplit.IsEmpty(), E_FAIL);
  Pieces pieces;
  ZOR_TRY(FindPieces(*srSlice1StartCP, pieces));

  const ZORFlexSliceRules::LocalInfo old{uLocalModeBeforeSplit, dValue};
  ZORFlexSliceRules::Lengths chords;
  // Distances are needed just for information that carries a length; in other cases the rules
  // receive the chords unmeasured.
  if (ZORFlexSliceRules::HasLength(old)) {
    hr = m_GetStraightSliceLength(srSlice1StartCP, pieces.srFirstEnd, chords.before);
    // The span of the new element is left out when it has a single point. Each measurement runs
    // only if the one before succeeded, so hr keeps the first failure for the test below.
    if (SUCCEEDED(hr) && pieces.srFirstEnd != pieces.srSecondStart)
      hr = m_GetStraightSliceLength(pieces.srFirstEnd, pieces.srSecondStart, chords.span);
    if (SUCCEEDED(hr)) hr = m_GetStraightSliceLength(pieces.srSecondStart, pieces.srSecondEnd, chords.after);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  const ZORFlexSliceRules::Split split = ZORFlexSliceRules::SplitAtElement(old, chords);
  if (split.notice) {
    m_Notify(*split.notice);
    ZOR_RETURN_IF(m_uMessage.IsEmpty(), E_FAIL);
  }
  // The old start point still begins the first slice; the second slice begins at the last point of
  // the new element.
  hr = m_SetLocalInfo(srSlice1StartCP, split.first.mode, split.first.value);
  ZOR_RETURN_IF(FAILED(hr), hr);
  hr = m_SetLocalInfo(pieces.srSecondStart, split.second.mode, split.second.value);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

// Adapts the slice next to a new directional point, which is reached through the reference point
// that manages it. The mode and value are read from the slice's start point and written back to
// the same point.
HRESULT ZOREFlexSliceSplitMergeManager::m_PostProcess_AddDP()
{
  ZOR_RETURN_IF(!m_srFlexProxyCommon || 0 == m_srFlexProxyCommon->IsAKindOf(ZORFlu::Flex::Split::AddDP), E_INVALIDARG);
  ZOROmxSR<ZORIEbmControlPoint> srRefCP;
  static_cast<const ZORFlexProxyAddDP&>(*m_srFlexProxyCommon).GetRefCP(srRefCP);
  ZOR_RETURN_IF(!srRefCP, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiManagerOfDP(srRefCP);
  ZOR_RETURN_IF(!qiManagerOfDP, E_FAIL);
  ZOROmxSR<ZORIEbmControlPoint> srDP;
  HRESULT hr = qiManagerOfDP->GetDirectionalPoint(srDP);
  ZOR_RETURN_IF(FAILED(hr) || !srDP, E_FAIL);

  ZOROmxSR<ZORIEbmControlPoint> srStartCP;
  hr = FindShortenedSlice(*srRefCP, srDP, srStartCP);
  // Compared with S_OK and not tested with FAILED, so that the S_FALSE for an end of the route
  // leaves here too.
  if (hr != S_OK) return hr;
  ZORUnicodeString uMode;
  double dValue = 0.0;
  hr = m_GetSliceInfo(srStartCP, uMode, dValue);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The straight part shortens a local length alone; another mode is set again with its value as
  // read.
  if (uMode != ZOREbm::Enumere::LocalInfoModeEnum::LocalLength) return m_SetLocalInfo(srStartCP, uMode, dValue);

  double dStraight = 0.0;
  ZOR_TRY(GetStraightLength(srDP, dStraight));
  // The rules may answer with another mode as well as another value, so both are taken from the
  // outcome.
  const ZORFlexSliceRules::Outcome shortened = ZORFlexSliceRules::ShortenByDirectionalPoint(dValue, dStraight);
  if (shortened.notice) {
    m_Notify(*shortened.notice);
    ZOR_RETURN_IF(m_uMessage.IsEmpty(), E_FAIL);
  }
  return m_SetLocalInfo(srStartCP, shortened.info.mode, shortened.info.value);
}
