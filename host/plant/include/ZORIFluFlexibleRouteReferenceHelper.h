#pragma once

#include "ZORList.h"

class ZORIEbmControlPoint;
class ZORMathPoint;

using ZORListValZORMathPoint = ZORList<ZORMathPoint>;

/// The control points of a flexible route reference as one list, in route order.
class ZOR_HOST_API ZORIFluFlexibleRouteReferenceHelper : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluFlexibleRouteReferenceHelper);

  /// 0 on failure.
  virtual int SizeControlPoints() = 0;
  /// Appends them; S_FALSE for a route without routing elements.
  virtual HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const = 0;
  /// The position from 1; 0 when it is not on the route, E_INVALIDARG for null.
  virtual int GetControlPointIndex(const ZORIEbmControlPoint* ipControlPoint) const = 0;
  virtual HRESULT IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsFirst, unsigned char& oIsLast) const = 0;
  /// In the reference's frame.
  virtual HRESULT GetControlPointsPosition(ZORListValZORMathPoint& olPositions) = 0;
};
