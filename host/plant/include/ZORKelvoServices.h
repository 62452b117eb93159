#pragma once

#include "ZORList.h"

class ZOR_HOST_API ZORKelvoServices {
public:
  /// The name of the material applied to a product's reference; E_FAIL when there is none.
  static HRESULT GetCoreMaterialName(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouName);
};
