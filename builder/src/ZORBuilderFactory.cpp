#include "ZORBuilderFactory.h"

#include "ZORIYraCatalogue.h"
#include "ZORMaterial.h"
#include "ZORProductModel.h"
#include "ZORFeatureContainer.h"
#include "ZORBasicFeatures.h"
#include "ZORObject.h"

namespace builder {

ZORIYraPhysFactory_var Factory(const ZORUnicodeString& iuApplication)
{
  const ZORIYraPhysFactory_var spFactory(ZORTypeObject(iuApplication));
  Check(spFactory ? S_OK : E_FAIL, iuApplication.ConvertToChar());
  return spFactory;
}

ZORIPLMNavReference_var FactoryReference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName)
{
  const ZORKnowledgeType* pDiscipline = ZORApplicationExtension::FindDiscipline(ZORKnowledgeType::Find(iuType));
  const ZOROmxQIPtr<ZORIYraBaseType> qiDiscipline(pDiscipline ? ZORTypeObject(pDiscipline->Name()) : nullptr);
  ZORUnicodeString uApplication;
  Check(qiDiscipline ? qiDiscipline->GetApplication(uApplication) : E_FAIL, iuType.ConvertToChar());
  ZORUnicodeString uRepresentation = "3DShape";
  ZORIKpxObject_var spObject;
  Check(Factory(uApplication)
            ->CreateFluPartReference(nullptr, nullptr, iuName, iuType, ZORKnowledgeType::Find(iuType), 1, {}, 0,
                                     uRepresentation, spObject, nullptr),
        iuType.ConvertToChar());
  return ZORIPLMNavReference_var(spObject);
}

Occurrence FactoryProduct(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                          const ZORUnicodeString& iuName, const ZORMathTransformation& iPosition)
{
  return Place(ipFather, FactoryReference(iuType, iuName), iPosition);
}

ZORISpecObject_var GeometricalSet(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName)
{
  ZORFeatureContainer* pContainer = ZORFeatureContainer::Of(ContainerOf(ipProduct));
  Check(pContainer ? S_OK : E_FAIL, "a container");
  const ZORISpecObject_var spSet(pContainer->Create<ZORGeometricalSet>(&pContainer->Part()));
  spSet->SetName(iuName);
  return spSet;
}

void ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName, double idDensity)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  Check(qiReference ? S_OK : E_FAIL, "a reference");
  qiReference->Data<ZORAppliedMaterial>() = {iuName, idDensity};
}

} // namespace builder
