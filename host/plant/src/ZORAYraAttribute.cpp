/*
 * Compares, copies and lists the attributes of a product reference, and fills gaps in them from
 * the reference's ports. HasMultiValues and UpdatePartAttrFromPort look at the same set of ports:
 * those whose discipline leads to the same application as the object itself, a choice made by the
 * helpers in the unnamed namespace. The copy and the listings with several outputs rest on the
 * one-list ListAttrNames. The methods keep no state of their own between calls.
 */
#include "ZORIYraAttribute.h"

#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORProductModel.h"
#include "ZORYraPLMServices.h"

namespace {

/// The separator of a value that joins those of several ports: "Flanged X Welded".
constexpr const char* joinedValues = " X ";

// Empty when the discipline has no type object that answers ZORIYraBaseType; callers take that as
// no application.
ZORUnicodeString ApplicationOfDiscipline(const ZORUnicodeString& iuDiscipline)
{
  ZORUnicodeString uApplication;
  if (const ZOROmxQIPtr<ZORIYraBaseType> qiType = ZORTypeObject(iuDiscipline)) qiType->GetApplication(uApplication);
  return uApplication;
}

/// The application of the object whose attributes these are: that of its extension, else of its discipline.
ZORUnicodeString ApplicationOf(const ZORBaseUnknown* ipAttributes)
{
  ZORUnicodeString uApplication;
  if (const ZORIYraAppObject_var spAppObject = ipAttributes) spAppObject->GetApplication(uApplication);
  // The discipline also decides when an application object is there but gives an empty name.
  return uApplication.IsEmpty() ? ApplicationOfDiscipline(ZORDisciplineOf(ipAttributes)) : uApplication;
}

/// The reference's ports of that application, in order.
std::vector<const ZORPort*> PortsOf(const ZORReference& iReference, const ZORUnicodeString& iuApplication)
{
  std::vector<const ZORPort*> ports;
  // Without the test for an empty application, ports whose discipline leads to none would match an
  // object that has none either.
  for (const ZORPort* pPort : iReference.GetPorts())
    if (!iuApplication.IsEmpty() && ApplicationOfDiscipline(pPort->GetDiscipline()) == iuApplication)
      ports.push_back(pPort);
  return ports;
}

/// A route's end style is each end's own, whatever the route holds.
bool IsRouteEndStyle(const ZORReference& iReference, const ZORUnicodeString& iuName)
{
  ZORBoolean bRoute = false;
  const ZOROmxQIPtr<ZORIYraBaseType> qiType = ZORTypeObject(iReference.GetDiscipline());
  return iuName == "V_EndStyle" && qiType && SUCCEEDED(qiType->IsARouteObject(bRoute)) && bRoute;
}

// A port that lacks the attribute and one that has it unset are passed over alike.
bool IsSetValue(const ZORKpxValue* ipValue)
{
  return ipValue && ZORKpx::IsSet(*ipValue);
}

} // namespace

HRESULT ZORAYraAttribute::HasMultiValues(const ZORUnicodeString& iuName, ZORBoolean& obMultiple)
{
  obMultiple = false;
  const auto qiReference = ZORReference::Of(this);
  if (!qiReference) return E_FAIL;
  // A product's value that joins those of its ports is no port's.
  if (IsRouteEndStyle(*qiReference, iuName) || qiReference->GetText(iuName).Contains(joinedValues)) {
    obMultiple = true;
    return S_OK;
  }
  // Unset ports don't count as a difference: "Flanged", unset, "Flanged" gives false, while
  // "Flanged", unset, "Welded" gives true. Comparing with the last set value is enough, since the
  // loop stops at the first mismatch.
  const ZORKpxValue* pFirst = nullptr;
  for (const ZORPort* pPort : PortsOf(*qiReference, ApplicationOf(this))) {
    const ZORKpxValue* pValue = pPort->FindValue(iuName);
    if (!IsSetValue(pValue)) continue;
    if (pFirst && *pFirst != *pValue) {
      obMultiple = true;
      break;
    }
    pFirst = pValue;
  }
  return S_OK;
}

HRESULT ZORAYraAttribute::SetBaseObject(const ZORBaseUnknown* ipObject)
{
  // The attributes are the reference's, and so the same in every context.
  return ipObject && ZORReferenceOf(ipObject) == ZORReferenceOf(this) ? S_OK : E_INVALIDARG;
}

HRESULT ZORAYraAttribute::CopyAttributesTo(ZORIYraAttribute* ipTarget, bool ibUnsetToo)
{
  if (!ipTarget) return E_INVALIDARG;
  ZORListValZORUnicodeString lNames;
  ZOR_TRY(ListAttrNames(lNames));
  for (const ZORUnicodeString& uName : lNames) {
    ZOROmxSR<ZORIKpxParm> srValue, srPresent;
    // The target's present value only shows that it knows the attribute; names it doesn't know are
    // skipped, not treated as errors.
    if (FAILED(ipTarget->GetAttrValue(uName, srPresent)) || !srPresent) continue;
    ZOR_TRY(GetAttrValue(uName, srValue));
    // With ibUnsetToo, an unset value here is also handed to the target, over whatever it holds.
    if (srValue && (ibUnsetToo || srValue->IsSet())) ZOR_TRY(ipTarget->SetAttrValue(uName, srValue));
  }
  return S_OK;
}

HRESULT ZORAYraAttribute::UpdatePartAttrFromPort(const ZORListValZORUnicodeString& ilNames)
{
  const auto qiReference = ZORReference::Of(this);
  if (!qiReference) return E_FAIL;
  const std::vector<const ZORPort*> ports = PortsOf(*qiReference, ApplicationOf(this));
  for (const ZORUnicodeString& uName : ilNames) {
    const ZORKpxValue* pOwn = qiReference->FindValue(uName);
    // Only attributes that the reference has and that are still unset are filled, so a value
    // already there wins over the ports.
    if (!pOwn || ZORKpx::IsSet(*pOwn)) continue;
    for (const ZORPort* pPort : ports) {
      const ZORKpxValue* pValue = pPort->FindValue(uName);
      if (!IsSetValue(pValue)) continue;
      ZOR_TRY(qiReference->SetValue(uName, *pValue));
      // The first port with a set value decides, even if later ones differ: unset, "Welded",
      // "Flanged" gives "Welded".
      break;
    }
  }
  return S_OK;
}

HRESULT ZORAYraAttribute::ListAttrNames(ZORListValZORUnicodeString& olOwn, ZORListValZORUnicodeString& olShown)
{
  // The first list is always handed back empty; all names go to the shown ones.
  olOwn.RemoveAll();
  return ListAttrNames(olShown);
}

HRESULT ZORAYraAttribute::ListPropertiesAttrNames(ZORListValZORUnicodeString& olDescriptive,
                                                  ZORListValZORUnicodeString& olComputed,
                                                  ZORListValZORUnicodeString& olShown)
{
  olDescriptive.RemoveAll();
  olComputed.RemoveAll();
  return ListAttrNames(olShown);
}

HRESULT ZORAYraAttribute::IsOKToModify(const ZORUnicodeString& iuName, ZORBoolean& obAllowed)
{
  // Set before the name is checked, so it is true even when an empty name gives E_FAIL; callers
  // must test the result as well.
  obAllowed = true;
  return iuName.IsEmpty() ? E_FAIL : S_OK;
}
