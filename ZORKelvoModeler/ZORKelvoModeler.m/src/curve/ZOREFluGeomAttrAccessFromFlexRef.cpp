/*
 * Answers geometry attribute requests on a flexible part by passing them to the same interface on
 * the curve of its route. Each request looks the curve up again, from the object to its route,
 * then to the route's curve, then to the curve's attribute access, so no state is kept between
 * calls. Two attributes get extra treatment: the build algorithm reads as a fixed text while a
 * custom curve is in use, and a minimum bend radius is checked against the reference before it is
 * written.
 */
#include "ZOREFluGeomAttrAccessFromFlexRef.h"

#include "ZORError.h"
#include "ZORFlexCurveMessages.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIKpxObject.h"
#include "ZORIKpxParmFactory.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORKpxObjectServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluGeomAttrAccessFromFlexRef, ZORIFluGeomAttributesAccess, CodeExtension,
                        "PCCMemQLMReference", "PCCMemPipFlexiblePipe", "PCCMemPiping_Flexible_Pipe",
                        "PCCMemHVAC_Flexible_Duct", "PCCMemHVACFlexibleDuct")
ZOR_ROW_BOA(ZOREFluGeomAttrAccessFromFlexRef, ZORIFluGeomAttributesAccess)

namespace {

constexpr const char* buildAlgorithm = "PspCrvBuildAlgorithm";
constexpr const char* minBendRadius = "PspCrvMinBendRadius";

// Every outcome of the comparison except Different counts as a match, which is looser than asking
// for one given result.
bool Matches(const ZORUnicodeString& iuText, const ZORUnicodeString& iuOther)
{
  return iuText.Compare(iuOther) != ZORUnicodeString::Different;
}

/// An interface of the object's application extension.
template <class T> ZOROmxSR<T> FromApplication(const ZORBaseUnknown* ipObject)
{
  // Stays null when the object has no application name or the application lacks the interface. The
  // query's return code is not looked at, so callers must test the pointer.
  ZOROmxSR<T> srInterface;
  const ZORIYraObject_var qiYraObject(ipObject);
  ZORUnicodeString uApplication;
  if (qiYraObject && SUCCEEDED(qiYraObject->GetApplication(uApplication)) && !uApplication.IsEmpty())
    qiYraObject->QueryApplExtension(uApplication, T::ClassId(), srInterface.VoidOut());
  return srInterface;
}

} // namespace

ZOREFluGeomAttrAccessFromFlexRef::ZOREFluGeomAttrAccessFromFlexRef() = default;

ZOREFluGeomAttrAccessFromFlexRef::~ZOREFluGeomAttrAccessFromFlexRef() = default;

HRESULT ZOREFluGeomAttrAccessFromFlexRef::_GetGeomRoute(ZORISpecObject_var& ospRoute)
{
  // The object's own navigation wins. If it exists but fails, its error is returned and the
  // application extension is not tried.
  if (const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation = this) return qiNavigation->GetGeomRoute(ospRoute);
  if (const auto srNavigation = FromApplication<ZORIFluNavFromRefToChildren>(this))
    return srNavigation->GetGeomRoute(ospRoute);
  return E_FAIL;
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::_GetFlexibleCurve(ZORISpecObject_var& ospCurve)
{
  try {
    [[maybe_unused]] const HXMTkCompatCtx context;
    ZORISpecObject_var spRoute;
    // The return code can be ignored: without a route the query below finds nothing and the curve
    // stays null. Success is judged by ospCurve alone, so callers must pass it in empty, as
    // m_GetCurveAccess does.
    _GetGeomRoute(spRoute);
    if (const ZOROmxQIPtr<ZORIL3gGeomRoute> qiLayoutRoute = spRoute) qiLayoutRoute->GetCurve(ospCurve);
    return ospCurve ? S_OK : E_FAIL;
  } catch (const ZORError&) {
    return E_FAIL;
  }
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::m_GetCurveAccess(ZORIFluGeomAttributesAccess_var& ospAccess)
{
  ZORISpecObject_var spCurve;
  // A missing curve ends here with E_FAIL, while a curve without the attribute interface gives
  // E_NOINTERFACE below.
  ZOR_TRY(_GetFlexibleCurve(spCurve));
  ospAccess = spCurve;
  return ospAccess ? S_OK : E_NOINTERFACE;
}

// With a reference radius of 0.5, a value of 0.3 is refused because 0.5 > 0.3, while 0.5 itself
// and anything larger pass.
HRESULT ZOREFluGeomAttrAccessFromFlexRef::_CheckMinBendRadius(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName)
{
  if (!Matches(iuName, minBendRadius)) return S_OK;
  if (!ispValue) return E_FAIL;
  ZOROmxSR<ZORIKpxParm> srReferenceRadius;
  const ZOROmxQIPtr<ZORIKpxObject> qiObject(this);
  // A reference radius that can't be read or isn't set refuses the write, instead of letting the
  // value through unchecked.
  if (FAILED(ZORKpxObjectAttrReadServices::GetValue(qiObject, "V_ReferenceBendRadius", srReferenceRadius)) ||
      !srReferenceRadius || !srReferenceRadius->IsSet())
    return E_FAIL;
  // Both are stored reals, metres.
  return srReferenceRadius->AsReal() > ispValue->AsReal() ? E_FAIL : S_OK;
}

unsigned char ZOREFluGeomAttrAccessFromFlexRef::IsGeometryLoaded()
{
  ZORIFluGeomAttributesAccess_var spAccess;
  return SUCCEEDED(m_GetCurveAccess(spAccess)) ? spAccess->IsGeometryLoaded() : 0;
}

unsigned char ZOREFluGeomAttrAccessFromFlexRef::IsReadOnly(const ZORUnicodeString& iuName)
{
  ZORIFluGeomAttributesAccess_var spAccess;
  // Also 0 when no curve is reached, so 0 does not promise that SetValue will succeed.
  return SUCCEEDED(m_GetCurveAccess(spAccess)) ? spAccess->IsReadOnly(iuName) : 0;
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::GetValue(ZORIKpxParm_var& ospValue, const ZORUnicodeString& iuName)
{
  if (Matches(iuName, buildAlgorithm)) {
    ZOROmxSR<ZORIFluFlexibleRouteReference> srRoute;
    // An occurrence leads to its route reference through its own interface. The application
    // extension is consulted only for an object that is not an occurrence but is a reference.
    if (const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiOccurrence = this)
      qiOccurrence->GetFlexibleRouteReference(srRoute);
    else if (ZOROmxQIPtr<ZORIPLMNavReference>(this))
      srRoute = FromApplication<ZORIFluFlexibleRouteReference>(this);
    unsigned char bCustom = 0;
    // A failure on this path is not an error: with no route, a failed call or no custom curve, the
    // request goes on to the curve like any other attribute.
    if (srRoute && SUCCEEDED(srRoute->IsCustomCurveUsed(bCustom)) && bCustom) {
      const ZORUnicodeString uText = ZORFlexCurveMessages::CustomCurveAlgorithm.Build();
      const ZORIKpxParmFactory_var spFactory = ZORParmDictionary::GetVolatileFactory();
      if (spFactory) ospValue = spFactory->CreateString(buildAlgorithm, uText);
      if (ospValue) return S_OK;
    }
  }
  ZORIFluGeomAttributesAccess_var spAccess;
  ZOR_TRY(m_GetCurveAccess(spAccess));
  return spAccess->GetValue(ospValue, iuName);
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::SetValue(ZORIKpxParm_var ispValue, const ZORUnicodeString& iuName)
{
  // Comes before the curve is looked up, so a refused radius leaves the curve untouched.
  ZOR_TRY(_CheckMinBendRadius(ispValue, iuName));
  ZORIFluGeomAttributesAccess_var spAccess;
  ZOR_TRY(m_GetCurveAccess(spAccess));
  return spAccess->SetValue(ispValue, iuName);
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::GetValueAtPoint(double& odValue, const ZORISpecObject_var& ispPoint,
                                                          const ZORUnicodeString& iuName)
{
  ZORIFluGeomAttributesAccess_var spAccess;
  ZOR_TRY(m_GetCurveAccess(spAccess));
  return spAccess->GetValueAtPoint(odValue, ispPoint, iuName);
}

HRESULT ZOREFluGeomAttrAccessFromFlexRef::SetValueAtPoint(double idValue, const ZORISpecObject_var& ispPoint,
                                                          const ZORUnicodeString& iuName)
{
  ZORIFluGeomAttributesAccess_var spAccess;
  ZOR_TRY(m_GetCurveAccess(spAccess));
  return spAccess->SetValueAtPoint(idValue, ispPoint, iuName);
}

ZORUnicodeString ZOREFluGeomAttrAccessFromFlexRef::GetNlsNameOfAttribute(const ZORUnicodeString& iuName)
{
  ZORIFluGeomAttributesAccess_var spAccess;
  // Without a curve the caller gets the name it passed in, so there is still something to display.
  return SUCCEEDED(m_GetCurveAccess(spAccess)) ? spAccess->GetNlsNameOfAttribute(iuName) : iuName;
}
