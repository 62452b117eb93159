#pragma once

#include "ZORList.h"

class ZORIEbmControlPoint;
class ZORMathPoint;

using ZORListValZORMathPoint = ZORList<ZORMathPoint>;

/// The control points of a flexible route occurrence as one list, in route order.
class ZOR_HOST_API ZORIFluFlexibleRouteOccHelper : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluFlexibleRouteOccHelper);

  /// 0 on failure.
  virtual int SizeControlPoints() = 0;
  virtual HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const = 0;
  /// The position from 1; 0 when it is not on the route, a failure code when the question cannot be asked.
  virtual int GetControlPointIndex(const ZORIEbmControlPoint* ipCP) const = 0;
  virtual HRESULT IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsStart, unsigned char& oIsEnd) const = 0;
  /// In the frame of the root.
  virtual HRESULT GetControlPointsPosition(ZORListValZORMathPoint& oListControlPointPosition) = 0;
  /// Whether the control point is held by a port or a support, or is an end that is connected to more than insulation.
  virtual HRESULT IsConnected(const ZOROmxSR<ZORIEbmControlPoint>& iSrControlPoint, unsigned char& oIsConnected) = 0;
};
