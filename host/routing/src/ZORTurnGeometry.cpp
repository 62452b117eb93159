#include "ZORTurnGeometry.h"

#include <algorithm>

namespace {

/// Segments that differ by less than this angle lie on one line.
constexpr double alignedAngle = 1e-9;

} // namespace

std::optional<ZORTurn> ZORComputeTurn(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode,
                                      const ZORMathPoint& iNext, double idRadius, bool ibComputedNode)
{
  const ZORMathVector incoming = iNode - iPrevious;
  const ZORMathVector outgoing = iNext - iNode;
  const double room = std::min(incoming.Norm(), outgoing.Norm());
  const double angle = incoming.GetAngleTo(outgoing);
  const double setBack = idRadius * std::tan(angle / 2.0);

  if (!std::isfinite(setBack) || idRadius < 0.0 || room < ZORResolution) return std::nullopt;
  if (angle > ZORPI - alignedAngle) return std::nullopt;
  if (!ibComputedNode && setBack > room + ZORResolution) return std::nullopt;
  return ZORTurn{iNode - incoming.Normalized() * setBack, iNode + outgoing.Normalized() * setBack, angle,
                 idRadius * angle};
}

ZORMathVector ZORBendNormal(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode, const ZORMathPoint& iNext)
{
  const ZORMathVector incoming = iNode - iPrevious;
  const ZORMathVector outgoing = iNext - iNode;
  if (std::min(incoming.Norm(), outgoing.Norm()) < ZORResolution) return {};

  const ZORMathVector normal = incoming.Normalized() ^ outgoing.Normalized();
  return normal.Norm() < alignedAngle ? ZORMathVector() : normal.Normalized();
}
