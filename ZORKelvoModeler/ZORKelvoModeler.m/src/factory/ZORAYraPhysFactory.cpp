#include "ZORAYraPhysFactory.h"

#include "ZORIAlias.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPrdFactory.h"
#include "ZORIRepresentation.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORIYraTypeManager.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMakeFactory.h"
#include "ZORPhysFactoryNames.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"

// These operations report no trace: their callers read the result alone.

namespace {

ZORIType_var KnowledgeType(const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIType> srType;
  ZORYraPLMServices::RetrieveKnowledgeType(iuName, srType);
  return srType;
}

/// "3DShape" itself, or a customer's type of that name.
ZORIType_var RepresentationType(const ZORUnicodeString& iuName)
{
  if (iuName == ZORFactoryNames::Shape) return KnowledgeType(iuName);
  ZOROmxSR<ZORIType> srType;
  ZORYraPLMServices::RetrieveCustoType(iuName, srType);
  return srType;
}

/// The model of a new reference: the knowledge instance, or the type of that name.
ZORBaseUnknown_var ModelOf(const ZORIInstance_var& ispInstance, const ZORUnicodeString& iuTypeName)
{
  if (ispInstance) return ispInstance;
  return KnowledgeType(iuTypeName);
}

/// The owner of a new route, insulation or part: the context itself when it is a reference, else its reference.
ZORBaseUnknown_var OwnerOf(const ZORBaseUnknown* ipContext, bool ibAlwaysItsReference)
{
  const ZORIPrdObject_var spContext(ipContext);
  if (!spContext) return nullptr;
  if (spContext->IsReference() && !ibAlwaysItsReference) return spContext;
  return spContext->GetReferenceObject();
}

bool IsFlexibleBranchPart(const ZORUnicodeString& iuPartTypeName)
{
  return ZOREscVariablesManager::IsActive(ZORFactoryNames::SwitchDomain, ZORFactoryNames::NewFlexModel) &&
         iuPartTypeName.SearchSubString(ZORFactoryNames::Flexible, 0) > 0;
}

/// What insulations and miscellaneous parts share: a new reference of the type, below the owner.
HRESULT AddNewBelow(const unsigned char& iFlag, const ZORUnicodeString& iuName, const ZORBaseUnknown* ipContext,
                    const ZORUnicodeString& iuType, bool ibAlwaysItsReference, ZORIKpxObject_var& ospObject)
{
  if (iuType.IsEmpty()) return E_FAIL;
  const ZORBaseUnknown_var spOwner = OwnerOf(ipContext, ibAlwaysItsReference);
  if (!spOwner) return E_FAIL;
  if (FAILED(ZORYraTechServices::AddNew(iFlag, iuType, iuName, spOwner, ospObject, nullptr)) || !ospObject)
    return E_FAIL;
  return S_OK;
}

} // namespace

ZORAYraPhysFactory::ZORAYraPhysFactory() = default;
ZORAYraPhysFactory::~ZORAYraPhysFactory() = default;

HRESULT ZORAYraPhysFactory::CreateFluPartReference(ZORIInstance_var ispInstance, ZORIKpxObject_var ispExisting,
                                                   const ZORUnicodeString& iuName, const ZORUnicodeString& iuTypeName,
                                                   ZORIType_var ispType, const unsigned char& iMode,
                                                   ZORListValZORIKpxParm_var, const unsigned char& iUse3DPartFactory,
                                                   ZORUnicodeString& iuRepresentationType, ZORIKpxObject_var& ospObject,
                                                   unsigned char* iopGeometryFlag)
{
  if (iuTypeName.IsEmpty() && !ispInstance) return E_INVALIDARG;

  ZORUnicodeString uName = iuName;
  if (ispInstance && uName.IsEmpty())
    if (const ZORIAlias_var spNamed = ZORIAlias_var(ispInstance)) uName = spNamed->GetAlias();

  unsigned char isPartOrRoute = 0, isSpool = 0, useSecondName = 0;
  ZORUnicodeString uPartTypeName, uSecondName;
  GetPartTypeInfo(ispType, isPartOrRoute, isSpool, useSecondName, uPartTypeName, uSecondName);
  // Nothing is made for a type that is neither, so this cannot succeed.
  if (isPartOrRoute != 1 && isSpool != 1) return E_FAIL;
  if (iMode != 0 && iMode != 1) return E_FAIL;

  if (iMode == 0 && ispExisting) {
    // Handing an existing object back is a success, as making one is.
    ospObject = ispExisting;
    return S_OK;
  }

  const unsigned char noDefaultRouting = iMode == 0 ? 1 : 0;
  ZORListValZORUnicodeString lNames;
  ZORListValZORIKpxParm_var lParameters;
  HRESULT hr = isPartOrRoute == 1
                   ? CreatePartAndRouteReference(ispInstance, iuTypeName, ispType, noDefaultRouting, ospObject, lNames,
                                                 lParameters, iUse3DPartFactory, iuRepresentationType, iopGeometryFlag)
                   : CreateSpoolReference(ispInstance, ispType, ospObject);
  if (ospObject && !uName.IsEmpty()) {
    const ZORIAlias_var spNamed(ospObject);
    hr = spNamed ? S_OK : E_FAIL;
    if (spNamed) spNamed->SetAlias(uName);
  }
  return ospObject ? hr : E_FAIL;
}

HRESULT ZORAYraPhysFactory::CreatePartAndRouteReference(
    const ZORIInstance_var& ispInstance, const ZORUnicodeString& iuTypeName, ZORIType_var ispType,
    unsigned char iNoDefaultRouting, ZORIKpxObject_var& ospObject, ZORListValZORUnicodeString& iolNames,
    ZORListValZORIKpxParm_var& iolParameters, unsigned char iUse3DPartFactory,
    const ZORUnicodeString& iuRepresentationType, unsigned char* iopGeometryFlag)
{
  if (!ispInstance && iuTypeName.IsEmpty()) return E_INVALIDARG;
  const bool bNewLink = ZORYraTechVariable::GetVariableStatus(ZORFactoryNames::NewLinkAttribute);

  ZOROmxSR<ZORIPLMProducts> srProduct;
  if (iUse3DPartFactory == 1) {
    const auto srFactory = ZORMakeFactory<ZORIPrd3DPartFactory>(&ZORPatternFactory::CreatePatternFactory);
    const ZORBaseUnknown_var spModel = ModelOf(ispInstance, iuTypeName);
    if (!srFactory || !spModel || FAILED(srFactory->Create3DPart(spModel, {}, {}, srProduct))) return E_FAIL;
  } else if (FAILED(CreateMultiRepPartWith3DShapeFromProxy(ispInstance, iuTypeName, iuRepresentationType, srProduct))) {
    return E_FAIL;
  }
  if (!srProduct) return E_FAIL;

  unsigned char isPartOrRoute = 0, isSpool = 0, useSecondName = 0;
  ZORUnicodeString uPartTypeName, uSecondName;
  GetPartTypeInfo(ispType, isPartOrRoute, isSpool, useSecondName, uPartTypeName, uSecondName);

  if (IsFlexibleBranchPart(uPartTypeName))
    m_CreateEbmGeometry(srProduct, uPartTypeName, iNoDefaultRouting, iolNames, iolParameters, iopGeometryFlag);
  else
    CreatePartGeometry(srProduct, uPartTypeName, iNoDefaultRouting, iolNames, iolParameters, iopGeometryFlag);

  const ZORIYraObject_var spObject(srProduct);
  const ZOROmxQIPtr<ZORIYraTypeManager> qiTypes(srProduct);
  if (!spObject || !qiTypes) return E_FAIL;
  ZORUnicodeString uApplication;
  spObject->GetApplication(uApplication);
  ZOROmxSR<ZORIYraAppObject> srAppObject;
  if (FAILED(qiTypes->QueryAppObject(uApplication, srAppObject.Out())) || !srAppObject) return E_FAIL;
  const ZORBaseUnknown_var spAppObject(srAppObject);
  if (!spAppObject) return E_FAIL;
  const ZORUnicodeString& uPartType = useSecondName == 1 ? uSecondName : uPartTypeName;
  if (FAILED(ZORYraExtServices::SetExtAttrStringValue(spAppObject, ZORFactoryNames::PartType, uPartType)))
    return E_FAIL;

  if (bNewLink) CreateGeometryAndPLMAttrLink(ZORBaseUnknown_var(srProduct), iolNames, iolParameters);

  CompletePartReference(srProduct, ospObject);
  return ospObject ? S_OK : E_FAIL;
}

HRESULT ZORAYraPhysFactory::CreateMultiRepPartWith3DShapeFromProxy(const ZORIInstance_var& ispInstance,
                                                                   const ZORUnicodeString& iuTypeName,
                                                                   const ZORUnicodeString& iuRepresentationType,
                                                                   ZOROmxSR<ZORIPLMProducts>& osrProduct)
{
  const ZORIKpxParmFactory_var spVolatile = ZORKpxGlobalFunctions::GetVolatileFactory();
  const auto srFactory = ZORMakeFactory<ZORIPLMPrdFactory>(&ZORPsiPLMFactory::CreateFactoryObject);
  if (!spVolatile || !srFactory) return E_FAIL;

  const ZORBaseUnknown_var spModel = ModelOf(ispInstance, iuTypeName);
  ZOROmxSR<ZORIPLMProducts> srReference;
  if (!spModel || FAILED(srFactory->CreateReference(spModel, {}, srReference)) || !srReference) return E_FAIL;

  const ZOROmxQIPtr<PLMIAggregatedRepresentations> qiRepresentations(srReference);
  const ZORIKpxParm_var spUsage = spVolatile->CreateString(ZORFactoryNames::Usage, ZORFactoryNames::Shape);
  const ZORIType_var spType = RepresentationType(iuRepresentationType);
  if (!qiRepresentations || !spUsage || !spType) return E_FAIL;

  ZOROmxSR<ZORIPrdRepInstance> srRepresentation;
  if (FAILED(qiRepresentations->AddRepresentation(spType, {spUsage}, ZORFactoryNames::PartFormat, srRepresentation)) ||
      !srRepresentation)
    return E_FAIL;
  osrProduct = srReference;
  return S_OK;
}

HRESULT ZORAYraPhysFactory::CreateSpoolReference(const ZORIInstance_var& ispInstance, const ZORIType_var& ispType,
                                                 ZORIKpxObject_var& ospObject)
{
  if (!ispInstance && !ispType) return E_INVALIDARG;
  const auto srFactory = ZORMakeFactory<ZORIPLMPrdFactory>(&ZORPsiPLMFactory::CreateFactoryObject);
  if (!srFactory) return E_FAIL;

  const ZORBaseUnknown_var spModel = ispInstance ? ZORBaseUnknown_var(ispInstance) : ZORBaseUnknown_var(ispType);
  ZOROmxSR<ZORIPLMProducts> srReference;
  if (FAILED(srFactory->CreateReference(spModel, {}, srReference)) || !srReference) return E_FAIL;
  ospObject = srReference;
  return ospObject ? S_OK : E_FAIL;
}

HRESULT ZORAYraPhysFactory::CreateRouteReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                 const ZORBaseUnknown_var& ispContext, ZORIKpxObject_var& ospRoute,
                                                 const unsigned char& iRouteFlag,
                                                 const ZORListValZORIKpxParm_var* ipParameters)
{
  if (!ispContext) return E_INVALIDARG;
  ZORUnicodeString uType;
  GetRouteTypeName(iRouteFlag, uType);
  if (uType.IsEmpty()) return E_FAIL;

  const ZORBaseUnknown_var spOwner = OwnerOf(ispContext, false);
  if (!spOwner) return E_FAIL;
  if (FAILED(ZORYraTechServices::AddNew(iFlag, uType, iuName, spOwner, ospRoute, ipParameters)) || !ospRoute)
    return E_FAIL;

  const ZORIPrdObject_var spInstance(ospRoute);
  const ZORBaseUnknown_var spReference = spInstance ? spInstance->GetReferenceObject() : nullptr;
  const ZORUnicodeString uApplication = ZORApplicationOf(spReference);
  if (uApplication.IsEmpty()) return E_FAIL;
  const ZORBaseUnknown_var spExtension = ZORApplExtensionOf<ZORIYraExtAttribute>(spReference, uApplication);
  if (!spExtension) return E_FAIL;
  ZORYraExtServices::SetExtAttrStringValue(spExtension, ZORFactoryNames::InstanciationRule,
                                           ZORFactoryNames::ReuseReference);

  const ZORBaseUnknown_var spRoute(ospRoute);
  if (!spRoute) return E_FAIL;
  ZOROmxSR<ZORIYraExtAttribute> srInstanceExtension;
  ZORYraExtServices::GetAppInstInterfaces(spRoute, ZORIYraExtAttribute::ClassId(), srInstanceExtension.VoidOut());
  if (srInstanceExtension)
    ZORYraExtServices::SetExtAttrStringValue(srInstanceExtension, ZORFactoryNames::ReferenceMode,
                                             ZORFactoryNames::NewFrom);
  return S_OK;
}

HRESULT ZORAYraPhysFactory::CreateInsulationReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                      const ZORBaseUnknown_var& ispContext,
                                                      ZORIKpxObject_var& ospObject)
{
  if (!ispContext) return E_INVALIDARG;
  ZORUnicodeString uType;
  GetInsulationTypeName(uType);
  ospObject = nullptr;
  return AddNewBelow(iFlag, iuName, ispContext, uType, false, ospObject);
}

HRESULT ZORAYraPhysFactory::CreateMiscellaneousPartReference(const unsigned char& iFlag, const ZORUnicodeString& iuName,
                                                             const ZORBaseUnknown_var& ispContext,
                                                             ZORIKpxObject_var& ospObject)
{
  if (!ispContext) return E_INVALIDARG;
  ZORUnicodeString uType;
  GetMiscellaneousPartTypeName(uType);
  return AddNewBelow(iFlag, iuName, ispContext, uType, true, ospObject);
}

HRESULT ZORAYraPhysFactory::CreateMiscellaneousLegacyPartReference(const unsigned char& iFlag,
                                                                   const ZORUnicodeString& iuName,
                                                                   const ZORBaseUnknown_var& ispContext,
                                                                   ZORIKpxObject_var& ospObject)
{
  if (!ispContext) return E_INVALIDARG;
  ZORUnicodeString uType;
  GetMiscellaneousLegacyPartTypeName(uType);
  return AddNewBelow(iFlag, iuName, ispContext, uType, true, ospObject);
}

HRESULT ZORAYraPhysFactory::CreateGeometryAndPLMAttrLink(ZOROmxQIPtr<ZORIPLMComponent> ispComponent,
                                                         ZORListValZORUnicodeString ilNames,
                                                         ZORListValZORIKpxParm_var ilParameters)
{
  if (!ispComponent || ilNames.Size() != ilParameters.Size()) return E_FAIL;
  return FAILED(ZORYraPLMServices::LinkGeoParmsToPLMAttributes(ispComponent, ilNames, ilParameters)) ? E_FAIL : S_OK;
}
