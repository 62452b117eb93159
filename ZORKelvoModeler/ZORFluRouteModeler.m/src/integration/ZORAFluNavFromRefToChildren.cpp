/*
 * Finds the geometric route of a route object by asking its physical reference for the main sweep,
 * and from that sweep the route's one curve. The public getters go through m_GetCachedGeomRoute,
 * which holds the sweep by a weak reference and looks it up again once that reference is empty.
 * The two curve getters share m_GetCurve and differ just in the kind of curve they accept.
 */
#include "ZORAFluNavFromRefToChildren.h"

#include "ZORIFlexCurveParameter.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORISpecObject.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraPhysReference.h"
#include "ZORKelvoTexts.h"

ZORAFluNavFromRefToChildren::ZORAFluNavFromRefToChildren() = default;

ZORAFluNavFromRefToChildren::~ZORAFluNavFromRefToChildren() = default;

HRESULT ZORAFluNavFromRefToChildren::m_GetGeomRouteFeature(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute)
{
  const ZOROmxQIPtr<ZORIYraAppObject> qiAppObject(this);
  if (!qiAppObject) return E_FAIL;
  ZOROmxSR<ZORIYraPhysReference> srPhysReference;
  if (FAILED(qiAppObject->QueryBaseInterface(ZORIYraPhysReference::ClassId(), srPhysReference.VoidOut())) ||
      !srPhysReference)
    return E_FAIL;
  ZOROmxSR<ZORISpecObject> srFeature;
  if (FAILED(srPhysReference->GetGeomObjectByName({}, ZORKelvoTexts::MainSweep, srFeature)) || !srFeature)
    return E_FAIL;
  osrGeomRoute = ZOROmxQIPtr<ZORBaseUnknown>(srFeature).Get();
  return osrGeomRoute ? S_OK : E_FAIL;
}

ZOROmxSR<ZORBaseUnknown> ZORAFluNavFromRefToChildren::m_GetCachedGeomRoute()
{
  // The weak reference does not keep the sweep alive. A sweep that has gone is looked up afresh,
  // and a failed lookup leaves the cache empty for the next call to try again.
  if (const ZORBaseUnknown_var spCached = m_pGeomRouteWR.GetComponent()) return spCached.Get();
  m_pGeomRouteWR = ZORSysWeakRef();
  ZOROmxSR<ZORBaseUnknown> srFeature;
  if (SUCCEEDED(m_GetGeomRouteFeature(srFeature)) && srFeature) m_pGeomRouteWR = srFeature->GetImpl();
  return srFeature;
}

HRESULT ZORAFluNavFromRefToChildren::GetGeomRoute(ZOROmxSR<ZORBaseUnknown>& osrGeomRoute)
{
  // A handle set on entry is no answer: only a sweep found now is.
  const ZOROmxSR<ZORBaseUnknown> srFeature = m_GetCachedGeomRoute();
  if (!srFeature) return E_FAIL;
  osrGeomRoute = srFeature;
  return S_OK;
}

// Unlike the other overload, this one overwrites the handle even on failure, leaving it null.
HRESULT ZORAFluNavFromRefToChildren::GetGeomRoute(ZORISpecObject_var& ospGeomRoute)
{
  ospGeomRoute = m_GetCachedGeomRoute().Get();
  return ospGeomRoute ? S_OK : E_FAIL;
}

HRESULT ZORAFluNavFromRefToChildren::m_GetCurve(bool ibFlexible, ZOROmxSR<ZORBaseUnknown>& osrCurve)
{
  const ZOROmxSR<ZORBaseUnknown> srFeature = m_GetCachedGeomRoute();
  if (!srFeature) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiLayoutRoute(srFeature);
  // A sweep that is no layout route has no curve to give, which counts as success: callers must
  // test the curve as well as the result.
  if (!qiLayoutRoute) return S_OK;
  ZORISpecObject_var spCurve;
  const HRESULT hr = qiLayoutRoute->GetCurve(spCurve);
  // The layout route has one curve: flexible curves answer their parameters, canonic ones do not.
  const bool bFlexible = static_cast<bool>(ZOROmxQIPtr<ZORIFlexCurveParameter>(spCurve));
  // A curve of the other kind leaves osrCurve as it came in, while the result is still that of
  // GetCurve.
  if (spCurve && bFlexible == ibFlexible) osrCurve = ZOROmxQIPtr<ZORBaseUnknown>(spCurve).Get();
  return hr;
}

HRESULT ZORAFluNavFromRefToChildren::GetGeomRouteFlexCurve(ZOROmxSR<ZORBaseUnknown>& osrFlexCurve)
{
  return m_GetCurve(true, osrFlexCurve);
}

HRESULT ZORAFluNavFromRefToChildren::GetGeomRouteCanonicCurve(ZOROmxSR<ZORBaseUnknown>& osrCanonicCurve)
{
  return m_GetCurve(false, osrCanonicCurve);
}
