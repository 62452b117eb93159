/*
 * Ties the reference-to-children navigation interface to its fixed identifier.
 */
#include "ZORIFluNavFromRefToChildren.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluNavFromRefToChildren, "{421D2D5A-5BBD-42FA-9073-8E02BFAFBED2}")
