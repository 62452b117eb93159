#include "ZOREYraReplicatePortFromPublication.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORError.h"
#include "ZORIGraphicProperties.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gFactory.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIPrtPart.h"
#include "ZORIType.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORIYraPort.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"
#include "ZORYraProdServices.h"
#include "ZORYraRepServices.h"

#include <unordered_set>

ZOR_IMPLEMENT_CLASS(ZOREYraReplicatePortFromPublication, ZORIYraReplicatePortFromPublication)
ZOR_ROW_BOA(ZOREYraReplicatePortFromPublication, ZORIYraReplicatePortFromPublication)
ZOR_ROW_NAMED(ZOREYraReplicatePortFromPublication, "ZOREYraReplicatePortFromPublication")

namespace {

constexpr const char* defaultNamePrefix = "GroupPort_";
constexpr const char* offsetPortSuffix = "_Offset";
constexpr const char* plainPortType = "QLMPort";
constexpr int defaultNameCount = 200;

namespace ImportMode {
inline constexpr int New = 1;
inline constexpr int Shared = 2;
} // namespace ImportMode

ZOROmxSR<ZORISpecObject> Featurized(const ZORIMfBRep_var& ispElement)
{
  const ZORIFeaturize_var spFeaturize(ispElement);
  return spFeaturize ? ZOROmxSR<ZORISpecObject>(spFeaturize->Featurize()) : nullptr;
}

HRESULT Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipTarget,
               ZORBoolean ibImportFlag, ZOROmxSR<ZORISpecObject>& osrImport)
{
  ZORBaseUnknown_var spImport;
  ZORYraProdServices::Import(ipFeature, ipSource, ipTarget, spImport, true, false, false, false,
                             ibImportFlag ? ImportMode::Shared : ImportMode::New);
  osrImport = ZORISpecObject_var(spImport);
  return osrImport ? S_OK : E_FAIL;
}

/// The names of the product's ports that have one, in order.
ZORListValZORUnicodeString ListPortNames(const ZORBaseUnknown* ipProduct)
{
  ZORListValZORBaseUnknown_var lPorts;
  ZORYraPortServices::ListPorts(ipProduct, lPorts);
  ZORListValZORUnicodeString lNames;
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    ZORUnicodeString uName;
    if (const ZOROmxQIPtr<PLMIPublication> qiPublication = spPort) qiPublication->GetName(uName);
    if (!uName.IsEmpty()) lNames.Append(uName);
  }
  return lNames;
}

/// The first default name whose number no port uses.
ZORUnicodeString FirstFreeName(const ZORListValZORUnicodeString& ilNames)
{
  const ZORUnicodeString uPrefix = defaultNamePrefix;
  std::unordered_set<ZORUnicodeString> taken;
  for (const ZORUnicodeString& uName : ilNames) {
    const int place = uName.SearchSubString(uPrefix);
    if (place < 0) continue;
    const ZORUnicodeString uTail = uName.SubString(place + uPrefix.GetLengthInChar());
    if (!uTail.IsEmpty()) taken.insert(uTail);
  }
  for (int number = 1; number <= defaultNameCount; ++number) {
    const ZORUnicodeString uNumber = ZORUnicodeString::FromNumber(number);
    if (!taken.contains(uNumber)) return uPrefix + uNumber;
  }
  return {};
}

/// A descriptor of the geometry in the representation instance.
ZOROmxSR<PLMIOmbVirtualObjectDescriptor> DescriptorOf(const ZORBaseUnknown* ipGeometry,
                                                      const ZORIPrdRepInstance* ipInstance)
{
  const ZOROmxQIPtr<ZORIPLMComponent> qiInstance(ipInstance);
  const ZOROmxQIPtr<ZORILinkableObject> qiGeometry(ipGeometry);
  return qiInstance && qiGeometry ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor({}, qiInstance, qiGeometry)
                                  : nullptr;
}

HRESULT CreatePlainPort(const ZORBaseUnknown* ipReference, const ZORUnicodeString& iuName,
                        const PLMIOmbVirtualObjectDescriptor* ipDescriptor, ZOROmxSR<PLMIPublication>& osrPort)
{
  const ZOROmxQIPtr<PLMIPublications> qiPublications(ipReference);
  ZOROmxSR<ZORIType> srType;
  if (!qiPublications || !ipDescriptor || FAILED(ZORYraPLMServices::RetrieveKnowledgeType(plainPortType, srType)))
    return E_FAIL;
  return qiPublications->CreatePort(srType, iuName, ipDescriptor, osrPort);
}

bool IsPlainPortKind(int iKind)
{
  return iKind == ZORL3dPortKind::Port || iKind == ZORL3dPortKind::TwoPointPort;
}

bool IsHoleKind(int iKind)
{
  return iKind == ZORL3dPortKind::Hole || iKind == ZORL3dPortKind::TwoPointHole;
}

} // namespace

ZOREYraReplicatePortFromPublication::ZOREYraReplicatePortFromPublication() = default;

ZOREYraReplicatePortFromPublication::~ZOREYraReplicatePortFromPublication() = default;

HRESULT ZOREYraReplicatePortFromPublication::GenerateReplicatePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                                                   const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource,
                                                                   const ZOROmxSR<ZORIPLMPort>& isrSourcePort,
                                                                   const ZORUnicodeString& iuPortName,
                                                                   const ZORUnicodeString& iuApplication,
                                                                   ZORBoolean ibImportFlag, ZORBoolean ibPlainPort,
                                                                   ZOROmxSR<ZORIPLMPort>& osrPort, int& oStatus)
{
  oStatus = ZORReplicationStatus::Failed;
  // Nothing of an earlier call may leak into this one.
  m_Reset();
  if (!isrTarget || osrPort) return E_INVALIDARG;
  if (!isrSource) {
    oStatus = ZORReplicationStatus::NoSource;
    return E_INVALIDARG;
  }
  if (!isrSourcePort) {
    oStatus = ZORReplicationStatus::UnusablePort;
    return E_INVALIDARG;
  }
  if (iuApplication.IsEmpty()) return E_INVALIDARG;

  m_bPlainPort = ibPlainPort;
  m_uPortName = iuPortName;
  if (FAILED(m_GetDefaultPortName(isrTarget, oStatus)) || m_uPortName.IsEmpty()) return E_FAIL;
  m_uApplication = iuApplication;

  const ZORIPrdObject_var spTarget(isrTarget);
  if (!spTarget) return E_FAIL;
  m_srTargetReference = spTarget->IsReference() ? spTarget : ZORIPrdObject_var(spTarget->GetReferenceObject());
  if (!m_srTargetReference) return E_FAIL;

  const ZOROmxQIPtr<ZORIYraConnectable> qiConnectable(isrSource);
  if (!qiConnectable) return E_FAIL;
  const ZORBaseUnknown_var spSourcePort(isrSourcePort);
  if (!spSourcePort) {
    oStatus = ZORReplicationStatus::UnusablePort;
    return E_FAIL;
  }
  ZORBoolean bConnected = false;
  qiConnectable->GetPortConnectable(spSourcePort, bConnected);
  if (bConnected) {
    oStatus = ZORReplicationStatus::UnusablePort;
    return E_FAIL;
  }
  m_spSourcePort = spSourcePort;
  if (FAILED(m_ExtractL3dPortFromPlmSourcePort())) return E_FAIL;

  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (FAILED(isrTarget->GetRelatedReference(srReference)) || !srReference ||
      FAILED(ZORYraPLMObjServices::ChangeToDesign(srReference)))
    return E_FAIL;
  const ZORIYraPhysReference_var spPhysical(srReference);
  ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
  if (!spPhysical || FAILED(spPhysical->GetRepresentationByName("", srRepresentation, m_srRepInstance)) ||
      !srRepresentation || !m_srRepInstance)
    return E_FAIL;
  ZORBaseUnknown_var spContainer;
  ZORYraRepServices::GetPartContainer(srRepresentation, spContainer);
  const ZORIPrtContainer_var spPartContainer(spContainer);
  const ZORIPrtPart_var spPart(spPartContainer ? spPartContainer->GetPart() : nullptr);
  m_srCurrentTool = ZORISpecObject_var(spPart ? spPart->GetCurrentTool() : nullptr);
  if (!m_srCurrentTool) return E_FAIL;

  if (FAILED(m_GenerateReplicatePort(isrTarget, isrSource, ibImportFlag, osrPort))) return E_FAIL;
  oStatus = ZORReplicationStatus::Replicated;
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_GetDefaultPortName(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                                                  int& oStatus)
{
  if (!isrTarget) return E_INVALIDARG;
  const ZORIPrdObject_var spProduct(isrTarget);
  if (!spProduct) return E_FAIL;
  const ZORListValZORUnicodeString lNames = ListPortNames(spProduct);

  if (!m_uPortName.IsEmpty()) {
    for (const ZORUnicodeString& uName : lNames) {
      if (uName.Compare(m_uPortName) != 2) continue;
      oStatus = ZORReplicationStatus::NameInUse;
      return E_FAIL;
    }
    return S_OK;
  }
  m_uPortName = FirstFreeName(lNames);
  return m_uPortName.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_ExtractL3dPortFromPlmSourcePort()
{
  const ZORIPLMPort_var spPort(m_spSourcePort);
  ZORBaseUnknown_var spOwner, spGeometry;
  if (!spPort || FAILED(spPort->GetOwner(spOwner))) return E_FAIL;
  const ZORIPrdObject_var spProduct(spOwner);
  if (!spProduct || FAILED(ZORYraPortServices::GetPortGeometry(spProduct, spPort, spGeometry))) return E_FAIL;
  m_spLayoutPort = ZORIL3dPort_var(spGeometry);
  return m_spLayoutPort ? S_OK : E_FAIL;
}

HRESULT ZOREYraReplicatePortFromPublication::m_GenerateReplicatePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                                                     const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource,
                                                                     ZORBoolean ibImportFlag,
                                                                     ZOROmxSR<ZORIPLMPort>& osrPort)
{
  if (!isrTarget || !isrSource || osrPort) return E_INVALIDARG;
  if (FAILED(m_GetInfoFromSourcePort(isrTarget, isrSource, ibImportFlag))) return E_FAIL;
  int kind = ZORL3dPortKind::None;
  if (FAILED(m_GetPortKind(kind))) return E_FAIL;

  ZOROmxSR<ZORILinkableObject> srAxis;
  if (IsPlainPortKind(kind)) {
    ZOROmxSR<ZORISpecObject> srAxisSystem;
    m_CreateInitialAxisSystem(srAxisSystem);
    srAxis = ZOROmxQIPtr<ZORILinkableObject>(srAxisSystem);
  } else if (IsHoleKind(kind)) {
    ZOROmxSR<ZORIL3gGeomPort> srEngPort;
    m_CreateEngPort(srEngPort);
    const ZORISpecObject_var spEngFeature(srEngPort);
    if (!spEngFeature) return E_FAIL;
    m_SetCurrentFeature(spEngFeature);
  }

  ZOROmxSR<PLMIPublication> srPublication;
  m_CreateAxisAndPort(srAxis, srPublication);
  if (!srPublication) return E_FAIL;
  osrPort = ZORIPLMPort_var(srPublication);
  if (!osrPort) return E_FAIL;
  m_UpdateAttributesOnPartFromPorts();
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_GetInfoFromSourcePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                                                     const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource,
                                                                     ZORBoolean ibImportFlag)
{
  if (!isrTarget || !isrSource) return E_INVALIDARG;
  const ZORIL3dPort_var spLayoutPort(m_spLayoutPort);
  const ZORISpecObject_var spPortFeature(m_spLayoutPort);
  if (!spLayoutPort || !spPortFeature) return E_FAIL;

  ZOROmxSR<ZORISpecObject> srImport;
  ZOR_TRY(Import(spPortFeature, isrSource, isrTarget, ibImportFlag, srImport));
  ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
  ZOROmxSR<ZORIPLMProducts> srReference;
  if (FAILED(ZORYraProdServices::GetRepRefByGeometry(srImport, srRepresentation)) ||
      FAILED(ZORYraProdServices::GetRefPrdByRepRef(srRepresentation, srReference)))
    return E_FAIL;
  const ZORIMf3DAxisSystem_var spAxes(srImport);
  if (!spAxes) return E_FAIL;
  m_srOrigin = Featurized(spAxes->GetBRep(0));
  m_srAxis3 = Featurized(spAxes->GetBRep(3));
  m_srAxis1 = Featurized(spAxes->GetBRep(1));

  ZOROmxSR<ZORISpecObject> srOffset;
  if (spLayoutPort->GetOffsetElement(srOffset) != S_OK || !srOffset) return S_OK;
  return Import(srOffset, isrSource, isrTarget, ibImportFlag, m_srOffsetElement);
}

HRESULT ZOREYraReplicatePortFromPublication::m_CreateInitialAxisSystem(ZOROmxSR<ZORISpecObject>& osrAxisSystem)
{
  if (osrAxisSystem) return E_INVALIDARG;
  int kind = ZORL3dPortKind::None;
  if (FAILED(m_GetPortKind(kind)) || IsHoleKind(kind) || !m_srCurrentTool) return E_FAIL;
  const ZOROmxQIPtr<ZORIMf3DAxisSystemFactory> qiFactory(m_ContainerOfTool());
  if (!qiFactory) return E_FAIL;

  const ZORMathAxis frame({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  osrAxisSystem = ZORISpecObject_var(qiFactory->CreateAxisSystem(frame));
  if (!osrAxisSystem) return E_FAIL;
  m_SetCurrentFeature(osrAxisSystem);
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_CreateEngPort(ZOROmxSR<ZORIL3gGeomPort>& osrPort)
{
  if (osrPort) return E_INVALIDARG;
  int kind = ZORL3dPortKind::None;
  if (FAILED(m_GetPortKind(kind)) || !m_srCurrentTool) return E_FAIL;
  const ZORIL3gFactory_var spFactory(m_ContainerOfTool());
  if (!spFactory || FAILED(spFactory->CreateEngPort(kind, osrPort)) || !osrPort) return E_FAIL;
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_CreateAxis(ZOROmxSR<ZORILinkableObject>& iosrAxis)
{
  int kind = ZORL3dPortKind::None;
  if (FAILED(m_GetPortKind(kind))) return E_FAIL;
  [[maybe_unused]] const HXMTkCompatCtx context;
  const ZOROmxQIPtr<ZORIL3dAxisSystemFactory> qiFactory(m_ContainerOfTool());
  // The axis given would stay where it was made, at the origin: it is no port.
  if (!qiFactory) {
    iosrAxis.Reset();
    return E_FAIL;
  }
  if (!m_srOrigin || !m_srAxis1 || !m_srTargetReference) {
    iosrAxis.Reset();
    return E_FAIL;
  }

  const ZOROmxSR<ZORILinkableObject> srGiven = std::exchange(iosrAxis, nullptr);
  ZOROmxSR<ZORIL3dPort> srPort;
  try {
    HRESULT hr = E_FAIL;
    if (kind == ZORL3dPortKind::Port || kind == ZORL3dPortKind::Hole)
      hr = qiFactory->CreateFromAxes(m_srOrigin, m_srAxis1, m_srAxis3, srGiven, srPort);
    else if (m_srOffsetElement)
      hr = qiFactory->CreateFromOffset(m_srOrigin, m_srOffsetElement, m_srAxis3, srGiven, srPort);
    if (FAILED(hr) || !srPort) return E_FAIL;
  } catch (const ZORError&) {
    // Dropped without display; the axis taken over goes with it.
    return E_FAIL;
  }
  iosrAxis = ZOROmxQIPtr<ZORILinkableObject>(srPort);
  return iosrAxis ? S_OK : E_FAIL;
}

HRESULT ZOREYraReplicatePortFromPublication::m_CreateAxisAndPort(ZOROmxSR<ZORILinkableObject>& iosrAxis,
                                                                 ZOROmxSR<PLMIPublication>& osrPublication)
{
  if (!m_srTargetReference) return E_FAIL;
  [[maybe_unused]] const HXMTkCompatCtx context;
  HRESULT hr = S_OK;
  try {
    // A failed axis is published nowhere.
    hr = m_CreateAxis(iosrAxis);
    if (SUCCEEDED(hr)) m_PublishOn(iosrAxis, osrPublication);
  } catch (const ZORError& iError) {
    ZORYraServErrorHandler::DisplayError(iError);
    osrPublication.Reset();
  }

  if (m_srCurrentTool) m_SetCurrentFeature(m_srCurrentTool);
  if (const ZOROmxQIPtr<ZORIGraphicProperties> qiShow = iosrAxis) qiShow->SetShowAttr(ZORNoShowAttr);
  return FAILED(hr) ? E_FAIL : S_OK;
}

void ZOREYraReplicatePortFromPublication::m_PublishOn(const ZORILinkableObject* ipAxis,
                                                      ZOROmxSR<PLMIPublication>& osrPublication)
{
  const ZORIYraPhysReference_var spPhysical(m_srTargetReference);
  const ZORIYraPorts_var spPorts(m_srTargetReference);
  if (!spPhysical || !spPorts) return;
  if (const ZORISpecObject_var spAxis = ipAxis) spAxis->SetName(m_uPortName);
  if (!m_srRepInstance) {
    ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
    spPhysical->GetRepresentationByName("", srRepresentation, m_srRepInstance);
  }
  const auto srDescriptor = DescriptorOf(ipAxis, m_srRepInstance);
  if (!srDescriptor) return;

  if (m_bPlainPort) {
    CreatePlainPort(m_srTargetReference, m_uPortName, srDescriptor, osrPublication);
    return;
  }
  ZORListValZORUnicodeString lTypes;
  ZOROmxSR<ZORIType> srType;
  if (FAILED(m_GetPortTypesByApp(m_uApplication, lTypes)) || lTypes.IsEmpty() ||
      FAILED(ZORYraPLMServices::RetrieveKnowledgeType(lTypes.First(), srType)) || !srType) {
    ZORYraServErrorHandler::DisplayErrorFromRC(E_FAIL);
    return;
  }
  ZOROmxSR<ZORIYraAppObject> srAppObject;
  const HRESULT hr = spPorts->CreatePortWithPublication(srType, m_uApplication, m_uPortName, srDescriptor, srAppObject);
  if (FAILED(hr) || !srAppObject) {
    ZORYraServErrorHandler::DisplayErrorFromRC(FAILED(hr) ? hr : E_FAIL);
    return;
  }
  ZOROmxSR<ZORIYraPort> srNewPort;
  srAppObject->QueryBaseInterface(ZORIYraPort::ClassId(), srNewPort.VoidOut());
  if (!srNewPort || !m_PublishOffsetPort(ipAxis)) return;

  m_CopyShapeAttributeFromPartToPort(srNewPort);
  const ZORIYraAttribute_var spSourceAttributes(m_spSourcePort), spNewAttributes(srNewPort);
  if (ZORAnswers<ZORIPLMPort>(m_spSourcePort) && spSourceAttributes && spNewAttributes)
    spSourceAttributes->CopyAttributesTo(spNewAttributes, false);
  osrPublication = ZOROmxQIPtr<PLMIPublication>(srNewPort);
}

bool ZOREYraReplicatePortFromPublication::m_PublishOffsetPort(const ZORBaseUnknown* ipAxis)
{
  const ZORIL3dPort_var spAxis(ipAxis);
  if (!spAxis) return false;
  ZOROmxSR<ZORISpecObject> srOffset;
  if (spAxis->GetOffsetElement(srOffset) != S_OK || !srOffset) return true;

  const auto srDescriptor = DescriptorOf(srOffset, m_srRepInstance);
  ZOROmxSR<PLMIPublication> srOffsetPort;
  return srDescriptor &&
         SUCCEEDED(CreatePlainPort(m_srTargetReference, m_uPortName + offsetPortSuffix, srDescriptor, srOffsetPort));
}

HRESULT ZOREYraReplicatePortFromPublication::m_GetPortTypesByApp(const ZORUnicodeString& iuApplication,
                                                                 ZORListValZORUnicodeString& olTypes)
{
  const ZOROmxQIPtr<ZORICsuResourceDefinition> qiDefinition(ZORTypeObject(iuApplication));
  return qiDefinition ? qiDefinition->ListTypeNames(olTypes) : E_FAIL;
}

HRESULT ZOREYraReplicatePortFromPublication::m_CopyShapeAttributeFromPartToPort(ZORIYraPort* ipPort)
{
  if (!ipPort || !m_srTargetReference) return E_FAIL;
  const ZORIYraPorts_var spPorts(m_srTargetReference);
  ZOROwningList<> lPorts;
  if (!spPorts || FAILED(spPorts->ListPorts(m_uApplication, lPorts)) || lPorts.IsEmpty()) return E_FAIL;

  const auto srPartAttributes = ZORApplExtensionOf<ZORIYraAttribute>(m_srTargetReference, "");
  ZOROmxSR<ZORIKpxParm> srShape;
  if (!srPartAttributes || FAILED(srPartAttributes->GetAttrValue("V_Shape", srShape)) || !srShape) return E_FAIL;
  // A shape given by its sizes belongs to the part, not to one port.
  if (srShape->AsString().Contains(" X ")) return E_FAIL;
  const ZORIYraAttribute_var spPortAttributes(ipPort);
  if (!spPortAttributes) return E_FAIL;
  spPortAttributes->SetAttrValue("V_Shape", srShape);
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_UpdateAttributesOnPartFromPorts()
{
  const auto srPartAttributes = ZORApplExtensionOf<ZORIYraAttribute>(m_srTargetReference, m_uApplication);
  if (!srPartAttributes) return S_OK;
  ZORListValZORUnicodeString lPortTypes, lNames;
  if (const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes = ZORTypeObject(m_uApplication))
    if (SUCCEEDED(qiTypes->ListPortTypes(lPortTypes)) && !lPortTypes.IsEmpty())
      qiTypes->ListPortAttrNames(lPortTypes.First(), lNames);
  srPartAttributes->UpdatePartAttrFromPort(lNames);
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_SetCurrentFeature(const ZORISpecObject* ipFeature)
{
  if (!ipFeature) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIMechanicalFeature> qiFeature(ipFeature);
  const ZOROmxQIPtr<ZORIPrtManagement> qiPart(qiFeature ? qiFeature->GetPart() : nullptr);
  if (!qiPart) return E_FAIL;
  qiPart->SetCurrentFeature(ipFeature);
  return S_OK;
}

HRESULT ZOREYraReplicatePortFromPublication::m_GetPortKind(int& oKind) const
{
  oKind = ZORL3dPortKind::None;
  const ZORIL3dPort_var spLayoutPort(m_spLayoutPort);
  return spLayoutPort ? spLayoutPort->GetPortType(oKind) : E_FAIL;
}

ZORBaseUnknown_var ZOREYraReplicatePortFromPublication::m_ContainerOfTool() const
{
  const ZOROmxQIPtr<ZORIObjectToContainer> qiTool(m_srCurrentTool);
  return qiTool ? ZORIContainer_var(qiTool->GetContainer()) : nullptr;
}

void ZOREYraReplicatePortFromPublication::m_Reset()
{
  m_spSourcePort.Reset();
  m_spLayoutPort.Reset();
  m_srCurrentTool.Reset();
  m_srRepInstance.Reset();
  m_srTargetReference.Reset();
  m_bPlainPort = false;
  m_uPortName.Clear();
  m_uApplication.Clear();
  m_srAxis1.Reset();
  m_srAxis3.Reset();
  m_srOrigin.Reset();
  m_srOffsetElement.Reset();
}
