/*
 * Defines the identifier that also serves as the key for spline points in GetData and SetData.
 */
#include "ZORIFluRoutePointInternal.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluRoutePointInternal, "{7DD3C54F-CF24-4C50-A575-EA4608B8BC3D}")
