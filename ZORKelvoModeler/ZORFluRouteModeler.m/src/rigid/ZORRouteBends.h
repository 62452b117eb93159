#pragma once

#include "ZORTurnGeometry.h"
#include "ZORYraMathServices.h"

// What a rigid route reports node by node. Lengths are millimetres, angles radians.

struct ZORRouteNode {
  ZORMathPoint position;
  double bendRadius = 0.0; ///< its own, else the route's
  bool isComputed = false; ///< placed by the route rather than by the designer
};

/// The positions of the nodes that do not coincide with the one before.
inline ZORRawCollint ZORListDistinctNodes(const ZORList<ZORRouteNode>& ilNodes)
{
  ZORRawCollint lDistinct;
  for (int i = 1; i <= ilNodes.Size(); ++i)
    if (i == 1 || ilNodes[i].position.DistanceTo(ilNodes[i - 1].position) > ZORResolution) lDistinct.Append(i);
  return lDistinct;
}

/// One bend angle and one arc length for each node: 0 at the ends and at a node that repeats the one before.
/// E_FAIL, with empty lists, when a turn does not fit.
inline HRESULT ZORListBends(const ZORList<ZORRouteNode>& ilNodes, ZORRawColldouble& olAngles,
                            ZORRawColldouble& olArcLengths)
{
  olAngles.RemoveAll();
  olArcLengths.RemoveAll();

  const std::vector<double> zeros(ilNodes.Size());
  ZORRawColldouble lAngles(zeros.begin(), zeros.end());
  ZORRawColldouble lArcLengths = lAngles;
  const ZORRawCollint lDistinct = ZORListDistinctNodes(ilNodes);
  for (int i = 2; i < lDistinct.Size(); ++i) {
    const ZORRouteNode& node = ilNodes[lDistinct[i]];
    const ZORMathLine incoming(ilNodes[lDistinct[i - 1]].position, node.position);
    const ZORMathLine outgoing(node.position, ilNodes[lDistinct[i + 1]].position);
    ZORMathPoint arcStart;
    ZORMathPoint arcEnd;
    if (ZORYraMathServices::CheckTurnRadius(incoming, outgoing, node.bendRadius, arcStart, arcEnd, node.isComputed,
                                            lArcLengths[lDistinct[i]],
                                            lAngles[lDistinct[i]]) == ZORYraMathServices::TurnImpossible)
      return E_FAIL;
  }
  olAngles = std::move(lAngles);
  olArcLengths = std::move(lArcLengths);
  return S_OK;
}

/// For each node, how far its bend plane is turned from that of the node before, right-handed about the segment
/// between them. 0 where either node has no bend.
inline ZORRawColldouble ZORListBendPlaneRotations(const ZORListValZORMathPoint& ilNodes)
{
  constexpr double angleTolerance = 0.001;

  ZORRawColldouble lRotations;
  ZORMathVector previousNormal;
  for (int i = 1; i <= ilNodes.Size(); ++i) {
    if (i == 1 || i == ilNodes.Size()) {
      lRotations.Append(0.0);
      continue;
    }
    const ZORMathVector normal = ZORBendNormal(ilNodes[i - 1], ilNodes[i], ilNodes[i + 1]);
    const ZORMathVector axis = previousNormal ^ normal;
    // Two bends in one plane have an axis that is only noise, which must not choose the sign.
    const bool bLeftHanded =
        axis.Norm() > ZOREpsilon && (ilNodes[i] - ilNodes[i - 1]).GetAngleTo(axis) > ZORPI - angleTolerance;
    const bool bBothBend = previousNormal != ZORMathVector() && normal != ZORMathVector();
    const double beta = bBothBend ? previousNormal.GetAngleTo(normal) : 0.0;
    lRotations.Append(bLeftHanded ? -beta : beta);
    previousNormal = normal;
  }
  return lRotations;
}
