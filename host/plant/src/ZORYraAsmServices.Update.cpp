/*
 * Brings a product's reference up to date: the relations of the reference and its extensions are
 * evaluated first, then the features in its shapes are updated.
 */
#include "ZORYraAsmServices.h"

#include "ZORFeature.h"
#include "ZORFeatureContainer.h"
#include "ZORIKpxRelation.h"
#include "ZORRepresentation.h"

HRESULT ZORYraAsmServices::UpdatePart(const ZORBaseUnknown* ipProduct, int)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  if (!qiReference) return E_FAIL;
  ZORKpxRelationServices::EvaluateRelationsOf(qiReference);
  for (const ZORApplicationExtension* pExtension : qiReference->GetExtensions())
    ZORKpxRelationServices::EvaluateRelationsOf(pExtension);

  bool bUpdated = true;
  for (const ZORRepresentation* pShape : ZORRepresentation::ListOf(qiReference)) {
    ZORFeature& part = pShape->GetContainer().Part();
    // TryUpdate stands left of the &&, so one failed feature does not keep the later ones from
    // being updated.
    for (const ZORISpecObject* pFeature : part.GetAllChildren(ZORISpecObject::ClassName()))
      if (ZORFeature* pLive = ZORFeature::Of(pFeature)) bUpdated = pLive->TryUpdate() && bUpdated;
  }
  return bUpdated ? S_OK : E_FAIL;
}
