/*
 * Builds bodies around a single domain, either a lone vertex or a wire, and reads them back by
 * dimension. The creators feed one another: a point becomes a vertex, a line becomes a span, then
 * a curve, then a wire. A null factory means the session's.
 */
#include "ZORBody.h"

namespace {

// Presents a lone vertex as a domain of dimension 0 with one cell, so that cell queries treat it
// like a wire.
class ZORVertexInVolume : public ZORDomain {
public:
  explicit ZORVertexInVolume(ZORVertex* ipVertex) : m_srVertex(ipVertex) {}

  int GetDimension() const override { return 0; }
  int GetNbCells() const override { return 1; }
  ZORVertex* GetCell(int iPosition) const override { return iPosition == 1 ? m_srVertex.Get() : nullptr; }

private:
  ZOROmxSR<ZORVertex> m_srVertex;
};

} // namespace

ZORBody::ZORBody(ZORDomain* ipDomain, ZORGeoFactory* ipFactory)
    : m_srDomain(ipDomain), m_srFactory(ipFactory ? ipFactory : ZORGeoFactory::OfSession())
{}

ZOROmxSR<ZORBody> ZORBody::CreatePoint(const ZORMathPoint& iPoint, ZORGeoFactory* ipFactory)
{
  return CreateVertex(ZORNew<ZORVertex>(iPoint), ipFactory);
}

ZOROmxSR<ZORBody> ZORBody::CreateVertex(ZORVertex* ipVertex, ZORGeoFactory* ipFactory)
{
  return ZORNew<ZORBody>(ZORNew<ZORVertexInVolume>(ipVertex), ipFactory);
}

ZOROmxSR<ZORBody> ZORBody::CreateLine(const ZORMathPoint& iStart, const ZORMathPoint& iEnd, ZORGeoFactory* ipFactory)
{
  return CreateWire({ZORSpan::Line(iStart, iEnd)}, ipFactory);
}

ZOROmxSR<ZORBody> ZORBody::CreateWire(std::vector<ZORSpan> iSpans, ZORGeoFactory* ipFactory)
{
  // A wire takes at least one curve, so an empty list gives a null body.
  if (iSpans.empty()) return nullptr;
  return CreateWire({ZOROrientedCurve{ZORNew<ZORCurve>(std::move(iSpans))}}, ipFactory);
}

ZOROmxSR<ZORBody> ZORBody::CreateWire(const std::vector<ZOROrientedCurve>& iCurves, ZORGeoFactory* ipFactory)
{
  if (iCurves.empty()) return nullptr;
  return ZORNew<ZORBody>(ZORNew<ZORWire>(iCurves), ipFactory);
}

ZOROmxSR<ZORBody> ZORBody::Transformed(const ZORMathTransformation& iMotion) const
{
  // Without motion the new body shares this one's domain, cells included; otherwise the geometry
  // is built anew.
  if (iMotion.IsIdentity()) return ZORNew<ZORBody>(m_srDomain, m_srFactory);
  if (const std::optional<ZORMathPoint> point = GetPoint()) return CreatePoint(iMotion * *point, m_srFactory);

  std::vector<ZOROrientedCurve> curves;
  // The size of the list so far, plus one, is the next cell, as cells count from 1. With two edges
  // it asks for cells 1, 2 and 3, and the null for 3 ends the loop.
  for (const ZORWire* pWire = GetWire(); const ZOREdge* pEdge = pWire->GetCell(static_cast<int>(curves.size()) + 1);)
    curves.push_back({pEdge->GetCurve()->Transformed(iMotion), pEdge->GetOrientation()});
  return CreateWire(curves, m_srFactory);
}

ZORListPtrZORCell ZORBody::GetAllCells(int iDimension) const
{
  ZORListPtrZORCell cells;
  // Only the domain's own dimension matches: asking a wire for dimension 0 gives an empty list,
  // not its vertices.
  if (m_srDomain->GetDimension() != iDimension) return cells;
  for (int i = 1; i <= m_srDomain->GetNbCells(); ++i) cells.Append(m_srDomain->GetCell(i));
  return cells;
}

std::optional<ZORMathPoint> ZORBody::GetPoint() const
{
  if (m_srDomain->GetDimension() != 0) return std::nullopt;
  return static_cast<const ZORVertex*>(m_srDomain->GetCell(1))->GetPoint()->GetMathPoint();
}
