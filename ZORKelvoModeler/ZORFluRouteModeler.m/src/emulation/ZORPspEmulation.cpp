#include "ZORPspEmulation.h"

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
