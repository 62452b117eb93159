#pragma once

#include "ZORBody.h"

/// Makes and measures bodies. Whatever is missing or of the wrong shape gives E_FAIL.
class ZOR_HOST_API ZORYraTopoServices {
public:
  /// The result of a feature.
  static HRESULT GetBody(const ZORBaseUnknown* ipFeature, ZOROmxSR<ZORBody>& osrBody);
  static HRESULT GetTopoMathPoint(const ZORBody* ipPointBody, ZORMathPoint& oPoint);
  /// Millimetres along the curve between the places nearest to two points; never negative.
  static HRESULT GetCurvilinearDistance(const ZORBody* ipCurveBody, const ZORBody* ipFirstPoint,
                                        const ZORBody* ipSecondPoint, double& oDistance);

  static HRESULT CreatePointFromCoord(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint, ZOROmxSR<ZORBody>& osrBody);
  /// A line that starts at the point.
  static HRESULT CreateLineFromPointAndTangent(ZORGeoFactory* ipFactory, const ZORMathPoint& iPoint,
                                               const ZORMathVector& iTangent, ZOROmxSR<ZORBody>& osrBody);
};
