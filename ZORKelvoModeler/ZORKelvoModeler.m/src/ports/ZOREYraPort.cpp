/*
 * Ties a port to the applications that use it by adding, finding and clearing their extensions. An
 * application name is first translated into an extension name through the catalogue, and the
 * extension is then reached under that name. The extension must have been added before
 * GetAppObject or ResetExtAttributes can find it. The direction and owner queries work on the port
 * without any extension.
 */
#include "ZOREYraPort.h"

#include "ZORError.h"
#include "ZORIKpxParm.h"
#include "ZORIPLMPort.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORPortAccess.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraPort, ZORIYraPort, CodeExtension, "PORT", "PCCMemQLMPort")
ZOR_ROW_BOA(ZOREYraPort, ZORIYraPort)

HRESULT ZOREYraPort::AddApplExtension(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  if (iuApplication.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  osrAppObject.Reset();
  ZOROmxSR<ZORIYraAppTypes> srTypes;
  ZOR_TRY(ZORQuery(ZORTypeObject(iuApplication), ZORIYraAppTypes::ClassId(), srTypes.VoidOut()));

  ZORUnicodeString uExtensionName;
  srTypes->GetExtensionName(uExtensionName);
  ZORListValZORUnicodeString lPortTypes;
  const HRESULT hrTypes = srTypes->ListPortTypes(lPortTypes);
  // An application without port types or extension name adds nothing. The code of the type query
  // is returned and osrAppObject stays null, so success alone does not prove that an extension
  // exists.
  if (FAILED(hrTypes) || lPortTypes.IsEmpty() || lPortTypes.First().IsEmpty() || uExtensionName.IsEmpty())
    return hrTypes;

  ZORBaseUnknown_var spExtension;
  // The first listed port type is the one given to the new extension.
  ZOR_TRY(ZORYraExtServices::AddApplExtension(GetImpl(), uExtensionName, lPortTypes.First(), spExtension));
  ZOR_TRY(ZORQuery(spExtension, ZORIYraAppObject::ClassId(), osrAppObject.VoidOut()));

  ZORUnicodeString uDiscipline;
  // The discipline comes from the new application object, so it can be read only after the
  // extension is there. An empty one leaves the port's discipline unchanged.
  const HRESULT hr = osrAppObject->GetDiscipline(uDiscipline);
  if (!uDiscipline.IsEmpty()) ZORYraPLMServices::SetDiscipline(GetImpl(), uDiscipline);
  return hr;
}

HRESULT ZOREYraPort::GetAppObject(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  if (iuApplication.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  osrAppObject.Reset();
  const ZORUnicodeString uExtensionName = ZORExtensionNameOf(iuApplication);
  if (uExtensionName.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  return ZORYraExtServices::QueryApplExtension(GetImpl(), uExtensionName, ZORIYraAppObject::ClassId(),
                                               osrAppObject.VoidOut());
}

HRESULT ZOREYraPort::ResetExtAttributes(const ZORUnicodeString& iuApplication)
{
  if (iuApplication.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  const ZORUnicodeString uExtensionName = ZORExtensionNameOf(iuApplication);
  if (uExtensionName.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  ZOROmxSR<ZORIYraExtAttribute> srAttributes;
  const HRESULT hr = ZORYraExtServices::QueryApplExtension(GetImpl(), uExtensionName, ZORIYraExtAttribute::ClassId(),
                                                           srAttributes.VoidOut());
  if (FAILED(hr) || !srAttributes) return hr;

  for (const ZORUnicodeString& uName : ZORAttributeNamesOf(*srAttributes)) {
    const ZOROmxSR<ZORIKpxParm> srValue = ZORAttributeOf(*srAttributes, uName);
    if (!srValue) continue;
    // Unsetting is done on the parameter, which is then written back through the extension. A
    // write that fails does not stop the loop.
    srValue->Unset();
    srAttributes->SetAttrValue(uName, srValue);
  }
  return hr;
}

HRESULT ZOREYraPort::HasNoDirection(ZORBoolean& obNoDirection)
{
  obNoDirection = false;
  // With the switch off the direction is not read at all, and the port counts as having one.
  if (!ZORYraTechVariable::GetVariableStatus("LA_3DF_PartPlaceOperator")) return S_OK;

  ZORUnicodeString uDirection;
  if (FAILED(GetFlowDirection(uDirection))) return E_FAIL;
  obNoDirection = uDirection == ZORPortDirection::NoDirection;
  return S_OK;
}

HRESULT ZOREYraPort::GetPLMPortObject(ZORBaseUnknown_var& ospOwner)
{
  const ZORIPLMPort_var spPort(this);
  // A success code with a null owner is reported as E_FAIL.
  return spPort && SUCCEEDED(spPort->GetOwner(ospOwner)) && ospOwner ? S_OK : E_FAIL;
}
