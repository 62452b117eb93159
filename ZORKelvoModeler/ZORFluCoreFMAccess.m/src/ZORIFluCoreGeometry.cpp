/*
 * Registers the geometry interface under the identifier that implementations answer to.
 */
#include "ZORIFluCoreGeometry.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluCoreGeometry, "{1C639614-C1F7-4F3B-A80D-672C867D1C83}")
