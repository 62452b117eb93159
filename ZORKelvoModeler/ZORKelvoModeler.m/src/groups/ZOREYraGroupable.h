#pragma once

#include "ZORIYraGroups.h"

/// The group and the logical lines of a physical part, and its transfer into another spool or line. It keeps no
/// state: the group comes from the part's grouping connection, the lines from its implement links.
class ZOREYraGroupable : public ZORAYraGroupable {
  ZOR_DECLARE_CLASS(ZOREYraGroupable);

  using ZORAYraGroupable::ListLogicalLines;
  HRESULT ListLogicalLines(ZORListPtrZORBaseUnknown& iolLines, LineIDOption iOption) override;
  HRESULT GetGroup(ZORIYraSpool*& opGroup) override;
  HRESULT IsOKToTransfer(ZORBaseUnknown* ipTarget, ZORBoolean& obAllowed) override;
  HRESULT TransferTo(ZORBaseUnknown* ipTarget) override;
  HRESULT ListImplementedLogicalLines(ZORListPtrZORBaseUnknown& olLines, LineIDOption iOption) override;

private:
  /// The part's descriptor, built from its path; null when it cannot be made.
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> _GetVODOfThis() const;
};
