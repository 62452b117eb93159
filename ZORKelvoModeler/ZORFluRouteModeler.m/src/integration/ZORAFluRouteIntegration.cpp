/*
 * Updates a route and its guide curve through the geometry that the navigation interface finds.
 * Update runs the geometric route first and then the insulation, if the object has that interface,
 * and turns a raised error into a message that names the route. UpdateGuideCurve updates just the
 * curve and tells of a failed update through a flag. An object without the navigation interface is
 * left alone with S_OK.
 */
#include "ZORAFluRouteIntegration.h"

#include "ZORError.h"
#include "ZORIAlias.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIYraAppObject.h"
#include "ZORKelvoModelerMessages.h"
#include "ZORRegistration.h"
#include "ZORYraSpecUpdate.h"

ZOR_IMPLEMENT_CLASS(ZORAFluRouteIntegration, ZORBaseUnknown)

ZORAFluRouteIntegration::ZORAFluRouteIntegration() = default;
ZORAFluRouteIntegration::~ZORAFluRouteIntegration() = default;

namespace {

/// The name that users know the object by; empty when it has none.
ZORUnicodeString GetAliasOf(const ZORBaseUnknown* ipObject)
{
  const ZORIAlias_var qiAlias(ipObject);
  return qiAlias ? qiAlias->GetAlias() : ZORUnicodeString();
}

} // namespace

HRESULT ZORAFluRouteIntegration::Update()
{
  // Read before the try block because the handler puts the name into its message.
  ZORUnicodeString uName;
  if (const ZOROmxQIPtr<ZORIYraAppObject> qiAppObject = this) {
    ZORIAlias_var spAlias;
    if (SUCCEEDED(qiAppObject->QueryBaseInterface(ZORIAlias::ClassId(), spAlias.VoidOut())) && spAlias)
      uName = spAlias->GetAlias();
  }
  try {
    HXMTkCompatCtx compatibility;
    const ZORIFluNavFromRefToChildren_var qiNavigation(this);
    if (!qiNavigation) return S_OK;
    ZORISpecObject_var spGeomRoute;
    // The result is not tested because an empty handle says enough: without a geometric route the
    // insulation step still runs.
    qiNavigation->GetGeomRoute(spGeomRoute);
    HRESULT hr = S_OK;
    if (spGeomRoute) {
      if (uName.IsEmpty()) uName = GetAliasOf(spGeomRoute);
      hr = ZORYraSpecUpdate::UpdateSP(spGeomRoute);
      if (FAILED(hr)) return hr;
    }
    if (const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulatedRoute = this) return qiInsulatedRoute->UpdateInsulations();
    return hr;
  } catch (const ZORError&) {
    ZORYraServInternalError error(ZORKelvoModelerMessages::RouteNotUpdated, {uName});
    error.SetInformationOnErrorType(3);
    ZORError::ZORCleanLastError();
    return ZORError::GetReturn(ZORError::Failure, &error);
  }
}

// E_FAIL means that the route, its layout interface or its curve was not found. S_OK with the flag
// at 1 means that the update failed or an error was raised, so a caller who needs to know must
// pass oError.
HRESULT ZORAFluRouteIntegration::UpdateGuideCurve(unsigned char* oError)
{
  if (oError) *oError = 0;
  try {
    HXMTkCompatCtx compatibility;
    const ZORIFluNavFromRefToChildren_var qiNavigation(this);
    if (!qiNavigation) return S_OK;
    ZORISpecObject_var spGeomRoute;
    if (FAILED(qiNavigation->GetGeomRoute(spGeomRoute)) || !spGeomRoute) return E_FAIL;
    const ZOROmxQIPtr<ZORIL3gGeomRoute> qiLayoutRoute(spGeomRoute);
    if (!qiLayoutRoute) return E_FAIL;
    ZORISpecObject_var spGuideCurve;
    if (FAILED(qiLayoutRoute->GetCurve(spGuideCurve)) || !spGuideCurve) return E_FAIL;
    // A failed update is told through the flag, as a raised error is.
    if (FAILED(ZORYraSpecUpdate::UpdateSP(spGuideCurve)) && oError) *oError = 1;
    return S_OK;
  } catch (const ZORError&) {
    if (oError) *oError = 1;
    return S_OK;
  }
}
