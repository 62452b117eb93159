#include "ZORKelvoServices.h"

#include "ZORMaterial.h"
#include "ZORProductModel.h"

HRESULT ZORKelvoServices::GetCoreMaterialName(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouName)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  const ZORAppliedMaterial* pMaterial = qiReference ? qiReference->FindData<ZORAppliedMaterial>() : nullptr;
  if (!pMaterial) return E_FAIL;
  ouName = pMaterial->name;
  return S_OK;
}
