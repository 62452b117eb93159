/*
 * Gives the axis system, origin point, alignment and orientation of the port behind a hole port
 * control point. It keeps no state: each call reads the port again through the helpers shared with
 * other port facets. GetRefPoint builds on GetRefAxis, while the two directions go through one
 * reader that a selector steers.
 */
#include "ZOREPspCPHolePortPoint.h"

#include "ZOREbmConstants.h"
#include "ZORKelvoModule.h"
#include "ZORPspPortFacet.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPHolePortPoint, ZORIEbmCPHolePortPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPHolePortPoint, ZORIEbmCPHolePortPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPHolePortPoint, ZOREPspCPHolePortPoint::IsACPHolePortPoint)

int ZOREPspCPHolePortPoint::IsACPHolePortPoint(ZORBaseUnknown* ipObject, const IID&)
{
  // Alone of the conditions, this one says why it answers no.
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ipObject);
  // A control point whose type cannot be read is answered like one of another type, with 0.
  ZOR_RETURN_IF(!qiControlPoint, 0);
  ZOROmxSR<ZORIKpxParm> srZadTypeCP;
  const HRESULT hr = qiControlPoint->GetType(srZadTypeCP);
  ZOR_RETURN_IF(FAILED(hr) || !srZadTypeCP, 0);
  return srZadTypeCP->AsString().Compare(ZOREbm::Enumere::ControlPointTypeEnum::HolePortPoint) !=
         ZORUnicodeString::Different;
}

HRESULT ZOREPspCPHolePortPoint::GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const
{
  if (osrRefAxis) return E_INVALIDARG;
  // The route point is found as the other facets find theirs.
  ZOR_TRACE_AS("ZOREPspCPHolePortPoint::m_GetRoutePointInternal");
  const HRESULT hr = ZORReadRefAxis(this, osrRefAxis, ZOR_TRACE_HERE);
  // E_UNEXPECTED is passed on as it is; other failures, and a success that brings no axis, both
  // become E_FAIL.
  if (hr == E_UNEXPECTED) return hr;
  return SUCCEEDED(hr) && osrRefAxis ? S_OK : E_FAIL;
}

HRESULT ZOREPspCPHolePortPoint::GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const
{
  if (osrRefPoint) return E_INVALIDARG;
  ZOROmxSR<ZORBaseUnknown> srRefAxis;
  const HRESULT hr = GetRefAxis(srRefAxis);
  // The code changes on the way: a port without an axis system gives E_FAIL from GetRefAxis but
  // E_UNEXPECTED from here.
  ZOR_RETURN_IF(FAILED(hr) || !srRefAxis, E_UNEXPECTED);
  const ZORIMf3DAxisSystem_var qiAxis(srRefAxis);
  ZOR_RETURN_IF(!qiAxis, E_FAIL);
  osrRefPoint = ZORIGSMPoint_var(qiAxis->GetOriginPoint());
  return S_OK;
}

HRESULT ZOREPspCPHolePortPoint::GetPortAlignment(ZORMathVector& oAlignment) const
{
  return ZORReadPortVector(*this, ZORPortVector::Alignment, oAlignment);
}

HRESULT ZOREPspCPHolePortPoint::GetPortOrientation(ZORMathVector& oOrientation) const
{
  return ZORReadPortVector(*this, ZORPortVector::Orientation, oOrientation);
}
