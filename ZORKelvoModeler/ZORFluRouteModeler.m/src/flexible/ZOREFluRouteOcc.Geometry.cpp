/*
 * Computes lengths and positions for a route occurrence: how far from a node its bend or corner
 * reaches, which curve carries the route, whether a curve still ends at the route's end points,
 * and where an object stands. The length at a node comes from the bend radius when there is one
 * and otherwise from the size of the section, through _CalculateDriftFromCorner. Points and
 * sections are read anew at each call.
 */
#include "ZOREFluRouteOcc.h"

#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gSections.h"
#include "ZORIPrdObject.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraMathServices.h"

#include <cmath>
#include <numbers>

namespace {

/// Neighbours closer than this to a node, in millimetres, make no corner.
constexpr double shortestLeg = 0.02;
/// Tolerance of the parallel and same-point tests.
constexpr double sameTolerance = 0.001;
/// A round section gives its diameter in metres; the route's geometry is in millimetres.
constexpr double millimetresPerMetre = 1000.0;
/// The profile type whose width always counts.
constexpr int widthProfile = 1;

double Tolerance()
{
  return ZORGetDefaultTolerance().ResolutionForLengthTest();
}

bool AreParallel(const ZORMathVector& iFirst, const ZORMathVector& iSecond)
{
  ZORBoolean bParallel = false;
  return SUCCEEDED(ZORYraMathServices::CheckIfVectorsAreParallel(iFirst, iSecond, bParallel, sameTolerance)) &&
         bParallel;
}

bool AreSame(const ZORMathPoint& iFirst, const ZORMathPoint& iSecond)
{
  ZORBoolean bSame = false;
  return SUCCEEDED(ZORYraMathServices::CheckIfPointsAreSame(iFirst, iSecond, bSame, sameTolerance)) && bSame;
}

} // namespace

// A length of 0 stands alike for an end point, a node without a corner and data that could not be
// read, since nothing else is returned.
void ZOREFluRouteOcc::_NodeToTangentLength(double& oLength, const int& iIndex)
{
  oLength = 0.0;
  int nPoints = 0;
  GetNumberOfPoints(nPoints);
  ZORISpecObject_var spGeomRoute;
  _GetGeomRoute(spGeomRoute);
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute(spGeomRoute);
  if (nPoints <= 2 || iIndex <= 1 || iIndex >= nPoints || !qiGeomRoute) return;

  double defaultRadius = 0.0, pointRadius = 0.0, bendRadius = 0.0;
  GetDefaultRadius(defaultRadius);
  GetPointRadius(pointRadius, iIndex);
  qiGeomRoute->GetBendRadius(iIndex, bendRadius);
  // The point's own radius, or else the default one, only decides whether the node is bent; the
  // length is then worked out from the bend radius of the route's geometry.
  double radius = std::abs(pointRadius) > Tolerance() ? pointRadius : defaultRadius;
  if (std::abs(radius) > Tolerance()) radius = bendRadius;

  ZORMathPoint positions[3];
  for (int k = 0; k < 3; ++k) {
    ZORISpecObject_var spPoint;
    if (FAILED(GetPoint(spPoint, iIndex - 1 + k)) || !spPoint) return;
    if (FAILED(ZORYraGeometryServices::GetMathPoint(spPoint, positions[k], this))) return;
  }
  const ZORMathVector toPrevious = positions[0] - positions[1];
  const ZORMathVector toNext = positions[2] - positions[1];
  // Parallel legs have to leave here: legs folded back on each other have an angle of 0, and the
  // tangent of pi / 2 would blow up below.
  if (toPrevious.Norm() < shortestLeg || toNext.Norm() < shortestLeg || AreParallel(toPrevious, toNext)) return;

  // Half the angle by which the route turns. Legs at 90 degrees give pi / 4, whose tangent is 1,
  // so a radius of 100 gives a length of 100; legs at 120 degrees give pi / 6 and about 57.7.
  const double halfDeflection = std::numbers::pi / 2 - toPrevious.GetAngleTo(toNext) / 2;
  if (std::abs(radius) > Tolerance()) {
    oLength = std::tan(halfDeflection) * radius;
    return;
  }
  const ZORMathPlane plane(positions[1], toPrevious, toNext);
  _CalculateDriftFromCorner(oLength, iIndex, plane, halfDeflection);
}

// Half the section's size times the tangent of the half angle. A diameter of 0.05 m becomes 50 mm,
// and at pi / 4 the drift is 25 mm. With neither a round nor a sketch section the size stays 0,
// and so does the drift.
HRESULT ZOREFluRouteOcc::_CalculateDriftFromCorner(double& oDrift, const int& iIndex, const ZORMathPlane& iPlane,
                                                   double iHalfAngle)
{
  oDrift = 0.0;
  ZORISpecObject_var spGeomRoute;
  _GetGeomRoute(spGeomRoute);
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiRound(spGeomRoute);
  const ZOROmxQIPtr<ZORIL3gSketchSection> qiSketch(spGeomRoute);

  double size = 0.0;
  if (qiRound) {
    qiRound->GetOutsideDiameter(size);
    size *= millimetresPerMetre;
  } else if (qiSketch) {
    double width = 0.0, height = 0.0;
    int profile = 0;
    qiSketch->GetSecondDim(width, ZORL3gUnit::Millimetre);
    qiSketch->GetFirstDim(height, ZORL3gUnit::Millimetre);
    qiSketch->GetProfileType(profile);
    size = width;
    // The height counts where the section stands square to the bend's plane.
    const ZOROmxQIPtr<ZORIL3dRoute> qiRoute(this);
    ZORMathVector orientation(0, 0, 0);
    // Width is the fallback: the height replaces it only if the section vector of segment iIndex -
    // 1 can be read and, once converted, runs parallel to the plane's normal.
    if (profile != widthProfile && qiRoute &&
        SUCCEEDED(qiRoute->GetSegmentSectionVector(nullptr, iIndex - 1, orientation))) {
      ZORMathVector global = orientation;
      ZORYraGeometryServices::ConvertLocalToGlobal(orientation, this, global);
      if (AreParallel(global, ZORMathVector(iPlane.GetNormal()))) size = height;
    }
  }
  oDrift = std::tan(iHalfAngle) * size * 0.5;
  return S_OK;
}

HRESULT ZOREFluRouteOcc::_GetSpecCurve(ZORISpecObject_var& oCurve)
{
  ZORISpecObject_var spGeomRoute;
  if (FAILED(_GetGeomRoute(spGeomRoute))) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute(spGeomRoute);
  if (!qiGeomRoute) return E_FAIL;
  ZORISpecObject_var spCurve;
  if (FAILED(qiGeomRoute->GetCurve(spCurve)) || !spCurve) return E_FAIL;
  oCurve = spCurve;
  return S_OK;
}

// oReady counts only with S_OK, as it is set to 1 before anything is checked. The ends are
// compared in order, so an open curve running from the last point to the first is not ready.
HRESULT ZOREFluRouteOcc::_CheckIfCurveReadyForProjection(unsigned char& oReady, ZORISpecObject_var iCurve)
{
  oReady = 1;
  const ZORISpecObject_var spCurve = std::move(iCurve);
  if (!spCurve) return E_FAIL;
  int nPoints = 0;
  if (FAILED(GetNumberOfPoints(nPoints)) || nPoints < 2) return E_FAIL;
  ZORISpecObject_var spFirst, spLast;
  if (FAILED(GetPoint(spFirst, 1)) || !spFirst || FAILED(GetPoint(spLast, nPoints)) || !spLast) return E_FAIL;
  ZORMathPoint first, last, start, end;
  if (FAILED(ZORYraGeometryServices::GetMathPoint(spFirst, first)) ||
      FAILED(ZORYraGeometryServices::GetMathPoint(spLast, last)))
    return E_FAIL;
  if (FAILED(ZORYraGeometryServices::GetCurveExtremities(spCurve, start, end))) return E_FAIL;
  if (!AreSame(first, start) || !AreSame(last, end)) oReady = 0;
  return S_OK;
}

HRESULT ZOREFluRouteOcc::_GetPosition(ZORMathPoint& oPosition, ZORBaseUnknown_var iObject)
{
  oPosition = ZORMathPoint(0, 0, 0);
  const ZORBaseUnknown_var spObject = std::move(iObject);
  if (!spObject) return E_INVALIDARG;
  if (FAILED(ZORYraGeometryServices::GetMathPoint(spObject, oPosition))) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluMovable> qiMovable(this);
  ZORMathTransformation position;
  // Without a movable interface or a readable position, the point stays as it was read, still with
  // S_OK.
  if (qiMovable && SUCCEEDED(qiMovable->GetPosition(position, true))) oPosition = position * oPosition;
  return S_OK;
}
