#pragma once

#include "ZORList.h"

/// A route occurrence as the carrier of insulations. The route's reference answers too, for all its occurrences.
class ZOR_HOST_API ZORIL3dInsulatedRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dInsulatedRoute);

  /// Appends the insulations that end at the control point and, in parallel, their extremities there, each with a
  /// reference for the caller.
  virtual HRESULT GetInsulationsAtPoint(const ZORBaseUnknown* ipControlPoint, bool& obInsulated,
                                        ZORListPtrZORBaseUnknown& olInsulations,
                                        ZORListPtrZORBaseUnknown& olExtremities) const = 0;
  /// Brings the insulations up to date with the route. Fails when one has lost an end.
  virtual HRESULT UpdateInsulations() = 0;
};

/// One end of an insulation.
struct ZORL3dInsulationEnd {
  ZORBaseUnknown_var spControlPoint; ///< null while the control point is deleted
  int position = 0;                  ///< among the control points of the route, from 1; 0 while it is deleted
  ZORBaseUnknown_var spExtremity;
};

/// An insulation occurrence as a route that follows another between two of its control points.
class ZOR_HOST_API ZORIL3dInsulationRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dInsulationRoute);

  /// Moves one end to a control point of the route, and from there by the offset, in metres, towards the other end.
  /// E_INVALIDARG, nothing changed, for another route, a point that is not the route's or an offset not finite.
  virtual HRESULT ReconnectExtremity(const ZORBaseUnknown* ipExtremity, const ZORBaseUnknown* ipControlPoint,
                                     const ZORBaseUnknown* ipRoute, const double* ipOffset) = 0;
  virtual HRESULT GetExtremities(ZORL3dInsulationEnd& oFirst, ZORL3dInsulationEnd& oSecond) const = 0;
  /// The length along the route, in millimetres, as of the last update.
  virtual double GetLength() const = 0;
};
