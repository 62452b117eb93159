/*
 * Holds what the emulation attached to a point feature: its branch, routing element and control
 * point. The setters refuse null, so they can replace an entry but not clear it; Forget clears all
 * three together.
 */
#include "ZOREFluRoutePointInternal.h"

#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRoutePointInternal, ZORIFluRoutePointInternal, DataExtension, "GSMPoint", "EngPoint",
                        "GSMProject", "MechanicalFeature", "GSMTranslate", "FeatureFVERTEX")
ZOR_ROW_BOA(ZOREFluRoutePointInternal, ZORIFluRoutePointInternal)

ZOROmxSR<ZORIEbmBranch> ZOREFluRoutePointInternal::GetBranch() const
{
  // Null before a branch is set, and also once the weak reference yields none.
  return m_pBranchWR.As<ZORIEbmBranch>();
}

HRESULT ZOREFluRoutePointInternal::SetBranch(ZORIEbmBranch* ipBranch)
{
  ZOR_RETURN_IF(!ipBranch, E_INVALIDARG);
  m_pBranchWR = ipBranch;
  return S_OK;
}

ZOROmxSR<ZORIEbmRoutingElement> ZOREFluRoutePointInternal::GetRoutingElement() const
{
  return m_srRoutingElement;
}

HRESULT ZOREFluRoutePointInternal::SetRoutingElement(ZORIEbmRoutingElement* ipRoutingElement)
{
  ZOR_RETURN_IF(!ipRoutingElement, E_INVALIDARG);
  m_srRoutingElement = ipRoutingElement;
  return S_OK;
}

ZOROmxSR<ZORIEbmControlPoint> ZOREFluRoutePointInternal::GetControlPoint() const
{
  return m_srControlPoint;
}

HRESULT ZOREFluRoutePointInternal::SetControlPoint(ZORIEbmControlPoint* ipControlPoint)
{
  ZOR_RETURN_IF(!ipControlPoint, E_INVALIDARG);
  m_srControlPoint = ipControlPoint;
  return S_OK;
}

void ZOREFluRoutePointInternal::Forget()
{
  m_srRoutingElement = nullptr;
  m_srControlPoint = nullptr;
  // If the spline still holds the point after this, its branch's GetControlPoints and
  // GetRoutingElements fail with E_FAIL.
  m_pBranchWR = {};
}
