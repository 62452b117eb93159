/*
 * Turns the ordered points of a legacy spline into routing elements with typed control points.
 * InitEbmEmulation walks the positions, which count from 1, and hands each uncovered one to
 * m_ComputeRoutingElementData, which tries a port led by its offset point, then a support, then a
 * port at the position itself, and settles for a passing point. The port and support methods only
 * collect positions and types in a PositionMap; m_ComputeControlPoints then writes the accepted
 * map to the features through ZORPspBranchEdit. RebuildEbmEmulation runs the same walk with
 * earlier caches ignored, and IsInStep checks the result without building anything.
 */
#include "ZORPspBranchInit.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORFluPortServices.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMShapes.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIMmiImport.h"
#include "ZORISptSupport.h"
#include "ZORL3gMdlServices.h"
#include "ZORObject.h"
#include "ZORPspBranchEdit.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"
#include "ZORYraProdServices.h"

#include <algorithm>

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;

namespace {

/// What an imported feature shows: its source feature, one import up or at its first definition, and the product in
/// whose context that source stands. Both are null for a feature that is no import.
struct ImportSource {
  ZORBaseUnknown_var spFeature;
  ZORBaseUnknown_var spProduct;
};

ImportSource SourceOf(const ZORBaseUnknown* ipFeature, bool ibDeep)
{
  ImportSource source;
  if (!ipFeature) return source;
  ZORBaseUnknown_var spReference;
  const HRESULT hr = ibDeep ? ZORYraProdServices::GetImportFeatureSourceDeep(ipFeature, spReference, source.spFeature,
                                                                             source.spProduct, 0, 0, nullptr)
                            : ZORYraProdServices::GetImportFeatureSourceShallow(
                                  ipFeature, spReference, source.spFeature, source.spProduct, 0, 0, nullptr);
  // A failed query gives a fresh empty pair, so that a feature or product it may already have
  // filled in is not taken for a source.
  if (FAILED(hr)) return {};
  return source;
}

// Null is the same as nothing, not even another null, so two lookups that both came back empty do
// not count as a match.
bool IsSame(const ZORBaseUnknown* ipFirst, const ZORBaseUnknown* ipSecond)
{
  return ipFirst && ipSecond && SUCCEEDED(ipFirst->IsEqual(ipSecond));
}

/// What a port point and its routing element are for each kind of port.
struct PortKindTypes {
  int kind;
  const char* pointType;
  const char* routingType;
};

// Neither type alone tells the kind: Port and TwoPointPort share a point type and differ in their
// routing type, as do Hole and TwoPointHole.
constexpr PortKindTypes portKinds[] = {
    {ZORL3dPortKind::Port, CPType::PortPoint, REType::Port},
    {ZORL3dPortKind::Hole, CPType::HolePortPoint, REType::HolePort},
    {ZORL3dPortKind::TwoPointHole, CPType::HolePortPoint, REType::TwoPointsHolePort},
    {ZORL3dPortKind::TwoPointPort, CPType::PortPoint, REType::TwoPointsPort},
};

/// The port that a port point stands on, with its axis feature.
struct PortOfPoint {
  ZOROmxSR<ZORISpecObject> srAxis;
  ZOROmxQIPtr<ZORIL3dPort> qiPort;
};

// Callers must test qiPort rather than srAxis: the axis can be set while it does not answer as a
// port.
PortOfPoint PortOf(const ZORBaseUnknown* ipPoint)
{
  const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiPortPoint(ipPoint);
  ZOROmxSR<ZORISpecObject> srAxis;
  if (!qiPortPoint || FAILED(qiPortPoint->GetPortAxis(srAxis)) || !srAxis) return {};
  return {srAxis, ZOROmxQIPtr<ZORIL3dPort>(srAxis)};
}

/// The support definition of a product, when it is a support in context.
ZOROmxSR<ZORISptSupportDefinition> SupportDefinitionOf(const ZORBaseUnknown* ipProduct)
{
  const ZOROmxQIPtr<ZORISptSupportDefinitionOcc> qiSupportOcc(ipProduct);
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  if (qiSupportOcc) qiSupportOcc->GetDefinition(srDefinition);
  return srDefinition;
}

} // namespace

// A null or non-spline argument leaves m_srSpline null. The object can still be used, but
// InitEbmEmulation then returns E_UNEXPECTED and IsInStep false.
ZORPspBranchInit::ZORPspBranchInit(ZORBaseUnknown* ipPspFlexCurve)
{
  if (ZOR_TRACE_IF(!ipPspFlexCurve)) return;
  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(ipPspFlexCurve);
  if (ZOR_TRACE_IF(!qiSpline)) return;
  m_srSpline = qiSpline;
}

HRESULT ZORPspBranchInit::InitEbmEmulation()
{
  ZOR_RETURN_IF(!m_srSpline, E_UNEXPECTED);
  int iNbPoints = 0;
  m_srSpline->GetSize(iNbPoints);
  if (iNbPoints < 1) return S_FALSE;

  // The body moves i itself, by whole routing elements. If the element found at 2 ends at position
  // 4, the walk goes on at 5; if its last position comes back as 0, i + 1 still moves the walk
  // forward.
  for (int i = 1; i <= iNbPoints;) {
    const ZORBaseUnknown_var spCurrentPoint = m_PointAt(i);
    ZOR_RETURN_IF(!spCurrentPoint, E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPointInt(spCurrentPoint);
    ZOR_RETURN_IF(!qiFluPointInt, E_FAIL);

    ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement = qiFluPointInt->GetRoutingElement();
    // During a rebuild, an element cached by an earlier run counts as absent, so the point gets a
    // new one. Outside a rebuild the cached element is kept as it is.
    if (m_oBuilt && !m_oBuilt->Contains(srRoutingElement)) srRoutingElement = nullptr;
    if (!srRoutingElement) {
      const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRoutingElement(ZORNew<ZORObject>("ZORPspRoutingElement"));
      ZOR_RETURN_IF(!qiRoutingElement, E_FAIL);
      srRoutingElement = qiRoutingElement;
      // Registered so that the later points of this element, whose caches will name it, are
      // recognised as covered in the same rebuild.
      if (m_oBuilt) m_oBuilt->Add(srRoutingElement);
      const HRESULT hr = m_ComputeRoutingElementData(i, srRoutingElement);
      ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    }

    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    const HRESULT hr = srRoutingElement->GetControlPoints(lControlPoints);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    const int iNbCPs = lControlPoints.Size();
    ZOR_RETURN_IF(0 >= iNbCPs, E_FAIL);

    // A routing element may begin before this point (a directional point ahead of a hole port): go on right after
    // its last point rather than count its points from here.
    i = std::max(i + 1, m_LastPositionOf(*srRoutingElement) + 1);
  }
  return S_OK;
}

HRESULT ZORPspBranchInit::RebuildEbmEmulation()
{
  // An empty set, unlike no set, makes each cached element look foreign until this run has added
  // it.
  m_oBuilt.emplace();
  const HRESULT hr = InitEbmEmulation();
  // Cleared on failure as well as on success; otherwise a later InitEbmEmulation would go on
  // rejecting elements that this run did not build.
  m_oBuilt.reset();
  return hr;
}

// The outer loop starts one run per routing element and the inner loop consumes it, one spline
// point per control point. An element met again after its run has ended is refused by the set:
// with caches A, A, B, A and two control points in A, the check fails at position 4. A spline
// without points is in step.
bool ZORPspBranchInit::IsInStep() const
{
  int iNbPoints = 0;
  if (!m_srSpline || FAILED(m_srSpline->GetSize(iNbPoints))) return false;
  ZOROmxBaseSet setRoutingElements;
  for (int i = 1; i <= iNbPoints;) {
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(m_PointAt(i));
    const ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement =
        qiFluPoint ? qiFluPoint->GetRoutingElement() : ZOROmxSR<ZORIEbmRoutingElement>();
    if (!srRoutingElement || !setRoutingElements.Add(srRoutingElement)) return false;
    // Its control points fail when one of its points is gone.
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    if (FAILED(srRoutingElement->GetControlPoints(lControlPoints)) || lControlPoints.IsEmpty()) return false;
    for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lControlPoints) {
      // A run that claims more control points than the spline has left reaches a null point here
      // and fails.
      const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiHeld(m_PointAt(i++));
      if (!qiHeld || !IsSame(ZORRoutePointOf(srControlPoint), qiHeld) ||
          !IsSame(qiHeld->GetRoutingElement(), srRoutingElement) || !IsSame(qiHeld->GetControlPoint(), srControlPoint))
        return false;
    }
  }
  return true;
}

// Candidates go from the most specific to the least, and the first whose map contains iPos wins.
// The port at iPos + 1 is tried first, because an offset point at iPos belongs to that port's
// element: with the offset at 1 and the port at 2, position 1 yields {1 offset, 2 port}. It is
// accepted only when an offset was really found.
HRESULT ZORPspBranchInit::m_ComputeRoutingElementData(int iPos, ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement)
{
  ZOR_RETURN_IF(!m_srSpline, E_FAIL);
  int iAllPoints = 0;
  m_srSpline->GetSize(iAllPoints);
  ZOR_RETURN_IF(1 > iAllPoints, E_FAIL);

  PositionMap mPosTypes;
  bool bOffset = false;
  ZORUnicodeString usRoutingType;
  // Success alone does not prove that iPos is part of the candidate: the port search can succeed
  // with an empty map, or with positions that leave iPos out.
  const auto holds = [&](int iPosition) {
    return std::ranges::any_of(mPosTypes, [&](const auto& iEntry) { return iEntry.first == iPosition; });
  };

  // The offset point of a port may come before the port point itself.
  if (iPos + 1 <= iAllPoints && SUCCEEDED(m_ComputePortData(iPos + 1, mPosTypes, bOffset, usRoutingType)) &&
      holds(iPos) && bOffset && !usRoutingType.IsEmpty())
    return m_ComputeControlPoints(mPosTypes, usRoutingType, iosrRoutingElement);

  // The rejected port attempt may have filled the map, and the helpers append to it without
  // clearing it.
  mPosTypes.RemoveAll();
  if (SUCCEEDED(m_ComputeSupportData(iPos, mPosTypes)) && holds(iPos))
    return m_ComputeControlPoints(mPosTypes, REType::Support, iosrRoutingElement);

  // The support search can fail after it has already appended a leading directional point or a
  // first support point, so its leftovers must go before the next attempt.
  mPosTypes.RemoveAll();
  usRoutingType = {};
  if (SUCCEEDED(m_ComputePortData(iPos, mPosTypes, bOffset, usRoutingType)) && holds(iPos) && !usRoutingType.IsEmpty())
    return m_ComputeControlPoints(mPosTypes, usRoutingType, iosrRoutingElement);

  // A point that is neither on a port nor on a support forms a routing element of its own.
  mPosTypes = {{iPos, CPType::PassingPoint}};
  return m_ComputeControlPoints(mPosTypes, REType::Point, iosrRoutingElement);
}

// Collects the port's own point, its offset point and its directional points, sorted by position.
// S_OK with nothing appended means that the port has no import source that is itself a port, or no
// source product, so callers must look at the map and the routing type too. obOffset is only ever
// set to true here; the caller initialises it.
HRESULT ZORPspBranchInit::m_ComputePortData(int iiGSMPointIndex, PositionMap& omPosTypes, bool& obOffset,
                                            ZORUnicodeString& ousRoutingType)
{
  ZOR_RETURN_IF(!m_srSpline, E_UNEXPECTED);
  int iListSize = 0;
  HRESULT hr = m_srSpline->GetSize(iListSize);
  ZOR_RETURN_IF(FAILED(hr), hr);
  ZOR_RETURN_IF(1 > iiGSMPointIndex || iListSize < iiGSMPointIndex, E_INVALIDARG);
  ZORISpecObject_var spInputNodePt;
  hr = m_srSpline->GetPoint(iiGSMPointIndex, spInputNodePt);
  ZOR_RETURN_IF(FAILED(hr) || !spInputNodePt, E_INVALIDARG);

  // The port, at this point or, for its offset point, at the neighbour.
  int iPortPos = iiGSMPointIndex;
  PortOfPoint port = PortOf(spInputNodePt);
  if (!port.qiPort) {
    bool bOffset = false;
    if (FAILED(ZORFluPortServices::IsOffSetPoint(spInputNodePt, bOffset)) || !bOffset) return E_FAIL;
    // An offset point looks for its port at the next position, except at the end of the spline,
    // where it looks back: of 5 points, 2 looks at 3 and 5 looks at 4. On a spline of one point
    // the neighbour is 0, which m_PointAt answers with null.
    const int iNeighbour = iiGSMPointIndex == iListSize ? iiGSMPointIndex - 1 : iiGSMPointIndex + 1;
    const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiNeighbourPortPoint(m_PointAt(iNeighbour));
    if (!qiNeighbourPortPoint) return E_FAIL;
    ZOROmxSR<ZORISpecObject> srSpecPortAxis;
    hr = qiNeighbourPortPoint->GetPortAxis(srSpecPortAxis);
    ZOR_RETURN_IF(FAILED(hr) || !srSpecPortAxis, E_FAIL);
    const ZOROmxQIPtr<ZORIL3dPort> qiL3dPort(srSpecPortAxis);
    ZOR_RETURN_IF(!qiL3dPort || !srSpecPortAxis, E_UNEXPECTED);
    iPortPos = iNeighbour;
    port = {srSpecPortAxis, qiL3dPort};
  }

  // Its neighbours along the spline, and where they come from.
  const int iNext = iPortPos < iListSize ? iPortPos + 1 : 0;
  // Since positions start at 1, 0 stands for no neighbour on that side.
  const int iPrevious = iPortPos > 1 ? iPortPos - 1 : 0;
  const ZORBaseUnknown_var spNext = iNext ? m_PointAt(iNext) : nullptr;
  const ZORBaseUnknown_var spPrevious = iPrevious ? m_PointAt(iPrevious) : nullptr;
  const ImportSource nextShallow = SourceOf(spNext, false);
  const ImportSource nextDeep = SourceOf(spNext, true);
  const ImportSource previousShallow = SourceOf(spPrevious, false);
  const ImportSource previousDeep = SourceOf(spPrevious, true);

  // The offset element is asked of the source port, one import up, so the neighbours are compared
  // through their sources as well and not as they stand on the spline.
  const ImportSource portSource = SourceOf(port.srAxis, false);
  const ZOROmxQIPtr<ZORIL3dPort> qiSourcePort(portSource.spFeature);
  if (!qiSourcePort || !portSource.spProduct) return S_OK;

  // Entries are gathered aside, so an unknown port type leaves the caller's map untouched and the
  // sort below covers only this port.
  std::vector<std::pair<int, ZORUnicodeString>> lRecorded;
  ZOROmxSR<ZORISpecObject> srOffsetElement;
  qiSourcePort->GetOffsetElement(srOffsetElement);
  if (srOffsetElement) {
    const ZOROmxQIPtr<ZORIMfBRep> qiBRep(srOffsetElement);
    // Two ways to match: the neighbour's direct source is the offset element itself, or its first
    // definition compares equal to that element as a BRep.
    const auto matches = [&](const ImportSource& iShallow, const ImportSource& iDeep) {
      return IsSame(srOffsetElement, iShallow.spFeature) ||
             (qiBRep && iDeep.spFeature && qiBRep->Compare(iDeep.spFeature) == 1);
    };
    int iOffsetPos = 0;
    const ImportSource* pShallow = nullptr;
    // The previous point has priority, so at most one offset point is recorded even when both
    // neighbours match.
    if (iPrevious && matches(previousShallow, previousDeep)) {
      iOffsetPos = iPrevious;
      pShallow = &previousShallow;
    } else if (iNext && matches(nextShallow, nextDeep)) {
      iOffsetPos = iNext;
      pShallow = &nextShallow;
    }
    if (pShallow && ZORAnswers<ZORISpecObject>(pShallow->spFeature)) {
      obOffset = true;
      lRecorded.emplace_back(iOffsetPos, CPType::OffsetPoint);
    }
  }

  int iKind = ZORL3dPortKind::None;
  hr = qiSourcePort->GetPortType(iKind);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const auto* pKind = std::ranges::find(portKinds, iKind, &PortKindTypes::kind);
  if (pKind == std::end(portKinds)) {
    ZOR_TRACE("1");
    return E_UNEXPECTED;
  }
  ousRoutingType = pKind->routingType;
  lRecorded.emplace_back(iPortPos, pKind->pointType);

  std::vector<int> lDirectional;
  // The result is not read because directional points are optional. The port passed is the one the
  // spline's point refers to, not its source, since the directions are matched by their owner.
  m_ComputePortDirectionalPoints(port.qiPort, lDirectional);
  for (const int iDirectional : lDirectional) lRecorded.emplace_back(iDirectional, CPType::FlexDirectionalPoint);

  // Entries were recorded by role, not by position: a port at 2 with a directional point at 1
  // arrives as 2, 1 and leaves as 1, 2. The order matters because m_LastPositionOf takes the last
  // point of an element as its end.
  std::ranges::stable_sort(lRecorded, {}, &std::pair<int, ZORUnicodeString>::first);
  omPosTypes.AppendAll(lRecorded);
  return S_OK;
}

// Scans the whole spline, not just the port's neighbours, and appends positions in ascending
// order. A point belongs to the port when its direction is given by a BRep element that the port
// owns.
HRESULT ZORPspBranchInit::m_ComputePortDirectionalPoints(ZORIL3dPort* ipPort, std::vector<int>& olPositions)
{
  ZOR_RETURN_IF(!ipPort, E_INVALIDARG);
  const ZOROmxQIPtr<ZORISpecObject> qiSpecPort(ipPort);
  ZOR_RETURN_IF(!qiSpecPort, E_INVALIDARG);
  ZOR_RETURN_IF(!m_srSpline, E_FAIL);
  int iAllPoints = 0;
  m_srSpline->GetSize(iAllPoints);
  ZOR_RETURN_IF(1 > iAllPoints, E_FAIL);

  for (int i = 1; i <= iAllPoints; ++i) {
    const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiDirectional(m_PointAt(i));
    ZOROmxSR<ZORISpecObject> srDirection;
    if (!qiDirectional || FAILED(qiDirectional->GetDirection(srDirection))) continue;
    const ZOROmxQIPtr<ZORIGSMDirection> qiDirection(srDirection);
    const ZOROmxQIPtr<ZORIMfBRep> qiBRep(qiDirection ? qiDirection->GetElement() : nullptr);
    if (qiBRep && IsSame(qiBRep->GetOwner(), qiSpecPort)) olPositions.push_back(i);
  }
  return S_OK;
}

// Recognises two consecutive points on the same support, with an optional directional point on
// either side. If 4 refers to a support point, 5 and 6 lie on the support and 7 refers back to it,
// the map becomes 4, 5, 6, 7. On failure, entries already appended stay in the map, and the caller
// must discard them.
HRESULT ZORPspBranchInit::m_ComputeSupportData(int iPos, PositionMap& omPosTypes)
{
  ZOR_RETURN_IF(!m_srSpline, E_FAIL);
  ZORBaseUnknown_var qiPointUnk = m_PointAt(iPos);
  ZOR_RETURN_IF(!qiPointUnk, E_FAIL);

  // The support of a directional point is that of its reference point.
  const auto supportOfReference = [this](const ZORBaseUnknown* ipPoint, ZORBaseUnknown_var& ospSupport) {
    const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiDirectional(ipPoint);
    ZOROmxSR<ZORISpecObject> srReference;
    if (!qiDirectional || FAILED(qiDirectional->GetReferencePoint(srReference)) || !srReference) return false;
    bool bDirect = false;
    return SUCCEEDED(m_ComputeRecursiveSupport(srReference, ospSupport, bDirect)) && ospSupport;
  };

  int k = iPos;
  ZORBaseUnknown_var spSupport;
  bool bDirect = false;
  if (FAILED(m_ComputeRecursiveSupport(qiPointUnk, spSupport, bDirect)) || !spSupport) {
    // Drops whatever the failed search may have left, so the test on the reference point starts
    // from null.
    spSupport = nullptr;
    if (!supportOfReference(qiPointUnk, spSupport)) return E_FAIL;
    omPosTypes.Append({k, CPType::FlexDirectionalPoint});
    ++k;
    qiPointUnk = m_PointAt(k);
    if (!qiPointUnk || FAILED(m_ComputeRecursiveSupport(qiPointUnk, spSupport, bDirect)) || !spSupport) return E_FAIL;
  }
  // Entry or exit follows from how the point is built, not from its place in the run: a point
  // imported straight from the support is the entry, one derived by projection or translation is
  // the exit. Either may come first.
  omPosTypes.Append({k, bDirect ? CPType::SupportEntryPoint : CPType::SupportExitPoint});

  // A single point does not make a support: at the end of the spline there is no second one, and
  // the search fails.
  const ZORBaseUnknown_var qiNextPtUnk = m_PointAt(k + 1);
  ZOR_RETURN_IF(!qiNextPtUnk, E_FAIL);
  ZORBaseUnknown_var spNextSupport;
  bool bNextDirect = false;
  if (FAILED(m_ComputeRecursiveSupport(qiNextPtUnk, spNextSupport, bNextDirect)) || !IsSame(spNextSupport, spSupport))
    return E_FAIL;
  omPosTypes.Append({k + 1, bNextDirect ? CPType::SupportEntryPoint : CPType::SupportExitPoint});

  ZORBaseUnknown_var spAfterSupport;
  // The trailing directional point is optional, so a missing point or one tied to another support
  // still leaves a valid support.
  if (const ZORBaseUnknown_var spAfter = m_PointAt(k + 2);
      spAfter && supportOfReference(spAfter, spAfterSupport) && IsSame(spAfterSupport, spSupport))
    omPosTypes.Append({k + 2, CPType::FlexDirectionalPoint});
  return S_OK;
}

// Follows a chain of projections and translations down to an imported feature, and takes the
// product of that import's source as the support. obDirect is true only when no such step was
// needed: a translation of a projection of an imported point finds the support with obDirect
// false.
HRESULT ZORPspBranchInit::m_ComputeRecursiveSupport(ZORBaseUnknown* ipPoint, ZORBaseUnknown_var& ospSupport,
                                                    bool& obDirect)
{
  obDirect = false;
  if (!ipPoint) return E_FAIL;

  ZORBaseUnknown_var spImported;
  if (ZORAnswers<ZORIMechanicalImportInternal>(ipPoint))
    spImported = ipPoint;
  else if (ZORBaseUnknown_var spAxis; SUCCEEDED(ZORL3gMdlServices::GetNodeAxisSystem(ipPoint, spAxis)) &&
                                      ZORAnswers<ZORIMechanicalImportInternal>(spAxis))
    spImported = spAxis;

  if (spImported) {
    const ImportSource source = SourceOf(spImported, false);
    const ZOROmxSR<ZORISptSupportDefinition> srDefinition = SupportDefinitionOf(source.spProduct);
    if (!srDefinition || !source.spFeature) return E_FAIL;
    const ZORListValZORBaseUnknown_var lElements = srDefinition->ListElements();
    // Locate counts from 1 and gives 0 when the feature is not in the list, which is what lets the
    // search by section below run.
    int iPosition = lElements.Locate(ZORBaseUnknown_var(source.spFeature->GetImpl()));
    for (int i = 1; !iPosition && i <= srDefinition->GetNumberOfSections(); ++i) {
      const ZORListValZORBaseUnknown_var lGroup = srDefinition->ListElementGroup(i);
      // Only a group of exactly one element identifies a section's point. The section number then
      // serves as the position and must pass the same range test.
      if (lGroup.Size() == 1 && IsSame(lGroup[1], source.spFeature)) iPosition = i;
    }
    if (iPosition < 1 || iPosition > lElements.Size()) return E_FAIL;
    // The product is returned rather than its definition, so the callers' IsSame compares supports
    // as placed.
    ospSupport = source.spProduct;
    obDirect = true;
    return S_OK;
  }

  ZORISpecObject_var spElement;
  if (const ZOROmxQIPtr<ZORIGSMProject> qiProject(ipPoint); qiProject)
    qiProject->GetElemToProject(spElement);
  else if (const ZOROmxQIPtr<ZORIGSMTranslate> qiTranslate(ipPoint); qiTranslate)
    qiTranslate->GetElemToTranslate(spElement);
  else
    return E_FAIL;
  const ZORBaseUnknown_var qiUnk(spElement);
  ZOR_RETURN_IF(!qiUnk, E_FAIL);
  bool bDirect = false;
  ZOR_TRY(m_ComputeRecursiveSupport(qiUnk, ospSupport, bDirect));
  obDirect = false;
  return ospSupport ? S_OK : E_FAIL;
}

// Writes a candidate to the features: each point gets its type and the shared routing element,
// then the element gets the full list of points and its own type. Nothing is undone on failure, so
// points handled before it keep their new links.
HRESULT ZORPspBranchInit::m_ComputeControlPoints(const PositionMap& imPosTypes, const ZORUnicodeString& iusRoutingType,
                                                 ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement)
{
  ZOR_RETURN_IF(imPosTypes.IsEmpty() || iusRoutingType.IsEmpty() || !iosrRoutingElement, E_INVALIDARG);
  ZOR_RETURN_IF(!m_srSpline, E_FAIL);

  ZORPspBranchEdit edit{ZORBaseUnknown_var(m_srSpline)};
  ZORListValZORBaseUnknown_var lPoints;
  for (const auto& [iPosition, usType] : imPosTypes) {
    ZORISpecObject_var spPoint;
    HRESULT hr = m_srSpline->GetPoint(iPosition, spPoint);
    ZOR_RETURN_IF((FAILED(hr) || !spPoint), E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(spPoint);
    ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
    lPoints.Append(qiFluPoint);
    hr = edit.SetPointInformation(qiFluPoint, iosrRoutingElement, usType);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }
  const HRESULT hr = edit.SetRoutingElementInformation(iosrRoutingElement, lPoints, iusRoutingType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

// The range test lets callers ask for positions such as 0 or k + 2 without checking them first.
ZORBaseUnknown_var ZORPspBranchInit::m_PointAt(int iPosition) const
{
  int iNbPoints = 0;
  if (!m_srSpline || FAILED(m_srSpline->GetSize(iNbPoints)) || iPosition < 1 || iPosition > iNbPoints) return nullptr;
  ZORISpecObject_var spPoint;
  m_srSpline->GetPoint(iPosition, spPoint);
  return spPoint;
}

// Relies on the element's points being stored in spline order, which the ascending position maps
// provide. The spline is not tested here, so the caller must already have done so.
int ZORPspBranchInit::m_LastPositionOf(const ZORIEbmRoutingElement& iRoutingElement) const
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulated(&iRoutingElement);
  if (!qiEmulated) return 0;
  const ZOROmxIter<ZORBaseUnknown> points = qiEmulated->GetData(IID_ZORIFluRoutePointInternal);
  if (points.IsEmpty()) return 0;
  int iPosition = 0;
  m_srSpline->GetPosition(ZORISpecObject_var(points.Last()), iPosition);
  return iPosition;
}
