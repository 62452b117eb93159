#pragma once

#include "ZORCallbackManager.h"

enum ZORShowAttribut { ZORNoShowAttr = 0, ZORShowAttr = 1 };

/// Whether an object is shown.
class ZOR_HOST_API ZORIGraphicProperties : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIGraphicProperties);

  virtual ZORShowAttribut GetShowAttr() const = 0;
  virtual void SetShowAttr(ZORShowAttribut iShow) = 0;
};

using ZORIGraphicProperties_var = ZOROmxQIPtr<ZORIGraphicProperties>;

/// Tells viewers that an object was shown or hidden.
class ZOR_HOST_API ZORModifyShowAttribut : public ZORNotification {
public:
  static constexpr const char* Event = "ZORModifyShowAttribut";

  ZORModifyShowAttribut(const ZORBaseUnknown* ipObject, ZORShowAttribut iShow)
      : ZORNotification(Event), m_spObject(ipObject), m_show(iShow)
  {}

  ZORBaseUnknown* GetObject() const { return m_spObject; }
  ZORShowAttribut GetShowAttr() const { return m_show; }

private:
  ZORBaseUnknown_var m_spObject;
  ZORShowAttribut m_show;
};

class ZOR_HOST_API ZORIModelEvents : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIModelEvents);

  /// Sends the notification to the subscribers of the object's callback manager.
  virtual void Dispatch(const ZORNotification& iNotification) = 0;
};
