#pragma once

#include "ZORIEbmControlPoint.h"
#include "ZORObject.h"

/// Keeps the emulation of legacy flexible curves in step with undo and redo.
class ZOR_HOST_API ZORIFluPspEmulateEbmUndoRedo : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluPspEmulateEbmUndoRedo);

  /// A new instance of the service; null when no library provides it.
  static ZOROmxSR<ZORIFluPspEmulateEbmUndoRedo> Get()
  {
    ZOROmxSR<ZORIFluPspEmulateEbmUndoRedo> srService;
    ZORInstantiateComponent("ZOREFluPspEmulateEbmUndoRedo", srService);
    return srService;
  }

  /// Remembers the control point's local mode and length; call it before writing new ones. The flag is true when the
  /// local information was added for this change, so that undoing it takes the information away.
  virtual HRESULT RecordLocalInfoMemento(const ZOROmxSR<ZORIEbmControlPoint>& iControlPoint,
                                         const bool& iLocalInfoAdded) = 0;
};
