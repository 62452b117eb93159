/*
 * Takes routing elements off a branch in two phases: collect, then change. RemoveRoutingElements
 * finds the spline index of each element, then lets the filler of the element's family sort its
 * features into two lists, one of mechanical imports to give back and one of features to delete.
 * Once every element has passed, the points leave the spline, the context manager takes the
 * imports, and the deletion comes last. The fillers change no geometry themselves; they append to
 * lists that are shared by the whole request.
 */
#include "ZORPspBranchEdit.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluContextManager.h"
#include "ZORIFluCoreObject.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORL3gMdlServices.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

#include <map>

namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;

namespace {

/// The point feature of a control point, from its links.
ZORBaseUnknown_var RoutePointOf(const ZORIEbmControlPoint* ipControlPoint, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiPointEmul(ipControlPoint);
  ZOR_RETURN_IF(!qiPointEmul, nullptr);
  // The first object linked under this interface is the one used. A control point without the
  // emulation interface, or with no such link, gives null, which the fillers turn into E_FAIL.
  const ZOROmxIter<ZORBaseUnknown> lData = qiPointEmul->GetData(IID_ZORIFluRoutePointInternal);
  const ZORBaseUnknown_var srUnk = lData.IsEmpty() ? nullptr : lData.First().Get();
  ZOR_RETURN_IF(!srUnk, nullptr);
  return srUnk;
}

bool Is(const ZORUnicodeString& iuType, const char* iMember)
{
  // A match is a Compare result of 2. The more usual test against 0 would send elements to the
  // wrong filler in RemoveRoutingElements.
  return iuType.Compare(iMember) == 2;
}

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;

} // namespace

// Up to the loop over mapByIndex, a failure leaves the spline and the features as they were. From
// the first Remove on, a failure returns with the earlier removals in place.
HRESULT ZORPspBranchEdit::RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements)
{
  if (ilRoutingElements.IsEmpty()) return E_INVALIDARG;
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxList<ZORIEbmRoutingElement> lBranchRoutingElements;
  HRESULT hr = srBranch->GetRoutingElements(lBranchRoutingElements);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || lBranchRoutingElements.IsEmpty(), E_FAIL);
  const ZOROmxBaseSet setOnBranch(lBranchRoutingElements);

  // All is checked and collected before the first point leaves the spline. A routing element named twice would make
  // the count of points go past its own and take its neighbours' points: it is refused.
  std::map<int, ZOROmxSR<ZORIEbmRoutingElement>, std::greater<>> mapByIndex;
  // There are two lists because the features leave by different calls: those to delete through
  // DeleteFeature, the imports through the context manager.
  Features lToDelete;
  Features lToRemove;
  for (const ZOROmxSR<ZORIEbmRoutingElement>& RoutingElt : ilRoutingElements) {
    // The set finds it in constant time; the text is that of the list it stands for.
    ZOR_RETURN_IF_TEXT(0 == setOnBranch.Locate(RoutingElt), "0 == lBranchRoutingElements.Locate(&RoutingElt)",
                       E_INVALIDARG);
    int index = 0;
    // With true for iAfter, the index counts the points up to and including this element's last
    // one, so it is also the place of that last point, counted from 1. Three elements of 2, 3 and
    // 1 points have the indices 2, 5 and 6.
    ZOR_RETURN_IF(FAILED(m_GetSplineIndex(RoutingElt, lBranchRoutingElements, true, index)), E_FAIL);
    // emplace gives false when the index is already a key, which is how a second mention of an
    // element shows.
    ZOR_RETURN_IF(!mapByIndex.emplace(index, RoutingElt).second, E_INVALIDARG);
  }
  for (const ZOROmxSR<ZORIEbmRoutingElement>& RoutingElt : ilRoutingElements) {
    ZOROmxSR<ZORIKpxParm> srZadREType;
    hr = RoutingElt->GetType(srZadREType);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srZadREType, E_FAIL);
    const ZORUnicodeString uType = srZadREType->AsString();
    // A fill that fails would leave its features behind with the points gone: the removal is refused while the
    // spline still stands.
    hr = S_OK;
    // The type picks the filler. A type outside these three families keeps hr at S_OK: its points
    // come off the spline, but no feature is collected for it.
    if (Is(uType, REType::MathPoint) || Is(uType, REType::Point))
      hr = m_FillRemovalPoint(RoutingElt, lToDelete, lToRemove);
    else if (Is(uType, REType::Port) || Is(uType, REType::TwoPointsPort) || Is(uType, REType::HolePort) ||
             Is(uType, REType::TwoPointsHolePort) || Is(uType, REType::TwoPortHole))
      hr = m_FillRemovalPort(RoutingElt, lToDelete, lToRemove);
    else if (Is(uType, REType::Support))
      hr = m_FillRemovalSupport(RoutingElt, lToDelete, lToRemove);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }

  // The spline is asked of the branch object before the first removal, so that a branch without
  // one is refused while nothing has changed.
  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(srBranch);
  ZOR_RETURN_IF(!qiSpline, E_FAIL);
  // From the highest index down, so that the places of those still to come do not move.
  for (const auto& [index, srRoutingElement] : mapByIndex) {
    const ZOROmxQIPtr<ZORIEbmRoutingElement> qiRouting(srRoutingElement);
    ZOR_RETURN_IF(!qiRouting, E_FAIL);
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    hr = qiRouting->GetControlPoints(lControlPoints);
    ZOR_RETURN_IF(FAILED(hr), hr);
    const int iNbCtrlPoints = lControlPoints.Size();
    ZOR_RETURN_IF(0 >= iNbCtrlPoints, E_FAIL);
    // Each control point stands for one spline point, and the index is the place of the last. An
    // element of 3 points with index 5 removes places 5, 4 and 3; an element that ended at index 2
    // still has its points at 1 and 2.
    for (int position = index; position > index - iNbCtrlPoints; --position) {
      hr = qiSpline->Remove(position);
      ZOR_RETURN_IF(FAILED(hr), hr);
    }
  }

  const ZOROmxSR<ZORIFluContextManager> srCtxMgr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srCtxMgr, E_UNEXPECTED);
  // The features go only now, when the spline has let go of the points that use them. This call is
  // made even if no import was collected, whereas DeleteFeature below is skipped for an empty
  // list.
  hr = srCtxMgr->RemoveMechanicalImports(lToRemove.Iterator());
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (!lToDelete.IsEmpty()) {
    hr = ZORIFluCoreObject::DeleteFeature(lToDelete.Iterator());
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  return S_OK;
}

// Each route point goes to exactly one list: given back if the context manager knows it as an
// import, deleted otherwise. An element with no control points, or with one that is not a passing
// point, fails the whole removal.
HRESULT ZORPspBranchEdit::m_FillRemovalPoint(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete,
                                             Features& iolToRemove)
{
  ZOR_RETURN_IF(!ipRoutingElement, E_INVALIDARG);
  const ZOROmxSR<ZORIFluContextManager> srContextMgr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srContextMgr, E_UNEXPECTED);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  const HRESULT hr = ipRoutingElement->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !lControlPoints.Size(), E_FAIL);

  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lControlPoints) {
    const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiCPPassing(srControlPoint);
    ZOR_RETURN_IF(!qiCPPassing, E_FAIL);
    const ZORBaseUnknown_var srUnk = RoutePointOf(srControlPoint);
    if (!srUnk) return E_FAIL;
    (srContextMgr->IsMechanicalImport(srUnk) ? iolToRemove : iolToDelete).Append(srUnk);
  }
  return S_OK;
}

// For a port, the reference geometry and the route point are judged apart. The reference can only
// be given back, when it is an import, and the route point can only be deleted.
HRESULT ZORPspBranchEdit::m_FillRemovalPort(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete,
                                            Features& iolToRemove)
{
  ZOR_RETURN_IF(!ipRoutingElement, E_INVALIDARG);
  const ZOROmxSR<ZORIFluContextManager> srContextMgr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srContextMgr, E_UNEXPECTED);
  // A list cut short by a point that could not be read would leave that point's features behind.
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_RETURN_IF(FAILED(ipRoutingElement->GetControlPoints(lControlPoints)), E_FAIL);
  ZOR_RETURN_IF(!lControlPoints.Size(), E_FAIL);

  // A feature that is not an import is passed over in silence: it belongs to neither list and
  // stays in the model.
  const auto removeWhenImported = [&](ZORBaseUnknown* ipFeature) {
    if (srContextMgr->IsMechanicalImport(ipFeature)) iolToRemove.Append(ipFeature);
  };
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lControlPoints) {
    ZOROmxQIPtr<ZORIEbmCPOffsetPoint> qiOffset;
    ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPortPoint;
    ZOROmxQIPtr<ZORIEbmCPHolePortPoint> qiHolePortPoint;
    // A failed read and a null facet mean different things. The failure stops the removal, while
    // null only says that the control point is of another type.
    ZOR_RETURN_IF(FAILED(ZORFacetByType(*srControlPoint, CPType::OffsetPoint, qiOffset)) ||
                      FAILED(ZORFacetByType(*srControlPoint, CPType::PortPoint, qiPortPoint)) ||
                      FAILED(ZORFacetByType(*srControlPoint, CPType::HolePortPoint, qiHolePortPoint)),
                  E_FAIL);
    if (qiOffset) {
      // The offset point is the port's own geometry: it is given back, never deleted.
      ZOROmxSR<ZORIGSMPoint> srRefPoint;
      qiOffset->GetRefPoint(srRefPoint);
      ZOR_RETURN_IF(!srRefPoint, E_FAIL);
      const ZORBaseUnknown_var qiUnk(srRefPoint);
      ZOR_RETURN_IF(!qiUnk, E_FAIL);
      removeWhenImported(qiUnk);
      continue;
    }
    // The axis is what was imported for a port point; the route point that stands on it is a
    // separate feature, so control goes on to the deletion below instead of leaving the loop as
    // for an offset point.
    if (qiPortPoint) {
      ZOROmxSR<ZORBaseUnknown> srRefAxis;
      qiPortPoint->GetRefAxis(srRefAxis);
      ZOR_RETURN_IF(!srRefAxis, E_FAIL);
      removeWhenImported(srRefAxis);
    }
    if (qiHolePortPoint) {
      ZOROmxSR<ZORBaseUnknown> srRefAxis;
      qiHolePortPoint->GetRefAxis(srRefAxis);
      ZOR_RETURN_IF(!srRefAxis, E_FAIL);
      removeWhenImported(srRefAxis);
    }
    const ZORBaseUnknown_var srUnk = RoutePointOf(srControlPoint);
    if (!srUnk) return E_FAIL;
    // A vertex of a body belongs to that body.
    if (!ZOROmxQIPtr<ZORIMfFvertex>(srUnk)) iolToDelete.Append(srUnk);
  }
  return S_OK;
}

// Handles the supports that m_CreateSupportRE builds, with or without directional points. Order
// matters in iolToDelete: dependants are put in front, while passage points are appended.
HRESULT ZORPspBranchEdit::m_FillRemovalSupport(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete,
                                               Features& iolToRemove)
{
  ZOR_RETURN_IF(!ipRoutingElement, E_INVALIDARG);
  const ZOROmxSR<ZORIFluContextManager> srContextMgr = m_GetFluContextManager();
  ZOR_RETURN_IF(!srContextMgr, E_UNEXPECTED);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  HRESULT hr = ipRoutingElement->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !lControlPoints.Size(), E_FAIL);

  const auto removeWhenImported = [&](ZORBaseUnknown* ipFeature) {
    if (srContextMgr->IsMechanicalImport(ipFeature)) iolToRemove.Append(ipFeature);
  };
  // The directional points of a support share one line; it goes once, after them, and they go before the points
  // they were made from.
  bool bDirectionCollected = false;
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lControlPoints) {
    const ZORBaseUnknown_var srUnk = RoutePointOf(srControlPoint);
    if (!srUnk) return E_FAIL;

    // A translated point is recognised by its feature, before its control point type is looked at.
    // The axis system of the element it was moved from is given back if imported, and the
    // translation itself is deleted. If that axis system cannot be found, the point falls through
    // to the handling by type.
    if (const ZOROmxQIPtr<ZORIGSMTranslate> qiTranslate(srUnk); qiTranslate) {
      ZORISpecObject_var spReference;
      ZORBaseUnknown_var spAxisSystem;
      if (SUCCEEDED(qiTranslate->GetElemToTranslate(spReference)) && spReference &&
          SUCCEEDED(ZORL3gMdlServices::GetNodeAxisSystem(spReference, spAxisSystem)) && spAxisSystem) {
        removeWhenImported(spAxisSystem);
        iolToDelete.Append(srUnk);
        continue;
      }
    }

    ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry;
    ZOROmxQIPtr<ZORIEbmCPSupportExitPoint> qiExit;
    ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDirectional;
    ZOR_RETURN_IF(FAILED(ZORFacetByType(*srControlPoint, CPType::SupportEntryPoint, qiEntry)) ||
                      FAILED(ZORFacetByType(*srControlPoint, CPType::SupportExitPoint, qiExit)) ||
                      FAILED(ZORFacetByType(*srControlPoint, CPType::FlexDirectionalPoint, qiDirectional)),
                  E_FAIL);
    if (qiEntry) {
      ZOROmxSR<ZORBaseUnknown> srRefPoint;
      hr = qiEntry->GetReferencePoint(srRefPoint);
      ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srRefPoint, E_FAIL);
      removeWhenImported(srRefPoint);
    } else if (qiExit) {
      // In the retainer case of m_CreateSupportRE the exit is a projection made for the branch on
      // an imported plane. The projection is therefore deleted, and the plane is given back.
      ZOROmxSR<ZORBaseUnknown> srSupportPlane;
      hr = qiExit->GetSupportPlane(srSupportPlane);
      ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srSupportPlane, E_FAIL);
      removeWhenImported(srSupportPlane);
      iolToDelete.Append(srUnk);
    } else if (qiDirectional) {
      const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiGeomDirPoint(srUnk);
      ZOR_RETURN_IF(!qiGeomDirPoint, E_FAIL);
      // The line is inserted at the front before its point is, so the point ends up ahead of it.
      // For spline order first directional, entry, exit, second directional, with a projected
      // exit, the list grows from (first, line) to (first, line, exit) and then to (second, first,
      // line, exit). The line, drawn between entry and exit, thus goes before the exit.
      if (!bDirectionCollected) {
        ZOROmxSR<ZORISpecObject> spLine;
        qiGeomDirPoint->GetDirection(spLine);
        ZOR_RETURN_IF(!spLine, E_FAIL);
        const ZOROmxQIPtr<ZORIGSMDirection> qiGSMDirection(spLine);
        ZOR_RETURN_IF(!qiGSMDirection, E_FAIL);
        const ZORISpecObject_var spElement = qiGSMDirection->GetElement();
        if (!spElement) return E_FAIL;
        iolToDelete.InsertAt(1, ZORBaseUnknown_var(spElement));
        bDirectionCollected = true;
      }
      iolToDelete.InsertAt(1, srUnk);
    }
  }
  return S_OK;
}
