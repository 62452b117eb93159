#pragma once

#include "ZORIFluFlexibleRouteOccHelper.h"

class ZORIFluFlexibleRouteReferenceHelper;

/// The control points of a flexible pipe or duct occurrence, through those of its reference; positions in the frame
/// of the root, and whether a control point is held by something else than insulation.
class ZOR_EXPORT ZOREFluFlexibleRouteOccHelper : public ZORIFluFlexibleRouteOccHelper {
  ZOR_DECLARE_CLASS(ZOREFluFlexibleRouteOccHelper);

public:
  ZOREFluFlexibleRouteOccHelper();
  ~ZOREFluFlexibleRouteOccHelper() override;

  int SizeControlPoints() override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  int GetControlPointIndex(const ZORIEbmControlPoint* ipCP) const override;
  HRESULT IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsStart, unsigned char& oIsEnd) const override;
  /// E_FAIL when the reference cannot be reached.
  HRESULT GetControlPointsPosition(ZORListValZORMathPoint& oListControlPointPosition) override;
  /// Switches the process to addressing flexible routes by control points, for good.
  HRESULT IsConnected(const ZOROmxSR<ZORIEbmControlPoint>& iSrControlPoint, unsigned char& oIsConnected) override;

private:
  HRESULT m_GetRefHelper(ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper>& osrHelper) const;
  /// The places of the control point's end of the route in the list of ports that connect it.
  HRESULT m_FindEndPort(const ZORIEbmControlPoint* ipCP, bool ibStart, const ZORListPtrZORBaseUnknown& ilPorts,
                        ZORList<int>& olPlaces) const;
};
