#pragma once

#include "ZORISpecObject.h"
#include "ZORMath.h"

class ZORGeoFactory;

/// Measures on the last results of features, in millimetres. A null argument is E_INVALIDARG; a feature without a
/// result of the right kind is E_FAIL. A curve is a line or curve feature, or a wire body.
class ZOR_HOST_API ZORYraGeometryServices {
public:
  /// A point, or the origin of an axis system: in its part's frame or, with an occurrence as context, in the root's.
  static HRESULT GetMathPoint(const ZORBaseUnknown* ipFeature, ZORMathPoint& oPoint,
                              const ZORBaseUnknown* ipContext = nullptr);

  /// Between the frame of an occurrence and that of its root. Any other object leaves the value as it is.
  static HRESULT ConvertLocalToGlobal(const ZORMathPoint& iLocal, const ZORBaseUnknown* ipContext,
                                      ZORMathPoint& oGlobal);
  static HRESULT ConvertLocalToGlobal(const ZORMathVector& iLocal, const ZORBaseUnknown* ipContext,
                                      ZORMathVector& oGlobal);
  static HRESULT ConvertGlobalToLocal(const ZORMathPoint& iGlobal, const ZORBaseUnknown* ipContext,
                                      ZORMathPoint& oLocal);

  static HRESULT GetCurveExtremities(const ZORBaseUnknown* ipCurve, ZORMathPoint& oStart, ZORMathPoint& oEnd);
  /// The unit tangent where the curve comes nearest to the point.
  static HRESULT GetTangentAtPoint(const ZORBaseUnknown* ipCurve, const ZORMathPoint& iPoint, ZORMathVector& oTangent);
  static HRESULT GetTangentAtPoint(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipPoint,
                                   ZORMathVector& oTangent);
  /// The same place as a share of the curve's length, 0 to 1.
  static HRESULT GetRatioFromMathPoint(const ZORBaseUnknown* ipCurve, const ZORMathPoint& iPoint, double& odRatio);
  /// The same place as a length from the curve's start.
  static HRESULT GetPointPositionOnCurve(const ZORMathPoint& iPoint, const ZORBaseUnknown* ipCurve, double& odPosition);

  /// How far the bend plane at a node is turned from that at the node before: the unsigned angle between their
  /// normals, given with them (before, then at the node). 0 and zero normals where either node does not bend, or
  /// without a node before the previous one.
  static HRESULT CalculateBetaAngle(const ZORMathPoint& iNode, const ZORMathPoint& iPrevious, const ZORMathPoint& iNext,
                                    double& odAngle, const ZORMathPoint* ipBeforePrevious,
                                    ZORMathVector& oPreviousNormal, ZORMathVector& oNormal);

  static HRESULT GetGeoFactory(const ZORBaseUnknown* ipFeature, ZOROmxSR<ZORGeoFactory>& osrFactory);
  /// 0 hides the feature.
  static HRESULT SetVisibility(const ZORBaseUnknown* ipFeature, int iVisible);
};

class ZORISpecObject;

class ZOR_HOST_API ZORFluGeometryServices {
public:
  /// A point by coordinates (millimetres) in the part of a route's geometry; hidden unless the last argument is 0.
  /// E_INVALIDARG for no route or coordinates that are not finite.
  static HRESULT CreateCoordPoint(const ZORBaseUnknown* ipGeomRoute, const ZORMathPoint& iCoordinates,
                                  ZOROmxSR<ZORISpecObject>& osrPoint, int iHidden);
};
