/*
 * Answers geometric questions about a flexible curve: its directions at a point, its smallest bend
 * radius, and the body or point behind a feature. Directions are addressed by the position of a
 * spline point, counted from 1. The bend radius comes from locating the spline's first and last
 * points on the edges of the result body and taking the highest curvature between them. Platform
 * errors are caught and turned into a failure or into a neutral value.
 */
#include "ZOREFluFlexCurveServices.h"

#include "ZORError.h"
#include "ZORIGSMSpline.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPrdObject.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORPGMOperators.h"
#include "ZORYraGeometryServices.h"

namespace {

// Stands for "no bend" and is what ComputeMinimumBendRadius leaves in its output on each failure.
constexpr double noRadius = 1.0e12;
// Curvature per millimetre at or below which a curve counts as straight; it corresponds to a
// radius of 1000 metres.
constexpr double straightCurvature = 1e-06;

// A spline with a single point has no tangent, so even index 1 is refused there.
bool HasTangentAt(int iIndex, int iSize)
{
  return iSize >= 2 && iIndex >= 1 && iIndex <= iSize;
}

/// Measures the curves of a body. A platform error counts as no answer.
struct CurveProbe {
  ZORGeoFactory* pFactory;
  ZORSoftwareConfiguration* pConfiguration;

  // Gives the parameter of the point on the curve, searched within the curve's own limits. The
  // optional keeps a parameter of 0 apart from a point that is not on the curve.
  std::optional<ZORCrvParam> Locate(const ZORPoint* ipPoint, ZORCurve* ipCurve) const
  {
    const double tolerance = pFactory ? pFactory->GetResolution() : ZORResolution;
    const auto pInclusion = ZORPGMCreateInclusion(pFactory, pConfiguration, ipPoint, ipCurve, tolerance);
    if (!pInclusion) return std::nullopt;
    try {
      const HXMTkCompatCtx context;
      pInclusion->SetLimits(ipCurve->GetLimits());
      pInclusion->Run();
      return pInclusion->IsIncluded() ? std::optional(pInclusion->GetParam()) : std::nullopt;
    } catch (const ZORError&) {
      return std::nullopt;
    }
  }

  // An error yields 0, which cannot raise the maximum that MaxCurvatureBetween collects.
  double MaxCurvature(ZORCurve* ipCurve, const ZORCrvLimits& iRange) const
  {
    try {
      const HXMTkCompatCtx context;
      const auto pOperator = ZORPGMCreateMaxCurveCurvature(pFactory, pConfiguration, ipCurve, iRange);
      if (!pOperator) return 0.0;
      pOperator->Run();
      return pOperator->GetMaxCurvature();
    } catch (const ZORError&) {
      return 0.0;
    }
  }

  // Walks the edges in the order the body lists them and relies on that order running from start
  // to end. With the start at 0.3 on the first of three edges and the end at 0.6 on the third, it
  // measures the first from 0.3 to its high limit, the second whole, and the third from its low
  // limit to 0.6, then stops.
  double MaxCurvatureBetween(const ZORBody& iBody, const ZORPoint* ipStart, const ZORPoint* ipEnd) const
  {
    double curvature = 0.0;
    bool bInside = false;
    for (const ZORCell* pCell : iBody.GetAllCells(1)) {
      const ZOROmxQIPtr<ZORCurve> qiCurve(pCell->GetGeometry());
      if (!qiCurve) continue;
      const auto start = Locate(ipStart, qiCurve);
      const auto end = Locate(ipEnd, qiCurve);

      const ZORCrvLimits limits = qiCurve->GetLimits();
      ZORCrvLimits range;
      if (start || end || bInside) range = {start.value_or(limits.low), end.value_or(limits.high)};
      curvature = std::max(curvature, MaxCurvature(qiCurve, range));
      if (start && !end) bInside = true;
      if (end && !start) break;
    }
    return curvature;
  }
};

} // namespace

HRESULT ZOREFluFlexCurveServices::GetAlignmentDirection(ZORBaseUnknown* ipMovable, const ZORISpecObject_var& ispCurve,
                                                        const int& iIndex, ZORMathDirection& oDirection)
{
  const ZORIGSMSpline_var spSpline = ispCurve;
  int size = 0;
  // An index out of range fails here, whereas GetTangentDirection and RemoveTangentDirection
  // answer S_OK for it.
  if (!spSpline || FAILED(spSpline->GetSize(size)) || !HasTangentAt(iIndex, size)) return E_FAIL;

  try {
    const HXMTkCompatCtx context;
    ZORISpecObject_var spPoint;
    ZOR_TRY(spSpline->GetPoint(iIndex, spPoint));
    // S_OK does not prove that a direction was written, so the caller should give oDirection a
    // value beforehand.
    if (!spPoint) return S_OK;
    const HRESULT hr = ZORYraGeometryServices::GetTangentAtPoint(ispCurve, spPoint, oDirection);

    ZORMathTransformation position;
    // The tangent is moved by the movable's position; without a movable the transformation keeps
    // its initial value.
    if (const ZOROmxQIPtr<ZORIFluMovable> qiMovable = ipMovable) qiMovable->GetPosition(position, true);
    oDirection = position * oDirection;
    // Only the direction at the first point is reversed; at the other points it keeps the sense of
    // the tangent.
    if (iIndex == 1) oDirection = -oDirection;
    return hr;
  } catch (const ZORError&) {
    return E_FAIL;
  }
}

HRESULT ZOREFluFlexCurveServices::GetTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex,
                                                      ZORMathDirection& oDirection)
{
  const ZORIGSMSpline_var spSpline = ispCurve;
  if (!spSpline) return E_FAIL;
  int size = 0;
  ZOR_TRY(spSpline->GetSize(size));
  // This reads the direction stored on the spline and does not evaluate the curve. When none is
  // stored, or the index is out of range, oDirection stays as it was and the answer is S_OK.
  if (!HasTangentAt(iIndex, size)) return S_OK;

  ZORIGSMDirection_var spDirection;
  ZOR_TRY(spSpline->GetDirection(iIndex, spDirection));
  if (!spDirection) return S_OK;
  ZORMathVector components;
  ZOR_TRY(spDirection->GetCoordinates(components));
  oDirection = components;
  return S_OK;
}

HRESULT ZOREFluFlexCurveServices::RemoveTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex)
{
  const ZORIGSMSpline_var spSpline = ispCurve;
  if (!spSpline) return E_FAIL;
  int size = 0;
  ZOR_TRY(spSpline->GetSize(size));
  return HasTangentAt(iIndex, size) ? spSpline->RemoveDirection(iIndex) : S_OK;
}

HRESULT ZOREFluFlexCurveServices::ComputeMinimumBendRadius(ZORISpecObject* ipCurve, double& odRadius)
{
  odRadius = noRadius;
  if (!ipCurve) return E_INVALIDARG;
  ZOROmxSR<ZORSoftwareConfiguration> srConfiguration;
  ZORMfAlgoConfigServices::GetConfiguration(ipCurve, srConfiguration);
  const ZORIGeometricalElement_var spElement = ipCurve;
  const ZOROmxSR<ZORBody> srBody = spElement ? spElement->ResultBody() : nullptr;
  if (!ZORPGMTopTools::IsAHXMExactTopology(srBody)) return E_FAIL;

  const ZORIGSMSpline_var spSpline = ipCurve;
  int size = -1;
  if (!spSpline || FAILED(spSpline->GetSize(size))) return E_FAIL;
  ZORISpecObject_var spFirst;
  ZORISpecObject_var spLast;
  // The results of both calls can be ignored, because a point that was not delivered gives a null
  // geometry point and ends in E_FAIL below.
  spSpline->GetPoint(1, spFirst);
  spSpline->GetPoint(size, spLast);
  const ZORPoint_var spStart = GetZORPoint(spFirst);
  const ZORPoint_var spEnd = GetZORPoint(spLast);
  if (!spStart || !spEnd) return E_FAIL;

  const double curvature =
      CurveProbe{srBody->GetContainer(), srConfiguration}.MaxCurvatureBetween(*srBody, spStart, spEnd);
  // This also catches a curvature of 0 after failed measurements and keeps the division below away
  // from zero.
  if (curvature <= straightCurvature) return E_FAIL;
  // Curvature is per millimetre and the radius in metres: 0.01 gives 1 / (0.01 * 1000) = 0.1.
  odRadius = 1.0 / (curvature * ZORMillimetresPerMetre);
  return S_OK;
}

ZORBody_var ZOREFluFlexCurveServices::GetZORBody(const ZORISpecObject_var& ispFeature)
{
  // A geometrical element is answered by its result body even when that is null; the boundary
  // representation serves only features that are no such element.
  if (const ZORIGeometricalElement_var spElement = ispFeature) return spElement->ResultBody();
  const ZORIMfBRep_var spBoundary = ispFeature;
  return spBoundary ? spBoundary->GetBody() : nullptr;
}

ZORPoint_var ZOREFluFlexCurveServices::GetZORPoint(const ZORISpecObject_var& ispFeature)
{
  // Takes the geometry of the first cell in the first domain, both counted from 1. A missing body,
  // domain or cell gives null.
  const ZORBody_var spBody = GetZORBody(ispFeature);
  const ZORDomain* pDomain = spBody ? spBody->GetDomain(1) : nullptr;
  const ZORCell* pCell = pDomain ? pDomain->GetCell(1) : nullptr;
  return pCell ? pCell->GetGeometry() : nullptr;
}
