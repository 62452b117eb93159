#pragma once

#include "ZORISpecObject.h"

class ZORSoftwareConfiguration;

/// A feature that remembers the level of the algorithms that it was made with.
class ZOR_HOST_API ZORIAlgorithmConfiguration : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIAlgorithmConfiguration);

  /// Stores the current level on the feature.
  virtual void StoreCurrentConfiguration() = 0;
};

/// The algorithm levels that features are made with.
class ZOR_HOST_API ZORMfAlgoConfigServices {
public:
  /// The configuration that a flexible curve was made with; E_FAIL for any other feature.
  static HRESULT GetConfiguration(const ZORISpecObject* ipFeature,
                                  ZOROmxSR<ZORSoftwareConfiguration>& osrConfiguration);
  static HRESULT CreateCurrentConfiguration(ZOROmxSR<ZORSoftwareConfiguration>& osrConfiguration);
};
