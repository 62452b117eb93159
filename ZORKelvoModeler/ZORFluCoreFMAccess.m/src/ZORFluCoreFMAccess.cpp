/*
 * Carries out the library's operations on features under one set of credentials, which is
 * registered when the single instance is first asked for. A typical call opens a facade on the
 * feature with these credentials, checks the kind of the attribute, and then reads or writes a
 * value. Objects of other parts are stored as objects in context but exchanged with callers as
 * descriptors, and Describe and MakeValue convert between the two. No feature or facade is kept
 * between calls, so the instance can be const.
 */
#include "ZORFluCoreFMAccess.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORFmFeatureFacade.h"
#include "ZORIKpxParm.h"
#include "ZORIPrtPart.h"
#include "ZORIRepresentation.h"
#include "ZORTrace.h"

namespace {

// An attribute whose information cannot be read also counts as not external, so callers answer
// E_INVALIDARG for an unknown name too.
bool IsExternal(const ZORFmFeatureFacade& iFacade, const ZORFmAttributeName& iName)
{
  ZORFmAttributeValuationInfo info;
  return SUCCEEDED(iFacade.GetValuationInfo(iName, info)) && info.kind == ZORFmKind_external;
}

/// S_FALSE without an object.
HRESULT Describe(const ZOROmbObjectInContext* ipObject, ZORFluCoreFMAccess::Descriptor& osrDescriptor)
{
  if (!ipObject) return S_FALSE;
  osrDescriptor = PLMIOmbVirtualObjectDescriptor::GetDescriptorFromObjectInContext(ipObject);
  return osrDescriptor ? S_OK : E_FAIL;
}

// The reverse of Describe: turns a descriptor back into the object in context that an attribute
// can hold. The value is not touched when the object cannot be found.
HRESULT MakeValue(const PLMIOmbVirtualObjectDescriptor& iDescriptor, ZORFmAttributeValue& oValue)
{
  ZOROmxSR<ZOROmbObjectInContext> srObject;
  ZOR_TRY(iDescriptor.GetObjectInContext(srObject));
  oValue.SetExternalObject(srObject);
  return S_OK;
}

/// Leaves the output null for a representation that is not loaded for editing.
HRESULT FindPartContainer(const ZORBaseUnknown* ipRepresentation, ZOROmxSR<ZORBaseUnknown>& osrContainer)
{
  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiLoadMode(ipRepresentation);
  // An object without a load mode is taken for a feature, and its own container is used. If it is
  // no feature either, the output stays null and the result is still S_OK.
  if (!qiLoadMode) {
    const ZORISpecObject_var spFeature = ipRepresentation;
    if (spFeature) osrContainer = ZORIPrtContainer_var(spFeature->GetFeatContainer());
    return S_OK;
  }

  int mode = 0;
  ZOR_TRY(qiLoadMode->GetLoadMode(mode));
  // Not an error at this level. GetPartContainerFromRep turns the missing container into E_FAIL.
  if (mode != ZORLoadMode::Edit) return S_OK;
  const ZOROmxQIPtr<PLMIRepReferenceApplicativeDataAccess> qiData(ipRepresentation);
  if (!qiData) return E_UNEXPECTED;
  return qiData->GetApplicativeContainer("ZORPrtCont", CLSID_ZORBaseUnknown, osrContainer.VoidOut());
}

} // namespace

const ZORFluCoreFMAccess& ZORFluCoreFMAccess::GetInstance()
{
  // Built at the first call, and by the language rules only once even when several threads arrive
  // together.
  static const ZORFluCoreFMAccess instance;
  return instance;
}

ZORFluCoreFMAccess::ZORFluCoreFMAccess()
{
  // The application has to be registered first, because the catalogs are then added to the same
  // credentials. The first failure ends the constructor, so the catalogs after it in the list are
  // not registered.
  if (FAILED(m_credentials.RegisterAsApplicationBasedOn(ZORFmFeatureModelerID, "InternalVQ"))) return;
  for (const char* catalog : {"ZORPlantShipModeler", "ZORYraLayoutGeoModeler", "ZOREngSystemModeler", "MechMod",
                              "ZORHybridShape", "AxisSystem", "ZORSptFeatures"})
    if (FAILED(ZORFmCredentialsServices::RegisterVQCatalog(m_credentials, catalog))) return;
}

HRESULT ZORFluCoreFMAccess::GetKnowledgeParameter(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                                  ZOROmxSR<ZORIKpxParm>& osrParameter) const
{
  const ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  if (osrParameter || !FeatureFacade.IsValid()) return E_INVALIDARG;
  return FeatureFacade.GetKnowledgeParameter(iuName, ZORIKpxParm::ClassId(), osrParameter.VoidOut());
}

HRESULT ZORFluCoreFMAccess::GetExternalFeature(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                               Descriptor& osrVODFeature) const
{
  const ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  // The kind is checked before the value is read, so the value can be asked for an external
  // object.
  if (!FeatureFacade.IsValid() || osrVODFeature || !IsExternal(FeatureFacade, iuName)) return E_INVALIDARG;

  ZORFmAttributeValue value;
  ZOR_TRY(FeatureFacade.GetValue(iuName, value));
  ZOROmxSR<ZOROmbObjectInContext> srObject;
  ZOR_TRY(value.GetExternalObject(srObject));
  return Describe(srObject, osrVODFeature);
}

HRESULT ZORFluCoreFMAccess::SetExternalFeature(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                               const Descriptor& isrVODFeatureToSet) const
{
  ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  if (!FeatureFacade.IsValid() || !isrVODFeatureToSet || !IsExternal(FeatureFacade, iuName)) return E_INVALIDARG;

  ZORFmAttributeValue value;
  // The value is complete before the attribute is written, so a descriptor without an object
  // leaves the old value in place.
  ZOR_TRY(MakeValue(*isrVODFeatureToSet, value));
  return FeatureFacade.SetValue(iuName, value);
}

HRESULT ZORFluCoreFMAccess::GetExternalFeatureList(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                                   ZOROmxList<PLMIOmbVirtualObjectDescriptor>& iolFeatures) const
{
  const ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  ZOR_RETURN_IF(!FeatureFacade.IsValid(), E_INVALIDARG);
  ZORFmAttributeValuationInfo info;
  HRESULT hr = FeatureFacade.GetValuationInfo(iuName, info);
  ZOR_RETURN_IF(FAILED(hr), E_INVALIDARG);
  const ZORFmAttributeAndValueKind TypeOfAttribute = info.kind;
  ZOR_RETURN_IF(ZORFmAttributeAndValueKind::ZORFmKind_external != TypeOfAttribute, E_INVALIDARG);

  // Positions run from 1 up to and including the size: a list of 3 is read at 1, 2 and 3.
  for (int position = 1; position <= info.size; ++position) {
    ZORFmAttributeValue value;
    hr = FeatureFacade.GetValueAtIndex(iuName, position, value);
    ZOR_RETURN_IF(FAILED(hr), hr);
    ZOROmxSR<ZOROmbObjectInContext> srObject;
    hr = value.GetExternalObject(srObject);
    ZOR_RETURN_IF(FAILED(hr), hr);

    Descriptor srDescriptor;
    hr = Describe(srObject, srDescriptor);
    // S_FALSE ends the walk as well as a failure does. If the second of three values holds no
    // object, the caller's list has gained only the first, and the result is S_FALSE.
    if (hr != S_OK) return hr;
    iolFeatures.Append(srDescriptor);
  }
  return S_OK;
}

HRESULT ZORFluCoreFMAccess::AddExternalFeatureToList(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName,
                                                     int iPosition, const Descriptor& isrVODFeatureToSet) const
{
  ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  ZOR_RETURN_IF(!FeatureFacade.IsValid() || !isrVODFeatureToSet, E_INVALIDARG);
  ZORFmAttributeValuationInfo info;
  HRESULT hr = FeatureFacade.GetValuationInfo(iuName, info);
  ZOR_RETURN_IF(FAILED(hr), E_INVALIDARG);
  const ZORFmAttributeAndValueKind TypeOfAttribute = info.kind;
  ZOR_RETURN_IF(ZORFmAttributeAndValueKind::ZORFmKind_external != TypeOfAttribute, E_INVALIDARG);

  ZORFmAttributeValue value;
  hr = MakeValue(*isrVODFeatureToSet, value);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The position is not checked here, so the facade's answer to one that is out of range is what
  // the caller gets.
  return FeatureFacade.InsertValue(iuName, iPosition, value);
}

// Resets an attribute in the way its kind calls for: a list becomes empty, a single reference
// becomes null, and any other kind is unset by the facade, unless it keeps its value. An attribute
// that refuses a reset is E_INVALIDARG.
HRESULT ZORFluCoreFMAccess::UnsetAttribute(const ZORBaseUnknown* ipFeature, const ZORUnicodeString& iuName) const
{
  ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  ZORFmAttributeValuationInfo info;
  if (!FeatureFacade.IsValid() || FAILED(FeatureFacade.GetValuationInfo(iuName, info)) || info.bRefusesReset)
    return E_INVALIDARG;

  ZORFmAttributeValue value;
  // Lists come first because the kind describes their elements: a list of features must receive an
  // empty list of that kind, not a single null feature.
  if (info.bList)
    value = ZORFmAttributeValue::CreateEmptyList(info.kind);
  else if (info.kind == ZORFmKind_feature)
    value.SetFeature(nullptr);
  else if (info.kind == ZORFmKind_external)
    value.SetExternalObject(nullptr);
  else
    return info.bKeepsValue ? S_FALSE : FeatureFacade.UnsetValue(iuName);
  return FeatureFacade.SetValue(iuName, value);
}

HRESULT ZORFluCoreFMAccess::DeleteFeature(ZOROmxIter<ZORBaseUnknown> iFeatures) const
{
  // In order, up to the first entry that is no feature: those before it stay deleted, as callers expect, and the
  // command that made the call takes them back when it is cancelled.
  for (const auto& srFeature : iFeatures) {
    ZORFmFeatureFacade FeatureFacade(m_credentials, srFeature);
    ZOR_RETURN_IF(!FeatureFacade.IsValid(), E_INVALIDARG);
    ZOR_TRY(FeatureFacade.DeleteSelf());
  }
  return S_OK;
}

HRESULT ZORFluCoreFMAccess::GetMecModChildren(const ZORBaseUnknown* ipFeature, const ZORString& iType,
                                              ZOROmxIter<ZORBaseUnknown>& oChildren) const
{
  const ZOROmxQIPtr<ZORINewDescendants> qiDescendantFeature(ipFeature);
  ZOR_RETURN_IF(!qiDescendantFeature, E_INVALIDARG);

  const ZORListValZORISpecObject_var lChildren = qiDescendantFeature->GetAllChildren(iType);
  // Tested before the output is assigned, so an iterator the caller already holds survives when
  // there are no children.
  if (lChildren.IsEmpty()) return S_FALSE;
  // One null entry rejects the whole result, so callers can walk the children without testing each
  // of them.
  if (lChildren.Locate(nullptr)) return E_FAIL;
  oChildren = lChildren;
  return S_OK;
}

HRESULT ZORFluCoreFMAccess::IsUpToDate(const ZORBaseUnknown* ipFeature) const
{
  const ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  return FeatureFacade.IsValid() ? FeatureFacade.IsUpToDate() : E_INVALIDARG;
}

HRESULT ZORFluCoreFMAccess::Update(const ZORBaseUnknown* ipFeature) const
{
  ZORFmFeatureFacade FeatureFacade(m_credentials, ipFeature);
  if (!FeatureFacade.IsValid()) return E_INVALIDARG;

  const HRESULT hr = FeatureFacade.Update();
  // Where the platform has an error object for this result it is thrown, so callers need a handler
  // as well as a check of the code. Without one, the plain code is returned.
  if (const ZORError* pError = ZORFmGetLastError(hr)) pError->Throw();
  return hr;
}

HRESULT ZORFluCoreFMAccess::GetPartContainerFromRep(const ZORBaseUnknown* ipRepresentation, const IID& iIID,
                                                    void** oppContainer) const
{
  // The pointer must be given and must still be null, so that no interface already held there is
  // overwritten.
  if (!oppContainer || *oppContainer) return E_INVALIDARG;
  ZOROmxSR<ZORBaseUnknown> srContainer;
  ZOR_TRY(FindPartContainer(ipRepresentation, srContainer));

  const ZORFmContainerFacade ContainerFacade(m_credentials, srContainer);
  // A container that was not found makes the facade invalid, and this is where it becomes E_FAIL.
  return ContainerFacade.IsValid() ? ContainerFacade.QueryInterfaceOnContainer(iIID, oppContainer) : E_FAIL;
}
