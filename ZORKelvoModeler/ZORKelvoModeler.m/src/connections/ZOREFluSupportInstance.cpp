/*
 * Finds the route that runs through a numbered section of a support, and hands out the support's
 * reference. For a section the path goes from the support occurrence to its definition, to the
 * section's geometry, to the port that publishes it, and to the object connected to that port.
 * Each missing link on the way to the port is a failure, while a port without a route is not.
 */
#include "ZOREFluSupportInstance.h"

#include "ZORIFluRouteInstance.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORISpecObject.h"
#include "ZORISptSupport.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraPortServices.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluSupportInstance, ZORIFluSupportInstance, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREFluSupportInstance, ZORIFluSupportInstance)

namespace {

/// The port that publishes a section's geometry, or the geometry under a port point.
ZORIPLMPort_var PortOfSection(const ZORBaseUnknown* ipGeometry)
{
  ZOROmxSR<ZORIPLMPort> srPort;
  if (ZORAnswers<ZORILinkableObject>(ipGeometry)) ZORYraPortServices::GetPortByGeometry(ipGeometry, srPort);
  // The direct match wins; the axis under a port point is tried only when the geometry has no port
  // of its own.
  if (srPort) return srPort;
  const ZORIL3gGeomPortPoint_var spPortPoint(ipGeometry);
  ZOROmxSR<ZORISpecObject> srAxis;
  if (spPortPoint && SUCCEEDED(spPortPoint->GetPortAxis(srAxis)) && ZORAnswers<ZORILinkableObject>(srAxis))
    ZORYraPortServices::GetPortByGeometry(srAxis, srPort);
  return srPort;
}

} // namespace

HRESULT ZOREFluSupportInstance::GetReference(ZORIFluSupportReference*& opReference)
{
  ZOR_RETURN_IF(opReference, E_INVALIDARG);
  ZORBaseUnknown_var spReference;
  ZOR_TRY(ZORInstanceServices::GetReference(this, spReference));
  return ZORInstanceServices::HandOut(spReference, opReference);
}

HRESULT ZOREFluSupportInstance::GetPipeThroughSection(int iSection, ZORIFluRouteInstance*& opRoute)
{
  ZOR_RETURN_IF(opRoute, E_INVALIDARG);
  const ZORIPrdObject_var spProduct(this);
  ZOR_RETURN_IF(!spProduct, E_FAIL);
  // Comes before the definition is fetched, and a failure ends the call, so the sections are read
  // only from a product in edit mode.
  HRESULT hr = ZORYraProdServices::PutInEditMode(spProduct);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZORISptSupportDefinitionOcc_var spSupport(spProduct);
  ZOR_RETURN_IF(!spSupport, E_FAIL);
  ZOROmxSR<ZORISptSupportDefinition> srDefinition;
  hr = spSupport->GetDefinition(srDefinition);
  ZOR_RETURN_IF(FAILED(hr) || !srDefinition, E_FAIL);

  const int count = srDefinition->GetNumberOfSections();
  ZOR_RETURN_IF(count <= 0, E_FAIL);
  // Sections count from 1: a number below is no section either.
  ZOR_RETURN_IF(iSection < 1 || iSection > count, E_INVALIDARG);
  ZOROmxSR<ZORBaseUnknown> srGeometry;
  hr = srDefinition->GetGeometry(iSection, srGeometry);
  ZOR_RETURN_IF(FAILED(hr) || !srGeometry, E_FAIL);
  ZOR_RETURN_IF(!ZORAnswers<ZORILinkableObject>(srGeometry), E_FAIL);
  const ZORIPLMPort_var spPort = PortOfSection(srGeometry);
  ZOR_RETURN_IF(!spPort, E_FAIL);

  ZOROmxSR<ZORIPrdObject> srConnected;
  hr = ZORYraProdLinkServices::GetPortConnectable(spProduct, spPort, ZORConnectionMode::ImportingRoute, srConnected);
  // A search that fails counts as an empty section: the result is S_OK with opRoute null, so
  // callers must test the pointer.
  if (FAILED(hr) || !srConnected) return S_OK;
  return ZORInstanceServices::HandOut(srConnected, opRoute);
}
