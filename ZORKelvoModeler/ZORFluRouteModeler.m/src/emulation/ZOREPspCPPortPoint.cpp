/*
 * Reads the port behind a control point: its axis system, the origin of that system, and the
 * alignment and orientation vectors. GetRefPoint builds on GetRefAxis, while both vectors come
 * from one shared helper that is told which of the two to read.
 */
#include "ZOREPspCPPortPoint.h"

#include "ZOREbmConstants.h"
#include "ZORKelvoModule.h"
#include "ZORPspPortFacet.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPPortPoint, ZORIEbmCPPortPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPPortPoint, ZORIEbmCPPortPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPPortPoint, ZOREPspCPPortPoint::IsACPPortPoint)

int ZOREPspCPPortPoint::IsACPPortPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::PortPoint);
}

HRESULT ZOREPspCPPortPoint::GetRefAxis(ZOROmxSR<ZORBaseUnknown>& osrRefAxis) const
{
  if (osrRefAxis) return E_INVALIDARG;
  // The route point is found as the other facets find theirs.
  ZOR_TRACE_AS("ZOREPspCPPortPoint::m_GetRoutePointInternal");
  const HRESULT hr = ZORReadRefAxis(this, osrRefAxis, ZOR_TRACE_HERE);
  // Other failures are folded into S_FALSE with a null axis, so a caller that needs the axis must
  // test the pointer.
  if (hr == E_UNEXPECTED) return hr;
  return osrRefAxis ? S_OK : S_FALSE;
}

HRESULT ZOREPspCPPortPoint::GetRefPoint(ZOROmxSR<ZORIGSMPoint>& osrRefPoint) const
{
  if (osrRefPoint) return E_INVALIDARG;
  ZOROmxSR<ZORBaseUnknown> srRefAxis;
  // The result code is dropped because the null check below covers both a failed read and a port
  // without an axis system.
  GetRefAxis(srRefAxis);
  ZOR_RETURN_IF(!srRefAxis, E_UNEXPECTED);
  const ZORIMf3DAxisSystem_var qiAxis(srRefAxis);
  ZOR_RETURN_IF(!qiAxis, E_FAIL);
  osrRefPoint = ZORIGSMPoint_var(qiAxis->GetOriginPoint());
  return S_OK;
}

HRESULT ZOREPspCPPortPoint::GetPortAlignment(ZORMathVector& oAlignment) const
{
  return ZORReadPortVector(*this, ZORPortVector::Alignment, oAlignment);
}

HRESULT ZOREPspCPPortPoint::GetPortOrientation(ZORMathVector& oOrientation) const
{
  return ZORReadPortVector(*this, ZORPortVector::Orientation, oOrientation);
}
