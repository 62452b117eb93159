#pragma once

#include "ZORISpecObject.h"

/// The geometry of a legacy route. Its main sweep answers it.
class ZOR_HOST_API ZORIL3gGeomRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3gGeomRoute);

  /// The curve becomes a child of the route. E_INVALIDARG for anything but a flexible curve of the same part.
  virtual HRESULT SetFlexibleCurve(const ZORISpecObject* ipCurve) = 0;

  /// The curve through the route's nodes; E_FAIL when there is none.
  virtual HRESULT GetCurve(ZORISpecObject_var& ospCurve) const = 0;
  /// Every position, from 1, at which the route passes through the feature; none when it does not.
  virtual HRESULT ListPositions(const ZORBaseUnknown* ipFeature, ZORRawCollint& olPositions) const = 0;

  // Bend radii, in millimetres. A node without one of its own takes the route's. E_INVALIDARG for no node or a
  // negative radius.

  virtual HRESULT SetGlobalBendRadius(double idRadius) = 0;
  virtual HRESULT SetBendRadius(const int& iNode, double idRadius) = 0;
  virtual HRESULT ResetBendRadius(const int& iNode) = 0;
  /// The radius that the node bends with: its own, else the route's.
  virtual HRESULT GetBendRadius(const int& iNode, double& odRadius) const = 0;
};

using ZORIL3gGeomRoute_var = ZOROmxQIPtr<ZORIL3gGeomRoute>;

/// What a rigid route is swept with: a set under its main sweep that holds the sweep, which follows the route's curve
/// and carries its section.
namespace ZORL3gSweepNames {
inline constexpr const char* Set = "EngSweepSet";
inline constexpr const char* Sweep = "EngSweep";
inline constexpr const char* Section = "EngSection";
inline constexpr const char* GuideCurve = "GuideCurve";
} // namespace ZORL3gSweepNames

/// Gives a route without one its sweep set, sweep and section; S_FALSE for a route that has them.
ZOR_HOST_API HRESULT ZORL3gCreateSweep(const ZORBaseUnknown* ipGeomRoute);
