/*
 * Pairs a support's entry point with its exit point and hands out the entry's own route point. The
 * partner is found by kind among the sibling control points, not through a stored link.
 */
#include "ZOREPspCPSupportEntryPoint.h"

#include "ZOREbmConstants.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPSupportEntryPoint, ZORIEbmCPSupportEntryPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPSupportEntryPoint, ZORIEbmCPSupportEntryPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPSupportEntryPoint, ZOREPspCPSupportEntryPoint::IsACPSupportEntryPoint)

int ZOREPspCPSupportEntryPoint::IsACPSupportEntryPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::SupportEntryPoint);
}

HRESULT ZOREPspCPSupportEntryPoint::GetSupportExitPoint(ZOROmxSR<ZORIEbmControlPoint>& osrSupportExitPoint) const
{
  ZOR_RETURN_IF(osrSupportExitPoint, E_INVALIDARG);
  ZOROmxList<ZORIEbmControlPoint> lAllCPs;
  if (const HRESULT hr = ZORSiblingControlPoints(this, lAllCPs); FAILED(hr)) return hr;

  // The first exit point in the list is taken. None gives S_FALSE, which passes a FAILED test, so
  // callers such as m_PlaceDirectionalPoint check the pointer.
  osrSupportExitPoint = ZOROmxQIPtr<ZORIEbmControlPoint>(ZORFirstOfKind<ZORIEbmCPSupportExitPoint>(lAllCPs));
  return osrSupportExitPoint ? S_OK : S_FALSE;
}

HRESULT ZOREPspCPSupportEntryPoint::GetReferencePoint(ZOROmxSR<ZORBaseUnknown>& osrReferencePoint) const
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCPEmul(this);
  ZOR_RETURN_IF(!qiCPEmul, E_UNEXPECTED);
  // Stored without a check, so the output can be null although S_OK is returned; m_GetAlignment
  // tests it before it draws a line from it.
  osrReferencePoint = ZORRoutePointOf(qiCPEmul);
  return S_OK;
}
