#pragma once

#include "ZORKpxObjectServices.h"
#include "ZORYraPLMServices.h"

/// Whether the primary type of the object's reference is that type or derives from it. Any failure is "no".
inline ZORBoolean ZORIsReferenceOfType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuType)
{
  ZORIType_var spType;
  ZORKpxObjectTypeAccessProtectedServices::GetPrimaryType(ZORReferenceOf<ZORIKpxObject>(ipObject), spType);
  ZORBoolean bIsSortOf = 0;
  return spType && SUCCEEDED(ZORKpxTypeProtectedServices::IsaSortOf(spType, iuType, bIsSortOf)) && bIsSortOf == 1;
}
