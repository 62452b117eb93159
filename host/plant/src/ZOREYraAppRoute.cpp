/*
 * Adds route queries and the handing on of a material to application extensions, and keeps the
 * session's attribute-copy component, which the first Get to find none instantiates.
 */
#include "ZORIL3dRoute.h"
#include "ZORIYraAppRoute.h"
#include "ZORIYraManageAttrOnRouteBR.h"
#include "ZORMaterial.h"
#include "ZORObject.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORSession.h"

namespace {

class ZOREYraAppRoute : public ZORIYraAppRoute {
  ZOR_DECLARE_CLASS(ZOREYraAppRoute);

  HRESULT GetTypeName(ZORUnicodeString& ouTypeName) const override
  {
    const ZORKnowledgeType* pType = dynamic_cast<ZORApplicationExtension&>(*GetImpl()).GetPrimaryType();
    ouTypeName = pType ? pType->Name() : ZORUnicodeString();
    return pType ? S_OK : E_FAIL;
  }

  HRESULT InitFromReference(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipNewReference) override
  {
    const auto qiSource = ZORReference::Of(ipSource);
    const auto qiNew = ZORReference::Of(ipNewReference);
    if (!qiSource || !qiNew) return E_INVALIDARG;
    // A source without a material leaves the new reference as it was, and the call still succeeds.
    if (const auto* pMaterial = ZORAppliedMaterial::Of(qiSource)) ZORAppliedMaterial::Apply(qiNew, *pMaterial);
    return S_OK;
  }

  HRESULT IsSplitAllowed(ZORBoolean& obAllowed) const override
  {
    const ZORIL3dRoute_var spRoute(this);
    bool bFlexible = false;
    ZORISpecObject_var spCurve;
    // Refused as well when the object is no route or its flexibility cannot be read. The answer is
    // in obAllowed alone: the result is S_OK either way.
    obAllowed = spRoute && SUCCEEDED(spRoute->IsFlexible(bFlexible, spCurve)) && !bFlexible;
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZOREYraAppRoute, ZORIYraAppRoute, "ZORApplicationExtension");

/// The session's attribute-copy service.
struct AttributeCopyService {
  ZOROmxSR<ZORIYraManageAttrOnRouteBR> srService;
};

} // namespace

ZOROmxSR<ZORIYraManageAttrOnRouteBR> ZORIYraManageAttrOnRouteBR::Get()
{
  ZOROmxSR<ZORIYraManageAttrOnRouteBR>& srService = ZORSession::Store<AttributeCopyService>().srService;
  // srService refers to the slot in the session's store, so later calls find the component there.
  if (!srService) ZORInstantiateComponent("ZOREYraManageAttrOnRouteBR", srService);
  return srService;
}
