/*
 * Reads and writes the five attributes of a branch port, which are held by the geometric features
 * below the port's set and not by the extension itself. A read maps the attribute name to a
 * feature type and asks the first child of that type. A write gives new parameters to each child
 * that carries the attribute, then updates that child and those after it, with the axis system
 * moved to the end of the list. Lengths are in metres and angles in radians.
 */
#include "ZOREYraAttributeBranchPort.h"

#include "ZORIGSMShapes.h"
#include "ZORIKpxParmFactory.h"
#include "ZORIL3gFactory.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORL3gMdlServices.h"
#include "ZORMath.h"
#include "ZORTrace.h"
#include "ZORYraSpecUpdate.h"

#include <functional>

ZOR_IMPLEMENT_EXTENSION(ZOREYraAttributeBranchPort, ZORIYraAttribute, CodeExtension, "BranchPortGeometricalSet")
ZOR_ROW_BOA(ZOREYraAttributeBranchPort, ZORIYraAttribute)

namespace {

namespace Attribute {
inline constexpr const char* CurveOffset = "Branch curve offset length";
inline constexpr const char* Angle = "Branch angle";
inline constexpr const char* Rotation = "Branch rotation angle";
inline constexpr const char* Offset = "Branch offset length";
inline constexpr const char* LateralOffset = "Branch lateral offset length";
} // namespace Attribute

/// The end length that a branch line keeps when its offset is no length at all. Metres.
constexpr double shortestLine = 0.01;

using namespace ZORL3gBranchNames;

// The element and its implementation must both be non-null; the loops below test them before
// calling.
bool IsKind(const ZORISpecObject* ipElement, const char* iLateType)
{
  return ipElement->GetImpl()->IsAKindOf(iLateType);
}

/// The feature of the branch that holds an attribute for a read.
const char* ReadFeatureOf(const ZORUnicodeString& iuName)
{
  if (iuName == Attribute::CurveOffset) return Point;
  if (iuName == Attribute::Angle) return Line;
  if (iuName == Attribute::Rotation) return PlanePoint;
  // The branch offset is read from the origin alone, although a write also changes the length of
  // the line.
  if (iuName == Attribute::Offset) return Origin;
  if (iuName == Attribute::LateralOffset) return LateralPoint;
  return nullptr;
}

/// Takes an interface of an element; a failed query ends the read.
template <class T> HRESULT QueryElement(const ZORISpecObject* ipElement, ZOROmxSR<T>& osrInterface)
{
  return ZORQuery(ipElement, T::ClassId(), osrInterface.VoidOut());
}

/// The angle of the branch plane's point about the route: atan2(V, H), and 0 for a point on the route itself.
HRESULT ReadRotation(const ZORISpecObject* ipElement, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  ZOR_TRACE_AS("ZOREYraAttributeBranchPort::GetAttrValue");
  ZOROmxSR<ZORIGSMPointOnPlane> srPlanePoint;
  ZOR_TRY(QueryElement(ipElement, srPlanePoint));
  ZORIKpxParm_var spH;
  ZORIKpxParm_var spV;
  ZOR_TRY(srPlanePoint->GetCoordinates(spH, spV));
  // A coordinate that is missing or has no value counts as 0.
  const double h = spH && spH->IsSet() ? spH->AsReal() : 0.0;
  const double v = spV && spV->IsSet() ? spV->AsReal() : 0.0;
  const double radius = std::hypot(h, v);
  // The feature stores two coordinates and no angle, so the answer is a new volatile parameter.
  osrValue = ZORParmDictionary::GetVolatileFactory()->CreateAngle("BranchRotationAngle", 0.0).Get();
  ZOR_RETURN_IF(!osrValue, E_FAIL);
  // The result lies between minus and plus a half turn. A rotation written as 3π/2 is stored as H
  // = 0, V = -1 and reads back as -π/2.
  return osrValue->Valuate(radius > 0.0 ? std::atan2(v / radius, h / radius) : 0.0);
}

// Expects a type chosen by ReadFeatureOf. A line answers with its angle and the plane point with a
// computed one; the three remaining types are points on a curve and answer with their length.
HRESULT ReadElement(const ZORISpecObject* ipElement, const char* iLateType, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  ZORIKpxParm_var spValue;
  HRESULT hr = S_OK;
  if (iLateType == Line) {
    ZOROmxSR<ZORIGSMLineAngle> srLine;
    ZOR_TRY(QueryElement(ipElement, srLine));
    hr = srLine->GetAngle(spValue);
  } else if (iLateType == PlanePoint) {
    return ReadRotation(ipElement, osrValue);
  } else {
    ZOROmxSR<ZORIGSMPointOnCurve> srPoint;
    ZOR_TRY(QueryElement(ipElement, srPoint));
    hr = srPoint->GetLength(spValue);
  }
  osrValue = spValue.Get();
  return hr;
}

} // namespace

HRESULT ZOREYraAttributeBranchPort::ListAttrNames(ZORListValZORUnicodeString& olNames)
{
  // The list is fixed: a name appears even when the port has no feature for it.
  olNames = {Attribute::CurveOffset, Attribute::Angle, Attribute::Rotation, Attribute::Offset,
             Attribute::LateralOffset};
  return S_OK;
}

HRESULT ZOREYraAttributeBranchPort::GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  // Cleared first, so that a failed read leaves no earlier value behind.
  osrValue.Reset();
  ZOR_RETURN_IF(iuName.IsEmpty(), E_FAIL);
  const ZORIDescendants_var spSet(this);
  ZOR_RETURN_IF(!spSet, E_FAIL);

  // An unknown name gives null here; the loop then skips every child and the test after it returns
  // E_FAIL.
  const char* pLateType = ReadFeatureOf(iuName);
  for (const ZORISpecObject_var& spElement : spSet->GetAllChildren(ZORISpecObject::ClassName())) {
    if (!spElement || !spElement->GetImpl() || !pLateType || !IsKind(spElement, pLateType)) continue;
    ZOROmxSR<ZORIKpxParm> srValue;
    const HRESULT hr = ReadElement(spElement, pLateType, srValue);
    if (SUCCEEDED(hr)) osrValue = srValue;
    // The first matching child settles the result, even when reading it fails.
    return hr;
  }
  // The lateral point is optional. Without one the lateral offset reads as a length of 0, whereas
  // any other attribute without its feature is a failure.
  ZOR_RETURN_IF(iuName != Attribute::LateralOffset, E_FAIL);
  osrValue = ZORParmDictionary::GetVolatileFactory()->CreateLength("Lateral_Length", 0.0).Get();
  return osrValue ? S_OK : E_FAIL;
}

HRESULT ZOREYraAttributeBranchPort::SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue)
{
  ZOR_RETURN_IF(iuName.IsEmpty() || !ipValue || !ipValue->IsSet(), E_FAIL);
  const double value = ipValue->AsReal();
  ZORBaseUnknown_var spContainer;
  ZOR_TRY(ZORL3gMdlServices::GetPartContainer(this, spContainer));
  const ZORIKpxParmFactory_var spFactory(spContainer);

  // The layout factory gets the first chance at a lateral offset and takes millimetres, so 0.05 m
  // is passed as 50. If it creates elements the work is done; if it succeeds without creating any,
  // or is not available, the general path below sets the existing lateral point.
  if (iuName == Attribute::LateralOffset) {
    const ZORISpecObject_var spSet(this);
    ZOR_RETURN_IF(!spSet, E_FAIL);
    ZORListValZORISpecObject_var lCreated;
    if (const ZORIL3gFactory_var spLayout = spContainer) {
      ZOR_TRY(spLayout->CreateLateralOffset(spSet, value * ZORMillimetresPerMetre, lCreated));
      if (!lCreated.IsEmpty()) return S_OK;
    }
  }

  const ZORIDescendants_var spSet(this);
  ZOR_RETURN_IF(!spSet, E_FAIL);
  ZORListValZORISpecObject_var lElements = spSet->GetAllChildren(ZORISpecObject::ClassName());
  // List positions start at 1, so 0 means that no axis system was found. The write is then refused
  // before any feature is changed.
  int axis = 0;
  for (int i = 1; i <= lElements.Size(); ++i)
    if (lElements[i] && lElements[i]->GetImpl() && IsKind(lElements[i], AxisSystem)) axis = i;
  ZOR_RETURN_IF(axis == 0, E_FAIL);
  // The axis system stands on the others: it is brought up to date last.
  const ZORISpecObject_var spAxis = lElements[axis];
  // The axis system is held in its own variable across the removal. A list of point, axis system,
  // line becomes point, line, axis system.
  lElements.RemovePosition(axis);
  lElements.Append(spAxis);

  // Each row gives the features that carry the attribute their new parameters.
  const auto write = [&](const ZORISpecObject* ipElement) -> std::optional<HRESULT> {
    // A failed query inside this function returns an engaged optional holding the error, which
    // counts as an attempted write and ends the loop. Only an empty optional means that the
    // feature does not carry the attribute.
    if (iuName == Attribute::CurveOffset && IsKind(ipElement, Point)) {
      ZOROmxSR<ZORIGSMPointOnCurve> srPoint;
      ZOR_TRY(QueryElement(ipElement, srPoint));
      return srPoint->SetLength(spFactory->CreateLength("Length", value));
    }
    if (iuName == Attribute::Angle && IsKind(ipElement, Line)) {
      ZOROmxSR<ZORIGSMLineAngle> srLine;
      ZOR_TRY(QueryElement(ipElement, srLine));
      return srLine->SetAngle(spFactory->CreateAngle("BranchAngle", value));
    }
    if (iuName == Attribute::Rotation && IsKind(ipElement, PlanePoint)) {
      ZOROmxSR<ZORIGSMPointOnPlane> srPlanePoint;
      ZOR_TRY(QueryElement(ipElement, srPlanePoint));
      // The rotation is stored as a point one metre from the route, replacing any earlier
      // distance. An angle of π/2 gives H = 0 and V = 1, from which ReadRotation recovers the
      // angle.
      return srPlanePoint->SetCoordinates(spFactory->CreateLength("Length_H", std::cos(value)),
                                          spFactory->CreateLength("Length_V", std::sin(value)));
    }
    if (iuName == Attribute::Offset && IsKind(ipElement, Line)) {
      ZOROmxSR<ZORIGSMLineAngle> srLine;
      ZOR_TRY(QueryElement(ipElement, srLine));
      // The offset goes to two features. For 0.15 both the line's end and the origin take 0.15;
      // for -0.2 the line ends at 0.01 while the origin still takes -0.2.
      const double end = value > ZORTolerance().ResolutionForLengthTest() ? value : shortestLine;
      return srLine->SetLengths(spFactory->CreateLength("Start_Length", 0.0),
                                spFactory->CreateLength("End_Length", end));
    }
    const bool bOrigin = iuName == Attribute::Offset && IsKind(ipElement, Origin);
    if (bOrigin || (iuName == Attribute::LateralOffset && IsKind(ipElement, LateralPoint))) {
      ZOROmxSR<ZORIGSMPointOnCurve> srPoint;
      ZOR_TRY(QueryElement(ipElement, srPoint));
      return srPoint->SetLength(spFactory->CreateLength(bOrigin ? "Length" : "Lateral_Length", value));
    }
    return std::nullopt;
  };

  HRESULT hr = S_OK;
  bool bChanged = false;
  for (const ZORISpecObject_var& spElement : lElements) {
    if (FAILED(hr)) break;
    // Without a parameter factory every element is skipped, and the write ends in E_FAIL as
    // unchanged.
    if (!spElement || !spElement->GetImpl() || !spFactory) continue;
    if (const auto written = write(spElement)) {
      hr = *written;
      bChanged = true;
    }
    // Once a feature has been written, each later element is updated too, whether or not it was
    // written itself. This is how the axis system at the end follows every successful change.
    if (SUCCEEDED(hr) && bChanged) hr = ZORYraSpecUpdate::UpdateSP(spElement);
  }
  // Reached with nothing changed when the name is unknown or no child carries the attribute.
  ZOR_RETURN_IF(!bChanged, E_FAIL);
  return hr;
}
