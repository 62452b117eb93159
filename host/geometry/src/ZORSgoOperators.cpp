/*
 * Wraps the flexible curve solver in an operator that is set up first and then run. The factory
 * turns bodies into representations, route points refer to those, and the operator's Run reads a
 * position and perhaps a tangent from each before it calls the solver. Setters report bad values
 * by result code, while an injected or reported fault in Run or GetResult is thrown.
 */
#include "ZORSgoOperators.h"

#include "ZORError.h"
#include "ZORFault.h"
#include "ZORFlexCurveSolver.h"
#include "ZORHostMessages.h"
#include "ZORWire.h"

#include <cmath>

namespace {

class GeomRep : public ZORISgoGeomRep {
public:
  explicit GeomRep(ZORBody* ipBody) : m_srBody(ipBody) {}
  ZOROmxSR<ZORBody> GetBody() const override { return m_srBody; }

private:
  ZOROmxSR<ZORBody> m_srBody;
};

/// The tangent of a wire at the place nearest to a point, in the wire's sense.
std::optional<ZORMathDirection> TangentNear(const ZORBody* ipBody, const ZORMathPoint& iPoint)
{
  // No tangent is given for a missing body, a body without a wire, or a place where the wire's
  // tangent is zero.
  const ZORWire* pWire = ipBody ? ipBody->GetWire() : nullptr;
  if (!pWire) return std::nullopt;
  const ZORMathVector tangent = pWire->TangentAt(pWire->Project(iPoint).length);
  if (tangent.SquareNorm() == 0.0) return std::nullopt;
  return ZORMathDirection(tangent);
}

class FlexibleCurveOperator : public ZORISgoGeomRepFlexibleCurveOperator {
public:
  FlexibleCurveOperator(ZORGeoFactory* ipFactory, const ZORListPtrZORSgoRoutePoint& ilRoutePoints)
      : m_srFactory(ipFactory), m_lRoutePoints(ilRoutePoints)
  {}

  HRESULT SetBuildMode(int iMode) override
  {
    // Mode 1 makes Run aim at the slack and mode 2 at the length. Both values are kept, so mode
    // and values can be set in any order.
    if (iMode != 1 && iMode != 2) return E_INVALIDARG;
    m_target = iMode == 1 ? ZORFlexTarget::Slack : ZORFlexTarget::Length;
    return S_OK;
  }

  HRESULT SetSlack(double iSlack) override
  {
    // Infinity and NaN are refused and the former value stays; a negative slack is accepted.
    if (!std::isfinite(iSlack)) return E_INVALIDARG;
    m_slack = iSlack;
    return S_OK;
  }

  HRESULT SetLength(double iMetres) override
  {
    if (!std::isfinite(iMetres)) return E_INVALIDARG;
    // Lengths arrive in metres but the solver works in millimetres, so 1.5 is kept as 1500.
    m_length = iMetres * ZORMillimetresPerMetre;
    return S_OK;
  }

  HRESULT SetMinBendRadius(double iRadius, bool, int) override
  {
    // Written as a negation so that NaN is refused along with negative radii.
    if (!(iRadius >= 0.0)) return E_INVALIDARG;
    m_minBendRadius = iRadius;
    return S_OK;
  }

  HRESULT Run(int) override
  {
    if (FAILED(ZORFault::Check("ZORISgoGeomRepFlexibleCurveOperator::Run")))
      ZORError(ZORHostMessages::CurveNotComputed).Throw();
    // Cleared before the points are read, so that after a failure GetResult gives null and not the
    // curve of an earlier run.
    m_srResult = nullptr;
    std::vector<ZORFlexPoint> lPoints;
    for (const ZORSgoRoutePoint* pRoutePoint : m_lRoutePoints) {
      const ZOROmxSR<ZORBody> srPointBody =
          pRoutePoint && pRoutePoint->pointRep ? pRoutePoint->pointRep->GetBody() : nullptr;
      const std::optional<ZORMathPoint> position = srPointBody ? srPointBody->GetPoint() : std::nullopt;
      // One point without a position fails the whole run, since leaving it out would change the
      // route.
      if (!position) return E_FAIL;
      ZORFlexPoint& point = lPoints.emplace_back(ZORFlexPoint{*position});
      if (pRoutePoint->tangentRep) {
        // The tangent is taken where the wire passes nearest to the point. If none is found there,
        // the point stays in the route with its direction free.
        point.tangent = TangentNear(pRoutePoint->tangentRep->GetBody(), *position);
        if (point.tangent && pRoutePoint->tangentReversed)
          point.tangent = ZORMathDirection(-ZORMathVector(*point.tangent));
      }
      if (pRoutePoint->ignoreSlack) point.mode = ZORSliceMode::IgnoreSlack;
    }
    const double value = m_target == ZORFlexTarget::Slack ? m_slack : m_length;
    const ZORFlexCurve curve = ZORSolveFlexCurve(lPoints, m_target, value, m_srFactory);
    // Both are required: a body that comes with another status is not passed on.
    if (curve.status != ZORFlexStatus::Done || !curve.srBody) return E_FAIL;
    m_srResult = curve.srBody;
    return S_OK;
  }

  ZOROmxSR<ZORBody> GetResult(bool) override
  {
    if (FAILED(ZORFault::Check("ZORISgoGeomRepFlexibleCurveOperator::GetResult")))
      ZORError(ZORHostMessages::CurveNotRead).Throw();
    return m_srResult;
  }

private:
  ZOROmxSR<ZORGeoFactory> m_srFactory;
  ZORListPtrZORSgoRoutePoint m_lRoutePoints;
  ZORFlexTarget m_target = ZORFlexTarget::Slack;
  double m_slack = 0.0;
  double m_length = 0.0;
  double m_minBendRadius = 0.0;
  ZOROmxSR<ZORBody> m_srResult;
};

class GeomRepFactory : public ZORISgoGeomRepFactory {
public:
  ZOROmxSR<ZORISgoGeomRep> CreateGeomRepFromBody(ZORBody* ipBody) const override
  {
    if (!ipBody) return nullptr;
    return ZORNew<GeomRep>(ipBody);
  }

  ZORBaseUnknown_var CreateFlexibleCurveOperator(ZORGeoFactory* ipFactory, ZORTopData* ipTopData, int iKind,
                                                 const ZORListPtrZORSgoRoutePoint& ilRoutePoints) const override
  {
    // Kinds 0 and 4 yield the same operator, and any other kind gives null.
    if (!ipFactory || !ipTopData || (iKind != 0 && iKind != 4)) return nullptr;
    return ZORNew<FlexibleCurveOperator>(ipFactory, ilRoutePoints);
  }
};

} // namespace

ZORBaseUnknown_var ZORSgoOperatorServices::GetSharedGeomOperatorsFactory()
{
  if (FAILED(ZORFault::Check("ZORSgoOperatorServices::GetSharedGeomOperatorsFactory"))) return nullptr;
  // A new factory is made at each call; it has no fields, so it does not matter which one a caller
  // holds.
  return ZORNew<GeomRepFactory>();
}
