#include "ZORRouteRepresentation.h"

#include "ZORIRepresentation.h"

// The texts of the conditions that the callers name by hand, macros expanded.
#define ZOR_CONDITION_TEXT(...) ZOR_TEXT_OF(__VA_ARGS__)

namespace {

/// The callers name the representation differently in the last check.
HRESULT SoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                           ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iNoRepresentation,
                           ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZORListValZORBaseUnknown_var lNavEntities;
  HRESULT hr = iReference.ListChildren(lNavEntities, ZORPLMCoreType::RepInstance);
  ZOR_RETURN_IF((S_OK != hr) || (1 != lNavEntities.Size()), E_FAIL);
  const ZOROmxQIPtr<ZORIPLMNavRepInstance> qiRepInst(lNavEntities.First());
  ZOR_RETURN_IF(!qiRepInst, E_FAIL);
  hr = qiRepInst->GetRepReferenceInstanceOf(osrRepresentation);
  ZOR_RETURN_IF_TEXT((S_OK != hr) || !osrRepresentation, iNoRepresentation, E_FAIL);
  osrInstance = qiRepInst;
  return S_OK;
}

} // namespace

HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  return SoleRepresentation(iReference, osrInstance, osrRepresentation,
                            ZOR_CONDITION_TEXT((S_OK != hr) || !osrNavRepReference), ZOR_TRACE_HERE);
}

HRESULT ZORLoadShapeForEdit(const ZORIPLMNavReference& iReference, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOROmxSR<ZORIPLMNavRepInstance> srRepInst;
  ZOROmxSR<ZORIPLMNavRepReference> srNavRepReference;
  ZOR_TRY(SoleRepresentation(iReference, srRepInst, srNavRepReference,
                             ZOR_CONDITION_TEXT((S_OK != hr) || !srNavRepReference), ZOR_TRACE_HERE));
  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiPLMRepLoadMode(srNavRepReference);
  ZOR_RETURN_IF(!qiPLMRepLoadMode, E_FAIL);
  int mode = 0;
  ZOR_TRY(qiPLMRepLoadMode->GetLoadMode(mode));
  if (mode != ZORLoadMode::Edit) ZOR_TRY(qiPLMRepLoadMode->SetLoadMode(ZORLoadMode::Edit));
  return S_OK;
}
