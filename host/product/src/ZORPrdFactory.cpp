#include "ZORIPLMPrdFactory.h"
#include "ZORRepresentation.h"

namespace {

class ZORPrdFactory : public ZORIPLMPrdFactory, public ZORIPrd3DPartFactory {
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

  HRESULT Create3DPart(const ZORBaseUnknown* ipModel, const ZORListValZORIKpxParm_var& ilAttributes,
                       const ZORListValZORIKpxParm_var& ilRepresentationAttributes,
                       ZOROmxSR<ZORIPLMProducts>& osrReference) const override
  {
    ZOROmxSR<ZORIPLMProducts> srReference;
    ZOR_TRY(CreateReference(ipModel, ilAttributes, srReference));
    const auto qiReference = ZORReference::Of(srReference);
    if (!qiReference) return E_FAIL;

    ZORRepresentation& shape = ZORRepresentation::Add(*qiReference, ZORKnowledgeType::Find("3DShape"));
    ZOR_TRY(shape.SetValue("V_usage", ZORUnicodeString("3DPart")));
    for (const ZORIKpxParm* pValue : ilRepresentationAttributes)
      ZOR_TRY(pValue ? shape.SetValue(pValue->Name(), pValue->Content()) : E_INVALIDARG);
    osrReference = srReference;
    return S_OK;
  }
};

} // namespace

HRESULT ZORPsiPLMFactory::CreateFactoryObject(const IID& iIID, void** oppFactory)
{
  return ZORQuery(ZORNew<ZORPrdFactory>(), iIID, oppFactory);
}

HRESULT ZORPatternFactory::CreatePatternFactory(const IID& iIID, void** oppFactory)
{
  return ZORPsiPLMFactory::CreateFactoryObject(iIID, oppFactory);
}
