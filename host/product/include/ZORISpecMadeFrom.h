#pragma once

#include "ZORList.h"

/// Keeps the objects that a listing loaded alive for as long as it lasts.
using ZOROmbLifeCycleRootsBag = ZOROmxBaseSet;

/// Says that a reference is made from a raw material.
class ZOR_HOST_API ZORISpecMadeFromLink : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecMadeFromLink);

  /// The source that was given with the raw material, with one reference; null when there was none.
  virtual HRESULT GetSource(ZORBaseUnknown*& opSource) const = 0;
  /// The raw material or, with the flag, the reference made from it; with one reference.
  virtual HRESULT GetData(ZORBoolean ibMadeObject, ZORBaseUnknown*& opData) const = 0;
};

/// The made-from links of a reference.
class ZOR_HOST_API ZORISpecMadeFrom : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORISpecMadeFrom);

  /// The source may be null. E_INVALIDARG unless the raw material is another reference. With the flag the new link
  /// takes the place of all others.
  virtual HRESULT CreateLink(const ZORBaseUnknown* ipRawMaterial, const ZORBaseUnknown* ipSource,
                             ZORBoolean ibExclusive) = 0;
  virtual HRESULT RemoveLink(const ZORBaseUnknown* ipLink) = 0;
  /// Two parallel lists.
  virtual HRESULT ListLinks(ZORListValZORBaseUnknown_var& olLinks, ZORListValZORBaseUnknown_var& olRawMaterials,
                            ZOROmbLifeCycleRootsBag& ioBag) const = 0;
};
