#include "ZORCatalogue.h"
#include "ZORIYraCatalogue.h"
#include "ZORRegistration.h"

namespace {

int HasCatalogue(ZORBaseUnknown* ipTypeObject, const IID&)
{
  return ZORCatalogue::Find(ipTypeObject->IsA()) != nullptr;
}

HRESULT Give(ZORUnicodeString& ouName, const char* iName)
{
  ouName = iName;
  return S_OK;
}

/// The type object of an application: the attributes that its parts and routes share.
class ZOREApplicationNames : public ZORIYraApplication {
  ZOR_DECLARE_CLASS(ZOREApplicationNames);

  HRESULT GetMaterialAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_MaterialName"); }
  HRESULT GetLinearWeightAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_Linearweight"); }
  HRESULT GetSizeAttrName(ZORUnicodeString& ouName) override { return Give(ouName, "V_NominalSize"); }
  /// These applications keep an instance's specification with its line only.
  HRESULT GetOutSpecAttr(ZORUnicodeString& ouExtensionType, ZORUnicodeString& ouName) override
  {
    ouExtensionType.Clear();
    ouName.Clear();
    return E_FAIL;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREApplicationNames, ZORIYraApplication, "ZORPhysicalApplication");
ZOR_REGISTER_CONDITION("ZORPhysicalApplication", ZORIYraApplication, HasCatalogue);
