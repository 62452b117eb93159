/*
 * Brings a route's section geometry in line with its attributes. If the new flexible model is
 * active and the route holds branch-model data, its diameter and thickness parameters are set
 * directly. Otherwise the old-modeler path resolves the section and takes one of three ways: a
 * rebuild when the shape changed, a part update when a relation drives the wall, or a
 * value-by-value comparison chosen by application. Comparisons run in metres while the section
 * setters take millimetres, so a value from _GetPLMLengthAttrValueInfo may be written only when
 * its flag asks for it.
 */
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gSections.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORIYraSyncGeom.h"
#include "ZORKelvoModule.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraAsmServices.h"
#include "ZORYraMathServices.h"

/// Pushes a route's section attributes into its geometry: the profile of a branch-model flexible route, or the round
/// or sketched section of a layout route. Only values that differ are written.
class ZOREYraSyncGeom : public ZORIYraSyncGeom {
  ZOR_DECLARE_CLASS(ZOREYraSyncGeom);

public:
  HRESULT SyncGeometryFromPLMAttr() override;

private:
  using Attributes = ZORIYraAttribute;
  using GeomRoute = ZORIL3gGeomRoute_var;

  HRESULT SyncGeometryFromPLMAttr_OldModeler();
  HRESULT _UpdateGeometryFromPLMAttr(const ZORUnicodeString& iuApplication, const GeomRoute& ispRoute,
                                     Attributes* ipAttributes, const bool& ibFlexible);
  HRESULT _UpdateCircularGeoAttr(const GeomRoute& ispRoute, const ZORUnicodeString& iuDiameter,
                                 Attributes* ipAttributes);
  HRESULT _UpdateHvacGeoAttr(const GeomRoute& ispRoute, Attributes* ipAttributes);
  HRESULT _UpdateRwyGeoAttr(const GeomRoute& ispRoute, Attributes* ipAttributes);
  HRESULT _UpdateShapeFromPLMAttr(Attributes* ipAttributes, ZORIL3gSketchSection* ipSection, int iProfileType);
  HRESULT _GetPLMLengthAttrValueInfo(Attributes* ipAttributes, const ZORUnicodeString& iuName, double& iodValue,
                                     ZOROmxSR<ZORIKpxParm>& osrParameter, bool& obNeedToSet);
  HRESULT _GetPLMStringAttrValueInfo(Attributes* ipAttributes, const ZORUnicodeString& iuName,
                                     const ZORUnicodeString& iuGeometryText, ZORUnicodeString& ouText,
                                     bool& obNeedToSet);
  HRESULT _GetDoubleAttr(Attributes* ipAttributes, const ZORUnicodeString& iuName, double& odMillimetres);
  HRESULT m_SyncBranchParameter(Attributes* ipAttributes, const ZORUnicodeString& iuName, ZORIKpxParm* ipParameter);
  /// The sketched section of a rigid duct, or of a tray, which has no corner radius or side of its own.
  template <bool ibDuct> HRESULT m_UpdateSketch(const GeomRoute& ispRoute, Attributes* ipAttributes);
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraSyncGeom, ZORIYraSyncGeom, CodeExtension, "PCCMemQLMReference", "QLMOccurrence")
ZOR_ROW_BOA(ZOREYraSyncGeom, ZORIYraSyncGeom)

namespace {

// Serves both directions: multiplied to turn attribute metres into section millimetres, divided to
// go back.
constexpr double millimetresPerMetre = 1000.0;
/// At or below this a relation-driven wall is taken as unset, and given 1 mm.
constexpr double thinnestWall = 1e-06;
constexpr double defaultWall = 0.001;
constexpr const char* inward = "Inward";
constexpr const char* outward = "Outward";
// An attribute with this side leaves the geometry's side as it is.
constexpr const char* unknownSide = "Unknown";
/// A write that the geometry refused, told apart from a value that could not be read.
constexpr HRESULT writeRefused = E_UNEXPECTED;

namespace Attribute {
constexpr const char* OutsideDiameter = "V_OutsideDiameter";
constexpr const char* Height = "V_Height";
constexpr const char* Width = "V_Width";
constexpr const char* CornerRadius = "V_CornerRadius";
constexpr const char* WallThickness = "V_WallThickness";
constexpr const char* ThicknessType = "V_ThicknessType";
constexpr const char* Shape = "V_Shape";
} // namespace Attribute

/// The attribute values are metres, so the model's resolution, in millimetres, is scaled to them.
double ComparisonTolerance()
{
  // A resolution of 0.001 mm, for instance, becomes 0.000001 m.
  return ZORTolerance().ResolutionForLengthTest() / millimetresPerMetre;
}

// These are the applications whose rigid routes may have their shape rebuilt, and whose curve is
// refreshed again after a relation-driven update.
bool IsDuctOrTray(const ZORUnicodeString& iuApplication)
{
  return iuApplication == ZORApplication::Hvac || iuApplication == ZORApplication::Raceway;
}

} // namespace

// Traces the message with the text of the condition, then leaves the calling function with E_FAIL,
// so it fits only functions that return HRESULT. The do-while makes it a single statement that
// needs its semicolon.
#define ZOR_REFUSE_IF(Condition, Message)                                                                              \
  do {                                                                                                                 \
    if (Condition) [[unlikely]] {                                                                                      \
      ZOR_TRACE_MESSAGE(Message, ZOR_TEXT_OF(Condition));                                                              \
      return E_FAIL;                                                                                                   \
    }                                                                                                                  \
  } while (false)

HRESULT ZOREYraSyncGeom::SyncGeometryFromPLMAttr()
{
  // The old path is the fallback twice: here when the switch is off, and below when the route has
  // no usable branch-model data.
  if (!ZOREscVariablesManager::IsActive("3DFluidic", "LA_3DF_NewFlexModel"))
    return SyncGeometryFromPLMAttr_OldModeler();

  const ZORIYraObject_var qiYraObject(this);
  ZOR_RETURN_IF(!qiYraObject, E_FAIL);
  ZORUnicodeString uApplication;
  HRESULT hr = qiYraObject->GetApplication(uApplication);
  ZOR_RETURN_IF(FAILED(hr) || uApplication.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef;
  hr = qiYraObject->QueryApplExtension(uApplication, ZORIFluFlexibleRouteReference::ClassId(), srFlexRef.VoidOut());
  // The order of the tests matters: the extension is checked before it is used, and
  // InitializeLegacy runs before IsEbmData is asked.
  if (FAILED(hr) || !srFlexRef || FAILED(srFlexRef->InitializeLegacy()) || !srFlexRef->IsEbmData())
    return SyncGeometryFromPLMAttr_OldModeler();
  // From here on the route does hold branch-model data, so an application other than piping or
  // HVAC is a failure and does not fall back to the old path.
  if (uApplication != ZORApplication::Piping && uApplication != ZORApplication::Hvac) return E_FAIL;

  ZOROmxSR<ZORIYraAttribute> srAttributes;
  qiYraObject->QueryApplExtension(uApplication, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  ZOR_RETURN_IF(!srAttributes, E_FAIL);

  ZOROmxSR<ZORIKpxParm> srDiameter, srThickness;
  hr = srFlexRef->GetDiameterFeatureAttribute(srDiameter);
  ZOR_RETURN_IF(FAILED(hr) || !srDiameter, E_FAIL);
  // A flexible duct is round, and its diameter is kept in the height attribute.
  const ZORUnicodeString uDiameter =
      uApplication == ZORApplication::Piping ? Attribute::OutsideDiameter : Attribute::Height;
  ZOR_TRY(m_SyncBranchParameter(srAttributes, uDiameter, srDiameter));

  hr = srFlexRef->GetThicknessFeatureAttribute(srThickness);
  ZOR_RETURN_IF(FAILED(hr) || !srThickness, E_FAIL);
  ZOR_TRY(m_SyncBranchParameter(srAttributes, Attribute::WallThickness, srThickness));
  return S_OK;
}

HRESULT ZOREYraSyncGeom::m_SyncBranchParameter(Attributes* ipAttributes, const ZORUnicodeString& iuName,
                                               ZORIKpxParm* ipParameter)
{
  ZOR_TRACE_AS("ZOREYraSyncGeom::SyncGeometryFromPLMAttr");
  const ZORIKpxInst_var spValue = ipParameter->Value();
  ZOR_RETURN_IF(!spValue, E_FAIL);
  // Starts as the parameter's current value, because the helper compares it with the attribute and
  // replaces it only when they differ.
  double value = spValue->AsReal();
  ZOROmxSR<ZORIKpxParm> srAttribute;
  bool bNeedToSet = false;
  // An attribute without value leaves its parameter as it is.
  _GetPLMLengthAttrValueInfo(ipAttributes, iuName, value, srAttribute, bNeedToSet);
  if (!bNeedToSet) return S_OK;
  // The helper hands back millimetres but the parameter takes metres: an attribute of 0.2 arrives
  // as 200 and is written as 0.2.
  const HRESULT hr = ipParameter->Valuate(value / millimetresPerMetre);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZOREYraSyncGeom::SyncGeometryFromPLMAttr_OldModeler()
{
  const ZORIL3dRoute_var qiRoute(this);
  ZOR_REFUSE_IF(!qiRoute, "ZORIYraSyncGeom is only working on routes");
  bool bFlexible = false;
  ZORISpecObject_var spFlexCurve;
  qiRoute->IsFlexible(bFlexible, spFlexCurve);

  // An occurrence is replaced by its reference, since the part update further down works on the
  // reference product. Any other object stands for itself.
  ZORBaseUnknown_var spReference(this);
  if (const ZORIPLMNavOccurrence_var qiOccurrence = ZORIPLMNavOccurrence_var(this)) {
    ZOROmxSR<ZORIPLMNavReference> srReference;
    const HRESULT hr = qiOccurrence->GetRelatedReference(srReference);
    ZOR_RETURN_IF(FAILED(hr) || !srReference, E_FAIL);
    spReference = srReference;
  }
  const ZORIPrdObject_var qiProduct(spReference);
  ZOR_REFUSE_IF(!qiProduct, "Reference object not found");

  const ZORIYraObject_var qiYraObject(this);
  ZOR_RETURN_IF(!qiYraObject, E_FAIL);
  ZORUnicodeString uApplication;
  ZOR_REFUSE_IF(FAILED(qiYraObject->GetApplication(uApplication)), "GetApplication Failed");
  ZOROmxSR<ZORIYraAttribute> srAttributes;
  const HRESULT hrAttributes =
      qiYraObject->QueryApplExtension(uApplication, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  ZOR_REFUSE_IF(FAILED(hrAttributes) || !srAttributes, "GetInterface failed");

  ZORBaseUnknown_var spGeomFeature;
  const HRESULT hrRoute = qiRoute->GetGeomRoute(spGeomFeature);
  ZOR_REFUSE_IF(FAILED(hrRoute) || !spGeomFeature, "GetGeomRoute Failed");
  const GeomRoute qiGeomRoute(spGeomFeature);
  ZOR_RETURN_IF(!qiGeomRoute, E_FAIL);
  // Either interface will do, as both give a thickness parameter; later steps ask again for the
  // one they need.
  const ZOROmxQIPtr<ZORIL3gSketchSection> qiSketch(qiGeomRoute);
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiRound(qiGeomRoute);
  ZOR_REFUSE_IF(!qiSketch && !qiRound, "QI to ZORIL3gSketchSection or ZORIL3gRoundSection_var Failed");

  ZORIKpxParm_var spThickness;
  // The sketch is asked last, so the parameter it gives takes the place of the round section's
  // when the route answers to both.
  if (qiRound) qiRound->GetThicknessParameter(spThickness);
  if (qiSketch) qiSketch->GetThicknessParameter(spThickness);
  ZOR_REFUSE_IF(!spThickness, "Cannot get the thickness");

  // A wall that a relation drives follows its attribute at the part's update, not value by value.
  const bool bRelation = spThickness->Relation() != nullptr;
  // The attribute is corrected before the part update below, so that the update already works with
  // the new wall. A wall of 0 becomes 0.001 m, while one of 0.0005 m is kept.
  if (bRelation) {
    ZOROmxSR<ZORIKpxParm> srWall;
    srAttributes->GetAttrValue(Attribute::WallThickness, srWall);
    if (srWall && srWall->AsReal() <= thinnestWall) {
      srWall->Valuate(defaultWall);
      srAttributes->SetAttrValue(Attribute::WallThickness, srWall);
    }
  }

  // Shape comes before dimensions: the value-by-value path writes sizes into the existing profile
  // and leaves its type alone, so a changed type needs a rebuild.
  if (!bFlexible && IsDuctOrTray(uApplication) && qiSketch) {
    ZOROmxSR<ZORIKpxParm> srShape;
    srAttributes->GetAttrValue(Attribute::Shape, srShape);
    if (srShape) {
      // Both start as Untyped, so two types that stay unset compare as equal and trigger no
      // rebuild.
      int attributeType = ZORL3gProfile::Untyped, sectionType = ZORL3gProfile::Untyped;
      ZORL3gProfile::GetProfileTypeFromAttr(srShape->AsString(), attributeType);
      qiSketch->GetProfileType(sectionType);
      bool bShapeChanged = attributeType != sectionType;
      // Two rectangular types can still differ in shape, as one may have rounded corners and the
      // other sharp ones.
      if (attributeType == ZORL3gProfileType::Rectangular && sectionType == ZORL3gProfileType::Rectangular) {
        ZOROmxSR<ZORIKpxParm> srRadius;
        srAttributes->GetAttrValue(Attribute::CornerRadius, srRadius);
        ZORL3gProfile profile;
        if (srRadius && srRadius->Value() && SUCCEEDED(qiSketch->ReadProfile(profile))) {
          const double attributeRadius = srRadius->AsReal();
          // The profile holds millimetres and the attribute metres: a corner of 50 compares as
          // 0.05.
          const double sectionRadius = profile.GetCornerRadius() / millimetresPerMetre;
          // Only a radius that appears or vanishes changes the shape: 0 to 0.05 does, 0.02 to 0.05
          // does not.
          bShapeChanged =
              (sectionRadius > 0.0 && attributeRadius == 0.0) || (attributeRadius > 0.0 && sectionRadius == 0.0);
        }
      }
      if (bShapeChanged) {
        // The rebuild writes type, dimensions and wall together, so success returns at once and
        // skips both the part update and the value comparison.
        ZOR_REFUSE_IF(FAILED(_UpdateShapeFromPLMAttr(srAttributes, qiSketch, attributeType)),
                      "_UpdateShapeFromPLMAttr Failed");
        return S_OK;
      }
    }
  }

  // With a relation on the wall no section value is written here; the part update alone carries
  // the attributes over.
  if (bRelation) {
    HRESULT hr = ZORYraAsmServices::UpdatePart(qiProduct, 1);
    if (!bFlexible && IsDuctOrTray(uApplication)) {
      ZORISpecObject_var spCurve;
      // For a rigid duct or tray the curve is marked out of date so that the second update has to
      // compute it again. The result of that second update is the one reported.
      if (SUCCEEDED(qiGeomRoute->GetCurve(spCurve)) && spCurve) spCurve->SetUpToDate(false);
      hr = ZORYraAsmServices::UpdatePart(qiProduct, 1);
    }
    return SUCCEEDED(hr) ? S_OK : E_FAIL;
  }
  ZOR_REFUSE_IF(FAILED(_UpdateGeometryFromPLMAttr(uApplication, qiGeomRoute, srAttributes, bFlexible)),
                "_UpdateGeometryFromPLMAttr Failed");
  return S_OK;
}

HRESULT ZOREYraSyncGeom::_UpdateShapeFromPLMAttr(Attributes* ipAttributes, ZORIL3gSketchSection* ipSection,
                                                 int iProfileType)
{
  ZORL3gProfile profile;
  // Reading the current profile first keeps whatever is not set below as the section has it.
  ipSection->ReadProfile(profile);
  double height = 0.0, width = 0.0, thickness = 0.0, radius = 0.0;
  // Each check names the read that failed.
  ZOR_RETURN_IF(FAILED(_GetDoubleAttr(ipAttributes, Attribute::Height, height)), E_FAIL);
  ZOR_RETURN_IF(FAILED(_GetDoubleAttr(ipAttributes, Attribute::Width, width)), E_FAIL);
  ZOR_RETURN_IF(FAILED(_GetDoubleAttr(ipAttributes, Attribute::WallThickness, thickness)), E_FAIL);
  // All values are written without comparison, already converted to millimetres by _GetDoubleAttr:
  // a height of 0.3 m goes in as 300.
  profile.SetType(iProfileType);
  profile.SetFirstDim(height);
  profile.SetSecondDim(width);
  profile.SetThicknessDim(thickness);
  // The corner radius is optional. Without one the profile keeps the radius just read from the
  // section, whereas a missing height, width or wall ends the rebuild before anything is written.
  if (SUCCEEDED(_GetDoubleAttr(ipAttributes, Attribute::CornerRadius, radius))) profile.SetCornerRadius(radius);
  // A rebuild that the section refuses leaves the old shape: that is a failure.
  const HRESULT hr = ipSection->WriteProfile(profile);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZOREYraSyncGeom::_UpdateGeometryFromPLMAttr(const ZORUnicodeString& iuApplication, const GeomRoute& ispRoute,
                                                    Attributes* ipAttributes, const bool& ibFlexible)
{
  ZOR_REFUSE_IF(!ispRoute || iuApplication.GetLengthInChar() < 1 || !ipAttributes, "Invalid Input");
  HRESULT hr = S_OK;
  // The application picks the section: pipes and flexible ducts are round, rigid ducts and trays
  // are sketched. For any other application hr stays S_OK and nothing is written.
  if (iuApplication == ZORApplication::Piping)
    hr = _UpdateCircularGeoAttr(ispRoute, Attribute::OutsideDiameter, ipAttributes);
  else if (iuApplication == ZORApplication::Hvac)
    hr = ibFlexible ? _UpdateCircularGeoAttr(ispRoute, Attribute::Height, ipAttributes)
                    : _UpdateHvacGeoAttr(ispRoute, ipAttributes);
  else if (iuApplication == ZORApplication::Raceway)
    hr = _UpdateRwyGeoAttr(ispRoute, ipAttributes);
  // A value that could not be read shows in its trace only; a write that was refused fails the synchronisation.
  return hr == writeRefused ? E_FAIL : S_OK;
}

HRESULT ZOREYraSyncGeom::_UpdateCircularGeoAttr(const GeomRoute& ispRoute, const ZORUnicodeString& iuDiameter,
                                                Attributes* ipAttributes)
{
  ZOR_REFUSE_IF(!ispRoute || !ipAttributes, "Invalid Input");
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiRound(ispRoute);
  ZOR_REFUSE_IF(!qiRound, "Implicit QI to ZORIL3gRoundSection Failed");

  double diameter = 0.0, thickness = 0.0;
  bool bNeedToSet = false;
  ZOROmxSR<ZORIKpxParm> srAttribute;
  // The current diameter is compared as metres, but the setter receives the helper's millimetres:
  // an attribute of 0.1143 is written as 114.3.
  qiRound->GetOutsideDiameter(diameter);
  HRESULT hr = _GetPLMLengthAttrValueInfo(ipAttributes, iuDiameter, diameter, srAttribute, bNeedToSet);
  // An unreadable diameter also ends the thickness step. This E_FAIL differs from writeRefused on
  // purpose: the caller turns only the latter into a failure.
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (bNeedToSet && FAILED(qiRound->SetOutsideDiameter(diameter))) {
    ZOR_TRACE_MESSAGE("SetOutsideDiameter Failed", "FAILED(qiRound->SetOutsideDiameter(diameter))");
    return writeRefused;
  }

  // The wall is read after the diameter has been written, so the comparison sees the section as it
  // stands by then.
  qiRound->GetThickness(thickness);
  hr = _GetPLMLengthAttrValueInfo(ipAttributes, Attribute::WallThickness, thickness, srAttribute, bNeedToSet);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (bNeedToSet && FAILED(qiRound->SetThickness(thickness))) {
    ZOR_TRACE_MESSAGE("SetThickness Failed", "FAILED(qiRound->SetThickness(thickness))");
    return writeRefused;
  }
  return S_OK;
}

// Gathers every change in one profile and writes it once at the end. An attribute that cannot be
// read returns before that write, so a missing width also holds back a changed height.
template <bool ibDuct> HRESULT ZOREYraSyncGeom::m_UpdateSketch(const GeomRoute& ispRoute, Attributes* ipAttributes)
{
  ZOR_TRACE_AS(ibDuct ? "ZOREYraSyncGeom::_UpdateHvacGeoAttr" : "ZOREYraSyncGeom::_UpdateRwyGeoAttr");
  ZOR_REFUSE_IF(!ispRoute || !ipAttributes, "Invalid Input");
  const ZOROmxQIPtr<ZORIL3gSketchSection> qiSketch(ispRoute);
  ZOR_REFUSE_IF(!qiSketch, "Implicit QI to ZORIL3gSketchSection Failed");

  // The section's current dimensions are compared with the attributes in their unit.
  const int unit = ZORL3gUnit::Metre;
  ZORL3gProfile profile;
  bool bWrite = false, bNeedToSet = false;
  ZOROmxSR<ZORIKpxParm> srAttribute;
  double value = 0.0;
  HRESULT hr = S_OK;

  qiSketch->GetFirstDim(value, unit);
  hr = _GetPLMLengthAttrValueInfo(ipAttributes, Attribute::Height, value, srAttribute, bNeedToSet);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The profile starts from the section's present state, so dimensions that need no change are
  // written back as they were.
  qiSketch->ReadProfile(profile);
  // The flag must guard the setter: `value` is in millimetres only when the flag is set, otherwise
  // it still holds the section's own value in metres.
  if (bNeedToSet) profile.SetFirstDim(value);
  // The helper resets bNeedToSet on each call, so bWrite remembers whether any earlier dimension
  // changed.
  bWrite = bWrite || bNeedToSet;

  qiSketch->GetSecondDim(value, unit);
  hr = _GetPLMLengthAttrValueInfo(ipAttributes, Attribute::Width, value, srAttribute, bNeedToSet);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (bNeedToSet) profile.SetSecondDim(value);
  bWrite = bWrite || bNeedToSet;

  if constexpr (ibDuct) {
    qiSketch->GetCornerRadius(value, unit);
    hr = _GetPLMLengthAttrValueInfo(ipAttributes, Attribute::CornerRadius, value, srAttribute, bNeedToSet);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    if (bNeedToSet) profile.SetCornerRadius(value);
    bWrite = bWrite || bNeedToSet;
  }

  // This getter takes no unit, yet its value goes through the same comparison in metres as the
  // others.
  qiSketch->GetThickness(value);
  hr = _GetPLMLengthAttrValueInfo(ipAttributes, Attribute::WallThickness, value, srAttribute, bNeedToSet);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (bNeedToSet) profile.SetThicknessDim(value);
  bWrite = bWrite || bNeedToSet;

  if constexpr (ibDuct) {
    bool bInnerSide = false, bInwards = false;
    hr = qiSketch->GetThicknessSide(bInnerSide, bInwards);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    // Inward needs both flags; an inner side that does not point inwards still counts as
    // "Outward".
    const ZORUnicodeString uGeometrySide = bInnerSide && bInwards ? inward : outward;
    ZORUnicodeString uAttributeSide;
    hr = _GetPLMStringAttrValueInfo(ipAttributes, Attribute::ThicknessType, uGeometrySide, uAttributeSide, bNeedToSet);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    if (bNeedToSet) {
      const bool bInward = uAttributeSide == inward;
      // The side goes to the section and to the profile alike, because the profile was read
      // earlier and would otherwise carry the former side into WriteProfile.
      qiSketch->SetThicknessSide(bInward);
      profile.SetThicknessInward(bInward);
    }
    bWrite = bWrite || bNeedToSet;
  }

  // When nothing differs the section is not touched, which spares it a rebuild.
  if (bWrite && FAILED(qiSketch->WriteProfile(profile))) {
    ZOR_TRACE("FAILED(qiSketch->WriteProfile(profile))");
    return writeRefused;
  }
  return S_OK;
}

HRESULT ZOREYraSyncGeom::_UpdateHvacGeoAttr(const GeomRoute& ispRoute, Attributes* ipAttributes)
{
  return m_UpdateSketch<true>(ispRoute, ipAttributes);
}

HRESULT ZOREYraSyncGeom::_UpdateRwyGeoAttr(const GeomRoute& ispRoute, Attributes* ipAttributes)
{
  return m_UpdateSketch<false>(ispRoute, ipAttributes);
}

HRESULT ZOREYraSyncGeom::_GetPLMLengthAttrValueInfo(Attributes* ipAttributes, const ZORUnicodeString& iuName,
                                                    double& iodValue, ZOROmxSR<ZORIKpxParm>& osrParameter,
                                                    bool& obNeedToSet)
{
  const double tolerance = ComparisonTolerance();
  // Cleared before the read, so a failure also means nothing to set. m_SyncBranchParameter relies
  // on this, as it tests the flag and not the return code.
  obNeedToSet = false;
  ipAttributes->GetAttrValue(iuName, osrParameter);
  // A missing parameter and a parameter without value are treated alike, as an attribute that
  // could not be read.
  const ZORIKpxInst_var spValue = osrParameter ? osrParameter->Value() : nullptr;
  ZOR_REFUSE_IF(!osrParameter || !spValue, "Value Failed");

  const double attributeValue = spValue->AsReal();
  obNeedToSet = !ZORYraMathServices::IsEqual(iodValue, attributeValue, tolerance);
  if (obNeedToSet) iodValue = attributeValue * millimetresPerMetre;
  return S_OK;
}

HRESULT ZOREYraSyncGeom::_GetPLMStringAttrValueInfo(Attributes* ipAttributes, const ZORUnicodeString& iuName,
                                                    const ZORUnicodeString& iuGeometryText, ZORUnicodeString& ouText,
                                                    bool& obNeedToSet)
{
  obNeedToSet = false;
  ZOROmxSR<ZORIKpxParm> srParameter;
  ipAttributes->GetAttrValue(iuName, srParameter);
  const ZORIKpxInst_var spValue = srParameter ? srParameter->Value() : nullptr;
  ZOR_REFUSE_IF(!srParameter || !spValue, "Value Failed");
  ouText = spValue->AsString();
  // The text is handed out even when nothing has to be set. "Inward" against an "Outward" geometry
  // asks for a write; "Unknown" never does.
  obNeedToSet = ouText != unknownSide && ouText != iuGeometryText;
  return S_OK;
}

// Reads without comparing, for the shape rebuild that writes everything. A missing value returns
// E_FAIL without a trace and leaves the output untouched, which suits the optional corner radius.
HRESULT ZOREYraSyncGeom::_GetDoubleAttr(Attributes* ipAttributes, const ZORUnicodeString& iuName, double& odMillimetres)
{
  ZOROmxSR<ZORIKpxParm> srParameter;
  ipAttributes->GetAttrValue(iuName, srParameter);
  const ZORIKpxInst_var spValue = srParameter ? srParameter->Value() : nullptr;
  if (!srParameter || !spValue) return E_FAIL;
  odMillimetres = spValue->AsReal() * millimetresPerMetre;
  return S_OK;
}
