#include "ZORCallbackManager.h"

ZORCallback ZORCallbackManager::AddCallback(const ZORBaseUnknown* ipSubscriber, const ZORString& iEvent, Method iMethod)
{
  if (!ipSubscriber || !iMethod) return 0;
  m_subscriptions.emplace(++m_last, Subscription{ipSubscriber, iEvent, std::move(iMethod)});
  return m_last;
}

void ZORCallbackManager::RemoveCallback(ZORCallback iCallback)
{
  m_subscriptions.erase(iCallback);
}

void ZORCallbackManager::DispatchCallbacks(const ZORNotification& iNotification, const ZORBaseUnknown* ipSender)
{
  // The sender owns this manager, and a callback may drop the last handle on it.
  const ZORBaseUnknown_var spSender(ipSender);
  const ZORCallback last = m_last;

  // Each next subscription is looked up afresh, because a callback may add and remove them.
  for (auto next = m_subscriptions.begin(); next != m_subscriptions.end() && next->first <= last;) {
    const auto [callback, subscription] = *next;
    const ZORBaseUnknown_var spSubscriber = subscription.subscriber.GetComponent();
    if (spSubscriber && subscription.event == iNotification.GetEvent())
      subscription.method(spSubscriber, iNotification);
    next = m_subscriptions.upper_bound(callback);
  }
}
