#pragma once

#include "ZORIFluCoreObject.h"

/// The children and the update of a route's main sweep or flexible curve, through the library's feature access.
class ZOREFluCoreObject : public ZORIFluCoreObject {
  ZOR_DECLARE_CLASS(ZOREFluCoreObject);

  HRESULT GetMecModChildren(const ZORString& iType, ZOROmxIter<ZORBaseUnknown>& oChildren) override;
  HRESULT IsUpToDate() override;
  HRESULT Update() override;
};
