/*
 * Gives route occurrences a common interface, whether they are flexible or rigid. The kind is
 * fixed in the constructor, and the other methods branch on that flag. Point queries are forwarded
 * to the flexible interface of the same object and fail for a rigid route. The way to the
 * geometric route goes from the occurrence to its reference, then to the flexible or rigid
 * extension, and from there to the navigation interface.
 */
#include "ZOREFluRouteOcc.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORRouteRepresentation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRouteOcc, ZORIFluRouteOcc, DataExtension, "QLMOccurrence", "Piping_Pipe_Occurrence",
                        "HVAC_Duct_Occurrence", "Raceway_Tray_Occurrence")
ZOR_ROW_BOA(ZOREFluRouteOcc, ZORIFluRouteOcc)

ZOREFluRouteOcc::ZOREFluRouteOcc()
{
  // Has to happen here, since the getters read m_bIsFlex without checking that it was set.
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

// Expects an empty oRef and refuses a filled one with E_INVALIDARG. Although const, it loads the
// shape of the reference for editing before it asks for the extension.
HRESULT ZOREFluRouteOcc::GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& oRef) const
{
  if (!m_bIsFlex) return E_FAIL;
  const ZORIPLMNavOccurrence_var qiOccurrence(this);
  if (!qiOccurrence) return E_FAIL;
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (FAILED(qiOccurrence->GetRelatedReference(srReference)) || !srReference) return E_FAIL;

  ZOR_TRY(ZORLoadShapeForEdit(*srReference));

  const ZORIYraObject_var qiObject(srReference);
  if (!qiObject) return E_FAIL;
  if (oRef) return E_INVALIDARG;
  ZORUnicodeString uApplication;
  qiObject->GetApplication(uApplication);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexible;
  qiObject->QueryApplExtension(uApplication, ZORIFluFlexibleRouteReference::ClassId(), srFlexible.VoidOut());
  if (!srFlexible) return E_FAIL;
  const HRESULT hr = srFlexible->InitializeLegacy();
  // oRef is filled even when InitializeLegacy fails, so the return code and the pointer have to be
  // judged separately.
  oRef = std::move(srFlexible);
  return hr;
}

// Counterpart for rigid routes, with the same demand for an empty oRef. The shape is not loaded
// here, and the result of the extension query is returned as it is.
HRESULT ZOREFluRouteOcc::GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& oRef) const
{
  if (m_bIsFlex) return E_FAIL;
  const ZORIPLMNavOccurrence_var qiOccurrence(this);
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (!qiOccurrence || FAILED(qiOccurrence->GetRelatedReference(srReference)) || !srReference) return E_FAIL;
  const ZORIYraObject_var qiObject(srReference);
  if (!qiObject) return E_FAIL;
  if (oRef) return E_INVALIDARG;
  ZORUnicodeString uApplication;
  qiObject->GetApplication(uApplication);
  return qiObject->QueryApplExtension(uApplication, ZORIFluRigidRouteReference::ClassId(), oRef.VoidOut());
}

HRESULT ZOREFluRouteOcc::Update()
{
  return E_NOTIMPL;
}

// A rigid route gives E_FAIL, which a caller cannot tell from a failed lookup on a flexible one;
// IsFlexibleRoute makes the difference.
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

HRESULT ZOREFluRouteOcc::GetAllPoints(ZORListValZORISpecObject_var& oPoints)
{
  if (!IsFlexibleRoute()) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexible(this);
  return qiFlexible ? qiFlexible->GetAllPoints(oPoints) : E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetDefaultRadius(double& oRadius)
{
  oRadius = 0.0;
  IsFlexibleRoute();
  return E_FAIL;
}

HRESULT ZOREFluRouteOcc::GetPointRadius(double& oRadius, const int&)
{
  return GetDefaultRadius(oRadius);
}

// Both kinds of reference are reduced to a plain object, because the navigation interface is
// queried the same way on either. The local references start out null, as the two getters require.
HRESULT ZOREFluRouteOcc::_GetGeomRoute(ZORISpecObject_var& oGeomRoute) const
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
  return qiNavigation->GetGeomRoute(oGeomRoute);
}

// S_OK says only that the feature is a route point. The control point itself is not checked, so
// callers test oControlPoint, which is also cleared when the feature is of another kind.
HRESULT ZOREFluRouteOcc::mGetCPFromFeature(ZORISpecObject* iPointFeature,
                                           ZOROmxSR<ZORIEbmControlPoint>& oControlPoint) const
{
  if (!iPointFeature) return E_INVALIDARG;
  oControlPoint = nullptr;
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(iPointFeature);
  if (!qiPoint) return E_FAIL;
  oControlPoint = qiPoint->GetControlPoint();
  return S_OK;
}
