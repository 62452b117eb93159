/*
 * Answers routing queries for one element from weak links to its route points and its branch, plus
 * a stored type parameter. SetData fills those links, so the neighbour, control point and branch
 * queries fail until it has run. Nothing about neighbours is cached: they are worked out on
 * request from the spline that the linked points lie on. Directional points are filtered from the
 * control points, which in turn come from the route points in link order.
 */
#include "ZOREPspRoutingElement.h"

#include "TIEZORIFluPspEmulateEbm.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspRoutingElement, ZORIEbmRoutingElement, DataExtension, "ZORPspRoutingElement")
ZOR_ROW_BOA(ZOREPspRoutingElement, ZORIEbmRoutingElement)
ZOR_ROW_TIE(ZOREPspRoutingElement, ZORIFluPspEmulateEbm)

HRESULT ZOREPspRoutingElement::GetType(ZOROmxSR<ZORIKpxParm>& osrType) const
{
  osrType = m_srType;
  return S_OK;
}

HRESULT ZOREPspRoutingElement::GetPreviousRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  return m_GetNeighbour(false, osrRoutingElement);
}

HRESULT ZOREPspRoutingElement::GetNextRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  return m_GetNeighbour(true, osrRoutingElement);
}

/// Through the spline point beside its first or last point.
HRESULT ZOREPspRoutingElement::m_GetNeighbour(bool ibNext, ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  // First and Last below need at least one linked point.
  if (m_lWRRoutePointInternal.IsEmpty()) return E_FAIL;
  const ZORSysWeakRef& pointWR = ibNext ? m_lWRRoutePointInternal.Last() : m_lWRRoutePointInternal.First();
  const auto qiRouteInt = pointWR.As<ZORIFluRoutePointInternal>();
  const ZORISpecObject_var spPoint(qiRouteInt);
  if (!spPoint) return E_FAIL;
  const ZORIGSMSpline_var spSpline(qiRouteInt->GetBranch());
  if (!spSpline) return E_FAIL;

  // Both start at 0, and a position still 0 after the lookup is taken as point not found.
  int iSize = 0;
  int iPosition = 0;
  spSpline->GetSize(iSize);
  spSpline->GetPosition(spPoint, iPosition);
  if (!iPosition) return E_FAIL;
  // Positions count from 1. On a spline of 4 points, a last point at 4 has no next element and a
  // first point at 1 has no previous one. S_FALSE passes a SUCCEEDED test although the output was
  // not set, so callers must compare with S_OK.
  if (ibNext ? iPosition == iSize : iPosition == 1) return S_FALSE;

  ZORISpecObject_var spNeighbour;
  spSpline->GetPoint(ibNext ? iPosition + 1 : iPosition - 1, spNeighbour);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiNeighbour(spNeighbour);
  if (!qiNeighbour) return E_FAIL;
  osrRoutingElement = qiNeighbour->GetRoutingElement();
  return S_OK;
}

HRESULT ZOREPspRoutingElement::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  // Appends without clearing the list first, and a failure partway leaves the points already added
  // in it.
  for (const ZORSysWeakRef& pintroWR : m_lWRRoutePointInternal) {
    ZOR_RETURN_IF(!pintroWR, E_FAIL);
    const auto qiRouteInt = pintroWR.As<ZORIFluRoutePointInternal>();
    ZOR_RETURN_IF(!qiRouteInt, E_FAIL);
    const ZOROmxSR<ZORIEbmControlPoint> srControlPoint = qiRouteInt->GetControlPoint();
    ZOR_RETURN_IF(!srControlPoint, E_FAIL);
    olControlPoints.Append(srControlPoint);
  }
  return S_OK;
}

HRESULT ZOREPspRoutingElement::GetDirectionalPoints(ZOROmxList<ZORIEbmControlPoint>& olDirectionalPoints) const
{
  // The caller must pass an empty list, so that the result holds directional points of this
  // element only.
  ZOR_RETURN_IF(olDirectionalPoints.Size(), E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  // A list cut short by a point that could not be read would miss directional points.
  ZOR_RETURN_IF(FAILED(GetControlPoints(lAllCPs)), E_FAIL);
  ZOR_RETURN_IF(!lAllCPs.Size(), E_FAIL);

  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lAllCPs)
    if (ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(srControlPoint)) olDirectionalPoints.Append(srControlPoint);
  return S_OK;
}

HRESULT ZOREPspRoutingElement::GetBranch(const IID& iIID, void** oppBranch) const
{
  ZOR_RETURN_IF(!oppBranch, E_INVALIDARG);
  // Only the branch interface itself is accepted, even though the signature takes any IID.
  ZOR_RETURN_IF_TEXT(ZORIEbmBranch::ClassId() != iIID, "IID_ZORIEbmBranch != iIID", E_INVALIDARG);
  ZOR_RETURN_IF(!m_WRBranch, E_UNEXPECTED);
  const auto qiBranch = m_WRBranch.As<ZORIEbmBranch>();
  ZOR_RETURN_IF(!qiBranch, E_FAIL);
  return ZORQuery(qiBranch, iIID, oppBranch);
}

HRESULT ZOREPspRoutingElement::SetData(const IID& iIID, const ZOROmxIter<ZORBaseUnknown>& iObjects)
{
  const IID& IID_ZORIEbmBranch = ZORIEbmBranch::ClassId();
  ZOR_RETURN_IF((iIID != IID_ZORIFluRoutePointInternal && iIID != IID_ZORIEbmBranch), E_INVALIDARG);
  const bool bBranch = iIID == IID_ZORIEbmBranch;
  // A branch call with zero or several objects succeeds and keeps the current link, so an empty
  // list does not clear the branch.
  if (bBranch && iObjects.Size() != 1) return S_OK;

  // New data replaces the old. For route points, an empty list therefore leaves the element with
  // none.
  if (bBranch)
    m_WRBranch = {};
  else
    m_lWRRoutePointInternal.RemoveAll();
  for (const ZOROmxSR<ZORBaseUnknown>& srObject : iObjects) {
    const ZORBaseUnknown_var srImpl(srObject);
    ZOR_RETURN_IF(!srImpl, E_FAIL);
    if (bBranch)
      m_WRBranch = srImpl;
    else
      m_lWRRoutePointInternal.Append(srImpl);
  }
  return S_OK;
}

ZOROmxIter<ZORBaseUnknown> ZOREPspRoutingElement::GetData(const IID& iIID) const
{
  // Only route points can be read back here; any other IID, the branch one included, gives an
  // empty list.
  ZOR_RETURN_IF(iIID != IID_ZORIFluRoutePointInternal, {});
  // The linked objects themselves: a point asked for an interface that it does not give now is still linked, and a
  // list written back without it would lose it.
  ZOROmxIter<ZORBaseUnknown> points;
  // Links whose object can't be obtained are skipped, so the result can be shorter than the stored
  // list.
  for (const ZORSysWeakRef& pointWR : m_lWRRoutePointInternal)
    if (const ZORBaseUnknown_var spPoint = pointWR.GetComponent(); spPoint) points.Append(spPoint);
  return points;
}

HRESULT ZOREPspRoutingElement::SetType(ZORIKpxParm* ipType)
{
  m_srType = ipType;
  return S_OK;
}
