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

namespace {

constexpr const char* RacewayAttribute = "V_RcwSpecification";
constexpr const char* LinkAttribute = "V_description";
constexpr const char* OutSpecOnInstance = "LA_3DF_OutSpecOnInstance";

/// What the physical's application gives: its object, the specification resource and the main type.
struct Application {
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

HRESULT ReadApplication(const ZORBaseUnknown* ipPhysical, Application& oApplication)
{
  const ZORIYraObject_var spObject(ipPhysical);
  if (!spObject || FAILED(spObject->GetApplication(oApplication.name)) || oApplication.name.IsEmpty()) return E_FAIL;
  oApplication.srObject = ZORNew<ZORObject>(oApplication.name);
  oApplication.spResource = oApplication.srObject;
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

  // The texts of the checks, as callers know them.
  switch (iLookUp) {
  case RacewayLookUp::Silent: break;
  case RacewayLookUp::Reading:
    ZOR_RETURN_IF_TEXT(!srInstance, "!srThisInst", E_FAIL);
    ZOR_RETURN_IF_TEXT(!osrAttributes, "!srExtAttr", E_FAIL);
    break;
  case RacewayLookUp::Writing:
    ZOR_RETURN_IF_TEXT(!spOccurrence, "!spThisAsOcc", E_UNEXPECTED);
    ZOR_RETURN_IF_TEXT(!srInstance, "!sriNavInst", E_UNEXPECTED);
    if (FAILED(hr)) return hr;
    break;
  case RacewayLookUp::OldWriting:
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

} // namespace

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
  if (bItemMode) {
    ZOR_RETURN_IF_TEXT(!GetZORIEscItmManager(), "!spItemManager", E_UNEXPECTED);
    return E_FAIL;
  }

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
  ZOR_RETURN_IF_TEXT(!GetZORIEscItmManager(), "!spItemManager", E_UNEXPECTED);
  return E_FAIL;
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
  if (lLinks.IsEmpty()) {
    if (!IsRoute(spPhysical)) return E_FAIL;
    // Mended: a parametric status that cannot be written fails the operation.
    if (uName.IsEmpty()) {
      oStatus = ZORSpecStatus::ExplicitlyNone;
      return _SetRouteParametricStatus(true);
    }
    if (!empty.Compare(iSpecification)) return E_FAIL;
    oStatus = ZORSpecStatus::None;
    return _SetRouteParametricStatus(false);
  }

  ZORYraPRMSpecification logical;
  if (FAILED(GetLogicalSpecification(uType, logical))) return E_FAIL;
  ZORUnicodeString uValue;
  if (uName.IsEmpty()) {
    uValue = ZORNoSpecification;
    oStatus = ZORSpecStatus::ExplicitlyNone;
    if (IsRoute(spPhysical)) ZOR_TRY(_SetRouteParametricStatus(true));
  } else if (logical.Compare(iSpecification)) {
    oStatus = empty.Compare(iSpecification) ? ZORSpecStatus::None : ZORSpecStatus::FromLogical;
  } else {
    uValue = uName;
    oStatus = ZORSpecStatus::Own;
  }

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
