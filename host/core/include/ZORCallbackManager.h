#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

#include <functional>
#include <map>

/// What a publisher tells its subscribers. Derive from it to tell more.
class ZOR_HOST_API ZORNotification {
public:
  explicit ZORNotification(ZORString iEvent) : m_event(std::move(iEvent)) {}
  virtual ~ZORNotification() = default;

  const ZORString& GetEvent() const { return m_event; }

private:
  ZORString m_event;
};

/// Names one subscription; 0 names none.
using ZORCallback = int;

/// The subscriptions to one object's events. Callbacks run at once and in order of subscription, may nest, and may
/// subscribe or unsubscribe. Subscribers are held weakly.
class ZOR_HOST_API ZORCallbackManager {
public:
  using Method = std::function<void(ZORBaseUnknown* ipSubscriber, const ZORNotification&)>;

  ZORCallback AddCallback(const ZORBaseUnknown* ipSubscriber, const ZORString& iEvent, Method iMethod);
  /// An unknown subscription is ignored.
  void RemoveCallback(ZORCallback iCallback);
  void DispatchCallbacks(const ZORNotification& iNotification, const ZORBaseUnknown* ipSender);

private:
  struct Subscription {
    ZORSysWeakRef subscriber;
    ZORString event;
    Method method;
  };

  std::map<ZORCallback, Subscription> m_subscriptions;
  ZORCallback m_last = 0;
};

inline ZORCallbackManager& GetDefaultCallbackManager(const ZORBaseUnknown* ipPublisher)
{
  return ipPublisher->Data<ZORCallbackManager>();
}
