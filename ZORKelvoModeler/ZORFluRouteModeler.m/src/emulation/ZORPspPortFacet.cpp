/*
 * Reads the axis system of a port from its facet and derives the port's alignment or orientation
 * from it.
 */
#include "ZORPspPortFacet.h"

#include "ZORIL3gGeomPoints.h"
#include "ZORTrace.h"

HRESULT ZORReadRefAxis(const ZORBaseUnknown* ipFacet, ZOROmxSR<ZORBaseUnknown>& osrRefAxis, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiGeomPortPoint(ZORFacetRoutePoint(ipFacet, ZOR_TRACE_HERE));
  if (!qiGeomPortPoint) return E_UNEXPECTED;
  ZOROmxSR<ZORISpecObject> srAxis;
  const HRESULT hr = qiGeomPortPoint->GetPortAxis(srAxis);
  // Assigned whatever the call returned, so the caller must go by the result and not by the
  // pointer alone.
  osrRefAxis = ZORBaseUnknown_var(srAxis);
  return hr;
}

HRESULT ZORReadPortVector(const ZOREbmCPOnPort& iFacet, ZORPortVector iWhich, ZORMathVector& oVector,
                          ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxSR<ZORBaseUnknown> srRefAxis;
  iFacet.GetRefAxis(srRefAxis);
  ZOR_RETURN_IF(!srRefAxis, E_UNEXPECTED);
  const ZORIMf3DAxisSystem_var qiAxis(srRefAxis);
  ZOR_RETURN_IF(!qiAxis, E_FAIL);

  // An axis system that cannot be read fails, rather than pass for one along x.
  ZORMathVector first;
  ZORMathVector second;
  ZOR_TRY(ZORReadPortDirections(*qiAxis, first, second));
  // With first (1,0,0) and second (0,1,0), the product gives (0,0,1); swapping the operands would
  // turn the orientation round.
  oVector = iWhich == ZORPortVector::Alignment ? first : ZORUnitOrFirstAxis(first ^ second);
  return S_OK;
}
