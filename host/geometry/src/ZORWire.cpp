#include "ZORWire.h"

#include "ZORPieces.h"

ZOREdge::ZOREdge(ZOROrientedCurve iCurve, const ZOREdge* ipPrevious) : m_curve(std::move(iCurve))
{
  const auto vertexAt = [this](double iLength) { return ZORNew<ZORVertex>(GetCurve()->Eval(Convert(iLength)).point); };
  m_srFirst = ipPrevious ? ipPrevious->m_srSecond : vertexAt(0.0);
  m_srSecond = vertexAt(GetCurve()->GetLength());
}

void ZOREdge::GetVerticesParams(ZORCrvParam& oFirst, ZORCrvParam& oSecond) const
{
  oFirst = Convert(0.0);
  oSecond = Convert(GetCurve()->GetLength());
}

ZORWire::ZORWire(const std::vector<ZOROrientedCurve>& iCurves)
{
  std::vector<ZORMathBox> boxes;
  double length = 0.0;
  for (const ZOROrientedCurve& curve : iCurves) {
    m_edges.Append(ZORNew<ZOREdge>(curve, m_edges.IsEmpty() ? nullptr : m_edges.Last().Get()));
    m_ends.push_back(length += curve.srCurve->GetLength());
    boxes.push_back(curve.srCurve->GetBox());
  }
  m_tree = ZORBoxTree(boxes);
}

ZOREdge* ZORWire::GetCell(int iPosition) const
{
  return m_edges.HasPosition(iPosition) ? m_edges[iPosition].Get() : nullptr;
}

ZORCurveState ZORWire::Eval(double iLength) const
{
  const std::size_t piece = ZORPieceAt(m_ends, iLength);
  const ZOREdge& edge = *m_edges[static_cast<int>(piece) + 1];
  ZORCurveState state = edge.GetCurve()->Eval(edge.Convert(iLength - ZORPieceStart(m_ends, piece)));
  if (edge.GetOrientation() < 0) state.tangent = -state.tangent;
  return state;
}

ZORProjection ZORWire::Project(const ZORMathPoint& iPoint) const
{
  return ZORNearestPiece(m_tree, iPoint, [&](std::size_t iPiece) {
    const ZOREdge& edge = *m_edges[static_cast<int>(iPiece) + 1];
    const ZORProjection found = edge.GetCurve()->Project(iPoint);
    return ZORProjection{ZORPieceStart(m_ends, iPiece) + edge.Convert(found.length), found.distance};
  });
}

double ZORWire::RatioOf(const ZORMathPoint& iPoint) const
{
  return GetLength() > 0.0 ? std::min(Project(iPoint).length / GetLength(), 1.0) : 0.0;
}

double ZORWire::GetMaxCurvature() const
{
  double curvature = 0.0;
  for (const ZOROmxSR<ZOREdge>& srEdge : m_edges)
    curvature = std::max(curvature, srEdge->GetCurve()->GetMaxCurvature(srEdge->GetCurve()->GetLimits()));
  return curvature;
}
