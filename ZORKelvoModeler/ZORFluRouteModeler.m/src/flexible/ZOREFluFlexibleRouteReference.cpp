/*
 * Binds a flexible route reference to the branch stored in its 3D shape representation and answers
 * route queries and edits on it. The constructor does the binding: it finds the sole
 * representation, brings it to edit mode and keeps the first branch of its branch set in
 * m_pBranchWR, while m_bEbmData records which credentials found that set. Calls on routing
 * elements, control points and extremities fetch the branch through m_GetBranch and fail when
 * there is none. Calls on points, alignment and material go to an integration object instead,
 * looked up on first use. Removing or replacing a point involves both sides: the legacy spline
 * points are read first, then the integration edits, then the branch is brought into step.
 */
#include "ZOREFluFlexibleRouteReference.h"

#include "ZORBody.h"
#include "ZORFluRouteEbmCredentials.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexibleRouteIntegration.h"
#include "ZORIRepresentation.h"
#include "ZORISpecObject.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORPspEbmCredentials.h"
#include "ZORRouteRepresentation.h"
#include "ZORRoutingElementPoints.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraMathServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluFlexibleRouteReference, ZORIFluFlexibleRouteReference, DataExtension,
                        "PCCMemPipFlexiblePipe", "PCCMemPiping_Flexible_Pipe", "PCCMemHVAC_Flexible_Duct",
                        "PCCMemHVACFlexibleDuct")
ZOR_ROW_BOA(ZOREFluFlexibleRouteReference, ZORIFluFlexibleRouteReference)

namespace {

// Load mode that m_InitBranch requires of the shape representation before it looks for a branch.
constexpr int editMode = 3;
// Measured on the curve ratio, which runs from 0 to 1, and not as a length: a point at ratio
// 0.0004 counts as the start of the route and one at 0.9996 as its end, whatever the size of the
// curve.
constexpr double extremityRatioTolerance = 0.001;

/// Whether references may not switch their shape to edit mode, decided once for the process.
bool IsEditModeForbidden()
{
  // Any non-empty diagnostics setting forbids the switch. The static is evaluated on the first
  // call, so a setting changed after that has no effect until the process restarts.
  static const bool bForbidden = omx_env().diagnostics.GetLengthInChar() > 0;
  return bForbidden;
}

} // namespace

ZOREFluFlexibleRouteReference::ZOREFluFlexibleRouteReference()
{
  // A reference that cannot bind still answers: every operation on its branch then fails.
  m_InitBranch();
}

ZOREFluFlexibleRouteReference::~ZOREFluFlexibleRouteReference() = default;

// Returns S_OK when it binds, S_FALSE when a branch is already bound, and a failure code
// otherwise. m_pBranchWR is assigned last, so a failure on the way leaves the reference unbound.
HRESULT ZOREFluFlexibleRouteReference::m_InitBranch()
{
  if (m_pBranchWR) return S_FALSE;
  const ZOROmxSR<ZORIEbm3DShapeBranch> srEbm3DShapeBranch = m_Get3DShapeBranch();
  ZOR_RETURN_IF(!srEbm3DShapeBranch, E_FAIL);

  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiPLMRepLoadMode(srEbm3DShapeBranch);
  ZOR_RETURN_IF(!qiPLMRepLoadMode, E_FAIL);
  int mode = 0;
  ZOR_TRY(qiPLMRepLoadMode->GetLoadMode(mode));
  // Only a change of mode is subject to the prohibition: a representation that is already in edit
  // mode binds even when IsEditModeForbidden answers true.
  if (mode != editMode) {
    ZOR_RETURN_IF_TEXT(IsEditModeForbidden(), "1", E_FAIL);
    ZOR_TRY(qiPLMRepLoadMode->SetLoadMode(editMode));
  }

  // m_FindBranch writes straight into the member and can raise it without finding a branch set, so
  // the flag says something about the branch only while m_pBranchWR is set.
  m_bEbmData = false;
  ZOROmxSR<ZORIEbmBranch> srBranch;
  const HRESULT hr = m_FindBranch(*srEbm3DShapeBranch, srBranch, m_bEbmData);
  // S_FALSE is a success code that means no branch set was found. It has to become a failure here,
  // because srBranch is still null and is dereferenced just below.
  ZOR_RETURN_IF_TEXT(hr == S_FALSE, "!srBranchSet", E_FAIL);
  ZOR_TRY(hr);
  // The implementation object is kept rather than the interface pointer; m_GetBranch asks it for
  // ZORIEbmBranch again on each call.
  ZORBaseUnknown* qiUnk = srBranch->GetImpl();
  ZOR_RETURN_IF(!qiUnk, E_FAIL);
  m_pBranchWR = qiUnk;
  ZOR_RETURN_IF(!m_pBranchWR, E_FAIL);
  return S_OK;
}

// Looks for the legacy branch set first and for the newer one second, and takes the first branch
// of the set it gets. S_OK comes with a branch, S_FALSE means neither lookup gave a set, and a set
// without a readable first branch is E_FAIL. It changes no member itself, which lets
// m_ReadLegacySpline use it on an unbound reference with its own flag.
HRESULT ZOREFluFlexibleRouteReference::m_FindBranch(ZORIEbm3DShapeBranch& iShape, ZOROmxSR<ZORIEbmBranch>& osrBranch,
                                                    bool& obEbmData) const
{
  // The trace carries the name of m_InitBranch, also when the call comes from m_ReadLegacySpline.
  ZOR_TRACE_AS("ZOREFluFlexibleRouteReference::m_InitBranch");
  obEbmData = false;
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  HRESULT hr = iShape.GetBranchSet(ZORPspEbmCredentials::GetCredentials(), srBranchSet);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The newer credentials are tried only when the legacy lookup succeeded without a set and the
  // variable is active; a legacy lookup that fails has already returned. The flag goes up once
  // this second lookup succeeds, even if it too gives no set.
  if (!srBranchSet && ZOREscVariablesManager::IsActive("3DFluidic", "LA_3DF_NewFlexModel")) {
    hr = iShape.GetBranchSet(ZORFluRouteEbmCredentials::GetCredentials(), srBranchSet);
    ZOR_RETURN_IF(FAILED(hr), hr);
    obEbmData = true;
  }
  if (!srBranchSet) return S_FALSE;

  // A local receives the branch so that osrBranch is written only on success.
  ZOROmxSR<ZORIEbmBranch> srBranch;
  hr = srBranchSet->GetFirstBranch(srBranch);
  ZOR_RETURN_IF(FAILED(hr) || !srBranch, E_FAIL);
  osrBranch = srBranch;
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::m_GetRepReference(ZORIPLMNavReference* ipINavReference,
                                                         ZOROmxSR<ZORIPLMNavRepInstance>& osrRepInst,
                                                         ZOROmxSR<ZORIPLMNavRepReference>& osrNavRepReference) const
{
  // The representation reference must come in empty, so that an earlier result is not overwritten.
  // The instance is not checked.
  ZOR_RETURN_IF(!ipINavReference || osrNavRepReference, E_INVALIDARG);
  return ZORSoleRepresentation(*ipINavReference, osrRepInst, osrNavRepReference);
}

// Walks from the reference to its representation and asks that for the shape interface. Each
// failure on the way ends in null, so callers learn that there is no shape but not why.
ZOROmxSR<ZORIEbm3DShapeBranch> ZOREFluFlexibleRouteReference::m_Get3DShapeBranch() const
{
  // GetReference is not const, hence the cast.
  const ZORIPLMNavReference_var spReference = const_cast<ZOREFluFlexibleRouteReference*>(this)->GetReference();
  const ZOROmxQIPtr<ZORIPLMNavReference> qiPLMNavRef(spReference);
  ZOR_RETURN_IF(!qiPLMNavRef, nullptr);

  ZOROmxSR<ZORIPLMNavRepInstance> srRepInst;
  ZOROmxSR<ZORIPLMNavRepReference> srNavRepReference;
  const HRESULT hr = m_GetRepReference(qiPLMNavRef, srRepInst, srNavRepReference);
  // Exactly S_OK is required, so other success codes such as S_FALSE count as no representation.
  ZOR_RETURN_IF((S_OK != hr) || !srNavRepReference, nullptr);
  const ZOROmxQIPtr<ZORIEbm3DShapeBranch> qiEbm3DShapeBranch(srNavRepReference);
  ZOR_RETURN_IF(!qiEbm3DShapeBranch, nullptr);
  return qiEbm3DShapeBranch.Get();
}

ZOROmxSR<ZORIEbmBranch> ZOREFluFlexibleRouteReference::m_GetBranch() const
{
  return m_pBranchWR.As<ZORIEbmBranch>().Get();
}

// The return code of the lookup is not passed on, so callers have to test the reference for null,
// as m_Get3DShapeBranch does.
ZORIPLMNavReference_var ZOREFluFlexibleRouteReference::GetReference()
{
  ZOROmxSR<ZORIPLMNavReference> srReference;
  ZORYraExtServices::QueryBaseObject(GetImpl(), ZORIPLMNavReference::ClassId(), srReference.VoidOut());
  return srReference.Get();
}

bool ZOREFluFlexibleRouteReference::IsEbmData() const
{
  return m_bEbmData;
}

HRESULT ZOREFluFlexibleRouteReference::InitializeLegacy()
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->InitializeLegacy();
}

// The proxy and the neighbouring element go to the branch unchecked, null included; the only test
// made here is that a branch is bound. The same holds for AddRoutingElementAfter.
HRESULT ZOREFluFlexibleRouteReference::AddRoutingElementBefore(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                                               ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE)
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->AddRoutingElementBefore(iProxy, iRE, osrNewRE);
}

HRESULT ZOREFluFlexibleRouteReference::AddRoutingElementAfter(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                                              ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE)
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->AddRoutingElementAfter(iProxy, iRE, osrNewRE);
}

HRESULT ZOREFluFlexibleRouteReference::AddConnection(ZOREbmProxyCNXCommon* iProxy,
                                                     ZOROmxSR<ZORIEbmRoutingElement>& osrRE)
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->AddConnection(iProxy, osrRE);
}

HRESULT ZOREFluFlexibleRouteReference::RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& iList)
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->RemoveRoutingElements(iList);
}

// Wraps the element in a list of one, so that single and multiple removals take the same path
// through the branch.
HRESULT ZOREFluFlexibleRouteReference::RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iRE)
{
  ZOROmxList<ZORIEbmRoutingElement> lOne;
  lOne.Append(iRE);
  return RemoveRoutingElements(lOne);
}

HRESULT ZOREFluFlexibleRouteReference::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& ioRE,
                                                             ZOREbmProxyCommon* iProxy)
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->ReplaceRoutingElement(ioRE, iProxy);
}

HRESULT ZOREFluFlexibleRouteReference::GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olREs) const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->GetRoutingElements(olREs);
}

HRESULT ZOREFluFlexibleRouteReference::GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                                                ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->GetClosestRoutingElement(iPoint, osrRE);
}

// Hands out the two control points the branch finds around the point, without choosing between
// them. The ratio that the branch call also asks for is dropped; GetClosestControlPoint makes the
// choice.
HRESULT ZOREFluFlexibleRouteReference::GetAdjacentControlPoint(const ZORMathPoint& iPoint,
                                                               ZOROmxSR<ZORIEbmControlPoint>& osrPrevious,
                                                               ZOROmxSR<ZORIEbmControlPoint>& osrNext,
                                                               ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  double dRatio = 0.0;
  return srBranch->GetClosestControlPoint(iPoint, osrPrevious, osrNext, dRatio, osrRE);
}

// Closeness is judged by position along the curve, not by straight distance. A point at either end
// of the curve takes the route extremity; any other is placed between two control points and takes
// the one whose ratio is nearer. The output must come in empty.
HRESULT
ZOREFluFlexibleRouteReference::GetClosestControlPoint(const ZORMathPoint& iPoint,
                                                      ZOROmxSR<ZORIEbmControlPoint>& osrClosestControlPoint) const
{
  ZOR_RETURN_IF(osrClosestControlPoint, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORBody> srCurveBody;
  HRESULT hr = GetCurveBody(srCurveBody);
  ZOR_RETURN_IF(FAILED(hr) || !srCurveBody, E_FAIL);
  double dRatio = 0.0;
  hr = ZORYraGeometryServices::GetRatioFromMathPoint(srCurveBody, iPoint, dRatio);
  ZOR_RETURN_IF(FAILED(hr), hr);

  const bool bAtStart = ZORYraMathServices::IsEqual(dRatio, 0.0, extremityRatioTolerance);
  if (bAtStart || ZORYraMathServices::IsEqual(dRatio, 1.0, extremityRatioTolerance)) {
    ZOROmxSR<ZORIEbmControlPoint> srStartExtremityCP, srEndExtremityCP;
    hr = GetRouteExtremitiesCP(srStartExtremityCP, srEndExtremityCP);
    ZOR_RETURN_IF(FAILED(hr) || !srStartExtremityCP || !srEndExtremityCP, hr);
    osrClosestControlPoint = bAtStart ? srStartExtremityCP : srEndExtremityCP;
    return S_OK;
  }

  // The branch brackets the point with the control points on either side; on or near an inner control point these
  // are its neighbours, so the control points between them are weighed as well and the pair around the point wins.
  ZOROmxSR<ZORIEbmControlPoint> srPreviousControlPoint, srNextControlPoint;
  ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement;
  ZOR_TRY(
      srBranch->GetClosestControlPoint(iPoint, srPreviousControlPoint, srNextControlPoint, dRatio, srRoutingElement));
  ZOR_RETURN_IF(!srPreviousControlPoint || !srNextControlPoint, E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_TRY(srBranch->GetControlPoints(lControlPoints));

  struct Weighed {
    ZOROmxSR<ZORIEbmControlPoint> controlPoint;
    double ratio = 0.0;
  };
  // Collects the control points from the previous to the next one, both included, with their
  // ratios. With A, B, C, D in the branch and A and C as the bracket, it holds A, B, C.
  ZORList<Weighed> lBetween;
  bool bInside = false;
  for (int i = 1; i <= lControlPoints.Size(); ++i) {
    const ZOROmxSR<ZORIEbmControlPoint> srCP = lControlPoints[i];
    // IsEqual answers with an HRESULT, so the test is against S_OK; a mere success test would take
    // S_FALSE for a match.
    if (!bInside && S_OK != srCP->IsEqual(srPreviousControlPoint)) continue;
    bInside = true;
    ZORMathPoint position;
    hr = srCP->GetMathPosition(position);
    ZOR_RETURN_IF(FAILED(hr), hr);
    double dCPRatio = 0.0;
    hr = ZORYraGeometryServices::GetRatioFromMathPoint(srCurveBody, position, dCPRatio);
    ZOR_RETURN_IF(FAILED(hr), hr);
    lBetween.Append({srCP, dCPRatio});
    if (S_OK == srCP->IsEqual(srNextControlPoint)) break;
  }
  // Fewer than two entries means that the previous point was not met in the list, was its last
  // one, or is also the next one. The pair from the branch is then weighed directly, which
  // guarantees that entries 1 and 2 exist for the code below.
  if (lBetween.Size() < 2) {
    lBetween.RemoveAll();
    for (const ZOROmxSR<ZORIEbmControlPoint>& srCP : {srPreviousControlPoint, srNextControlPoint}) {
      ZORMathPoint position;
      hr = srCP->GetMathPosition(position);
      ZOR_RETURN_IF(FAILED(hr), hr);
      double dCPRatio = 0.0;
      hr = ZORYraGeometryServices::GetRatioFromMathPoint(srCurveBody, position, dCPRatio);
      ZOR_RETURN_IF(FAILED(hr), hr);
      lBetween.Append({srCP, dCPRatio});
    }
  }
  // Moves up while the following point is not beyond dRatio, relying on ratios that rise along the
  // list; the size test keeps bracket + 1 inside it. For ratios 0.2, 0.5, 0.8 and dRatio 0.6 it
  // stops at 2, giving the pair 0.5 and 0.8.
  int bracket = 1;
  while (bracket + 1 < lBetween.Size() && lBetween[bracket + 1].ratio <= dRatio) ++bracket;
  const Weighed& previous = lBetween[bracket];
  const Weighed& next = lBetween[bracket + 1];
  // For 0.5 and 0.8 around 0.6 the distances are 0.1 and 0.2, so the previous point wins. A tie
  // goes to the next point: 0.5 between 0.25 and 0.75 gives 0.75.
  osrClosestControlPoint = (next.ratio - dRatio > dRatio - previous.ratio) ? previous.controlPoint : next.controlPoint;
  ZOR_RETURN_IF(!osrClosestControlPoint, E_FAIL);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::GetRouteExtremities(ZOROmxSR<ZORBaseUnknown>& osrFirstRouteExtremity,
                                                           ZOROmxSR<ZORBaseUnknown>& osrLastRouteExtremity) const
{
  ZOR_RETURN_IF(osrFirstRouteExtremity || osrLastRouteExtremity, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirstExtremity, srLastExtremity;
  // The return code is not read; the two pointers decide whether the call worked.
  srBranch->GetBranchExtremities(srFirstExtremity, srLastExtremity);
  ZOR_RETURN_IF(!srFirstExtremity || !srLastExtremity, E_FAIL);
  osrFirstRouteExtremity = ZOROmxQIPtr<ZORBaseUnknown>(srFirstExtremity).Get();
  osrLastRouteExtremity = ZOROmxQIPtr<ZORBaseUnknown>(srLastExtremity).Get();
  ZOR_RETURN_IF(!osrFirstRouteExtremity || !osrLastRouteExtremity, E_FAIL);
  return S_OK;
}

// The newer model takes the first and last control points of the branch, a legacy branch the
// representations of its segment extremities. S_FALSE means that at least one end is missing while
// the other may be filled, so callers must test both pointers. Both must come in empty.
HRESULT ZOREFluFlexibleRouteReference::GetRouteExtremitiesCP(ZOROmxSR<ZORIEbmControlPoint>& osrStartExtremityCP,
                                                             ZOROmxSR<ZORIEbmControlPoint>& osrEndExtremityCP) const
{
  ZOR_RETURN_IF(osrStartExtremityCP || osrEndExtremityCP, E_INVALIDARG);
  if (m_bEbmData) {
    const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
    ZOR_RETURN_IF(!srBranch, E_FAIL);
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    const HRESULT hr = srBranch->GetControlPoints(lControlPoints);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // The ends are filled separately so that a lone control point never serves as both: one point
    // gives a start, no end and S_FALSE, and an empty list gives neither.
    if (lControlPoints.Size() >= 1) {
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiStartExtremityCP(lControlPoints.First());
      ZOR_RETURN_IF(!qiStartExtremityCP, E_FAIL);
      osrStartExtremityCP = qiStartExtremityCP.Get();
    }
    if (lControlPoints.Size() >= 2) {
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiEndExtremityCP(lControlPoints.Last());
      ZOR_RETURN_IF(!qiEndExtremityCP, E_FAIL);
      osrEndExtremityCP = qiEndExtremityCP.Get();
    }
    return osrStartExtremityCP && osrEndExtremityCP ? S_OK : S_FALSE;
  }

  ZOROmxSR<ZORBaseUnknown> srStartExtremity, srEndExtremity;
  const HRESULT hr = GetRouteExtremities(srStartExtremity, srEndExtremity);
  ZOR_RETURN_IF(FAILED(hr) || !srStartExtremity || !srEndExtremity, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmSegmentExtremity> qiStartExtremity(srStartExtremity), qiEndExtremity(srEndExtremity);
  ZOR_RETURN_IF(!qiStartExtremity || !qiEndExtremity, E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srStartRepresentation, srEndRepresentation;
  qiStartExtremity->GetRepresentation(srStartRepresentation);
  qiEndExtremity->GetRepresentation(srEndRepresentation);
  // An extremity whose representation is not a control point leaves its output empty, which ends
  // in S_FALSE and not in an error.
  osrStartExtremityCP = ZOROmxQIPtr<ZORIEbmControlPoint>(srStartRepresentation).Get();
  osrEndExtremityCP = ZOROmxQIPtr<ZORIEbmControlPoint>(srEndRepresentation).Get();
  return osrStartExtremityCP && osrEndExtremityCP ? S_OK : S_FALSE;
}

// The elements are listed before the first isolation, so the loop does not depend on what
// isolating does to the branch. An empty route is E_FAIL. The first failure stops the loop, and
// elements isolated before it are not restored here.
HRESULT ZOREFluFlexibleRouteReference::IsolateRoutingElements()
{
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements;
  HRESULT hr = GetRoutingElements(lRoutingElements);
  ZOR_RETURN_IF(FAILED(hr) || !lRoutingElements.Size(), E_FAIL);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  for (int i = 1; i <= lRoutingElements.Size(); ++i) {
    ZOROmxIter<ZORIEbmRoutingElement> iter;
    hr = srBranch->IsolateRoutingElement(lRoutingElements[i], iter);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  }
  return hr;
}

HRESULT ZOREFluFlexibleRouteReference::IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate,
                                                             ZOROmxIter<ZORIEbmRoutingElement>& oIter)
{
  ZOR_RETURN_IF(!ipIRoutingElementToIsolate, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  // Failure codes are all reduced to E_FAIL, while a success code is passed on as the branch gave
  // it.
  const HRESULT hr = srBranch->IsolateRoutingElement(ipIRoutingElementToIsolate, oIter);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return hr;
}

HRESULT ZOREFluFlexibleRouteReference::GetRouteBranchSet(ZOROmxSR<ZORISpecObject>& osrSpecBranchSet)
{
  ZOR_RETURN_IF(osrSpecBranchSet, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  const HRESULT hr = srBranch->GetBranchSet(srBranchSet);
  ZOR_RETURN_IF((FAILED(hr)) || !srBranchSet, E_FAIL);
  const ZOROmxQIPtr<ZORISpecObject> qiSpecBranchSet(srBranchSet);
  ZOR_RETURN_IF(!qiSpecBranchSet, E_FAIL);
  osrSpecBranchSet = qiSpecBranchSet.Get();
  return S_OK;
}

// Success depends on the curve as well as the code: without a curve the result is E_FAIL even if
// the branch reported success. A missing branch gives E_UNEXPECTED here, unlike the E_FAIL of the
// other calls.
HRESULT ZOREFluFlexibleRouteReference::MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                                               PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                                               ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve)
{
  ZOR_RETURN_IF(!ipVODSource || !ipVODTarget || osrCbuExRefCurve, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  const HRESULT hr = srBranch->MechanicalImportOfCurve(ipVODSource, ipVODTarget, osrCbuExRefCurve);
  return osrCbuExRefCurve ? hr : E_FAIL;
}

// Asks the object itself for the integration first, then the extension registered for its
// application. Only a found integration is remembered, so after a failed lookup the next call
// tries again. Null means there is none, which callers turn into E_FAIL.
ZOROmxSR<ZORIFluFlexibleRouteIntegration> ZOREFluFlexibleRouteReference::m_GetIntegration()
{
  if (!m_pIntegrationWR) {
    ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration(
        ZOROmxQIPtr<ZORIFluFlexibleRouteIntegration>(GetImpl()).Get());
    const ZORIYraObject_var qiYraObject(this);
    ZORUnicodeString uApplication;
    if (!srIntegration && qiYraObject && SUCCEEDED(qiYraObject->GetApplication(uApplication)))
      qiYraObject->QueryApplExtension(uApplication, ZORIFluFlexibleRouteIntegration::ClassId(),
                                      srIntegration.VoidOut());
    if (srIntegration) m_pIntegrationWR = srIntegration->GetImpl();
  }
  return m_pIntegrationWR.As<ZORIFluFlexibleRouteIntegration>().Get();
}

HRESULT ZOREFluFlexibleRouteReference::GetAlignmentDirection(ZORMathDirection& oDir, const int& iIndex)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetAlignmentDirection(oDir, iIndex) : E_FAIL;
}

HRESULT ZOREFluFlexibleRouteReference::GetPoint(ZORISpecObject_var& oPoint, const int& iIndex)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetPoint(oPoint, iIndex) : E_FAIL;
}

// The integration edits the spline by position, beside the emulation of a legacy curve: its routing elements let go
// of the points that leave, also those that a removal failing midway took, and a new point is emulated, in the place
// of the one it replaces when that stood inside its routing element.

HRESULT ZOREFluFlexibleRouteReference::RemovePoints(const ZORRawCollint& iIndices)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  if (!srIntegration) return E_FAIL;
  ZOROmxSR<ZORIEbmBranch> srBranch;
  ZORListValZORISpecObject_var lFormer;
  // Must come before the removal, since afterwards the spline no longer shows which points it had.
  // A failure here refuses the edit while nothing has changed yet.
  ZOR_TRY(m_ReadLegacySpline(srBranch, lFormer));
  const HRESULT hr = srIntegration->RemovePoints(iIndices);
  // No branch means there is no legacy curve to keep in step, so the result of the integration
  // stands alone.
  if (!srBranch) return hr;
  const HRESULT hrFollowed = ZORForgetPointsOffTheSpline(srBranch, lFormer);
  // A failed removal keeps its own code. E_FAIL after a successful one means that the spline has
  // changed but the branch did not follow.
  ZOR_RETURN_IF(SUCCEEDED(hr) && FAILED(hrFollowed), E_FAIL);
  return hr;
}

HRESULT ZOREFluFlexibleRouteReference::ReplacePoint(ZORISpecObject_var iPoint, int iIndex)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  if (!srIntegration) return E_FAIL;
  ZOROmxSR<ZORIEbmBranch> srBranch;
  ZORListValZORISpecObject_var lFormer;
  ZOR_TRY(m_ReadLegacySpline(srBranch, lFormer));
  const HRESULT hr = srIntegration->ReplacePoint(iPoint, iIndex);
  // An empty list of former points leaves no place to hand over.
  if (!srBranch || lFormer.IsEmpty()) return hr;
  // After a failed replacement null goes in place of iPoint, so that a point which may not have
  // reached the spline is not given to the branch.
  const HRESULT hrFollowed = ZORHandOverThePlaceOnTheSpline(srBranch, lFormer, SUCCEEDED(hr) ? iPoint.Get() : nullptr);
  ZOR_RETURN_IF(SUCCEEDED(hr) && FAILED(hrFollowed), E_FAIL);
  return hr;
}

// Gives S_OK with the legacy branch and its current points, S_FALSE with no branch when there is
// no legacy curve to follow, or a failure that makes the caller refuse the edit. Callers tell the
// first two apart by osrBranch and not by the code.
HRESULT ZOREFluFlexibleRouteReference::m_ReadLegacySpline(ZOROmxSR<ZORIEbmBranch>& osrBranch,
                                                          ZORListValZORISpecObject_var& olPoints) const
{
  // A branch of the newer model stands on no spline.
  if (m_pBranchWR && m_bEbmData) return S_FALSE;
  if (m_pBranchWR) {
    osrBranch = m_GetBranch();
    ZOR_RETURN_IF(!osrBranch, E_FAIL);
  } else {
    // A reference that could not bind when it was made stays unbound, but the integration still edits the curve's
    // points: it looks for the branch as the binding does, and keeps the one it finds in step. A shape or a legacy
    // branch that cannot be read refuses the edit, as for a bound reference; without a legacy branch set it goes on.
    const ZOROmxSR<ZORIEbm3DShapeBranch> srShape = m_Get3DShapeBranch();
    ZOR_RETURN_IF(!srShape, E_FAIL);
    // A local flag, so that this search leaves m_bEbmData as the binding set it.
    bool bEbmData = false;
    const HRESULT hr = m_FindBranch(*srShape, osrBranch, bEbmData);
    // Tested before the failure code, so a newer branch set lets the edit go on even when its
    // first branch cannot be read. m_FindBranch may have filled osrBranch with a branch of the
    // newer model; it is cleared because callers treat any branch they get as a legacy one.
    if (hr == S_FALSE || bEbmData) {
      osrBranch = nullptr;
      return S_FALSE;
    }
    ZOR_TRY(hr);
  }
  const HRESULT hr = ZORLegacySplinePoints(osrBranch, olPoints);
  // The cause is reduced to E_FAIL. A successful read may still give an empty list, which
  // ReplacePoint checks for.
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::GetNumberOfPoints(int& oCount)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetNumberOfPoints(oCount) : E_FAIL;
}

HRESULT ZOREFluFlexibleRouteReference::GetAllPoints(ZORListValZORISpecObject_var& olPoints)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetAllPoints(olPoints) : E_FAIL;
}

// The pointers are passed by reference for the integration to set; nothing here allocates or frees
// what they point to.
HRESULT ZOREFluFlexibleRouteReference::GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2,
                                                       double*& opShearModulus, double*& opPoissonRatio,
                                                       double*& opDensity, double*& opExpansion)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetMaterialData(oFlag, opModulus1, opModulus2, opShearModulus, opPoissonRatio,
                                                        opDensity, opExpansion)
                       : E_FAIL;
}

// Without an integration ohMaterial is left as it came in.
HRESULT ZOREFluFlexibleRouteReference::GetMaterialRef(ZORBaseUnknown_var& ohMaterial)
{
  const ZOROmxSR<ZORIFluFlexibleRouteIntegration> srIntegration = m_GetIntegration();
  return srIntegration ? srIntegration->GetMaterialRef(ohMaterial) : E_FAIL;
}
