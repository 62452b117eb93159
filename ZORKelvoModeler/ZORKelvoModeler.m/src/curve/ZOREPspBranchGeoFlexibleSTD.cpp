/*
 * Lets a flexible curve be simulated through the general branch interface by handing both calls to
 * the ZORIPspBranchAlgorithm interface of the same object. The two overloads differ only in
 * whether the caller supplies positions, tangents and points to skip. Nothing is computed or kept
 * here.
 */
#include "ZOREPspBranchGeoFlexibleSTD.h"

#include "ZORIPspBranchAlgorithm.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspBranchGeoFlexibleSTD, ZORIEbmBranchGeoFlexibleSTD, CodeExtension, "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREPspBranchGeoFlexibleSTD, ZORIEbmBranchGeoFlexibleSTD)

HRESULT ZOREPspBranchGeoFlexibleSTD::CreateSimulatedCurveBody(
    const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
    const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
    const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
    ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData)
{
  const ZOROmxQIPtr<ZORIPspBranchAlgorithm> qiPspAlgorithm(this);
  // Holds as long as the algorithm is registered for the same type as this class, ZORPspFlexCurve.
  ZOR_RETURN_IF(!qiPspAlgorithm, E_UNEXPECTED);
  // Arguments and result codes pass through unchanged, so the algorithm's rule applies here too:
  // the body and the top data must come in empty.
  return qiPspAlgorithm->CreateSimulatedCurveBodyNew(iBranchType, iBuildMode, iBuildValue, iControlPoints, iPoints,
                                                     iTangents, iControlPointsToSkip, osrBody, opTopData);
}

HRESULT ZOREPspBranchGeoFlexibleSTD::CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                                              const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                                              const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                                              ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData)
{
  const ZOROmxQIPtr<ZORIPspBranchAlgorithm> qiPspAlgorithm(this);
  ZOR_RETURN_IF(!qiPspAlgorithm, E_UNEXPECTED);
  // Takes the control points as they stand on the branch.
  return qiPspAlgorithm->CreateSimulatedCurveBody(iBranchType, iBuildMode, iBuildValue, osrBody, opTopData);
}
