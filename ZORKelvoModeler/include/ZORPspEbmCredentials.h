#pragma once

#include "ZOREbmCredentials.h"

/// Names legacy flexible curves to the branch model.
class ZOR_EXPORT ZORPspEbmCredentials : public ZOREbmCredentials {
public:
  static const ZOREbmCredentials& GetCredentials();

private:
  ZORPspEbmCredentials();
};
