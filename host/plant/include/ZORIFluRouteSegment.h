#pragma once

#include "ZORHandle.h"

class ZORIEbmControlPoint;
class ZORIEbmRoutingElement;
class ZORIPLMNavOccurrence;
class ZORMathPoint;

using ZORIPLMNavOccurrence_var = ZOROmxQIPtr<ZORIPLMNavOccurrence>;

/// A slice: the stretch of a flexible route between two consecutive control points.
class ZOR_HOST_API ZORIFluRouteSegment : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRouteSegment);

  virtual void GetRoute(ZORIPLMNavOccurrence_var& oRoute) = 0;
  /// Where the control point was when the slice was made, in the frame of the route's reference.
  virtual HRESULT GetFirstExtremityPoint(ZORMathPoint& oPoint) = 0;
  virtual HRESULT GetSecondExtremityPoint(ZORMathPoint& oPoint) = 0;
  virtual void GetFirstCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) = 0;
  virtual void GetSecondCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) = 0;
  /// The slice's length in millimetres, were the route built with that slack or length.
  virtual HRESULT GetMinSliceLegth(double iValue, double& oLength) = 0;
  /// Whether a straight slice would agree with the directions imposed at its ends and with its straight neighbours.
  virtual HRESULT IsSliceCanBeStraighten(unsigned char& oCanBeStraightened) = 0;
  /// The routing element that holds both ends; S_FALSE for a slice between two elements.
  virtual HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& oRE) = 0;
  /// Same route and same control points, in the same order.
  virtual unsigned char operator==(ZORIFluRouteSegment* iOther) const = 0;
};
