#pragma once

#include "ZORList.h"

/// Answers which attributes of a route or part are not to be copied onto a part made from it.
class ZOR_HOST_API ZORIYraManageAttrOnRouteBR : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraManageAttrOnRouteBR);

  /// The names to leave out, appended to an empty array. S_FALSE when there is none.
  virtual HRESULT GetAttributesToSkip(ZORBaseUnknown* ipObject, ZOROmxArray<ZORUnicodeString>& olNames) = 0;

  /// The session's service, made by its class name "ZOREYraManageAttrOnRouteBR" on first use and kept; null when no
  /// library registers that name.
  static ZOROmxSR<ZORIYraManageAttrOnRouteBR> Get();
};
