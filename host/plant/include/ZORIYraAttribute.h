#pragma once

#include "ZORList.h"

class ZORIKpxParm;

/// The attributes that an application extension gives its base object. A read gives a detached copy, which is unset
/// when the attribute has no value; an unknown name is E_FAIL.
class ZOR_HOST_API ZORIYraExtAttribute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraExtAttribute);

  virtual HRESULT ListAttrNames(ZORListValZORUnicodeString& olNames) = 0;
  virtual HRESULT GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) = 0;
  virtual HRESULT SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue) = 0;
  virtual HRESULT SetAttrText(const ZORUnicodeString& iuName, const ZORUnicodeString& iuValue) = 0;
};

/// The attributes of a product (through its application extension), a port or a branch, as users see them.
class ZOR_HOST_API ZORIYraAttribute : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraAttribute);

  virtual HRESULT ListAttrNames(ZORListValZORUnicodeString& olNames) = 0;
  virtual HRESULT GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) = 0;
  virtual HRESULT SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue) = 0;
  /// Whether the attribute may differ from port to port, so that the product's value is not a port's.
  virtual HRESULT HasMultiValues(const ZORUnicodeString& iuName, ZORBoolean& obMultiple) = 0;
  /// Names the object, in its context, whose attributes are read; E_INVALIDARG when it has another reference.
  virtual HRESULT SetBaseObject(const ZORBaseUnknown* ipObject) = 0;
  /// Writes each attribute that the target has too; unset ones only with the flag.
  virtual HRESULT CopyAttributesTo(ZORIYraAttribute* ipTarget, bool ibUnsetToo) = 0;
  /// Gives each of these attributes that is still unset the value of the first port that has one.
  virtual HRESULT UpdatePartAttrFromPort(const ZORListValZORUnicodeString& ilNames) = 0;
  /// The names again, emptied first: those of the object's own kind, then those that users see.
  virtual HRESULT ListAttrNames(ZORListValZORUnicodeString& olOwn, ZORListValZORUnicodeString& olShown) = 0;
  /// The names again, emptied first: those that describe, that are computed, and that users see.
  virtual HRESULT ListPropertiesAttrNames(ZORListValZORUnicodeString& olDescriptive,
                                          ZORListValZORUnicodeString& olComputed,
                                          ZORListValZORUnicodeString& olShown) = 0;
  /// Whether the attribute may be written. E_FAIL, with the answer yes, for an empty name.
  virtual HRESULT IsOKToModify(const ZORUnicodeString& iuName, ZORBoolean& obAllowed) = 0;
};

using ZORIYraAttribute_var = ZOROmxQIPtr<ZORIYraAttribute>;

/// Everything but listing, reading and writing, in terms of those three.
class ZOR_HOST_API ZORAYraAttribute : public ZORIYraAttribute {
public:
  HRESULT HasMultiValues(const ZORUnicodeString& iuName, ZORBoolean& obMultiple) override;
  HRESULT SetBaseObject(const ZORBaseUnknown* ipObject) override;
  HRESULT CopyAttributesTo(ZORIYraAttribute* ipTarget, bool ibUnsetToo) override;
  HRESULT UpdatePartAttrFromPort(const ZORListValZORUnicodeString& ilNames) override;
  /// Every name is one that users see.
  HRESULT ListAttrNames(ZORListValZORUnicodeString& olOwn, ZORListValZORUnicodeString& olShown) override;
  HRESULT ListPropertiesAttrNames(ZORListValZORUnicodeString& olDescriptive, ZORListValZORUnicodeString& olComputed,
                                  ZORListValZORUnicodeString& olShown) override;
  /// Any attribute may be written.
  HRESULT IsOKToModify(const ZORUnicodeString& iuName, ZORBoolean& obAllowed) override;
  using ZORIYraAttribute::ListAttrNames;
};
