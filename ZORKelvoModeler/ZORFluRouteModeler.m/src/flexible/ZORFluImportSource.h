#pragma once

#include "ZORYraProdServices.h"

/// What an imported copy shows, seen from an occurrence: the product that holds the copy, the source feature and the
/// product that holds the source. Empty for a feature that is no import, or when any of the three is missing.
struct ZORFluImportSource {
  ZORBaseUnknown_var spProduct, spSource, spSourceProduct;

  explicit operator bool() const { return spProduct && spSource && spSourceProduct; }

  /// The source one import away. The second flag also follows the copy's own publication.
  static ZORFluImportSource Shallow(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext, int iSecondFlag)
  {
    ZORFluImportSource source;
    if (!ipFeature ||
        FAILED(ZORYraProdServices::GetImportFeatureSourceShallow(ipFeature, source.spProduct, source.spSource,
                                                                 source.spSourceProduct, 1, iSecondFlag, ipContext)))
      return {};
    return source;
  }

  /// The first source through imports of imports that is no import itself.
  static ZORFluImportSource Deep(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext, int iSecondFlag)
  {
    ZORFluImportSource source;
    if (!ipFeature ||
        FAILED(ZORYraProdServices::GetImportFeatureSourceDeep(ipFeature, source.spProduct, source.spSource,
                                                              source.spSourceProduct, 1, iSecondFlag, ipContext)))
      return {};
    return source;
  }
};
