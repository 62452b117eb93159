#pragma once

#include "ZOREbmCredentials.h"

/// Names legacy rigid routes to the branch model.
class ZOR_EXPORT ZORFluRigidLegacyEbmCredentials : public ZOREbmCredentials {
public:
  static const ZOREbmCredentials& GetCredentials();

private:
  ZORFluRigidLegacyEbmCredentials();
};
