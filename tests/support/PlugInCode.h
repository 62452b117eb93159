#pragma once

#include "ZORKelvoTool.h"

/// An address in the plug-in's code, to refuse the queries that the plug-in makes rather than those of the host.
inline const void* PlugInCode()
{
  return reinterpret_cast<const void*>(&ZORKelvoTool::ConvertToListVAndClean);
}
