#include "ZORMaterial.h"

#include "ZORMath.h"
#include "ZORProductModel.h"
#include "ZORUndo.h"

#include <optional>

namespace {

void Store(const ZORReference& iReference, const std::optional<ZORAppliedMaterial>& iMaterial)
{
  if (iMaterial)
    iReference.Data<ZORAppliedMaterial>() = *iMaterial;
  else
    iReference.DropData<ZORAppliedMaterial>();
}

} // namespace

HRESULT ZORAppliedMaterial::Apply(const ZORBaseUnknown* ipProduct, const ZORAppliedMaterial& iMaterial)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  if (!qiReference || !ZORIsStorable(iMaterial.density)) return E_INVALIDARG;
  if (ZORUndoJournal::IsRecording()) {
    const ZORAppliedMaterial* pBefore = qiReference->FindData<ZORAppliedMaterial>();
    const auto write = [&](std::optional<ZORAppliedMaterial> iState) {
      return [srReference = ZOROmxSR<ZORReference>(qiReference.Get()), iState] { Store(*srReference, iState); };
    };
    ZORUndoJournal::Record(write(pBefore ? std::optional(*pBefore) : std::nullopt), write(iMaterial));
  }
  Store(*qiReference, iMaterial);
  return S_OK;
}
