#pragma once

#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"

class ZORIEbmCPFlexDirectionalPoint;

// What an editing command tells the split and merge manager about its action on a flexible route.

/// The names that the actions answer `IsAKindOf` for.
namespace ZORFlu::Flex {

inline constexpr const char* MergeInfo = "ZORFlexProxyMerge";

namespace Split {
inline constexpr const char* AddRE = "ZORFlexProxyAddRE";
inline constexpr const char* AddDP = "ZORFlexProxyAddDP";
} // namespace Split

namespace Merge {
inline constexpr const char* RemoveRE = "ZORFlexProxyRemoveRE";
inline constexpr const char* RemoveDP = "ZORFlexProxyRemoveDP";
} // namespace Merge

} // namespace ZORFlu::Flex

class ZOR_HOST_API ZORFlexProxyCommon : public virtual ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORFlexProxyCommon);

  /// Forgets what was noted for the action, which can then be used again.
  virtual void Reset();

protected:
  HRESULT SetSlice(ZORIEbmControlPoint* ipStartCP, const ZORUnicodeString& iuMode, double idValue);
  HRESULT GetSlice(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode, double& odValue) const;

private:
  ZOROmxSR<ZORIEbmControlPoint> m_srStartCP;
  ZORUnicodeString m_uMode;
  double m_dValue = 0.0;
};

/// An action that splits a slice. It carries the slice's local information, in metres, across the edit.
class ZOR_HOST_API ZORFlexProxySplit : public ZORFlexProxyCommon {
  ZOR_DECLARE_CLASS(ZORFlexProxySplit);

  HRESULT SetData(ZORIEbmControlPoint* ipStartCP, const ZORUnicodeString& iuMode, double idValue);
  /// E_FAIL when nothing was noted.
  HRESULT GetData(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode, double& odValue) const;
};

/// An action that merges two slices. It carries the merged slice's local information across the edit.
class ZOR_HOST_API ZORFlexProxyMerge : public ZORFlexProxyCommon {
  ZOR_DECLARE_CLASS(ZORFlexProxyMerge);

  HRESULT SetData(const ZOROmxSR<ZORIEbmControlPoint>& isrStartCP, const ZORUnicodeString& iuMode, double idValue);
  /// E_FAIL when nothing was noted.
  HRESULT GetData(ZOROmxSR<ZORIEbmControlPoint>& osrStartCP, ZORUnicodeString& ouMode, double& odValue) const;
};

class ZOR_HOST_API ZORFlexProxyAddRE : public ZORFlexProxySplit {
  ZOR_DECLARE_CLASS(ZORFlexProxyAddRE);

  enum class AddMode { Undefine = 0, After = 1, Before = 2, Replace = 3, InSlice = 4 };

  ZORFlexProxyAddRE(ZORIEbmRoutingElement* ipReferenceRE, AddMode iMode);

  /// The element next to which the new one is added; for `InSlice`, the one where the slice starts.
  HRESULT GetReferenceRE(ZOROmxSR<ZORIEbmRoutingElement>& osrReferenceRE) const;
  AddMode GetAddMode() const { return m_mode; }

private:
  ZOROmxSR<ZORIEbmRoutingElement> m_srReferenceRE;
  AddMode m_mode;
};

class ZOR_HOST_API ZORFlexProxyAddDP : public ZORFlexProxySplit {
  ZOR_DECLARE_CLASS(ZORFlexProxyAddDP);

  explicit ZORFlexProxyAddDP(ZORIEbmControlPoint* ipRefCP);

  /// The control point that receives the directional point.
  HRESULT GetRefCP(ZOROmxSR<ZORIEbmControlPoint>& osrRefCP) const;

private:
  ZOROmxSR<ZORIEbmControlPoint> m_srRefCP;
};

class ZOR_HOST_API ZORFlexProxyRemoveRE : public ZORFlexProxyMerge {
  ZOR_DECLARE_CLASS(ZORFlexProxyRemoveRE);

  explicit ZORFlexProxyRemoveRE(ZORIEbmRoutingElement* ipREToRemove);

  HRESULT GetREToRemove(ZOROmxSR<ZORIEbmRoutingElement>& osrREToRemove) const;

private:
  ZOROmxSR<ZORIEbmRoutingElement> m_srREToRemove;
};

class ZOR_HOST_API ZORFlexProxyRemoveDP : public ZORFlexProxyMerge {
  ZOR_DECLARE_CLASS(ZORFlexProxyRemoveDP);

  explicit ZORFlexProxyRemoveDP(const ZORBaseUnknown* ipDPToRemove);

  /// E_FAIL for a control point that is no directional point.
  HRESULT GetDPToRemove(ZOROmxSR<ZORIEbmCPFlexDirectionalPoint>& osrDPToRemove) const;

private:
  ZORBaseUnknown_var m_spDPToRemove;
};
