/*
 * Gathers the control points of a flexible route and answers questions about them: how many there
 * are, where one stands, which are the ends and what their positions are. The constructor loads
 * the route's shape for editing and then initialises the reference, and the queries rely on that.
 * Count, index and positions go through GetControlPoints, which rebuilds the list from the routing
 * elements at each call, so nothing is cached here.
 */
#include "ZOREFluFlexibleRouteReferenceHelper.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIPLMNavigation.h"
#include "ZORKelvoModule.h"
#include "ZORMath.h"
#include "ZORRouteRepresentation.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluFlexibleRouteReferenceHelper, ZORIFluFlexibleRouteReferenceHelper, CodeExtension,
                        "PCCMemPipFlexiblePipe", "PCCMemPiping_Flexible_Pipe", "PCCMemHVAC_Flexible_Duct",
                        "PCCMemHVACFlexibleDuct")
ZOR_ROW_BOA(ZOREFluFlexibleRouteReferenceHelper, ZORIFluFlexibleRouteReferenceHelper)

ZOREFluFlexibleRouteReferenceHelper::ZOREFluFlexibleRouteReferenceHelper()
{
  // The helper exists whatever happens here; its questions then fail one by one.
  HRESULT hr = m_EnsureRouteIsLoaded();
  ZOR_RETURN_IF(FAILED(hr));
  const ZOROmxQIPtr<ZORIFluFlexibleRouteReference> qiFlexRouteRef(GetImpl());
  ZOR_RETURN_IF(!qiFlexRouteRef);
  hr = qiFlexRouteRef->InitializeLegacy();
  ZOR_RETURN_IF(FAILED(hr));
}

ZOREFluFlexibleRouteReferenceHelper::~ZOREFluFlexibleRouteReferenceHelper() = default;

HRESULT ZOREFluFlexibleRouteReferenceHelper::m_EnsureRouteIsLoaded() const
{
  ZOROmxSR<ZORIPLMNavReference> srNavRef;
  ZORYraExtServices::QueryBaseObject(GetImpl(), ZORIPLMNavReference::ClassId(), srNavRef.VoidOut());
  ZOR_RETURN_IF(!srNavRef, E_FAIL);
  return ZORLoadShapeForEdit(*srNavRef);
}

// A failure and a route without routing elements both give 0, so the count cannot tell them apart.
int ZOREFluFlexibleRouteReferenceHelper::SizeControlPoints()
{
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  const HRESULT hr = GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr), 0);
  return lControlPoints.Size();
}

// Appends to the caller's list without clearing it. S_FALSE means no routing element at all, while
// elements that add no point to an empty list give E_FAIL. A failure part-way leaves the points
// already appended.
HRESULT ZOREFluFlexibleRouteReferenceHelper::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  const ZOROmxQIPtr<ZORIFluFlexibleRouteReference> qiFlexibleRouteRef(GetImpl());
  ZOR_RETURN_IF(!qiFlexibleRouteRef, E_FAIL);
  ZOROmxList<ZORIEbmRoutingElement> lRoutingElements;
  HRESULT hr = qiFlexibleRouteRef->GetRoutingElements(lRoutingElements);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (lRoutingElements.IsEmpty()) return S_FALSE;
  for (const ZOROmxSR<ZORIEbmRoutingElement>& srRoutingElement : lRoutingElements) {
    ZOROmxList<ZORIEbmControlPoint> lOfElement;
    hr = srRoutingElement->GetControlPoints(lOfElement);
    ZOR_RETURN_IF(FAILED(hr), hr);
    for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lOfElement) olControlPoints.Append(srControlPoint);
  }
  ZOR_RETURN_IF(olControlPoints.IsEmpty(), E_FAIL);
  return S_OK;
}

int ZOREFluFlexibleRouteReferenceHelper::GetControlPointIndex(const ZORIEbmControlPoint* ipControlPoint) const
{
  ZOR_RETURN_IF(!ipControlPoint, E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  const HRESULT hr = GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr), 0);
  // Positions count from 1, as the list does, which leaves 0 free for a point that is not on the
  // route.
  for (int i = 1; i <= lControlPoints.Size(); ++i)
    if (S_OK == ipControlPoint->IsEqual(lControlPoints[i])) return i;
  return 0;
}

HRESULT ZOREFluFlexibleRouteReferenceHelper::IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsFirst,
                                                           unsigned char& oIsLast) const
{
  ZOR_RETURN_IF(!ipCP, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluFlexibleRouteReference> qiFlexibleRouteRef(GetImpl());
  ZOR_RETURN_IF(!qiFlexibleRouteRef, E_FAIL);
  ZOROmxSR<ZORIEbmControlPoint> srFirst, srLast;
  const HRESULT hr = qiFlexibleRouteRef->GetRouteExtremitiesCP(srFirst, srLast);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The two ends are tested independently, so a route whose extremities are the same control point
  // sets both flags. Neither flag is written when the extremities cannot be read.
  oIsFirst = srFirst && S_OK == ipCP->IsEqual(srFirst);
  oIsLast = srLast && S_OK == ipCP->IsEqual(srLast);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReferenceHelper::GetControlPointsPosition(ZORListValZORMathPoint& olPositions)
{
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  const HRESULT hr = GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr), hr);
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lControlPoints) {
    ZORMathPoint position;
    if (FAILED(srControlPoint->GetMathPosition(position))) return E_FAIL;
    olPositions.Append(position);
  }
  // The caller's list has to come in empty: with 3 control points and 1 position already in it, 4
  // against 3 gives E_FAIL. A route without routing elements compares 0 with 0 and gives S_OK.
  return olPositions.Size() == lControlPoints.Size() ? S_OK : E_FAIL;
}
