#pragma once

#include "ZORHandle.h"

/// Edits the features of a part.
class ZOR_HOST_API ZORYraPartServices {
public:
  /// Deletes a feature and its children. E_INVALIDARG for what is no feature, E_FAIL for one already deleted.
  static HRESULT RemovePartFeature(const ZORBaseUnknown* ipFeature);
  /// The part feature of a representation, or of its instance.
  static HRESULT GetPartFromRep(const ZORBaseUnknown* ipRepresentation, ZORBaseUnknown_var& ospPart);
};
