/*
 * Reads and writes the data of a flexible curve, or of one of its points, on the feature passed to
 * each call. As the object keeps nothing, it needs no set-up call, and what one call writes can
 * reach the next only through the feature. Some methods address an attribute by name, others
 * handle a fixed group of values at once.
 */
#pragma once

#include "ZORBody.h"
#include "ZORIFluFlexCurveServices.h"

/// The services of legacy flexible curves. It has no state.
class ZOR_EXPORT ZOREFluFlexCurveServices : public ZORIFluFlexCurveServices {
  ZOR_DECLARE_CLASS(ZOREFluFlexCurveServices);

  HRESULT CreateFlexCurve(ZORIPrtPart* ipPart, ZORISpecObject*& opCurve) override;
  HRESULT CopyFlexCurve(ZORISpecObject* ipSource, ZORISpecObject*& opCopy) override;
  /// Writes an existing integer attribute. E_INVALIDARG, and nothing written, for an accuracy outside 0 to 255.
  HRESULT SetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int iValue) override;
  // The type of the output variable picks the overload. The three outputs are non-const
  // references, so a float or a short variable binds to none of them.
  HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, ZORUnicodeString& ouValue) override;
  HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, double& odValue) override;
  HRESULT GetFlexCurveAttr(ZORISpecObject* ipCurve, const ZORUnicodeString& iuName, int& oValue) override;
  // Route first, curve second: both have the same type, so the compiler accepts them swapped.
  HRESULT SetFlexCurve(const ZORISpecObject_var& ispRoute, const ZORISpecObject_var& ispCurve) override;
  // The return value is the algorithm itself, not an HRESULT, so testing it with SUCCEEDED or
  // FAILED says nothing about the call.
  int GetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve) override;
  HRESULT SetFlexibleAlgoBuild(const ZORISpecObject_var& ispCurve, const int& iAlgorithm) override;
  // One value travels with the name of its method here, whereas GetFlexCurveOutput hands back
  // slack and length separately.
  HRESULT SetFlexCurveData(ZORISpecObject* ipCurve, const ZORUnicodeString& iuMethod, double idValue,
                           double idMinBendRadius) override;
  HRESULT GetFlexCurveOutput(const ZORISpecObject* ipCurve, ZORUnicodeString& ouMethod, double& odSlack,
                             double& odLength, double& odMinBendRadius) override;
  HRESULT SetFlexPointAttr(const ZORISpecObject* ipPoint, const ZORUnicodeString& iuSegmentType,
                           double idSegmentLength) override;
  HRESULT GetFlexPointAttr(ZORISpecObject* ipPoint, ZORUnicodeString& ouSegmentType, double& odSegmentLength) override;
  HRESULT GetAlignmentDirection(ZORBaseUnknown* ipMovable, const ZORISpecObject_var& ispCurve, const int& iIndex,
                                ZORMathDirection& oDirection) override;
  HRESULT GetTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex,
                              ZORMathDirection& oDirection) override;
  HRESULT RemoveTangentDirection(const ZORISpecObject_var& ispCurve, const int& iIndex) override;
  // The accuracy is an int here, but the setter below takes one byte's range: 255 is accepted,
  // while 256 gives E_INVALIDARG and leaves the other three values unwritten too.
  HRESULT GetQ9FLEXCurveData(ZORISpecObject_var ispCurve, int& oAccuracy, int& oFlexIndex, double& odTemperature,
                             double& odPressure) override;
  /// Writes the legacy flexible data. E_INVALIDARG, and nothing written, for an accuracy outside 0 to 255.
  HRESULT SetQ9FLEXCurveData(ZORISpecObject_var ispCurve, const int& iAccuracy, const int& iFlexIndex,
                             const double& idTemperature, const double& idPressure) override;
  HRESULT GetVersionOfFlexCurve(const ZORISpecObject_var& ispCurve, short& oVersion) override;
  HRESULT GetFlexAlgoBuildErrorStatus(const ZORISpecObject_var& ispCurve, unsigned char& obSucceeded,
                                      PspFluFlexCurveAlgoError& oError) override;
  HRESULT ComputeMinimumBendRadius(ZORISpecObject* ipCurve, double& odRadius) override;
  /// Writes an integer attribute, adding a missing one of one byte. E_INVALIDARG, and nothing written, for a value
  /// outside 0 to 255, on either path.
  HRESULT SetFlexCrvAccuracyAttr(ZORISpecObject_var ispCurve, const ZORUnicodeString& iuName,
                                 const int& iValue) override;

private:
  static ZORBody_var GetZORBody(const ZORISpecObject_var& ispFeature);
  static ZORPoint_var GetZORPoint(const ZORISpecObject_var& ispFeature);
};
