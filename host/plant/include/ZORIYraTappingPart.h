#pragma once

#include "ZORList.h"

/// How the ports of a part occurrence are laid out. A tap port is one without flow direction.
class ZOR_HOST_API ZORIYraTappingPart : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraTappingPart);

  /// True with both tap ports and directed ones. The result is always S_FALSE.
  virtual HRESULT CheckIfTappingPart(ZORBoolean& obIsTapping) = 0;
  /// True with more than two directed ports, or two that are not parallel. E_FAIL for a part without ports.
  virtual HRESULT CheckIfMultiLeggedPart(ZORBoolean& obIsMultiLegged) = 0;
  /// The tap ports, and all ports, after releasing what the lists held. The application counts for equipment only.
  virtual HRESULT GetTapAndNonTapPorts(ZORListPtrZORBaseUnknown& olTapPorts, ZORListPtrZORBaseUnknown& olPorts,
                                       ZORUnicodeString iuApplication) = 0;
};
