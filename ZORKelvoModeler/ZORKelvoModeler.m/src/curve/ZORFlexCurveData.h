#pragma once

#include "ZORISpecAttrAccess.h"

/// What the curve services and the attribute access both do with a flexible curve and its points.
namespace ZORFlexCurveData {

/// The accuracy and the flex index of a curve that states neither.
inline constexpr int DefaultIndex = 3;

/// Whether an accuracy fits the one unsigned byte that holds it.
constexpr bool FitsAccuracy(double idValue)
{
  return idValue >= 0.0 && idValue <= 255.0;
}

/// The live parameter of a feature, or null.
ZORIKpxParm_var ParameterOf(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName);
/// Adds an attribute of one byte to the curve and writes it.
HRESULT AddByteAttribute(ZORISpecObject& ioCurve, const ZORUnicodeString& iuName, int iValue);

/// Gives a point its segment type and length, unless it has them: the result is then the one given.
/// Either way the point is marked stale.
HRESULT WritePointOnce(ZORISpecObject& ioPoint, const ZORUnicodeString& iuType, double idLength,
                       HRESULT iResultIfPresent);
/// S_FALSE for a point without the extension, E_FAIL for one without a type.
HRESULT ReadSegmentType(const ZORISpecObject& iPoint, ZORBaseUnknown_var& ospExtension, ZORUnicodeString& ouType);
HRESULT ReadSegmentLength(const ZORBaseUnknown* ipExtension, double& odLength);

} // namespace ZORFlexCurveData
