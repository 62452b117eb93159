#include "ZORPspEmulation.h"

#include "ZORFeature.h"
#include "ZORTrace.h"

ZORBaseUnknown_var ZORRoutePointOf(const ZORBaseUnknown* ipControlPoint)
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipControlPoint);
  if (!qiEmul) return nullptr;
  return qiEmul->GetData(IID_ZORIFluRoutePointInternal).Next();
}

bool ZORIsControlPointOfType(const ZORBaseUnknown* ipObject, const char* iType)
{
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ipObject);
  return qiControlPoint && ZORTypeTextOf(*qiControlPoint).Compare(iType) != ZORUnicodeString::Different;
}

ZOROmxSR<ZORIFluRoutePointInternal> ZORFacetRoutePoint(const ZORBaseUnknown* ipFacet, const char* iMethod,
                                                       const char* iFile, int iLine)
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipFacet);
  if (!qiEmul) {
    ZORESCTraceServices::DumpAt("", "!qiEmul", iLine, iMethod, iFile);
    return nullptr;
  }
  const ZOROmxIter<ZORBaseUnknown> lEmulData = qiEmul->GetData(IID_ZORIFluRoutePointInternal);
  if (!lEmulData.Size()) {
    ZORESCTraceServices::DumpAt("", "!lEmulData.Size()", iLine, iMethod, iFile);
    return nullptr;
  }
  return ZOROmxQIPtr<ZORIFluRoutePointInternal>(lEmulData.First());
}

HRESULT ZORReadPortDirections(const ZORBaseUnknown* ipAxis, ZORMathVector& oFirst, ZORMathVector& oSecond)
{
  oFirst = oSecond = {1.0, 0.0, 0.0};
  const ZORFeature* pAxis = ZORFeature::Of(ipAxis);
  const auto* pFrame = pAxis ? std::get_if<ZORMathAxis>(&pAxis->Result()) : nullptr;
  if (!pFrame) return E_FAIL;
  oFirst = ZORMathVector(pFrame->GetFirstDirection());
  oSecond = ZORMathVector(pFrame->GetSecondDirection());
  return S_OK;
}
