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
