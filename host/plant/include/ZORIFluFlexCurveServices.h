#pragma once

#include "ZORIFlexCurveParameter.h"
#include "ZORIPrtPart.h"
#include "ZORMath.h"

/// Creates, copies and parameterises legacy flexible curves. Made by the name "ZOREFluFlexCurveServices".
/// Lengths of the curve's parameters are metres. A feature handed out as a pointer carries one reference.
class ZOR_HOST_API ZORIFluFlexCurveServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluFlexCurveServices);

  /// A new curve without points in the part's current set.
  virtual HRESULT CreateFlexCurve(ZORIPrtPart* ipPart, ZORISpecObject*& opCurve) = 0;
  /// A curve on free points of its own with the source's computed shape, the standard algorithm and no local
  /// information. After a failure the output may hold a partly built copy.
  virtual HRESULT CopyFlexCurve(ZORISpecObject* ipSource, ZORISpecObject*& opCopy) = 0;
  /// E_FAIL for an attribute that the curve lacks.
  virtual HRESULT SetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int iValue) = 0;
  /// E_FAIL, with the output untouched, for an attribute that is missing or has no value.
  virtual HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName,
                                   ZORUnicodeString& ouValue) = 0;
  virtual HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, double& odValue) = 0;
  virtual HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int& oValue) = 0;
  /// Makes the curve the flexible curve of a geometric route.
  virtual HRESULT SetFlexCurve(const ZORISpecObject_var& ispRoute, const ZORISpecObject_var& ispCurve) = 0;
  /// 1 when it cannot be read.
  virtual int GetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve) = 0;
  /// Anything but 2 is stored as 1.
  virtual HRESULT SetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve, const int& iAlgorithm) = 0;
  /// Writes the build method and its input. Method "Bend" takes its radius from the value.
  virtual HRESULT SetFlexCurveData(ZORISpecObject* ipCurve, const ZORUnicodeString& iuMethod, double idValue,
                                   double idMinBendRadius) = 0;
  /// The method, and what the last update computed.
  virtual HRESULT GetFlexCurveOutput(const ZORISpecObject* ipCurve, ZORUnicodeString& ouMethod, double& odSlack,
                                     double& odLength, double& odMinBendRadius) = 0;
  /// Millimetres. E_FAIL for a point that has its data already.
  virtual HRESULT SetFlexPointAttr(const ZORISpecObject* ipPoint, const ZORUnicodeString& iuSegmentType,
                                   double idSegmentLength) = 0;
  /// S_FALSE for a point without data.
  virtual HRESULT GetFlexPointAttr(ZORISpecObject* ipPoint, ZORUnicodeString& ouSegmentType,
                                   double& odSegmentLength) = 0;
  /// The curve's tangent at a point, turned by the position of an object if one is given; at the first point it is
  /// reversed, so that it leaves the curve.
  virtual HRESULT GetAlignmentDirection(ZORBaseUnknown* ipMovable, const ZORISpecObject_var& ispCurve,
                                        const int& iIndex, ZORMathDirection& oDirection) = 0;
  /// The direction imposed at a point. Where there is none, S_OK with the output untouched.
  virtual HRESULT GetTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex,
                                      ZORMathDirection& oDirection) = 0;
  virtual HRESULT RemoveTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex) = 0;
  /// The legacy flexible data of the curve and its product, with defaults for what is missing.
  virtual HRESULT GetQ9FLEXCurveData(ZORISpecObject_var ispCurve, int& oAccuracy, int& oFlexIndex,
                                     double& odTemperature, double& odPressure) = 0;
  virtual HRESULT SetQ9FLEXCurveData(ZORISpecObject_var ispCurve, const int& iAccuracy, const int& iFlexIndex,
                                     const double& idTemperature, const double& idPressure) = 0;
  /// The level of the algorithms that the curve was made with.
  virtual HRESULT GetVersionOfFlexCurve(const ZORISpecObject_var& ispCurve, short& oVersion) = 0;
  virtual HRESULT GetFlexAlgoBuildErrorStatus(const ZORISpecObject_var& ispCurve, unsigned char& obSucceeded,
                                              PspFluFlexCurveAlgoError& oError) = 0;
  /// The smallest radius of the computed curve. A straight one gives E_FAIL and 1e12.
  virtual HRESULT ComputeMinimumBendRadius(ZORISpecObject* ipCurve, double& odRadius) = 0;
  /// Writes an integer attribute; a missing one is added, and holds one byte.
  virtual HRESULT SetFlexCrvAccuracyAttr(ZORISpecObject_var ispCurve, const ZORUnicodeString& iuName,
                                         const int& iValue) = 0;
};
