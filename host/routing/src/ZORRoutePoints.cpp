/*
 * Creates points tied to ports or to points of other routes, finds the nodes that belong to an
 * axis system, and places a point where a line reaches a given distance from a sweep's curve. Port
 * and parallel points keep an input and a stored offset, and Build adds the two, so they can be
 * worked out again when the input moves. Creation follows one order: check, create, define,
 * update. CreatePOFPoint differs: it computes a place once and hands it to the geometry factory.
 */
#include "ZORBasicFeatures.h"
#include "ZORBody.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORL3gMdlServices.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

#include <cmath>

ZOR_REGISTER_LATE_TYPE("L3gPortPoint", "GSMPoint");
ZOR_REGISTER_LATE_TYPE("L3gParallelPoint", "GSMPoint");
ZOR_AT_LOAD(ZORIL3gParallelPoint::MetaObject() != nullptr);

namespace {

constexpr const char* portPointType = "L3gPortPoint";
constexpr const char* portAxisInput = "PortAxis";

/// A route point at offsets along the axes of a port's axis system. Millimetres.
class ZORPortPoint : public ZORPointFeature, public ZORIL3gGeomPortPoint {
public:
  ZORPortPoint() : ZORPointFeature(portPointType) {}
  ZORPortPoint(const ZORPortPoint& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORPointFeature(iOriginal), ZORIL3gGeomPortPoint(),
        m_offsets(this, iOriginal.m_offsets)
  {}

  void Define(const ZORBaseUnknown* ipPortAxis, const ZORMathVector& iOffsets)
  {
    SetInput(portAxisInput, ipPortAxis);
    Store(m_offsets, iOffsets);
  }

  HRESULT GetPortAxis(ZOROmxSR<ZORISpecObject>& osrPortAxis) const override
  {
    return ZORGive(Input(portAxisInput), osrPortAxis);
  }

  const ZORFeature* GetCarrier() const override { return Input(portAxisInput); }

protected:
  ZORShape Build() override
  {
    // Required supplies the axis system feature, but its result may be another shape, so the kind
    // is tested before the frame is used.
    const auto* pFrame = std::get_if<ZORMathAxis>(&Required(portAxisInput).Result());
    if (!pFrame) Fail(ZORMfErrUpdate::WrongInput);
    const ZORMathVector& offsets = m_offsets;
    return pFrame->GetOrigin() + offsets.GetX() * pFrame->GetFirstDirection() +
           offsets.GetY() * pFrame->GetSecondDirection() + offsets.GetZ() * pFrame->GetThirdDirection();
  }

private:
  ZORStored<ZORMathVector> m_offsets{this, "offsets"};
};

constexpr const char* referenceInput = "ReferencePoint";
constexpr const char* previousInput = "PreviousPoint";
constexpr const char* nextReferenceInput = "NextReferencePoint";

/// A route point at an offset from a point of another route. Millimetres.
class ZORParallelPoint : public ZORPointFeature, public ZORIL3gParallelPoint {
public:
  ZORParallelPoint() : ZORPointFeature("L3gParallelPoint") {}
  ZORParallelPoint(const ZORParallelPoint& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORPointFeature(iOriginal), ZORIL3gParallelPoint(),
        m_offset(this, iOriginal.m_offset)
  {}

  void Define(const ZORBaseUnknown* ipReferencePoint, const ZORMathVector& iOffset)
  {
    SetInput(referenceInput, ipReferencePoint);
    Store(m_offset, iOffset);
  }

  HRESULT GetReferencePoint(ZOROmxSR<ZORISpecObject>& osrReferencePoint) const override
  {
    return ZORGive(Input(referenceInput), osrReferencePoint);
  }

  // Changes what the point hangs on without moving it. A point at (100, 0, 0) given a reference at
  // (30, 0, 0) gets the offset (70, 0, 0). Both places must be known, so a point that has no
  // result yet is refused.
  HRESULT SetReferencePoint(const ZORISpecObject* ipReferencePoint) override
  {
    ZORFeature* pReference = ZORFeature::Of(ipReferencePoint);
    const auto reference = pReference ? ZORPointOf(pReference->Result()) : std::nullopt;
    const auto here = ZORPointOf(Result());
    if (!reference || !here) return E_INVALIDARG;
    SetInput(referenceInput, pReference);
    Store(m_offset, *here - *reference);
    return S_OK;
  }

  // Having no previous point is not an error: the result is S_OK with a null point, as in
  // GetNextPoint and GetNextReferencePoint.
  HRESULT GetPreviousPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const override
  {
    osrPoint = Input(previousInput);
    return S_OK;
  }

  HRESULT GetNextPoint(ZOROmxSR<ZORISpecObject>& osrPoint) const override
  {
    osrPoint.Reset();
    // Only the link to the previous point is stored, so the next one is searched among the
    // dependents. The input must be compared too, because a parallel point can also depend on this
    // one as its reference. If several name this point as previous, the first found is given.
    for (ZORFeature* pDependent : Dependents())
      if (ZOROmxQIPtr<ZORIL3gParallelPoint>(pDependent) && pDependent->Input(previousInput) == this) {
        osrPoint = pDependent;
        break;
      }
    return S_OK;
  }

  HRESULT SetPreviousPoint(const ZORISpecObject* ipPoint) override
  {
    ZORFeature* pPrevious = ZORFeature::Of(ipPoint);
    // A point cannot precede itself, and a null is refused here; ResetPreviousPoint is the way to
    // clear the link.
    if (!pPrevious || pPrevious == this || !ZOROmxQIPtr<ZORIL3gParallelPoint>(pPrevious)) return E_INVALIDARG;
    SetInput(previousInput, pPrevious);
    return S_OK;
  }

  HRESULT ResetPreviousPoint() override
  {
    SetInput(previousInput, nullptr);
    return S_OK;
  }

  HRESULT GetNextReferencePoint(ZOROmxSR<ZORISpecObject>& osrPoint) const override
  {
    osrPoint = Input(nextReferenceInput);
    return S_OK;
  }

  HRESULT SetNextReferencePoint(const ZORISpecObject* ipPoint) override
  {
    SetInput(nextReferenceInput, ipPoint);
    return S_OK;
  }

  HRESULT GetCoordinates(double oCoordinates[3]) const override
  {
    const auto here = ZORPointOf(Result());
    if (!here) return E_FAIL;
    oCoordinates[0] = here->GetX();
    oCoordinates[1] = here->GetY();
    oCoordinates[2] = here->GetZ();
    return S_OK;
  }

  HRESULT SetCoordinates(const double iCoordinates[3]) override
  {
    const ZORFeature* pReference = Input(referenceInput);
    const auto reference = pReference ? ZORPointOf(pReference->Result()) : std::nullopt;
    if (!reference) return E_FAIL;
    const ZORMathPoint place(iCoordinates[0], iCoordinates[1], iCoordinates[2]);
    if (!ZORIsStorable(place)) return E_INVALIDARG;
    // The given place is turned into an offset, since Build knows only that: with the reference at
    // (100, 0, 0), the place (150, 20, 0) is stored as (50, 20, 0). The update then brings the
    // result in line with it.
    Store(m_offset, place - *reference);
    TryUpdate();
    return S_OK;
  }

protected:
  ZORShape Build() override { return RequiredPoint(referenceInput) + m_offset.Get(); }

private:
  ZORStored<ZORMathVector> m_offset{this, "offset"};
};

} // namespace

HRESULT ZORL3gCreateParallelPoint(ZORISpecObject* ipReferencePoint, const ZORMathVector& iOffset,
                                  ZOROmxSR<ZORISpecObject>& osrPoint)
{
  osrPoint.Reset();
  ZORFeature* pReference = ZORFeature::Of(ipReferencePoint);
  // The reference must already have a point as its result, and a container, because the new point
  // is created there under its part.
  if (!pReference || !pReference->Container() || !ZORPointOf(pReference->Result()) || !ZORIsStorable(iOffset))
    return E_INVALIDARG;
  ZORFeatureContainer& container = *pReference->Container();
  const auto srPoint = container.Create<ZORParallelPoint>(&container.Part());
  srPoint->Define(pReference, iOffset);
  srPoint->TryUpdate();
  osrPoint = srPoint;
  return S_OK;
}

HRESULT ZORL3gCreatePortPoint(ZORISpecObject* ipRoute, const ZORRawColldouble& ilOffsets, ZORISpecObject* ipPortAxis,
                              ZOROmxSR<ZORISpecObject>& osrPoint)
{
  osrPoint.Reset();
  ZORFeature* pRoute = ZORFeature::Of(ipRoute);
  const ZORFeature* pAxis = ZORFeature::Of(ipPortAxis);
  if (!pRoute || !pAxis || !std::holds_alternative<ZORMathAxis>(pAxis->Result()) || ilOffsets.Size() != 3 ||
      !ZORIsStorable(ZORMathVector(ilOffsets[1], ilOffsets[2], ilOffsets[3])) ||
      pAxis->Container() != pRoute->Container())
    return E_INVALIDARG;

  const auto srPoint = pRoute->Container()->Create<ZORPortPoint>(pRoute);
  srPoint->Define(pAxis, {ilOffsets[1], ilOffsets[2], ilOffsets[3]});
  srPoint->TryUpdate();
  osrPoint = srPoint;
  return S_OK;
}

HRESULT ZORL3gMdlServices::GetNodeAxisSystem(const ZORBaseUnknown* ipNode, ZORBaseUnknown_var& ospAxisSystem)
{
  ospAxisSystem.Reset();
  if (const ZORIL3gGeomPortPoint_var spPortPoint = ipNode) {
    // The status of GetPortAxis is not looked at; the pointer tested at the end decides between
    // S_OK and E_FAIL.
    ZOROmxSR<ZORISpecObject> srAxis;
    spPortPoint->GetPortAxis(srAxis);
    ospAxisSystem = srAxis;
  } else if (const ZORFeature* pNode = ZORFeature::Of(ipNode);
             pNode && std::holds_alternative<ZORMathAxis>(pNode->Result())) {
    ospAxisSystem = ipNode;
  }
  return ospAxisSystem ? S_OK : E_FAIL;
}

// Finds the lowest node index at which the route meets an axis system, either as a node itself or
// through a port point that uses it. An oIndex of 0 means none was found.
HRESULT ZORL3gMdlServices::LocateAxisSystemNode(const ZORIL3dRoute* ipRoute, const ZORBaseUnknown* ipAxisSystem,
                                                int& oIndex)
{
  oIndex = 0;
  const ZORFeature* pAxis = ZORFeature::Of(ipAxisSystem);
  if (!ipRoute || !pAxis) return E_FAIL;
  ZORListValZORBaseUnknown_var lNodes;
  if (std::holds_alternative<ZORMathAxis>(pAxis->Result())) lNodes.Append(ipAxisSystem);
  pAxis->ListUsers(portPointType, lNodes);

  for (const ZORBaseUnknown* pNode : lNodes) {
    int index = 0;
    // Candidates come in no order of the route, so the smallest index is kept: 5 followed by 2
    // ends as 2. Candidates that the route does not locate are passed over.
    if (SUCCEEDED(ipRoute->LocateNode(pNode, index)) && index > 0 && (!oIndex || index < oIndex)) oIndex = index;
  }
  return oIndex ? S_OK : E_FAIL;
}

namespace {

/// The first length along the ray where it reaches that distance from the wire, from inside or outside; negative when
/// it never does. The distance to a wire changes no faster than the length along the ray, so steps of a fraction of
/// the radius find every crossing but those of rays that graze the surface.
double FirstCrossing(const ZORWire& iWire, const ZORMathPoint& iOrigin, const ZORMathVector& iDirection,
                     double idRadius)
{
  constexpr double fractionOfRadius = 0.125;
  constexpr int bisections = 60;
  const auto gap = [&](double idLength) { return iWire.Project(iOrigin + iDirection * idLength).distance - idRadius; };
  // Beyond this length every place of the ray is farther than the radius from the whole wire.
  const double farthest = iOrigin.DistanceTo(iWire.PointAt(0.0)) + iWire.GetLength() + idRadius;
  const double step = idRadius * fractionOfRadius;
  // The side at the origin is what a crossing is measured against, so one test serves rays that
  // enter and rays that leave.
  const bool bInside = gap(0.0) < 0.0;
  for (double low = 0.0; low < farthest; low += step) {
    double high = low + step;
    // With a radius of 100 the steps are 12.5. A ray leaving a straight wire squarely from a place
    // on it first differs at 100, so the interval to refine is 87.5 to 100.
    if ((gap(high) < 0.0) == bInside) continue;
    for (int i = 0; i < bisections; ++i) {
      // Halves the interval while low stays on the starting side and high on the other, so the
      // high returned lies at or just past the crossing.
      const double middle = 0.5 * (low + high);
      ((gap(middle) < 0.0) == bInside ? low : high) = middle;
    }
    return high;
  }
  return -1.0;
}

} // namespace

HRESULT ZORFluCreateGeoServices::CreatePOFPoint(ZORISpecObject* ipSweep, const ZORIKpxParm* ipDiameter,
                                                const ZORMathPoint& iFirst, const ZORMathPoint& iSecond,
                                                ZOROmxSR<ZORISpecObject>& osrPoint)
{
  osrPoint.Reset();
  const auto* pSweep = ZORFeature::As<ZORMainSweep>(ipSweep);
  if (!pSweep || !ipDiameter || iFirst.DistanceTo(iSecond) <= 0.0) return E_INVALIDARG;
  // The parameter is in metres and the wire in millimetres: a diameter of 0.2 gives a radius of
  // 100. The radius must be above zero, because FirstCrossing takes its step from it and would not
  // advance otherwise.
  const double radius = 0.5 * ipDiameter->AsReal() * ZORMillimetresPerMetre;
  if (!(radius > 0.0)) return E_INVALIDARG;
  const ZORFeature* pCurve = pSweep->GetCurve();
  const ZOROmxSR<ZORBody> srBody = pCurve ? pCurve->ResultBody() : nullptr;
  const ZORWire* pWire = srBody ? srBody->GetWire() : nullptr;
  if (!pWire) return E_FAIL;

  // Scaled to length one, so that a length along the ray is a true distance, which the step size
  // and the search limit in FirstCrossing depend on.
  const ZORMathVector direction = (iSecond - iFirst) * (1.0 / iFirst.DistanceTo(iSecond));
  const double length = FirstCrossing(*pWire, iFirst, direction, radius);
  // The ray starts at iFirst and runs on beyond iSecond, so the point may lie past the second
  // place; places behind the first are not searched.
  if (length < 0.0) return E_FAIL;
  ZORFeatureContainer& container = *pSweep->Container();
  const ZOROmxQIPtr<ZORIL3dGeometryFactory> qiFactory(&container);
  if (!qiFactory) return E_FAIL;
  return qiFactory->CreatePoint(iFirst + direction * length, &container.Part(), osrPoint, 0, 1);
}
