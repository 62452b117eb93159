#include "ZOREPspRoutingElement.h"

#include "TIEZORIFluPspEmulateEbm.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluRoutePointInternal.h"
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

HRESULT ZOREPspRoutingElement::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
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
  ZOR_RETURN_IF(olDirectionalPoints.Size(), E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  GetControlPoints(lAllCPs);
  ZOR_RETURN_IF(!lAllCPs.Size(), E_FAIL);

  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : lAllCPs)
    if (ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(srControlPoint)) olDirectionalPoints.Append(srControlPoint);
  return S_OK;
}

HRESULT ZOREPspRoutingElement::GetBranch(const IID& iIID, void** oppBranch) const
{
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
  if (bBranch && iObjects.Size() != 1) return S_OK;

  if (bBranch)
    m_WRBranch = {};
  else
    m_lWRRoutePointInternal.RemoveAll();
  for (const ZOROmxSR<ZORBaseUnknown>& srImpl : iObjects) {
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
  ZOR_RETURN_IF(iIID != IID_ZORIFluRoutePointInternal, {});
  ZOROmxIter<ZORBaseUnknown> points;
  for (const ZORSysWeakRef& pointWR : m_lWRRoutePointInternal)
    if (const auto qiPoint = pointWR.As<ZORIFluRoutePointInternal>(); qiPoint) points.Append(qiPoint);
  return points;
}

HRESULT ZOREPspRoutingElement::SetType(ZORIKpxParm* ipType)
{
  m_srType = ipType;
  return S_OK;
}
