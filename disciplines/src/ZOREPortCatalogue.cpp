/*
 * Answers, on the type object of an application, which port types it has, which application it is
 * and which name its ports go by. The port types come from the object's own ZORIYraAppTypes
 * interface, while the port name comes from the catalogue found under the object's type name.
 */
#include "ZORCatalogue.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraCatalogue.h"
#include "ZORRegistration.h"

namespace {

/// What the type object of an application says of the ports that it creates.
class ZOREPortCatalogue : public ZORICsuResourceDefinition, public ZORIYraAppObject {
  ZOR_DECLARE_CLASS(ZOREPortCatalogue);

  HRESULT ListTypeNames(ZORListValZORUnicodeString& olTypes) override
  {
    const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes(this);
    return qiTypes ? qiTypes->ListPortTypes(olTypes) : E_FAIL;
  }

  HRESULT GetApplication(ZORUnicodeString& ouApplication) const override
  {
    ouApplication = GetImpl()->IsA();
    return S_OK;
  }

  HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) const override
  {
    const ZORCatalogue* pCatalogue = ZORCatalogue::Find(GetImpl()->IsA());
    // Without a catalogue the name is emptied as well as the call failing, so no earlier value
    // survives.
    ouDiscipline = pCatalogue ? pCatalogue->TypeName("Port") : ZORUnicodeString();
    return pCatalogue ? S_OK : E_FAIL;
  }

  HRESULT QueryBaseInterface(const IID& iIID, void** oppInterface) const override
  {
    return QueryInterface(iIID, oppInterface);
  }
};

ZOR_REGISTER_EXTENSION(ZOREPortCatalogue, ZORICsuResourceDefinition, "ZORPhysicalApplication");
ZOR_REGISTER_INTERFACE(ZORIYraAppObject, ZOREPortCatalogue);

} // namespace
