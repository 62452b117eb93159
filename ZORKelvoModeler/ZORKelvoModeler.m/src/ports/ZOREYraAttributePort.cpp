/*
 * Reads and writes a port's attributes, falling back from the port to its surroundings when it has
 * no value of its own. Except when the direction is read, the port's application is resolved
 * first, because it picks the extension to work on. A read prefers the port's own set value, then
 * takes the part's value, or a sibling port's when the attribute differs by port. A write seeds
 * the ports of the part from one template before it touches this port's extension. Both paths
 * reach the part and its other ports through m_GetOwner.
 */
#include "ZOREYraAttributePort.h"

#include "ZORError.h"
#include "ZORIPrdObject.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORKpxObjectServices.h"
#include "ZORPortAccess.h"
#include "ZORYraExtServices.h"

#include <algorithm>

ZOR_IMPLEMENT_EXTENSION(ZOREYraAttributePort, ZORIYraAttribute, CodeExtension, "PORT", "PCCMemQLMPort")
ZOR_ROW_BOA(ZOREYraAttributePort, ZORIYraAttribute)

namespace {

/// Ports that were typed in the older scheme keep their direction on their extension.
bool IsLegacyPort(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuApplication)
{
  // Each application is tested against its own older type; an application other than these three
  // gives false.
  if (iuApplication == ZORApplication::Piping) return ZORYraExtServices::IsV1TypeObject(ipPort, "PLMPiping", "PipPort");
  if (iuApplication == ZORApplication::Hvac) return ZORYraExtServices::IsV1TypeObject(ipPort, "PLMHVAC", "HVACPort");
  return iuApplication == ZORApplication::Raceway && ZORYraExtServices::IsV1TypeObject(ipPort, "PLMRaceway", "RwyPort");
}

bool HoldsAnyValue(ZORIYraExtAttribute& ioAttributes)
{
  return std::ranges::any_of(ZORAttributeNamesOf(ioAttributes), [&](const ZORUnicodeString& iuName) {
    const ZOROmxSR<ZORIKpxParm> srValue = ZORAttributeOf(ioAttributes, iuName);
    return srValue && srValue->IsSet();
  });
}

/// Replaces the parameter by that of each of the owner's ports in turn, until one holds a value or is missing.
void ReadFromSiblings(const ZORBaseUnknown* ipOwner, const ZORUnicodeString& iuApplication,
                      const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& iosrValue)
{
  ZOROwningList<> lPorts;
  if (const ZORIYraPorts_var spPorts = ipOwner) spPorts->ListPorts(iuApplication, lPorts);
  for (const ZORBaseUnknown* pPort : lPorts) {
    const auto srAttributes = ZORApplExtensionOf<ZORIYraExtAttribute>(pPort, iuApplication);
    // A port without the extension is passed over and leaves the parameter of the port before it
    // in place.
    if (!srAttributes) continue;
    iosrValue = ZORAttributeOf(*srAttributes, iuName);
    // A missing parameter ends the search as well as a set one. If all ports are unset, the caller
    // is left with the last unset parameter, not with null.
    if (!iosrValue || iosrValue->IsSet()) return;
  }
}

/// The attributes of the first port that holds any value; null when none does.
ZOROmxSR<ZORIYraExtAttribute> FindValuedPort(const ZORListPtrZORBaseUnknown& ilPorts,
                                             const ZORUnicodeString& iuApplication)
{
  for (const ZORBaseUnknown* pPort : ilPorts) {
    auto srAttributes = ZORApplExtensionOf<ZORIYraExtAttribute>(pPort, iuApplication);
    if (srAttributes && HoldsAnyValue(*srAttributes)) return srAttributes;
  }
  return nullptr;
}

/// Gives a port that has no values of its own those of the template.
void SeedPort(ZORIYraPort& ioPort, const ZORUnicodeString& iuApplication, ZORIYraExtAttribute& ioTemplate)
{
  ZOROmxQIPtr<ZORIYraExtAttribute> qiAttributes = ZORFindPortAttributes(ioPort, iuApplication);
  // One set value is enough to leave the port alone: a port with one value out of five does not
  // get the other four.
  if (qiAttributes && HoldsAnyValue(*qiAttributes)) return;
  if (!qiAttributes) qiAttributes = ZORAddPortAttributes(ioPort, iuApplication);
  if (!qiAttributes) return;

  for (const ZORUnicodeString& uName : ZORAttributeNamesOf(*qiAttributes)) {
    const ZOROmxSR<ZORIKpxParm> srValue = ZORAttributeOf(ioTemplate, uName);
    // Unset template values are skipped, so a seeded port can still have unset attributes that
    // GetAttrValue resolves elsewhere.
    if (srValue && srValue->IsSet()) qiAttributes->SetAttrValue(uName, srValue);
  }
}

void SeedPorts(ZORIYraPorts& ioPorts, const ZORUnicodeString& iuApplication, ZORIYraExtAttribute& ioPartAttributes)
{
  ZOROwningList<> lPorts;
  ioPorts.ListPorts(iuApplication, lPorts);
  // The template is chosen before the loop, so a port seeded here cannot become the template of
  // the next. With ports A, B and C where just B has values, A and C get B's; where none has
  // values, the three get the part's.
  const ZOROmxSR<ZORIYraExtAttribute> srValuedPort = FindValuedPort(lPorts, iuApplication);
  for (const ZORBaseUnknown* pPort : lPorts)
    if (const ZORIYraPort_var spPort = pPort)
      SeedPort(*spPort, iuApplication, srValuedPort ? *srValuedPort : ioPartAttributes);
}

} // namespace

HRESULT ZOREYraAttributePort::ListAttrNames(ZORListValZORUnicodeString& olNames)
{
  olNames.RemoveAll();
  const ZORUnicodeString uApplication = ZORApplicationOf(this);
  if (uApplication.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);

  if (const auto srOwn = ZORApplExtensionOf<ZORIYraExtAttribute>(this, uApplication))
    return srOwn->ListAttrNames(olNames);
  if (const auto srOfPart = ZORApplExtensionOf<ZORIYraAttribute>(m_GetOwner(), uApplication))
    return srOfPart->ListAttrNames(olNames);
  return ZORError::GetReturn(ZORError::Neutral);
}

HRESULT ZOREYraAttributePort::GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  if (iuName.IsEmpty()) return E_FAIL;
  osrValue.Reset();
  const ZORIYraObject_var spObject(this);
  if (!spObject) return E_FAIL;
  // The direction is answered before the application is asked for, so a port without application
  // can still report one.
  if (iuName == ZORPortDirection::Attribute) return m_GetDirection(osrValue);

  ZORUnicodeString uApplication;
  const HRESULT hrApplication = spObject->GetApplication(uApplication);
  // The result of the query is passed on while osrValue stays null, so a caller must test the
  // value as well as the code.
  if (uApplication.IsEmpty()) return hrApplication;
  const ZORBaseUnknown_var spOwner = m_GetOwner();
  const auto srOwn = ZORApplExtensionOf<ZORIYraExtAttribute>(this, uApplication);
  // Without an extension of its own the port shows the part's value as it is; sibling ports are
  // not consulted.
  if (!srOwn) {
    const auto srOfPart = ZORApplExtensionOf<ZORIYraExtAttribute>(spOwner, uApplication);
    return srOfPart ? srOfPart->GetAttrValue(iuName, osrValue) : hrApplication;
  }

  const HRESULT hr = srOwn->GetAttrValue(iuName, osrValue);
  // Both a set value and a missing parameter end the read here. Just an attribute that exists but
  // is unset goes on to the part.
  if (!osrValue || osrValue->IsSet()) return hr;
  const auto srOfPart = ZORApplExtensionOf<ZORIYraAttribute>(spOwner, uApplication);
  if (!srOfPart) return hr;

  ZORBoolean bDiffersByPort = false;
  // A failed query counts as differing by port, so the part's value is used only when the part
  // positively reports a common one.
  if (FAILED(srOfPart->HasMultiValues(iuName, bDiffersByPort)) || bDiffersByPort) {
    ReadFromSiblings(spOwner, uApplication, iuName, osrValue);
    return hr;
  }
  // Drops the port's unset parameter, so that it cannot pass for the part's value if the next read
  // fails.
  osrValue.Reset();
  return srOfPart->GetAttrValue(iuName, osrValue);
}

HRESULT ZOREYraAttributePort::SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue)
{
  if (iuName.IsEmpty() || !ipValue) return ZORError::GetReturn(ZORError::Neutral);
  const ZORIYraObject_var spObject(this);
  if (!spObject) return ZORError::GetReturn(ZORError::Neutral);
  ZORUnicodeString uApplication;
  ZOR_TRY(spObject->GetApplication(uApplication));
  // Unlike a read, a write of the direction needs the application too, since m_SetDirection uses
  // it to recognise the older scheme.
  if (uApplication.IsEmpty()) return E_FAIL;

  return iuName == ZORPortDirection::Attribute ? m_SetDirection(uApplication, *ipValue)
                                               : m_SetExtensionValue(uApplication, iuName, ipValue);
}

ZORBaseUnknown_var ZOREYraAttributePort::m_GetOwner() const
{
  const ZORIPrdObject_var spPort(this);
  return spPort ? spPort->GetFather() : nullptr;
}

HRESULT ZOREYraAttributePort::m_GetDirection(ZOROmxSR<ZORIKpxParm>& osrValue) const
{
  const ZORIKpxObject_var spPort(this);
  const ZORIKpxParmFactory_var spFactory = ZORParmDictionary::GetVolatileFactory();
  if (!spPort || !spFactory) return E_FAIL;
  // Starting value for a read that succeeds without filling the string.
  ZORUnicodeString uDirection = ZORPortDirection::InOut;
  ZOR_TRY(ZORKpxObjectAttrReadServices::GetValueAsString(spPort, ZORPortDirection::Attribute, uDirection));

  osrValue = spFactory->CreateString(ZORPortDirection::Attribute, uDirection);
  if (!osrValue) return E_FAIL;
  // An empty direction is returned as an existing but unset parameter, so callers can tell it from
  // a failed read.
  if (uDirection.IsEmpty()) osrValue->Unset();
  return S_OK;
}

HRESULT ZOREYraAttributePort::m_SetDirection(const ZORUnicodeString& iuApplication, const ZORIKpxParm& iValue)
{
  const ZORIKpxObject_var spPort(this);
  if (!spPort) return E_FAIL;

  // Writing an unset value does not clear the direction but puts it back to InOut.
  const ZORUnicodeString uDirection = iValue.IsSet() ? iValue.AsString() : ZORPortDirection::InOut;
  if (IsLegacyPort(GetImpl(), iuApplication))
    return ZORYraExtServices::SetExtAttrStringValue(GetImpl(), ZORPortDirection::Attribute, uDirection);
  return ZORKpxObjectAttrWriteServices::SetValueWithString(spPort, ZORPortDirection::Attribute, uDirection);
}

HRESULT ZOREYraAttributePort::m_SetExtensionValue(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                                  ZORIKpxParm* ipValue)
{
  ZOROmxSR<ZORIYraPort> srPort;
  ZOR_TRY(QueryInterface(ZORIYraPort::ClassId(), srPort.VoidOut()));
  const ZORIYraPorts_var spOwner = m_GetOwner();
  if (!spOwner) return E_FAIL;

  const auto srOfPart = ZORApplExtensionOf<ZORIYraExtAttribute>(spOwner, iuApplication);
  // The seeding has to come before the write: afterwards this port would hold a value and could
  // itself be taken as the template for the others.
  if (srOfPart) SeedPorts(*spOwner, iuApplication, *srOfPart);
  // Looked up after the seeding, which may just have added the extension to this port.
  ZOROmxQIPtr<ZORIYraExtAttribute> qiOwn = ZORFindPortAttributes(*srPort, iuApplication);
  // The extension is added here only when the part has none. With one on the part, adding it is
  // left to SeedPorts, and a port still without it makes the write fail.
  if (!qiOwn && !srOfPart) qiOwn = ZORAddPortAttributes(*srPort, iuApplication);
  return qiOwn ? qiOwn->SetAttrValue(iuName, ipValue) : E_FAIL;
}
