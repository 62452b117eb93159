/*
 * Builds identifiers and stores them in PLM_ExternalID on the object that bears them, either
 * generated from discipline and physical id or joined from given fields.
 */
#include "ZORIYraPart.h"
#include "ZORProductModel.h"
#include "ZORYraPLMServices.h"

namespace {

/// An instance and its occurrences bear the instance's identifier.
ZOROmxQIPtr<ZORComponent> BearerOf(const ZORBaseUnknown* ipProduct)
{
  // Tried first because an occurrence also resolves to a reference, which would then be renamed
  // instead of the instance.
  if (const auto qiInstance = ZORInstance::Of(ipProduct)) return qiInstance;
  return ZORReference::Of(ipProduct);
}

} // namespace

HRESULT ZORAYraID::GenAndPutID(const ZORBaseUnknown*, ZORUnicodeString& ouId)
{
  const auto qiBearer = BearerOf(this);
  if (!qiBearer) return E_FAIL;
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(this);
  // Without a discipline, physical id 42 gives "Product-42".
  ouId = (uDiscipline.IsEmpty() ? "Product" : uDiscipline) + "-" + std::to_string(qiBearer->GetPhysicalId());
  return qiBearer->SetValue("PLM_ExternalID", ouId);
}

HRESULT ZORAYraID::SetID(const ZORListValZORIKpxParm_var& ilFields, ZORUnicodeString& ouId)
{
  if (ilFields.IsEmpty() || ilFields.Locate(nullptr)) return E_INVALIDARG;
  const auto qiBearer = BearerOf(this);
  if (!qiBearer) return E_FAIL;
  // The list counts from 1, and the check above ensures a first field; "A" and "B" give "A-B".
  ouId = ilFields[1]->AsString();
  for (int i = 2; i <= ilFields.Size(); ++i) ouId += "-" + ilFields[i]->AsString();
  return qiBearer->SetValue("PLM_ExternalID", ouId);
}

HRESULT ZORAYraID::GetIDObjects(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                                ZORBaseUnknown_var& ospReference)
{
  ospInstance = ZORInstance::Of(ipObject);
  ospReference = ZORReference::Of(ipObject);
  // A null instance is accepted, a missing reference is not.
  return ospReference ? S_OK : E_FAIL;
}
