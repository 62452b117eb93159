#include "ZORYraSpecServices.h"

#include "ZORFault.h"
#include "ZORFeature.h"
#include "ZOROsmSUHandler.h"

namespace {

HRESULT Instantiate(const ZORString& iAddress, const ZORFeature& iNeighbour, ZORBaseUnknown_var& ospExtension)
{
  const std::string& address = iAddress.Text();
  const std::size_t at = address.find("`@`");
  if (at == std::string::npos || at == 0 || address.front() != '`' || address.back() != '`') return E_FAIL;
  const ZOROsmSUHandler startup(address.substr(1, at - 1), address.substr(at + 3, address.size() - at - 4));
  return startup.Instanciate(ospExtension, &iNeighbour);
}

HRESULT Write(const ZORBaseUnknown* ipObject, const ZORString& iName, const ZORKpxValue& iValue)
{
  ZORFeature* pFeature = ZORFeature::Of(ipObject);
  if (!pFeature) return E_INVALIDARG;
  const auto srKey = pFeature->GetAttrKey(iName);
  return srKey ? pFeature->SetContent(srKey, iValue) : E_FAIL;
}

template <class T>
HRESULT Read(const ZORBaseUnknown* ipObject, const ZORString& iName, T (ZORIValue::*iAs)() const, T& oValue)
{
  const ZORFeature* pFeature = ZORFeature::Of(ipObject);
  if (!pFeature) return E_INVALIDARG;
  const ZORIValue* pValue = pFeature->Parameter(iName.Text());
  if (!pValue) return E_FAIL;
  oValue = (pValue->*iAs)();
  return S_OK;
}

} // namespace

HRESULT ZORYraSpecServices::AddApplExtension(const ZORBaseUnknown* ipFeature, const ZORString& iAddress,
                                             ZORBaseUnknown_var& ospExtension)
{
  ospExtension = nullptr;
  ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature) return E_INVALIDARG;

  const auto slot = pFeature->Inputs(iAddress.Text());
  if (slot.empty()) {
    ZOR_TRY(Instantiate(iAddress, *pFeature, ospExtension));
    pFeature->SetInput(iAddress, ospExtension);
    return S_OK;
  }

  // A removed extension comes back as the same object, so that the journal and the mementos agree on it.
  ZORFeature& extension = *slot[0];
  if (extension.IsNull() && !ZORUndoJournal::IsReplaying())
    for (const ZORUnicodeString& uName : extension.ListAttrNames())
      extension.UnsetAttributeValue(extension.GetAttrKey(uName));
  extension.Restore();
  ospExtension = &extension;
  return S_OK;
}

HRESULT ZORYraSpecServices::GetApplExtension(const ZORBaseUnknown* ipFeature, const ZORString& iAddress,
                                             ZORBaseUnknown_var& ospExtension)
{
  ospExtension = nullptr;
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  return pFeature ? ZORGive(pFeature->Extension(iAddress.Text()), ospExtension) : E_INVALIDARG;
}

HRESULT ZORYraSpecServices::RemoveApplExtension(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipExtension)
{
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  ZORFeature* pExtension = ZORFeature::Of(ipExtension);
  if (!pFeature || !pExtension) return E_INVALIDARG;
  const ZORString type = pExtension->GetType();
  const ZORString address = "`" + type + "`@`" + ZOROsmSUHandler::GetCatalogOf(type) + "`";
  if (pFeature->Extension(address.Text()) != pExtension) return E_INVALIDARG;
  pExtension->Delete();
  return S_OK;
}

HRESULT ZORYraSpecServices::GetExtStringValue(const ZORBaseUnknown* ipExtension, const ZORString& iName,
                                              ZORUnicodeString& ouValue)
{
  return Read(ipExtension, iName, &ZORIValue::AsString, ouValue);
}

HRESULT ZORYraSpecServices::SetExtStringValue(const ZORBaseUnknown* ipExtension, const ZORString& iName,
                                              const ZORUnicodeString& iuValue)
{
  return Write(ipExtension, iName, iuValue);
}

HRESULT ZORYraSpecServices::GetExtDoubleValue(const ZORBaseUnknown* ipExtension, const ZORString& iName,
                                              double& odValue)
{
  return Read(ipExtension, iName, &ZORIValue::AsReal, odValue);
}

HRESULT ZORYraSpecServices::SetExtDoubleValue(const ZORBaseUnknown* ipExtension, const ZORString& iName, double idValue)
{
  return Write(ipExtension, iName, idValue);
}

HRESULT ZORYraSpecServices::SetSpecAttr(const ZORBaseUnknown* ipFeature, const ZORString& iName, unsigned char iValue)
{
  ZOR_FAULT_POINT("ZORYraSpecServices::SetSpecAttr");
  return Write(ipFeature, iName, int{iValue});
}
