#include "ZOREFluExtremityRef.h"

#include "ZORIL3dRoute.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

ZOR_IMPLEMENT_CLASS(ZOREFluExtremityRef, ZORIFluPortRef)
ZOR_ROW_BOA(ZOREFluExtremityRef, ZORIFluPortRef)

void ZOREFluExtremityRef::m_Drop()
{
  m_spOwner.Reset();
  m_spExtremityRep.Reset();
}

HRESULT ZOREFluExtremityRef::Set(ZORBaseUnknown* ipOwner, ZORBaseUnknown* ipExtremityRep)
{
  ZOR_RETURN_IF(!ipOwner || !ipExtremityRep, E_INVALIDARG);
  m_index = 1;
  m_Drop();
  const ZORIL3dRoute_var spRoute(ipOwner);
  ZOR_RETURN_IF(!spRoute, E_INVALIDARG);

  ZORISpecObject_var spNode;
  HRESULT hr = spRoute->GetNode(1, spNode);
  ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
  if (ZORComCmp(spNode, ipExtremityRep)) {
    m_type = RouteStart;
  } else {
    int count = 0;
    hr = spRoute->GetNumberOfNodes(count);
    ZOR_RETURN_IF(FAILED(hr) || count < 2, E_FAIL);
    hr = spRoute->GetNode(count, spNode);
    ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
    ZOR_RETURN_IF(!ZORComCmp(spNode, ipExtremityRep), E_INVALIDARG);
    m_type = RouteEnd;
  }

  m_spOwner = ipOwner;
  m_spExtremityRep = ipExtremityRep;
  ZOR_RETURN_IF(!m_spOwner || !m_spExtremityRep, E_FAIL);
  return S_OK;
}

HRESULT ZOREFluExtremityRef::Set(ZORBaseUnknown* ipOwner, int iIndex)
{
  ZOR_RETURN_IF(!ipOwner, E_INVALIDARG);
  const ZORIL3dRoute_var spRoute(ipOwner);
  ZOR_RETURN_IF(!spRoute, E_FAIL);
  int count = 0;
  HRESULT hr = spRoute->GetNumberOfNodes(count);
  ZOR_RETURN_IF(FAILED(hr) || count < 2, E_FAIL);
  ZOR_RETURN_IF(iIndex < 2 || iIndex >= count, E_INVALIDARG);

  m_Drop();
  m_spOwner = ipOwner;
  ZOR_RETURN_IF(!m_spOwner, E_FAIL);
  ZORISpecObject_var spNode;
  hr = spRoute->GetNode(iIndex, spNode);
  ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
  m_spExtremityRep = spNode;
  ZOR_RETURN_IF(!m_spExtremityRep, E_FAIL);
  m_index = iIndex;
  m_type = InteriorNode;
  return S_OK;
}

HRESULT ZOREFluExtremityRef::Set(ZORBaseUnknown*, ZORBaseUnknown*, ZORBaseUnknown*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluExtremityRef::GetType(ZORFluGeomPortTypeEnum& oType)
{
  oType = NoType;
  ZOR_RETURN_IF(m_type == NoType, E_FAIL);
  oType = static_cast<ZORFluGeomPortTypeEnum>(m_type);
  return S_OK;
}

HRESULT ZOREFluExtremityRef::GetOwner(ZORBaseUnknown*& opOwner)
{
  ZOR_RETURN_IF(opOwner, E_INVALIDARG);
  ZOR_RETURN_IF(!m_spOwner, E_FAIL);
  opOwner = ZORBaseUnknown_var(m_spOwner).Detach();
  return S_OK;
}

HRESULT ZOREFluExtremityRef::GetExtremityRep(ZORBaseUnknown*& opExtremityRep)
{
  ZOR_RETURN_IF(opExtremityRep || !m_spExtremityRep, E_INVALIDARG);
  opExtremityRep = ZORBaseUnknown_var(m_spExtremityRep).Detach();
  return S_OK;
}

HRESULT ZOREFluExtremityRef::GetIndexOfInteriorNode(int& oIndex)
{
  ZOR_RETURN_IF(m_index < 1, E_FAIL);
  oIndex = m_index;
  return S_OK;
}

HRESULT ZOREFluExtremityRef::GetConstraintElements(ZORMathPoint*& opPoint, ZORMathVector*& opFirst,
                                                   ZORMathVector*& opSecond)
{
  ZOR_RETURN_IF(opPoint || opFirst || opSecond || !m_spExtremityRep, E_INVALIDARG);
  const ZORISpecObject_var spNode(m_spExtremityRep);
  ZOR_RETURN_IF(!spNode, E_FAIL);
  opPoint = new ZORMathPoint(0.0, 0.0, 0.0);
  const HRESULT hr = ZORYraGeometryServices::GetMathPoint(spNode, *opPoint);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}
