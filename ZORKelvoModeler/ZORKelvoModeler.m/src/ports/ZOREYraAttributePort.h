#pragma once

#include "ZORIYraAttribute.h"

/// The attributes of a port. The direction is the port's own; any other lives on its application extension and, where
/// it is unset, comes from the part or from a sibling port.
class ZOREYraAttributePort : public ZORAYraAttribute {
  ZOR_DECLARE_CLASS(ZOREYraAttributePort);

  /// Those of the port's extension or, without one, of the part's.
  HRESULT ListAttrNames(ZORListValZORUnicodeString& olNames) override;
  HRESULT GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) override;
  /// First fills the part's ports that have no values yet, so that they stop following the one that is written.
  HRESULT SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue) override;

private:
  ZORBaseUnknown_var m_GetOwner() const;
  HRESULT m_GetDirection(ZOROmxSR<ZORIKpxParm>& osrValue) const;
  HRESULT m_SetDirection(const ZORUnicodeString& iuApplication, const ZORIKpxParm& iValue);
  HRESULT m_SetExtensionValue(const ZORUnicodeString& iuApplication, const ZORUnicodeString& iuName,
                              ZORIKpxParm* ipValue);
};
