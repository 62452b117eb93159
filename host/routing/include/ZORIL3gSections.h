#pragma once

#include "ZORIKpxParm.h"
#include "ZORIL3gFactory.h"

// The section that a legacy route sweeps along its curve, answered by its geometric route. Values are read in
// metres, as the attributes that drive them, and written in millimetres.

/// A round section: pipes and flexible ducts.
class ZOR_HOST_API ZORIL3gRoundSection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gRoundSection);

  /// The live parameter of the wall thickness.
  virtual HRESULT GetThicknessParameter(ZORIKpxParm_var& ospThickness) const = 0;
  virtual HRESULT GetThickness(double& odThickness) const = 0;
  /// E_INVALIDARG for a negative or non-finite thickness, or one that leaves no bore.
  virtual HRESULT SetThickness(double idMillimetres) = 0;
  virtual HRESULT GetOutsideDiameter(double& odDiameter) const = 0;
  /// The live parameter of the outside diameter.
  virtual HRESULT GetOutsideDiameterParameter(ZORIKpxParm_var& ospDiameter) const = 0;
  /// E_INVALIDARG for a diameter that is not positive and finite.
  virtual HRESULT SetOutsideDiameter(double idMillimetres) = 0;
};

/// The units in which a sketched section reports its dimensions.
namespace ZORL3gUnit {
constexpr int Metre = 1;
constexpr int Millimetre = 3;
} // namespace ZORL3gUnit

/// A sketched section: rigid ducts and trays.
class ZOR_HOST_API ZORIL3gSketchSection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gSketchSection);

  virtual HRESULT GetThicknessParameter(ZORIKpxParm_var& ospThickness) const = 0;
  virtual HRESULT GetThickness(double& odThickness) const = 0;
  // The dimension getters take the unit of their answer: ZORL3gUnit::Metre, as the attributes, or
  // ZORL3gUnit::Millimetre, as the geometry; any other is refused with E_INVALIDARG.
  virtual HRESULT GetFirstDim(double& odHeight, int iUnit) const = 0;
  virtual HRESULT GetSecondDim(double& odWidth, int iUnit) const = 0;
  virtual HRESULT GetCornerRadius(double& odRadius, int iUnit) const = 0;
  virtual HRESULT GetProfileType(int& oType) const = 0;
  virtual HRESULT ReadProfile(ZORL3gProfile& oProfile) const = 0;
  /// Rebuilds the section from the profile. E_INVALIDARG for an untyped profile or a dimension that is not positive.
  virtual HRESULT WriteProfile(const ZORL3gProfile& iProfile) = 0;
  /// Both flags are true for a wall that grows inwards from the dimensions, both false for one that grows outwards.
  virtual HRESULT GetThicknessSide(bool& obInnerSide, bool& obInwards) const = 0;
  virtual HRESULT SetThicknessSide(bool ibInward) = 0;
};

/// Across a route that runs along the direction, where its section's height lies: Z made square to the route, or X
/// along a route that runs along Z.
ZOR_HOST_API ZORMathDirection ZORL3gSectionVector(const ZORMathVector& iAlong);

/// Gives a geometric route a section, in millimetres. Any section it had is replaced. E_INVALIDARG, and no change, for
/// a dimension that is not finite or gives no section.
ZOR_HOST_API HRESULT ZORL3gSetRoundSection(const ZORBaseUnknown* ipGeomRoute, double idDiameter, double idThickness);
ZOR_HOST_API HRESULT ZORL3gSetSketchSection(const ZORBaseUnknown* ipGeomRoute, const ZORL3gProfile& iProfile);
