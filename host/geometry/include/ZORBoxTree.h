#pragma once

#include "ZORMath.h"

#include <functional>

/// A box along the axes; empty by default.
struct ZOR_HOST_API ZORMathBox {
  ZORMathPoint low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  ZORMathPoint high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

  void Add(const ZORMathPoint& iPoint) { Add(ZORMathBox{iPoint, iPoint}); }
  void Add(const ZORMathBox& iOther);
  ZORMathBox Grown(double iMargin) const;
  /// 0 when the boxes meet.
  double DistanceTo(const ZORMathBox& iOther) const;
};

/// Finds the nearest of a sequence of items by their boxes. It is fast when neighbours in the sequence lie near each
/// other, as the pieces of a curve or the triangles of a mesh do.
class ZOR_HOST_API ZORBoxTree {
public:
  ZORBoxTree() = default;
  explicit ZORBoxTree(const std::vector<ZORMathBox>& iBoxes);

  ZORMathBox GetBox() const { return m_nodes.empty() ? ZORMathBox() : m_nodes[1]; }

  /// Visits the items, counted from 0, whose boxes are within reach of the given one, nearer ones first.
  /// The visitor returns the reach for the rest of the search; a negative one ends it.
  void Search(const ZORMathBox& iBox, double iReach, const std::function<double(std::size_t)>& iVisit) const;

private:
  std::vector<ZORMathBox> m_nodes; ///< node n has the children 2n and 2n + 1; the second half are the items
};
