#pragma once

#include "ZORISpecAttrAccess.h"

/// Applicative extensions of features, addressed as "`startup`@`catalog`", and attributes by name.
/// An argument that is no live feature is E_INVALIDARG, an unknown attribute E_FAIL.
class ZOR_HOST_API ZORYraSpecServices {
public:
  /// Gives the extension that is present, else adds one. E_FAIL for an unknown address.
  static HRESULT AddApplExtension(const ZORBaseUnknown* ipFeature, const ZORString& iAddress,
                                  ZORBaseUnknown_var& ospExtension);
  /// E_FAIL and null when the feature does not carry it.
  static HRESULT GetApplExtension(const ZORBaseUnknown* ipFeature, const ZORString& iAddress,
                                  ZORBaseUnknown_var& ospExtension);
  static HRESULT RemoveApplExtension(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipExtension);

  static HRESULT GetExtStringValue(const ZORBaseUnknown* ipExtension, const ZORString& iName,
                                   ZORUnicodeString& ouValue);
  static HRESULT SetExtStringValue(const ZORBaseUnknown* ipExtension, const ZORString& iName,
                                   const ZORUnicodeString& iuValue);
  static HRESULT GetExtDoubleValue(const ZORBaseUnknown* ipExtension, const ZORString& iName, double& odValue);
  static HRESULT SetExtDoubleValue(const ZORBaseUnknown* ipExtension, const ZORString& iName, double idValue);

  static HRESULT SetSpecAttr(const ZORBaseUnknown* ipFeature, const ZORString& iName, unsigned char iValue);
};
