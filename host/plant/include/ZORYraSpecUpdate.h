#pragma once

#include "ZORHandle.h"

/// Brings features up to date.
class ZOR_HOST_API ZORYraSpecUpdate {
public:
  /// Updates a feature and what it stands on; E_FAIL, with the error recorded on it, when that fails.
  static HRESULT UpdateSP(const ZORBaseUnknown* ipFeature);
};
