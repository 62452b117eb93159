/*
 * Finds the entry point that belongs to a support's exit point, and the plane that the exit is
 * projected on. The entry is searched by kind among the siblings, while the plane is read from the
 * projection feature behind the control point.
 */
#include "ZOREPspCPSupportExitPoint.h"

#include "ZOREbmConstants.h"
#include "ZORIGSMShapes.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPSupportExitPoint, ZORIEbmCPSupportExitPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPSupportExitPoint, ZORIEbmCPSupportExitPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPSupportExitPoint, ZOREPspCPSupportExitPoint::IsACPSupportExitPoint)

int ZOREPspCPSupportExitPoint::IsACPSupportExitPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::SupportExitPoint);
}

HRESULT ZOREPspCPSupportExitPoint::GetSupportEntryPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportEntryPoint) const
{
  ZOR_RETURN_IF(osrSupportEntryPoint, E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  if (const HRESULT hr = ZORSiblingControlPoints(this, lAllCPs); FAILED(hr)) return hr;

  // The first entry point in the list is taken, and a missing one is S_FALSE with a null output.
  osrSupportEntryPoint = ZOROmxQIPtr<ZORIEbmControlPoint>(ZORFirstOfKind<ZORIEbmCPSupportEntryPoint>(lAllCPs));
  return osrSupportEntryPoint ? S_OK : S_FALSE;
}

HRESULT ZOREPspCPSupportExitPoint::GetSupportPlane(ZOROmxSR<ZORBaseUnknown>& osrSupportPlane) const
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCPEmul(this);
  ZOR_RETURN_IF(!qiCPEmul, E_UNEXPECTED);
  // A point that is not a projection fails here, which is why GetPLMSourceObject treats translated
  // exit points on their own before it asks for the plane.
  const ZORIGSMProject_var qiGSMProject(qiCPEmul->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!qiGSMProject, E_FAIL);
  ZORISpecObject_var spSupport;
  qiGSMProject->GetSupport(spSupport);
  ZOR_RETURN_IF(!spSupport, E_FAIL);
  osrSupportPlane = ZORBaseUnknown_var(spSupport);
  return S_OK;
}
