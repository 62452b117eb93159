#pragma once

#include "ZORIFluPspEmulateEbmUndoRedo.h"

/// The service through which the split and merge of slices record their changes of local information.
class ZOREFluPspEmulateEbmUndoRedo : public ZORIFluPspEmulateEbmUndoRedo {
  ZOR_DECLARE_CLASS(ZOREFluPspEmulateEbmUndoRedo);

  /// E_INVALIDARG for a null control point, E_FAIL for one without local information or outside any part.
  HRESULT RecordLocalInfoMemento(const ZOROmxSR<ZORIEbmControlPoint>& iControlPoint,
                                 const bool& iLocalInfoAdded) override;
};
