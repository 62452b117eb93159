/*
 * Measures distances from segments to triangle meshes and plans a path that keeps clear of them.
 * Planning moves each mesh by its motion, gathers the ends and the corners of enlarged boxes as
 * places, and searches for the shortest chain of clear legs between them. Each leg is tested
 * against every triangle until a mesh comes too near, so the cost grows with places and triangles.
 * The rest converts motions to and from coefficient arrays, which must agree on one layout.
 */
#include "ZORPolyhedra.h"

#include <algorithm>
#include <queue>

namespace {

double Clamp01(double idValue)
{
  return std::clamp(idValue, 0.0, 1.0);
}

/// The nearest point of a triangle to a point.
ZORMathPoint NearestOnTriangle(const ZORMathPoint& iPoint, const ZORMathPoint& iA, const ZORMathPoint& iB,
                               const ZORMathPoint& iC)
{
  // The plane is divided into regions nearest to a corner, an edge or the inside, told apart by
  // the signs of these products. The tests depend on their order, as later ones take for granted
  // that the earlier regions are ruled out.
  const ZORMathVector ab = iB - iA, ac = iC - iA, ap = iPoint - iA;
  const double d1 = ab * ap, d2 = ac * ap;
  if (d1 <= 0.0 && d2 <= 0.0) return iA;
  const ZORMathVector bp = iPoint - iB;
  const double d3 = ab * bp, d4 = ac * bp;
  if (d3 >= 0.0 && d4 <= d3) return iB;
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return iA + ab * (d1 / (d1 - d3));
  const ZORMathVector cp = iPoint - iC;
  const double d5 = ab * cp, d6 = ac * cp;
  if (d6 >= 0.0 && d5 <= d6) return iC;
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return iA + ac * (d2 / (d2 - d6));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0) return iB + (iC - iB) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Inside, va, vb and vc are the corners' weights before scaling. For A (0, 0, 0), B (4, 0, 0), C
  // (0, 4, 0) and the point (1, 1, 5) they are 128, 64 and 64, which gives (1, 1, 0).
  const double denominator = 1.0 / (va + vb + vc);
  return iA + ab * (vb * denominator) + ac * (vc * denominator);
}

/// The shortest distance between two segments.
double SegmentDistance(const ZORMathPoint& iP1, const ZORMathPoint& iQ1, const ZORMathPoint& iP2,
                       const ZORMathPoint& iQ2)
{
  const ZORMathVector d1 = iQ1 - iP1, d2 = iQ2 - iP2, r = iP1 - iP2;
  const double a = d1 * d1, e = d2 * d2, f = d2 * r;
  double s = 0.0, t = 0.0;
  // Segments of zero length are sorted out first, since a and e serve as divisors below. The
  // planner relies on this when it tests a single place.
  if (a <= 0.0 && e <= 0.0) return iP1.DistanceTo(iP2);
  if (a <= 0.0) {
    t = Clamp01(f / e);
  } else {
    const double c = d1 * r;
    if (e <= 0.0) {
      s = Clamp01(-c / a);
    } else {
      const double b = d1 * d2, denominator = a * e - b * b;
      // Parallel segments have no single nearest pair, so s starts at 0 and t is fitted to it.
      s = denominator > 0.0 ? Clamp01((b * f - c * e) / denominator) : 0.0;
      t = (b * s + f) / e;
      // When t leaves its segment it is set to the end it passed, and s must then be fitted anew
      // to that end.
      if (t < 0.0) {
        t = 0.0;
        s = Clamp01(-c / a);
      } else if (t > 1.0) {
        t = 1.0;
        s = Clamp01((b - c) / a);
      }
    }
  }
  return (iP1 + d1 * s).DistanceTo(iP2 + d2 * t);
}

/// True when the segment passes through the triangle.
bool Crosses(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, const ZORMathPoint& iA, const ZORMathPoint& iB,
             const ZORMathPoint& iC)
{
  const ZORMathVector direction = iEnd - iStart, ab = iB - iA, ac = iC - iA;
  const ZORMathVector p = direction ^ ac;
  const double determinant = ab * p;
  // A segment parallel to the triangle, or of zero length, is reported as not crossing.
  // TriangleDistance still finds a touching one through the corners and edges.
  if (std::abs(determinant) < 1e-15) return false;
  const ZORMathVector s = iStart - iA;
  const double u = (s * p) / determinant;
  if (u < 0.0 || u > 1.0) return false;
  const ZORMathVector q = s ^ ab;
  const double v = (direction * q) / determinant;
  if (v < 0.0 || u + v > 1.0) return false;
  const double t = (ac * q) / determinant;
  return t >= 0.0 && t <= 1.0;
}

double TriangleDistance(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, const ZORMathPoint& iA,
                        const ZORMathPoint& iB, const ZORMathPoint& iC)
{
  if (Crosses(iStart, iEnd, iA, iB, iC)) return 0.0;
  // Without a crossing, the nearest pair includes an end of the segment or a point on an edge of
  // the triangle, so these five distances cover every case.
  return std::min({iStart.DistanceTo(NearestOnTriangle(iStart, iA, iB, iC)),
                   iEnd.DistanceTo(NearestOnTriangle(iEnd, iA, iB, iC)), SegmentDistance(iStart, iEnd, iA, iB),
                   SegmentDistance(iStart, iEnd, iB, iC), SegmentDistance(iStart, iEnd, iC, iA)});
}

} // namespace

bool ZORIsStorable(const ZORTriangleMesh& iMesh)
{
  const auto isNode = [&](int iNode) { return iNode >= 0 && static_cast<std::size_t>(iNode) < iMesh.nodes.size(); };
  // Other functions here index the nodes without a check, so a mesh must pass this test before its
  // triangles can be used.
  return std::ranges::all_of(iMesh.nodes, [](const ZORMathPoint& iNode) { return ZORIsStorable(iNode); }) &&
         std::ranges::all_of(iMesh.triangles, [&](const std::array<int, 3>& iTriangle) {
           return std::ranges::all_of(iTriangle, isNode);
         });
}

std::string ZORDescribe(const ZORTriangleMesh& iMesh)
{
  std::string text = "nodes";
  for (const ZORMathPoint& node : iMesh.nodes) text += " " + ZORDescribe(node);
  text += ", triangles";
  for (const auto& [a, b, c] : iMesh.triangles)
    text += " (" + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + ")";
  return text;
}

ZORTriangleMesh ZORTriangleMesh::Box(const ZORMathPoint& iLow, const ZORMathPoint& iHigh)
{
  ZORTriangleMesh box;
  // Bits 0, 1 and 2 of the number choose the high X, Y and Z: corner 5 has high X, low Y and high
  // Z.
  for (int corner = 0; corner < 8; ++corner)
    box.nodes.emplace_back(corner & 1 ? iHigh.GetX() : iLow.GetX(), corner & 2 ? iHigh.GetY() : iLow.GetY(),
                           corner & 4 ? iHigh.GetZ() : iLow.GetZ());
  // The corners run so that NormalOf points out of the box, provided that iLow lies below iHigh on
  // each axis.
  box.triangles = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  return box;
}

ZORMathDirection ZORTriangleMesh::NormalOf(int iTriangle) const
{
  const auto& [a, b, c] = triangles.at(iTriangle);
  return ZORMathDirection((nodes[b] - nodes[a]) ^ (nodes[c] - nodes[a]));
}

ZORTriangleMesh ZORTriangleMesh::Transformed(const ZORMathTransformation& iMotion) const
{
  ZORTriangleMesh moved = *this;
  for (ZORMathPoint& node : moved.nodes) node = iMotion * node;
  return moved;
}

ZOR4x4Matrix ZOR4x4Matrix::Of(const ZORMathTransformation& iMotion)
{
  std::array<double, 12> c{};
  ZORGetCoefficients(iMotion, c);
  // The twelve coefficients hold the rotation row by row and then the translation. The matrix is
  // also stored by rows, but with the translation as its last column, at 3, 7 and 11.
  return {{c[0], c[1], c[2], c[9], c[3], c[4], c[5], c[10], c[6], c[7], c[8], c[11], 0, 0, 0, 1}};
}

void ZORPolyVisuUtils::Fill(const ZOR4x4Matrix& iMatrix, ZORMathTransformation& oMotion)
{
  const auto& m = iMatrix.coefficients;
  // The frame's constructor makes the columns unit and square to one another, so scale, shear and
  // mirroring in the matrix do not survive.
  const ZORMathAxis frame(ZORMathPoint(m[3], m[7], m[11]), ZORMathVector(m[0], m[4], m[8]),
                          ZORMathVector(m[1], m[5], m[9]), ZORMathVector(m[2], m[6], m[10]));
  oMotion = ZORMathTransformation(frame);
}

HRESULT ZORGetCoefficients(const ZORMathTransformation& iMotion, std::array<double, 12>& oCoefficients)
{
  const ZORMathAxis& frame = iMotion.GetAxis();
  const ZORMathVector columns[] = {frame.GetFirstDirection(), frame.GetSecondDirection(), frame.GetThirdDirection()};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const ZORMathVector& axis = columns[column];
      oCoefficients[row * 3 + column] = row == 0 ? axis.GetX() : row == 1 ? axis.GetY() : axis.GetZ();
    }
  const ZORMathVector translation = iMotion.GetVector();
  oCoefficients[9] = translation.GetX();
  oCoefficients[10] = translation.GetY();
  oCoefficients[11] = translation.GetZ();
  return S_OK;
}

double ZORPolyPathPlanning::Distance(const ZORTriangleMesh& iMesh, const ZORMathPoint& iStart, const ZORMathPoint& iEnd)
{
  // A mesh without triangles stays infinitely far away and so blocks nothing.
  double nearest = HUGE_VAL;
  for (const auto& [a, b, c] : iMesh.triangles)
    nearest = std::min(nearest, TriangleDistance(iStart, iEnd, iMesh.nodes[a], iMesh.nodes[b], iMesh.nodes[c]));
  return nearest;
}

HRESULT ZORPolyPathPlanning::Run(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, double idClearance)
{
  // The old path goes first, so that no failure below leaves it in place.
  m_pPath.reset();
  if (m_geometry.Size() % 2 != 0 || !(idClearance >= 0.0)) return E_INVALIDARG;
  std::vector<ZORTriangleMesh> meshes;
  // The list counts from 1 and alternates body and motion. The casts are unchecked, so the order
  // of the entries must be right.
  for (int position = 1; position < m_geometry.Size(); position += 2) {
    const auto* pBody = static_cast<const ZORPolyBody*>(m_geometry[position]);
    const auto* pMotion = static_cast<const ZORMathTransformation*>(m_geometry[position + 1]);
    if (!pBody || !pMotion) return E_INVALIDARG;
    meshes.push_back(pBody->GetMesh().Transformed(*pMotion));
  }
  // The distance must exceed the clearance, so touching is refused even at clearance 0. A single
  // place is tested as a leg from itself to itself.
  const auto clear = [&](const ZORMathPoint& iFrom, const ZORMathPoint& iTo) {
    return std::ranges::all_of(meshes,
                               [&](const ZORTriangleMesh& iMesh) { return Distance(iMesh, iFrom, iTo) > idClearance; });
  };
  if (!clear(iStart, iStart) || !clear(iEnd, iEnd)) return E_FAIL;

  // The ends, then the corners of each grown box that are themselves clear.
  std::vector<ZORMathPoint> places{iStart, iEnd};
  // A leg along a side of the grown box then keeps more than the clearance from its mesh. The
  // resolution keeps the corners off the mesh when the clearance is 0.
  const double margin = 1.5 * idClearance + ZORResolution;
  for (const ZORTriangleMesh& mesh : meshes) {
    if (mesh.nodes.empty()) continue;
    ZORMathPoint low = mesh.nodes.front(), high = low;
    for (const ZORMathPoint& node : mesh.nodes) {
      low = {std::min(low.GetX(), node.GetX()), std::min(low.GetY(), node.GetY()), std::min(low.GetZ(), node.GetZ())};
      high = {std::max(high.GetX(), node.GetX()), std::max(high.GetY(), node.GetY()),
              std::max(high.GetZ(), node.GetZ())};
    }
    for (int corner = 0; corner < 8; ++corner) {
      const ZORMathPoint place(corner & 1 ? high.GetX() + margin : low.GetX() - margin,
                               corner & 2 ? high.GetY() + margin : low.GetY() - margin,
                               corner & 4 ? high.GetZ() + margin : low.GetZ() - margin);
      if (clear(place, place)) places.push_back(place);
    }
  }

  // The shortest polyline from the start to the end over clear legs.
  const std::size_t count = places.size();
  std::vector<double> reach(count, HUGE_VAL);
  // The value count stands for no predecessor, as it is not a valid index.
  std::vector<std::size_t> previous(count, count);
  using Entry = std::pair<double, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> pending;
  reach[0] = 0.0;
  pending.emplace(0.0, 0);
  while (!pending.empty()) {
    const auto [distance, from] = pending.top();
    pending.pop();
    // A place is queued again whenever its distance improves; this skips the outdated entries.
    if (distance > reach[from]) continue;
    // Entries come out nearest first, so the distance to the end is final here.
    if (from == 1) break;
    for (std::size_t to = 1; to < count; ++to) {
      const double through = distance + places[from].DistanceTo(places[to]);
      // The cheap comparison comes first to spare the test against all meshes.
      if (through >= reach[to] || !clear(places[from], places[to])) continue;
      reach[to] = through;
      previous[to] = from;
      pending.emplace(through, to);
    }
  }
  if (previous[1] == count) return E_FAIL;

  std::vector<ZORMathPoint> path;
  // Predecessors lead from the end back to the start, where the loop stops without adding it.
  for (std::size_t place = 1; place != 0; place = previous[place]) path.push_back(places[place]);
  path.push_back(iStart);
  std::ranges::reverse(path);
  m_pPath = std::make_unique<ZORPolyPath>(std::move(path));
  return S_OK;
}
