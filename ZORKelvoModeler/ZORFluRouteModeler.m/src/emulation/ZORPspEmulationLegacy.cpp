/*
 * Imports a curve through the context manager of a branch's set, and climbs from a feature to the
 * nearest father of the main sweep type. The two functions are independent and keep no state.
 */
#include "ZORPspEmulationLegacy.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEngSweep.h"
#include "ZORIFluContextManager.h"
#include "ZORTrace.h"

HRESULT ZORImportLegacyCurve(const ZORIEbmBranch& iBranch, PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                             PLMIOmbVirtualObjectDescriptor* ipVODSource, ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve,
                             ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  // An output that already holds a curve is refused, so the caller must pass an empty one.
  ZOR_RETURN_IF(!ipVODTarget || !ipVODSource || osrCbuExRefCurve, E_INVALIDARG);
  const HRESULT hr = ipVODSource->SetTarget(iBranch.GetImpl());
  ZOR_RETURN_IF(FAILED(hr), hr);

  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  ZOR_TRY(iBranch.GetBranchSet(srBranchSet));
  const ZOROmxQIPtr<ZORIFluContextManager> qiContextManager(srBranchSet);
  ZOR_RETURN_IF(!qiContextManager, E_FAIL);
  const HRESULT hrImport = qiContextManager->MechanicalImport(ipVODTarget, ipVODSource, osrCbuExRefCurve);
  if (SUCCEEDED(hrImport) && !osrCbuExRefCurve) return E_FAIL;
  return hrImport;
}

ZORISpecObject_var ZORMainSweepAbove(const ZORBaseUnknown* ipFeature)
{
  const ZOROmxQIPtr<ZORISpecObject> qiFeature(ipFeature);
  // The climb starts at the father, so a feature that is itself a main sweep is not its own
  // answer.
  ZORISpecObject_var spFather = qiFeature ? qiFeature->GetFather() : nullptr;
  while (spFather && spFather->GetType() != ZORUnicodeString(ZORMainSweepType)) spFather = spFather->GetFather();
  return spFather;
}
