#pragma once

#include "ZORHandle.h"

/// Changes to assemblies.
class ZOR_HOST_API ZORYraAsmServices {
public:
  /// Records how far the product at one end of a connection is turned about its port's axis, in radians.
  /// E_INVALIDARG when that is no end of the connection.
  static HRESULT SetMCXClocking(const ZORBaseUnknown* ipConnection, const ZORBaseUnknown* ipProduct,
                                const ZORBaseUnknown* ipPort, double idAngle);
  /// Brings a product's geometry in line with its attributes: the relations that read them are evaluated and the
  /// features of its shapes updated. The flag is not read. E_FAIL for no product, or for a feature that fails.
  static HRESULT UpdatePart(const ZORBaseUnknown* ipProduct, int iFlag);
};
