/*
 * Gives a product an equivalent model in the form of a proxy object stored on its reference. One
 * extension declares the model and tells whether it is declared; the other hands out the proxy,
 * and can declare it on the way. Both go through DeclareModel and FindModel, so they always agree
 * on what counts as declared.
 */
#include "ZORIEquivalentModel.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORStored.h"

namespace {

/// Kept on a reference.
struct EquivalentModel {
  explicit EquivalentModel(const ZORBaseUnknown* ipReference) : srProxy(ipReference, "equivalent model") {}
  ZORStored<ZOROmxSR<ZORObject>> srProxy;
};

// Any product is brought back to its reference, so all the instances of one reference share a
// single proxy.
ZOROmxQIPtr<ZORReference> ReferenceOf(const ZORBaseUnknown* ipProduct)
{
  const ZORIPrdObject_var spProduct(ipProduct);
  return spProduct ? ZOROmxQIPtr<ZORReference>(spProduct->GetReferenceObject()) : nullptr;
}

const EquivalentModel* FindModel(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ReferenceOf(ipProduct);
  // FindData serves a plain question here, where DeclareModel uses Data to get a record it can
  // fill. A record with an empty proxy still counts as undeclared, so test the proxy and not just
  // the record.
  const EquivalentModel* pModel = qiReference ? qiReference->FindData<EquivalentModel>() : nullptr;
  return pModel && pModel->srProxy.Get() ? pModel : nullptr;
}

HRESULT DeclareModel(const ZORBaseUnknown* ipProduct)
{
  const auto qiReference = ReferenceOf(ipProduct);
  if (!qiReference) return E_FAIL;
  EquivalentModel& model = qiReference->Data<EquivalentModel>();
  // Declaring twice keeps the first proxy, so handles given out earlier still denote the model.
  if (model.srProxy.Get()) return S_FALSE;
  model.srProxy.Set(ZORNew<ZORObject>("EquivalentProxy"));
  return S_OK;
}

class ZOREDeclaredEquivalentFactory : public MCIIDeclaredEquivalentFactory {
  ZOR_DECLARE_CLASS(ZOREDeclaredEquivalentFactory);

  // S_FALSE passes a SUCCEEDED test, so callers must compare with S_OK to learn whether a model is
  // declared.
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
    // Creation needs both Update access and iCreate equal to 1; with Read, iCreate has no effect.
    if (iAccess == ZOREquivalentAccess::Update && iCreate == 1) ZOR_TRY(DeclareModel(GetImpl()));
    const EquivalentModel* pModel = FindModel(GetImpl());
    // With no model, Read gives S_FALSE and a null proxy, since absence is a normal answer to a
    // question, while Update gives E_FAIL because there is nothing to work on.
    if (!pModel) return iAccess == ZOREquivalentAccess::Read ? S_FALSE : E_FAIL;
    ospProxy = pModel->srProxy.Get();
    return S_OK;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREDeclaredEquivalentFactory, MCIIDeclaredEquivalentFactory, "ASMPRODUCT");
ZOR_REGISTER_EXTENSION(ZOREEquivalentProxy, ZORIEquivalentProxyBSM, "ASMPRODUCT");
