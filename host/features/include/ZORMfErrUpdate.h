#pragma once

#include "ZORError.h"
#include "ZORISpecObject.h"

/// Thrown by an update that a feature cannot complete.
class ZOR_HOST_API ZORMfErrUpdate : public ZORError {
public:
  ZORMfErrUpdate(const ZORMsgKey<>& iReason, const ZORISpecObject* ipFeature) : ZORError(iReason), m_feature(ipFeature)
  {}

  /// Why an update fails, in the update's catalog.
  static const ZORMsgKey<> Cycle;
  static const ZORMsgKey<> MissingInput;
  static const ZORMsgKey<> WrongInput;
  static const ZORMsgKey<> OffCurve;
  static const ZORMsgKey<> Degenerate;
  static const ZORMsgKey<> CurveNotBuilt;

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
