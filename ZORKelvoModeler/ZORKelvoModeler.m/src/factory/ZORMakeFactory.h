#pragma once

#include "ZORHandle.h"

/// The platform's product factory of one kind, made by one of its creation services; null when it cannot be made.
template <class T> ZOROmxSR<T> ZORMakeFactory(HRESULT (*iCreate)(const IID&, void**))
{
  ZOROmxSR<T> srFactory;
  if (FAILED(iCreate(T::ClassId(), srFactory.VoidOut()))) return nullptr;
  return srFactory;
}
