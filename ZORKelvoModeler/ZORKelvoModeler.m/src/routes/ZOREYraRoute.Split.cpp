#include "ZOREYraRoute.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIKpxObject.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIYraAppRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysFactory.h"
#include "ZORIYraPhysical.h"
#include "ZORItemLibrary.h"
#include "ZORObject.h"
#include "ZORYraExtServices.h"
#include "ZORYraPLMObjServices.h"
#include "ZORYraProdServices.h"

namespace {

constexpr const char* referenceMode = "V_ReferenceMode";
constexpr const char* madeFrom = "NewFrom";
constexpr const char* mainSpecification = "MainSpecification";

/// Where the new piece goes and what it is made from.
struct SplitPlace {
  ZORBaseUnknown_var spRoot;
  ZORIPLMProducts_var spFather;    ///< the reference that receives the new instance
  ZORIPLMProducts_var spReference; ///< the route's own reference
};

HRESULT PlaceOf(const ZORBaseUnknown* ipRoute, SplitPlace& oPlace)
{
  const ZORIPrdObject_var spRoute(ipRoute);
  if (!spRoute) return E_FAIL;
  oPlace.spRoot = spRoute->GetRootFather();
  const ZORIPrdObject_var spFather(spRoute->GetFather());
  if (!oPlace.spRoot || !spFather) return E_FAIL;
  oPlace.spFather = spFather->GetReferenceObject();
  oPlace.spReference = spRoute->GetReferenceObject();
  return oPlace.spFather && oPlace.spReference ? S_OK : E_FAIL;
}

/// The occurrence of the new instance beside the route.
HRESULT NewPieceOf(const ZORBaseUnknown* ipRoute, const ZORIPrdObject* ipInstance, const SplitPlace& iPlace,
                   ZORBaseUnknown_var& ospPiece)
{
  const ZORIPLMNavOccurrence_var spOccurrence(ipRoute);
  if (!spOccurrence) return ZORYraProdServices::GetInstanceInContext(ipInstance, iPlace.spRoot, ospPiece);
  ZOROmxSR<ZORIPLMNavOccurrence> srFather;
  if (FAILED(spOccurrence->GetFather(srFather)) || !srFather) return E_FAIL;
  if (FAILED(ZORYraProdServices::GetInstanceInCorrespondingContext(ipInstance, srFather, ospPiece)) || !ospPiece ||
      !ZORAnswers<ZORIPrdObject>(ospPiece))
    return E_FAIL;
  return S_OK;
}

/// Where the layout cuts the route, passed on as given.
struct Cut {
  int first;
  int second;
};

/// Instantiates the copy beside the route, places it where the route is and has the layout cut the route with it.
/// The instance is handed back as soon as it exists, so that a failure after it can be taken back.
HRESULT PlaceAndCut(const ZORBaseUnknown* ipRoute, const SplitPlace& iPlace, const ZORBaseUnknown* ipNewReference,
                    Cut iCut, ZOROmxSR<ZORIPrdObject>& osrInstance, ZORBaseUnknown_var& ospPiece,
                    ZORIYraRoute_var& ospNewRoute)
{
  if (FAILED(iPlace.spFather->AddProduct(ipNewReference, osrInstance)) || !osrInstance) return E_FAIL;
  ZOROmxSR<ZORIYraExtAttribute> srExtension;
  if (SUCCEEDED(ZORYraExtServices::GetAppInstInterfaces(osrInstance, ZORIYraExtAttribute::ClassId(),
                                                        srExtension.VoidOut())) &&
      srExtension)
    srExtension->SetAttrText(referenceMode, madeFrom);
  if (FAILED(NewPieceOf(ipRoute, osrInstance, iPlace, ospPiece)) || !ospPiece) return E_FAIL;

  const ZOROmxQIPtr<ZORIFluMovable> spMovable(ipRoute), spPieceMovable(ospPiece);
  ZORMathTransformation placement;
  if (spMovable && spPieceMovable && SUCCEEDED(spMovable->GetPosition(placement, true)))
    spPieceMovable->SetPosition(placement, true);
  ospNewRoute = ospPiece;
  const ZORIL3dSplit_var spSplit(ipRoute);
  if (!ospNewRoute || !spSplit) return E_FAIL;
  return spSplit->Split(ospPiece, iCut.first, iCut.second);
}

/// The route's logical object as its new piece takes it; null when it has none.
ZORBaseUnknown_var LogicalOf(ZORIYraPhysical& iRoute, bool ibItemMode)
{
  ZORBoolean bLinked = false;
  if (FAILED(iRoute.IsLinkedToLogical(bLinked)) || !bLinked) return nullptr;
  if (!ibItemMode) {
    ZORBaseUnknown* pLogical = nullptr;
    if (FAILED(iRoute.GetLogicalObject(pLogical))) pLogical = nullptr;
    return ZORAdopt(pLogical);
  }
  PLMIOmbVirtualObjectDescriptor* pDescriptor = nullptr;
  if (FAILED(iRoute.GetLogicalDescriptor(pDescriptor)) || !pDescriptor) return nullptr;
  const auto srDescriptor = ZORAdopt(pDescriptor);
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  ZORPLMOccurrenceWrapper(srDescriptor).GetPLMNavOccurrenceObject(srOccurrence);
  return srOccurrence;
}

/// The spool of the route takes the new piece, and outside item mode so do its lines.
void ShareGroups(ZORIYraGroupable& iRoute, ZORBaseUnknown* ipPiece, bool ibItemMode)
{
  ZORIYraSpool* pSpool = nullptr;
  if (SUCCEEDED(iRoute.GetGroup(pSpool)) && pSpool) ZORAdopt(pSpool)->AddMember(ipPiece, nullptr);
  if (ibItemMode) return;
  ZOROwningList<> lLines;
  iRoute.ListLogicalLines(lLines, ZORIYraGroupable::NoLineID);
  for (ZORBaseUnknown* pLine : lLines)
    if (const ZORIYraLogicalLine_var spLine{pLine}) spLine->AddMember(ipPiece, nullptr);
}

/// The route's own specification goes to the new piece.
void ShareSpecification(ZORIYraPhysical& iRoute, const ZORBaseUnknown* ipPiece, const ZORUnicodeString& iuApplication,
                        ZORIYraSpecResource& iResource)
{
  ZORUnicodeString uType;
  if (FAILED(iResource.GetResourceName(mainSpecification, uType)) || uType.IsEmpty()) return;
  ZORYraPRMSpecification specification(uType, {}, &iResource);
  int status = 0;
  if (FAILED(iRoute.GetSpecification(uType, specification, status))) return;
  // A route without specification gives none: writing its status would mark "explicitly none".
  if (status == ZORSpecStatus::None) return;
  if (status < ZORSpecStatus::Own && iuApplication != ZORApplication::Raceway) return;
  if (const ZORIYraPhysical_var spPiece{ipPiece}) spPiece->SetPhysicalSpecification(specification, status);
}

} // namespace

HRESULT ZOREYraRoute::IsSplitAllowed(ZORBoolean& obAllowed)
{
  obAllowed = false;
  const ZORIYraObject_var spObject(this);
  if (!spObject) return E_FAIL;
  ZORUnicodeString uApplication;
  spObject->GetApplication(uApplication);
  ZOROmxSR<ZORIYraAppRoute> srAppRoute;
  ZOR_TRY(spObject->QueryApplExtension(uApplication, ZORIYraAppRoute::ClassId(), srAppRoute.VoidOut()));
  if (!srAppRoute) return E_FAIL;
  return srAppRoute->IsSplitAllowed(obAllowed);
}

HRESULT ZOREYraRoute::SplitRoute(ZORBaseUnknown*, int iFirst, int iSecond, ZORIYraRoute*& opNewRoute)
{
  opNewRoute = nullptr;
  ZORBoolean bAllowed = false;
  if (FAILED(IsSplitAllowed(bAllowed)) || !bAllowed) return E_FAIL;
  ZORYraPLMObjServices::ChangeToDesign(GetImpl());
  SplitPlace place;
  ZOR_TRY(PlaceOf(this, place));
  // A route that cannot tell its application has no factory to copy it with: stop before an application object of
  // no name is made.
  const ZORIPrdObject_var spSource(this);
  const ZORIYraObject_var spObject(this);
  if (!spSource || !spObject) return E_FAIL;
  ZORUnicodeString uApplication;
  spObject->GetApplication(uApplication);
  if (uApplication.IsEmpty()) return E_FAIL;

  const ZORIYraPhysFactory_var spFactory(ZORTypeObject(uApplication));
  if (!spFactory) return E_FAIL;
  ZORIPLMProducts* pNewReference = nullptr;
  const HRESULT hr = spFactory->CreateFluPartReferenceFromRefrence(place.spReference, spSource, pNewReference);
  const auto srNewReference = ZORAdopt(pNewReference);
  if (FAILED(hr) || !srNewReference || !ZORAnswers<ZORIKpxObject>(srNewReference)) return E_FAIL;

  // A copy that cannot be placed and cut is taken back: nothing would reach it beside the route.
  ZOROmxSR<ZORIPrdObject> srInstance;
  ZORBaseUnknown_var spPiece;
  ZORIYraRoute_var spNewRoute;
  if (FAILED(PlaceAndCut(this, place, srNewReference, {iFirst, iSecond}, srInstance, spPiece, spNewRoute))) {
    if (srInstance) place.spFather->RemoveProduct(srInstance);
    return E_FAIL;
  }

  // The new piece is handed out once its belongings are carried over, so that a service that throws on the way
  // leaves the caller nothing to release.
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) {
    opNewRoute = spNewRoute.Detach();
    return E_UNEXPECTED;
  }
  // Each belonging is carried over as best it can be; a refusal leaves the split as it is.
  const ZORIYraPhysical_var spPhysical(this);
  if (spPhysical)
    if (const ZORBaseUnknown_var spLogical = LogicalOf(*spPhysical, bItemMode))
      if (const ZORIYraPhysical_var spPiecePhysical{spPiece}) spPiecePhysical->SetLogicalObject(spLogical);
  if (const ZORIYraGroupable_var spGroupable{this}) ShareGroups(*spGroupable, spPiece, bItemMode);
  if (const ZOROmxQIPtr<ZORIYraSpecResource> qiResource = ZORTypeObject(uApplication); qiResource && spPhysical)
    ShareSpecification(*spPhysical, spPiece, uApplication, *qiResource);
  opNewRoute = spNewRoute.Detach();
  return S_OK;
}
