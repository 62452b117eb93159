#include "ZOREYraPhysical.h"

#include "ZORIKpxParm.h"
#include "ZORIL3dPart.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraObject.h"
#include "ZORImplementLinks.h"
#include "ZORItemLibrary.h"
#include "ZORKpxObjectServices.h"
#include "ZORObject.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"

using namespace ZORLogicalLinks;

/// What the physical's application gives: its object, the specification resource and the main type.
struct ZORPhysicalApplication {
  ZORUnicodeString name;
  ZOROmxSR<ZORObject> srObject;
  ZORIYraSpecResource_var spResource;

  bool IsRaceway() const { return name.Compare(ZORApplication::Raceway) == 2; }
  ZORUnicodeString MainType() const
  {
    ZORUnicodeString uType;
    spResource->GetResourceName("MainSpecification", uType);
    return uType;
  }
};

namespace {

using Application = ZORPhysicalApplication;

constexpr const char* RacewayAttribute = "V_RcwSpecification";
constexpr const char* LinkAttribute = "V_description";
constexpr const char* OutSpecOnInstance = "LA_3DF_OutSpecOnInstance";

HRESULT ReadApplication(const ZORBaseUnknown* ipPhysical, Application& oApplication)
{
  const ZORIYraObject_var spObject(ipPhysical);
  if (!spObject || FAILED(spObject->GetApplication(oApplication.name)) || oApplication.name.IsEmpty()) return E_FAIL;
  oApplication.srObject = ZORNew<ZORObject>(oApplication.name);
  // The session's one object of the application, so that the specifications that it gives compare equal.
  oApplication.spResource = ZORTypeObject(oApplication.name);
  return oApplication.spResource ? S_OK : E_FAIL;
}

bool IsRoute(const ZORBaseUnknown* ipPhysical)
{
  return ZORAnswers<ZORIL3dRoute>(ipPhysical);
}

/// How the look-up of the raceway attribute reports a missing piece.
enum class RacewayLookUp { Silent, Reading, Writing, OldWriting };

/// The raceway attribute of the physical's instance, or a failure.
HRESULT RacewayParameter(const ZORBaseUnknown* ipPhysical, RacewayLookUp iLookUp,
                         ZOROmxSR<ZORIYraExtAttribute>& osrAttributes, ZOROmxSR<ZORIKpxParm>& osrValue)
{
  const ZORIPLMNavOccurrence_var spOccurrence(ipPhysical);
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  if (spOccurrence) spOccurrence->GetRelatedInstance(srInstance);
  HRESULT hr = E_FAIL;
  if (srInstance)
    hr = ZORYraExtServices::GetAppInstInterfaces(srInstance, ZORIYraExtAttribute::ClassId(), osrAttributes.VoidOut());

  // The texts of the checks, and their methods, as callers know them.
  switch (iLookUp) {
  case RacewayLookUp::Silent: break;
  case RacewayLookUp::Reading: {
    ZOR_TRACE_AS("ZOREYraPhysical::GetSpecification");
    ZOR_RETURN_IF_TEXT(!srInstance, "!srThisInst", E_FAIL);
    ZOR_RETURN_IF_TEXT(!osrAttributes, "!srExtAttr", E_FAIL);
    break;
  }
  case RacewayLookUp::Writing: {
    ZOR_TRACE_AS("ZOREYraPhysical::SetPhysicalSpecification");
    ZOR_RETURN_IF_TEXT(!spOccurrence, "!spThisAsOcc", E_UNEXPECTED);
    ZOR_RETURN_IF_TEXT(!srInstance, "!sriNavInst", E_UNEXPECTED);
    if (FAILED(hr)) return hr;
    break;
  }
  case RacewayLookUp::OldWriting: {
    ZOR_TRACE_AS("ZOREYraPhysical::_Old_SetPhysicalSpecification");
    ZOR_RETURN_IF_TEXT(!spOccurrence,
                       "(((HRESULT)(piUnkThisObject->QueryInterface(IID_ZORIPLMNavOccurrence, (void**)&piOccurrence))) "
                       "< 0)",
                       E_FAIL);
    ZOR_RETURN_IF_TEXT(!srInstance,
                       "(((HRESULT)(piOccurrence->GetRelatedInstance(piNavInstance))) < 0) || (0 == piNavInstance)",
                       E_FAIL);
    ZOR_RETURN_IF_TEXT(!osrAttributes,
                       "(((HRESULT)(ZORYraExtServices::GetAppInstInterfaces(piNavInstance, IID_ZORIYraExtAttribute, "
                       "(void*&)piExtAttr))) < 0) || (0 == piExtAttr)",
                       E_FAIL);
    break;
  }
  }
  if (!osrAttributes || FAILED(osrAttributes->GetAttrValue(RacewayAttribute, osrValue)) || !osrValue) return E_FAIL;
  return S_OK;
}

/// The instance attribute that keeps a specification of the instance's own; empty when there is none.
ZORUnicodeString InstanceValue(const ZORBaseUnknown* ipPhysical, const Application& iApplication)
{
  ZORUnicodeString uExtensionType, uName, uValue;
  const ZOROmxQIPtr<ZORIYraApplication> qiApplication(iApplication.srObject);
  const auto srInstance = RelatedInstance<ZORIKpxObject>(ipPhysical);
  if (!qiApplication || !srInstance || FAILED(qiApplication->GetOutSpecAttr(uExtensionType, uName)) || uName.IsEmpty())
    return {};
  ZORKpxObjectAttrReadServices::GetValueAsString(srInstance, uName, uValue);
  return uValue;
}

bool HasFather(const ZORBaseUnknown* ipPhysical)
{
  const ZORIPLMNavOccurrence_var spOccurrence(ipPhysical);
  ZOROmxSR<ZORIPLMNavOccurrence> srFather;
  return spOccurrence && SUCCEEDED(spOccurrence->GetFather(srFather)) && srFather;
}

/// The status and specification for a stored value and the logical specification.
int Decide(const ZORUnicodeString& iuType, const ZORUnicodeString& iuStored, const ZORYraPRMSpecification& iLogical,
           const Application& iApplication, ZORYraPRMSpecification& oSpecification)
{
  int status = 0;
  ZORUnicodeString uName;
  if (iuStored.IsEmpty() || iuType.Compare(iApplication.MainType()) != 2)
    status = iLogical.GetSpecName().IsEmpty() ? ZORSpecStatus::None : ZORSpecStatus::FromLogical;
  else if (iuStored.Compare(ZORNoSpecification) == 2)
    status = ZORSpecStatus::ExplicitlyNone;
  else if (iuStored.Compare(iLogical.GetSpecName()) == 2)
    status = ZORSpecStatus::FromLogical;
  else {
    status = ZORSpecStatus::Own;
    uName = iuStored;
  }
  if (status == ZORSpecStatus::FromLogical)
    oSpecification = iLogical;
  else if (status == ZORSpecStatus::ExplicitlyNone)
    oSpecification = ZORYraPRMSpecification(iuType, {}, nullptr);
  else
    oSpecification = ZORYraPRMSpecification(iuType, uName, iApplication.spResource);
  return status;
}

/// The value to store for a specification given to a linked physical, and its status.
ZORUnicodeString DecideValue(const ZORYraPRMSpecification& iGiven, const ZORYraPRMSpecification& iEmpty,
                             const ZORYraPRMSpecification& iLogical, int& oStatus)
{
  if (iGiven.GetSpecName().IsEmpty()) {
    oStatus = ZORSpecStatus::ExplicitlyNone;
    return ZORNoSpecification;
  }
  if (iLogical.Compare(iGiven)) {
    oStatus = iEmpty.Compare(iGiven) ? ZORSpecStatus::None : ZORSpecStatus::FromLogical;
    return {};
  }
  oStatus = ZORSpecStatus::Own;
  return iGiven.GetSpecName();
}

} // namespace

HRESULT ZOREYraPhysical::m_SetUnlinkedSpecification(const ZORYraPRMSpecification& iSpecification,
                                                    const ZORYraPRMSpecification& iEmpty, int& oStatus)
{
  if (!IsRoute(this)) return E_FAIL;
  // A parametric status that cannot be written fails the operation.
  if (iSpecification.GetSpecName().IsEmpty()) {
    oStatus = ZORSpecStatus::ExplicitlyNone;
    return _SetRouteParametricStatus(true);
  }
  if (!iEmpty.Compare(iSpecification)) return E_FAIL;
  oStatus = ZORSpecStatus::None;
  return _SetRouteParametricStatus(false);
}

/// The item's logical facets, or a failure.
HRESULT ZOREYraPhysical::m_ListItemFacets(ZOROmxList<ZORIEscItmFacet>& olFacets, ZORTracePlace iCaller) const
{
  ZOR_TRACE_AT_CALLER(iCaller);
  olFacets.RemoveAll();
  ZOR_RETURN_IF_TEXT(!GetZORIEscItmManager(), "!spItemManager", E_UNEXPECTED);
  const auto srDescriptor = DescriptorOf(this);
  if (!srDescriptor) return E_FAIL;
  if (const auto srItem = ItemOf(srDescriptor)) srItem->ListLogicalFacets(olFacets);
  return S_OK;
}

HRESULT ZOREYraPhysical::m_GetItemSpecification(const ZORUnicodeString& iuType, const Application& iApplication,
                                                ZORYraPRMSpecification& oSpecification, int& oStatus)
{
  ZOR_TRACE_AS("ZOREYraPhysical::GetSpecification");
  ZOROmxList<ZORIEscItmFacet> lFacets;
  ZOR_TRY(m_ListItemFacets(lFacets, ZOR_TRACE_HERE));
  const ZORBaseUnknown_var spPhysical(GetImpl());
  if (lFacets.IsEmpty()) {
    bool bParametric = false;
    if (!HasFather(spPhysical))
      oStatus = ZORSpecStatus::ExplicitlyNone;
    else if (IsRoute(spPhysical))
      oStatus = SUCCEEDED(_GetRouteParametricStatus(bParametric)) && bParametric ? ZORSpecStatus::ExplicitlyNone
                                                                                 : ZORSpecStatus::None;
    else
      oStatus = ZORSpecStatus::None;
    oSpecification =
        ZORYraPRMSpecification(iuType, {}, oStatus == ZORSpecStatus::None ? iApplication.spResource : nullptr);
    return S_OK;
  }

  ZOR_RETURN_IF_TEXT(!ZORAnswers<ZORIYraApplication>(iApplication.srObject), "!spAppli", E_UNEXPECTED);
  ZORUnicodeString uStored;
  if (RelatedInstance<ZORIPLMNavInstance>(spPhysical)) {
    uStored = InstanceValue(spPhysical, iApplication);
    ZORListValZORBaseUnknown_var lLinks;
    if (uStored.IsEmpty() && SUCCEEDED(ListLinks(spPhysical, lLinks)) && !lLinks.IsEmpty())
      ZORKpxObjectAttrReadServices::GetValueAsString(ZORIKpxObject_var(lLinks.First()), LinkAttribute, uStored);
  }
  ZORYraPRMSpecification logical;
  GetLogicalSpecification(iuType, logical);
  oStatus = Decide(iuType, uStored, logical, iApplication, oSpecification);
  return S_OK;
}

HRESULT ZOREYraPhysical::m_SetItemSpecification(const ZORYraPRMSpecification& iSpecification,
                                                const Application& iApplication, int& oStatus)
{
  ZOR_TRACE_AS("ZOREYraPhysical::SetPhysicalSpecification");
  const ZORYraPRMSpecification empty(iSpecification.GetSpecType(), {}, iApplication.spResource);
  ZOROmxList<ZORIEscItmFacet> lFacets;
  ZOR_TRY(m_ListItemFacets(lFacets, ZOR_TRACE_HERE));
  if (lFacets.IsEmpty()) return m_SetUnlinkedSpecification(iSpecification, empty, oStatus);

  // The one specification that the facets' logical objects agree on, else none.
  ZORYraPRMSpecification logical;
  if (FAILED(GetLogicalSpecification(iSpecification.GetSpecType(), logical))) logical = {};
  const ZORUnicodeString uValue = DecideValue(iSpecification, empty, logical, oStatus);

  const ZOROmxQIPtr<ZORIYraApplication> spAppli(iApplication.srObject);
  ZOR_RETURN_IF_TEXT(!spAppli, "!spAppli", E_UNEXPECTED);
  const ZORIPLMNavOccurrence_var spOcc(this);
  ZOR_RETURN_IF_TEXT(!spOcc, "!spOcc", E_UNEXPECTED);
  ZOROmxSR<ZORIPLMNavInstance> sriNavInst;
  spOcc->GetRelatedInstance(sriNavInst);
  ZOR_RETURN_IF_TEXT(!sriNavInst, "!sriNavInst", E_UNEXPECTED);
  ZORUnicodeString uExtensionType, uAttribute;
  spAppli->GetOutSpecAttr(uExtensionType, uAttribute);
  if (uExtensionType.IsEmpty() || uAttribute.IsEmpty()) return S_OK;
  ZORBaseUnknown_var spExtension;
  if (FAILED(ZORYraExtServices::GetApplExtensionFromType(sriNavInst, {}, uExtensionType, spExtension)) || !spExtension)
    ZORYraExtServices::AddApplExtensionFromType(sriNavInst, {}, uExtensionType, spExtension);
  // A value that could not be written is reported.
  return ZORYraExtServices::SetExtAttrStringValue(spExtension, uAttribute, uValue);
}

HRESULT ZOREYraPhysical::_GetRouteParametricStatus(bool& obParametric) const
{
  obParametric = false;
  const ZORIL3dPart_var spPart(this);
  ZOR_RETURN_IF_TEXT(!spPart, "(static_cast<ZORBaseUnknown*>(nullptr)) != spPart", E_FAIL);
  int status = -1;
  const HRESULT hr = spPart->GetParametricStatus(status);
  obParametric = status == ZORL3dParametricStatus::Parametric;
  return hr;
}

HRESULT ZOREYraPhysical::_SetRouteParametricStatus(bool ibParametric) const
{
  const ZORIL3dPart_var spPart(this);
  ZOR_RETURN_IF_TEXT(!spPart, "(static_cast<ZORBaseUnknown*>(nullptr)) != spPart", E_FAIL);
  return spPart->SetParametricStatus(ibParametric ? ZORL3dParametricStatus::Parametric : ZORL3dParametricStatus::Fixed);
}

HRESULT ZOREYraPhysical::GetSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification,
                                          int& oStatus)
{
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (!bItemMode) oStatus = 0;
  if (iuType.IsEmpty()) return E_INVALIDARG;
  Application application;
  const ZORBaseUnknown_var spPhysical(GetImpl());
  if (FAILED(ReadApplication(spPhysical, application))) return E_FAIL;

  if (bItemMode) ZOR_RETURN_IF_TEXT(!ZORAnswers<ZORIPLMNavOccurrence>(spPhysical), "!spThisAsOcc", E_FAIL);

  if (application.IsRaceway()) {
    if (bItemMode && !HasFather(spPhysical)) {
      oStatus = ZORSpecStatus::ExplicitlyNone;
      return S_OK;
    }
    ZOROmxSR<ZORIYraExtAttribute> srAttributes;
    ZOROmxSR<ZORIKpxParm> srValue;
    ZOR_TRY(RacewayParameter(spPhysical, bItemMode ? RacewayLookUp::Reading : RacewayLookUp::Silent, srAttributes,
                             srValue));
    const ZORUnicodeString uText = srValue->IsSet() ? srValue->AsString() : ZORUnicodeString();
    if (uText.IsEmpty()) {
      oStatus = ZORSpecStatus::None;
      oSpecification = ZORYraPRMSpecification(iuType, {}, application.spResource);
    } else if (uText.Compare(ZORNoSpecification) == 2) {
      oStatus = ZORSpecStatus::ExplicitlyNone;
      oSpecification = ZORYraPRMSpecification(iuType, {}, nullptr);
    } else {
      oStatus = ZORSpecStatus::FromLogical;
      oSpecification = ZORYraPRMSpecification(iuType, uText, application.spResource);
    }
    return S_OK;
  }
  if (bItemMode) return m_GetItemSpecification(iuType, application, oSpecification, oStatus);

  ZORListValZORBaseUnknown_var lLinks;
  if (FAILED(ListLinks(spPhysical, lLinks))) return E_FAIL;
  if (lLinks.IsEmpty()) {
    bool bParametric = false;
    if (ZORAnswers<ZORIPLMNavOccurrence>(spPhysical) && !HasFather(spPhysical))
      oStatus = ZORSpecStatus::ExplicitlyNone;
    else if (IsRoute(spPhysical)) {
      ZOR_TRY(_GetRouteParametricStatus(bParametric));
      oStatus = bParametric ? ZORSpecStatus::ExplicitlyNone : ZORSpecStatus::None;
    } else
      oStatus = ZORSpecStatus::None;
    oSpecification =
        ZORYraPRMSpecification(iuType, {}, oStatus == ZORSpecStatus::None ? application.spResource : nullptr);
    return S_OK;
  }

  const PLMIImplementLinkConnection_var spLink(lLinks.First());
  if (!spLink) return E_FAIL;
  if (ZORBaseUnknown_var spTarget; FAILED(spLink->GetTarget(spTarget)) || !spTarget) {
    oStatus = ZORSpecStatus::ExplicitlyNone;
    oSpecification = ZORYraPRMSpecification(iuType, {}, nullptr);
    return S_OK;
  }

  ZORUnicodeString uStored;
  if (ZOREscVariablesManager::IsActive(ZORFluidicDomain, OutSpecOnInstance))
    uStored = InstanceValue(spPhysical, application);
  if (uStored.IsEmpty()) {
    const ZORIKpxObject_var spLinkObject(spLink);
    if (!spLinkObject || FAILED(ZORKpxObjectAttrReadServices::GetValueAsString(spLinkObject, LinkAttribute, uStored)))
      return E_FAIL;
  }
  ZORYraPRMSpecification logical;
  ZOR_TRY(GetLogicalSpecification(iuType, logical));
  oStatus = Decide(iuType, uStored, logical, application, oSpecification);
  return S_OK;
}

HRESULT ZOREYraPhysical::SetPhysicalSpecification(const ZORYraPRMSpecification& iSpecification, int& oStatus)
{
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (!bItemMode) return _Old_SetPhysicalSpecification(iSpecification, oStatus);
  if (iSpecification.GetSpecType().IsEmpty()) return E_INVALIDARG;
  ZOR_RETURN_IF_TEXT(!ZORAnswers<ZORIYraObject>(this), "!spObject", E_FAIL);
  Application application;
  if (FAILED(ReadApplication(GetImpl(), application))) return E_FAIL;
  if (application.IsRaceway())
    return m_SetRacewaySpecification(iSpecification, static_cast<int>(RacewayLookUp::Writing), oStatus);
  return m_SetItemSpecification(iSpecification, application, oStatus);
}

HRESULT ZOREYraPhysical::_Old_SetPhysicalSpecification(const ZORYraPRMSpecification& iSpecification, int& oStatus)
{
  oStatus = 0;
  const ZORUnicodeString& uType = iSpecification.GetSpecType();
  const ZORUnicodeString& uName = iSpecification.GetSpecName();
  if (uType.IsEmpty()) return E_FAIL;
  Application application;
  const ZORBaseUnknown_var spPhysical(GetImpl());
  if (FAILED(ReadApplication(spPhysical, application))) return E_FAIL;
  const ZORYraPRMSpecification empty(uType, {}, application.spResource);

  if (application.IsRaceway())
    return m_SetRacewaySpecification(iSpecification, static_cast<int>(RacewayLookUp::OldWriting), oStatus);

  ZORListValZORBaseUnknown_var lLinks;
  if (FAILED(ListLinks(spPhysical, lLinks))) return E_FAIL;
  if (lLinks.IsEmpty()) return m_SetUnlinkedSpecification(iSpecification, empty, oStatus);

  ZORYraPRMSpecification logical;
  if (FAILED(GetLogicalSpecification(uType, logical))) return E_FAIL;
  const ZORUnicodeString uValue = DecideValue(iSpecification, empty, logical, oStatus);
  if (uName.IsEmpty() && IsRoute(spPhysical)) ZOR_TRY(_SetRouteParametricStatus(true));

  if (ZOREscVariablesManager::IsActive(ZORFluidicDomain, OutSpecOnInstance)) {
    ZORUnicodeString uExtensionType, uAttribute;
    const ZOROmxQIPtr<ZORIYraApplication> qiApplication(application.srObject);
    const auto srInstance = RelatedInstance<ZORIKpxObject>(spPhysical);
    if (!qiApplication || !srInstance || FAILED(qiApplication->GetOutSpecAttr(uExtensionType, uAttribute)) ||
        uExtensionType.IsEmpty() || uAttribute.IsEmpty())
      return S_OK;
    ZORBaseUnknown_var srBu;
    if (FAILED(ZORYraExtServices::GetApplExtensionFromType(srInstance, {}, uExtensionType, srBu)) || !srBu)
      ZORYraExtServices::AddApplExtensionFromType(srInstance, {}, uExtensionType, srBu);
    const ZORUnicodeString& usOutSpecAttrName = uAttribute;
    const ZORUnicodeString& ucsToSetOnAttr = uValue;
    ZOR_RETURN_IF(FAILED(ZORYraExtServices::SetExtAttrStringValue(srBu.Ref(), usOutSpecAttrName, ucsToSetOnAttr)),
                  E_FAIL);
    return S_OK;
  }

  const ZORIKpxObject_var spLink(lLinks.First());
  if (!spLink) return E_FAIL;
  ZOR_RETURN_IF(FAILED(ZORKpxObjectAttrWriteServices::SetValueWithString(spLink, LinkAttribute, uValue)), E_FAIL);
  return S_OK;
}

HRESULT ZOREYraPhysical::m_SetRacewaySpecification(const ZORYraPRMSpecification& iSpecification, int iLookUp,
                                                   int& oStatus)
{
  const ZORUnicodeString& uName = iSpecification.GetSpecName();
  Application application;
  if (FAILED(ReadApplication(GetImpl(), application))) return E_FAIL;
  const ZORYraPRMSpecification empty(iSpecification.GetSpecType(), {}, application.spResource);
  ZOROmxSR<ZORIYraExtAttribute> srAttributes;
  ZOROmxSR<ZORIKpxParm> srValue;
  ZOR_TRY(RacewayParameter(GetImpl(), static_cast<RacewayLookUp>(iLookUp), srAttributes, srValue));
  const ZORUnicodeString uText = srValue->IsSet() ? srValue->AsString() : ZORUnicodeString();
  if (uName.IsEmpty()) {
    oStatus = ZORSpecStatus::ExplicitlyNone;
    if (uText.Compare(ZORNoSpecification) == 2) return S_FALSE;
    _SetRouteParametricStatus(true);
    return srAttributes->SetAttrText(RacewayAttribute, ZORNoSpecification);
  }
  if (iSpecification == empty) {
    oStatus = ZORSpecStatus::None;
    if (!srValue->IsSet()) return S_FALSE;
    srValue->Valuate(ZORUnicodeString());
    return srAttributes->SetAttrValue(RacewayAttribute, srValue);
  }
  oStatus = ZORSpecStatus::FromLogical;
  if (uText.Compare(uName) == 2) return S_FALSE;
  return srAttributes->SetAttrText(RacewayAttribute, uName);
}
