/*
 * Treats a chain of spans as one curve whose places are lengths from its start. The running end
 * lengths turn such a place into a span and a length within it, and a tree of span boxes spares
 * projections the spans that lie too far off.
 */
#include "ZORCurve.h"

#include "ZORPieces.h"

ZORCurve::ZORCurve(std::vector<ZORSpan> iSpans) : m_spans(std::move(iSpans))
{
  std::vector<ZORMathBox> boxes;
  double length = 0.0;
  for (const ZORSpan& span : m_spans) {
    // Spans of 2, 3 and 4 store 2, 5 and 9, so place 6 lies 1 into the third.
    m_ends.push_back(length += span.GetLength());
    boxes.push_back(span.GetBox());
  }
  m_tree = ZORBoxTree(boxes);
}

ZORCurveState ZORCurve::Eval(ZORCrvParam iParam) const
{
  const std::size_t span = ZORPieceAt(m_ends, iParam);
  return m_spans[span].Eval(iParam - ZORPieceStart(m_ends, span));
}

ZORMathVector ZORCurve::Eval(ZORCrvParam iParam, ZORCrvEvalCommand iCommand) const
{
  const ZORCurveState state = Eval(iParam);
  return iCommand == ZORCrvEvalCommand::EvalFirstDerivative ? state.tangent : state.curvature;
}

ZORProjection ZORCurve::Project(const ZORMathPoint& iPoint) const
{
  return ZORNearestPiece(m_tree, iPoint, [&](std::size_t iSpan) { return m_ProjectOn(iSpan, iPoint); });
}

std::vector<ZORCrvParam> ZORCurve::Locate(const ZORMathPoint& iPoint, double iTolerance) const
{
  std::vector<ZORProjection> hits;
  // The point is searched as a box without size. The reach stays at the tolerance instead of
  // shrinking to the best hit, because every place within it is wanted.
  m_tree.Search({iPoint, iPoint}, iTolerance, [&](std::size_t iSpan) {
    if (const ZORProjection hit = m_ProjectOn(iSpan, iPoint); hit.distance <= iTolerance) hits.push_back(hit);
    return iTolerance;
  });
  // Hits arrive in the order of the tree walk, while the merging below compares each with the last
  // place kept.
  std::ranges::sort(hits, {}, &ZORProjection::length);

  // Neighbouring spans both report a place near their joint: the nearer one is right.
  std::vector<ZORCrvParam> places;
  double distance = HUGE_VAL;
  for (const ZORProjection& hit : hits) {
    // With a tolerance of 0.1, hits at 5.0 and 5.3 are closer than 0.4 and count as one place, and
    // the one nearer to the point stays.
    if (places.empty() || hit.length - places.back() > 4.0 * iTolerance)
      places.emplace_back();
    else if (hit.distance >= distance)
      continue;
    places.back() = hit.length;
    distance = hit.distance;
  }
  return places;
}

double ZORCurve::GetMaxCurvature(const ZORCrvLimits& iLimits) const
{
  if (iLimits.IsEmpty()) return 0.0;
  double curvature = 0.0;
  for (std::size_t span = ZORPieceAt(m_ends, iLimits.low); span < m_spans.size(); ++span) {
    const double start = ZORPieceStart(m_ends, span);
    // The limits are shifted to lengths within the span: for limits 1 to 6, a span that starts at
    // 2 is asked about -1 to 4.
    curvature = std::max(curvature, m_spans[span].GetMaxCurvature(iLimits.low - start, iLimits.high - start));
    if (m_ends[span] >= iLimits.high) break;
  }
  return curvature;
}

ZOROmxSR<ZORCurve> ZORCurve::Transformed(const ZORMathTransformation& iMotion) const
{
  std::vector<ZORSpan> spans = m_spans;
  for (ZORSpan& span : spans) span = span.Transformed(iMotion);
  // The constructor measures the moved spans again, so end lengths and boxes match them.
  return ZORNew<ZORCurve>(std::move(spans));
}

ZORProjection ZORCurve::m_ProjectOn(std::size_t iSpan, const ZORMathPoint& iPoint) const
{
  const double length = m_spans[iSpan].Project(iPoint);
  return {ZORPieceStart(m_ends, iSpan) + length, m_spans[iSpan].Eval(length).point.DistanceTo(iPoint)};
}
