#include "ZORPspEmulationLegacy.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEngSweep.h"
#include "ZORIFluContextManager.h"
#include "ZORTrace.h"

HRESULT ZORImportLegacyCurve(const ZORIEbmBranch& iBranch, PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                             PLMIOmbVirtualObjectDescriptor* ipVODSource, ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve,
                             const char* iMethod, const char* iFile, int iLine)
{
  const auto refused = [&](const char* iCondition, HRESULT iResult) {
    ZORESCTraceServices::DumpAt("", iCondition, iLine, iMethod, iFile);
    return iResult;
  };
  if (!ipVODTarget || !ipVODSource || osrCbuExRefCurve)
    return refused("!ipVODTarget || !ipVODSource || osrCbuExRefCurve", E_INVALIDARG);
  const HRESULT hr = ipVODSource->SetTarget(iBranch.GetImpl());
  if (FAILED(hr)) return refused("(((HRESULT)(hr)) < 0)", hr);

  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  ZOR_TRY(iBranch.GetBranchSet(srBranchSet));
  const ZOROmxQIPtr<ZORIFluContextManager> qiContextManager(srBranchSet);
  if (!qiContextManager) return refused("!qiContextManager", E_FAIL);
  const HRESULT hrImport = qiContextManager->MechanicalImport(ipVODTarget, ipVODSource, osrCbuExRefCurve);
  if (SUCCEEDED(hrImport) && !osrCbuExRefCurve) return E_FAIL;
  return hrImport;
}

ZORISpecObject_var ZORMainSweepAbove(const ZORBaseUnknown* ipFeature)
{
  const ZOROmxQIPtr<ZORISpecObject> qiFeature(ipFeature);
  ZORISpecObject_var spFather = qiFeature ? qiFeature->GetFather() : nullptr;
  while (spFather && spFather->GetType() != ZORUnicodeString(ZORMainSweepType)) spFather = spFather->GetFather();
  return spFather;
}
