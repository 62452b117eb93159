#pragma once

#include "ZORList.h"

class ZORIYraAppObject;

/// The attribute that holds a port's flow direction, and two of its values.
namespace ZORPortDirection {
inline constexpr const char* Attribute = "V_Direction";
inline constexpr const char* InOut = "InOut";
inline constexpr const char* NoDirection = "NoDirection";
} // namespace ZORPortDirection

/// The typing and the direction of one port. An empty application name is E_FAIL.
class ZOR_HOST_API ZORIYraPort : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPort);

  /// Gives the port the application's extension and discipline.
  virtual HRESULT AddApplExtension(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
  virtual HRESULT GetAppObject(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject) = 0;
  /// Unsets every attribute of the application's extension.
  virtual HRESULT ResetExtAttributes(const ZORUnicodeString& iuApplication) = 0;
  /// The port's "V_Direction"; E_FAIL when it has none.
  virtual HRESULT GetFlowDirection(ZORUnicodeString& ouDirection) = 0;
  /// Always false while the switch "LA_3DF_PartPlaceOperator" is off.
  virtual HRESULT HasNoDirection(ZORBoolean& obNoDirection) = 0;
  /// The product that the port belongs to.
  virtual HRESULT GetPLMPortObject(ZORBaseUnknown_var& ospOwner) = 0;
};

using ZORIYraPort_var = ZOROmxQIPtr<ZORIYraPort>;

class ZOR_HOST_API ZORAYraPort : public ZORIYraPort {
public:
  HRESULT GetFlowDirection(ZORUnicodeString& ouDirection) override;
};
