#include "ZORPspEmulation.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORPspControlPoint.h"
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

HRESULT ZORSiblingControlPoints(const ZORBaseUnknown* ipControlPoint, ZOROmxList<ZORIEbmControlPoint>& olControlPoints,
                                const char* iMethod, const char* iFile, int iLine)
{
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiCP(ipControlPoint);
  if (!qiCP) {
    ZORESCTraceServices::DumpAt("", "!qiCP", iLine, iMethod, iFile);
    return E_UNEXPECTED;
  }
  ZOROmxSR<ZORIEbmRoutingElement> srRE;
  qiCP->GetRoutingElement(srRE);
  if (!srRE) {
    ZORESCTraceServices::DumpAt("", "!srRE", iLine, iMethod, iFile);
    return E_FAIL;
  }
  srRE->GetControlPoints(olControlPoints);
  if (!olControlPoints.Size()) {
    ZORESCTraceServices::DumpAt("", "!lAllCPs.Size()", iLine, iMethod, iFile);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ZORReadPortDirections(const ZORIMf3DAxisSystem& iAxis, ZORMathVector& oFirst, ZORMathVector& oSecond)
{
  oFirst = oSecond = {1.0, 0.0, 0.0};
  return iAxis.GetVectors(oFirst, oSecond);
}

HRESULT ZORMakeControlPoint(ZORIFluRoutePointInternal* ipFluPoint, ZORIEbmRoutingElement* ipRoutingElement,
                            ZORIEbmBranch* ipBranch, const ZORIEbmBranchSet& iBranchSet,
                            const ZORUnicodeString& iuPointType, const char* iMethod, const char* iNoTypeCondition,
                            const char* iFile, int iLine)
{
  // The checks are the caller's steps: they report as the caller would.
  const auto fail = [&](const char* iCondition) {
    ZORESCTraceServices::DumpAt("", iCondition, iLine, iMethod, iFile);
    return E_FAIL;
  };
  constexpr const char* failedCall = "(((HRESULT)(hr)) < 0)";
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ZORNew<ZORPspControlPoint>());
  if (!qiControlPoint) return fail("!qiControlPoint");
  HRESULT hr = ipFluPoint->SetControlPoint(qiControlPoint);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetRoutingElement(ipRoutingElement);
  if (SUCCEEDED(hr)) hr = ipFluPoint->SetBranch(ipBranch);
  if (FAILED(hr)) return fail(failedCall);

  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiCtrlPointEmulated(qiControlPoint);
  if (!qiCtrlPointEmulated) return fail("!qiCtrlPointEmulated");
  hr = qiCtrlPointEmulated->SetData(IID_ZORIFluRoutePointInternal, {ipFluPoint});
  if (FAILED(hr)) return fail(failedCall);
  ZOROmxSR<ZORIKpxParm> srControlPointType;
  hr = iBranchSet.GetVolatilEnumParm(ZOREbm::Enumere::Type::ControlPointTypeEnum, srControlPointType);
  if (FAILED(hr) || !srControlPointType) return fail(iNoTypeCondition);
  srControlPointType->Valuate(iuPointType);
  hr = qiCtrlPointEmulated->SetType(srControlPointType);
  if (FAILED(hr)) return fail(failedCall);
  return S_OK;
}
