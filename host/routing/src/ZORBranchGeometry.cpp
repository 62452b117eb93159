/*
 * Builds the features by which a branch leaves a route, and answers questions about them. The
 * branch factory turns its arguments into a placement, from which ZORL3gCreateBranch makes one
 * set: a branch point on the route's curve, a plane point that gives the side, a line, the axis
 * origin and an axis system. The plane point, line, lateral point and axis system find the route's
 * tangent through their inputs at each build, so these inputs must be set before the axis system
 * is updated. A lateral point can become the line's start, at creation or afterwards.
 */
#include "ZORCurvePoints.h"
#include "ZORFault.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gSections.h"
#include "ZORL3gMdlServices.h"
#include "ZORLayoutRoute.h"
#include "ZORRegistration.h"

using namespace ZORL3gBranchNames;

// Point, Origin and LateralPoint are registered with the same second name, so their late types
// must stay distinct: ChildOfType tells the children of a set apart by late type alone.
ZOR_REGISTER_LATE_TYPE(Set, "GSMTool");
ZOR_REGISTER_LATE_TYPE(Point, "GSMPointOnCurve");
ZOR_REGISTER_LATE_TYPE(PlanePoint, "GSMPointOnPlane");
ZOR_REGISTER_LATE_TYPE(Line, "GSMLineAngle");
ZOR_REGISTER_LATE_TYPE(Origin, "GSMPointOnCurve");
ZOR_REGISTER_LATE_TYPE(LateralPoint, "GSMPointOnCurve");
ZOR_REGISTER_LATE_TYPE(AxisSystem, "AxisSystem");

namespace {

// Inputs by which the elements of a branch find the branch point and the route's curve.
constexpr const char* anchor = "Anchor";
constexpr const char* curveInput = "Curve";
constexpr const char* sideInput = "Side";
constexpr const char* lineInput = "Line";
constexpr const char* originInput = "Origin";
constexpr const char* routeInput = "Route";

/// The route's unit tangent at the branch point of an element.
ZORMathDirection TangentAt(const ZORFeature& iElement, const ZORMathPoint& iAnchor)
{
  // Without a curve, or without a tangent near the point, the result is the X axis, so callers get
  // a direction in each case.
  const ZORFeature* pCurve = iElement.Input(curveInput);
  const auto tangent = pCurve ? ZORTangentNear(pCurve->Result(), iAnchor) : std::nullopt;
  return tangent ? *tangent : ZORMathDirection(1, 0, 0);
}

/// The unit vector from the branch point towards the point of the branch plane: the way the branch turns.
ZORMathDirection SideOf(const ZORFeature& iElement, const ZORMathPoint& iAnchor, const ZORMathDirection& iTangent)
{
  // Across drops the part along the route: with the tangent along X and the plane point 1000 mm
  // out along Y, the side is Y. Without a plane point the side is the section vector, which is
  // also what a rotation of 0 gives.
  const ZORFeature* pSide = iElement.Input(sideInput);
  const auto place = pSide ? ZORPointOf(pSide->Result()) : std::nullopt;
  return place ? ZORMathDirection((*place - iAnchor).Across(iTangent)) : ZORL3gSectionVector(iTangent);
}

class BranchSet : public ZORGeometricalSet, public ZORIL3gGeomBranch {
public:
  BranchSet() : ZORGeometricalSet(Set) {}

  HRESULT ListElements(ZORListValZORISpecObject_var& olElements) const override
  {
    olElements.RemoveAll();
    for (const auto& srChild : Children()) olElements.Append(srChild.Get());
    return S_OK;
  }

  HRESULT GetGeomRoute(ZOROmxSR<ZORIL3gGeomRoute>& osrRoute) const override
  {
    // ZORL3gCreateBranch sets this input to the route's main sweep.
    return ZORQuery(Input(routeInput), ZORIL3gGeomRoute::ClassId(), osrRoute.VoidOut());
  }
};

/// The point of the branch plane: one metre from the branch point, turned about the route by atan2(V, H) from the
/// route's section vector.
class BranchPlanePoint : public ZORPointOnPlane {
public:
  BranchPlanePoint() : ZORPointOnPlane(PlanePoint) {}

protected:
  ZORMathPlane GetPlane() const override
  {
    const ZORMathPoint origin = RequiredPoint(anchor);
    const ZORMathDirection tangent = TangentAt(*this, origin);
    const ZORMathDirection first = ZORL3gSectionVector(tangent);
    // H runs along the section vector and V along tangent ^ section vector. RotationOf measures
    // against the same two axes, so the two must change together.
    return ZORMathPlane(origin, first, tangent ^ first);
  }
};

/// Moved from the branch point across both the route and the way the branch turns.
class BranchLateralPoint : public ZORPointOnCurve {
public:
  BranchLateralPoint() : ZORPointOnCurve(LateralPoint) {}

protected:
  ZORShape Build() override
  {
    const ZORMathPoint origin = RequiredPoint("Reference");
    const ZORMathDirection tangent = TangentAt(*this, origin);
    // The sign follows from the order of the product: with the tangent along X and the side along
    // Y, Y ^ X is -Z, so a length of 5 moves the point 5 mm towards -Z and -5 moves it towards +Z.
    return origin + (SideOf(*this, origin, tangent) ^ tangent) * Millimetres("Length");
  }
};

/// Leaves its start, the lateral point or else the branch point, at its angle to the route's tangent there.
class BranchLine : public ZORLineAngle {
public:
  BranchLine() : ZORLineAngle(Line) {}

protected:
  ZORShape Build() override
  {
    const ZORMathPoint start = RequiredPoint("Reference");
    // The tangent and the side are taken at the branch point, not at the start, so that a lateral
    // offset shifts the line without turning it.
    const ZORMathPoint origin = RequiredPoint(anchor);
    const ZORMathDirection tangent = TangentAt(*this, origin);
    const double angle = Real("Angle");
    // The tangent and the side are perpendicular unit vectors, so the sum is a unit vector too: an
    // angle of pi/2 gives the side itself, and pi/3 gives 0.5 of the tangent plus 0.866 of the
    // side.
    const ZORMathVector direction = tangent * std::cos(angle) + SideOf(*this, origin, tangent) * std::sin(angle);
    return ZORLineShape{ZORMathLine(start, direction), Millimetres("Start"), Millimetres("End")};
  }
};

/// The port's frame: on the axis origin, its first axis along the branch line, its second along the route.
class BranchAxisSystem : public ZORAxisSystem {
public:
  BranchAxisSystem() : ZORAxisSystem(AxisSystem) {}

  ZORISpecObject_var GetOriginPoint() override { return Input(originInput); }

protected:
  ZORShape Build() override
  {
    const auto* pLine = std::get_if<ZORLineShape>(&Required(lineInput).Result());
    // An input whose result is not a line fails the update here, before the pointer is followed.
    if (!pLine) Fail(ZORMfErrUpdate::WrongInput);
    const ZORMathPoint origin = RequiredPoint(originInput);
    const ZORMathDirection along = pLine->line.GetDirection();
    ZORMathVector second = TangentAt(*this, pLine->line.GetOrigin()).Across(along);
    // A line along the route, as an explicit angle of 0 makes it, leaves nothing of the tangent
    // across it; some normal of the line then serves as second axis.
    if (second.Norm() < ZORResolution) second = along.GetNormal();
    return ZORMathAxis(origin, along, second);
  }
};

// Null when the route is not a main sweep; the callers test for it or compare it.
ZORMainSweep* SweepOf(const ZORIL3gGeomRoute* ipRoute)
{
  return ZORFeature::As<ZORMainSweep>(ipRoute);
}

/// The set of an element, when it is a branch's.
BranchSet* SetOf(const ZORBaseUnknown* ipElement)
{
  // Looks at the direct father only, so an element nested deeper in the set is not found.
  const ZORFeature* pElement = ZORFeature::Of(ipElement);
  return pElement ? ZORFeature::As<BranchSet>(pElement->Father()) : nullptr;
}

// The first match in the set's order, or null. The late type must be equal, not merely related.
ZORFeature* ChildOfType(const ZORFeature& iSet, const char* iLateType)
{
  for (const auto& srChild : iSet.Children())
    if (srChild->IsA() == std::string_view(iLateType)) return srChild;
  return nullptr;
}

/// The rotation about the route of a branch that leaves along the direction, from the section vector.
double RotationOf(const ZORMathVector& iDirection, const ZORMathDirection& iTangent)
{
  // The part along the route does not count. A direction along the section vector gives 0, one
  // along tangent ^ section vector gives pi/2.
  const ZORMathDirection first = ZORL3gSectionVector(iTangent);
  const ZORMathVector across = iDirection.Across(iTangent);
  return std::atan2(across * (iTangent ^ first), across * first);
}

} // namespace

// Makes the branch point first, because only its place on the curve gives the tangent against
// which the direction can be judged. When that or the last update fails, the set is deleted and
// osrBranch stays null.
HRESULT ZORL3gCreateBranch(ZORIL3gGeomRoute* ipRoute, const ZORL3gBranchPlacement& iPlacement,
                           ZOROmxSR<ZORIL3gGeomBranch>& osrBranch)
{
  osrBranch.Reset();
  if (!ZORIsStorable(iPlacement.curveOffset) || !ZORIsStorable(iPlacement.direction) ||
      !ZORIsStorable(iPlacement.angle.value_or(0.0)) || !ZORIsStorable(iPlacement.offsetLength) ||
      !ZORIsStorable(iPlacement.lateralOffset))
    return E_INVALIDARG;
  ZORMainSweep* pSweep = SweepOf(ipRoute);
  ZORFeature* pCurve = pSweep ? pSweep->GetCurve() : nullptr;
  const ZOROmxQIPtr<ZORIGSMSpline> qiNodes = pCurve;
  int position = 0;
  // The branch point is measured from this node, so the node must be one of the curve's own.
  if (!qiNodes || FAILED(qiNodes->GetPosition(iPlacement.spNode, position))) return E_INVALIDARG;
  ZORFeatureContainer& container = *pSweep->Container();

  const auto srSet = container.Create<BranchSet>(&container.Part());
  srSet->SetInput(routeInput, pSweep);
  const auto srPoint = container.Create<ZORPointOnCurve>(srSet, Point);
  srPoint->Define(pCurve, iPlacement.spNode, iPlacement.curveOffset);
  const auto place = srPoint->TryUpdate() ? ZORPointOf(srPoint->Result()) : std::nullopt;
  const auto tangent = place ? ZORTangentNear(pCurve->Result(), *place) : std::nullopt;
  // A zero direction means that none was given; the branch then leaves along the section vector,
  // square to the route.
  const ZORMathVector direction = iPlacement.direction.SquareNorm() > 0.0
                                      ? iPlacement.direction
                                      : ZORMathVector(ZORL3gSectionVector(tangent ? *tangent : ZORMathDirection()));
  const double angle = tangent ? tangent->GetAngleTo(direction) : 0.0;
  // A direction along the route, forwards or backwards, has no side to turn to. It is refused even
  // when an explicit angle is given, since the side still comes from the direction.
  if (!tangent || angle <= ZORResolution || angle >= ZORPI - ZORResolution) {
    srSet->Delete();
    return E_INVALIDARG;
  }

  const double rotation = RotationOf(direction, *tangent);
  const auto srPlanePoint = container.Create<BranchPlanePoint>(srSet);
  // A rotation of pi/2 gives H = 0 and V = 1000, one metre along the plane's second axis.
  srPlanePoint->Define(nullptr, std::cos(rotation) * ZORMillimetresPerMetre,
                       std::sin(rotation) * ZORMillimetresPerMetre);
  srPlanePoint->SetInput(anchor, srPoint);
  srPlanePoint->SetInput(curveInput, pCurve);

  const auto srLine = container.Create<BranchLine>(srSet);
  const auto srOrigin = container.Create<ZORPointOnCurve>(srSet, Origin);
  ZOROmxSR<ZORFeature> srStart = srPoint;
  // Below the resolution no lateral point is made and the line starts at the branch point.
  // CreateLateralOffset can add one later.
  if (std::abs(iPlacement.lateralOffset) > ZORResolution) {
    const auto srLateral = container.Create<BranchLateralPoint>(srSet);
    srLateral->Define(pCurve, srPoint, iPlacement.lateralOffset);
    srLateral->SetInput(sideInput, srPlanePoint);
    srStart = srLateral;
  }
  // An explicit angle replaces the one measured from the direction, which then decides only the
  // side.
  srLine->Define(pCurve, srStart, srPlanePoint, iPlacement.angle.value_or(angle), iPlacement.offsetLength);
  srLine->SetInput(anchor, srPoint);
  srOrigin->Define(srLine, nullptr, iPlacement.offsetLength);

  const auto srAxis = container.Create<BranchAxisSystem>(srSet);
  srAxis->SetInput(originInput, srOrigin);
  srAxis->SetInput(lineInput, srLine);
  srAxis->SetInput(curveInput, pCurve);
  // The axis system depends on the origin and the line, and through them on the other elements, so
  // its update tests the whole branch.
  if (!srAxis->TryUpdate()) {
    srSet->Delete();
    return E_FAIL;
  }
  osrBranch = srSet.Get();
  return S_OK;
}

HRESULT ZORL3gFeatureServices::GetBranchPortGeomSetOfABranchPortGeomElem(ZORIL3gGeomRoute* ipRoute,
                                                                         const ZORISpecObject* ipElement,
                                                                         ZORISpecObject_var& ospSet,
                                                                         ZORListValZORISpecObject_var& olElements)
{
  if (!ipRoute || !ipElement) return E_INVALIDARG;
  BranchSet* pSet = SetOf(ipElement);
  // A set that belongs to another route's branch is refused.
  if (!pSet || pSet->Input(routeInput) != SweepOf(ipRoute)) return E_FAIL;
  ospSet = pSet;
  return pSet->ListElements(olElements);
}

HRESULT ZORL3gFeatureServices::GetMathPointService(const ZORISpecObject* ipPoint, ZORMathPoint& oPoint)
{
  ZOR_FAULT_POINT("ZORL3gFeatureServices::GetMathPointService");
  const ZORFeature* pPoint = ZORFeature::Of(ipPoint);
  if (!pPoint) return E_INVALIDARG;
  // The point is written only on success; a feature whose result is not a point gives E_FAIL.
  const auto place = ZORPointOf(pPoint->Result());
  if (!place) return E_FAIL;
  oPoint = *place;
  return S_OK;
}

HRESULT ZORL3gMdlServices::GetPartContainer(const ZORBaseUnknown* ipFeature, ZORBaseUnknown_var& ospContainer)
{
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  return ZORGive(pFeature ? pFeature->Container() : nullptr, ospContainer);
}

HRESULT ZORL3gBranchFactory::CreateBranch(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                                          const ZORBaseUnknown* ipNode, int iSense, const ZORMathVector* ipDirection,
                                          double idCurveOffset, std::optional<double> iAngle,
                                          ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext)
{
  osrBranch.Reset();
  if (iuApplication.IsEmpty()) return E_INVALIDARG;
  // A negative sense turns the offset round: sense -1 with 200 places the branch at -200 from the
  // node.
  ZORL3gBranchPlacement placement{.spNode = ipNode, .curveOffset = iSense < 0 ? -idCurveOffset : idCurveOffset};
  placement.angle = iAngle;
  // The direction arrives in the context's frame, while the placement is read in the route's own;
  // hence the inverse.
  if (ipDirection) placement.direction = ZORLayoutRoute::FrameOf(ipContext).Inverse() * *ipDirection;
  return ZORL3gCreateBranch(ipRoute, placement, osrBranch);
}

HRESULT ZORL3gBranchFactory::CreateBranchAtNode(const ZORUnicodeString& iuApplication, ZORIL3gGeomRoute* ipRoute,
                                                const ZORMathPoint& iPoint, const ZORMathVector* ipDirection, int iNode,
                                                const double* ipdAngle, bool ibAfter, double idOffsetLength,
                                                ZOROmxSR<ZORIL3gGeomBranch>& osrBranch, const ZORBaseUnknown* ipContext)
{
  osrBranch.Reset();
  const ZORMainSweep* pSweep = SweepOf(ipRoute);
  const auto nodes = pSweep ? ZORLayoutRoute::Nodes(*pSweep) : std::span<const ZOROmxSR<ZORFeature>>();
  const ZORFeature* pCurve = pSweep ? pSweep->GetCurve() : nullptr;
  const ZORWire* pWire = pCurve ? ZORWireOf(pCurve->Result()) : nullptr;
  if (iuApplication.IsEmpty() || !pWire || iNode < 1 || iNode > static_cast<int>(nodes.size())) return E_INVALIDARG;
  const auto node = ZORPointOf(nodes[iNode - 1]->Result());
  if (!node) return E_FAIL;

  // The point must lie on the side of the node that was asked for.
  const double length = pWire->Project(iPoint).length - pWire->Project(*node).length;
  // Both lengths are measured along the curve. With the node at 1000 and the point at 1250 the
  // offset is 250, accepted only with ibAfter set. Within the resolution of the node either side
  // is accepted.
  if ((length < -ZORResolution && ibAfter) || (length > ZORResolution && !ibAfter)) return E_INVALIDARG;
  ZORL3gBranchPlacement placement{.spNode = nodes[iNode - 1].Get(), .curveOffset = length};
  if (ipdAngle) placement.angle = *ipdAngle;
  placement.offsetLength = idOffsetLength;
  if (ipDirection) placement.direction = ZORLayoutRoute::FrameOf(ipContext).Inverse() * *ipDirection;
  return ZORL3gCreateBranch(ipRoute, placement, osrBranch);
}

// Puts a lateral point into an existing branch and makes the line start there. The list receives
// the new point only once the axis system has updated.
HRESULT ZORL3gBranchFactory::CreateLateralOffset(const ZORISpecObject* ipBranchSet, double idOffset,
                                                 ZORListValZORISpecObject_var& olCreated)
{
  olCreated.RemoveAll();
  BranchSet* pSet = ZORFeature::As<BranchSet>(ipBranchSet);
  if (!pSet || !ZORIsStorable(idOffset)) return E_INVALIDARG;
  // A set that already has a lateral point keeps it with its offset; the list is then empty
  // although the result is S_OK.
  if (ChildOfType(*pSet, LateralPoint)) return S_OK;
  ZORFeature* pPoint = ChildOfType(*pSet, Point);
  ZORFeature* pLine = ChildOfType(*pSet, Line);
  ZORFeature* pAxis = ChildOfType(*pSet, AxisSystem);
  if (!pPoint || !pLine || !pAxis) return E_FAIL;

  const auto srLateral = pSet->Container()->Create<BranchLateralPoint>(pSet);
  srLateral->Define(pPoint->Input(curveInput), pPoint, idOffset);
  srLateral->SetInput(sideInput, ChildOfType(*pSet, PlanePoint));
  // The axis system stays the last of the set.
  pAxis->SetFather(nullptr);
  // Setting the father again appends the axis system behind the new point, and ListElements
  // returns the children in that order.
  pAxis->SetFather(pSet);
  // The line reads its start from this input, while its anchor remains the branch point.
  pLine->SetInput("Reference", srLateral);
  if (!pAxis->TryUpdate()) return E_FAIL;
  olCreated.Append(srLateral.Get());
  return S_OK;
}
