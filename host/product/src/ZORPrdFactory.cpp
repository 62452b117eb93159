#include "ZORIPLMPrdFactory.h"
#include "ZORProductModel.h"

namespace {

class ZORPrdFactory : public ZORIPLMPrdFactory {
public:
  HRESULT CreateReference(const ZORBaseUnknown* ipModel, const ZORListValZORIKpxParm_var& ilAttributes,
                          ZOROmxSR<ZORIPLMProducts>& osrReference) const override
  {
    const ZORIKpxObject_var spProxy(ipModel);
    const ZOROmxQIPtr<ZORKnowledgeType> qiType(spProxy ? spProxy->GetType().Get() : ipModel);
    if (!qiType || !qiType->IsaSortOf("QLMReference") || ilAttributes.Locate(nullptr)) return E_INVALIDARG;

    const auto srReference = ZORNew<ZORReference>(qiType);
    srReference->JoinApplication();
    if (spProxy)
      for (const ZORAttributeInfos& attribute : spProxy->ListAttributes())
        if (const ZORIKpxParm_var spValue = spProxy->GetValue(attribute.Name()); spValue && spValue->IsSet())
          ZOR_TRY(srReference->ForceValue(attribute.Name(), spValue->Content()));
    for (const ZORIKpxParm* pValue : ilAttributes) ZOR_TRY(srReference->SetValue(pValue->Name(), pValue->Content()));

    osrReference = ZORIPLMProducts_var(srReference);
    return osrReference ? S_OK : E_FAIL;
  }
};

} // namespace

HRESULT ZORPsiPLMFactory::CreateFactoryObject(const IID& iIID, void** oppFactory)
{
  return ZORQuery(ZORNew<ZORPrdFactory>(), iIID, oppFactory);
}
