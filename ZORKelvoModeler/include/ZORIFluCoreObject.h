#pragma once

#include "ZORList.h"

extern ZOR_EXPORT const IID IID_ZORIFluCoreObject;

/// The children and the update of a route's main sweep or flexible curve.
class ZOR_EXPORT ZORIFluCoreObject : public virtual ZORBaseUnknown {
  ZOR_DECLARE_INTERFACE(ZORIFluCoreObject);

  /// The children, at any depth, that answer the named interface. S_FALSE, with the output untouched, for none.
  virtual HRESULT GetMecModChildren(const ZORString& iType, ZOROmxIter<ZORBaseUnknown>& oChildren) = 0;
  /// S_OK for yes, S_FALSE for no.
  virtual HRESULT IsUpToDate() = 0;
  /// Throws the platform's error, a `ZORMfErrUpdate`, when a feature cannot be computed.
  virtual HRESULT Update() = 0;

  /// Deletes the features in order, and stops at the first failure: E_INVALIDARG for what is no live feature.
  static HRESULT DeleteFeature(ZOROmxIter<ZORBaseUnknown> iFeatures);
};
