#pragma once

#include "ZORError.h"
#include "ZORISpecObject.h"

/// Thrown by an update that a feature cannot complete.
class ZOR_HOST_API ZORMfErrUpdate : public ZORError {
public:
  ZORMfErrUpdate(const ZORString& iKey, const ZORISpecObject* ipFeature)
      : ZORError(iKey, "ZORMfUpdate"), m_feature(ipFeature)
  {}

  /// The feature that failed, which may be an input of the one that was updated.
  ZORISpecObject_var GetAssociatedFeature() const { return m_feature.As<ZORISpecObject>(); }
  [[noreturn]] void Throw() const override { throw *this; }

private:
  ZORSysWeakRef m_feature;
};

/// The error that a feature's last update left on it.
class ZOR_HOST_API ZORIUpdateError : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIUpdateError);

  /// Null when there is none.
  virtual const ZORMfErrUpdate* GetUpdateError() const = 0;
  /// Forgets the error. The feature stays stale.
  virtual void UnsetUpdateError() = 0;
};

using ZORIUpdateError_var = ZOROmxQIPtr<ZORIUpdateError>;
