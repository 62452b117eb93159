#pragma once

#include "ZORIYraTappingPart.h"

/// Tells tapping and multi-legged parts by the directions of their ports.
class ZOR_EXPORT ZOREYraTappingPart : public ZORIYraTappingPart {
  ZOR_DECLARE_CLASS(ZOREYraTappingPart);

  HRESULT CheckIfTappingPart(ZORBoolean& obIsTapping) override;
  HRESULT CheckIfMultiLeggedPart(ZORBoolean& obIsMultiLegged) override;
  HRESULT GetTapAndNonTapPorts(ZORListPtrZORBaseUnknown& olTapPorts, ZORListPtrZORBaseUnknown& olPorts,
                               ZORUnicodeString iuApplication) override;
};
