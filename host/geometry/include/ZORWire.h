#pragma once

#include "ZORCurve.h"

class ZOR_HOST_API ZORCell : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORCell);
  /// A vertex's `ZORPoint`, an edge's `ZORCurve`.
  virtual ZORBaseUnknown* GetGeometry() const = 0;
};
using ZORListPtrZORCell = ZORList<ZORCell*>;

class ZOR_HOST_API ZORVertex : public ZORCell {
  ZOR_DERIVED_INTERFACE(ZORVertex, ZORCell);
  explicit ZORVertex(ZORPoint* ipPoint) : m_srPoint(ipPoint) {}
  explicit ZORVertex(const ZORMathPoint& iPoint) : m_srPoint(ZORNew<ZORCartesianPoint>(iPoint)) {}

  ZORPoint* GetPoint() const { return m_srPoint; }
  ZORBaseUnknown* GetGeometry() const override { return m_srPoint; }

private:
  ZOROmxSR<ZORPoint> m_srPoint;
};

/// A whole curve, run through forwards (1) or backwards (-1).
struct ZOROrientedCurve {
  ZOROmxSR<ZORCurve> srCurve;
  int orientation = 1;
};

class ZOR_HOST_API ZOREdge : public ZORCell {
  ZOR_DERIVED_INTERFACE(ZOREdge, ZORCell);
  /// Shares its first vertex with the edge before it, when there is one.
  ZOREdge(ZOROrientedCurve iCurve, const ZOREdge* ipPrevious);

  ZORCurve* GetCurve() const { return m_curve.srCurve; }
  int GetOrientation() const { return m_curve.orientation; }
  ZORBaseUnknown* GetGeometry() const override { return GetCurve(); }
  ZORVertex* GetFirstVertex() const { return m_srFirst; }
  ZORVertex* GetSecondVertex() const { return m_srSecond; }
  /// Where the first and the second vertex lie on the curve.
  void GetVerticesParams(ZORCrvParam& oFirst, ZORCrvParam& oSecond) const;

  /// Turns a length from the first vertex into a place on the curve, and back.
  double Convert(double iLength) const { return GetOrientation() > 0 ? iLength : GetCurve()->GetLength() - iLength; }

private:
  ZOROrientedCurve m_curve;
  ZOROmxSR<ZORVertex> m_srFirst;
  ZOROmxSR<ZORVertex> m_srSecond;
};

/// Connected cells of one dimension.
class ZOR_HOST_API ZORDomain : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORDomain);
  virtual int GetDimension() const = 0;
  virtual int GetNbCells() const = 0;
  /// Counts from 1; null outside.
  virtual ZORCell* GetCell(int iPosition) const = 0;
};

/// Edges that follow each other. Places on it are lengths from its start; those outside are taken as its nearer end.
class ZOR_HOST_API ZORWire : public ZORDomain {
  ZOR_DERIVED_INTERFACE(ZORWire, ZORDomain);
  /// Takes at least one curve.
  explicit ZORWire(const std::vector<ZOROrientedCurve>& iCurves);

  int GetDimension() const override { return 1; }
  int GetNbCells() const override { return m_edges.Size(); }
  ZOREdge* GetCell(int iPosition) const override;
  ZORVertex* GetFirstVertex() const { return m_edges.First()->GetFirstVertex(); }
  ZORVertex* GetLastVertex() const { return m_edges.Last()->GetSecondVertex(); }

  double GetLength() const { return m_ends.back(); }
  /// The tangent points along the wire, however its curves are stored. At a corner, the state just after it.
  ZORCurveState Eval(double iLength) const;
  ZORMathPoint PointAt(double iLength) const { return Eval(iLength).point; }
  ZORMathVector TangentAt(double iLength) const { return Eval(iLength).tangent; }
  /// The first of the nearest places.
  ZORProjection Project(const ZORMathPoint& iPoint) const;
  /// The nearest place as a fraction of the length.
  double RatioOf(const ZORMathPoint& iPoint) const;
  /// One over the smallest bend radius; corners do not count.
  double GetMaxCurvature() const;

private:
  ZOROmxList<ZOREdge> m_edges;
  std::vector<double> m_ends;
  ZORBoxTree m_tree;
};
