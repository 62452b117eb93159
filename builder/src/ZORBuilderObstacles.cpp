#include "ZORBuilderObstacles.h"
#include "ZORFeature.h"
#include "ZORIL3gRoundSection.h"
#include "ZORVisualization.h"

namespace builder {

Occurrence Box(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName, const ZORMathPoint& iLow,
               const ZORMathPoint& iHigh, const ZORMathTransformation& iPosition)
{
  Occurrence box = Assembly(ipFather, iuName, iPosition);
  ZORAddShapeMesh(box, ZORTriangleMesh::Box(iLow, iHigh));
  return box;
}

void SetSectionDiameter(const ZORBaseUnknown* ipCurve, double idMetres)
{
  ZORFeature* pCurve = ZORFeature::Of(ipCurve);
  if (!pCurve || !pCurve->Father()) Check(E_INVALIDARG, "a curve in a sweep");
  pCurve->Father()->AddParameter(ZORRoundSectionDiameter, ZORKpx::LengthType, idMetres);
}

} // namespace builder
