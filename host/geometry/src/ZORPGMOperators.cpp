/*
 * Offers measuring, locating and body-building operators on curves and wires. The creating
 * functions check their pointers and return null when one they need is missing; the work itself
 * waits for Run. The body builders share one operator class, which stores the construction as a
 * function and keeps its result.
 */
#include "ZORPGMOperators.h"

#include "ZORError.h"
#include "ZORFault.h"
#include "ZORHostMessages.h"

#include <algorithm>

namespace {

/// An operator has no result code: it reports any failure by throwing.
void ThrowIfFaulted(const char* iService)
{
  if (FAILED(ZORFault::Check(iService))) throw ZORError(ZORHostMessages::GeometricOperatorFailed);
}

} // namespace

double ZORPGMDynMassProperties1D::GetLength(ZORCrvParam iStart, ZORCrvParam iEnd) const
{
  // Parameters count as lengths along the curve, and each is clamped to it. On a curve of length
  // 10, from 4 to 15 gives 6, and from 8 to 3 gives -5.
  return std::clamp(iEnd, 0.0, m_srCurve->GetLength()) - std::clamp(iStart, 0.0, m_srCurve->GetLength());
}

std::unique_ptr<ZORPGMDynMassProperties1D> ZORPGMDynCreateMassProperties1D(ZORCurve* ipCurve)
{
  return ipCurve ? std::make_unique<ZORPGMDynMassProperties1D>(ipCurve) : nullptr;
}

// The limits are read from the curve at once, so the curve must not be null; ZORPGMCreateInclusion
// checks that.
ZORPGMInclusionPtCrv::ZORPGMInclusionPtCrv(const ZORMathPoint& iPoint, ZORCurve* ipCurve, double iTolerance)
    : m_point(iPoint), m_srCurve(ipCurve), m_tolerance(iTolerance), m_limits(ipCurve->GetLimits())
{}

void ZORPGMInclusionPtCrv::Run()
{
  ThrowIfFaulted("ZORPGMInclusionPtCrv::Run");
  m_solutions = m_srCurve->Locate(m_point, m_tolerance);
  // Places just past a limit stay: with limits 0 to 10 and a tolerance of 0.01, a solution at
  // 10.005 is kept and one at 10.02 is dropped.
  std::erase_if(m_solutions, [this](ZORCrvParam iParam) {
    return iParam < m_limits.low - m_tolerance || iParam > m_limits.high + m_tolerance;
  });
}

std::unique_ptr<ZORPGMInclusionPtCrv> ZORPGMCreateInclusion(ZORGeoFactory*, ZORSoftwareConfiguration*,
                                                            const ZORPoint* ipPoint, ZORCurve* ipCurve,
                                                            double iTolerance)
{
  if (!ipPoint || !ipCurve) return nullptr;
  return std::make_unique<ZORPGMInclusionPtCrv>(ipPoint->GetMathPoint(), ipCurve, iTolerance);
}

void ZORPGMMaxCurveCurvature::Run()
{
  ThrowIfFaulted("ZORPGMMaxCurveCurvature::Run");
  m_curvature = m_srCurve->GetMaxCurvature(m_limits);
}

std::unique_ptr<ZORPGMMaxCurveCurvature> ZORPGMCreateMaxCurveCurvature(ZORGeoFactory*, ZORSoftwareConfiguration*,
                                                                       ZORCurve* ipCurve, const ZORCrvLimits& iLimits)
{
  return ipCurve ? std::make_unique<ZORPGMMaxCurveCurvature>(ipCurve, iLimits) : nullptr;
}

void ZORPGMTopOperator::Run()
{
  ThrowIfFaulted("ZORPGMTopOperator::Run");
  m_srResult = m_build();
}

ZOROmxSR<ZORBody> ZORPGMTopOperator::GetResult()
{
  // Calling Run first is optional. A construction that gave null is tried again at the next call,
  // as null also marks a result not yet built.
  if (!m_srResult) Run();
  return m_srResult;
}

ZOROmxSR<ZORVertex> ZORPGMTopOperator::GetVertex()
{
  const ZOROmxSR<ZORBody> srBody = GetResult();
  // The cast gives null when the body's first cell is of another kind, such as an edge.
  return srBody ? dynamic_cast<ZORVertex*>(srBody->GetDomain(1)->GetCell(1)) : nullptr;
}

std::unique_ptr<ZORPGMTopOperator> ZORPGMCreateTopVertex(ZORGeoFactory* ipFactory, const ZORTopData* ipTopData,
                                                         ZORPoint* ipPoint)
{
  if (!ipFactory || !ipTopData || !ipPoint) return nullptr;
  // The function holds references to the factory and the point, because it may run long after this
  // call has returned.
  return std::make_unique<ZORPGMTopOperator>([srFactory = ZOROmxSR(ipFactory), srPoint = ZOROmxSR(ipPoint)] {
    return ZORBody::CreateVertex(ZORNew<ZORVertex>(srPoint.Get()), srFactory);
  });
}

std::unique_ptr<ZORPGMTopOperator> ZORPGMCreateTopWire(ZORGeoFactory* ipFactory, const ZORTopData* ipTopData,
                                                       const std::vector<ZOROrientedCurve>& iCurves)
{
  // An empty list passes this test and is left to CreateWire.
  const bool complete = std::ranges::all_of(iCurves, [](const ZOROrientedCurve& iCurve) { return iCurve.srCurve; });
  if (!ipFactory || !ipTopData || !complete) return nullptr;
  return std::make_unique<ZORPGMTopOperator>(
      [srFactory = ZOROmxSR(ipFactory), iCurves] { return ZORBody::CreateWire(iCurves, srFactory); });
}

std::unique_ptr<ZORPGMTopOperator> ZORHXMCreateBodyFromLengthOnWire(ZORGeoFactory* ipFactory,
                                                                    const ZORTopData* ipTopData, ZORWire* ipWire,
                                                                    const ZORVertex* ipFrom, double iLength)
{
  if (!ipFactory || !ipTopData || !ipWire) return nullptr;
  if (ipFrom != ipWire->GetFirstVertex() && ipFrom != ipWire->GetLastVertex()) return nullptr;

  // Lengths are turned to count from the first vertex: 3 from the last vertex of a wire of length
  // 10 becomes 7. If both ends are the same vertex, the length counts from the start.
  const double length = ipFrom == ipWire->GetFirstVertex() ? iLength : ipWire->GetLength() - iLength;
  return std::make_unique<ZORPGMTopOperator>([srFactory = ZOROmxSR(ipFactory), srWire = ZOROmxSR(ipWire), length] {
    const double tolerance = srFactory->GetResolution();
    // A length off the wire shows up as a null body after Run, not as a null operator.
    // Overshooting an end by up to the resolution is allowed.
    const bool onWire = length >= -tolerance && length <= srWire->GetLength() + tolerance;
    return onWire ? ZORBody::CreatePoint(srWire->PointAt(length), srFactory) : nullptr;
  });
}

HRESULT ZORPGMStaticGlobalRatio::ZORGRFromMathPoint(const ZORBody* ipBody, const ZORMathPoint& iPoint, double& oRatio)
{
  ZOR_FAULT_POINT("ZORPGMStaticGlobalRatio::ZORGRFromMathPoint");
  // On this failure oRatio is left as it was.
  if (!ipBody || !ipBody->GetWire() || !iPoint.IsFinite()) return E_FAIL;
  oRatio = ipBody->GetWire()->RatioOf(iPoint);
  return S_OK;
}
