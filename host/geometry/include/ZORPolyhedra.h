#pragma once

#include "ZORHandle.h"
#include "ZORMath.h"

#include <array>

// Shapes made of triangles, and a planner of paths that keep clear of them. Millimetres.

/// Triangles over shared nodes; a triangle lists three nodes, from 0, counter-clockwise seen from outside.
struct ZOR_HOST_API ZORTriangleMesh {
  std::vector<ZORMathPoint> nodes;
  std::vector<std::array<int, 3>> triangles;

  /// The box between two opposite corners.
  static ZORTriangleMesh Box(const ZORMathPoint& iLow, const ZORMathPoint& iHigh);
  /// The unit normal of a triangle, (1, 0, 0) for one without area.
  ZORMathDirection NormalOf(int iTriangle) const;
  ZORTriangleMesh Transformed(const ZORMathTransformation& iMotion) const;
};

/// True for a mesh whose nodes are finite and whose triangles name nodes that it has.
ZOR_HOST_API bool ZORIsStorable(const ZORTriangleMesh& iMesh);
/// Its nodes, then its triangles.
ZOR_HOST_API std::string ZORDescribe(const ZORTriangleMesh& iMesh);

/// A polyhedral body, in its own frame.
class ZOR_HOST_API ZORPolyBody : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORPolyBody);

  explicit ZORPolyBody(ZORTriangleMesh iMesh) : m_mesh(std::move(iMesh)) {}
  const ZORTriangleMesh& GetMesh() const { return m_mesh; }

private:
  ZORTriangleMesh m_mesh;
};

/// A placement as a visualisation keeps it: a rotation by rows, then a translation, in homogeneous form.
struct ZOR_HOST_API ZOR4x4Matrix {
  std::array<double, 16> coefficients{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static ZOR4x4Matrix Of(const ZORMathTransformation& iMotion);
};

class ZOR_HOST_API ZORPolyVisuUtils {
public:
  static void Fill(const ZOR4x4Matrix& iMatrix, ZORMathTransformation& oMotion);
};

/// The twelve coefficients of a placement: the rotation by rows (c0 to c8), then the translation (c9 to c11).
ZOR_HOST_API HRESULT ZORGetCoefficients(const ZORMathTransformation& iMotion, std::array<double, 12>& oCoefficients);

/// The points of a planned path, start and end included.
class ZOR_HOST_API ZORPolyPath {
public:
  using Iterator = std::vector<ZORMathPoint>::const_iterator;

  explicit ZORPolyPath(std::vector<ZORMathPoint> iPoints) : m_points(std::move(iPoints)) {}
  Iterator Begin() const { return m_points.begin(); }
  Iterator End() const { return m_points.end(); }
  static const ZORMathPoint& GetPoint(const Iterator& iPlace) { return *iPlace; }

private:
  std::vector<ZORMathPoint> m_points;
};

/// Finds a polyline from one point to another that stays further than a clearance from every triangle of the
/// geometry. The geometry list holds, per body, a `ZORPolyBody*` and then a `ZORMathTransformation*` that places it;
/// the planner reads them and owns neither.
///
/// It goes straight when it can, else by corners of the bodies' boxes, grown by half as much again as the clearance,
/// along the shortest such polyline. E_FAIL when an end lies too near a body or no polyline is found;
/// E_INVALIDARG for a malformed list or a negative clearance.
class ZOR_HOST_API ZORPolyPathPlanning {
public:
  void SetGeometry(const ZORRawCollPV& iGeometry) { m_geometry = iGeometry; }
  HRESULT Run(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, double idClearance);
  /// Null until a run has succeeded.
  const ZORPolyPath* GetPath() const { return m_pPath.get(); }

  /// The shortest distance from a segment to the triangles of a mesh.
  static double Distance(const ZORTriangleMesh& iMesh, const ZORMathPoint& iStart, const ZORMathPoint& iEnd);

private:
  ZORRawCollPV m_geometry;
  std::unique_ptr<ZORPolyPath> m_pPath;
};
