#pragma once

#include "ZORList.h"

class ZOR_HOST_API ZORKelvoServices {
public:
  /// The name of the material applied to a product's reference; E_FAIL when there is none.
  static HRESULT GetCoreMaterialName(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouName);
  /// The route on whose curve the end point of a branch lies: the occurrence that the curve under the point is
  /// imported from. E_FAIL when the point lies on no imported curve.
  static HRESULT GetMainPipeOccFromBranchEndPoint(const ZORBaseUnknown* ipEndPoint, const ZORBaseUnknown* ipBranch,
                                                  ZORBaseUnknown_var& ospMainPipe);
};
