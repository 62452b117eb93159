/*
 * Links point features and emulated control points in both directions and reads those links back.
 * ZORMakeControlPoint creates the links; ZORRoutePointOf and ZORFacetRoutePoint go from the
 * control point to its feature, and ZORSiblingControlPoints goes through the routing element to
 * the points it holds.
 */
#include "ZORPspEmulation.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORPspControlPoint.h"
#include "ZORTrace.h"

ZORBaseUnknown_var ZORRoutePointOf(const ZORBaseUnknown* ipControlPoint)
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipControlPoint);
  if (!qiEmul) return nullptr;
  return qiEmul->GetData(IID_ZORIFluRoutePointInternal).Next();
}

bool ZORIsControlPointOfType(const ZORBaseUnknown* ipObject, const char* iType)
{
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ipObject);
  return qiControlPoint && ZORTypeTextOf(*qiControlPoint).Compare(iType) != ZORUnicodeString::Different;
}

ZOROmxSR<ZORIFluRoutePointInternal> ZORFacetRoutePoint(const ZORBaseUnknown* ipFacet, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipFacet);
  ZOR_RETURN_IF(!qiEmul, nullptr);
  const ZOROmxIter<ZORBaseUnknown> lEmulData = qiEmul->GetData(IID_ZORIFluRoutePointInternal);
  ZOR_RETURN_IF(!lEmulData.Size(), nullptr);
  return ZOROmxQIPtr<ZORIFluRoutePointInternal>(lEmulData.First());
}

HRESULT ZORSiblingControlPoints(const ZORBaseUnknown* ipControlPoint, ZOROmxList<ZORIEbmControlPoint>& olControlPoints,
                                ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiCP(ipControlPoint);
  ZOR_RETURN_IF(!qiCP, E_UNEXPECTED);
  ZOROmxSR<ZORIEbmRoutingElement> srRE;
  qiCP->GetRoutingElement(srRE);
  ZOR_RETURN_IF(!srRE, E_FAIL);
  // The result is not read; an empty list is what counts as failure.
  srRE->GetControlPoints(olControlPoints);
  ZOR_RETURN_IF_TEXT(!olControlPoints.Size(), "!lAllCPs.Size()", E_FAIL);
  return S_OK;
}

HRESULT ZORReadPortDirections(const ZORIMf3DAxisSystem& iAxis, ZORMathVector& oFirst, ZORMathVector& oSecond)
{
  // Set before the call so that both vectors hold a usable direction even when the axis system
  // gives none.
  oFirst = oSecond = {1.0, 0.0, 0.0};
  return iAxis.GetVectors(oFirst, oSecond);
}

// The feature is linked first, then the control point back to it, and the type comes last. A
// failure part way leaves the earlier links in place. ipFluPoint must not be null, as it is used
// without a test.
HRESULT ZORMakeControlPoint(ZORIFluRoutePointInternal* ipFluPoint, ZORIEbmRoutingElement* ipRoutingElement,
                            ZORIEbmBranch* ipBranch, const ZORIEbmBranchSet& iBranchSet,
                            const ZORUnicodeString& iuPointType, const char* iNoTypeCondition, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ZORNew<ZORPspControlPoint>());
  ZOR_RETURN_IF(!qiControlPoint, E_FAIL);
  HRESULT hr = ipFluPoint->SetControlPoint(qiControlPoint);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetRoutingElement(ipRoutingElement);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetBranch(ipBranch);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCtrlPointEmulated(qiControlPoint);
  ZOR_RETURN_IF(!qiCtrlPointEmulated, E_FAIL);
  // This back link is what ZORRoutePointOf and ZORFacetRoutePoint later read.
  hr = qiCtrlPointEmulated->SetData(IID_ZORIFluRoutePointInternal, {ipFluPoint});
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  ZOROmxSR<ZORIKpxParm> srControlPointType;
  hr = iBranchSet.GetVolatilEnumParm(ZOREbm::Enumere::Type::ControlPointTypeEnum, srControlPointType);
  ZOR_RETURN_IF_TEXT(FAILED(hr) || !srControlPointType, iNoTypeCondition, E_FAIL);
  // The type is held as a parameter obtained from the branch set, so it must be given its value
  // before it is attached to the control point.
  srControlPointType->Valuate(iuPointType);
  hr = qiCtrlPointEmulated->SetType(srControlPointType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}
