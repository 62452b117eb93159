#pragma once

#include "ZORList.h"

/// Loading and context of product objects.
class ZOR_HOST_API ZORYraPLMObjServices {
public:
  static HRESULT GetObjReference(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospReference);
  /// The occurrence of a product at or below a root.
  static HRESULT GetObjInContext(const ZORBaseUnknown* ipObject, const ZORBaseUnknown* ipRoot,
                                 ZORBaseUnknown_var& ospOccurrence);

  /// The load mode of a representation, of a feature's, or of a product's first.
  static HRESULT GetLoadMode(const ZORBaseUnknown* ipObject, int& oMode);
  /// Sets it on all representations of the objects; a product without any is left alone.
  static HRESULT ChangeLoadMode(const ZORListValZORBaseUnknown_var& ilObjects, int iMode);
  /// Loads the object's representations for editing.
  static HRESULT ChangeToDesign(const ZORBaseUnknown* ipObject);
};
