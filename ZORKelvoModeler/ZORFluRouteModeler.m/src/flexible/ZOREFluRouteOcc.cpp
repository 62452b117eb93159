#include "ZOREFluRouteOcc.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRouteOcc, ZORIFluRouteOcc, DataExtension, "QLMOccurrence", "Piping_Pipe_Occurrence",
                        "HVAC_Duct_Occurrence", "Raceway_Tray_Occurrence")
ZOR_ROW_BOA(ZOREFluRouteOcc, ZORIFluRouteOcc)

ZOREFluRouteOcc::ZOREFluRouteOcc()
{
  m_InitIsFlex();
}
ZOREFluRouteOcc::~ZOREFluRouteOcc() = default;

void ZOREFluRouteOcc::m_InitIsFlex()
{
  // Decided once: the occurrence stays of the kind it had when first asked.
  m_bIsFlex = ZOROmxQIPtr<ZORIFluFlexibleRouteOcc>(this) ? 1 : 0;
}

unsigned char ZOREFluRouteOcc::IsFlexibleRoute() const
{
  return m_bIsFlex;
}

HRESULT ZOREFluRouteOcc::GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const
{
  if (!m_bIsFlex) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexible(this);
  if (!qiFlexible) return E_FAIL;
  // The flexible occurrence puts the representation in edit mode and initialises the reference it finds.
  return qiFlexible->GetFlexibleRouteReference(osrReference);
}

HRESULT ZOREFluRouteOcc::GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference) const
{
  if (m_bIsFlex) return E_FAIL;
  const ZORIPLMNavOccurrence_var qiOccurrence(this);
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (!qiOccurrence || FAILED(qiOccurrence->GetRelatedReference(srReference)) || !srReference) return E_FAIL;
  const ZORIYraObject_var qiObject(srReference);
  if (!qiObject) return E_FAIL;
  if (osrReference) return E_INVALIDARG;
  ZORUnicodeString uApplication;
  qiObject->GetApplication(uApplication);
  return qiObject->QueryApplExtension(uApplication, ZORIFluRigidRouteReference::ClassId(), osrReference.VoidOut());
}

HRESULT ZOREFluRouteOcc::Update()
{
  return E_NOTIMPL;
}

HRESULT ZOREFluRouteOcc::GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex)
{
  if (!IsFlexibleRoute()) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexible(this);
  return qiFlexible ? qiFlexible->GetPoint(ospPoint, iIndex) : E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetNumberOfPoints(int& oCount)
{
  if (!IsFlexibleRoute()) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexible(this);
  return qiFlexible ? qiFlexible->GetNumberOfPoints(oCount) : E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetAllPoints(ZORListValZORISpecObject_var& olPoints)
{
  if (!IsFlexibleRoute()) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexible(this);
  return qiFlexible ? qiFlexible->GetAllPoints(olPoints) : E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetDefaultRadius(double& odRadius)
{
  odRadius = 0.0;
  IsFlexibleRoute();
  return E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetPointRadius(double& odRadius, const int&)
{
  return GetDefaultRadius(odRadius);
}

HRESULT ZOREFluRouteOcc::_GetGeomRoute(ZORISpecObject_var& ospGeomRoute) const
{
  ZOROmxSR<ZORBaseUnknown> srReference;
  if (IsFlexibleRoute()) {
    ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexible;
    if (FAILED(GetFlexibleRouteReference(srFlexible))) return E_FAIL;
    srReference = srFlexible.Get();
  } else {
    ZOROmxSR<ZORIFluRigidRouteReference> srRigid;
    if (FAILED(GetRigidRouteReference(srRigid))) return E_FAIL;
    srReference = srRigid.Get();
  }
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation(srReference);
  if (!qiNavigation) return E_FAIL;
  return qiNavigation->GetGeomRoute(ospGeomRoute);
}

HRESULT ZOREFluRouteOcc::mGetCPFromFeature(ZORISpecObject* ipPointFeature,
                                           ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) const
{
  if (!ipPointFeature) return E_INVALIDARG;
  osrControlPoint = nullptr;
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(ipPointFeature);
  if (!qiPoint) return E_FAIL;
  osrControlPoint = qiPoint->GetControlPoint();
  return S_OK;
}
