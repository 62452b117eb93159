/*
 * Measures wire bodies, finds points and tangents on them, and makes vertices from points. The
 * methods share no state: each takes the container it works in from the body or receives it as a
 * factory. Wires are handled edge by edge through their cells of dimension 1, except where an
 * operator walks the wire from its first vertex. Depending on the method, a failure shows as a
 * result code or as a default point.
 */
#include "ZORError.h"
#include "ZORIFluCoreGeometry.h"
#include "ZORKelvoModule.h"
#include "ZORPGMOperators.h"
#include "ZORTrace.h"
#include "ZORYraTopoServices.h"

class ZOREFluCoreGeometry : public ZORIFluCoreGeometry {
  ZOR_DECLARE_CLASS(ZOREFluCoreGeometry);

  HRESULT GetWireBodyLength(ZORBody* ipBody, double& odLength, int iFlag) override;
  ZORMathPoint GetPointAtLengthOnWire(ZORBody* ipBody, double idLength) override;
  HRESULT GetTangentAtPointOnWire(ZORBody* ipWireBody, ZORVertex* ipVertexOnWire, int iMode, ZORMathVector& oTangent,
                                  ZORMathVector& oSecondDirection, double& odParameter) override;
  HRESULT CreateVertexFromPoint(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint, ZOROmxSR<ZORBody>& osrBody,
                                ZOROmxSR<ZORVertex>& osrVertex) override;

private:
  static HRESULT m_PGMWireBodyLength(const ZORBody& iBody, double& iodLength);
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluCoreGeometry, ZORIFluCoreGeometry, CodeExtension, "PipRigidMainSuperSweep",
                        "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREFluCoreGeometry, ZORIFluCoreGeometry)

namespace {

/// None when the curve misses the point, passes it more than once, or cannot be searched.
std::optional<ZORCrvParam> ParamOnCurve(ZORGeoFactory& iFactory, ZORSoftwareConfiguration* ipConfiguration,
                                        const ZORPoint* ipPoint, ZORCurve* ipCurve)
{
  // The container's own resolution is the tolerance for deciding whether the point lies on the
  // curve.
  const auto pInclusion = ZORPGMCreateInclusion(&iFactory, ipConfiguration, ipPoint, ipCurve, iFactory.GetResolution());
  if (!pInclusion) return std::nullopt;
  try {
    const HXMTkCompatCtx context;
    // The limits are those of the curve, not of the edge, so the search covers the curve's whole
    // range.
    pInclusion->SetLimits(ipCurve->GetLimits());
    pInclusion->Run();
  } catch (const ZORError&) {
    return std::nullopt;
  }
  // Exactly one hit is accepted. With two, as where a curve crosses itself, there would be no
  // single parameter at which to evaluate the tangent.
  if (pInclusion->GetNumberOfPoints() != 1 || !pInclusion->IsIncluded()) return std::nullopt;
  return pInclusion->GetParam();
}

/// None unless the vertex is the one that ends the edge.
std::optional<ZORCrvParam> ParamAtEnd(const ZOREdge& iEdge, const ZORVertex& iVertex)
{
  if (FAILED(iVertex.IsEqual(iEdge.GetSecondVertex()))) return std::nullopt;
  ZORCrvParam first = 0.0;
  ZORCrvParam second = 0.0;
  // The call yields the parameters of both vertices, but only the one at the second vertex is
  // wanted.
  iEdge.GetVerticesParams(first, second);
  return second;
}

} // namespace

HRESULT ZOREFluCoreGeometry::GetWireBodyLength(ZORBody* ipBody, double& odLength, int)
{
  ZOR_RETURN_IF(!ipBody, E_INVALIDARG);
  // Cleared first because the helper adds to the value it is given.
  odLength = 0.0;
  return m_PGMWireBodyLength(*ipBody, odLength);
}

HRESULT ZOREFluCoreGeometry::m_PGMWireBodyLength(const ZORBody& iBody, double& iodLength)
{
  const ZORListPtrZORCell cells = iBody.GetAllCells(1);
  // A body without edges gives S_FALSE and a length of 0, which sets it apart from a body whose
  // edges cannot be measured, for which the result is E_FAIL.
  if (cells.IsEmpty()) return S_FALSE;

  for (const ZORCell* pCell : cells) {
    const auto* pEdge = dynamic_cast<const ZOREdge*>(pCell);
    const auto pMassProperties = ZORPGMDynCreateMassProperties1D(pEdge ? pEdge->GetCurve() : nullptr);
    // A cell that is no edge, or whose curve cannot be measured, is left out of the sum without
    // failing the call.
    if (!pEdge || !pMassProperties) continue;
    ZORCrvParam first = 0.0;
    ZORCrvParam second = 0.0;
    pEdge->GetVerticesParams(first, second);
    // The length between the two parameters may come out negative, so its size is added: edges of
    // 40 and -60 make 100, not -20.
    iodLength += std::abs(pMassProperties->GetLength(first, second));
  }
  return iodLength > 0.0 ? S_OK : E_FAIL;
}

ZORMathPoint ZOREFluCoreGeometry::GetPointAtLengthOnWire(ZORBody* ipBody, double idLength)
{
  const ZOROmxSR<ZORGeoFactory> srFactory = ipBody ? ipBody->GetContainer() : nullptr;
  // There is no result code, so a null body, a missing wire or a failed operator gives a
  // default-constructed point.
  if (!srFactory) return {};
  auto* pWire = dynamic_cast<ZORWire*>(ipBody->GetDomain(1));
  if (!pWire) return {};

  const ZORTopData topData(ZORNew<ZORSoftwareConfiguration>());
  const auto pOperator =
      ZORHXMCreateBodyFromLengthOnWire(srFactory, &topData, pWire, pWire->GetFirstVertex(), idLength);
  const ZOROmxSR<ZORBody> srResult = pOperator ? pOperator->GetResult() : nullptr;
  if (!srResult) return {};

  ZORMathPoint point;
  ZORYraTopoServices::GetTopoMathPoint(srResult, point);
  // The operator builds its result in the same container as the wire. The body is removed once its
  // point has been read, or each call would leave one behind.
  srFactory->Remove(srResult);
  return point;
}

HRESULT ZOREFluCoreGeometry::GetTangentAtPointOnWire(ZORBody* ipWireBody, ZORVertex* ipVertexOnWire, int iMode,
                                                     ZORMathVector& oTangent, ZORMathVector& oSecondDirection,
                                                     double& odParameter)
{
  ZOR_RETURN_IF(!ipWireBody || !ipVertexOnWire, E_INVALIDARG);
  const ZOROmxSR<ZORGeoFactory> srGeoFact = ipWireBody->GetContainer();
  ZOR_RETURN_IF(!srGeoFact, E_INVALIDARG);
  const ZOROmxSR<ZORPoint> srRefPoint = ipVertexOnWire->GetPoint();
  ZOR_RETURN_IF(!srRefPoint, E_INVALIDARG);

  const auto srConfiguration = ZORNew<ZORSoftwareConfiguration>();
  // The first edge that yields a parameter decides the result, so where two edges qualify, the
  // order of the cells matters.
  for (const ZORCell* pCell : ipWireBody->GetAllCells(1)) {
    const auto* pEdge = dynamic_cast<const ZOREdge*>(pCell);
    ZORCurve* pCurve = pEdge ? pEdge->GetCurve() : nullptr;
    if (!pCurve) continue;

    // Stays empty for a mode that is neither of the two below. Each edge is then passed over and
    // the call ends in E_FAIL with the outputs untouched.
    std::optional<ZORCrvParam> param;
    if (iMode == LiesOnCurve) param = ParamOnCurve(*srGeoFact, srConfiguration, srRefPoint, pCurve);
    if (iMode == EndsEdge) param = ParamAtEnd(*pEdge, *ipVertexOnWire);
    if (!param) continue;

    // Both derivatives are turned into directions, so the outputs tell where the curve heads and
    // bends but not how strongly.
    oTangent = ZORMathDirection(pCurve->Eval(*param, ZORCrvEvalCommand::EvalFirstDerivative));
    oSecondDirection = ZORMathDirection(pCurve->Eval(*param, ZORCrvEvalCommand::EvalSecondDerivative));
    odParameter = *param;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZOREFluCoreGeometry::CreateVertexFromPoint(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint,
                                                   ZOROmxSR<ZORBody>& osrBody, ZOROmxSR<ZORVertex>& osrVertex)
{
  if (!ipFactory) return E_FAIL;
  try {
    const HXMTkCompatCtx context;
    const ZORTopData topData(ZORNew<ZORSoftwareConfiguration>());
    const auto pOperator = ZORPGMCreateTopVertex(ipFactory, &topData, ipFactory->CreateCartesianPoint(iPoint));
    if (!pOperator) return E_FAIL;
    pOperator->Run();
    // The outputs are set only after the run has succeeded, so an error thrown by the operator
    // leaves them as they were.
    osrBody = pOperator->GetResult();
    osrVertex = pOperator->GetVertex();
    return S_OK;
  } catch (const ZORError&) {
    return E_FAIL;
  }
}
