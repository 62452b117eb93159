/*
 * Computes points placed on a curve or a plane, and lines drawn at an angle to a curve. Define
 * links the input features and creates the parameters, the accessors hand out or replace those
 * parameters, and Build combines both into a shape at update. Lengths are given in millimetres,
 * stored in metres and read back in millimetres for the geometry; angles are in radians
 * throughout. An input shape of an unusable kind fails the update.
 */
#include "ZORCurvePoints.h"

#include "ZORRegistration.h"

ZOR_REGISTER_LATE_TYPE("GSMPointOnCurve", "GSMPoint");
ZOR_REGISTER_LATE_TYPE("GSMPointOnPlane", "GSMPoint");

namespace {

/// Gives a feature parameters by name, all or none.
HRESULT SetParameters(ZORFeature& ioFeature, std::initializer_list<std::pair<const char*, ZORIKpxParm*>> iParameters)
{
  // All pointers are checked before the first one is bound, so a valid H with a null V changes
  // neither.
  for (const auto& [name, pParameter] : iParameters)
    if (!pParameter) return E_INVALIDARG;
  for (const auto& [name, pParameter] : iParameters) ioFeature.SetParameter(name, pParameter);
  return S_OK;
}

} // namespace

std::optional<ZORMathDirection> ZORTangentNear(const ZORShape& iCurve, const ZORMathPoint& iPoint)
{
  // A line has one direction everywhere, so the point plays no part. On a wire, the point is
  // projected and the tangent is taken at the length found there.
  if (const auto* pLine = std::get_if<ZORLineShape>(&iCurve)) return pLine->line.GetDirection();
  if (const ZORWire* pWire = ZORWireOf(iCurve)) return pWire->TangentAt(pWire->Project(iPoint).length);
  return std::nullopt;
}

void ZORPointOnCurve::Define(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipReferencePoint, double idLength)
{
  SetInput("Curve", ipCurve);
  SetInput("Reference", ipReferencePoint);
  // A length of 250 is stored as 0.25.
  AddParameter("Length", ZORKpx::LengthType, idLength / ZORMillimetresPerMetre);
}

HRESULT ZORPointOnCurve::GetCurve(ZORISpecObject_var& ospCurve) const
{
  return ZORGive(Input("Curve"), ospCurve);
}

HRESULT ZORPointOnCurve::GetReferencePoint(ZORISpecObject_var& ospPoint) const
{
  // Null is a valid answer: without a reference, the length counts from the start of the curve.
  ospPoint = Input("Reference");
  return S_OK;
}

HRESULT ZORPointOnCurve::SetReferencePoint(const ZORISpecObject* ipPoint)
{
  SetInput("Reference", ipPoint);
  return S_OK;
}

HRESULT ZORPointOnCurve::GetLength(ZORIKpxParm_var& ospLength) const
{
  return ZORGive(Parameter("Length"), ospLength);
}

HRESULT ZORPointOnCurve::SetLength(ZORIKpxParm* ipLength)
{
  // The given parameter itself is bound, not a copy of its value, so the caller and this point
  // share it from here on.
  return SetParameters(*this, {{"Length", ipLength}});
}

ZORShape ZORPointOnCurve::Build()
{
  const ZORShape& curve = Required("Curve").Result();
  // The list is tested rather than Input, which is also null for a feature that is gone. Such a
  // reference still goes to RequiredPoint, and the point does not jump to the start of the curve.
  const bool bFromStart = Inputs("Reference").empty();
  const double length = Millimetres("Length");

  if (const auto* pLine = std::get_if<ZORLineShape>(&curve)) {
    const ZORMathLine& line = pLine->line;
    // The line's end is not a limit here. With a start of 20, a length of 50 gives the place at
    // 70, even if the line ends at 60.
    const ZORMathPoint from = bFromStart ? line.PointAt(pLine->start) : line.Project(RequiredPoint("Reference"));
    return from + line.GetDirection() * length;
  }
  const ZORWire* pWire = ZORWireOf(curve);
  if (!pWire) Fail(ZORMfErrUpdate::WrongInput);
  // On a wire the place must lie within its length, give or take the resolution. If the reference
  // projects at 30 on a wire of length 100, a length of 80 gives 110 and fails, as does -40, which
  // gives -10.
  const double place = length + (bFromStart ? 0.0 : pWire->Project(RequiredPoint("Reference")).length);
  if (place < -ZORResolution || place > pWire->GetLength() + ZORResolution) Fail(ZORMfErrUpdate::OffCurve);
  return pWire->PointAt(place);
}

void ZORPointOnPlane::Define(const ZORBaseUnknown* ipPlane, double idH, double idV)
{
  SetInput("Plane", ipPlane);
  AddParameter("H", ZORKpx::LengthType, idH / ZORMillimetresPerMetre);
  AddParameter("V", ZORKpx::LengthType, idV / ZORMillimetresPerMetre);
}

HRESULT ZORPointOnPlane::GetCoordinates(ZORIKpxParm_var& ospH, ZORIKpxParm_var& ospV) const
{
  ZOR_TRY(ZORGive(Parameter("H"), ospH));
  return ZORGive(Parameter("V"), ospV);
}

HRESULT ZORPointOnPlane::SetCoordinates(ZORIKpxParm* ipH, ZORIKpxParm* ipV)
{
  return SetParameters(*this, {{"H", ipH}, {"V", ipV}});
}

ZORShape ZORPointOnPlane::Build()
{
  const ZORMathPlane plane = GetPlane();
  return plane.GetOrigin() + plane.GetFirstDirection() * Millimetres("H") +
         plane.GetSecondDirection() * Millimetres("V");
}

void ZORLineAngle::Define(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipPoint,
                          const ZORBaseUnknown* ipSidePoint, double idAngle, double idLength)
{
  SetInput("Curve", ipCurve);
  SetInput("Reference", ipPoint);
  SetInput("Side", ipSidePoint);
  AddParameter("Angle", ZORKpx::AngleType, idAngle);
  // A start of zero makes the line begin at the reference point.
  AddParameter("Start", ZORKpx::LengthType, 0.0);
  AddParameter("End", ZORKpx::LengthType, idLength / ZORMillimetresPerMetre);
}

HRESULT ZORLineAngle::GetReferencePoint(ZORISpecObject_var& ospPoint) const
{
  return ZORGive(Input("Reference"), ospPoint);
}

HRESULT ZORLineAngle::GetAngle(ZORIKpxParm_var& ospAngle) const
{
  return ZORGive(Parameter("Angle"), ospAngle);
}

HRESULT ZORLineAngle::SetAngle(ZORIKpxParm* ipAngle)
{
  return SetParameters(*this, {{"Angle", ipAngle}});
}

HRESULT ZORLineAngle::GetLengths(ZORIKpxParm_var& ospStart, ZORIKpxParm_var& ospEnd) const
{
  ZOR_TRY(ZORGive(Parameter("Start"), ospStart));
  return ZORGive(Parameter("End"), ospEnd);
}

HRESULT ZORLineAngle::SetLengths(ZORIKpxParm* ipStart, ZORIKpxParm* ipEnd)
{
  return SetParameters(*this, {{"Start", ipStart}, {"End", ipEnd}});
}

ZORShape ZORLineAngle::Build()
{
  const ZORMathPoint origin = RequiredPoint("Reference");
  const auto tangent = ZORTangentNear(Required("Curve").Result(), origin);
  if (!tangent) Fail(ZORMfErrUpdate::WrongInput);
  // This is the part of the way to the side point that lies at a right angle to the tangent. It
  // vanishes when the side point is on the tangent through the origin; the angle then has no plane
  // to open in.
  const ZORMathVector side = (RequiredPoint("Side") - origin).Across(*tangent);
  if (side.Norm() < ZORResolution) Fail(ZORMfErrUpdate::Degenerate);

  const double angle = Real("Angle");
  // Angle 0 follows the tangent and a quarter turn points towards the side point. With tangent
  // (1,0,0) and a side point at (5,2,0) from the origin, a quarter turn gives (0,1,0).
  const ZORMathVector direction = *tangent * std::cos(angle) + side.Normalized() * std::sin(angle);
  return ZORLineShape{ZORMathLine(origin, direction), Millimetres("Start"), Millimetres("End")};
}
