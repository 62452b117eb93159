#pragma once

#include "ZORBaseUnknown.h"
#include "ZORHandle.h"

/// Creation and deletion of the features of a part.
class ZOR_HOST_API ZORIYraLifeCycleServices : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraLifeCycleServices);

  /// Deletes a feature and its children, undoably. E_INVALIDARG for what is no feature, E_FAIL for one already gone.
  virtual HRESULT Delete(const ZORBaseUnknown* ipFeature) const = 0;
};

class ZOR_HOST_API ZORYraServicesFactory {
public:
  static HRESULT CreateZORIYraLifeCycleServices(ZOROmxSR<ZORIYraLifeCycleServices>& osrServices);
};
