/*
 * Builds the routing elements made of passing points: imported points, a point at given
 * coordinates, or a point on the surface of another route. Each builder reads its proxy, obtains
 * the geometry, gives it a control point, adds it to the spline after iIndex and last fills the
 * routing element. Although iIndex is a reference it is only read, so advancing it is up to the
 * caller. ioRoutingElement must already exist, because SetPointInformation and
 * SetRoutingElementInformation refuse null. A failed step returns at once, and points added before
 * it stay in the spline.
 */
#include "ZORPspBranchEdit.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gSections.h"
#include "ZORIPrtPart.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORKelvoTexts.h"
#include "ZORObject.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;

// Adds one passing point for each descriptor, in the order of fields.points. An empty list adds
// nothing, yet the element still gets its type and an empty point list.
HRESULT ZORPspBranchEdit::m_CreatePointRE(ZOREbmProxyREPoint* ipProxy, int& iIndex,
                                          ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyREPoint> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::Point fields;
  ZOR_TRY(srProxyRE->GetData(fields));
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);

  // A local copy moves on with each point, so that the next one follows it. With iIndex 2 and
  // three points, they are added after 2, 3 and 4 and land at positions 3, 4 and 5.
  int p = iIndex;
  ZORListValZORBaseUnknown_var lPoints;
  for (const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& srVODPoint : fields.points) {
    const ZOROmxSR<ZORBaseUnknown> srImported = m_MechanicalImport(srVODPoint, fields.context);
    // A descriptor that cannot be imported is reported as E_INVALIDARG, which sets it apart from
    // the E_FAIL of a missing interface.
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

// Creates the point in the container and part that hold iCurve, so that the spline and its point
// live together. The result of CreatePoint is passed on unchanged, so callers test both the
// HRESULT and osrPoint.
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

// Follows the same steps as m_CreatePointRE for a single point, but creates it from coordinates
// and so needs no import context. The element is typed MathPoint, while its control point is an
// ordinary PassingPoint.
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

// The two points in fields describe a line that meets the surface of a route. The resulting
// element is typed Point, just like one made of imported points.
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
  HRESULT hr = S_OK;
  // The comparison is exact, without a tolerance. Points (0, 0, 0) and (0, 0, 10) are 10 apart and
  // go to the surface; (5, 5, 0) given twice yields 0 and takes the other branch, where
  // fields.surface is not read.
  if (fields.first.DistanceTo(fields.second) > 0.0) {
    // Has to start as null, because m_CreatePOFPoint releases whatever the pointer holds before
    // writing to it.
    ZORISpecObject* pSurfacePoint = nullptr;
    hr = m_CreatePOFPoint(fields.surface, fields.first, fields.second, pSurfacePoint);
    // Adopted before the HRESULT is tested, so that the reference has an owner whichever way the
    // method leaves.
    qiSpecCreatePt = ZORAdopt(pSurfacePoint);
    if (FAILED(hr)) return hr;
    if (!qiSpecCreatePt) return E_FAIL;
  } else {
    // The line has shrunk to a point: the point stands where it was asked for, whatever the surface.
    const ZORISpecObject_var qiSpecCurve(srSpline);
    ZOR_RETURN_IF(!qiSpecCurve, E_FAIL);
    hr = m_CreateCoordinatePoint(*qiSpecCurve, fields.first, qiSpecCreatePt);
    ZOR_RETURN_IF(((((HRESULT)(hr)) < 0)) || !qiSpecCreatePt, E_FAIL);
  }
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

// Walks from the descriptor to the surface: resolved object, occurrence, flexible route reference,
// physical reference and lastly the main sweep feature. The point comes from that feature, its
// outside diameter and the line from iFirst to iSecond. On success the caller owns one reference
// in oqiSpecCreatePt.
HRESULT ZORPspBranchEdit::m_CreatePOFPoint(PLMIOmbVirtualObjectDescriptor* ipIVODRep, const ZORMathPoint& iFirst,
                                           const ZORMathPoint& iSecond, ZORISpecObject*& oqiSpecCreatePt)
{
  ZOR_RETURN_IF(!ipIVODRep && oqiSpecCreatePt, E_INVALIDARG);
  ZOROmxSR<PLMIVODescriptorServices> srVODescriptorServices;
  HRESULT hr = ZORInstantiateComponent("PLMVODescriptorServicesImpl", srVODescriptorServices);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srVODescriptorServices, E_FAIL);
  if (!ipIVODRep) return E_FAIL;

  ZOROmxSR<ZOROmbObjectInContext> srResolved;
  if (FAILED(srVODescriptorServices->Resolve(ipIVODRep, srResolved)) || !srResolved) return E_FAIL;
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  if (FAILED(srResolved->GetOccurrence(srOccurrence)) || !srOccurrence) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRouteOcc(srOccurrence);
  if (!qiRouteOcc) return E_FAIL;
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRouteRef;
  hr = qiRouteOcc->GetFlexibleRouteReference(srFlexRouteRef);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srFlexRouteRef, E_FAIL);

  const ZOROmxQIPtr<ZORIYraAppObject> qiAppObj(srFlexRouteRef);
  ZOR_RETURN_IF(!qiAppObj, E_FAIL);
  ZOROmxSR<ZORIYraPhysReference> srPhysRef;
  hr = qiAppObj->QueryBaseInterface(ZORIYraPhysReference::ClassId(), srPhysRef.VoidOut());
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srPhysRef, E_FAIL);
  ZOROmxSR<ZORISpecObject> srGeomFeature;
  hr = srPhysRef->GetGeomObjectByName({}, ZORKelvoTexts::MainSweep, srGeomFeature);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0) || !srGeomFeature, E_FAIL);

  // The outside diameter is read through the round section interface, so a sweep that does not
  // offer it ends in E_FAIL.
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiSection(srGeomFeature);
  ZORIKpxParm_var spDiameter;
  if (!qiSection || FAILED(qiSection->GetOutsideDiameterParameter(spDiameter)) || !spDiameter) return E_FAIL;
  ZOROmxSR<ZORISpecObject> srPoint;
  if (FAILED(ZORFluCreateGeoServices::CreatePOFPoint(srGeomFeature, spDiameter, iFirst, iSecond, srPoint)) || !srPoint)
    return E_FAIL;

  // The old reference is dropped only after the last step that can fail, so a failure leaves the
  // caller's pointer as it was. Detach hands over the reference without releasing it, which is why
  // the caller adopts the result.
  if (oqiSpecCreatePt) oqiSpecCreatePt->Release();
  oqiSpecCreatePt = srPoint.Detach();
  return S_OK;
}
