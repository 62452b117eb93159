#include "ZORShape.h"

#include "ZORModelDescription.h"
#include "ZORWire.h"

std::optional<ZORMathPoint> ZORPointOf(const ZORShape& iShape)
{
  if (const auto* pPoint = std::get_if<ZORMathPoint>(&iShape)) return *pPoint;
  if (const auto* pFrame = std::get_if<ZORMathAxis>(&iShape)) return pFrame->GetOrigin();
  if (const auto* pPlane = std::get_if<ZORMathPlane>(&iShape)) return pPlane->GetOrigin();
  return std::nullopt;
}

std::optional<ZORMathDirection> ZORDirectionOf(const ZORShape& iShape)
{
  if (const auto* pVector = std::get_if<ZORMathVector>(&iShape)) return *pVector;
  if (const auto* pLine = std::get_if<ZORLineShape>(&iShape)) return pLine->line.GetDirection();
  if (const auto* pPlane = std::get_if<ZORMathPlane>(&iShape)) return pPlane->GetNormal();
  if (const auto* pFrame = std::get_if<ZORMathAxis>(&iShape)) return pFrame->GetFirstDirection();
  if (const ZORWire* pWire = ZORWireOf(iShape)) return pWire->TangentAt(0.0);
  return std::nullopt;
}

std::optional<ZORMathPlane> ZORPlaneOf(const ZORShape& iShape)
{
  if (const auto* pPlane = std::get_if<ZORMathPlane>(&iShape)) return *pPlane;
  if (const auto* pFrame = std::get_if<ZORMathAxis>(&iShape))
    return ZORMathPlane(pFrame->GetOrigin(), pFrame->GetSecondDirection(), pFrame->GetThirdDirection());
  return std::nullopt;
}

const ZORWire* ZORWireOf(const ZORShape& iShape)
{
  const auto* pBody = std::get_if<ZOROmxSR<ZORBody>>(&iShape);
  return pBody && *pBody ? (*pBody)->GetWire() : nullptr;
}

std::string ZORDescribe(const ZORShape& iShape)
{
  using Writer = ZORModelDescription::Writer;
  if (const auto* pPoint = std::get_if<ZORMathPoint>(&iShape)) return "point " + ZORDescribe(*pPoint);
  if (const auto* pVector = std::get_if<ZORMathVector>(&iShape)) return "vector " + ZORDescribe(*pVector);
  if (const auto* pLine = std::get_if<ZORLineShape>(&iShape))
    return "line " + ZORDescribe(pLine->line.GetOrigin()) + " " + ZORDescribe(pLine->line.GetDirection()) + " from " +
           Writer::Real(pLine->start) + " to " + Writer::Real(pLine->end);
  if (const auto* pPlane = std::get_if<ZORMathPlane>(&iShape)) return "plane " + ZORDescribe(pPlane->GetAxis());
  if (const auto* pAxis = std::get_if<ZORMathAxis>(&iShape)) return "axis " + ZORDescribe(*pAxis);
  if (const auto* psrBody = std::get_if<ZOROmxSR<ZORBody>>(&iShape)) {
    const ZORWire* pWire = *psrBody ? (*psrBody)->GetWire() : nullptr;
    return pWire ? "wire of length " + Writer::Real(pWire->GetLength()) : std::string(*psrBody ? "body" : "none");
  }
  return "none";
}
