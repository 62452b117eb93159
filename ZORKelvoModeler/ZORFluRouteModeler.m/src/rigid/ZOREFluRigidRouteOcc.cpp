/*
 * Leads from a pipe, duct or tray occurrence to the rigid route interface of its reference. The
 * occurrence gives the related reference, that object names its application, and the extension is
 * then asked for under that name.
 */
#include "ZOREFluRigidRouteOcc.h"

#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluRigidRouteOcc, ZORIFluRigidRouteOcc, DataExtension, "QLMOccurrence",
                        "Piping_Pipe_Occurrence", "HVAC_Duct_Occurrence", "Raceway_Tray_Occurrence")
ZOR_ROW_BOA(ZOREFluRigidRouteOcc, ZORIFluRigidRouteOcc)

ZOREFluRigidRouteOcc::ZOREFluRigidRouteOcc() = default;
ZOREFluRigidRouteOcc::~ZOREFluRigidRouteOcc() = default;

HRESULT ZOREFluRigidRouteOcc::GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference)
{
  const ZORIPLMNavOccurrence_var spOccurrence(this);
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (!spOccurrence || FAILED(spOccurrence->GetRelatedReference(srReference)) || !srReference) return E_FAIL;
  const ZORIYraObject_var spObject(srReference);
  if (!spObject) return E_FAIL;
  // Only the extension found decides; an application that cannot be read gives an empty name.
  ZORUnicodeString uApplication;
  spObject->GetApplication(uApplication);
  ZOROmxSR<ZORIFluRigidRouteReference> srRigid;
  spObject->QueryApplExtension(uApplication, ZORIFluRigidRouteReference::ClassId(), srRigid.VoidOut());
  if (!srRigid) return E_FAIL;
  // Written after the last check, so that a failure leaves the caller's handle unchanged; the move
  // hands over the reference without counting it twice.
  osrReference = std::move(srRigid);
  return S_OK;
}
