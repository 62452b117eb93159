#pragma once

#include "ZORList.h"

class ZORIType;

/// Application connections: typed objects kept in a reference (their aggregating reference) whose attributes
/// designate products by their path of instances below that reference. A designated product that is deleted leaves
/// the attribute dangling.
class ZOR_HOST_API ZORYraCnxServices {
public:
  /// E_INVALIDARG for a missing reference or type.
  static HRESULT CreateApplCnx(const ZORBaseUnknown* ipAggregating, const ZORIType* ipType,
                               const ZORBaseUnknown* ipEnvironment, const ZORUnicodeString& iuName,
                               ZORBaseUnknown_var& ospConnection);
  /// Designates an occurrence, an instance or a reference, which must lie below the aggregating reference: else E_FAIL.
  static HRESULT LinkApplCnxObj(const ZORBaseUnknown* ipConnection, const ZORUnicodeString& iuAttribute,
                                const ZORBaseUnknown* ipObject);
  /// The instance at the end of the path, or the reference; null and S_OK once it is deleted; E_FAIL when the
  /// attribute was never linked. Of an implement link, "V_RFLPLMImplementTargets" is its target.
  static HRESULT GetApplCnxObj(const ZORBaseUnknown* ipConnection, const ZORUnicodeString& iuAttribute,
                               ZORBaseUnknown_var& ospObject, const ZORUnicodeString& iuUnused);
  /// E_FAIL when the connection is not kept in that reference (a product stands for its reference).
  static HRESULT DeleteApplCnx(const ZORBaseUnknown* ipAggregating, const ZORBaseUnknown* ipConnection);
};
