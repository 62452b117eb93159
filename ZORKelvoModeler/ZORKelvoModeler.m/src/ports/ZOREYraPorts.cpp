#include "ZOREYraPorts.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIKpxParm.h"
#include "ZORIPLMPort.h"
#include "ZORISpecObject.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORPortAccess.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraPorts, ZORIYraPorts, CodeExtension, "ASMPRODUCT", "QLMOccurrence", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraPorts, ZORIYraPorts)

namespace {

/// The first of the types of port that the application creates; null when it names none.
ZOROmxSR<ZORIType> UsualPortType(const ZORUnicodeString& iuApplication)
{
  const ZOROmxQIPtr<ZORICsuResourceDefinition> qiDefinition(ZORTypeObject(iuApplication));
  ZORListValZORUnicodeString lNames;
  ZOROmxSR<ZORIType> srType;
  if (qiDefinition && SUCCEEDED(qiDefinition->ListTypeNames(lNames)) && !lNames.IsEmpty())
    ZORYraPLMServices::RetrieveKnowledgeType(lNames.First(), srType);
  return srType;
}

/// The type that the application's port discipline names, else the plain port type.
HRESULT GetDisciplinePortType(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIType>& osrType)
{
  ZOR_TRY(ZORYraPLMServices::RetrieveKnowledgeType("QLMPort", osrType));
  ZOROmxSR<ZORIYraAppObject> srApplication;
  ZOR_TRY(ZORQuery(ZORTypeObject(iuApplication), ZORIYraAppObject::ClassId(), srApplication.VoidOut()));

  ZORUnicodeString uDiscipline;
  srApplication->GetDiscipline(uDiscipline);
  ZOROmxSR<ZORIType> srType;
  if (SUCCEEDED(ZORYraPLMServices::RetrieveKnowledgeType(uDiscipline, srType)) && srType) osrType = srType;
  return S_OK;
}

/// The attributes of the first of the ports, other than the new one, that has any.
ZOROmxSR<ZORIYraExtAttribute> FindTemplate(const ZORListPtrZORBaseUnknown& ilPorts,
                                           const ZORUnicodeString& iuApplication, const ZORBaseUnknown* ipNewPort)
{
  // The new port may be given by its application object, which has an identity of its own.
  const ZORIPLMPort_var spNewPort(ipNewPort);
  for (const ZORBaseUnknown* pPort : ilPorts) {
    const ZORIYraPort_var spPort(pPort);
    if (!spPort || spPort == spNewPort || !ZORAnswers<ZORIYraAttribute>(pPort)) continue;
    if (auto qiAttributes = ZORFindPortAttributes(*spPort, iuApplication)) return qiAttributes;
  }
  return nullptr;
}

ZOROmxSR<ZORIYraExtAttribute> AttributesOfNewPort(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuApplication)
{
  if (const ZOROmxQIPtr<ZORIYraExtAttribute> qiAttributes = ipPort) return qiAttributes;
  const ZORIYraPort_var spPort(ipPort);
  if (!spPort) return nullptr;
  const ZOROmxQIPtr<ZORIYraExtAttribute> qiAttributes = ZORFindPortAttributes(*spPort, iuApplication);
  return qiAttributes ? qiAttributes : ZORAddPortAttributes(*spPort, iuApplication);
}

} // namespace

HRESULT ZOREYraPorts::CreatePort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                 ZORILinkableObject* ipGeometry, ZOROmxSR<ZORIYraPort>& osrPort)
{
  if (iuApplication.IsEmpty() || iuName.IsEmpty()) return E_FAIL;
  osrPort.Reset();
  const auto qiPublications = ZORReferenceOf<PLMIPublications>(this);
  if (!qiPublications) return E_FAIL;
  ZOROmxSR<ZORIType> srType;
  ZOR_TRY(GetDisciplinePortType(iuApplication, srType));

  ZOROmxSR<PLMIPublication> srPublication;
  ZOR_TRY(qiPublications->CreatePort(srType, iuName, ipGeometry, srPublication));
  ZOR_TRY(ZORQuery(srPublication, ZORIYraPort::ClassId(), osrPort.VoidOut()));
  InitNewPortAttributes(iuApplication, osrPort);
  return S_OK;
}

HRESULT ZOREYraPorts::CreateAppPortOfType(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                          const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                                          ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  if (iuApplication.IsEmpty() || iuName.IsEmpty()) return S_OK;
  const HRESULT hr =
      CreatePortWithPublication(UsualPortType(iuApplication), iuApplication, iuName, isrGeometry, osrAppObject);
  return FAILED(hr) ? E_FAIL : S_OK;
}

HRESULT ZOREYraPorts::CreateAppPort(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                    ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  if (iuApplication.IsEmpty() || iuName.IsEmpty()) return S_OK;
  const HRESULT hr =
      CreatePortWithPublication(UsualPortType(iuApplication), iuApplication, iuName, ipGeometry, osrAppObject);
  return FAILED(hr) ? E_FAIL : S_OK;
}

HRESULT ZOREYraPorts::CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                                const ZORUnicodeString& iuName,
                                                const ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& isrGeometry,
                                                ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  osrAppObject.Reset();
  if (!ipType || iuName.IsEmpty() || !isrGeometry) return E_INVALIDARG;
  return m_Publish(ipType, iuApplication, iuName, isrGeometry, osrAppObject);
}

HRESULT ZOREYraPorts::CreatePortWithPublication(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                                const ZORUnicodeString& iuName, ZORBaseUnknown* ipGeometry,
                                                ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  osrAppObject.Reset();
  if (!ipType || iuName.IsEmpty() || !ipGeometry) return E_INVALIDARG;
  if (!ZORAnswers<ZORILinkableObject>(ipGeometry)) return E_FAIL;
  return m_Publish(ipType, iuApplication, iuName, ipGeometry, osrAppObject);
}

HRESULT ZOREYraPorts::ProcessPublication(ZORBaseUnknown* ipPublication)
{
  if (!ipPublication) return E_FAIL;
  ZOROmxSR<PLMIPublications> srPublications;
  ZOR_TRY(ZORQuery(ZORReferenceOf(this), PLMIPublications::ClassId(), srPublications.VoidOut()));
  return srPublications->RemovePort(ipPublication);
}

HRESULT ZOREYraPorts::ProcessBasePublication(ZORBaseUnknown* ipObject)
{
  if (!ipObject) return E_FAIL;
  ZOROmxSR<PLMIPublication> srPublication;
  ZORYraExtServices::QueryBaseObject(ipObject, PLMIPublication::ClassId(), srPublication.VoidOut());
  return ProcessPublication(srPublication);
}

HRESULT ZOREYraPorts::InitNewPortAttributes(const ZORUnicodeString& iuApplication, const ZORBaseUnknown* ipNewPort)
{
  if (!ipNewPort || iuApplication.IsEmpty()) return E_FAIL;
  ZOROwningList<> lPorts;
  ZOR_TRY(ListPorts(iuApplication, lPorts));
  const ZOROmxSR<ZORIYraExtAttribute> srTemplate = FindTemplate(lPorts, iuApplication, ipNewPort);
  if (!srTemplate) return S_OK;
  const ZOROmxSR<ZORIYraExtAttribute> srNew = AttributesOfNewPort(ipNewPort, iuApplication);
  if (!srNew) return E_FAIL;

  if (const ZOROmxSR<ZORIKpxParm> srDirection = ZORAttributeOf(*srNew, ZORPortDirection::Attribute)) {
    srDirection->Valuate(ZORUnicodeString(ZORPortDirection::InOut));
    ZOR_TRY(srNew->SetAttrValue(ZORPortDirection::Attribute, srDirection));
  }
  if (srNew == srTemplate) return S_OK;
  for (const ZORUnicodeString& uName : ZORAttributeNamesOf(*srTemplate)) {
    if (uName == ZORPortDirection::Attribute) continue;
    if (const ZOROmxSR<ZORIKpxParm> srValue = ZORAttributeOf(*srTemplate, uName)) srNew->SetAttrValue(uName, srValue);
  }
  return S_OK;
}

HRESULT ZOREYraPorts::m_Publish(ZORIType* ipType, const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                                const ZORBaseUnknown* ipGeometry, ZOROmxSR<ZORIYraAppObject>& osrAppObject)
{
  const auto qiPublications = ZORReferenceOf<PLMIPublications>(this);
  ZOROmxSR<PLMIPublication> srPort;
  if (!qiPublications || FAILED(qiPublications->CreatePort(ipType, iuName, ipGeometry, srPort))) return E_FAIL;

  const ZORUnicodeString uExtensionName = ZORExtensionNameOf(iuApplication);
  if (uExtensionName.IsEmpty()) return E_FAIL;
  ZORYraExtServices::QueryApplExtension(srPort, uExtensionName, ZORIYraAppObject::ClassId(), osrAppObject.VoidOut());
  if (!osrAppObject) return E_FAIL;
  InitNewPortAttributes(iuApplication, osrAppObject);
  return S_OK;
}
