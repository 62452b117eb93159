#pragma once

#include "ZORIFluEquipment.h"

/// The connections of an equipment's occurrence, through the layout services.
class ZOR_EXPORT ZOREFluEquipmentInstance : public ZORIFluEquipmentInstance {
  ZOR_DECLARE_CLASS(ZOREFluEquipmentInstance);

  HRESULT GetReference(ZORIFluEquipmentReference*& opReference) override;
  /// E_FAIL at an interior node of a route.
  HRESULT GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                             ZORIFluPortRef* ipPort) override;
};
