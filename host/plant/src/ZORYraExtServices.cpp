/*
 * Adds, finds and reads the extensions of an object, and sets attribute values on the object that
 * carries them. BaseOf settles which object that is. The lookups by name, type or interface run
 * into QueryApplExtensionFromType, where an empty name or type means no filter.
 */
#include "ZORYraExtServices.h"

#include "ZORProductModel.h"

namespace {

/// The object that carries the extensions: an occurrence stands for its instance.
ZOROmxQIPtr<ZORComponent> BaseOf(const ZORBaseUnknown* ipObject)
{
  // A component is taken as it is. If neither way gives a base, the result is null, which the
  // callers turn into E_FAIL.
  if (ZOROmxQIPtr<ZORComponent> qiComponent = ipObject) return qiComponent;
  return ZORInstance::Of(ipObject);
}

} // namespace

HRESULT ZORYraExtServices::AddApplExtension(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                            const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension)
{
  const auto qiBase = BaseOf(ipObject);
  ZORKnowledgeType* pType = ZORKnowledgeType::Find(iuType);
  // A missing base, an unknown type or an empty name leads to null here, so AddExtension is not
  // reached and the output is cleared.
  ospExtension = qiBase && pType && !iuName.IsEmpty() ? qiBase->AddExtension(iuName, pType) : nullptr;
  return ospExtension ? S_OK : E_FAIL;
}

HRESULT ZORYraExtServices::AddApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                                    const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension)
{
  // The type's own name is only the fallback for an empty iuName. If both are empty,
  // AddApplExtension refuses.
  const ZORUnicodeString uOwnName = ZORApplicationExtension::FindName(ZORKnowledgeType::Find(iuType));
  return AddApplExtension(ipObject, iuName.IsEmpty() ? uOwnName : iuName, iuType, ospExtension);
}

HRESULT ZORYraExtServices::GetApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                                    const ZORUnicodeString& iuType, ZORBaseUnknown_var& ospExtension)
{
  return QueryApplExtensionFromType(ipObject, iuName, iuType, CLSID_ZORBaseUnknown, ospExtension.VoidOut());
}

HRESULT ZORYraExtServices::HasAnyExtension(const ZORBaseUnknown* ipObject, ZORBoolean& obHasExtension)
{
  const auto qiBase = BaseOf(ipObject);
  // False also comes out when there is no base; only the returned status tells that from a base
  // without extensions.
  obHasExtension = qiBase && !qiBase->GetExtensions().empty();
  return qiBase ? S_OK : E_FAIL;
}

HRESULT ZORYraExtServices::QueryApplExtension(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                              const IID& iIID, void** oppInterface)
{
  return QueryApplExtensionFromType(ipObject, iuName, {}, iIID, oppInterface);
}

HRESULT ZORYraExtServices::QueryApplExtensionFromType(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                                      const ZORUnicodeString& iuType, const IID& iIID,
                                                      void** oppInterface)
{
  if (!oppInterface) return E_INVALIDARG;
  *oppInterface = nullptr;
  const auto qiBase = BaseOf(ipObject);
  if (!qiBase) return E_FAIL;

  // By index: the constructor of an interface's class may add an extension.
  for (std::size_t i = 0; i < qiBase->GetExtensions().size(); ++i) {
    const ZORApplicationExtension* pExtension = qiBase->GetExtensions()[i];
    if (!iuName.IsEmpty() && pExtension->GetName() != iuName) continue;
    if (!iuType.IsEmpty() && !pExtension->IsOfType(iuType)) continue;
    // The first extension that passes both filters and answers the interface wins. One that passes
    // them but lacks the interface does not end the search.
    if (SUCCEEDED(pExtension->QueryInterface(iIID, oppInterface))) return S_OK;
  }
  return E_FAIL;
}

HRESULT ZORYraExtServices::GetAppInstInterfaces(const ZORBaseUnknown* ipObject, const IID& iIID, void** oppInterface)
{
  // Turning the object into its instance first means that the instance's extensions are searched;
  // with no name given, the interface alone decides.
  return QueryApplExtension(ZORInstance::Of(ipObject), {}, iIID, oppInterface);
}

HRESULT ZORYraExtServices::QueryBaseObject(const ZORBaseUnknown* ipExtension, const IID& iIID, void** oppInterface)
{
  // An object that is not an extension counts as its own base and is queried directly.
  if (const ZOROmxQIPtr<ZORApplicationExtension> qiExtension = ipExtension)
    return ZORQuery(qiExtension->GetBase(), iIID, oppInterface);
  return ZORQuery(ipExtension, iIID, oppInterface);
}

HRESULT ZORYraExtServices::SetExtAttrStringValue(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuAttribute,
                                                 const ZORUnicodeString& iuValue)
{
  const auto qiBase = BaseOf(ipObject);
  return qiBase ? qiBase->SetValue(iuAttribute, iuValue) : E_FAIL;
}

bool ZORYraExtServices::IsV1TypeObject(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                                       const ZORUnicodeString& iuType)
{
  ZORBaseUnknown_var spExtension;
  // Both filters apply together; with both empty, an extension of whatever name or type is enough.
  return SUCCEEDED(GetApplExtensionFromType(ipObject, iuName, iuType, spExtension));
}
