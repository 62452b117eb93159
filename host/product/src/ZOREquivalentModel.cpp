#include "ZORIEquivalentModel.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"

namespace {

/// Kept on a reference.
struct EquivalentModel {
  ZOROmxSR<ZORObject> srProxy;
};

ZOROmxQIPtr<ZORReference> ReferenceOf(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  return spProduct ? ZOROmxQIPtr<ZORReference>(spProduct->GetReferenceObject()) : nullptr;
}

const EquivalentModel* FindModel(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ReferenceOf(ipProduct);
  const EquivalentModel* pModel = qiReference ? qiReference->FindData<EquivalentModel>() : nullptr;
  return pModel && pModel->srProxy ? pModel : nullptr;
}

void DescribeModel(const ZORBaseUnknown& iReference, ZORModelDescription::Writer& ioWriter)
{
  if (const EquivalentModel* pModel = iReference.FindData<EquivalentModel>(); pModel && pModel->srProxy)
    ioWriter.Line() << "has an equivalent model";
}

ZOR_AT_LOAD(ZORModelDescription::RegisterFacts("Equivalent model", 160, &DescribeModel));

HRESULT DeclareModel(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ReferenceOf(ipProduct);
  if (!qiReference) return E_FAIL;
  EquivalentModel& model = qiReference->Data<EquivalentModel>();
  if (model.srProxy) return S_FALSE;
  ZORUndoJournal::Assign(qiReference, model.srProxy, ZORNew<ZORObject>("EquivalentProxy"));
  return S_OK;
}

class ZOREDeclaredEquivalentFactory : public MCIIDeclaredEquivalentFactory {
  ZOR_DECLARE_CLASS(ZOREDeclaredEquivalentFactory);

  HRESULT IsDeclared() const override { return FindModel(GetImpl()) ? S_OK : S_FALSE; }
  HRESULT Declare(int iOption) override { return iOption == 0 ? DeclareModel(GetImpl()) : E_INVALIDARG; }
};

class ZOREEquivalentProxy : public ZORIEquivalentProxyBSM {
  ZOR_DECLARE_CLASS(ZOREEquivalentProxy);

  HRESULT GetProxy(int iAccess, int iCreate, int iOption, ZORBaseUnknown_var& ospProxy) override
  {
    ospProxy.Reset();
    if (iOption != 0 || (iAccess != ZOREquivalentAccess::Read && iAccess != ZOREquivalentAccess::Update))
      return E_INVALIDARG;
    if (iAccess == ZOREquivalentAccess::Update && iCreate == 1) ZOR_TRY(DeclareModel(GetImpl()));
    const EquivalentModel* pModel = FindModel(GetImpl());
    if (!pModel) return iAccess == ZOREquivalentAccess::Read ? S_FALSE : E_FAIL;
    ospProxy = pModel->srProxy;
    return S_OK;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREDeclaredEquivalentFactory, MCIIDeclaredEquivalentFactory, "ASMPRODUCT");
ZOR_REGISTER_EXTENSION(ZOREEquivalentProxy, ZORIEquivalentProxyBSM, "ASMPRODUCT");
