/*
 * Finds the name of a part's material, first from the core material and then from an attribute on
 * the application extension of its reference. The second source is tried only when the first fails
 * or gives no text.
 */
#include "ZORIKpxParm.h"
#include "ZORIPrdObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORIYraPart.h"
#include "ZORKelvoModule.h"
#include "ZORKelvoServices.h"
#include "ZORSwitches.h"

class ZOREYraPart : public ZORAYraPart {
  ZOR_DECLARE_CLASS(ZOREYraPart);

  HRESULT GetMaterialName(ZORUnicodeString& ouName) override;

private:
  HRESULT m_ReadMaterialAttribute(ZORUnicodeString& ouName) const;
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraPart, ZORIYraPart, CodeExtension, "ASMPRODUCT", "QLMOccurrence", "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREYraPart, ZORIYraPart)

HRESULT ZOREYraPart::GetMaterialName(ZORUnicodeString& ouName)
{
  ouName.Clear();
  HRESULT hr = ZORKelvoServices::GetCoreMaterialName(GetImpl(), ouName);
  // Setting this variable turns the attribute lookup off, leaving the core material as the only
  // source.
  if ((FAILED(hr) || ouName.IsEmpty()) && !ZORGetEnv("OLD_BEHAVIOR_PREF_AND_NEW_UI"))
    hr = m_ReadMaterialAttribute(ouName);
  // A success without a name becomes E_FAIL, so a caller that gets success also has a text.
  return ouName.IsEmpty() ? E_FAIL : hr;
}

HRESULT ZOREYraPart::m_ReadMaterialAttribute(ZORUnicodeString& ouName) const
{
  const ZORIPrdObject_var spProduct(GetImpl());
  if (!spProduct) return E_FAIL;
  const ZORBaseUnknown_var spReference = spProduct->GetReferenceObject();
  const auto srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(spReference, ZORApplicationOf(spReference));
  if (!srAttributes) return E_FAIL;

  ZOROmxSR<ZORIKpxParm> srName;
  const HRESULT hr = srAttributes->GetAttrValue("V_MaterialName", srName);
  // An attribute without a value leaves the name empty even if reading it succeeded;
  // GetMaterialName turns that into a failure.
  if (srName && srName->IsSet()) ouName = srName->AsString();
  if (ouName.Compare("<Unset>") > 0) ouName.Clear();
  return hr;
}
