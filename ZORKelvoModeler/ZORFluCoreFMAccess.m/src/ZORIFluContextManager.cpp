/*
 * Defines the context manager interface and its one shared helper, which makes a second descriptor
 * with the same path but another target.
 */
#include "ZORIFluContextManager.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_INTERFACE(ZORIFluContextManager, "{4F716E8D-8DF9-4F4C-8C29-AF4554564BD0}")

HRESULT ZORIFluContextManager::CloneVODWithDifferentTarget(PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                                           ZORBaseUnknown* ipTarget,
                                                           ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrVODDuplicated)
{
  ZOR_RETURN_IF(!ipVODSource || osrVODDuplicated, E_INVALIDARG);
  const auto srVODDuplicated = PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor();
  ZOR_RETURN_IF(!srVODDuplicated, E_FAIL);

  // The path ends with the leaf component, so this copies both.
  ZORListValZORBaseUnknown_var lPath;
  if (FAILED(ipVODSource->GetPath(lPath)) || lPath.IsEmpty()) return E_FAIL;
  ZOR_TRY(srVODDuplicated->SetPath(lPath));
  // Without a new target the duplicate carries the path alone; the target of the source is not
  // carried over.
  if (ipTarget) ZOR_TRY(srVODDuplicated->SetTarget(ipTarget));
  // Handed out last, so a failed step leaves the caller's output null.
  osrVODDuplicated = srVODDuplicated;
  return S_OK;
}
