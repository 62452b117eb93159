/*
 * Reads the name of the material applied to a product's reference, and finds the main pipe on
 * whose curve a branch's end point lies.
 */
#include "ZORKelvoServices.h"

#include "ZORIGSMShapes.h"
#include "ZORImport.h"
#include "ZORMaterial.h"
#include "ZORProductModel.h"

HRESULT ZORKelvoServices::GetCoreMaterialName(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouName)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  const ZORAppliedMaterial* pMaterial = qiReference ? ZORAppliedMaterial::Of(qiReference) : nullptr;
  if (!pMaterial) return E_FAIL;
  ouName = pMaterial->name;
  return S_OK;
}

HRESULT ZORKelvoServices::GetMainPipeOccFromBranchEndPoint(const ZORBaseUnknown* ipEndPoint, const ZORBaseUnknown*,
                                                           ZORBaseUnknown_var& ospMainPipe)
{
  ospMainPipe.Reset();
  const ZORIGSMPointOnCurve_var spPoint(ipEndPoint);
  ZORISpecObject_var spCurve;
  if (!spPoint || FAILED(spPoint->GetCurve(spCurve))) return E_FAIL;
  // A curve without a link was not imported from another product, so there is no main pipe to name
  // and the result is E_FAIL.
  const std::optional<ZORContextualLink> link = ZORLinkOf(spCurve);
  if (!link) return E_FAIL;
  ospMainPipe = link->pointedProduct;
  return S_OK;
}
