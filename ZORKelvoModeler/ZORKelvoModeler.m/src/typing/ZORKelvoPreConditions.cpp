#include "ZORKelvoPreConditions.h"

#include "ZORIKpxParm.h"
#include "ZORISptSupport.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraDisciplineObj.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORIYraPart.h"
#include "ZORKelvoTexts.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

#include <algorithm>

namespace {

bool IsOneOf(const ZORUnicodeString& iuText, std::initializer_list<ZORUnicodeString> iChoices)
{
  return std::ranges::find(iChoices, iuText) != iChoices.end();
}

bool IsSpoolDiscipline(const ZORUnicodeString& iuDiscipline)
{
  return IsOneOf(iuDiscipline, {"Piping_Spool", "HVAC_Spool", "Raceway_Spool"});
}

/// Case does not count.
bool IsOfApplication(const ZORBaseUnknown* ipObject, const char* iApplication)
{
  return ZORApplicationOf(ipObject).Compare(iApplication) != ZORUnicodeString::Different;
}

bool IsLogical(const ZORBaseUnknown* ipObject)
{
  ZOROmxSR<ZORIYraLogical> srLogical;
  return SUCCEEDED(ZORYraPLMServices::GetRelatedInstance(ipObject, ZORIYraLogical::ClassId(), srLogical.VoidOut()));
}

bool ReusesItsReference(const ZORBaseUnknown* ipObject)
{
  if (!ZORYraTechVariable::GetVariableStatus("LA_3DF_PlaceRigidRoute")) return false;
  ZOROmxSR<ZORIYraExtAttribute> srAttributes;
  ZORYraExtServices::GetAppInstInterfaces(ipObject, ZORIYraExtAttribute::ClassId(), srAttributes.VoidOut());
  ZOROmxSR<ZORIKpxParm> srMode;
  if (srAttributes) srAttributes->GetAttrValue("V_ReferenceMode", srMode);
  return srMode && srMode->AsString() == "Reuse";
}

} // namespace

int ZORKelvoPreCondAcceptBranchPorts(ZORBaseUnknown* ipObject)
{
  return IsOneOf(ZORDisciplineOf(ipObject), {ZORKelvoTexts::RigidPipe, ZORKelvoTexts::RigidDuct, ZORKelvoTexts::Tray});
}

int ZORKelvoPreCondIsAGroupable(ZORBaseUnknown* ipObject)
{
  if (!ipObject || IsLogical(ipObject)) return false;
  if (const ZORIYraObject_var spObject = ipObject) {
    ZORUnicodeString uBaseType;
    spObject->GetBaseType(uBaseType);
    if (!IsOneOf(uBaseType, {"Piping", "Insulation", "HVAC", "Raceway"})) return false;
  }
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(ipObject);
  return !uDiscipline.IsEmpty() && !IsSpoolDiscipline(uDiscipline);
}

int ZORKelvoPreCondIsAPart(ZORBaseUnknown* ipObject)
{
  if (const ZOROmxQIPtr<ZORIYraPipingObj> qiPiping = ipObject) return qiPiping->IsPart() == 1;
  if (const ZOROmxQIPtr<ZORIYraHvacObj> qiHvac = ipObject) return qiHvac->IsPart() == 1;
  const ZOROmxQIPtr<ZORIYraRwyObj> qiRaceway(ipObject);
  return qiRaceway && qiRaceway->IsPart() == 1;
}

int ZORKelvoPreCondIsARoute(ZORBaseUnknown* ipObject)
{
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(ipObject);
  if (uDiscipline.IsEmpty()) return false;
  const ZOROmxQIPtr<ZORIYraBaseType> qiType(ZORTypeObject(uDiscipline));
  ZORBoolean bRoute = false;
  return qiType && SUCCEEDED(qiType->IsARouteObject(bRoute)) && bRoute && !ReusesItsReference(ipObject);
}

int ZORKelvoPreCondIsASpool(ZORBaseUnknown* ipObject)
{
  return IsSpoolDiscipline(ZORDisciplineOf(ipObject));
}

int ZORKelvoPreCondIsPiping(ZORBaseUnknown* ipObject)
{
  return IsOfApplication(ipObject, ZORApplication::Piping);
}

int ZORKelvoPreCondIsHvac(ZORBaseUnknown* ipObject)
{
  return IsOfApplication(ipObject, ZORApplication::Hvac);
}

int ZORKelvoPreCondIsRaceway(ZORBaseUnknown* ipObject)
{
  return IsOfApplication(ipObject, ZORApplication::Raceway);
}

int ZORFluPreCondIsASupport(ZORBaseUnknown* ipObject)
{
  return ZORAnswers<ZORISptSupportDefinition>(ipObject) || ZORAnswers<ZORISptSupportDefinitionOcc>(ipObject);
}

int ZORFluPreCondIsAnEquipment(ZORBaseUnknown* ipObject)
{
  return ZORApplExtensionOf<ZORIYraEquipment>(ZORReferenceOf(ipObject), "") != nullptr;
}
