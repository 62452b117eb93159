#pragma once

#include "ZORIFluRouteSegment.h"
#include "ZORMath.h"

/// A slice of a flexible route occurrence: a snapshot of two consecutive control points. Only made with new.
class ZOR_EXPORT ZOREFluRouteSegment : public ZORIFluRouteSegment {
  ZOR_DECLARE_CLASS(ZOREFluRouteSegment);

public:
  /// Reads the positions of the control points that are given; a null first one leaves both at the origin.
  ZOREFluRouteSegment(ZORIPLMNavOccurrence* ipRoute, ZOROmxSR<ZORIEbmControlPoint>& iosrFirstCP,
                      ZOROmxSR<ZORIEbmControlPoint>& iosrSecondCP);
  /// Keeps what it is given and reads nothing. The two indices are stored for the caller's sake only.
  ZOREFluRouteSegment(ZORIPLMNavOccurrence_var ihRoute, const ZORMathPoint& iFirstPoint,
                      const ZORMathPoint& iSecondPoint, const int& iFirstIndex, const int& iSecondIndex,
                      ZOROmxSR<ZORIEbmControlPoint>& iosrFirstCP, ZOROmxSR<ZORIEbmControlPoint>& iosrSecondCP);
  ~ZOREFluRouteSegment() override;

  void GetRoute(ZORIPLMNavOccurrence_var& oRoute) override;
  HRESULT GetFirstExtremityPoint(ZORMathPoint& oPoint) override;
  HRESULT GetSecondExtremityPoint(ZORMathPoint& oPoint) override;
  void GetFirstCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) override;
  void GetSecondCotrolPoint(ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) override;
  HRESULT GetMinSliceLegth(double iValue, double& oLength) override;
  HRESULT IsSliceCanBeStraighten(unsigned char& oCanBeStraightened) override;
  HRESULT GetRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& oRE) override;
  unsigned char operator==(ZORIFluRouteSegment* iOther) const override;

private:
  ZORIPLMNavOccurrence_var _hRoute;
  ZORMathPoint m_FirstPoint;
  ZORMathPoint m_SecondPoint;
  int m_iFirstIndex = 0;
  int m_iSecondIndex = 0;
  ZOROmxSR<ZORIEbmControlPoint> m_srFirstCP;
  ZOROmxSR<ZORIEbmControlPoint> m_srSecondCP;
};
