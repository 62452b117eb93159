/*
 * Finds the instance and the reference that identify an object, by choosing which product the
 * inherited method starts from.
 */
#include "ZORError.h"
#include "ZORIPrdObject.h"
#include "ZORIYraPart.h"
#include "ZORKelvoModule.h"
#include "ZORYraPLMServices.h"

class ZOREYraID : public ZORAYraID {
  ZOR_DECLARE_CLASS(ZOREYraID);

  /// Answers for the extended object; the one that is given only has to be there.
  HRESULT GetIDObjects(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                       ZORBaseUnknown_var& ospReference) override;
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraID, ZORIYraID, CodeExtension, "ASMPRODUCT", "QLMOccurrence", "PCCMemQLMReference",
                        "PCCMemQLMInstance")
ZOR_ROW_BOA(ZOREYraID, ZORIYraID)

HRESULT ZOREYraID::GetIDObjects(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospInstance,
                                ZORBaseUnknown_var& ospReference)
{
  const ZORIPrdObject_var spProduct(GetImpl());
  // The given object is tested for null and then no longer used; an extended object that is not a
  // product ends here too.
  if (!ipObject || !spProduct) return ZORError::GetReturn(ZORError::Neutral);

  ZORIPrdObject_var spInstance;
  ZORYraPLMServices::GetRelatedInstance(spProduct, ZORIPrdObject::ClassId(), spInstance.VoidOut());
  // The related instance is preferred; an object without one is passed on itself.
  return ZORAYraID::GetIDObjects(spInstance ? spInstance : spProduct, ospInstance, ospReference);
}
