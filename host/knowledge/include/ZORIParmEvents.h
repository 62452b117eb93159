#pragma once

#include "ZORCallbackManager.h"

/// Something that publishes events through an emitter's callback manager.
class ZOR_HOST_API ZORInterfaceEvents : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORInterfaceEvents);

  /// Adds no reference.
  virtual ZORBaseUnknown* GetEmitter() const = 0;
};

/// The events of a parameter.
class ZOR_HOST_API ZORIParmEvents : public ZORInterfaceEvents {
  ZOR_DERIVED_INTERFACE(ZORIParmEvents, ZORInterfaceEvents);

  /// A volatile parameter is silent until this is called with 1; a stored one notifies from the start.
  virtual void SetNotification(int iOn) = 0;
  /// The event sent after each real change of the value.
  virtual const char* ValueChanged() const = 0;
};

using ZORIParmEvents_var = ZOROmxQIPtr<ZORIParmEvents>;

/// Subscribes an object, held weakly, to an event of a publisher.
inline ZORCallback AddCallback(const ZORBaseUnknown* ipSubscriber, const ZORInterfaceEvents* ipPublisher,
                               const ZORString& iEvent, ZORCallbackManager::Method iMethod)
{
  return GetDefaultCallbackManager(ipPublisher->GetEmitter()).AddCallback(ipSubscriber, iEvent, std::move(iMethod));
}

/// Ends a subscription; an unknown one is ignored.
inline void RemoveCallback(const ZORInterfaceEvents* ipPublisher, ZORCallback iCallback)
{
  GetDefaultCallbackManager(ipPublisher->GetEmitter()).RemoveCallback(iCallback);
}
