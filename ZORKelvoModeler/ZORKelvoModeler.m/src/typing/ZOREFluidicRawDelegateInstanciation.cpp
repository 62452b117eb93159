/*
 * Creates a raw-material reference from a proxy and hands it back as a knowledge object. The proxy
 * comes from the context when there is one and is otherwise built from the type name. The new
 * reference must offer ZORIRawMaterial, and it gets its length dimension before the caller sees
 * it.
 */
#include "ZORIDelegateInstanciation.h"
#include "ZORIFluRaw.h"
#include "ZORIPLMPrdFactory.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"

/// Makes raw-material references, measured by length, for the knowledge engine.
class ZOREFluidicRawDelegateInstanciation : public ZORDelegateInstanciationAdapter {
  ZOR_DECLARE_CLASS(ZOREFluidicRawDelegateInstanciation);

  /// E_UNEXPECTED for a type that is no raw material's.
  HRESULT Instanciate(const ZORBaseUnknown*, const ZORUnicodeString&, const ZORUnicodeString& iuType,
                      ZORIKpxObject_var& ospObject, const ZORInstanciationContext* ipContext) override;
  HRESULT GetReport(const ZORBaseUnknown*, ZORUnicodeString& ouReport) override;

private:
  static ZORIInstance_var s_CreateProxy(const ZORUnicodeString& iuType);
};

ZOR_IMPLEMENT_CLASS(ZOREFluidicRawDelegateInstanciation, ZORIDelegateInstanciation)
ZOR_ROW_BOA(ZOREFluidicRawDelegateInstanciation, ZORIDelegateInstanciation)
ZOR_ROW_NAMED(ZOREFluidicRawDelegateInstanciation, "ZOREFluidicRawDelegateInstanciation")

HRESULT ZOREFluidicRawDelegateInstanciation::Instanciate(const ZORBaseUnknown*, const ZORUnicodeString&,
                                                         const ZORUnicodeString& iuType, ZORIKpxObject_var& ospObject,
                                                         const ZORInstanciationContext* ipContext)
{
  // The type may be empty only with a context, whose proxy is used in preference to the type.
  if (ospObject || (iuType.IsEmpty() && !ipContext)) return E_INVALIDARG;
  ZOROmxSR<ZORIPLMPrdFactory> srFactory;
  ZORPsiPLMFactory::CreateFactoryObject(ZORIPLMPrdFactory::ClassId(), srFactory.VoidOut());
  const ZORIInstance_var spProxy = ipContext ? ZORIInstance_var(ipContext->RetrieveProxy()) : s_CreateProxy(iuType);
  // Covers a failed factory call and a failed proxy alike, since neither result is looked at
  // above.
  if (!srFactory || !spProxy) return E_FAIL;

  ZOROmxSR<ZORIPLMProducts> srReference;
  ZOR_TRY(srFactory->CreateReference(spProxy, {}, srReference));
  if (!srReference) return E_FAIL;
  // The interface decides whether this is a raw material; the name of the type is not examined.
  const ZOROmxQIPtr<ZORIRawMaterial> qiRawMaterial(srReference);
  if (!qiRawMaterial) return E_UNEXPECTED;

  const ZORIParmDictionary_var spDictionary = ZORKpxGlobalFunctions::GetParmDictionary();
  if (!spDictionary) return E_FAIL;
  ZOR_TRY(qiRawMaterial->SetDimension(spDictionary->FindMagnitude("LENGTH")));
  // The assignment asks for another interface, so it can leave null behind; the return value is
  // taken from the pointer for that reason.
  ospObject = qiRawMaterial;
  return ospObject ? S_OK : E_FAIL;
}

HRESULT ZOREFluidicRawDelegateInstanciation::GetReport(const ZORBaseUnknown*, ZORUnicodeString& ouReport)
{
  // There is nothing to report, but text left by the caller must not be taken for a report.
  ouReport.Clear();
  return S_OK;
}

ZORIInstance_var ZOREFluidicRawDelegateInstanciation::s_CreateProxy(const ZORUnicodeString& iuType)
{
  ZORIInstance_var spProxy;
  ZORKpxPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(RetrieveTypeToInstanciate(iuType), nullptr, spProxy,
                                                             nullptr);
  // Null when the proxy could not be made, which Instanciate reports as E_FAIL.
  return spProxy;
}
