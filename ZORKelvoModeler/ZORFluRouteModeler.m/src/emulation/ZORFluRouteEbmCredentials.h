#pragma once

#include "ZOREbmCredentials.h"

/// Names the routes that are built of its own objects to the branch model.
class ZORFluRouteEbmCredentials : public ZOREbmCredentials {
public:
  static const ZOREbmCredentials& GetCredentials();

private:
  ZORFluRouteEbmCredentials();
};
