/*
 * Presents a port as the extremity of a branch and leads from it to the control point at that end.
 * SetData stores a weak link to the spline point. GetRepresentation follows the link and asks the
 * point for its control point, while GetData hands back the point itself.
 */
#include "ZOREPspSegmentExtremity.h"

#include "TIEZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspSegmentExtremity, ZORIEbmSegmentExtremity, DataExtension, "EngPort")
ZOR_ROW_BOA(ZOREPspSegmentExtremity, ZORIEbmSegmentExtremity)
ZOR_ROW_TIE(ZOREPspSegmentExtremity, ZORIFluPspEmulateEbm)

HRESULT ZOREPspSegmentExtremity::IsBranchExtremity(bool& obBranchExtremity) const
{
  obBranchExtremity = true;
  return S_OK;
}

HRESULT ZOREPspSegmentExtremity::GetRepresentation(ZOROmxSR<ZORBaseUnknown>& osrSpecExtremityRepresentation) const
{
  ZOR_RETURN_IF(osrSpecExtremityRepresentation, E_INVALIDARG);
  // No link yet is a normal answer; a link whose point has gone is a failure.
  if (!m_pRepresentationWR) return S_FALSE;
  const ZORBaseUnknown_var qiUnkn = m_pRepresentationWR.GetComponent();
  ZOR_RETURN_IF(!qiUnkn, E_FAIL);

  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(qiUnkn);
  if (!qiCache) return E_FAIL;
  osrSpecExtremityRepresentation = ZORBaseUnknown_var(qiCache->GetControlPoint());
  return osrSpecExtremityRepresentation ? S_OK : E_FAIL;
}

HRESULT ZOREPspSegmentExtremity::SetData(const IID& iIID, ZOROmxIter<ZORBaseUnknown> iObjects)
{
  ZOR_RETURN_IF(CLSID_ZORBaseUnknown != iIID, E_INVALIDARG);
  // One object is taken. An empty list fails and leaves the earlier link as it was.
  const ZORBaseUnknown_var qiUnkn = iObjects.Next();
  ZOR_RETURN_IF(!qiUnkn, E_FAIL);
  m_pRepresentationWR = qiUnkn;
  return S_OK;
}

ZOROmxIter<ZORBaseUnknown> ZOREPspSegmentExtremity::GetData(const IID& iIID) const
{
  ZOR_RETURN_IF(!m_pRepresentationWR, {});
  ZOR_RETURN_IF(CLSID_ZORBaseUnknown != iIID, {});
  const ZORBaseUnknown_var qiUnkn = m_pRepresentationWR.GetComponent();
  ZOR_RETURN_IF(!qiUnkn, {});
  return {qiUnkn};
}
