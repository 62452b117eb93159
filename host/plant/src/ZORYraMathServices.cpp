/*
 * Compares points and vectors within a tolerance, and fits an arc of a given radius into the
 * corner where two lines meet.
 */
#include "ZORYraMathServices.h"

#include "ZORFault.h"

#include <algorithm>

HRESULT ZORYraMathServices::CheckIfPointsAreSame(const ZORMathPoint& iFirst, const ZORMathPoint& iSecond,
                                                 ZORBoolean& obSame, double iTolerance)
{
  obSame = iFirst.DistanceTo(iSecond) <= iTolerance;
  return S_OK;
}

HRESULT ZORYraMathServices::CheckIfVectorsAreParallel(const ZORMathVector& iFirst, const ZORMathVector& iSecond,
                                                      ZORBoolean& obParallel, double iTolerance)
{
  ZOR_FAULT_POINT("ZORYraMathServices::CheckIfVectorsAreParallel");
  const double angle = iFirst.GetAngleTo(iSecond);
  // Opposite directions count as parallel too: at an angle of 3.14 the distance to pi is about
  // 0.0016, which passes a tolerance of 0.01.
  obParallel = std::min(angle, ZORPI - angle) <= iTolerance;
  return S_OK;
}

ZORYraMathServices::TurnStatus ZORYraMathServices::CheckTurnRadius(const ZORMathLine& iIncoming,
                                                                   const ZORMathLine& iOutgoing, double iRadius,
                                                                   ZORMathPoint& oArcStart, ZORMathPoint& oArcEnd,
                                                                   bool ibComputedPoint, double& oArcLength,
                                                                   double& oAngle)
{
  constexpr double angularTolerance = 1e-9;
  const double angle = iIncoming.GetDirection().GetAngleTo(iOutgoing.GetDirection());
  // Distance from the corner to either end of the arc. A radius of 100 and a quarter turn give 100
  // * tan(45°) = 100, with an arc length of about 157.
  const double setback = iRadius * std::tan(angle / 2.0);
  const bool fits = setback <= std::min(iIncoming.GetScale(), iOutgoing.GetScale()) + ZORResolution;
  // Near a full reversal the tangent grows without bound, so such angles are refused.
  // ibComputedPoint waives only the fit on the shorter line. The outputs are not written here.
  if (iRadius < 0.0 || angle > ZORPI - angularTolerance || !(fits || ibComputedPoint)) return TurnImpossible;

  oArcStart = iOutgoing.GetOrigin() - iIncoming.GetDirection() * setback;
  oArcEnd = iOutgoing.PointAt(setback);
  oArcLength = iRadius * angle;
  oAngle = angle;
  // Even for a straight run the outputs have been filled, with both arc ends practically at the
  // corner.
  return angle > angularTolerance ? TurnPossible : NoTurn;
}
