/*
 * Maps the late type of a raw material to the discipline it serves, and names one common
 * application for all three types. The type names are compared exactly.
 */
#include "ZORIYraCatalogue.h"
#include "ZORKelvoModule.h"

/// Types the raw materials. Texts must be empty on entry.
class ZOREFluRawBaseType : public ZORAYraBaseType {
  ZOR_DECLARE_CLASS(ZOREFluRawBaseType);

  HRESULT GetBaseType(ZORUnicodeString& ouBaseType) override;
  HRESULT GetApplication(ZORUnicodeString& ouApplication) override;
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluRawBaseType, ZORIYraBaseType, CodeExtension, "Raw_Material_PipeTube",
                        "Raw_Material_Duct", "Raw_Material_Tray")
ZOR_ROW_BOA(ZOREFluRawBaseType, ZORIYraBaseType)

HRESULT ZOREFluRawBaseType::GetBaseType(ZORUnicodeString& ouBaseType)
{
  // The last line takes an empty text to mean that no type matched, so leftover text would pass
  // for an answer.
  if (!ouBaseType.IsEmpty()) return E_INVALIDARG;
  const ZORUnicodeString uLateType = GetImpl()->IsA();
  if (uLateType == "Raw_Material_PipeTube") ouBaseType = "Piping";
  if (uLateType == "Raw_Material_Duct") ouBaseType = "HVAC";
  if (uLateType == "Raw_Material_Tray") ouBaseType = "Raceway";
  return ouBaseType.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT ZOREFluRawBaseType::GetApplication(ZORUnicodeString& ouApplication)
{
  if (!ouApplication.IsEmpty()) return E_INVALIDARG;
  // The same name ZOREFluRawAppTypes is registered under, which leads on to its extension name.
  ouApplication = "ZORFluRaw";
  return S_OK;
}
