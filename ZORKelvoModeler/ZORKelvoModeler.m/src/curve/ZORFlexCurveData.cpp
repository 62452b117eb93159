/*
 * Writes byte attributes on a flexible curve and keeps the segment type and length that its points
 * carry in an extension. The type marks a point as already written, so both values go in together
 * and a later call leaves them alone. A reader gets the extension from ReadSegmentType and hands
 * it on to ReadSegmentLength.
 */
#include "ZORFlexCurveData.h"

#include "ZORIFlexCurveParameter.h"
#include "ZORMath.h"
#include "ZORYraSpecServices.h"

using namespace ZORFlexCurveNames;

namespace ZORFlexCurveData {

ZORIKpxParm_var ParameterOf(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName)
{
  const ZORISpecAttrAccess_var spAccess = ipFeature;
  return spAccess ? spAccess->GetKnowledgeParameter(spAccess->GetAttrKey(iuName)) : nullptr;
}

HRESULT AddByteAttribute(ZORISpecObject& ioCurve, const ZORUnicodeString& iuName, int iValue)
{
  if (!ioCurve.AddAttribute(iuName, ZORFmKind_byte)) return E_FAIL;
  // The cast keeps the low eight bits, so 256 would be stored as 0: the range 0 to 255 has to be
  // checked before the call.
  return ZORYraSpecServices::SetSpecAttr(&ioCurve, iuName, static_cast<unsigned char>(iValue));
}

HRESULT WritePointOnce(ZORISpecObject& ioPoint, const ZORUnicodeString& iuType, double idLength,
                       HRESULT iResultIfPresent)
{
  const ZORISpecAttrAccess_var spAccess = &ioPoint;
  if (!spAccess) return E_FAIL;

  HRESULT hr = iResultIfPresent;
  if (!spAccess->GetAttrKey(SegmentType)) {
    // A length that no parameter can hold would leave the point with a type and no length.
    if (!ZORIsStorable(idLength)) return E_INVALIDARG;
    ZORBaseUnknown_var spExtension;
    ZORYraSpecServices::AddApplExtension(spAccess, PointExtension, spExtension);
    ZORYraSpecServices::SetExtStringValue(spExtension, SegmentType, iuType);
    hr = ZORYraSpecServices::SetExtDoubleValue(spExtension, SegmentLength, idLength);
  }
  ioPoint.SetUpToDate(false);
  return hr;
}

HRESULT ReadSegmentType(const ZORISpecObject& iPoint, ZORBaseUnknown_var& ospExtension, ZORUnicodeString& ouType)
{
  if (FAILED(ZORYraSpecServices::GetApplExtension(&iPoint, PointExtension, ospExtension))) return S_FALSE;
  const HRESULT hr = ZORYraSpecServices::GetExtStringValue(ospExtension, SegmentType, ouType);
  // An extension whose type is empty counts as a failure, whereas a point without the extension
  // has already left with S_FALSE.
  return FAILED(hr) || ouType.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ReadSegmentLength(const ZORBaseUnknown* ipExtension, double& odLength)
{
  return FAILED(ZORYraSpecServices::GetExtDoubleValue(ipExtension, SegmentLength, odLength)) ? E_FAIL : S_OK;
}

} // namespace ZORFlexCurveData
