#pragma once

#include "ZORList.h"

/// Representations and what they hold.
class ZOR_HOST_API ZORYraRepServices {
public:
  /// The container of the features of a representation; E_FAIL for anything else.
  static HRESULT GetPartContainer(const ZORBaseUnknown* ipRepresentation, ZORBaseUnknown_var& ospContainer);
};
