#include "ZORYraTopoServices.h"

#include "ZORFault.h"
#include "ZORISpecObject.h"

HRESULT ZORYraTopoServices::GetBody(const ZORBaseUnknown* ipFeature, ZOROmxSR<ZORBody>& osrBody)
{
  const ZOROmxQIPtr<ZORIGeometricalElement> qiElement(ipFeature);
  osrBody = qiElement ? qiElement->ResultBody() : nullptr;
  return osrBody ? S_OK : E_FAIL;
}

HRESULT ZORYraTopoServices::GetTopoMathPoint(const ZORBody* ipPointBody, ZORMathPoint& oPoint)
{
  const std::optional<ZORMathPoint> point = ipPointBody ? ipPointBody->GetPoint() : std::nullopt;
  if (!point) return E_FAIL;
  oPoint = *point;
  return S_OK;
}

HRESULT ZORYraTopoServices::GetCurvilinearDistance(const ZORBody* ipCurveBody, const ZORBody* ipFirstPoint,
                                                   const ZORBody* ipSecondPoint, double& oDistance)
{
  ZOR_FAULT_POINT("ZORYraTopoServices::GetCurvilinearDistance");
  const ZORWire* pWire = ipCurveBody ? ipCurveBody->GetWire() : nullptr;
  if (!pWire) return E_FAIL;
  ZORMathPoint first;
  ZORMathPoint second;
  ZOR_TRY(GetTopoMathPoint(ipFirstPoint, first));
  ZOR_TRY(GetTopoMathPoint(ipSecondPoint, second));
  oDistance = std::abs(pWire->Project(second).length - pWire->Project(first).length);
  return S_OK;
}

HRESULT ZORYraTopoServices::CreatePointFromCoord(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint,
                                                 ZOROmxSR<ZORBody>& osrBody)
{
  ZOR_FAULT_POINT("ZORYraTopoServices::CreatePointFromCoord");
  if (!ipFactory || !iPoint.IsFinite()) return E_FAIL;
  osrBody = ZORBody::CreatePoint(iPoint, ipFactory);
  return S_OK;
}

HRESULT ZORYraTopoServices::CreateLineFromPointAndTangent(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint,
                                                          const ZORMathVector& iTangent, ZOROmxSR<ZORBody>& osrBody)
{
  constexpr double length = 1000.0;
  if (!ipFactory || !iPoint.IsFinite() || !iTangent.IsFinite() || iTangent.Norm() == 0.0) return E_FAIL;
  osrBody = ZORBody::CreateLine(iPoint, iPoint + iTangent.Normalized() * length, ipFactory);
  return S_OK;
}
