#pragma once

#include "ZORList.h"

/// The route side of an application extension.
class ZOR_HOST_API ZORIYraAppRoute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAppRoute);

  /// The knowledge type of the extension: "Piping_Rigid_Pipe"...
  virtual HRESULT GetTypeName(ZORUnicodeString& ouTypeName) const = 0;
  /// Gives a reference made from another the source's applied material. E_INVALIDARG for a missing one.
  virtual HRESULT InitFromReference(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipNewReference) = 0;
  /// Whether the route may be cut in two: yes for a rigid layout route, no for anything else.
  virtual HRESULT IsSplitAllowed(ZORBoolean& obAllowed) const = 0;
};
