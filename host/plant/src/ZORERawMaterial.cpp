/*
 * Lets a reference of type Raw_Material record its magnitude, stored as the type's name in
 * V_DimensionType.
 */
#include "ZORIFluRaw.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

class ZORERawMaterial : public ZORIRawMaterial {
  ZOR_DECLARE_CLASS(ZORERawMaterial);

  HRESULT SetDimension(const ZORIKpxType* ipMagnitude) override
  {
    const ZORIKpxObject_var spReference(this);
    // A null magnitude is refused, so this cannot clear the dimension.
    return ipMagnitude && spReference ? spReference->SetValue("V_DimensionType", ipMagnitude->Name()) : E_INVALIDARG;
  }
};

int IsRawMaterial(ZORBaseUnknown* ipObject, const IID&)
{
  const ZOROmxQIPtr<ZORReference> qiReference(ipObject);
  return qiReference && qiReference->IsOfType("Raw_Material");
}

ZOR_AT_LOAD(ZORKnowledgeType::Register("RawMaterial", {{"Raw_Material", "QLMReference", {{"V_DimensionType"}}}}));
ZOR_REGISTER_EXTENSION(ZORERawMaterial, ZORIRawMaterial, "PCCMemQLMReference");
// The extension is registered for a broader type, so this condition narrows it to Raw_Material
// references.
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIRawMaterial, IsRawMaterial);

} // namespace
