#pragma once

#include "ZORIKpxParm.h"

class ZOR_HOST_API ZORYraKweInternalServices {
public:
  /// The items of a knowledge list as texts, in order. E_INVALIDARG for no list, E_FAIL for an item that is missing.
  static HRESULT ZORIListToZORListOfZORUnicodeString(const ZORIList* ipList, ZORListValZORUnicodeString& olTexts);
};
