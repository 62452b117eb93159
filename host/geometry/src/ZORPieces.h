#pragma once

#include "ZORCurve.h"

#include <algorithm>

// Look-ups that the spans of a curve and the edges of a wire have in common.

/// The piece, counted from 0, that holds a length, given where each piece ends. A joint belongs to the piece after it.
inline std::size_t ZORPieceAt(const std::vector<double>& iEnds, double iLength)
{
  return std::upper_bound(iEnds.begin(), iEnds.end() - 1, iLength) - iEnds.begin();
}

inline double ZORPieceStart(const std::vector<double>& iEnds, std::size_t iPiece)
{
  return iPiece ? iEnds[iPiece - 1] : 0.0;
}

/// The nearest of the projections on the pieces; of equally near ones, the first.
template <class Projector>
ZORProjection ZORNearestPiece(const ZORBoxTree& iTree, const ZORMathPoint& iPoint, const Projector& iProject)
{
  constexpr double tie = 1e-9;
  ZORProjection best;
  iTree.Search({iPoint, iPoint}, HUGE_VAL, [&](std::size_t iPiece) {
    const ZORProjection found = iProject(iPiece);
    const bool asNear = std::abs(found.distance - best.distance) <= tie;
    const bool samePlace = std::abs(found.length - best.length) <= ZORResolution;
    if (asNear && !samePlace ? found.length < best.length : found.distance < best.distance) best = found;
    return best.distance + tie;
  });
  return best;
}
