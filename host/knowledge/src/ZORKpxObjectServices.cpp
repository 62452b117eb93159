/*
 * Static-style helpers that turn calls on knowledge objects and types into an HRESULT plus an
 * output argument. Arguments are checked first: a null object or type gives E_INVALIDARG, and a
 * lookup that finds nothing gives E_FAIL. The readers build on one another, so GetValueAsString
 * and IsSet go through GetValue, and GetFirstVQType starts from GetPrimaryType. No state is kept
 * between calls.
 */
#include "ZORKpxObjectServices.h"

#include "ZORFault.h"
#include "ZORKnowledgeObject.h"

HRESULT ZORKpxObjectAttrReadServices::GetValue(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                                               ZOROmxSR<ZORIKpxParm>& osrValue)
{
  // Cleared before the argument check, so a caller that reuses a handle never sees its earlier
  // value after a failure.
  osrValue = nullptr;
  ZOR_FAULT_POINT("ZORKpxObjectAttrReadServices::GetValue");
  if (!ipObject) return E_INVALIDARG;
  osrValue = ipObject->GetValue(iuName);
  return osrValue ? S_OK : E_FAIL;
}

HRESULT ZORKpxObjectAttrReadServices::GetValueAsString(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                                                       ZORUnicodeString& ouValue)
{
  ZORIKpxParm_var spValue;
  // When the lookup fails, ouValue keeps what the caller had in it, unlike the handle outputs
  // here, which are reset.
  ZOR_TRY(GetValue(ipObject, iuName, spValue));
  ouValue = spValue->AsString();
  return S_OK;
}

bool ZORKpxObjectAttrReadServices::IsSet(const ZORIKpxObject* ipObject, const ZORUnicodeString& iuName)
{
  ZORIKpxParm_var spValue;
  // A null object, an unknown name and a parameter without a value all give false; a caller that
  // must tell them apart needs GetValue.
  return SUCCEEDED(GetValue(ipObject, iuName, spValue)) && spValue->IsSet();
}

HRESULT ZORKpxObjectAttrWriteServices::SetValueWithString(ZORIKpxObject* ipObject, const ZORUnicodeString& iuName,
                                                          const ZORUnicodeString& iuValue)
{
  ZOR_FAULT_POINT("ZORKpxObjectAttrWriteServices::SetValueWithString");
  return ipObject ? ipObject->SetValue(iuName, iuValue) : E_INVALIDARG;
}

HRESULT ZORKpxObjectTypeAccessProtectedServices::GetPrimaryType(const ZORIKpxObject* ipObject, ZORIType_var& ospType)
{
  ospType = ipObject ? ipObject->GetType() : nullptr;
  if (!ipObject) return E_INVALIDARG;
  return ospType ? S_OK : E_FAIL;
}

HRESULT ZORKpxObjectTypeAccessProtectedServices::GetFirstVQType(const ZORIKpxObject* ipObject, ZORIType_var& ospType)
{
  ZOR_TRY(GetPrimaryType(ipObject, ospType));
  // Climbs from the object's own type to the nearest one that is not custom. With custom C under
  // custom B under standard A, the result is A; a type that is not custom is returned as it is. A
  // chain that runs out leaves null and gives E_FAIL.
  ZOROmxQIPtr<ZORKnowledgeType> qiType(ospType);
  while (qiType && qiType->IsCustom()) qiType = qiType->SuperType();
  ospType = qiType;
  return ospType ? S_OK : E_FAIL;
}

HRESULT ZORKpxObjectTypeAccessProtectedServices::DoesObjectSupportsType(const ZORIKpxObject* ipObject,
                                                                        const ZORIType* ipType, ZORBoolean& obSupports)
{
  obSupports = false;
  ZOR_FAULT_POINT("ZORKpxObjectTypeAccessProtectedServices::DoesObjectSupportsType");
  if (!ipObject || !ipType) return E_INVALIDARG;
  obSupports = ipObject->SupportsType(ipType);
  return S_OK;
}

HRESULT ZORKpxTypeProtectedServices::IsaSortOf(const ZORIType* ipType, const ZORUnicodeString& iuTypeName,
                                               ZORBoolean& obIsSortOf)
{
  // The output is written even for a null type, as false, so only the result tells a missing type
  // from a plain no.
  obIsSortOf = ipType && ipType->IsaSortOf(iuTypeName);
  return ipType ? S_OK : E_INVALIDARG;
}

HRESULT ZORKpxTypeProtectedServices::RetrieveKnowledgeType(const ZORUnicodeString& iuName, ZORIType_var& ospType)
{
  ospType = ZORKnowledgeType::Find(iuName);
  return ospType ? S_OK : E_FAIL;
}

HRESULT ZORKpxPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(const ZORIType* ipType, std::nullptr_t,
                                                                   ZORIInstance_var& ospProxy,
                                                                   const ZORListValZORIKpxParm_var* iplAttributes)
{
  ospProxy = nullptr;
  const ZOROmxQIPtr<ZORKnowledgeType> qiType(ipType);
  if (!qiType) return E_INVALIDARG;

  const auto srProxy = ZORNew<ZORKnowledgeObject>("PLMProxy", qiType);
  if (iplAttributes)
    for (const ZORIKpxParm_var& spValue : *iplAttributes)
      ZOR_TRY(spValue ? srProxy->SetValue(spValue->Name(), spValue->Content()) : E_INVALIDARG);
  // Handed out after every attribute has been set, so a null entry or a refused value leaves the
  // caller with null and not with a half-filled proxy.
  ospProxy = srProxy;
  return S_OK;
}
