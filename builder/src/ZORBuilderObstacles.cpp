/*
 * Makes box-shaped occurrences to serve as obstacles, and gives the sweep around a curve a round
 * section of a chosen diameter.
 */
#include "ZORBuilderObstacles.h"

#include "ZORFeature.h"
#include "ZORHandle.h"
#include "ZORIL3gSections.h"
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
  // Callers give metres and the section calls take millimetres: 0.05 becomes 50.
  const double millimetres = idMetres * 1000.0;
  // A sweep that already has a round section is resized; otherwise one is set on it.
  if (const ZOROmxQIPtr<ZORIL3gRoundSection> qiSection(pCurve->Father()); qiSection)
    Check(qiSection->SetOutsideDiameter(millimetres), "a section's diameter");
  else
    Check(ZORL3gSetRoundSection(pCurve->Father(), millimetres, 0.0), "a round section");
}

} // namespace builder
