#include "ZORFmFeatureFacade.h"

#include "ZORFeatureContainer.h"
#include "ZOROsmSUHandler.h"
#include "ZORSession.h"

#include <algorithm>

namespace {

struct LastUpdate {
  std::optional<ZORMfErrUpdate> error;
};

bool IsExternal(const ZORAttribute* ipAttribute, bool ibList)
{
  return ipAttribute && ipAttribute->kind == ZORFmKind_external &&
         bool(ipAttribute->flags & ZORAttribute::List) == ibList;
}

} // namespace

HRESULT ZORFmCredentials::RegisterAsApplicationBasedOn(const ZORString& iInfrastructure, const ZORString& iApplication)
{
  if (iInfrastructure != ZORFmFeatureModelerID || iApplication.IsEmpty()) return E_INVALIDARG;
  m_application = iApplication;
  return S_OK;
}

bool ZORFmCredentials::HasCatalog(const ZORString& iCatalogFile) const
{
  return std::ranges::find(m_catalogFiles, iCatalogFile) != m_catalogFiles.end();
}

HRESULT ZORFmCredentialsServices::RegisterVQCatalog(ZORFmCredentials& ioCredentials, const ZORString& iCatalog)
{
  if (!ioCredentials.IsRegistered()) return E_ACCESSDENIED;
  ioCredentials.m_catalogFiles.push_back(iCatalog + ".feat");
  return S_OK;
}

ZORFmContainerFacade::ZORFmContainerFacade(const ZORFmCredentials& iCredentials, const ZORBaseUnknown* ipContainer)
{
  if (iCredentials.IsRegistered()) m_spContainer = dynamic_cast<ZORFeatureContainer*>(ZORIdentity(ipContainer));
}

ZORFmFeatureFacade::ZORFmFeatureFacade(const ZORFmCredentials& iCredentials, const ZORBaseUnknown* ipFeature)
{
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature || !iCredentials.IsRegistered()) return;
  const ZORString catalog = ZOROsmSUHandler::GetCatalogOf(pFeature->GetType());
  if (catalog.IsEmpty() || iCredentials.HasCatalog(catalog)) m_spFeature = pFeature;
}

ZORFeature* ZORFmFeatureFacade::m_Feature() const
{
  return ZORFeature::Of(m_spFeature);
}

const ZORAttribute* ZORFmFeatureFacade::m_Find(const ZORFmAttributeName& iName) const
{
  return IsValid() ? m_Feature()->FindAttribute(iName.Text()) : nullptr;
}

HRESULT ZORFmFeatureFacade::GetKnowledgeParameter(const ZORFmAttributeName& iName, const IID& iIID,
                                                  void** oppParameter) const
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!pAttribute || pAttribute->flags & ZORAttribute::Added) return ZORFmUnknownAttribute;
  return ZORQuery(pAttribute->parameter, iIID, oppParameter);
}

HRESULT ZORFmFeatureFacade::GetValuationInfo(const ZORFmAttributeName& iName, ZORFmAttributeValuationInfo& oInfo) const
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!pAttribute) return ZORFmUnknownAttribute;
  oInfo = {.kind = pAttribute->kind,
           .bList = bool(pAttribute->flags & ZORAttribute::List),
           .size = static_cast<int>(pAttribute->inputs.size() + pAttribute->externals.size()),
           .bRefusesReset = bool(pAttribute->flags & ZORAttribute::Output),
           .bKeepsValue = bool(pAttribute->flags & ZORAttribute::Kept)};
  return S_OK;
}

HRESULT ZORFmFeatureFacade::GetValue(const ZORFmAttributeName& iName, ZORFmAttributeValue& oValue) const
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!IsExternal(pAttribute, false)) return E_INVALIDARG;
  oValue.SetExternalObject(pAttribute->externals.empty() ? nullptr : pAttribute->externals[0].Get());
  return S_OK;
}

HRESULT ZORFmFeatureFacade::GetValueAtIndex(const ZORFmAttributeName& iName, int iPosition,
                                            ZORFmAttributeValue& oValue) const
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!pAttribute || iPosition < 1 || iPosition > std::ssize(pAttribute->externals)) return E_INVALIDARG;
  oValue.SetExternalObject(pAttribute->externals[iPosition - 1]);
  return S_OK;
}

HRESULT ZORFmFeatureFacade::SetValue(const ZORFmAttributeName& iName, const ZORFmAttributeValue& iValue)
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!pAttribute || pAttribute->kind != iValue.m_kind ||
      bool(pAttribute->flags & ZORAttribute::List) != iValue.m_bList)
    return E_INVALIDARG;
  if (!iValue.m_spObject) return UnsetValue(iName);

  if (iValue.m_kind == ZORFmKind_feature)
    m_Feature()->SetInput(iName, iValue.m_spObject);
  else
    m_Feature()->SetExternals(iName, {iValue.m_spObject});
  return S_OK;
}

HRESULT ZORFmFeatureFacade::InsertValue(const ZORFmAttributeName& iName, int iPosition,
                                        const ZORFmAttributeValue& iValue)
{
  const ZORAttribute* pAttribute = m_Find(iName);
  if (!IsExternal(pAttribute, true) || iValue.m_kind != ZORFmKind_external || iValue.m_bList) return E_INVALIDARG;
  if (iPosition < 1 || iPosition > std::ssize(pAttribute->externals) + 1) return E_INVALIDARG;

  std::vector<ZORBaseUnknown_var> objects = pAttribute->externals;
  objects.insert(objects.begin() + (iPosition - 1), iValue.m_spObject);
  m_Feature()->SetExternals(iName, std::move(objects));
  return S_OK;
}

HRESULT ZORFmFeatureFacade::UnsetValue(const ZORFmAttributeName& iName)
{
  return m_Find(iName) ? m_Feature()->UnsetAttributeValue(m_Feature()->GetAttrKey(iName)) : E_INVALIDARG;
}

HRESULT ZORFmFeatureFacade::IsUpToDate() const
{
  if (!IsValid()) return E_INVALIDARG;
  return m_Feature()->IsUpToDate() ? S_OK : S_FALSE;
}

HRESULT ZORFmFeatureFacade::Update()
{
  std::optional<ZORMfErrUpdate>& lastError = ZORSession::Store<LastUpdate>().error;
  lastError.reset();
  if (!IsValid()) return E_INVALIDARG;
  try {
    m_Feature()->Update();
    return S_OK;
  } catch (const ZORMfErrUpdate& error) {
    lastError = error;
    return E_FAIL;
  }
}

HRESULT ZORFmFeatureFacade::DeleteSelf()
{
  if (!IsValid()) return E_INVALIDARG;
  if (ZORFeature::As<ZORIPrtPart>(m_spFeature)) return E_ACCESSDENIED;
  m_Feature()->Delete();
  return S_OK;
}

const ZORError* ZORFmGetLastError(HRESULT iResult)
{
  const std::optional<ZORMfErrUpdate>& lastError = ZORSession::Store<LastUpdate>().error;
  return FAILED(iResult) && lastError ? &*lastError : nullptr;
}
