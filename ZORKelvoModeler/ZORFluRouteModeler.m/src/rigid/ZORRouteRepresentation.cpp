#include "ZORRouteRepresentation.h"

#include "ZORIRepresentation.h"
#include "ZORTrace.h"

// The checks are the caller's steps: they report as the caller would, with its conditions, macros expanded.
#define ZOR_CONDITION_TEXT(...) ZOR_TEXT_OF(__VA_ARGS__)

namespace {

struct Place {
  const char* method;
  const char* file;
  int line;

  HRESULT Fail(const char* iCondition) const
  {
    ZORESCTraceServices::DumpAt("", iCondition, line, method, file);
    return E_FAIL;
  }
};

/// The callers name the representation differently in the last check.
HRESULT SoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                           ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iNoRepresentation,
                           const Place& iPlace)
{
  ZORListValZORBaseUnknown_var lNavEntities;
  HRESULT hr = iReference.ListChildren(lNavEntities, ZORPLMCoreType::RepInstance);
  if ((S_OK != hr) || (1 != lNavEntities.Size()))
    return iPlace.Fail(ZOR_CONDITION_TEXT((S_OK != hr) || (1 != lNavEntities.Size())));
  const ZOROmxQIPtr<ZORIPLMNavRepInstance> qiRepInst(lNavEntities.First());
  if (!qiRepInst) return iPlace.Fail("!qiRepInst");
  hr = qiRepInst->GetRepReferenceInstanceOf(osrRepresentation);
  if ((S_OK != hr) || !osrRepresentation) return iPlace.Fail(iNoRepresentation);
  osrInstance = qiRepInst;
  return S_OK;
}

} // namespace

HRESULT ZORSoleRepresentation(const ZORIPLMNavReference& iReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                              ZOROmxSR<ZORIPLMNavRepReference>& osrRepresentation, const char* iMethod,
                              const char* iFile, int iLine)
{
  return SoleRepresentation(iReference, osrInstance, osrRepresentation,
                            ZOR_CONDITION_TEXT((S_OK != hr) || !osrNavRepReference), {iMethod, iFile, iLine});
}

HRESULT ZORLoadShapeForEdit(const ZORIPLMNavReference& iReference, const char* iMethod, const char* iFile, int iLine)
{
  const Place place{iMethod, iFile, iLine};
  ZOROmxSR<ZORIPLMNavRepInstance> srRepInst;
  ZOROmxSR<ZORIPLMNavRepReference> srNavRepReference;
  ZOR_TRY(SoleRepresentation(iReference, srRepInst, srNavRepReference,
                             ZOR_CONDITION_TEXT((S_OK != hr) || !srNavRepReference), place));
  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiPLMRepLoadMode(srNavRepReference);
  if (!qiPLMRepLoadMode) return place.Fail("!qiPLMRepLoadMode");
  int mode = 0;
  ZOR_TRY(qiPLMRepLoadMode->GetLoadMode(mode));
  if (mode != ZORLoadMode::Edit) ZOR_TRY(qiPLMRepLoadMode->SetLoadMode(ZORLoadMode::Edit));
  return S_OK;
}
