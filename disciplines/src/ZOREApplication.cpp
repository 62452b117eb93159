#include "ZORCatalogue.h"
#include "ZORIYraCatalogue.h"
#include "ZORRegistration.h"

namespace {

int HasCatalogue(ZORBaseUnknown* ipTypeObject, const IID&)
{
  return ZORCatalogue::Find(ipTypeObject->IsA()) != nullptr;
}

/// The attributes that an application reads under names of its own.
class ZOREApplication : public ZORIYraApplication {
  ZOR_DECLARE_CLASS(ZOREApplication);

  HRESULT GetMaterialAttrName(ZORUnicodeString& ouName) override { return m_Give(ouName, "V_MaterialName"); }
  HRESULT GetLinearWeightAttrName(ZORUnicodeString& ouName) override { return m_Give(ouName, "V_Linearweight"); }
  HRESULT GetSizeAttrName(ZORUnicodeString& ouName) override { return m_Give(ouName, "V_NominalSize"); }
  /// These applications keep no specification on instances.
  HRESULT GetOutSpecAttr(ZORUnicodeString& ouExtensionType, ZORUnicodeString& ouName) override
  {
    ouExtensionType.Clear();
    ouName.Clear();
    return E_FAIL;
  }

private:
  static HRESULT m_Give(ZORUnicodeString& ouName, const char* iName)
  {
    ouName = iName;
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(ZOREApplication, ZORIYraApplication, "ZORPhysicalApplication");
ZOR_REGISTER_CONDITION("ZORPhysicalApplication", ZORIYraApplication, HasCatalogue);

} // namespace
