#pragma once

#include "ZORIFluRigidRouteReference.h"

/// Leads from an occurrence of a pipe, duct or tray to the rigid route of its reference.
class ZOR_EXPORT ZOREFluRigidRouteOcc : public ZORIFluRigidRouteOcc {
  ZOR_DECLARE_CLASS(ZOREFluRigidRouteOcc);

public:
  ZOREFluRigidRouteOcc();
  ~ZOREFluRigidRouteOcc() override;

  HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference) override;
};
