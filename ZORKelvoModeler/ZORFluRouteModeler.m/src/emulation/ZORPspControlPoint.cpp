/*
 * Registers the control point class with ZORBaseUnknown as its base.
 */
#include "ZORPspControlPoint.h"

#include "ZORRegistration.h"

ZOR_IMPLEMENT_CLASS(ZORPspControlPoint, ZORBaseUnknown)
