#include "ZORBusinessRules.h"
#include "ZORFault.h"
#include "ZORKnowledgeType.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORKpxObjectServices.h"
#include "ZORKpxParameter.h"
#include "ZORSession.h"

namespace {

/// The one object of a session behind the global knowledge services.
class Engine : public ZORIKpxParmFactory,
               public ZORIParmDictionary,
               public ZORITypeDictionary,
               public ZORIKpxModelServices,
               public ZORIKpxRelationSet,
               public ZORIBRExecutionServices {
public:
  static ZORBaseUnknown* Get()
  {
    struct Store {
      ZOROmxSR<Engine> srEngine = ZORNew<Engine>();
    };
    return ZORSession::Store<Store>().srEngine;
  }

  ZORIKpxParm_var CreateParm(const ZORIKpxType* ipType, const ZORUnicodeString& iuName) override
  {
    return ZORKpxParameter::Create(ZORKpxParameter::Volatile, ipType, iuName);
  }

  ZORIKpxType_var FindMagnitude(const ZORUnicodeString& iuName) const override
  {
    const ZORKnowledgeType* pType = ZORKnowledgeType::Find(iuName);
    return pType && pType->GetKind() == ZORKpx::Kind::Magnitude ? pType : nullptr;
  }

  HRESULT LoadPackage(const ZORUnicodeString& iuPackage) override
  {
    ZOR_FAULT_POINT("ZORITypeDictionary::LoadPackage");
    return ZORKnowledgeType::HasPackage(iuPackage) ? S_OK : E_FAIL;
  }

  HRESULT FindType(const ZORUnicodeString& iuName, ZORIType_var& ospType) const override
  {
    return ZORKpxTypeProtectedServices::RetrieveKnowledgeType(iuName, ospType);
  }

  // A relation is stored on the parameter that it drives, so one set serves every publisher.
  ZORIKpxRelationSet_var GetRelationSet(int, const ZORIParmPublisher* ipPublisher, int) override
  {
    return ipPublisher ? this : nullptr;
  }

  HRESULT RemoveRelation(const ZORIKpxRelation* ipRelation) override
  {
    const ZOROmxQIPtr<ZORKpxParameter> qiDriven(ipRelation ? ipRelation->GetDrivenParameter() : nullptr);
    if (!qiDriven) return E_INVALIDARG;
    qiDriven->SetRelation(nullptr);
    return S_OK;
  }

  HRESULT CreateRuleContext(const ZORUnicodeString& iuContextName, const ZORUnicodeString&,
                            const ZORListValZORIKpxParm_var& ilParameters, ZORIInstance_var& ospContext) override
  {
    ospContext = nullptr;
    ZOR_FAULT_POINT("ZORIBRExecutionServices::CreateRuleContext");
    const auto srContext = ZORNew<ZORBRContext>(iuContextName);
    for (const ZORIKpxParm_var& spParameter : ilParameters) {
      if (!spParameter) return E_INVALIDARG;
      ZOR_TRY(srContext->AddDynamicAttribute(spParameter->Name(), spParameter->Type(), spParameter, false));
    }
    ospContext = srContext;
    return S_OK;
  }

  HRESULT Prepare(const ZORUnicodeString& iuRule, const ZORIType* ipType, const ZORIInstance*) override
  {
    return ZORBusinessRules::Find(iuRule, ipType) ? S_OK : E_FAIL;
  }

  HRESULT Execute(const ZORUnicodeString& iuRule, ZORIKpxObject* ipObject, ZORIInstance* ipContext) override
  {
    if (!ipObject) return E_INVALIDARG;
    return s_Run(ZORBusinessRules::Find(iuRule, ipObject->GetType()), *ipObject, ipContext);
  }

  HRESULT Execute(const ZORUnicodeString& iuRule, const ZORIType* ipType, ZORIInstance* ipObject,
                  ZORIInstance* ipContext, bool ibOptional) override
  {
    if (!ipObject || !ipObject->SupportsType(ipType)) return E_INVALIDARG;
    const ZORBusinessRules::Body body = ZORBusinessRules::Find(iuRule, ipType);
    return !body && ibOptional ? S_FALSE : s_Run(body, *ipObject, ipContext);
  }

private:
  static HRESULT s_Run(const ZORBusinessRules::Body& iBody, ZORBaseUnknown& ioObject, ZORIInstance* ipContext)
  {
    const ZOROmxQIPtr<ZORBRContext> qiContext(ipContext);
    if (!qiContext) return E_INVALIDARG;
    return iBody ? iBody(ioObject.GetImpl(), *qiContext) : E_FAIL;
  }
};

} // namespace

ZORIKpxParmFactory_var ZORKpxGlobalFunctions::GetVolatileFactory()
{
  return Engine::Get();
}

ZORIParmDictionary_var ZORKpxGlobalFunctions::GetParmDictionary()
{
  return Engine::Get();
}

ZORIKpxModelServices_var ZORKpxGlobalFunctions::GetModelServices()
{
  return Engine::Get();
}

ZORITypeDictionary_var ZORGlobalFunctions::GetTypeDictionary()
{
  return Engine::Get();
}

ZORIBRExecutionServices_var ZORBRGlobalFunctions::GetBRExecutionServicesLevel1()
{
  return Engine::Get();
}
