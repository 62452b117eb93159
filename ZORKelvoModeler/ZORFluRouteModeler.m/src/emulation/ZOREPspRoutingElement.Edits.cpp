/*
 * Changes the make-up of a routing element by adding or removing directional points and reversing
 * its sense, and finds the imported source that it hangs on. The list of weak route point
 * references and the branch's spline must keep the same points in the same order, so an edit
 * changes both. Undo brings the spline back but not the list, so a memento is recorded for it; a
 * ZORUnrecordedChange takes the list change back on an early return unless Keep was called. To add
 * a point, placement is checked first, then the alignment is found, and then the point is made.
 */
#include "ZOREPspRoutingElement.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORFluPspEmulateEbmUndoRedo.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluContextManager.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORL3gMdlServices.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraProdServices.h"

namespace {

namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;

/// The feature that an imported feature was made from, one level up; null for any other.
ZORBaseUnknown_var ImportSourceOf(const ZORBaseUnknown* ipFeature)
{
  ZORBaseUnknown_var spProduct;
  ZORBaseUnknown_var spSource;
  ZORBaseUnknown_var spContextProduct;
  // The product outputs are needed for the call but not used. Its result is not checked, as a null
  // source is the answer for a feature that is not imported.
  ZORYraProdServices::GetImportFeatureSourceShallow(ipFeature, spProduct, spSource, spContextProduct, 1, 1, nullptr);
  return spSource;
}

bool IsOfType(const ZORUnicodeString& iuType, const char* iMember)
{
  // Accepts whatever Compare does not call Different, a looser test than the Identical one used
  // for slack modes.
  return iuType.Compare(iMember) != ZORUnicodeString::Different;
}

} // namespace

/// Where a directional point goes, and along what.
struct ZOREPspRoutingElement::Placement {
  // The kind decides twice: m_PlaceDirectionalPoint picks the side of the input from it, and
  // m_GetAlignment the element to place the point along.
  enum Kind { Port, TwoPointsPort, HolePort, TwoPointsHolePort, Support };

  Kind kind = Port;
  ZOROmxSR<ZORIEbmControlPoint> srInput;
  int iInputIndex = 0; ///< in the routing element, from 1
  int iCount = 0;      ///< control points of the routing element
  bool bFirst = false;
  // Whether the new point lies against the direction of the alignment element. For ports it is
  // derived from the port, for a support it is true at the entry.
  bool bReverse = false;
  ZORBaseUnknown_var spAlignment;
  ZOROmxSR<ZORIEbmControlPoint> srEntry; ///< of a support
  ZOROmxSR<ZORIEbmControlPoint> srExit;
  // The branch as it was had for the placement: the point is made in its set and goes into its spline.
  ZORISpecObject_var spBranchSet;
  ZOROmxSR<ZORIGSMSpline> srSpline;
  // True for a support without a directional point, for which m_GetAlignment makes the line.
  // Otherwise the line of the existing directional point is used again.
  bool bNeedsLine = false;
  // True when the new point goes before the input, at the head of the routing element, and false
  // when it goes after, at its tail.
  bool bPrepend = false;
  int iSplinePosition = 0; ///< of the input
};

// Walks the control points in order and stops at the first one that rests on a mechanical import,
// then asks the context manager for that import's descriptor. S_FALSE with a null output means
// that none of them does.
HRESULT ZOREPspRoutingElement::GetPLMSourceObject(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrPLMSourceObject) const
{
  ZOR_RETURN_IF(osrPLMSourceObject, E_INVALIDARG);
  ZOR_RETURN_IF(!m_WRBranch, E_FAIL);
  const auto qiEbmBranch = m_WRBranch.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiEbmBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srEbmBranchset;
  qiEbmBranch->GetBranchSet(srEbmBranchset);
  ZOR_RETURN_IF(!srEbmBranchset, E_FAIL);
  const ZOROmxQIPtr<ZORIFluContextManager> qiContextMgr(srEbmBranchset);
  ZOR_RETURN_IF(!qiContextMgr, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  HRESULT hr = GetControlPoints(lAllCPs);
  ZOR_RETURN_IF(FAILED(hr) || !lAllCPs.Size(), E_FAIL);

  // Accepts null and answers false, so the branches below can pass on a candidate that was not
  // found.
  const auto isImport = [&](const ZORBaseUnknown* ipCandidate) {
    return ipCandidate && qiContextMgr->IsMechanicalImport(const_cast<ZORBaseUnknown*>(ipCandidate));
  };
  ZORBaseUnknown_var spSource;
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lAllCPs) {
    // No test of spSource is needed here, since the loop ends as soon as one is found. The later
    // kinds do test it, because one control point could answer more than one of these interfaces.
    if (const ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPort(srControlPoint); qiPort) {
      ZOROmxSR<ZORBaseUnknown> srAxis;
      ZOR_TRY(qiPort->GetRefAxis(srAxis));
      if (isImport(srAxis)) spSource = srAxis;
    }
    if (const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassing(srControlPoint); qiPassing && !spSource) {
      ZOROmxSR<ZORBaseUnknown> srReference;
      // A failure is tolerated: the reference then stays null and the point feature itself is
      // tried instead.
      qiPassing->GetRelativeReference(srReference);
      if (isImport(srReference)) {
        spSource = srReference;
      } else {
        const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiFluEmul(srControlPoint);
        ZOR_RETURN_IF(!qiFluEmul, E_FAIL);
        if (const ZORBaseUnknown_var spPoint(qiFluEmul->GetData(IID_ZORIFluRoutePointInternal).Next());
            isImport(spPoint))
          spSource = spPoint;
      }
    }
    if (const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry(srControlPoint); qiEntry && !spSource) {
      ZOROmxSR<ZORBaseUnknown> srReference;
      ZOR_TRY(qiEntry->GetReferencePoint(srReference));
      if (isImport(srReference)) spSource = srReference;
    }
    if (const ZOROmxQIPtr<ZORIEbmCPSupportExitPoint> qiExit(srControlPoint); qiExit && !spSource) {
      const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCPEmul(srControlPoint);
      ZOR_RETURN_IF(!qiCPEmul, E_UNEXPECTED);
      ZOROmxSR<ZORBaseUnknown> srCandidate;
      // A translated exit point rests on the axis system of what it translates.
      if (const ZORIGSMTranslate_var qiTranslate(qiCPEmul->GetData(IID_ZORIFluRoutePointInternal).Next());
          qiTranslate) {
        ZORISpecObject_var spMoved;
        qiTranslate->GetElemToTranslate(spMoved);
        ZORBaseUnknown_var spAxis;
        ZORL3gMdlServices::GetNodeAxisSystem(spMoved, spAxis);
        srCandidate = spAxis;
      } else {
        // Asked only of points that are not translated, because GetSupportPlane fails for a
        // feature that is not a projection, and that would end the whole search.
        ZOR_TRY(qiExit->GetSupportPlane(srCandidate));
      }
      if (isImport(srCandidate)) spSource = srCandidate;
    }
    if (spSource) break;
  }
  if (!spSource) return S_FALSE;

  ZOR_TRY(qiContextMgr->GetVODMechanicalImport(spSource, osrPLMSourceObject));
  // A descriptor whose target cannot be cleared is dropped, so that the caller does not get an
  // output together with a failure.
  if (FAILED(hr = osrPLMSourceObject->SetTarget(nullptr))) {
    osrPLMSourceObject.Reset();
    return hr;
  }
  return S_OK;
}

bool ZOREPspRoutingElement::m_IsCPInRoutingElement(const ZORBaseUnknown* ipControlPoint) const
{
  // False for null, for an object that is no control point and for one missing from the list,
  // where Locate gives 0. Edits use this as their gate.
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ipControlPoint);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  GetControlPoints(lControlPoints);
  if (!qiControlPoint || lControlPoints.Locate(qiControlPoint) == 0) return false;
  // A routing element that an edit or a reload replaced still reaches the points; only the one that the point
  // names may change them.
  ZOROmxSR<ZORIEbmRoutingElement> srHolder;
  qiControlPoint->GetRoutingElement(srHolder);
  // Both sides are pointers to the same interface, so comparing them tells whether this very
  // object is the one that the point names.
  return srHolder.Get() == ZOROmxQIPtr<ZORIEbmRoutingElement>(this).Get();
}

// Adds one directional point beside the input at the given length. The order matters: the checks
// come first, then the features, then the list, and the spline last, so that most failures happen
// while the spline is still untouched.
HRESULT ZOREPspRoutingElement::AddDirectionalPoint(ZORIEbmCPManagerOfDP* ipControlPoint, ZORIKpxParm* ipZadDirlen)
{
  ZOR_RETURN_IF(!ipControlPoint || !ipZadDirlen, E_INVALIDARG);
  ZOR_RETURN_IF(!ipZadDirlen->IsSet(), E_INVALIDARG);

  Placement placement;
  // Refusals come from here, before any feature exists, so a rejected input leaves nothing behind
  // in the branch set.
  ZOR_TRY(m_PlaceDirectionalPoint(ipControlPoint, placement));
  const ZORISpecObject_var& qiBranchSetSpec = placement.spBranchSet;
  ZOROmxSR<ZORIL3gGeometricServices> srL3gGeomServices;
  ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srL3gGeomServices);
  ZOR_RETURN_IF(!srL3gGeomServices, E_FAIL);
  // The parameter is in metres and the geometry service takes millimetres: 0.1 becomes 100.
  const double dLength = ipZadDirlen->AsReal() * ZORMillimetresPerMetre;
  ZOR_TRY(m_GetAlignment(placement));

  // The directional point, hidden, placed from the input along the alignment.
  const ZORISpecObject_var qiRefPoint(ZORRoutePointOf(placement.srInput));
  ZOR_RETURN_IF(!qiRefPoint, E_FAIL);
  ZOROmxSR<ZORISpecObject> srDirPoint;
  srL3gGeomServices->CreateDirectionalPoint(qiBranchSetSpec, qiRefPoint, ZORISpecObject_var(placement.spAlignment),
                                            dLength, srDirPoint, placement.bReverse, 1);
  const ZORIGSMProceduralView_var qiProcView(srDirPoint);
  ZOR_RETURN_IF(!qiProcView || (((HRESULT)(qiProcView->InsertInProceduralView())) < 0), E_FAIL);
  const ZORBaseUnknown_var qiDirPtUnk(srDirPoint);
  ZOR_RETURN_IF(!qiDirPtUnk, E_FAIL);
  ZORYraGeometryServices::SetVisibility(qiDirPtUnk, 0);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiDirPointInt(srDirPoint);
  ZOR_RETURN_IF(!qiDirPointInt, E_FAIL);
  // This makes the control point that GetControlPoint returns just below, so it has to run first.
  HRESULT hr = m_SetPointInformation(qiDirPointInt, ZOREbm::Enumere::ControlPointTypeEnum::FlexDirectionalPoint);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZOROmxSR<ZORIEbmControlPoint> srDirCP = qiDirPointInt->GetControlPoint();
  ZOR_RETURN_IF(!srDirCP, E_FAIL);

  // Into the list, at the end that the spline insertion matches.
  const int iIdxToModify = placement.bPrepend ? 1 : placement.iCount;
  const int iInsertAfter = placement.bPrepend ? placement.iSplinePosition - 1 : placement.iSplinePosition;
  const int iPositionInRE = placement.bPrepend ? 1 : m_lWRRoutePointInternal.Size() + 1;
  m_lWRRoutePointInternal.InsertAt(iPositionInRE, ZORSysWeakRef(qiDirPtUnk));
  // Takes the point out of the list again on the returns below, until the spline has it too or the
  // memento is recorded.
  ZORUnrecordedChange listed([&] { m_lWRRoutePointInternal.RemovePosition(iPositionInRE); });

  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  if (ZOR_TRACE_IF((((HRESULT)(GetControlPoints(lAllCPs))) < 0) || !lAllCPs.Size())) return E_FAIL;
  if (iIdxToModify > lAllCPs.Size()) {
    ZOR_TRACE("(iIdxToModify ) > lAllCPs.Size()");
    return E_FAIL;
  }
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(lAllCPs[iIdxToModify]);
  bool bIsLocal = false;
  ZOROmxSR<ZORIKpxParm> srMode;
  // Local information and its mode parameter are obtained before the spline is touched, so that a
  // point without them stops the edit while the list can still be put back.
  if (ZOR_TRACE_IF(!qiLocal) || ZOR_TRACE_IF((((HRESULT)(qiLocal->IsLocalInformation(bIsLocal))) < 0)) ||
      (!bIsLocal && FAILED(qiLocal->AddLocalInformation())) ||
      ZOR_TRACE_IF((((HRESULT)(qiLocal->GetLocalInfoMode(srMode))) < 0) || !srMode))
    return E_FAIL;

  hr = placement.srSpline->AddAfter(ZORISpecObject_var(srDirPoint), iInsertAfter);
  if (ZOR_TRACE_IF(FAILED(hr))) return E_FAIL;
  // Outside the history the list follows the spline as it now is, whatever fails next.
  if (!ZORUndoJournal::IsRecording()) listed.Keep();
  if (!placement.bPrepend) {
    lAllCPs.RemoveAll();
    GetControlPoints(lAllCPs);
    // The input was the last of the old list, so the list must now be longer by exactly the new
    // point.
    ZOR_RETURN_IF((iIdxToModify + 1) != lAllCPs.Size(), E_FAIL);
    // The old last point's settings were for the stretch that leaves the routing element, which
    // now starts at the new point, so they move there. This must come before the mode is changed
    // below, or the new point would inherit IgnoreSlack.
    ZOR_TRY(m_CopyLocalInfo(lAllCPs[iIdxToModify], lAllCPs[iIdxToModify + 1]));
  }
  // Marks the stretch between the input and its directional point as straight; the mode sits on
  // the earlier of the two points.
  srMode->Valuate(Mode::IgnoreSlack);
  // The point was added after iInsertAfter, so its own spline position is one more.
  return m_RecordDirPointMemento(iInsertAfter + 1, iPositionInRE, false, listed);
}

/// Checks that a directional point can go beside the input, and where, before anything is made.
HRESULT ZOREPspRoutingElement::m_PlaceDirectionalPoint(ZORIEbmCPManagerOfDP* ipInput, Placement& oPlacement) const
{
  ZOR_TRACE_AS("ZOREPspRoutingElement::AddDirectionalPoint");
  const ZORUnicodeString uType = ZORTypeTextOf(*this);
  const bool bIsHolePort = IsOfType(uType, REType::HolePort);
  const bool bIsTwoPointsHolePort = IsOfType(uType, REType::TwoPointsHolePort);
  const bool bIsPort = IsOfType(uType, REType::Port);
  const bool bIsTwoPointsPort = IsOfType(uType, REType::TwoPointsPort);
  const bool bIsSupport = IsOfType(uType, REType::Support);
  ZOR_RETURN_IF(!bIsHolePort && !bIsTwoPointsHolePort && !bIsPort && !bIsSupport && !bIsTwoPointsPort, E_FAIL);
  oPlacement.kind = bIsPort            ? Placement::Port
                    : bIsTwoPointsPort ? Placement::TwoPointsPort
                    : bIsHolePort      ? Placement::HolePort
                    : bIsSupport       ? Placement::Support
                                       : Placement::TwoPointsHolePort;

  const ZOROmxQIPtr<ZORIEbmControlPoint> qiInputCP(ipInput);
  // A point that belongs to another routing element, or to one that has been replaced, is refused
  // here.
  ZOR_RETURN_IF(!qiInputCP || !m_IsCPInRoutingElement(qiInputCP), E_INVALIDARG);
  oPlacement.srInput = qiInputCP;
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  HRESULT hr = GetControlPoints(lAllCPs);
  ZOR_RETURN_IF(FAILED(hr) || !lAllCPs.Size(), E_FAIL);
  oPlacement.iCount = lAllCPs.Size();
  oPlacement.iInputIndex = lAllCPs.Locate(oPlacement.srInput);

  bool bIsLinked = false;
  // An input takes one directional point at most. The result is not checked, so an input that
  // cannot tell counts as having none.
  ipInput->HasDirectionalPoint(bIsLinked);
  ZOR_RETURN_IF(bIsLinked, E_INVALIDARG);

  ZOR_RETURN_IF(!m_WRBranch, E_FAIL);
  const auto qiEbmBranch = m_WRBranch.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiEbmBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  qiEbmBranch->GetBranchSet(srBranchSet);
  ZOR_RETURN_IF(!srBranchSet, E_FAIL);
  const ZORISpecObject_var qiBranchSetSpec(srBranchSet);
  ZOR_RETURN_IF(!qiBranchSetSpec, E_FAIL);
  const ZORIGSMSpline_var qiSpline(qiEbmBranch);
  ZOR_RETURN_IF(!qiSpline, E_FAIL);
  oPlacement.spBranchSet = qiBranchSetSpec;
  oPlacement.srSpline = qiSpline;
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulInput(qiInputCP);
  ZOR_RETURN_IF(!qiEmulInput, E_FAIL);
  const ZORISpecObject_var qiSpecInput(qiEmulInput->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!qiSpecInput, E_FAIL);
  int iSize = 0;
  qiSpline->GetSize(iSize);
  hr = qiSpline->GetPosition(qiSpecInput, oPlacement.iSplinePosition);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  // The side. A port or two-points port only ends the curve: it takes its directional point after its last point when
  // it starts the curve, before its first when it ends it, and none in between.
  const int p = oPlacement.iSplinePosition;
  // Assumes that the routing element's points lie side by side on the spline in list order. With
  // the input at spline position 6, first of two, the element covers 6 to 7; on a curve of seven
  // points it therefore ends the curve.
  const int iFirstOfRE = p - oPlacement.iInputIndex + 1;
  const int iLastOfRE = iFirstOfRE + oPlacement.iCount - 1;
  const bool bLastOfStart = iFirstOfRE == 1 && oPlacement.iInputIndex == oPlacement.iCount;
  const bool bFirstOfEnd = iLastOfRE == iSize && oPlacement.iInputIndex == 1;
  switch (oPlacement.kind) {
  case Placement::Port:
  case Placement::TwoPointsPort:
    if (!bLastOfStart && !bFirstOfEnd) return E_FAIL;
    // When both conditions hold, as for a one-point port on a one-point curve, the point goes
    // after the input.
    oPlacement.bPrepend = !bLastOfStart;
    break;
  case Placement::HolePort:
    oPlacement.bFirst = oPlacement.iInputIndex == 1;
    // Goes before the input unless the input is the very first point of the spline, where it goes
    // after.
    oPlacement.bPrepend = p != 1;
    break;
  case Placement::TwoPointsHolePort:
    oPlacement.bFirst = oPlacement.iInputIndex == 1;
    // The first point gets its directional point before it and the other one after it, so neither
    // comes between the two hole points.
    oPlacement.bPrepend = oPlacement.bFirst;
    break;
  case Placement::Support: {
    const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry(qiInputCP);
    const ZOROmxQIPtr<ZORIEbmCPSupportExitPoint> qiSupportExitPoint(qiInputCP);
    ZOR_RETURN_IF(!qiEntry && !qiSupportExitPoint, E_FAIL);
    if (qiEntry) {
      ZOROmxSR<ZORIEbmControlPoint> srExitPoint;
      qiEntry->GetSupportExitPoint(srExitPoint);
      ZOR_RETURN_IF(!srExitPoint, E_FAIL);
      oPlacement.srEntry = qiInputCP;
      oPlacement.srExit = srExitPoint;
    } else {
      ZOROmxSR<ZORIEbmControlPoint> srEntryPoint;
      qiSupportExitPoint->GetSupportEntryPoint(srEntryPoint);
      ZOR_RETURN_IF(!srEntryPoint, E_FAIL);
      oPlacement.srEntry = srEntryPoint;
      oPlacement.srExit = qiInputCP;
    }
    const ZOROmxSR<ZORIEbmControlPoint>& srPartner = qiEntry ? oPlacement.srExit : oPlacement.srEntry;
    // The order in the list decides the side, not the kind, since ReverseSense can put the exit
    // before the entry.
    oPlacement.bFirst = oPlacement.iInputIndex < lAllCPs.Locate(srPartner);
    // The line runs from entry to exit, so the entry's point lies backwards along it and the
    // exit's point forwards. This holds whichever of them comes first on the curve, which is why
    // it does not depend on bFirst.
    oPlacement.bReverse = qiEntry != nullptr;
    oPlacement.bPrepend = oPlacement.bFirst;
    ZOROmxList<ZORIEbmControlPoint> lDirectionalPoints;
    GetDirectionalPoints(lDirectionalPoints);
    // A support holds two directional points at most, one for each end.
    if (lDirectionalPoints.Size() > 1) return E_FAIL;
    oPlacement.bNeedsLine = lDirectionalPoints.IsEmpty();
    break;
  }
  }
  return S_OK;
}

/// The element that the directional point is placed along, and the sense.
HRESULT ZOREPspRoutingElement::m_GetAlignment(Placement& ioPlacement) const
{
  ZOR_TRACE_AS("ZOREPspRoutingElement::AddDirectionalPoint");
  const ZOROmxSR<ZORIEbmControlPoint>& qiInput = ioPlacement.srInput;
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(qiInput);
  ZOR_RETURN_IF(!qiEmul, E_FAIL);

  switch (ioPlacement.kind) {
  case Placement::Port:
  case Placement::TwoPointsPort: {
    ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPortPoint(qiInput);
    // The second point of a two-points port has no axis system of its own, so the port point of
    // the same routing element provides it.
    if (!qiPortPoint) {
      ZOROmxSR<ZORIEbmRoutingElement> srRE;
      qiInput->GetRoutingElement(srRE);
      ZOR_RETURN_IF(!srRE, E_FAIL);
      ZOROmxList<ZORIEbmControlPoint> lCPs;
      ZOR_RETURN_IF((((HRESULT)(srRE->GetControlPoints(lCPs))) < 0) || 2 > lCPs.Size(), E_FAIL);
      qiPortPoint = ZORFirstOfKind<ZORIEbmCPPortPoint>(lCPs);
      ZOR_RETURN_IF(!qiPortPoint, E_FAIL);
    }
    ZOROmxSR<ZORBaseUnknown> srRefAxis;
    qiPortPoint->GetRefAxis(srRefAxis);
    ZOR_RETURN_IF(!srRefAxis, E_FAIL);
    const ZORIL3dPort_var qiPort(srRefAxis);
    ZOR_RETURN_IF(!qiPort, E_FAIL);
    ZOROmxSR<ZORISpecObject> srAlignment;
    qiPort->GetAlignment(srAlignment);
    ZOR_RETURN_IF(!srAlignment, E_FAIL);
    ioPlacement.spAlignment = ZORBaseUnknown_var(srAlignment);
    // The answer is carried by the result code: success means that the alignment is reversed.
    ioPlacement.bReverse = SUCCEEDED(qiPort->IsAlignmentReversed());
    return S_OK;
  }
  case Placement::HolePort:
  case Placement::TwoPointsHolePort: {
    ZOROmxQIPtr<ZORIEbmCPHolePortPoint> qiHolePortPoint(qiInput);
    const bool bSearched = !qiHolePortPoint;
    if (bSearched) {
      ZOROmxList<ZORIEbmControlPoint> lAllCPs;
      GetControlPoints(lAllCPs);
      qiHolePortPoint = ZORFirstOfKind<ZORIEbmCPHolePortPoint>(lAllCPs);
      ZOR_RETURN_IF(!qiHolePortPoint, E_FAIL);
    }
    ZOROmxSR<ZORBaseUnknown> srRefAxis;
    qiHolePortPoint->GetRefAxis(srRefAxis);
    ZOR_RETURN_IF(!srRefAxis, E_FAIL);
    // The sense is asked of the port that the axis system was imported from, while the alignment
    // element is taken from the import itself. An axis that is not an import therefore fails here.
    const ZORIL3dPort_var qiSrcPort(ImportSourceOf(srRefAxis));
    ZOR_RETURN_IF(!qiSrcPort, E_FAIL);
    const ZORIL3dPort_var qiPort(srRefAxis);
    ZOR_RETURN_IF(!qiPort, E_FAIL);
    ZOROmxSR<ZORISpecObject> srAlignment;
    qiPort->GetAlignment(srAlignment);
    ZOR_RETURN_IF(!srAlignment, E_FAIL);
    ioPlacement.spAlignment = ZORBaseUnknown_var(srAlignment);
    const bool bReversed = SUCCEEDED(qiSrcPort->IsAlignmentReversed());
    // The hole port point and its companion need opposite senses. With a source port that is not
    // reversed, the hole port point gets true and the companion, for which the port was searched,
    // gets false.
    ioPlacement.bReverse = bSearched ? bReversed : !bReversed;
    return S_OK;
  }
  case Placement::Support: break;
  }

  // Both directional points of a support lie on one line, from the entry's reference point to the exit point.
  if (!ioPlacement.bNeedsLine) {
    ZOROmxList<ZORIEbmControlPoint> lDirectionalPoints;
    GetDirectionalPoints(lDirectionalPoints);
    ZOR_RETURN_IF(lDirectionalPoints.IsEmpty(), E_FAIL);
    // The line is reached through the existing point: its direction feature gives the element that
    // it was built on.
    const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiGeomDirPoint(ZORRoutePointOf(lDirectionalPoints.First()));
    ZOR_RETURN_IF(!qiGeomDirPoint, E_FAIL);
    ZOROmxSR<ZORISpecObject> spDirection;
    qiGeomDirPoint->GetDirection(spDirection);
    ZOR_RETURN_IF(!spDirection, E_FAIL);
    const ZORIGSMDirection_var qiGSMDirection(spDirection);
    ZOR_RETURN_IF(!qiGSMDirection, E_FAIL);
    const ZORISpecObject_var qiSpecDir = qiGSMDirection->GetElement();
    ZOR_RETURN_IF(!qiSpecDir, E_FAIL);
    ioPlacement.spAlignment = ZORBaseUnknown_var(qiSpecDir);
    return S_OK;
  }
  const ZORISpecObject_var& qiSpecCurve = ioPlacement.spBranchSet;
  ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);
  const ZORIGSMFactory_var qiGSMFactory(qiSpecCurve->GetFeatContainer());
  ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srRefEntryPoint;
  if (const ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry(ioPlacement.srEntry); qiEntry)
    qiEntry->GetReferencePoint(srRefEntryPoint);
  ZOR_RETURN_IF(!srRefEntryPoint, E_FAIL);
  const ZORISpecObject_var qiSpecEntryPoint(srRefEntryPoint);
  ZOR_RETURN_IF(!qiSpecEntryPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulExitPoint(ioPlacement.srExit);
  ZOR_RETURN_IF(!qiEmulExitPoint, E_FAIL);
  const ZORISpecObject_var qiSpecExitPoint(qiEmulExitPoint->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!qiSpecExitPoint, E_FAIL);
  // The order of the two points sets the line's sense, which bReverse relies on; swapping them
  // would send both directional points to the wrong side.
  const ZORISpecObject_var qiDirLineSpec = qiGSMFactory->CreateLine(qiSpecEntryPoint, qiSpecExitPoint);
  ZOR_RETURN_IF(!qiDirLineSpec, E_FAIL);
  const ZORIGSMProceduralView_var qiProcView(qiDirLineSpec);
  ZOR_RETURN_IF(!qiProcView || (((HRESULT)(qiProcView->InsertInProceduralView())) < 0), E_FAIL);
  const ZORBaseUnknown_var qiLineUnk(qiDirLineSpec);
  ZOR_RETURN_IF(!qiLineUnk, E_FAIL);
  ZORYraGeometryServices::SetVisibility(qiLineUnk, 0);
  // The line is a feature of its own, kept for a second directional point; RemoveDirectionalPoint
  // deletes it together with the last one.
  ioPlacement.spAlignment = qiLineUnk;
  return S_OK;
}

HRESULT ZOREPspRoutingElement::m_RecordDirPointMemento(int iSplinePosition, int iPositionInRE, bool ibRemoval,
                                                       ZORUnrecordedChange& ioListChange) const
{
  ZOR_TRACE_AS("ZOREPspRoutingElement::AddDirectionalPoint");
  const ZORISpecObject_var qiBranchSpec(m_WRBranch.GetComponent());
  ZOR_RETURN_IF(!qiBranchSpec, E_FAIL);
  const ZORIContainer_var qiContainer = qiBranchSpec->GetFeatContainer();
  ZOR_RETURN_IF(!qiContainer, E_FAIL);
  // S_OK means that the history now holds the memento and will undo the list change itself, so the
  // caller's own rollback is called off. Keeping both would take the change back twice.
  if (ZOROmbSessionRecorder(qiContainer)
          .RecordMemento(
              ZORFluPspEmulEbmAddRemoveDirPointMementoFactory(this, iSplinePosition, iPositionInRE, ibRemoval)) == S_OK)
    ioListChange.Keep();
  return S_OK;
}

HRESULT ZOREPspRoutingElement::RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint)
{
  return RemoveDirectionalPoint(ipControlPoint, true);
}

// Accepts the directional point or the control point that it belongs to. Without a memento the
// list entry is dropped and the spline and the features are left to the caller.
HRESULT ZOREPspRoutingElement::RemoveDirectionalPoint(ZORIEbmControlPoint* ipControlPoint, bool iRecordMemento)
{
  ZOR_RETURN_IF(!ipControlPoint || !m_IsCPInRoutingElement(ipControlPoint), E_INVALIDARG);
  ZOROmxSR<ZORIEbmControlPoint> srDirPoint;
  if (ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(ipControlPoint)) {
    srDirPoint = ipControlPoint;
  } else {
    const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiDPManager(ipControlPoint);
    ZOR_RETURN_IF(!qiDPManager, E_FAIL);
    qiDPManager->GetDirectionalPoint(srDirPoint);
    ZOR_RETURN_IF(!srDirPoint, E_FAIL);
  }

  // The line of a support's only directional point goes with it; a second one still shares it.
  ZOROmxList<ZORBaseUnknown> lFeatToDelete;
  ZOROmxList<ZORIEbmControlPoint> lDirectionalPoints;
  // Counted before anything is removed: exactly one means that this removal leaves the line
  // without a user.
  if (IsOfType(ZORTypeTextOf(*this), REType::Support) && SUCCEEDED(GetDirectionalPoints(lDirectionalPoints)) &&
      lDirectionalPoints.Size() == 1) {
    const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiDirEmul(srDirPoint);
    ZOR_RETURN_IF(!qiDirEmul, E_FAIL);
    const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiGeomDirPoint(
        qiDirEmul->GetData(IID_ZORIFluRoutePointInternal).Next());
    ZOROmxSR<ZORISpecObject> spDirection;
    if (qiGeomDirPoint) qiGeomDirPoint->GetDirection(spDirection);
    ZOR_RETURN_IF(!spDirection, E_FAIL);
    const ZORIGSMDirection_var qiGSMDirection(spDirection);
    ZOR_RETURN_IF(!qiGSMDirection, E_FAIL);
    const ZORBaseUnknown_var qiDirUnk(qiGSMDirection->GetElement());
    ZOR_RETURN_IF(!qiDirUnk, E_FAIL);
    lFeatToDelete.Append(qiDirUnk);
  }

  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(!lControlPoints.Size(), E_FAIL);
  const int iLoc = lControlPoints.Locate(srDirPoint);
  ZOR_RETURN_IF(0 == iLoc, E_FAIL);
  // Opposite of the copy made when a point is added at the tail: the settings for the stretch that
  // leaves the routing element go back to the point that becomes last. For points A, B, D with D
  // removed, B takes D's settings. A removed head point has nothing to hand back.
  if (iLoc == lControlPoints.Size() && iLoc > 1) {
    const HRESULT hr = m_CopyLocalInfo(srDirPoint, lControlPoints[iLoc - 1]);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  // Kept so that the rollback can put the same reference back at the same place. The index found
  // among the control points is used for this list too, so the two must run in parallel.
  const ZORSysWeakRef removedWR = m_lWRRoutePointInternal[iLoc];
  m_lWRRoutePointInternal.RemovePosition(iLoc);
  ZORUnrecordedChange unlisted([&] { m_lWRRoutePointInternal.InsertAt(iLoc, removedWR); });

  const auto qiEbmBranch = m_WRBranch.As<ZORIEbmBranch>();
  const ZORIGSMSpline_var qiGSMSpline(qiEbmBranch);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmulCP(srDirPoint);
  const ZORISpecObject_var qiSpecPoint(qiEmulCP ? qiEmulCP->GetData(IID_ZORIFluRoutePointInternal).Next() : nullptr);
  int iPosition = 0;
  // The list is already shorter here, so these failures return plainly and the rollback restores
  // it.
  if (ZOR_TRACE_IF(!m_WRBranch) || ZOR_TRACE_IF(!qiEbmBranch) || ZOR_TRACE_IF(!qiGSMSpline) ||
      ZOR_TRACE_IF(!qiEmulCP) || ZOR_TRACE_IF(!qiSpecPoint) ||
      ZOR_TRACE_IF((((HRESULT)(qiGSMSpline->GetPosition(qiSpecPoint, iPosition))) < 0)))
    return E_FAIL;
  lFeatToDelete.Append(ZORBaseUnknown_var(qiSpecPoint));
  // The caller wants just the list brought into line, so the change is final and neither spline
  // nor features are touched.
  if (!iRecordMemento) {
    unlisted.Keep();
    return S_OK;
  }

  const ZORISpecObject_var qiSpec(qiEbmBranch);
  const ZORIContainer_var qiContainer = qiSpec ? qiSpec->GetFeatContainer() : nullptr;
  if (ZOR_TRACE_IF(!qiContainer)) return E_FAIL;
  // Recorded, the memento puts the point back in the list when the command goes, whatever fails next.
  if (ZOROmbSessionRecorder(qiContainer)
          .RecordMemento(ZORFluPspEmulEbmAddRemoveDirPointMementoFactory(this, iPosition, iLoc, true)) == S_OK)
    unlisted.Keep();
  if (ZOR_TRACE_IF(FAILED(qiGSMSpline->Remove(iPosition)))) return E_FAIL;
  // The spline has lost the point, so the list must not get it back from here on, whether or not a
  // memento was recorded.
  unlisted.Keep();
  // Deleted last, once the spline has let go of the point. The support's line, if it was collected
  // above, goes in the same call.
  ZOR_RETURN_IF((((HRESULT)(ZORIFluCoreObject::DeleteFeature(lFeatToDelete.Iterator()))) < 0), E_FAIL);
  return S_OK;
}

// Reverses the order of the routing element's points on the spline and in the list, while the
// straight stretches keep their places. Everything is read and checked for each point before the
// first change to the spline.
HRESULT ZOREPspRoutingElement::ReverseSense()
{
  ZOR_RETURN_IF(0 == m_lWRRoutePointInternal.Size(), E_UNEXPECTED);
  ZOR_RETURN_IF(!m_WRBranch, E_UNEXPECTED);
  const auto qiEbmBranch = m_WRBranch.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiEbmBranch, E_FAIL);
  const ZORIGSMSpline_var qiGSMSpline(qiEbmBranch);
  ZOR_RETURN_IF(!qiGSMSpline, E_FAIL);

  // Which places are straight, before anything moves. A routing element that its points no longer name has been
  // replaced, by an edit or a reload: turning its points would leave the one that holds them out of step.
  const ZOROmxQIPtr<ZORIEbmRoutingElement> qiThis(this);
  ZORListValZORISpecObject_var lPoints;
  ZORList<int> ListIsIgnoreSlack;
  for (const ZORSysWeakRef& pintroWR : m_lWRRoutePointInternal) {
    ZOR_RETURN_IF(!pintroWR, E_FAIL);
    const auto qiCPSpecObj = pintroWR.As<ZORISpecObject>();
    ZOR_RETURN_IF(!qiCPSpecObj, E_FAIL);
    lPoints.Append(qiCPSpecObj);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiRouteInt(qiCPSpecObj);
    ZOR_RETURN_IF(!qiRouteInt, E_FAIL);
    ZOR_RETURN_IF(qiRouteInt->GetRoutingElement().Get() != qiThis.Get(), E_FAIL);
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(qiRouteInt->GetControlPoint());
    ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);
    bool bIsLocal = false;
    qiLocalInfo->IsLocalInformation(bIsLocal);
    ZORUnicodeString uMode;
    if (bIsLocal) {
      ZOROmxSR<ZORIKpxParm> srZadParm;
      qiLocalInfo->GetLocalInfoMode(srZadParm);
      ZOR_RETURN_IF(!srZadParm, E_FAIL);
      const ZORIKpxInst_var qiTypeInst = srZadParm->Value();
      ZOR_RETURN_IF(!qiTypeInst, E_FAIL);
      uMode = qiTypeInst->AsString();
    }
    // One entry for each place, in the old order. A point without local information has no mode
    // text and counts as not straight.
    ListIsIgnoreSlack.Append(uMode.Compare(Mode::IgnoreSlack) == ZORUnicodeString::Identical);
  }

  const int iSizeCP = m_lWRRoutePointInternal.Size();
  int q = 0;
  HRESULT hr = qiGSMSpline->GetPosition(lPoints.First(), q);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // A single point has no order to turn, so its tangent is inverted instead; the list stays as it
  // is and needs no memento.
  if (iSizeCP == 1) {
    hr = qiGSMSpline->InvertDirection(q);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    return S_OK;
  }

  ZOR_RETURN_IF(ListIsIgnoreSlack.Size() != iSizeCP, E_FAIL);
  // The points are inserted again in reverse ahead of the old run, which is removed afterwards.
  // For A, B, C at q = 4, C goes in at 4, B at 5 and A at 6, which pushes the old run to 7 to 9.
  for (int i = 1; i <= iSizeCP; ++i) {
    const ZORISpecObject_var hSpecObj = lPoints[iSizeCP + 1 - i];
    ZOR_RETURN_IF(!hSpecObj, E_FAIL);
    hr = qiGSMSpline->AddBefore(hSpecObj, q + i - 1);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiRouteInt(hSpecObj);
    ZOR_RETURN_IF(!qiRouteInt, E_FAIL);
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(qiRouteInt->GetControlPoint());
    ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);
    hr = qiLocalInfo->AddLocalInformation();
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    ZOROmxSR<ZORIKpxParm> srZadParm;
    qiLocalInfo->GetLocalInfoMode(srZadParm);
    ZOR_RETURN_IF(!srZadParm, E_FAIL);
    // The mode belongs to the place, not the point: place i gets what stood at place i before.
    // With a directional point D before P, D was the straight one; after the turn P comes first
    // and takes the mode, so the stretch between them stays straight.
    srZadParm->Valuate(ListIsIgnoreSlack[i] ? Mode::IgnoreSlack : Mode::GlobalSlack);
  }
  // Removes the old run from its end, in the example 9, 8, 7, so that the positions still to be
  // removed do not shift.
  for (int iPosition = q + 2 * iSizeCP - 1; iPosition >= q + iSizeCP; --iPosition) {
    hr = qiGSMSpline->Remove(iPosition);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }
  // Serves both as the change and as its rollback, since turning the list twice gives the first
  // order again.
  const auto reverse = [this] { std::reverse(m_lWRRoutePointInternal.begin(), m_lWRRoutePointInternal.end()); };
  reverse();
  // Outside the history the list follows the spline as it now is, and there is no memento to record.
  if (!ZORUndoJournal::IsRecording()) return S_OK;
  ZORUnrecordedChange reversed(reverse);

  // The spline comes back with an undo, and so must the order of this list.
  const ZORISpecObject_var qiBranchSpec(qiEbmBranch);
  const ZORIContainer_var qiContainer = qiBranchSpec ? qiBranchSpec->GetFeatContainer() : nullptr;
  ZOR_RETURN_IF(!qiContainer, E_FAIL);
  // Once recorded, the memento turns the list back on undo, so the local rollback is dropped.
  if (ZOROmbSessionRecorder(qiContainer).RecordMemento(ZORFluPspEmulEbmReverseMementoFactory(this)) == S_OK)
    reversed.Keep();
  return S_OK;
}

// Makes the destination's local settings match the source's: both mode and length, or none. Used
// when a directional point becomes, or stops being, the last point of its routing element.
HRESULT ZOREPspRoutingElement::m_CopyLocalInfo(ZORIEbmControlPoint* ipSourceCP,
                                               ZORIEbmControlPoint* ipDestinationCP) const
{
  ZOR_RETURN_IF(!ipSourceCP || !ipDestinationCP, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiSourceCPLocalInfo(ipSourceCP);
  ZOR_RETURN_IF(!qiSourceCPLocalInfo, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiDestCPLocalInfo(ipDestinationCP);
  ZOR_RETURN_IF(!qiDestCPLocalInfo, E_FAIL);

  bool bIsLocal = false;
  HRESULT hr = qiSourceCPLocalInfo->IsLocalInformation(bIsLocal);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // A source without local settings clears the destination's, so that no old ones survive there.
  if (!bIsLocal) return qiDestCPLocalInfo->RemoveLocalInformation();

  ZOROmxSR<ZORIKpxParm> srSourceCPMode;
  hr = qiSourceCPLocalInfo->GetLocalInfoMode(srSourceCPMode);
  ZOR_RETURN_IF(FAILED(hr) || !srSourceCPMode, E_FAIL);
  bool bDestIsLocal = false;
  qiDestCPLocalInfo->IsLocalInformation(bDestIsLocal);
  // The destination needs local settings of its own before its parameters can be fetched and given
  // values.
  if (!bDestIsLocal) qiDestCPLocalInfo->AddLocalInformation();
  ZOROmxSR<ZORIKpxParm> srDestCPMode;
  qiDestCPLocalInfo->GetLocalInfoMode(srDestCPMode);
  if (srDestCPMode) srDestCPMode->Valuate(srSourceCPMode.Get());

  ZOROmxSR<ZORIKpxParm> srSourceCPValue;
  hr = qiSourceCPLocalInfo->GetLocalLengthValue(srSourceCPValue);
  ZOR_RETURN_IF(FAILED(hr) || !srSourceCPValue, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srDestCPValue;
  hr = qiDestCPLocalInfo->GetLocalLengthValue(srDestCPValue);
  ZOR_RETURN_IF(FAILED(hr) || !srDestCPValue, E_FAIL);
  // The value is written into the destination's own parameter; the two control points do not come
  // to share one.
  srDestCPValue->Valuate(srSourceCPValue.Get());
  return S_OK;
}

HRESULT ZOREPspRoutingElement::m_SetPointInformation(ZORIFluRoutePointInternal* ipFluPoint,
                                                     const ZORUnicodeString& iucsPointType)
{
  // The type text decides what kind of control point is made, so an empty one is refused before
  // the branch is looked up.
  ZOR_RETURN_IF(!ipFluPoint || iucsPointType.IsEmpty(), E_INVALIDARG);
  ZOR_RETURN_IF(!m_WRBranch, E_UNEXPECTED);
  const auto qiBranch = m_WRBranch.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  qiBranch->GetBranchSet(srBranchSet);
  ZOR_RETURN_IF(!srBranchSet, E_FAIL);
  // Ties the new control point to this routing element, its branch and the branch set;
  // AddDirectionalPoint then fetches it from the route point.
  return ZORMakeControlPoint(ipFluPoint, this, qiBranch, *srBranchSet, iucsPointType, "!srControlPointType");
}
