/*
 * Makes a new part reference modelled on an existing one and copies the content of the source into
 * it. The type, the scales and the kind of part are read from the source first, since they decide
 * how the empty reference is created. The second stage then carries over extensions, raw material,
 * attributes and geometrical sets, in that order, and renews the links between geometry and
 * attributes on request. A failure in the first stage hands out no reference, while one in the
 * second stage hands out a partly filled one together with the error.
 */
#include "ZORAYraPhysFactory.h"

#include "ZORError.h"
#include "ZORIAlias.h"
#include "ZORIFluRaw.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPLMPrdFactory.h"
#include "ZORIPrtPart.h"
#include "ZORIRepresentation.h"
#include "ZORIYraAppRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraManageAttrOnRouteBR.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORKpxObjectServices.h"
#include "ZORMakeFactory.h"
#include "ZORPhysFactoryNames.h"
#include "ZORSwitches.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

namespace {

/// The part feature of a representation.
ZORIPrtPart_var PartOf(const ZORBaseUnknown* ipRepresentation)
{
  const ZOROmxQIPtr<PLMIRepReferenceApplicativeDataAccess> qiData(ipRepresentation);
  ZOROmxSR<ZORIPrtContainer> srContainer;
  // A missing data access, container or part all come back as null, so callers have one test to
  // make.
  if (!qiData ||
      FAILED(qiData->GetApplicativeContainer(ZORFactoryNames::FeatureContainer, ZORIPrtContainer::ClassId(),
                                             srContainer.VoidOut())) ||
      !srContainer)
    return nullptr;
  return srContainer->GetPart();
}

/// The names that the discipline's copying rule leaves out, in its order.
void AppendSkippedByRule(const ZORBaseUnknown* ipSource, ZORListValZORUnicodeString& iolLeftOut)
{
  // With the switch off nothing is appended, and the copy leaves out only what the caller had
  // already listed.
  if (!ZOREscVariablesManager::IsActive(ZORFactoryNames::SwitchDomain, ZORFactoryNames::OverWriteAttributeRoute))
    return;
  const ZOROmxSR<ZORIYraManageAttrOnRouteBR> srRules = ZORIYraManageAttrOnRouteBR::Get();
  ZOROmxArray<ZORUnicodeString> lSkipped;
  // Only a plain S_OK makes the list count; S_FALSE is treated like a failure and no name is
  // skipped.
  if (!srRules || srRules->GetAttributesToSkip(const_cast<ZORBaseUnknown*>(ipSource), lSkipped) != S_OK) return;
  for (const ZORUnicodeString& uName : lSkipped) iolLeftOut.Append(uName);
}

} // namespace

// Works in two stages: everything up to the creation only reads the source, so a refusal there
// returns with opNewReference null. After the creation the result may be an error and the
// reference non-null at once, so a caller has to look at both.
HRESULT ZORAYraPhysFactory::CreateFluPartReferenceFromRefrence(ZORIPLMProducts* ipSource, ZORIPrdObject* ipSourceObject,
                                                               ZORIPLMProducts*& opNewReference)
{
  opNewReference = nullptr;
  const bool bCopyAttributes = ZORYraTechVariable::GetVariableStatus(ZORFactoryNames::CopyRouteAttribute);
  if (!ipSource || !ipSourceObject) return E_INVALIDARG;

  const ZORIKpxParmFactory_var spVolatile = ZORKpxGlobalFunctions::GetVolatileFactory();
  // Volatile parameters serve as carriers of a name and a value for the creation calls.
  const ZORIKpxParm_var spUsage =
      spVolatile ? spVolatile->CreateString(ZORFactoryNames::Usage, ZORFactoryNames::Shape) : nullptr;
  if (!spUsage) return E_FAIL;
  const bool bNewLink = ZORYraTechVariable::GetVariableStatus(ZORFactoryNames::NewLinkAttribute);

  ZORIKpxObject_var spSource(ipSource);
  ZORIType_var spType;
  if (!spSource || FAILED(RetriveKnowledgeType(spSource, spType)) || !spType) return E_FAIL;

  ZORListValZORIKpxParm_var lReferenceParameters, lRepresentationParameters;
  ZORIKpxParm_var spScale;
  // The scale is required: a source whose scale cannot be read, on the reference here or on the
  // representation below, is refused before anything is created.
  if (FAILED(GetAttributeKpxParm(spSource, ZORFactoryNames::Scale, spScale)) || !spScale) return E_FAIL;
  lReferenceParameters.Append(spScale);

  ZOROmxSR<ZORIPsiRepresentationReference> srSourceRepresentation;
  ZOROmxSR<ZORIPrdRepInstance> srSourceRepInstance;
  if (FAILED(ZORYraProdServices::GetProdRefRepByName(ipSource, {}, srSourceRepresentation, srSourceRepInstance)) ||
      !srSourceRepresentation)
    return E_FAIL;
  ZORIKpxObject_var spSourceRepresentation(srSourceRepresentation);
  if (!spSourceRepresentation) return E_FAIL;
  ZORIKpxParm_var spRepresentationScale;
  if (FAILED(GetAttributeKpxParm(spSourceRepresentation, ZORFactoryNames::Scale, spRepresentationScale)) ||
      !spRepresentationScale)
    return E_FAIL;
  lRepresentationParameters.Append(spRepresentationScale);

  unsigned char is3DPart = 0;
  ZORUnicodeString uRepresentationType;
  // The result need not be tested. On failure is3DPart stays 0 and the type name stays empty,
  // which the check in the else branch turns into E_FAIL.
  RetrievePartType(ipSourceObject, is3DPart, uRepresentationType);

  ZOROmxSR<ZORIPLMProducts> srNew;
  // A 3D part gets its reference and representation from one factory call, with a list of
  // parameters for each. The other kind is put together by CreatePartRepWith3DShapeFromType, which
  // needs the name of the representation type.
  if (is3DPart == 1) {
    const auto srFactory = ZORMakeFactory<ZORIPrd3DPartFactory>(&ZORPatternFactory::CreatePatternFactory);
    if (!srFactory || FAILED(srFactory->Create3DPart(spType, lReferenceParameters, lRepresentationParameters, srNew)))
      return E_FAIL;
  } else {
    if (uRepresentationType.IsEmpty()) return E_FAIL;
    // Appended in this branch only, so a 3D part is created without the usage parameter.
    lReferenceParameters.Append(spUsage);
    if (FAILED(CreatePartRepWith3DShapeFromType(spType, uRepresentationType, lReferenceParameters, srNew.Out())))
      return E_FAIL;
  }
  if (!srNew) return E_FAIL;
  // The caller gets the reference once it exists, also when a later step fails: it is left as far as it was made.
  // It is handed over once the copy is done, so that a service that throws during it leaves the caller nothing to
  // release.
  const HRESULT hr =
      CopyIntoNewReference(ipSource, ipSourceObject, srSourceRepresentation, srNew, bCopyAttributes, bNewLink);
  opNewReference = srNew.Detach();
  return hr;
}

// Fills a reference that already exists and undoes nothing: a failure returns at once and leaves
// in place what the earlier steps wrote. ipNew stays owned by the caller.
HRESULT ZORAYraPhysFactory::CopyIntoNewReference(ZORIPLMProducts* ipSource, ZORIPrdObject* ipSourceObject,
                                                 ZORIPsiRepresentationReference* ipSourceRepresentation,
                                                 ZORIPLMProducts* ipNew, bool ibCopyAttributes, bool ibNewLink)
{
  const ZORBaseUnknown_var spNew(ipNew);
  const ZORIKpxObject_var spNewObject(ipNew);
  const ZORIYraObject_var spSourceYra(ipSource);
  ZORUnicodeString uApplication;
  if (!spNew || !spNewObject || !spSourceYra || FAILED(spSourceYra->GetApplication(uApplication))) return E_FAIL;
  const ZORIYraObject_var spNewYra(ipNew);
  if (!spNewYra) return E_FAIL;

  ZOROmxSR<ZORIYraAppRoute> srAppRoute;
  // The extensions are looked up under the application of the source, on both references. The new
  // one must therefore already answer for that application.
  if (FAILED(spSourceYra->QueryApplExtension(uApplication, ZORIYraAppRoute::ClassId(), srAppRoute.VoidOut())) ||
      !srAppRoute)
    return E_FAIL;
  ZOROmxSR<ZORIYraExtAttribute> srNewExtension;
  if (FAILED(spNewYra->QueryApplExtension(uApplication, ZORIYraExtAttribute::ClassId(), srNewExtension.VoidOut())) ||
      !srNewExtension)
    return E_FAIL;
  ZORYraExtServices::SetExtAttrStringValue(srNewExtension, ZORFactoryNames::InstanciationRule,
                                           ZORFactoryNames::NewReference);

  const ZORBaseUnknown_var spRelated = ipSourceObject->GetFather();
  const ZORBaseUnknown_var spSourceObjectReference = ipSourceObject->GetReferenceObject();
  if (!spRelated || !spSourceObjectReference) return E_FAIL;
  srAppRoute->InitFromReference(spSourceObjectReference, ipNew);

  if (FAILED(ZORYraPLMServices::CopyExtensions(ipSource, ipNew))) return E_FAIL;

  ZORListValZORUnicodeString lLeftOut;
  const auto srSourceRaw = ZORApplExtensionOf<ZORIFluRaw>(ipSource, uApplication);
  // A source without the extension or without a raw material skips this block, and its name is
  // then not left out on that account.
  if (srSourceRaw && srSourceRaw->HasRawMaterial()) {
    if (!lLeftOut.Locate(ZORFactoryNames::Name)) lLeftOut.Append(ZORFactoryNames::Name);
    ZOROmbLifeCycleRootsBag bag;
    ZORBaseUnknown_var spRawMaterial;
    srSourceRaw->GetRawMaterial(spRawMaterial.Out(), bag);
    // The source has just said that it has a raw material, so getting none is an error and not an
    // empty case.
    if (!spRawMaterial) return E_FAIL;
    const auto srNewRaw = ZORApplExtensionOf<ZORIFluRaw>(ipNew, uApplication);
    if (!srNewRaw) return E_FAIL;
    // The new reference is linked to the same raw material as the source; the material itself is
    // not duplicated here.
    ZOR_TRY(srNewRaw->CreateMadeFrom(spRawMaterial, nullptr, 1));
  }

  if (ibCopyAttributes) {
    // The names from the rule join the one that the raw material may have added, so the list has
    // to be complete before the copy below.
    AppendSkippedByRule(ipSource, lLeftOut);
    ZORYraPLMServices::CopyAttributesFromReference(ipSource, ipNew, lLeftOut);
  }

  ZOROmxSR<ZORIPsiRepresentationReference> srNewRepresentation;
  ZOROmxSR<ZORIPrdRepInstance> srNewRepInstance;
  if (FAILED(ZORYraProdServices::GetProdRefRepByName(ipNew, {}, srNewRepresentation, srNewRepInstance)) ||
      !srNewRepresentation || !srNewRepInstance)
    return E_FAIL;
  // Geometry is copied between the part features of the two representations, so both must have
  // one.
  const ZORIPrtPart_var spSourcePart = PartOf(ipSourceRepresentation);
  const ZORIPrtPart_var spNewPart = PartOf(srNewRepresentation);
  if (!spSourcePart || !spNewPart) return E_FAIL;

  const ZORIDescendants_var spSourceSets(spSourcePart);
  if (!spSourceSets) return E_FAIL;
  // The sets of the part itself: a set within another is copied with it, and would be copied twice otherwise.
  for (const ZORISpecObject* pSet : spSourceSets->GetDirectChildren(ZORIMmiGeometricalSet::ClassName())) {
    const ZORIDescendants_var spChildren(pSet);
    const ZORIAlias_var spAlias(pSet);
    if (!spChildren || !spAlias) return E_FAIL;
    // The set of external references and the sets that are geometric branches stay behind. Passing
    // over them is no failure.
    if (spAlias->GetAlias() == ZORFactoryNames::ExternalReferences || ZORAnswers<ZORIL3gGeomBranch>(pSet)) continue;
    // A set that fails to copy, or comes back short, fails the copy: the part would lack geometry.
    ZORListValZORISpecObject_var lCopies;
    // One set goes in per call with a fresh list, so S_OK means that exactly one copy came back.
    // The comparison is with S_OK because a short copy gives S_FALSE, which FAILED would let
    // through.
    if (CopyFeaturesFromOrgRepToNewRep(spSourcePart, spNewPart, {pSet}, lCopies) != S_OK) return E_FAIL;
  }

  ZORIL3gGeomRoute_var spRoute;
  ZORListValZORUnicodeString lNames;
  ZORListValZORIKpxParm_var lParameters;
  GetGeometryToLinkWithPLMAttr(ipNew, spRoute, lNames, lParameters);
  // What was gathered above is used only when new links are wanted. A null route, or lists of
  // different sizes, are refused inside the call and fail the copy.
  if (ibNewLink && FAILED(DeleteAndCreateGeometryAndPLMAttrLink(ipNew, spRoute, lNames, lParameters))) return E_FAIL;

  const ZOROmxQIPtr<ZORIYraPhysReference> qiSourcePhys(ipSource);
  const ZOROmxQIPtr<ZORIYraPhysReference> qiNewPhys(ipNew);
  // The call is made for its effect on the new reference, and only if the source has an equivalent
  // proxy. Its result does not change the outcome.
  if (qiSourcePhys && qiSourcePhys->GetEquivalentProxy() && qiNewPhys) qiNewPhys->GetEquivalentProxyForUpdate();
  return S_OK;
}

// Judges an object by its first representation. The usage of a single part sets the flag and
// leaves the type name empty; any other usage leaves the flag at 0 and gives the name of the
// representation's type. Both outputs are reset first, so after a failure they read as neither.
HRESULT ZORAYraPhysFactory::RetrievePartType(ZORIPrdObject* ipObject, unsigned char& oIs3DPart,
                                             ZORUnicodeString& ouTypeName)
{
  oIs3DPart = 0;
  ouTypeName = {};
  if (!ipObject) return E_FAIL;
  ZORListValZORBaseUnknown_var lRepresentations;
  if (FAILED(ZORYraProdServices::ListProdRefReps(ipObject, lRepresentations)) || lRepresentations.IsEmpty())
    return E_FAIL;
  // The list counts from 1, so this is the first element; the check for an empty list above makes
  // the access valid.
  const ZORIKpxObject_var spRepresentation(lRepresentations[1]);
  ZORUnicodeString uUsage;
  if (!spRepresentation ||
      FAILED(ZORKpxObjectAttrReadServices::GetValueAsString(spRepresentation, ZORFactoryNames::Usage, uUsage)))
    return E_FAIL;
  if (uUsage == ZORFactoryNames::SinglePart) {
    oIs3DPart = 1;
    return S_OK;
  }
  ZORIType_var spType;
  // The primary type comes first here and the first VQ type is the fallback, the reverse of the
  // order in RetriveKnowledgeType. The pointer is tested afterwards instead of the second result.
  if (FAILED(ZORKpxObjectTypeAccessProtectedServices::GetPrimaryType(spRepresentation, spType)) || !spType)
    ZORKpxObjectTypeAccessProtectedServices::GetFirstVQType(spRepresentation, spType);
  if (!spType) return E_FAIL;
  ouTypeName = spType->Name();
  return S_OK;
}

// Finds the type for the new reference in two steps: the applicative route names a base type, and
// the object's own type replaces it if it derives from that base.
HRESULT ZORAYraPhysFactory::RetriveKnowledgeType(ZORIKpxObject_var ispObject, ZORIType_var& ospType)
{
  ospType = nullptr;
  if (!ispObject) return E_INVALIDARG;
  const ZORIYraObject_var spObject(ispObject);
  ZORUnicodeString uApplication, uTypeName;
  ZOROmxSR<ZORIYraAppRoute> srAppRoute;
  if (!spObject || FAILED(spObject->GetApplication(uApplication)) ||
      FAILED(spObject->QueryApplExtension(uApplication, ZORIYraAppRoute::ClassId(), srAppRoute.VoidOut())) ||
      !srAppRoute || FAILED(srAppRoute->GetTypeName(uTypeName)))
    return E_FAIL;
  ZOROmxSR<ZORIType> srBaseType;
  if (FAILED(ZORYraPLMServices::RetrieveKnowledgeType(uTypeName, srBaseType)) || !srBaseType) return E_FAIL;

  ZORIType_var spCandidate;
  if (FAILED(ZORKpxObjectTypeAccessProtectedServices::GetFirstVQType(ispObject, spCandidate)) || !spCandidate)
    ZORKpxObjectTypeAccessProtectedServices::GetPrimaryType(ispObject, spCandidate);
  // The candidate is tested, not the object: a type of the object's own lineage is kept only when it is one.
  const bool bSortOf = spCandidate && spCandidate->IsaSortOf(srBaseType->Name());
  // With a base type B, a candidate derived from B is kept, while an unrelated candidate or none
  // at all gives B itself.
  ospType = bSortOf ? spCandidate : ZORIType_var(srBaseType);
  return ospType ? S_OK : E_FAIL;
}

// Takes a snapshot: the value is read as a string and put into a new volatile parameter of the
// same name. Changing that parameter does not change the object, and a numeric attribute such as
// the scale travels as text.
HRESULT ZORAYraPhysFactory::GetAttributeKpxParm(ZORIKpxObject_var& ispObject, const ZORUnicodeString& iuAttribute,
                                                ZORIKpxParm_var& ospParameter)
{
  if (!ispObject || iuAttribute.IsEmpty()) return E_INVALIDARG;
  const ZORIKpxParmFactory_var spVolatile = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spVolatile) return E_FAIL;
  ZORUnicodeString uValue;
  // Narrows the result to two cases: a success code other than S_OK also counts as having no
  // value.
  ZOR_TRY(ZORKpxObjectAttrReadServices::GetValueAsString(ispObject, iuAttribute, uValue) == S_OK ? S_OK : E_FAIL);
  ospParameter = spVolatile->CreateString(iuAttribute, uValue);
  return ospParameter ? S_OK : E_FAIL;
}

// Creates the reference first and then adds one representation to it, which receives the
// parameters. Until the end the reference is held by a smart pointer.
HRESULT ZORAYraPhysFactory::CreatePartRepWith3DShapeFromType(ZORIType_var ispType,
                                                             ZORUnicodeString& iuRepresentationType,
                                                             ZORListValZORIKpxParm_var ilParameters,
                                                             ZORIPLMProducts*& opProduct)
{
  opProduct = nullptr;
  if (!ispType) return E_FAIL;
  const auto srFactory = ZORMakeFactory<ZORIPLMPrdFactory>(&ZORPsiPLMFactory::CreateFactoryObject);
  ZOROmxSR<ZORIPLMProducts> srReference;
  if (!srFactory || FAILED(srFactory->CreateReference(ispType, {}, srReference)) || !srReference) return E_FAIL;

  ZOROmxSR<ZORIType> srRepresentationType;
  // The name decides where the type is looked up: the standard shape among the knowledge types,
  // any other name among the customised ones. A failed lookup shows as a null type below.
  if (iuRepresentationType == ZORFactoryNames::Shape)
    ZORYraPLMServices::RetrieveKnowledgeType(iuRepresentationType, srRepresentationType);
  else
    ZORYraPLMServices::RetrieveCustoType(iuRepresentationType, srRepresentationType);
  const ZOROmxQIPtr<PLMIAggregatedRepresentations> qiRepresentations(srReference);
  if (!srRepresentationType || !qiRepresentations) return E_FAIL;
  ZOROmxSR<ZORIPrdRepInstance> srRepresentation;
  if (FAILED(qiRepresentations->AddRepresentation(srRepresentationType, ilParameters, ZORFactoryNames::PartFormat,
                                                  srRepresentation)) ||
      !srRepresentation)
    return E_FAIL;
  // Handed out only now, so opProduct is still null after each earlier failure. The caller takes
  // over the reference and has to release it.
  opProduct = srReference.Detach();
  return S_OK;
}

// Pastes the features under the new part and reports by count whether all of them arrived.
HRESULT ZORAYraPhysFactory::CopyFeaturesFromOrgRepToNewRep(const ZORIPrtPart_var& ispSourcePart,
                                                           const ZORIPrtPart_var& ispNewPart,
                                                           const ZORListValZORISpecObject_var& ilFeatures,
                                                           ZORListValZORISpecObject_var& olCopies)
{
  if (!ispSourcePart || !ispNewPart || ilFeatures.IsEmpty()) return E_INVALIDARG;
  try {
    // Not used by name: the object has to live until the paste is over and is destroyed on leaving
    // the block, also when something throws.
    [[maybe_unused]] HXMTkCompatCtx compatibility;
    const ZORISpecObject_var spSource(ispSourcePart), spNew(ispNewPart);
    const ZORBaseUnknown_var spSourceContainer = spSource ? spSource->GetFeatContainer() : nullptr;
    const ZORBaseUnknown_var spNewContainer = spNew ? spNew->GetFeatContainer() : nullptr;
    if (!spSourceContainer || !spNewContainer) return E_FAIL;
    CopyPaste(spSourceContainer, ZORFactoryNames::FeatureContainer, ilFeatures, spNewContainer, spNew, olCopies);
  } catch (...) {
    // Whatever the copy throws stays inside it.
    return E_FAIL;
  }
  // Three features and two copies give S_FALSE. That is a success code, so a caller that needs all
  // the copies has to compare with S_OK.
  return olCopies.Size() == ilFeatures.Size() ? S_OK : S_FALSE;
}

// Replaces the links between the route's geometry and the attributes: the relations on the
// parameters are removed, then new ones are created from the same two lists.
HRESULT ZORAYraPhysFactory::DeleteAndCreateGeometryAndPLMAttrLink(ZORIPLMProducts* ipProduct,
                                                                  ZORIL3gGeomRoute_var ispRoute,
                                                                  ZORListValZORUnicodeString ilNames,
                                                                  ZORListValZORIKpxParm_var ilParameters)
{
  // Names and parameters belong together by position, so lists of different sizes cannot be
  // paired.
  if (!ipProduct || !ispRoute || ilNames.Size() != ilParameters.Size()) return E_INVALIDARG;
  const ZORISpecObject_var spRoute(ispRoute);
  // The relation set is looked up on the father of the route, which must therefore be able to
  // publish parameters.
  const ZORISpecObject_var spOwner = spRoute ? spRoute->GetFather() : nullptr;
  const ZORIParmPublisher_var spPublisher(spOwner);
  const ZORIKpxModelServices_var spModel = ZORKpxGlobalFunctions::GetModelServices();
  if (!spRoute || !spOwner || !spPublisher || !spModel) return E_FAIL;
  const ZORIKpxRelationSet_var spRelations = spModel->GetRelationSet(1, spPublisher, 1);
  if (!spRelations) return E_FAIL;

  // Every parameter is checked before any relation is removed, so that a refusal leaves the links as they were.
  if (ilParameters.Locate(nullptr)) return E_FAIL;
  // A parameter without a relation is passed over, so the method also serves for a first link. The
  // first removal that fails ends the method before anything is created.
  for (const ZORIKpxParm* pParameter : ilParameters)
    if (const ZORIKpxRelation* pRelation = pParameter->Relation()) ZOR_TRY(spRelations->RemoveRelation(pRelation));
  return CreateGeometryAndPLMAttrLink(ZORBaseUnknown_var(ipProduct), ilNames, ilParameters);
}
