#include "ZORIYraAttribute.h"
#include "ZORProductModel.h"
#include "ZORYraPLMServices.h"

HRESULT ZORAYraAttribute::HasMultiValues(const ZORUnicodeString& iuName, ZORBoolean& obMultiple)
{
  // A product's end style joins those of its ports.
  obMultiple = iuName == "V_EndStyle";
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
    if (FAILED(ipTarget->GetAttrValue(uName, srPresent)) || !srPresent) continue;
    ZOR_TRY(GetAttrValue(uName, srValue));
    if (srValue && (ibUnsetToo || srValue->IsSet())) ZOR_TRY(ipTarget->SetAttrValue(uName, srValue));
  }
  return S_OK;
}

HRESULT ZORAYraAttribute::UpdatePartAttrFromPort(const ZORListValZORUnicodeString& ilNames)
{
  const auto qiReference = ZORReference::Of(this);
  if (!qiReference) return E_FAIL;
  for (const ZORUnicodeString& uName : ilNames) {
    for (const ZORPort* pPort : qiReference->GetPorts()) {
      const ZORKpxValue* pOwn = qiReference->FindValue(uName);
      if (!pOwn || ZORKpx::IsSet(*pOwn)) break;
      if (const ZORKpxValue* pValue = pPort->FindValue(uName)) ZOR_TRY(qiReference->SetValue(uName, *pValue));
    }
  }
  return S_OK;
}

HRESULT ZORAYraAttribute::ListAttrNames(ZORListValZORUnicodeString& olOwn, ZORListValZORUnicodeString& olShown)
{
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
  obAllowed = true;
  return iuName.IsEmpty() ? E_FAIL : S_OK;
}
