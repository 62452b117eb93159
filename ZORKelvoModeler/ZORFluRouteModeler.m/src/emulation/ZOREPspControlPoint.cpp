/*
 * Answers for an emulated control point by passing most questions on to the route point that it
 * refers to weakly. SetData attaches that route point and has to come first: until then GetData
 * yields nothing and the position, branch and routing element queries fail. The type is held here
 * and set separately. Neighbours are not stored; they are found by joining the point lists of up
 * to three routing elements and locating this object in the result.
 */
#include "ZOREPspControlPoint.h"

#include "TIEZORIAlias.h"
#include "TIEZORIFluPspEmulateEbm.h"
#include "TIEZORIPathAccess.h"
#include "ZORCurve.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraTopoServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspControlPoint, ZORIEbmControlPoint, DataExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspControlPoint, ZORIEbmControlPoint)
ZOR_ROW_TIE(ZOREPspControlPoint, ZORIFluPspEmulateEbm)
ZOR_ROW_TIE(ZOREPspControlPoint, ZORIAlias)
ZOR_ROW_TIE(ZOREPspControlPoint, ZORIPathAccess)

namespace {

// Reads into a temporary list first, so a failure adds nothing to the caller's list. A neighbour
// without points is an error, since skipping it would make this point look like the end of the
// curve.
HRESULT AppendNeighbour(const ZORIEbmRoutingElement& iNeighbour, ZOROmxList<ZORIEbmControlPoint>& iolControlPoints)
{
  ZOR_TRACE_AS("ZOREPspControlPoint::GetPreviousNextCP");
  ZOROmxList<ZORIEbmControlPoint> ListControlPointTempo;
  const HRESULT hr = iNeighbour.GetControlPoints(ListControlPointTempo);
  ZOR_RETURN_IF(FAILED(hr) || ListControlPointTempo.IsEmpty(), E_FAIL);
  iolControlPoints.AppendAll(ListControlPointTempo);
  return S_OK;
}

} // namespace

HRESULT ZOREPspControlPoint::GetType(ZOROmxSR<ZORIKpxParm>& osrType) const
{
  osrType = m_srType;
  return S_OK;
}

HRESULT ZOREPspControlPoint::GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  ZOR_RETURN_IF(!m_RoutePointIntWR, E_FAIL);
  const auto qiRouteInt = m_RoutePointIntWR.As<ZORIFluRoutePointInternal>();
  ZOR_RETURN_IF(!qiRouteInt, E_FAIL);
  // May be null while S_OK is returned, so m_ListSurroundingCPs checks the pointer as well as the
  // result.
  osrRoutingElement = qiRouteInt->GetRoutingElement();
  return S_OK;
}

HRESULT ZOREPspControlPoint::GetMathPosition(ZORMathPoint& oPoint) const
{
  ZOR_RETURN_IF(!m_RoutePointIntWR, E_FAIL);
  const ZORBaseUnknown_var qiUnkPoint = m_RoutePointIntWR.GetComponent();
  // A feature that is itself a ZORPoint gives its coordinates directly; others are evaluated by
  // the geometry services.
  if (const ZORPoint_var qiPoint(qiUnkPoint); qiPoint) {
    oPoint = qiPoint->GetMathPoint();
    return S_OK;
  }
  ZOR_RETURN_IF(!qiUnkPoint, E_FAIL);
  return ZORYraGeometryServices::GetMathPoint(ZORISpecObject_var(qiUnkPoint), oPoint);
}

HRESULT ZOREPspControlPoint::GetFeature(ZOROmxSR<ZORBaseUnknown>& osrFeature) const
{
  ZOR_RETURN_IF(osrFeature, E_INVALIDARG);
  // A reference that is unset or whose feature is gone gives null here and ends as E_FAIL.
  const ZORBaseUnknown_var qiUnkPoint = m_RoutePointIntWR.GetComponent();
  ZOR_RETURN_IF(!qiUnkPoint, E_FAIL);
  osrFeature = qiUnkPoint;
  return S_OK;
}

HRESULT ZOREPspControlPoint::GetBranch(const IID& iIID, void** oppBranch) const
{
  ZOR_RETURN_IF(!oppBranch, E_INVALIDARG);
  ZOR_RETURN_IF_TEXT(ZORIEbmBranch::ClassId() != iIID, "IID_ZORIEbmBranch != iIID", E_INVALIDARG);
  ZOR_RETURN_IF(!m_RoutePointIntWR, E_UNEXPECTED);
  const auto qiRouteInt = m_RoutePointIntWR.As<ZORIFluRoutePointInternal>();
  ZOR_RETURN_IF(!qiRouteInt, E_FAIL);
  return ZORQuery(qiRouteInt->GetBranch(), iIID, oppBranch);
}

HRESULT ZOREPspControlPoint::GetPreviousNextCP(const IID& iIID, void** oppControlPointPrevious,
                                               void** oppControlPointNext) const
{
  // Both outputs must come in null, because they are tested after the queries to see whether an
  // interface was delivered.
  ZOR_RETURN_IF(!oppControlPointPrevious || (*oppControlPointPrevious) || !oppControlPointNext ||
                    (*oppControlPointNext),
                E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lAround;
  ZOR_TRY(m_ListSurroundingCPs(lAround));
  // Positions count from 1, and the search runs down from the end, leaving 0 when this point is
  // absent. With two points in the previous element and three in its own, the first own point is
  // at 3, so its previous is at 2 and its next at 4.
  int IndexCP = lAround.Size();
  while (IndexCP > 0 && !ZORComCmp(lAround[IndexCP], this)) --IndexCP;
  ZOR_RETURN_IF(0 >= IndexCP, E_FAIL);

  // The first point of the joined list has no previous one: that output stays null and is no
  // error. The same holds for the next of the last point.
  if (IndexCP > 1) {
    const HRESULT hr = ZORQuery(lAround[IndexCP - 1], iIID, oppControlPointPrevious);
    ZOR_RETURN_IF(FAILED(hr) || !(*oppControlPointPrevious), E_FAIL);
  }
  if (IndexCP == lAround.Size()) return S_OK;

  const HRESULT hr = ZORQuery(lAround[IndexCP + 1], iIID, oppControlPointNext);
  // The previous interface was already handed out, so it is released on the object it came from
  // and its output is nulled. Without this the caller would be left with a reference after a
  // failed call.
  if (FAILED(hr) && IndexCP > 1)
    lAround[IndexCP - 1]->ReleaseInterface(iIID, std::exchange(*oppControlPointPrevious, nullptr));
  ZOR_RETURN_IF(FAILED(hr) || !(*oppControlPointNext), E_FAIL);
  return S_OK;
}

HRESULT ZOREPspControlPoint::GetCPBody(ZOROmxSR<ZORBody>& osrCPBody) const
{
  ZOR_RETURN_IF(osrCPBody, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiPtInt(this);
  ZOR_RETURN_IF(!qiPtInt, E_FAIL);
  const ZORBaseUnknown_var srUnkCP(qiPtInt->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!srUnkCP, E_FAIL);
  // The body goes into a local first, so that the output stays null when the service fails.
  ZOROmxSR<ZORBody> spCPBody;
  const HRESULT hr = ZORYraTopoServices::GetBody(srUnkCP, spCPBody);
  ZOR_RETURN_IF(FAILED(hr) || !spCPBody, E_FAIL);
  osrCPBody = spCPBody;
  return S_OK;
}

/// The control points of its own routing element and of the two beside it, in order.
HRESULT ZOREPspControlPoint::m_ListSurroundingCPs(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  ZOR_TRACE_AS("ZOREPspControlPoint::GetPreviousNextCP");
  ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement;
  HRESULT hr = GetRoutingElement(srRoutingElement);
  ZOR_RETURN_IF(FAILED(hr) || !srRoutingElement, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srPrevious;
  // Having no previous element is normal at the start of a curve and is passed over; an existing
  // one that yields no points stops the listing. The order of the three appends is what makes
  // index - 1 and index + 1 the neighbours.
  if (SUCCEEDED(srRoutingElement->GetPreviousRoutingElement(srPrevious)) && srPrevious)
    ZOR_TRY(AppendNeighbour(*srPrevious, olControlPoints));
  hr = srRoutingElement->GetControlPoints(olControlPoints);
  ZOR_RETURN_IF(FAILED(hr), hr);
  ZOROmxSR<ZORIEbmRoutingElement> srNext;
  if (SUCCEEDED(srRoutingElement->GetNextRoutingElement(srNext)) && srNext)
    ZOR_TRY(AppendNeighbour(*srNext, olControlPoints));
  return S_OK;
}

HRESULT ZOREPspControlPoint::SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects)
{
  ZOR_RETURN_IF((IID_ZORIFluRoutePointInternal != iIID), E_INVALIDARG);
  // One object is taken from the iterator; further ones are ignored.
  const ZORBaseUnknown* qiUnkn = iObjects.Next();
  ZOR_RETURN_IF(!qiUnkn, E_FAIL);
  // The old route point is let go before the new one is wrapped, so a failure leaves the control
  // point unattached instead of on its former point.
  m_RoutePointIntWR = {};
  const ZORBaseUnknown_var srCbuObject(qiUnkn);
  ZOR_RETURN_IF(!srCbuObject, E_FAIL);
  m_RoutePointIntWR = srCbuObject;
  return S_OK;
}

ZOROmxIter<ZORBaseUnknown> ZOREPspControlPoint::GetData(const IID& iIID) const
{
  // An unset reference and a wrong key both give an empty iterator, so callers take Next() and
  // test it for null.
  ZOR_RETURN_IF(!m_RoutePointIntWR, {});
  ZOR_RETURN_IF(IID_ZORIFluRoutePointInternal != iIID, {});
  const auto qiRouteInt = m_RoutePointIntWR.As<ZORIFluRoutePointInternal>();
  ZOR_RETURN_IF(!qiRouteInt, {});
  return {qiRouteInt};
}

HRESULT ZOREPspControlPoint::SetType(ZORIKpxParm* ipType)
{
  ZOR_RETURN_IF(!ipType, E_INVALIDARG);
  m_srType = ipType;
  return S_OK;
}

ZORUnicodeString ZOREPspControlPoint::GetAlias() const
{
  // An empty name is returned both for a missing route point and for one that has no alias
  // interface; SetAlias does nothing in the same cases.
  ZOR_RETURN_IF(!m_RoutePointIntWR, {});
  const auto qiAlias = m_RoutePointIntWR.As<ZORIAlias>();
  ZOR_RETURN_IF(!qiAlias, {});
  return qiAlias->GetAlias();
}

void ZOREPspControlPoint::SetAlias(const ZORUnicodeString& iuAlias)
{
  ZOR_RETURN_IF(!m_RoutePointIntWR);
  const auto qiAlias = m_RoutePointIntWR.As<ZORIAlias>();
  ZOR_RETURN_IF(!qiAlias);
  qiAlias->SetAlias(iuAlias);
}

ZOROmxSR<ZORPathElement> ZOREPspControlPoint::ExtractPathElement() const
{
  ZOR_RETURN_IF(!m_RoutePointIntWR, {});
  const auto qiRouteInt = m_RoutePointIntWR.As<ZORIFluRoutePointInternal>();
  ZOR_RETURN_IF(!qiRouteInt, {});

  ZOROmxSR<ZORBaseUnknown> srShown;
  // A port point is shown by its port's axis system. The result is not checked, since a null axis
  // simply falls back to the route point below.
  if (const ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPortPoint(this); qiPortPoint) qiPortPoint->GetRefAxis(srShown);
  if (!srShown) srShown = qiRouteInt;
  const ZORBaseUnknown_var srUnkPointForPathAccess(srShown);
  ZOR_RETURN_IF(!srUnkPointForPathAccess, {});

  // Asks the shown feature for its path, not this control point, which answers the same interface
  // through this method.
  const ZOROmxQIPtr<ZORIPathAccess> qiPathAccess(srUnkPointForPathAccess);
  ZOR_RETURN_IF(!qiPathAccess, {});
  return qiPathAccess->ExtractPathElement();
}
