/*
 * Finds the logical line and the spool that an occurrence belongs to. Both functions want a null
 * output pointer on entry and answer S_FALSE when there is simply nothing to find, so callers must
 * tell S_OK from mere success before they use the pointer.
 */
#include "ZORInstanceServices.h"

#include "ZORIYraGroups.h"
#include "ZORIYraLogical.h"
#include "ZORIYraPhysical.h"
#include "ZORL3dServicesFactory.h"
#include "ZORTrace.h"

namespace ZORInstanceServices {

HRESULT GetLogicalLine(const ZORBaseUnknown* ipOccurrence, ZORIYraLogicalLine*& opLine, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOR_RETURN_IF(opLine, E_INVALIDARG);
  ZOROmxSR<ZORIL3dProductServ> srService;
  HRESULT hr = ZORL3dServicesFactory::GetL3dProductServ(srService);
  ZOR_RETURN_IF(FAILED(hr) || !srService, E_FAIL);
  ZORBaseUnknown_var spLine;
  hr = srService->GetLogicalLine(ipOccurrence, spLine);
  // The service's own failure code goes back unchanged here, unlike the other failures, which
  // become E_FAIL.
  if (FAILED(hr)) return hr;
  if (hr == S_FALSE || !spLine) return S_FALSE;
  hr = HandOut(spLine, opLine);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT GetSpool(const ZORBaseUnknown* ipOccurrence, ZORIYraSpool*& opSpool, ZORTracePlace iCaller)
{
  ZOR_TRACE_AT_CALLER(iCaller);
  ZOR_RETURN_IF(opSpool, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIYraPhysical> qiPhysical(ipOccurrence);
  ZOR_RETURN_IF(!qiPhysical, E_FAIL);
  ZORBaseUnknown* pSpool = nullptr;
  HRESULT hr = qiPhysical->GetParentSpool(pSpool, nullptr);
  // Adopted before the result is tested, so the reference is released on each way out, including a
  // failure that still set the pointer.
  const ZOROmxSR<ZORBaseUnknown> srSpool = ZORAdopt(pSpool);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  if (!srSpool) return S_FALSE;
  hr = HandOut(srSpool, opSpool);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

} // namespace ZORInstanceServices
