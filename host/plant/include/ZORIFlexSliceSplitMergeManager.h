#pragma once

#include "ZORHandle.h"
#include "ZORUnicodeString.h"

class ZORFlexProxyCommon;

/// Keeps the local information of slices coherent through an edit that splits or merges them.
///
/// A command calls `Initialize` and, when there is something to update, `PreProcess`; makes its edit; then calls
/// `PostProcess`, `GetActionNotification` and `ClearData`. A directional point is added before all of these.
class ZOR_HOST_API ZORIFlexSliceSplitMergeManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFlexSliceSplitMergeManager);

  /// Resets and lets go of the action, and forgets the notification.
  virtual HRESULT ClearData() = 0;
  /// Keeps the action when it affects a slice; S_FALSE when it does not. Refused while another action is held.
  virtual HRESULT Initialize(ZOROmxSR<ZORFlexProxyCommon>& iosrFlexProxyCommon, unsigned char& oToUpdate) = 0;
  virtual HRESULT PreProcess() = 0;
  virtual HRESULT PostProcess() = 0;
  /// What to tell the user; empty when there is nothing.
  virtual ZORUnicodeString GetActionNotification() const = 0;
};
