#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

/// The name under which an object is shown.
class ZOR_HOST_API ZORIAlias : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIAlias);

  virtual ZORUnicodeString GetAlias() const = 0;
  virtual void SetAlias(const ZORUnicodeString& iuAlias) = 0;
};

using ZORIAlias_var = ZOROmxQIPtr<ZORIAlias>;
