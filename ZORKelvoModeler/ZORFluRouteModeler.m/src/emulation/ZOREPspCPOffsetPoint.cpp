/*
 * Gives a two-points port's second control point its geometric point, read from the route point
 * that the emulation interface holds. The extension applies to control points whose type is
 * OffsetPoint.
 */
#include "ZOREPspCPOffsetPoint.h"

#include "ZOREbmConstants.h"
#include "ZORIGSMShapes.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPOffsetPoint, ZORIEbmCPOffsetPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPOffsetPoint, ZORIEbmCPOffsetPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPOffsetPoint, ZOREPspCPOffsetPoint::IsACPOffsetPoint)

int ZOREPspCPOffsetPoint::IsACPOffsetPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::OffsetPoint);
}

HRESULT ZOREPspCPOffsetPoint::GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const
{
  if (osrRefPoint) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCPEmul(this);
  ZOR_RETURN_IF(!qiCPEmul, E_UNEXPECTED);
  // GetData yields an empty iterator when no route point is attached; that, and a feature that is
  // no ZORIGSMPoint, both end as E_FAIL.
  const ZORIGSMPoint_var qiGSM(qiCPEmul->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!qiGSM, E_FAIL);
  osrRefPoint = qiGSM;
  return S_OK;
}
