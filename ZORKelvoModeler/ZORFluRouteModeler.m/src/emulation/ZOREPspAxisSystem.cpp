/*
 * Registers the extension; its behaviour comes from the adapter it derives from.
 */
#include "ZOREPspAxisSystem.h"

#include "ZORKelvoModule.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspAxisSystem, ZORIEbmAxisSystem, DataExtension, "AxisSystem")
ZOR_ROW_BOA(ZOREPspAxisSystem, ZORIEbmAxisSystem)
