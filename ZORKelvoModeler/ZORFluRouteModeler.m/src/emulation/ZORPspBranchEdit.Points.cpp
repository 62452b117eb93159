#include "ZORPspBranchEdit.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIPrtPart.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;

HRESULT ZORPspBranchEdit::m_CreatePointRE(ZOREbmProxyREPoint* ipProxy, int& iIndex,
                                          ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyREPoint> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::Point fields;
  ZOR_TRY(srProxyRE->GetData(fields));
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);

  int p = iIndex;
  ZORListValZORBaseUnknown_var lPoints;
  for (const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& srVODPoint : fields.points) {
    const ZOROmxSR<ZORBaseUnknown> srImported = m_MechanicalImport(srVODPoint, fields.context);
    if (!srImported) return E_INVALIDARG;
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(srImported);
    ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
    HRESULT hr = SetPointInformation(qiFluPoint, ioRoutingElement, CPType::PassingPoint);
    ZOR_RETURN_IF(FAILED(hr), hr);
    lPoints.Append(qiFluPoint);
    const ZORISpecObject_var qiSpec(srImported);
    ZOR_RETURN_IF(!qiSpec, E_FAIL);
    hr = srSpline->AddAfter(qiSpec, p++);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  const HRESULT hr = SetRoutingElementInformation(ioRoutingElement, lPoints, REType::Point);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZORPspBranchEdit::m_CreateCoordinatePoint(const ZORISpecObject& iCurve, const ZORMathPoint& iCoordinates,
                                                  ZOROmxSR<ZORISpecObject>& osrPoint) const
{
  const ZORIContainer_var spContainer(iCurve.GetFeatContainer());
  const ZORIPrtContainer_var spPrtContainer(spContainer);
  const ZORISpecObject_var spPart = spPrtContainer ? spPrtContainer->GetPart() : nullptr;
  const ZOROmxQIPtr<ZORIL3dGeometryFactory> qiFactory(spContainer);
  if (!spPart || !qiFactory) return E_FAIL;
  return qiFactory->CreatePoint(iCoordinates, spPart, osrPoint, 0, 1);
}

HRESULT ZORPspBranchEdit::m_CreateMathPointRE(ZOREbmProxyREMathPoint* ipProxy, int& iIndex,
                                              ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyREMathPoint> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZORMathPoint coordinates;
  ZOR_TRY(srProxyRE->GetData(coordinates));
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);
  const ZORISpecObject_var qiSpecCurve(srSpline);
  ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);

  ZOROmxSR<ZORISpecObject> srPoint;
  if (FAILED(m_CreateCoordinatePoint(*qiSpecCurve, coordinates, srPoint)) || !srPoint) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(srPoint);
  ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
  HRESULT hr = SetPointInformation(qiFluPoint, ioRoutingElement, CPType::PassingPoint);
  ZOR_RETURN_IF(FAILED(hr), hr);
  const ZORISpecObject_var qiSpec(srPoint);
  ZOR_RETURN_IF(!qiSpec, E_FAIL);
  hr = srSpline->AddAfter(qiSpec, iIndex);
  ZOR_RETURN_IF(FAILED(hr), hr);

  const ZORBaseUnknown_var qiUnkn(qiFluPoint);
  ZOR_RETURN_IF(!qiUnkn, E_FAIL);
  hr = SetRoutingElementInformation(ioRoutingElement, ZORListValZORBaseUnknown_var{qiUnkn}, REType::MathPoint);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZORPspBranchEdit::m_CreateSurfacePointRE(ZOREbmProxyRESurfacePoint* ipProxy, int& iIndex,
                                                 ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyRESurfacePoint> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::SurfacePoint fields;
  ZOR_TRY(srProxyRE->GetData(fields));
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);

  ZOROmxSR<ZORISpecObject> qiSpecCreatePt;
  // A point on the surface of another route is not made yet: only a line that has shrunk to a point is.
  if (fields.first.DistanceTo(fields.second) > 0.0) return E_NOTIMPL;
  const ZORISpecObject_var qiSpecCurve(srSpline);
  ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);
  HRESULT hr = m_CreateCoordinatePoint(*qiSpecCurve, fields.first, qiSpecCreatePt);
  ZOR_RETURN_IF(((((HRESULT)(hr)) < 0)) || !qiSpecCreatePt, E_FAIL);
  hr = m_NoShowDisplayObject(qiSpecCreatePt);
  ZOR_RETURN_IF(FAILED(hr), hr);

  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(qiSpecCreatePt);
  ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
  hr = SetPointInformation(qiFluPoint, ioRoutingElement, CPType::PassingPoint);
  ZOR_RETURN_IF(FAILED(hr), hr);
  hr = srSpline->AddAfter(qiSpecCreatePt, iIndex);
  ZOR_RETURN_IF(FAILED(hr), hr);
  hr = SetRoutingElementInformation(ioRoutingElement, ZORListValZORBaseUnknown_var{ZORBaseUnknown_var(qiFluPoint)},
                                    REType::Point);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}
