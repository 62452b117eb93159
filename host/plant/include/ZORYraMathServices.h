#pragma once

#include "ZORMath.h"

/// Tolerant comparisons, and the geometry of a turn.
class ZOR_HOST_API ZORYraMathServices {
public:
  enum TurnStatus { TurnImpossible = 0, TurnPossible = 1, NoTurn = 2 };

  static bool IsEqual(double iFirst, double iSecond, double iTolerance)
  {
    return std::abs(iFirst - iSecond) <= iTolerance;
  }
  /// Greater by more than the tolerance.
  static bool IsGreaterThan(double iFirst, double iSecond, double iTolerance) { return iFirst - iSecond > iTolerance; }

  static HRESULT CheckIfPointsAreSame(const ZORMathPoint& iFirst, const ZORMathPoint& iSecond, ZORBoolean& obSame,
                                      double iTolerance);
  /// In either sense, to an angle of the tolerance. A zero vector is parallel to any other.
  static HRESULT CheckIfVectorsAreParallel(const ZORMathVector& iFirst, const ZORMathVector& iSecond,
                                           ZORBoolean& obParallel, double iTolerance);

  /// The arc of that radius at the corner where the outgoing line starts; the angle is the change of direction.
  /// It is impossible when the lines double back or, unless the corner is a computed point, when it does not fit
  /// between the two points that define each line.
  static TurnStatus CheckTurnRadius(const ZORMathLine& iIncoming, const ZORMathLine& iOutgoing, double iRadius,
                                    ZORMathPoint& oArcStart, ZORMathPoint& oArcEnd, bool ibComputedPoint,
                                    double& oArcLength, double& oAngle);
};
