/*
 * Resolves references and occurrences through the neighbouring services, and reads or changes the
 * load mode of an object's shapes.
 */
#include "ZORYraPLMObjServices.h"

#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

namespace {

ZORRepresentation::List RepresentationsOf(const ZORBaseUnknown* ipObject)
{
  // A shape stands for itself alone; another object stands for the shapes listed for it.
  if (const auto qiShape = ZORRepresentation::Of(ipObject)) return {qiShape};
  return ZORRepresentation::ListOf(ipObject);
}

} // namespace

HRESULT ZORYraPLMObjServices::GetObjReference(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospReference)
{
  return ZORYraPLMServices::GetReference(ipObject, ospReference);
}

HRESULT ZORYraPLMObjServices::GetObjInContext(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                                              ZORBaseUnknown_var& ospOccurrence)
{
  return ZORYraProdServices::GetInstanceInContext(ipObject, ipRoot, ospOccurrence);
}

HRESULT ZORYraPLMObjServices::GetLoadMode(const ZORBaseUnknown* ipObject, int& oMode)
{
  const ZORRepresentation::List shapes = RepresentationsOf(ipObject);
  // The first shape's mode answers for the whole object, and an object without shapes fails.
  return shapes.empty() ? E_FAIL : shapes.front()->GetLoadMode(oMode);
}

HRESULT ZORYraPLMObjServices::ChangeLoadMode(const ZORListValZORBaseUnknown_var& ilObjects, int iMode)
{
  // A null entry is refused before a shape is touched. If a later SetLoadMode fails, the shapes
  // already switched keep the new mode.
  if (ilObjects.Locate(nullptr)) return E_INVALIDARG;
  for (const ZORBaseUnknown* pObject : ilObjects)
    for (ZORRepresentation* pShape : RepresentationsOf(pObject)) ZOR_TRY(pShape->SetLoadMode(iMode));
  return S_OK;
}

HRESULT ZORYraPLMObjServices::ChangeToDesign(const ZORBaseUnknown* ipObject)
{
  return ChangeLoadMode({ipObject}, ZORLoadMode::Edit);
}
