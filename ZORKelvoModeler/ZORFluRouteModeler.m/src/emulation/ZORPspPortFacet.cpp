#include "ZORPspPortFacet.h"

#include "ZORIL3gGeomPoints.h"
#include "ZORTrace.h"

HRESULT ZORReadRefAxis(const ZORBaseUnknown* ipFacet, const char* iMethod, ZOROmxSR<ZORBaseUnknown>& osrRefAxis)
{
  const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiGeomPortPoint(ZORFacetRoutePoint(ipFacet, iMethod));
  if (!qiGeomPortPoint) return E_UNEXPECTED;
  ZOROmxSR<ZORISpecObject> srAxis;
  const HRESULT hr = qiGeomPortPoint->GetPortAxis(srAxis);
  osrRefAxis = ZORBaseUnknown_var(srAxis);
  return hr;
}

HRESULT ZORReadPortVector(const ZOREbmCPOnPort& iFacet, ZORPortVector iWhich, const char* iMethod,
                          ZORMathVector& oVector, const char* iFile, int iLine)
{
  const auto fail = [&](const char* iCondition, HRESULT iResult) {
    ZORESCTraceServices::DumpAt("", iCondition, iLine, iMethod, iFile);
    return iResult;
  };
  ZOROmxSR<ZORBaseUnknown> srRefAxis;
  iFacet.GetRefAxis(srRefAxis);
  if (!srRefAxis) return fail("!srRefAxis", E_UNEXPECTED);
  const ZORIMf3DAxisSystem_var qiAxis(srRefAxis);
  if (!qiAxis) return fail("!qiAxis", E_FAIL);

  // An axis system that cannot be read fails, rather than pass for one along x.
  ZORMathVector first;
  ZORMathVector second;
  ZOR_TRY(ZORReadPortDirections(*qiAxis, first, second));
  oVector = iWhich == ZORPortVector::Alignment ? first : ZORUnitOrFirstAxis(first ^ second);
  return S_OK;
}
