#include "ZOREFluFlexBranchPortRef.h"

#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

ZOR_IMPLEMENT_CLASS(ZOREFluFlexBranchPortRef, ZORIFluPortRef)
ZOR_ROW_BOA(ZOREFluFlexBranchPortRef, ZORIFluPortRef)

HRESULT ZOREFluFlexBranchPortRef::Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipBranchRoute, ZORBaseUnknown* ipPoint)
{
  ZOR_RETURN_IF(!ipOwner || !ipBranchRoute || !ipPoint, E_INVALIDARG);
  m_spOwner.Reset();
  m_spBranchRoute.Reset();
  m_spPoint.Reset();
  m_spOwner = ipOwner;
  m_spBranchRoute = ipBranchRoute;
  const ZORIGSMPointOnCurve_var spPointOnCurve(ipPoint);
  ZOR_RETURN_IF(!spPointOnCurve, E_FAIL);
  m_spPoint = spPointOnCurve;
  ZOR_RETURN_IF(!m_spOwner || !m_spBranchRoute || !m_spPoint, E_FAIL);
  return S_OK;
}

HRESULT ZOREFluFlexBranchPortRef::GetOwner(ZORBaseUnknown*& opOwner)
{
  ZOR_RETURN_IF(opOwner, E_INVALIDARG);
  ZOR_RETURN_IF(!m_spOwner, E_FAIL);
  opOwner = ZORBaseUnknown_var(m_spOwner).Detach();
  return S_OK;
}

HRESULT ZOREFluFlexBranchPortRef::GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst,
                                                        ZORMathVector*& opSecond)
{
  ZOR_RETURN_IF(opPoint || opFirst || opSecond || !m_spPoint || !m_spBranchRoute, E_INVALIDARG);
  const ZORIL3dRoute_var spRoute(m_spBranchRoute);
  ZOR_RETURN_IF(!spRoute, E_INVALIDARG);
  const ZORISpecObject_var spPoint(m_spPoint);
  ZOR_RETURN_IF(!spPoint, E_FAIL);

  opPoint = new ZORMathPoint();
  HRESULT hr = ZORYraGeometryServices::GetMathPoint(spPoint, *opPoint);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  ZORISpecObject_var spReference;
  if (const ZORIGSMPointOnCurve_var spOnCurve(m_spPoint); spOnCurve) spOnCurve->GetReferencePoint(spReference);
  ZOR_RETURN_IF(!spReference, E_FAIL);
  ZORMathPoint reference;
  hr = ZORYraGeometryServices::GetMathPoint(spReference, reference);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZORMathVector alongCurve = reference - *opPoint;
  opFirst = new ZORMathVector(alongCurve);

  int count = 0;
  hr = spRoute->GetNumberOfNodes(count);
  ZOR_RETURN_IF(FAILED(hr) || count < 2, E_FAIL);
  ZORISpecObject_var spFirst, spNeighbour;
  hr = spRoute->GetNode(1, spFirst);
  ZOR_RETURN_IF(FAILED(hr) || !spFirst, E_FAIL);
  // The branch point is one end of the branch route; its neighbour is the node next to that end.
  hr = spRoute->GetNode(ZORComCmp(spFirst, spPoint) ? 2 : count - 1, spNeighbour);
  ZOR_RETURN_IF(FAILED(hr) || !spNeighbour, E_FAIL);
  ZORMathPoint neighbour;
  hr = ZORYraGeometryServices::GetMathPoint(spNeighbour, neighbour);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZORMathVector towardsBranch = neighbour - *opPoint;
  opSecond = new ZORMathVector(towardsBranch ^ alongCurve);
  return S_OK;
}

HRESULT ZOREFluFlexBranchPortRef::GetType(ZORFluGeomPortTypeEnum&)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexBranchPortRef::Set(ZORBaseUnknown*, int)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexBranchPortRef::Set(ZORBaseUnknown*, ZORBaseUnknown*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexBranchPortRef::GetExtremityRep(ZORBaseUnknown*&)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexBranchPortRef::GetIndexOfInteriorNode(int&)
{
  return E_NOTIMPL;
}
