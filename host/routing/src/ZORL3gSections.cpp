/*
 * Keeps the section of a geometric route as parameters on the route itself and offers it as a
 * round or a sketch section. The free functions check a whole section and write it; the two
 * extensions read it back and change parts of it. Both kinds share the thickness parameter. The
 * registered conditions look for the diameter or the profile type, so writing a section is also
 * what makes its interface apply. Values are stored in metres, while the setters and ZORL3gProfile
 * work in millimetres.
 */
#include "ZORFault.h"
#include "ZORFeature.h"
#include "ZORIEngSweep.h"
#include "ZORIL3gSections.h"
#include "ZORRegistration.h"

#include <unordered_map>

namespace {

constexpr double millimetresPerMetre = 1000.0;

// The parameters of the geometric route that hold its section, in metres.
namespace Parameter {
constexpr const char* Diameter = "SectionOutsideDiameter";
constexpr const char* Thickness = "SectionThickness";
constexpr const char* ProfileType = "SectionProfileType";
constexpr const char* Height = "SectionHeight";
constexpr const char* Width = "SectionWidth";
constexpr const char* CornerRadius = "SectionCornerRadius";
constexpr const char* Inward = "SectionThicknessInward";
} // namespace Parameter

/// Writes through the live parameter when there is one, so that whatever drives or watches it stays.
void Write(ZORFeature& ioRoute, const char* iName, const char* iType, const ZORKpxValue& iValue)
{
  // The type counts only when the parameter is new; an existing one keeps its own and takes just
  // the value.
  if (ZORIKpxParm* pParameter = ioRoute.Parameter(iName))
    pParameter->SetContent(iValue);
  else
    ioRoute.AddParameter(iName, iType, iValue);
}

// Gives the value as stored, so lengths come out in metres. When the parameter is absent odValue
// is left as it was.
HRESULT Read(const ZORFeature& iRoute, const char* iName, double& odValue)
{
  const ZORIKpxParm* pParameter = iRoute.Parameter(iName);
  if (!pParameter) return E_FAIL;
  odValue = pParameter->AsReal();
  return S_OK;
}

class ZORESection : public virtual ZORBaseUnknown {
protected:
  // Relies on the extended object being a feature, which holds because both sections are
  // registered on the main sweep type.
  ZORFeature& Route() const { return *ZORFeature::Of(GetImpl()); }

  HRESULT m_GetThickness(ZORIKpxParm_var& ospThickness) const
  {
    ospThickness = Route().Parameter(Parameter::Thickness);
    return ospThickness ? S_OK : E_FAIL;
  }
};

class ZOREL3gRoundSection : public ZORESection, public ZORIL3gRoundSection {
  ZOR_DECLARE_CLASS(ZOREL3gRoundSection);

  HRESULT GetThicknessParameter(ZORIKpxParm_var& ospThickness) const override { return m_GetThickness(ospThickness); }
  // The result is in metres, although SetThickness takes millimetres; a caller that reads, changes
  // and writes back must convert.
  HRESULT GetThickness(double& odThickness) const override { return Read(Route(), Parameter::Thickness, odThickness); }
  HRESULT GetOutsideDiameter(double& odDiameter) const override
  {
    return Read(Route(), Parameter::Diameter, odDiameter);
  }
  HRESULT GetOutsideDiameterParameter(ZORIKpxParm_var& ospDiameter) const override
  {
    ospDiameter = Route().Parameter(Parameter::Diameter);
    return ospDiameter ? S_OK : E_FAIL;
  }

  HRESULT SetThickness(double idMillimetres) override
  {
    ZOR_FAULT_POINT("ZORIL3gRoundSection::SetThickness");
    double diameter = 0.0;
    ZOR_TRY(GetOutsideDiameter(diameter));
    // The wall must leave a hole. With a stored diameter of 0.1, which is 100 millimetres, 49
    // passes because 98 is below 100, and 50 is refused. The test is written as a negated range so
    // that a NaN is refused as well.
    if (!(idMillimetres >= 0.0 && 2.0 * idMillimetres < diameter * millimetresPerMetre)) return E_INVALIDARG;
    Write(Route(), Parameter::Thickness, ZORKpx::LengthType, idMillimetres / millimetresPerMetre);
    return S_OK;
  }

  HRESULT SetOutsideDiameter(double idMillimetres) override
  {
    if (!ZORIsStorable(idMillimetres) || idMillimetres <= 0.0) return E_INVALIDARG;
    Write(Route(), Parameter::Diameter, ZORKpx::LengthType, idMillimetres / millimetresPerMetre);
    return S_OK;
  }
};

class ZOREL3gSketchSection : public ZORESection, public ZORIL3gSketchSection {
  ZOR_DECLARE_CLASS(ZOREL3gSketchSection);

  HRESULT GetThicknessParameter(ZORIKpxParm_var& ospThickness) const override { return m_GetThickness(ospThickness); }
  HRESULT GetThickness(double& odThickness) const override { return Read(Route(), Parameter::Thickness, odThickness); }
  HRESULT GetFirstDim(double& odHeight, int iUnit) const override { return ReadIn(Parameter::Height, iUnit, odHeight); }
  HRESULT GetSecondDim(double& odWidth, int iUnit) const override { return ReadIn(Parameter::Width, iUnit, odWidth); }
  HRESULT GetCornerRadius(double& odRadius, int iUnit) const override
  {
    return ReadIn(Parameter::CornerRadius, iUnit, odRadius);
  }
  /// A dimension, kept in metres, in the unit asked for.
  HRESULT ReadIn(const char* iName, int iUnit, double& odValue) const
  {
    // Checked before the read, so an unknown unit is refused whether or not the parameter exists.
    // A stored 0.05 gives 0.05 in metres and 50 in millimetres.
    if (iUnit != ZORL3gUnit::Metre && iUnit != ZORL3gUnit::Millimetre) return E_INVALIDARG;
    ZOR_TRY(Read(Route(), iName, odValue));
    if (iUnit == ZORL3gUnit::Millimetre) odValue *= millimetresPerMetre;
    return S_OK;
  }
  HRESULT GetProfileType(int& oType) const override
  {
    const ZORIKpxParm* pType = Route().Parameter(Parameter::ProfileType);
    if (!pType) return E_FAIL;
    // The parameter is written as an integer but read through AsReal, hence the cast back.
    oType = static_cast<int>(pType->AsReal());
    return S_OK;
  }

  HRESULT ReadProfile(ZORL3gProfile& oProfile) const override
  {
    // Everything is read into locals first and oProfile is filled only after the last read has
    // succeeded, so a route with one parameter missing leaves the caller's profile unchanged.
    int type = ZORL3gProfile::Untyped;
    double height = 0.0, width = 0.0, radius = 0.0, thickness = 0.0;
    ZOR_TRY(GetProfileType(type));
    ZOR_TRY(GetFirstDim(height, ZORL3gUnit::Metre));
    ZOR_TRY(GetSecondDim(width, ZORL3gUnit::Metre));
    ZOR_TRY(GetCornerRadius(radius, ZORL3gUnit::Metre));
    ZOR_TRY(GetThickness(thickness));
    bool bInner = false, bInward = false;
    ZOR_TRY(GetThicknessSide(bInner, bInward));
    oProfile.SetType(type);
    oProfile.SetFirstDim(height * millimetresPerMetre);
    oProfile.SetSecondDim(width * millimetresPerMetre);
    oProfile.SetCornerRadius(radius * millimetresPerMetre);
    oProfile.SetThicknessDim(thickness * millimetresPerMetre);
    oProfile.SetThicknessInward(bInward);
    return S_OK;
  }

  HRESULT WriteProfile(const ZORL3gProfile& iProfile) override
  {
    ZOR_FAULT_POINT("ZORIL3gSketchSection::WriteProfile");
    // Goes through the same function as a first definition, so that a rewritten profile meets the
    // same checks.
    return ZORL3gSetSketchSection(GetImpl(), iProfile);
  }

  HRESULT GetThicknessSide(bool& obInnerSide, bool& obInwards) const override
  {
    const ZORIKpxParm* pInward = Route().Parameter(Parameter::Inward);
    if (!pInward) return E_FAIL;
    // One stored flag answers both questions, so the two outputs are always equal.
    obInnerSide = obInwards = pInward->AsBoolean();
    return S_OK;
  }

  HRESULT SetThicknessSide(bool ibInward) override
  {
    Write(Route(), Parameter::Inward, ZORKpx::BooleanType, ibInward);
    return S_OK;
  }
};

// Decides whether the round section applies to a given route. Setting one kind of section does not
// remove the parameters of the other, so this condition and HasSketchSection can both hold for one
// route.
int HasRoundSection(ZORBaseUnknown* ipRoute, const IID&)
{
  const ZORFeature* pRoute = ZORFeature::Of(ipRoute);
  return pRoute && pRoute->Parameter(Parameter::Diameter);
}

int HasSketchSection(ZORBaseUnknown* ipRoute, const IID&)
{
  const ZORFeature* pRoute = ZORFeature::Of(ipRoute);
  return pRoute && pRoute->Parameter(Parameter::ProfileType);
}

ZOR_REGISTER_EXTENSION(ZOREL3gRoundSection, ZORIL3gRoundSection, ZORMainSweepType);
ZOR_REGISTER_CONDITION(ZORMainSweepType, ZORIL3gRoundSection, HasRoundSection);
ZOR_REGISTER_EXTENSION(ZOREL3gSketchSection, ZORIL3gSketchSection, ZORMainSweepType);
ZOR_REGISTER_CONDITION(ZORMainSweepType, ZORIL3gSketchSection, HasSketchSection);

} // namespace

HRESULT ZORL3gProfile::GetProfileTypeFromAttr(const ZORUnicodeString& iuShape, int& oType)
{
  // Built once, at the first call. A shape that is not among these keys gives E_FAIL and leaves
  // oType as it was.
  static const std::unordered_map<ZORUnicodeString, int> types = {
      {"Round", ZORL3gProfileType::Round},
      {"Square", ZORL3gProfileType::Square},
      {"Rectangular", ZORL3gProfileType::Rectangular},
      {"Oval", ZORL3gProfileType::Oval},
      {"FlatOval", ZORL3gProfileType::FlatOval},
  };
  const auto found = types.find(iuShape);
  if (found == types.end()) return E_FAIL;
  oType = found->second;
  return S_OK;
}

// Gives a horizontal direction square to the path: along X the result is Y. A vertical path has no
// such cross product, its length being about zero, and normalising it would be meaningless, so X
// is taken instead.
ZORMathDirection ZORL3gSectionVector(const ZORMathVector& iAlong)
{
  const ZORMathVector across = ZORMathVector(0, 0, 1).Across(ZORMathDirection(iAlong));
  return across.Norm() > ZOREpsilon ? ZORMathDirection(across) : ZORMathDirection(1, 0, 0);
}

HRESULT ZORL3gSetRoundSection(const ZORBaseUnknown* ipGeomRoute, double idDiameter, double idThickness)
{
  ZORFeature* pRoute = ZORFeature::Of(ipGeomRoute);
  // A thickness of at least zero that is less than half the diameter also forces the diameter
  // above zero. A thickness of exactly zero is accepted. Both values are checked before the first
  // write, so a refused section changes nothing.
  if (!pRoute || !pRoute->IsOfType(ZORMainSweepType) || !ZORIsStorable(idDiameter) || !(idThickness >= 0.0) ||
      !(2.0 * idThickness < idDiameter))
    return E_INVALIDARG;
  Write(*pRoute, Parameter::Diameter, ZORKpx::LengthType, idDiameter / millimetresPerMetre);
  Write(*pRoute, Parameter::Thickness, ZORKpx::LengthType, idThickness / millimetresPerMetre);
  return S_OK;
}

HRESULT ZORL3gSetSketchSection(const ZORBaseUnknown* ipGeomRoute, const ZORL3gProfile& iProfile)
{
  ZORFeature* pRoute = ZORFeature::Of(ipGeomRoute);
  // Height and width must be above zero, while thickness and corner radius may be zero. All checks
  // precede the six writes, so that invalid input cannot leave a mix of old and new dimensions.
  if (!pRoute || !pRoute->IsOfType(ZORMainSweepType) || iProfile.GetType() == ZORL3gProfile::Untyped ||
      !ZORIsStorable(iProfile) || iProfile.GetFirstDim() <= 0.0 || iProfile.GetSecondDim() <= 0.0 ||
      iProfile.GetThicknessDim() < 0.0 || iProfile.GetCornerRadius() < 0.0)
    return E_INVALIDARG;
  Write(*pRoute, Parameter::ProfileType, ZORKpx::IntegerType, iProfile.GetType());
  Write(*pRoute, Parameter::Height, ZORKpx::LengthType, iProfile.GetFirstDim() / millimetresPerMetre);
  Write(*pRoute, Parameter::Width, ZORKpx::LengthType, iProfile.GetSecondDim() / millimetresPerMetre);
  Write(*pRoute, Parameter::CornerRadius, ZORKpx::LengthType, iProfile.GetCornerRadius() / millimetresPerMetre);
  Write(*pRoute, Parameter::Thickness, ZORKpx::LengthType, iProfile.GetThicknessDim() / millimetresPerMetre);
  Write(*pRoute, Parameter::Inward, ZORKpx::BooleanType, iProfile.IsThicknessInward());
  return S_OK;
}
