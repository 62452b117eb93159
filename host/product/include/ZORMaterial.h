#pragma once

#include "ZORModelDescription.h"
#include "ZORUnicodeString.h"

class ZORBaseUnknown;

/// The core material applied to a reference, which keeps it as a stored fact.
struct ZOR_HOST_API ZORAppliedMaterial {
  ZORUnicodeString name;
  double density = 0.0; ///< kg/m³; 0 when it is not known

  /// Applies the material to the reference of a product, and records the change: undo takes it back to the material
  /// the reference had, or to none. E_INVALIDARG, and the material it had kept, for no reference or a density that is
  /// not finite.
  static HRESULT Apply(const ZORBaseUnknown* ipProduct, const ZORAppliedMaterial& iMaterial);
  /// The material applied to the reference of a product; null when it has none.
  static const ZORAppliedMaterial* Of(const ZORBaseUnknown* ipProduct);
};

/// Its name and density.
ZOR_HOST_API std::string ZORDescribe(const ZORAppliedMaterial& iMaterial);
