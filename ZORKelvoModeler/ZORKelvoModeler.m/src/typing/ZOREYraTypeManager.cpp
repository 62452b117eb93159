#include "ZOREYraTypeManager.h"

#include "ZORError.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORKpxObjectServices.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraTypeManager, ZORIYraTypeManager, CodeExtension, "ASMPRODUCT", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraTypeManager, ZORIYraTypeManager)

namespace {

constexpr const char* partTypeAttribute = "V_PartType";

HRESULT Neutral()
{
  return ZORError::GetReturn(ZORError::Neutral);
}

void** AsOutput(ZORIYraAppObject*& opAppObject)
{
  return reinterpret_cast<void**>(&opAppObject);
}

HRESULT GetExtensionName(const ZORUnicodeString& iuApplication, ZORUnicodeString& ouName)
{
  const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes(ZORTypeObject(iuApplication));
  return qiTypes ? qiTypes->GetExtensionName(ouName) : Neutral();
}

/// Adds the extension of a part type, and records its discipline and the type.
HRESULT TypeAsPart(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuExtensionName,
                   const ZORUnicodeString& iuPartType, ZORIYraAppObject*& opAppObject)
{
  ZORBaseUnknown_var spExtension;
  ZOR_TRY(ZORYraExtServices::AddApplExtension(ipReference, iuExtensionName, iuPartType, spExtension));
  ZOR_TRY(ZORQuery(spExtension, ZORIYraAppObject::ClassId(), AsOutput(opAppObject)));

  ZORUnicodeString uDiscipline;
  const HRESULT hr = opAppObject->GetDiscipline(uDiscipline);
  if (SUCCEEDED(hr) && !uDiscipline.IsEmpty()) ZORYraPLMServices::SetDiscipline(ipReference, uDiscipline);
  ZORYraExtServices::SetExtAttrStringValue(opAppObject, partTypeAttribute, iuPartType);
  return hr;
}

/// Neither equipment nor what is typed while a schematic's identifiers are generated needs to be physical.
bool MustBePhysical(const ZORUnicodeString& iuType)
{
  if (iuType.Contains("Equipment") || iuType.Contains("equipment")) return false;
  return ZORGetEnv("SchemaIDGeneration").value_or(ZORUnicodeString()).IsEmpty();
}

HRESULT AddSubTypes(const ZORBaseUnknown* ipReference, ZORIYraAppType& ioType, const ZORUnicodeString& iuType,
                    const ZORUnicodeString& iuDiscipline, ZORIYraAppObject*& opAppObject)
{
  ZORUnicodeString uExtensionName;
  ZORListValZORUnicodeString lSubTypes;
  if (FAILED(ioType.GetExtensionName(uExtensionName)) || FAILED(ioType.ListSubTypes(lSubTypes))) return Neutral();

  HRESULT hr = Neutral();
  for (const ZORUnicodeString& uSubType : lSubTypes) {
    if (uSubType.IsEmpty()) continue;
    ZORBaseUnknown_var spExtension;
    hr = ZORYraExtServices::AddApplExtension(ipReference, uExtensionName, uSubType, spExtension);
    if (FAILED(hr) || !spExtension || opAppObject) continue;

    hr = spExtension->QueryInterface(ZORIYraAppObject::ClassId(), AsOutput(opAppObject));
    ZORYraPLMServices::SetDiscipline(ipReference, iuDiscipline);
    if (SUCCEEDED(hr) && MustBePhysical(iuType) && !ZORAnswers<ZORIYraPhysReference>(ipReference)) hr = E_NOINTERFACE;
  }
  return hr;
}

/// Whether the reference is of its application's second-version part type: "Piping_PartV2" for "ZORPiping".
HRESULT IsSecondVersionPart(const ZORIKpxObject* ipReference, ZORUnicodeString iuApplication, ZORBoolean& obSecond)
{
  if (!iuApplication.ReplaceSubString("ZOR", "")) return E_FAIL;
  ZOROmxSR<ZORIType> srType;
  if (FAILED(ZORYraPLMServices::RetrieveKnowledgeType(iuApplication + "_PartV2", srType)) || !srType) return S_OK;
  return ZORKpxObjectTypeAccessProtectedServices::DoesObjectSupportsType(ipReference, srType, obSecond);
}

void ResetPorts(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuApplication)
{
  ZOROwningList<> lPorts;
  if (const ZORIYraPorts_var spPorts = ipReference) spPorts->ListPorts(iuApplication, lPorts);
  for (const ZORBaseUnknown* pPort : lPorts)
    if (const ZORIYraPort_var spPort = pPort) spPort->ResetExtAttributes(iuApplication);
}

void UnsetAllButTypes(ZORIYraAttribute& ioAttributes, bool ibKeepSubType)
{
  ZORListValZORUnicodeString lNames;
  ioAttributes.ListAttrNames(lNames);
  for (const ZORUnicodeString& uName : lNames) {
    if (uName == partTypeAttribute || (ibKeepSubType && uName == "V_SubPartType")) continue;
    ZOROmxSR<ZORIKpxParm> srValue;
    ioAttributes.GetAttrValue(uName, srValue);
    if (!srValue) continue;
    srValue->Unset();
    ioAttributes.SetAttrValue(uName, srValue);
  }
}

} // namespace

HRESULT ZOREYraTypeManager::SetAppType(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject)
{
  if (iuApplication.IsEmpty()) return Neutral();
  opAppObject = nullptr;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  if (!spReference) return Neutral();
  ZOROmxSR<ZORIYraAppTypes> srTypes;
  ZOR_TRY(ZORQuery(ZORTypeObject(iuApplication), ZORIYraAppTypes::ClassId(), srTypes.VoidOut()));

  ZORUnicodeString uExtensionName;
  srTypes->GetExtensionName(uExtensionName);
  if (uExtensionName.IsEmpty()) return S_OK;
  ZORBoolean bAllowed = false;
  HRESULT hr = srTypes->IsOKToTypeAppObject(spReference, bAllowed);
  if (FAILED(hr) || !bAllowed) return hr;
  ZORListValZORUnicodeString lPartTypes;
  hr = srTypes->ListReferencePartTypes(lPartTypes);
  if (FAILED(hr) || lPartTypes.IsEmpty() || lPartTypes.First().IsEmpty()) return hr;

  return TypeAsPart(spReference, uExtensionName, lPartTypes.First(), opAppObject);
}

HRESULT ZOREYraTypeManager::QueryAppObject(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject)
{
  if (iuApplication.IsEmpty()) return Neutral();
  opAppObject = nullptr;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  if (!spReference) return Neutral();

  ZORUnicodeString uExtensionName;
  const HRESULT hr = GetExtensionName(iuApplication, uExtensionName);
  if (FAILED(hr) || uExtensionName.IsEmpty()) return hr;
  return ZORYraExtServices::QueryApplExtension(spReference, uExtensionName, ZORIYraAppObject::ClassId(),
                                               AsOutput(opAppObject));
}

HRESULT ZOREYraTypeManager::QueryAppObjectFromType(const ZORUnicodeString& iuApplication,
                                                   const ZORUnicodeString& iuType, ZORIYraAppObject*& opAppObject)
{
  if (iuApplication.IsEmpty()) return Neutral();
  opAppObject = nullptr;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  if (!spReference) return Neutral();

  ZORUnicodeString uExtensionName;
  const HRESULT hr = GetExtensionName(iuApplication, uExtensionName);
  if (FAILED(hr) || uExtensionName.IsEmpty()) return hr;
  return ZORYraExtServices::QueryApplExtensionFromType(spReference, uExtensionName, iuType, ZORIYraAppObject::ClassId(),
                                                       AsOutput(opAppObject));
}

HRESULT ZOREYraTypeManager::QueryAppTypeObject(const ZORUnicodeString&, const ZORUnicodeString& iuType, const IID& iIID,
                                               void** oppInterface)
{
  if (iuType.IsEmpty() || !oppInterface) return E_INVALIDARG;
  *oppInterface = nullptr;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  const ZOROmxQIPtr<ZORIYraAppType> qiType(ZORTypeObject(iuType));
  if (!spReference || !qiType) return Neutral();

  ZORUnicodeString uExtensionName;
  qiType->GetExtensionName(uExtensionName);
  if (uExtensionName.IsEmpty()) return Neutral();
  return ZORYraExtServices::QueryApplExtension(spReference, uExtensionName, iIID, oppInterface);
}

HRESULT ZOREYraTypeManager::SetAppTypeWithSubTypes(const ZORUnicodeString& iuApplication,
                                                   const ZORUnicodeString& iuType, ZORIYraAppObject*& opAppObject)
{
  if (iuApplication.IsEmpty() || iuType.IsEmpty()) return E_INVALIDARG;
  opAppObject = nullptr;
  const ZORBaseUnknown_var spReference = ZORReferenceOf(this);
  const ZOROmxQIPtr<ZORIYraAppType> qiType(ZORTypeObject(iuType));
  ZORUnicodeString uDiscipline;
  if (!spReference || !qiType || FAILED(qiType->GetDiscipline(uDiscipline)) || uDiscipline.IsEmpty()) return Neutral();

  if (iuType.Contains("Spool")) return ZORYraPLMServices::SetDiscipline(spReference, uDiscipline);
  return AddSubTypes(spReference, *qiType, iuType, uDiscipline, opAppObject);
}

HRESULT ZOREYraTypeManager::ResetAppAttributes(const ZORUnicodeString& iuApplication)
{
  if (iuApplication.IsEmpty()) return Neutral();
  const auto qiReference = ZORReferenceOf<ZORIKpxObject>(this);
  ZORBoolean bSecondVersion = false;
  if (!qiReference || FAILED(IsSecondVersionPart(qiReference, ZORApplicationOf(this), bSecondVersion))) return E_FAIL;

  ResetPorts(qiReference, iuApplication);
  ZOROmxSR<ZORIYraObject> srObject;
  ZOR_TRY(qiReference->QueryInterface(ZORIYraObject::ClassId(), srObject.VoidOut()));
  if (const auto srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(srObject, iuApplication))
    UnsetAllButTypes(*srAttributes, bSecondVersion);
  return S_OK;
}
