#include "ZORMaterial.h"

#include "ZORMath.h"
#include "ZORProductModel.h"

HRESULT ZORAppliedMaterial::Apply(const ZORBaseUnknown* ipProduct, const ZORAppliedMaterial& iMaterial)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  if (!qiReference || !ZORIsStorable(iMaterial.density)) return E_INVALIDARG;
  qiReference->Data<ZORAppliedMaterial>() = iMaterial;
  return S_OK;
}
