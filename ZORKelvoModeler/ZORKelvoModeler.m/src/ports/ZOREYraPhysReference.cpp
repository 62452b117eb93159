/*
 * Finds and creates layout geometry in a product's representation and publishes parts of it as
 * ports. The creating methods share one path: GetRepresentationByName gives the representation and
 * its instance, the factory queried from the representation makes the geometry, and m_PublishPort
 * turns a piece of it into a port. The instance matters only for publishing, so the methods that
 * just create or find geometry do without it. Separate from this, the remaining methods answer
 * questions about the product itself: its equivalent model and whether it has a material.
 */
#include "ZOREYraPhysReference.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORError.h"
#include "ZORIEquivalentModel.h"
#include "ZORIL3gFactory.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORKelvoServices.h"
#include "ZORKpxObjectServices.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraPhysReference, ZORIYraPhysReference, CodeExtension, "ASMPRODUCT", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraPhysReference, ZORIYraPhysReference)

namespace {

/// A representation with the instance in which its geometry is published.
struct DefaultShape {
  ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
  ZOROmxSR<ZORIPrdRepInstance> srInstance;
};

// A success code without a type is turned into E_FAIL, so callers can use the type after checking
// the result alone.
HRESULT RetrieveType(const ZORUnicodeString& iuName, ZOROmxSR<ZORIType>& osrType)
{
  return SUCCEEDED(ZORYraPLMServices::RetrieveKnowledgeType(iuName, osrType)) && osrType ? S_OK : E_FAIL;
}

/// The material attribute that the product's application names, when it is set on the product.
bool HasMaterialAttribute(const ZORBaseUnknown* ipProduct)
{
  const ZORUnicodeString uApplication = ZORApplicationOf(ipProduct);
  if (uApplication.IsEmpty()) return false;
  // If the application's type object does not offer this interface, the attribute name stays empty
  // and the answer is false.
  const ZOROmxQIPtr<ZORIYraApplication> qiApplication(ZORTypeObject(uApplication));
  ZORUnicodeString uAttribute;
  if (qiApplication) qiApplication->GetMaterialAttrName(uAttribute);
  return !uAttribute.IsEmpty() && ZORKpxObjectAttrReadServices::IsSet(ZORIKpxObject_var(ipProduct), uAttribute);
}

// Reports just whether a proxy was obtained. The proxy is held by a local handle and is not passed
// on, and a success code with a null proxy counts as failure.
HRESULT AskProxy(const ZORBaseUnknown* ipProduct, int iAccess, int iCreate)
{
  const ZOROmxQIPtr<ZORIEquivalentProxyBSM> qiEquivalent(ipProduct);
  if (!qiEquivalent) return E_FAIL;
  ZORBaseUnknown_var spProxy;
  return SUCCEEDED(qiEquivalent->GetProxy(iAccess, iCreate, 0, spProxy)) && spProxy ? S_OK : E_FAIL;
}

} // namespace

HRESULT ZOREYraPhysReference::GetRepresentationByName(const ZORUnicodeString& iuName,
                                                      ZOROmxSR<ZORIPsiRepresentationReference>& osrRepresentation,
                                                      ZOROmxSR<ZORIPrdRepInstance>& osrInstance)
{
  // Both results are cleared before the first step that can fail, so a caller never sees those of
  // an earlier call.
  osrRepresentation.Reset();
  osrInstance.Reset();
  ZOROmxSR<ZORIPLMProducts> srProducts;
  ZOR_TRY(ZORQuery(ZORReferenceOf(this), ZORIPLMProducts::ClassId(), srProducts.VoidOut()));
  return ZORYraProdServices::GetProdRefRepByName(srProducts, iuName, osrRepresentation, osrInstance);
}

HRESULT ZOREYraPhysReference::CreatePipingGeomObject(const ZORUnicodeString& iuName,
                                                     ZOROmxSR<ZORISpecObject>& osrObject)
{
  return m_CreateGeomObject(iuName, ZORApplication::Piping, osrObject);
}

HRESULT ZOREYraPhysReference::CreateHvacGeomObject(const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject)
{
  return m_CreateGeomObject(iuName, ZORApplication::Hvac, osrObject);
}

HRESULT ZOREYraPhysReference::GetGeomObjectByName(const ZORUnicodeString& iuRepresentation,
                                                  const ZORUnicodeString& iuName, ZOROmxSR<ZORISpecObject>& osrObject)
{
  // An empty name returns before the reset, so osrObject then keeps what the caller had in it.
  if (iuName.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  osrObject.Reset();
  DefaultShape shape;
  const HRESULT hr = GetRepresentationByName(iuRepresentation, shape.srRepresentation, shape.srInstance);
  // A representation that is not found without an error gives a success code and a null object, so
  // the caller has to test osrObject too.
  if (FAILED(hr) || !shape.srRepresentation) return hr;

  ZOROmxSR<ZORIL3gObjectMngt> srObjects;
  ZOR_TRY(ZORQuery(shape.srRepresentation, ZORIL3gObjectMngt::ClassId(), srObjects.VoidOut()));
  ZORISpecObject_var spObject;
  ZOR_TRY(srObjects->GetObjectByName(iuName, spObject));
  osrObject = spObject;
  return S_OK;
}

// Builds in a fixed order: the set, the port type, the pair of geometries in the set, then the two
// publications. The names must not be empty and osrSet must come in null, otherwise nothing is
// created. Since osrSet is filled as soon as the set exists, a non-null set does not prove
// success; the return code does.
HRESULT
ZOREYraPhysReference::CreateAppPortFeature(const ZORUnicodeString& iuSetName, const ZORUnicodeString& iuGeometryName,
                                           const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
                                           const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet)
{
  if (iuSetName.IsEmpty() || iuGeometryName.IsEmpty() || iuPortType.IsEmpty() || iuFirstPortName.IsEmpty() ||
      iuSecondPortName.IsEmpty() || osrSet)
    return E_FAIL;
  // Whatever the product's discipline, this geometry is piping's.
  const ZORUnicodeString uApplication = ZORApplication::Piping;
  DefaultShape shape;
  ZOR_TRY(GetRepresentationByName("", shape.srRepresentation, shape.srInstance));
  // Nothing can be published without the representation's instance.
  if (!shape.srRepresentation || !shape.srInstance) return E_FAIL;

  ZOROmxSR<ZORIL3gFactory> srFactory;
  ZOR_TRY(ZORQuery(shape.srRepresentation, ZORIL3gFactory::ClassId(), srFactory.VoidOut()));
  ZORISpecObject_var spSet;
  ZOR_TRY(srFactory->CreateGeomObject(iuSetName, uApplication, false, spSet));
  osrSet = spSet;

  // From here on the set stays, whatever fails.
  ZOROmxSR<ZORIType> srType;
  // One type serves both ports, so it is retrieved once, ahead of the pair.
  ZOR_TRY(RetrieveType(iuPortType, srType));
  ZORISpecObject_var spFirst, spSecond;
  // Both halves are needed, so a pair with one null side is refused before anything is published.
  if (FAILED(srFactory->CreatePortPair(iuGeometryName, spSet, spFirst, spSecond)) || !spFirst || !spSecond)
    return E_FAIL;
  // The second port is not attempted when the first cannot be published.
  ZOR_TRY(m_PublishPort(srType, uApplication, iuFirstPortName, shape.srInstance, spFirst));
  return m_PublishPort(srType, uApplication, iuSecondPortName, shape.srInstance, spSecond);
}

// Makes the set and the pair of geometries in one factory call from a typed profile, then
// publishes both under the caller's application. In contrast to CreateAppPortFeature, osrSet is
// filled last, so it stays null on any failure. Bad arguments give E_INVALIDARG, a failed step
// after them E_FAIL.
HRESULT ZOREYraPhysReference::CreatePortFromProfile(
    ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue, const ZORUnicodeString& iuApplication,
    const ZORUnicodeString& iuGeometryName, const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
    const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet)
{
  if (!ipProfile || osrSet || iuPortType.IsEmpty() || ipProfile->GetType() == ZORL3gProfile::Untyped)
    return E_INVALIDARG;
  ZOROmxSR<ZORIType> srType;
  // Retrieved before the factory is used, so an unknown port type leaves no geometry behind.
  ZOR_TRY(RetrieveType(iuPortType, srType));
  DefaultShape shape;
  if (FAILED(GetRepresentationByName("", shape.srRepresentation, shape.srInstance)) || !shape.srRepresentation ||
      !shape.srInstance)
    return E_FAIL;

  const ZORIL3gFactory_var spFactory(shape.srRepresentation);
  ZORISpecObject_var spSet, spFirst, spSecond;
  // The three objects are tested besides the code, because the publications and the result depend
  // on them.
  if (!spFactory ||
      FAILED(spFactory->CreatePortPairFromProfile(*ipProfile, iuGeometryName, idFirstValue, idSecondValue, spSet,
                                                  spFirst, spSecond, iuApplication)) ||
      !spSet || !spFirst || !spSecond)
    return E_FAIL;
  if (FAILED(m_PublishPort(srType, iuApplication, iuFirstPortName, shape.srInstance, spFirst)) ||
      FAILED(m_PublishPort(srType, iuApplication, iuSecondPortName, shape.srInstance, spSecond)))
    return E_FAIL;
  osrSet = spSet;
  return S_OK;
}

HRESULT ZOREYraPhysReference::CreateGeomObjectFromType(
    ZORL3gProfile* ipProfile, double idFirstValue, double idSecondValue, const ZORUnicodeString& iuApplication,
    const ZORUnicodeString& iuGeometryName, const ZORUnicodeString& iuPortType, const ZORUnicodeString& iuFirstPortName,
    const ZORUnicodeString& iuSecondPortName, ZOROmxSR<ZORISpecObject>& osrSet)
{
  // The arguments go through unchanged, so the preconditions of CreatePortFromProfile hold here
  // too, including a null osrSet on entry.
  const HRESULT hr = CreatePortFromProfile(ipProfile, idFirstValue, idSecondValue, iuApplication, iuGeometryName,
                                           iuPortType, iuFirstPortName, iuSecondPortName, osrSet);
  // Callers see a single error code: an untyped profile, for instance, comes back as E_INVALIDARG
  // above and leaves here as E_FAIL.
  return FAILED(hr) || !osrSet ? E_FAIL : S_OK;
}

HRESULT ZOREYraPhysReference::GetDeclaredEquivalentFactory()
{
  const ZOROmxQIPtr<MCIIDeclaredEquivalentFactory> qiFactory(GetImpl());
  return qiFactory ? qiFactory->Declare(0) : E_FAIL;
}

ZORBoolean ZOREYraPhysReference::GetEquivalentProxy()
{
  // Asks with read access and a zero create argument, and reduces the result to true or false, so
  // the reason for a failure is lost.
  return SUCCEEDED(AskProxy(GetImpl(), ZOREquivalentAccess::Read, 0));
}

HRESULT ZOREYraPhysReference::GetEquivalentProxyForUpdate()
{
  // Differs from GetEquivalentProxy in asking for update access with a create argument of 1, and
  // in returning the code.
  return AskProxy(GetImpl(), ZOREquivalentAccess::Update, 1);
}

ZORBoolean ZOREYraPhysReference::GetApplicationMaterial()
{
  // The attribute set on the product decides first; the core material is asked for only when that
  // attribute is missing or unset.
  if (HasMaterialAttribute(GetImpl())) return true;
  ZORUnicodeString uMaterial;
  return SUCCEEDED(ZORKelvoServices::GetCoreMaterialName(GetImpl(), uMaterial)) && !uMaterial.IsEmpty();
}

HRESULT ZOREYraPhysReference::m_CreateGeomObject(const ZORUnicodeString& iuName, const char* iApplication,
                                                 ZOROmxSR<ZORISpecObject>& osrObject)
{
  if (iuName.IsEmpty()) return ZORError::GetReturn(ZORError::Neutral);
  osrObject.Reset();
  DefaultShape shape;
  const HRESULT hr = GetRepresentationByName("", shape.srRepresentation, shape.srInstance);
  // As in GetGeomObjectByName, no representation can mean a success code with a null object.
  if (FAILED(hr) || !shape.srRepresentation) return hr;

  ZOROmxSR<ZORIL3gFactory> srFactory;
  ZOR_TRY(ZORQuery(shape.srRepresentation, ZORIL3gFactory::ClassId(), srFactory.VoidOut()));
  ZORISpecObject_var spObject;
  ZOR_TRY(srFactory->CreateGeomObject(iuName, iApplication, false, spObject));
  osrObject = spObject;
  return S_OK;
}

// Describes the geometry by its representation instance and the geometry object, then has the
// product create a port with a publication on that descriptor. The geometry must belong to the
// instance passed with it.
HRESULT ZOREYraPhysReference::m_PublishPort(ZORIType* ipType, const ZORUnicodeString& iuApplication,
                                            const ZORUnicodeString& iuName, const ZORIPrdRepInstance* ipInstance,
                                            const ZORBaseUnknown* ipGeometry)
{
  const ZOROmxQIPtr<ZORIPLMComponent> qiComponent(ipInstance);
  const ZOROmxQIPtr<ZORILinkableObject> qiGeometry(ipGeometry);
  // The port is created through the product object itself, whereas the representation was looked
  // up on its reference.
  const ZORIYraPorts_var spPorts(GetImpl());
  if (!qiComponent || !qiGeometry || !spPorts) return E_FAIL;
  const auto srDescriptor = PLMIOmbVirtualObjectDescriptor::MakeDescriptor({}, qiComponent, qiGeometry);
  if (!srDescriptor) return E_FAIL;

  ZOROmxSR<ZORIYraAppObject> srAppObject;
  const HRESULT hr = spPorts->CreatePortWithPublication(ipType, iuApplication, iuName, srDescriptor, srAppObject);
  // A port without its application object is no port of the application.
  return FAILED(hr) || !srAppObject ? E_FAIL : S_OK;
}
