#pragma once

#include "ZORIYraAttribute.h"

/// The placement of a branch on its pipe, as five attributes of the set of the branch's geometry. A write gives the
/// feature concerned a new parameter of the part, then updates it and every feature after it, the axis system last.
class ZOREYraAttributeBranchPort : public ZORAYraAttribute {
  ZOR_DECLARE_CLASS(ZOREYraAttributeBranchPort);

  HRESULT ListAttrNames(ZORListValZORUnicodeString& olNames) override;
  /// The features' own parameters, or new volatile ones for the rotation and for a lateral offset that the branch
  /// does not have. E_FAIL for an empty or unknown name.
  HRESULT GetAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) override;
  /// The value's real, in metres or radians. E_FAIL for an empty name, no value, a branch without axis system, and
  /// an attribute that no feature of the branch carries.
  HRESULT SetAttrValue(const ZORUnicodeString& iuName, ZORIKpxParm* ipValue) override;
  using ZORAYraAttribute::ListAttrNames;
};
