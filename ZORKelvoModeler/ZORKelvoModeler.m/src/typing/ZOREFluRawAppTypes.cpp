#include "ZORIYraCatalogue.h"
#include "ZORKelvoModule.h"

/// The catalogue of the raw-material application.
class ZOREFluRawAppTypes : public ZORAYraAppTypes {
  ZOR_DECLARE_CLASS(ZOREFluRawAppTypes);

  /// The text must be empty on entry.
  HRESULT GetExtensionName(ZORUnicodeString& ouName) override
  {
    if (!ouName.IsEmpty()) return E_INVALIDARG;
    ouName = "PLM3DFluidicRaw";
    return S_OK;
  }
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluRawAppTypes, ZORIYraAppTypes, CodeExtension, "ZORFluRaw")
ZOR_ROW_BOA(ZOREFluRawAppTypes, ZORIYraAppTypes)
