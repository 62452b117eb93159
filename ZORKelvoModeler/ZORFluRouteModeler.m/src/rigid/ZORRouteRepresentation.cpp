#include "ZORRouteRepresentation.h"

#include "ZORTrace.h"

HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iMethod,
                              const char* iFile, int iLine)
{
  // The checks are the caller's steps: they report as the caller would.
  const auto fail = [&](const char* iCondition) {
    ZORESCTraceServices::DumpAt("", iCondition, iLine, iMethod, iFile);
    return E_FAIL;
  };
  ZORListValZORBaseUnknown_var lNavEntities;
  HRESULT hr = iReference.ListChildren(lNavEntities, ZORPLMCoreType::RepInstance);
  if ((S_OK != hr) || (1 != lNavEntities.Size())) return fail("(S_OK != hr) || (1 != lNavEntities.Size())");
  const ZOROmxQIPtr<ZORIPLMNavRepInstance> qiRepInst(lNavEntities.First());
  if (!qiRepInst) return fail("!qiRepInst");
  hr = qiRepInst->GetRepReferenceInstanceOf(osrRepresentation);
  if ((S_OK != hr) || !osrRepresentation) return fail("(S_OK != hr) || !osrNavRepReference");
  osrInstance = qiRepInst;
  return S_OK;
}
