#include "ZORTurnGeometry.h"

#include <algorithm>

namespace {

/// Segments that differ by less than this angle lie on one line.
constexpr double alignedAngle = 1e-9;

} // namespace

ZORMathVector ZORBendNormal(const ZORMathPoint& iPrevious, const ZORMathPoint& iNode, const ZORMathPoint& iNext)
{
  const ZORMathVector incoming = iNode - iPrevious;
  const ZORMathVector outgoing = iNext - iNode;
  if (std::min(incoming.Norm(), outgoing.Norm()) < ZORResolution) return {};

  const ZORMathVector normal = incoming.Normalized() ^ outgoing.Normalized();
  return normal.Norm() < alignedAngle ? ZORMathVector() : normal.Normalized();
}
