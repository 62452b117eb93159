/*
 * Stores one material, with its name and density, on a product's reference and reads it back.
 * Apply and Of both resolve the product to its reference first, so a material applied through one
 * use is seen through the others.
 */
#include "ZORMaterial.h"

#include "ZORMath.h"
#include "ZORProductModel.h"
#include "ZORStored.h"

#include <optional>

namespace {

/// Kept on a reference.
struct AppliedMaterial {
  explicit AppliedMaterial(const ZORBaseUnknown* ipReference) : material(ipReference, "material") {}
  ZORStored<std::optional<ZORAppliedMaterial>> material;
};

} // namespace

HRESULT ZORAppliedMaterial::Apply(const ZORBaseUnknown* ipProduct, const ZORAppliedMaterial& iMaterial)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  // The density is checked before anything is stored, so a refused call keeps the former material.
  if (!qiReference || !ZORIsStorable(iMaterial.density)) return E_INVALIDARG;
  qiReference->Data<AppliedMaterial>().material.Set(iMaterial);
  return S_OK;
}

const ZORAppliedMaterial* ZORAppliedMaterial::Of(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  const AppliedMaterial* pApplied = qiReference ? qiReference->FindData<AppliedMaterial>() : nullptr;
  // Null covers three cases: no reference, no record and a record without a material. Otherwise
  // the pointer leads into the record on the reference, so the caller must not delete it.
  return pApplied && pApplied->material.Get() ? &*pApplied->material.Get() : nullptr;
}

std::string ZORDescribe(const ZORAppliedMaterial& iMaterial)
{
  return ZORModelDescription::Writer::Quoted(iMaterial.name.Text()) + " density " +
         ZORModelDescription::Writer::Real(iMaterial.density);
}
