#pragma once

#include "ZORIYraTypeManager.h"

/// Gives a product's reference its application, type and discipline.
class ZOREYraTypeManager : public ZORAYraTypeManager {
  ZOR_DECLARE_CLASS(ZOREYraTypeManager);

  HRESULT SetAppType(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject) override;
  HRESULT QueryAppObject(const ZORUnicodeString& iuApplication, ZORIYraAppObject*& opAppObject) override;
  HRESULT QueryAppObjectFromType(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuType,
                                 ZORIYraAppObject*& opAppObject) override;
  HRESULT ResetAppAttributes(const ZORUnicodeString& iuApplication) override;
  HRESULT SetAppTypeWithSubTypes(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuType,
                                 ZORIYraAppObject*& opAppObject) override;
  HRESULT QueryAppTypeObject(const ZORUnicodeString& iuName, const ZORUnicodeString& iuType, const IID& iIID,
                             void** oppInterface) override;
};
