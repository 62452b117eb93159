/*
 * Makes points and curves for the session's factory or for a container with its own resolution,
 * and answers input it cannot use with null.
 */
#include "ZORGeoFactory.h"

#include "ZORFlexCurveSolver.h"
#include "ZORSession.h"

namespace {

struct SessionGeometry {
  ZOROmxSR<ZORGeoFactory> srFactory = ZORNew<ZORGeoFactory>();
};

} // namespace

ZORGeoFactory* ZORGeoFactory::OfSession()
{
  return ZORSession::Store<SessionGeometry>().srFactory;
}

ZOROmxSR<ZORCartesianPoint> ZORGeoFactory::CreateCartesianPoint(const ZORMathPoint& iPoint) const
{
  return iPoint.IsFinite() ? ZORNew<ZORCartesianPoint>(iPoint) : nullptr;
}

ZOROmxSR<ZORCurve> ZORGeoFactory::CreateCurveThroughPoints(const ZORMathSetOfPointsND& iPoints) const
{
  std::vector<ZORFlexPoint> points;
  for (const ZORMathPoint& point : iPoints) points.push_back({point});
  // The solver returns a wire body, of which the first cell's curve is handed out; without a body
  // the result is null.
  const ZOROmxSR<ZORBody> srBody = ZORSolveFlexCurve(points, ZORFlexTarget::Slack, 0.0).srBody;
  return srBody ? srBody->GetWire()->GetCell(1)->GetCurve() : nullptr;
}

void ZORGeoFactory::Remove(ZORBody* ipBody) const
{
  if (ipBody && ipBody->GetContainer() == this) ipBody->m_srFactory.Reset();
}

ZORGeoFactory* ZORCreateHXMContainer(double iResolution)
{
  // The comparison also turns away NaN. The caller holds the new container until
  // ZORCloseHXMContainer adopts and releases it.
  return iResolution > 0.0 ? new ZORGeoFactory(iResolution) : nullptr;
}

void ZORCloseHXMContainer(ZORGeoFactory* ipContainer)
{
  ZORAdopt(ipContainer).Reset();
}
