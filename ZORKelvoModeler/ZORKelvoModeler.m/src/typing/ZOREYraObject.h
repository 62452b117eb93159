#pragma once

#include "ZORIYraObject.h"

/// Says what a product, an occurrence, a reference or a port is, from its reference's discipline.
class ZOREYraObject : public ZORAYraObject {
  ZOR_DECLARE_CLASS(ZOREYraObject);

  HRESULT GetBaseType(ZORUnicodeString& ouBaseType) override;
  HRESULT GetApplication(ZORUnicodeString& ouApplication) override;
  HRESULT HasAnyExtension(ZORBoolean& obHasExtension) override;
  HRESULT GetAppType(ZORUnicodeString& ouAppType) override;
  HRESULT GetDiscipline(ZORUnicodeString& ouDiscipline) override;
  HRESULT QueryApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID, void** oppInterface) override;
  HRESULT QueryInstanceApplExtension(const ZORUnicodeString& iuApplication, const IID& iIID,
                                     void** oppInterface) override;
  HRESULT GetMaturity(ZORUnicodeString& ouMaturity) override;

private:
  /// The object's reference, or the object itself when it has none.
  ZORBaseUnknown_var m_GetReference() const;
};
