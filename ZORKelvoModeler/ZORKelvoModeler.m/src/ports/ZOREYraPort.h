/*
 * Declares how a port gains and loses application data: AddApplExtension attaches an application's
 * extension, GetAppObject finds it again, and ResetExtAttributes unsets its values but leaves the
 * extension in place.
 */
#pragma once

#include "ZORIYraPort.h"

/// The application extensions and the direction of a port.
class ZOREYraPort : public ZORAYraPort {
  ZOR_DECLARE_CLASS(ZOREYraPort);

  HRESULT AddApplExtension(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;
  HRESULT GetAppObject(const ZORUnicodeString& iuApplication, ZOROmxSR<ZORIYraAppObject>& osrAppObject) override;
  HRESULT ResetExtAttributes(const ZORUnicodeString& iuApplication) override;
  HRESULT HasNoDirection(ZORBoolean& obNoDirection) override;
  HRESULT GetPLMPortObject(ZORBaseUnknown_var& ospOwner) override;
};
