/*
 * Ties the flexible route integration interface to its fixed identifier.
 */
#include "ZORIFluFlexibleRouteIntegration.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluFlexibleRouteIntegration, "{B6359CFA-803C-4577-A777-1895BD831413}")
