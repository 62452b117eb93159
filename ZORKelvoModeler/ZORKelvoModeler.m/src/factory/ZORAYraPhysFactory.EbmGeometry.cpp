/*
 * Builds the geometry of a new flexible part inside its single shape representation. A branch set
 * with a circular profile comes first, since the extremities of its branch carry the two ports and
 * its profile supplies the thickness. Default routing elements follow on request, through the
 * flexible route extension, which also supplies the diameter. The diameter and thickness
 * parameters are returned with the names of the attributes they belong to, and the features of the
 * part are hidden at the end.
 */
#include "ZORAYraPhysFactory.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORFluRouteEbmCredentials.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmProfile.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrtPart.h"
#include "ZORISpecObject.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORPhysFactoryNames.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraPLMServices.h"

namespace {

/// Where the two default routing elements of a new flexible part stand, in millimetres.
const ZORMathPoint firstRoutingPoint(0.0, 0.0, 0.0);
// Lies 2000 mm from the first point along Y, so the two default elements do not coincide.
const ZORMathPoint secondRoutingPoint(0.0, 2000.0, 0.0);

/// The attribute that drives the diameter of a flexible part type; empty for one that none drives.
ZORUnicodeString DiameterAttributeOf(const ZORUnicodeString& iuPartTypeName)
{
  // A flexible pipe gives its outside diameter and a flexible duct its height. Any other name
  // gives an empty string, which m_CreateEbmGeometry answers with E_FAIL.
  if (iuPartTypeName == ZORFactoryNames::FlexiblePipe) return ZORFactoryNames::OutsideDiameter;
  if (iuPartTypeName == ZORFactoryNames::FlexibleDuct) return ZORFactoryNames::Height;
  return {};
}

/// Hides every feature of the part that holds the branch set.
HRESULT HideFeaturesBeside(const ZORBaseUnknown* ipBranchSet)
{
  const ZORISpecObject_var spBranchSet(ipBranchSet);
  // The part is reached upwards, from the branch set to its container and from there to the part,
  // so the caller needs no handle on it.
  const ZOROmxQIPtr<ZORIObjectToContainer> qiInContainer(spBranchSet);
  const ZORIPrtContainer_var spContainer(qiInContainer ? qiInContainer->GetContainer() : nullptr);
  const ZORISpecObject_var spPart = spContainer ? spContainer->GetPart() : nullptr;
  const ZORIPrtPart_var spPrtPart(spPart);
  const ZORIDescendants_var spFeatures(spPart);
  if (!spBranchSet || !spPrtPart || !spFeatures) return E_FAIL;
  for (const ZORISpecObject* pFeature : spFeatures->GetAllChildren(ZORISpecObject::ClassName()))
    ZORYraGeometryServices::SetVisibility(pFeature, 0);
  return S_OK;
}

} // namespace

// Runs as one chain in which each step needs the object made by the one before, and returns at the
// first failure without undoing earlier steps. The two lists are only appended to, and only near
// the end, so after a failure before that they are as the caller passed them.
HRESULT ZORAYraPhysFactory::m_CreateEbmGeometry(ZORIPLMProducts* ipProduct, ZORUnicodeString& iuPartTypeName,
                                                unsigned char iNoDefaultRouting, ZORListValZORUnicodeString& iolNames,
                                                ZORListValZORIKpxParm_var& iolParameters, unsigned char*)
{
  const ZORIPLMProducts* pIPLMProdReference = ipProduct;
  ZOR_RETURN_IF(!pIPLMProdReference, E_INVALIDARG);
  const ZORIPLMNavReference_var qiNavReference(ipProduct);
  ZOR_RETURN_IF(!qiNavReference, E_FAIL);

  ZORListValZORBaseUnknown_var lNavEntities;
  HRESULT hr = qiNavReference->ListChildren(lNavEntities, ZORPLMCoreType::RepInstance);
  // Exactly one representation instance is accepted: with none there is nothing to build in, and
  // with two the choice would be open. The list counts from 1, so the element read below is that
  // one.
  ZOR_RETURN_IF(FAILED(hr) || (1 != lNavEntities.Size()), E_FAIL);
  const ZOROmxQIPtr<ZORIPLMNavRepInstance> qiRepInst(lNavEntities[1]);
  ZOR_RETURN_IF(!qiRepInst, E_FAIL);
  ZOROmxSR<ZORIPLMNavRepReference> srNavRepReference;
  hr = qiRepInst->GetRepReferenceInstanceOf(srNavRepReference);
  ZOR_RETURN_IF(FAILED(hr) || !srNavRepReference, E_FAIL);
  const ZOROmxQIPtr<ZORIEbm3DShapeBranch> qi3DShapeBranch(srNavRepReference);
  ZOR_RETURN_IF(!qi3DShapeBranch, E_FAIL);
  const ZOREbmCredentials& credentials = ZORFluRouteEbmCredentials::GetCredentials();

  // A flexible branch of circular section, thick outwards.
  ZOROmxSR<ZORIKpxParm> srKpxParmBranchType;
  hr = qi3DShapeBranch->GetVolatilEnumParm(ZOREbm::Enumere::Type::BranchTypeEnum, srKpxParmBranchType);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmBranchType, E_FAIL);
  // The volatile parameter only carries the choice into CreateBranchSet, so it has to be valuated
  // before that call.
  srKpxParmBranchType->Valuate(ZORUnicodeString(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD));
  ZOROmxSR<ZORIKpxParm> srKpxParmProfileReferenceType;
  hr = qi3DShapeBranch->GetVolatilEnumParm(ZOREbm::Enumere::Type::ReferenceProfileTypeEnum,
                                           srKpxParmProfileReferenceType);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmProfileReferenceType, E_FAIL);
  srKpxParmProfileReferenceType->Valuate(ZORUnicodeString(ZOREbm::Enumere::ReferenceProfileTypeEnum::CircularProfile));

  ZOROmxSR<ZORIEbmBranchSet> srEbmBranchSet;
  hr =
      qi3DShapeBranch->CreateBranchSet(credentials, srKpxParmBranchType, srKpxParmProfileReferenceType, srEbmBranchSet);
  ZOR_RETURN_IF(FAILED(hr) || !srEbmBranchSet, E_FAIL);
  ZOROmxSR<ZORIEbmBranch> srEbmFirstBranch;
  hr = srEbmBranchSet->GetFirstBranch(srEbmFirstBranch);
  ZOR_RETURN_IF(FAILED(hr) || !srEbmFirstBranch, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmProfileManager> qiPofileManager(srEbmFirstBranch);
  ZOR_RETURN_IF(!qiPofileManager, E_FAIL);
  ZOROmxSR<ZORIEbmReferenceProfile> srGlobalRefProfile;
  hr = qiPofileManager->GetGlobalReferenceProfile(srGlobalRefProfile);
  ZOR_RETURN_IF(FAILED(hr) || !srGlobalRefProfile, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srKpxParmThicknessMode;
  hr = srGlobalRefProfile->GetThicknessMode(srKpxParmThicknessMode);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmThicknessMode, E_FAIL);
  // This parameter comes from the profile of the new branch, unlike the two volatile ones above,
  // so it is valuated after the branch set exists.
  srKpxParmThicknessMode->Valuate(ZORUnicodeString(ZOREbm::Enumere::ProfileThicknessModeEnum::OutwardThickness));

  // A port on the axis system at each end of the branch.
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirstBranchExtremity, srLastBranchExtremity;
  hr = srEbmFirstBranch->GetBranchExtremities(srFirstBranchExtremity, srLastBranchExtremity);
  ZOR_RETURN_IF(FAILED(hr) || !srFirstBranchExtremity || !srLastBranchExtremity, E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srStartAxisRep, srEndAxisRep;
  hr = srFirstBranchExtremity->GetRepresentation(srStartAxisRep);
  ZOR_RETURN_IF(FAILED(hr) || !srStartAxisRep, E_FAIL);
  // The descriptor of a port takes its target as a linkable object, so an axis system that is not
  // linkable cannot carry a port.
  const ZORILinkableObject_var qiStartAxisLinkable(srStartAxisRep);
  ZOR_RETURN_IF(!qiStartAxisLinkable, E_FAIL);
  hr = srLastBranchExtremity->GetRepresentation(srEndAxisRep);
  ZOR_RETURN_IF(FAILED(hr) || !srEndAxisRep, E_FAIL);
  const ZORILinkableObject_var qiEndAxisLinkable(srEndAxisRep);
  ZOR_RETURN_IF(!qiEndAxisLinkable, E_FAIL);
  const ZORIPLMComponent_var qiRepresentationInstance(qiRepInst);
  ZOR_RETURN_IF(!qiRepresentationInstance, E_FAIL);

  ZORUnicodeString uPortType, uPort1Id, uPort2Id;
  GetFlexiblePortInfo(uPortType, uPort1Id, uPort2Id);
  // The outputs are tested instead of a result: a port type or an identifier left empty stops the
  // work before the first port is created.
  ZOR_RETURN_IF(uPortType.IsEmpty() || uPort1Id.IsEmpty() || uPort2Id.IsEmpty(), E_FAIL);
  ZOROmxSR<ZORIType> hType;
  hr = ZORYraPLMServices::RetrieveKnowledgeType(uPortType, hType);
  ZOR_RETURN_IF(FAILED(hr) || !hType, E_FAIL);

  // The target is the axis system seen through the representation instance, which ties the port to
  // this product's own shape.
  auto srVODTargetInRep =
      PLMIOmbVirtualObjectDescriptor::MakeDescriptor({}, qiRepresentationInstance, qiStartAxisLinkable);
  ZOR_RETURN_IF(!srVODTargetInRep, E_FAIL);
  const ZOROmxQIPtr<ZORIYraPorts> qiYraPorts(ipProduct);
  ZOR_RETURN_IF(!qiYraPorts, E_FAIL);
  const ZORIYraObject_var qiYraObj(ipProduct);
  ZOR_RETURN_IF(!qiYraObj, E_FAIL);
  ZORUnicodeString uAppName;
  hr = qiYraObj->GetApplication(uAppName);
  ZOR_RETURN_IF(FAILED(hr) || uAppName.IsEmpty(), E_FAIL);

  ZOROmxSR<ZORIYraAppObject> srYraStartAppPort, srYraEndAppPort;
  hr = qiYraPorts->CreatePortWithPublication(hType, uAppName, uPort1Id, srVODTargetInRep, srYraStartAppPort);
  ZOR_RETURN_IF(FAILED(hr) || !srYraStartAppPort, E_FAIL);
  // The variable is used again for the second port. It must point to the end axis before the next
  // call, or both ports would sit on the start axis.
  srVODTargetInRep = PLMIOmbVirtualObjectDescriptor::MakeDescriptor({}, qiRepresentationInstance, qiEndAxisLinkable);
  ZOR_RETURN_IF(!srVODTargetInRep, E_FAIL);
  hr = qiYraPorts->CreatePortWithPublication(hType, uAppName, uPort2Id, srVODTargetInRep, srYraEndAppPort);
  ZOR_RETURN_IF(FAILED(hr) || !srYraEndAppPort, E_FAIL);

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRef;
  hr = qiYraObj->QueryApplExtension(uAppName, ZORIFluFlexibleRouteReference::ClassId(), srFlexRef.VoidOut());
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRef, E_FAIL);

  // Zero asks for the default elements; any other value leaves the branch without them.
  if (iNoDefaultRouting == 0) {
    ZOROmxSR<ZORIEbmRoutingElement> srFirstRE;
    for (const ZORMathPoint& point : {firstRoutingPoint, secondRoutingPoint}) {
      ZOROmxSR<ZORIEbmRoutingElement> srAddedRE;
      const auto srProxy = ZORNew<ZOREbmProxyREMathPoint>();
      hr = srProxy->Initialize(point);
      ZOR_RETURN_IF(FAILED(hr), hr);
      // In the first pass srFirstRE is null and the element for (0, 0, 0) is added with no
      // predecessor. It then becomes srFirstRE, so the second pass puts (0, 2000, 0) after it.
      hr = srFlexRef->AddRoutingElementAfter(srProxy, srFirstRE, srAddedRE);
      ZOR_RETURN_IF(FAILED(hr) || !srAddedRE, E_FAIL);
      srFirstRE = srAddedRE;
    }
  }

  ZOROmxSR<ZORIKpxParm> srKpxParmDiameter, srKpxParmThickness;
  hr = srFlexRef->GetDiameterFeatureAttribute(srKpxParmDiameter);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmDiameter, E_FAIL);
  // Read from the same global profile whose thickness mode was set above, so the value and the
  // mode belong together.
  hr = srGlobalRefProfile->GetThickness(srKpxParmThickness);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmThickness, E_FAIL);

  const ZORUnicodeString uDiameterAttribute = DiameterAttributeOf(iuPartTypeName);
  // An unknown part type is refused before either list grows, so names and parameters keep
  // matching by position.
  if (uDiameterAttribute.IsEmpty()) return E_FAIL;
  iolNames.Append(uDiameterAttribute);
  iolParameters.Append(ZORIKpxParm_var(srKpxParmDiameter));
  iolNames.Append(ZORFactoryNames::WallThickness);
  iolParameters.Append(ZORIKpxParm_var(srKpxParmThickness));
  // Comes last so that the features created by the steps above are hidden too.
  return HideFeaturesBeside(srEbmBranchSet);
}
