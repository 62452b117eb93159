/*
 * Keeps boxes in a binary tree laid out in one array, where node n has children 2n and 2n + 1 and
 * encloses both. A search descends from node 1 and skips branches beyond its reach, which the
 * visitor resets at each item.
 */
#include "ZORBoxTree.h"

#include <algorithm>
#include <bit>

void ZORMathBox::Add(const ZORMathBox& iOther)
{
  low = {std::min(low[0], iOther.low[0]), std::min(low[1], iOther.low[1]), std::min(low[2], iOther.low[2])};
  high = {std::max(high[0], iOther.high[0]), std::max(high[1], iOther.high[1]), std::max(high[2], iOther.high[2])};
}

ZORMathBox ZORMathBox::Grown(double iMargin) const
{
  const ZORMathVector margin(iMargin, iMargin, iMargin);
  return {low - margin, high + margin};
}

double ZORMathBox::DistanceTo(const ZORMathBox& iOther) const
{
  double square = 0.0;
  for (int axis = 0; axis < 3; ++axis) {
    // Negative where the boxes overlap on this axis. For 0 to 1 against 4 to 5 it is max(-5, 3) =
    // 3.
    const double gap = std::max(low[axis] - iOther.high[axis], iOther.low[axis] - high[axis]);
    if (gap > 0.0) square += gap * gap;
  }
  return std::sqrt(square);
}

ZORBoxTree::ZORBoxTree(const std::vector<ZORMathBox>& iBoxes)
{
  if (iBoxes.empty()) return;
  // Five boxes give 8: items fill nodes 8 to 12, 13 to 15 are padding, and node 0 is unused.
  const std::size_t firstItem = std::bit_ceil(iBoxes.size());
  m_nodes.resize(firstItem);
  m_nodes.insert(m_nodes.end(), iBoxes.begin(), iBoxes.end());
  m_nodes.resize(2 * firstItem);
  // Runs backwards so that a node has taken in its children before it is added to its parent.
  for (std::size_t node = m_nodes.size() - 1; node > 1; --node) m_nodes[node / 2].Add(m_nodes[node]);
}

void ZORBoxTree::Search(const ZORMathBox& iBox, double iReach, const std::function<double(std::size_t)>& iVisit) const
{
  if (m_nodes.empty()) return;
  const std::size_t firstItem = m_nodes.size() / 2;
  const auto measured = [&](std::size_t iNode) { return std::pair(m_nodes[iNode].DistanceTo(iBox), iNode); };

  std::vector pending{measured(1)};
  // A visitor can end the search by returning a negative reach.
  while (!pending.empty() && iReach >= 0.0) {
    const auto [distance, node] = pending.back();
    pending.pop_back();
    if (distance > iReach || std::isinf(distance)) continue;
    if (node >= firstItem) {
      iReach = iVisit(node - firstItem);
      continue;
    }
    const auto left = measured(2 * node);
    const auto right = measured(2 * node + 1);
    // The nearer child goes on last and is popped first, so that its items can shorten the reach
    // before the farther one is tested.
    pending.push_back(std::max(left, right));
    pending.push_back(std::min(left, right));
  }
}
