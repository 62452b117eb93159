#pragma once

#include "ZORIFluCoreObject.h"

class ZOREFluCoreObject : public ZORIFluCoreObject {
  ZOR_DECLARE_CLASS(ZOREFluCoreObject);

  HRESULT GetMecModChildren(const ZORString& iType, ZOROmxIter<ZORBaseUnknown>& oChildren) override;
  HRESULT IsUpToDate() override;
  HRESULT Update() override;
};
