/*
 * Presents the straight length of a directional point feature as a live length parameter, and
 * finds the control point the feature is placed from. The constructor builds the parameter from
 * the feature; GetDirectionalLength first brings it in line with the feature, then subscribes to
 * it if that has not been done yet. From then on a change of the parameter reaches
 * m_OnLengthChanged, which writes the feature and marks it out of date. m_dSeenLength and m_bQuiet
 * keep the two directions apart.
 */
#include "ZOREPspCPFlexDirectionalPoint.h"

#include "ZOREbmConstants.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIParmEvents.h"
#include "ZORISpecObject.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPFlexDirectionalPoint, ZORIEbmCPFlexDirectionalPoint, DataExtension,
                        "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPFlexDirectionalPoint, ZORIEbmCPFlexDirectionalPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPFlexDirectionalPoint,
                  ZOREPspCPFlexDirectionalPoint::IsACPFlexDirectionalPoint)

ZOREPspCPFlexDirectionalPoint::ZOREPspCPFlexDirectionalPoint()
{
  // A constructor cannot report a failure: on these early returns m_srDirLength stays null, and
  // GetDirectionalLength answers E_UNEXPECTED.
  if (!ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>(m_GetRoutePointInternal())) return;
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  if (!spFactory) return;
  m_dSeenLength = m_ReadLength();
  // The feature counts in millimetres and the parameter in metres: 250 read from the feature is
  // shown as 0.25.
  m_srDirLength =
      spFactory->CreateLength(ZOREbm::Attr::ControlPt::StraightLength, m_dSeenLength / ZORMillimetresPerMetre);
}

ZOREPspCPFlexDirectionalPoint::~ZOREPspCPFlexDirectionalPoint()
{
  if (const ZORIParmEvents_var qiEvents(m_srDirLength); qiEvents) RemoveCallback(qiEvents, m_cookie);
}

int ZOREPspCPFlexDirectionalPoint::IsACPFlexDirectionalPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::FlexDirectionalPoint);
}

HRESULT ZOREPspCPFlexDirectionalPoint::GetReferencePoint(ZOROmxSR<ZORIEbmControlPoint>& osrReferencePoint) const
{
  ZOR_RETURN_IF(osrReferencePoint, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiDirPoint(m_GetRoutePointInternal());
  ZOR_RETURN_IF(!qiDirPoint, E_FAIL);
  ZOROmxSR<ZORISpecObject> srSpecPoint;
  qiDirPoint->GetReferencePoint(srSpecPoint);
  ZOR_RETURN_IF(!srSpecPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiRoutePtInt(srSpecPoint);
  ZOR_RETURN_IF(!qiRoutePtInt, E_FAIL);
  osrReferencePoint = qiRoutePtInt->GetControlPoint();
  ZOR_RETURN_IF(!osrReferencePoint, E_FAIL);
  return S_OK;
}

HRESULT ZOREPspCPFlexDirectionalPoint::GetDirectionalLength(ZOROmxSR<ZORIKpxParm>& osrZadParmDirLength)
{
  ZOR_RETURN_IF(osrZadParmDirLength, E_INVALIDARG);
  ZOR_RETURN_IF(!m_srDirLength, E_UNEXPECTED);

  // The feature may have moved since the parameter last showed it: an undo does not go through the parameter.
  if (const double dLength = m_ReadLength(); dLength != m_dSeenLength) {
    m_dSeenLength = dLength;
    // Without the flag, this valuation would come back through m_OnLengthChanged and write to the
    // feature the length just read from it. The former value is put back, not false, so that an
    // outer quiet section stays quiet.
    const bool bWasQuiet = std::exchange(m_bQuiet, true);
    m_srDirLength->Valuate(dLength / ZORMillimetresPerMetre);
    m_bQuiet = bWasQuiet;
  }
  osrZadParmDirLength = m_srDirLength;

  // A non-zero cookie means already subscribed, so repeated calls do not stack callbacks.
  if (m_cookie) return S_OK;
  if (const ZORIParmEvents_var qiEvents(m_srDirLength); qiEvents) {
    qiEvents->SetNotification(1);
    m_cookie = AddCallback(GetImpl(), qiEvents, qiEvents->ValueChanged(), &m_OnLengthChanged);
  }
  return S_OK;
}

void ZOREPspCPFlexDirectionalPoint::m_OnLengthChanged(ZORBaseUnknown* ipControlPoint, const ZORNotification&)
{
  const ZOROmxQIPtr<ZOREPspCPFlexDirectionalPoint> qiFacet(ipControlPoint);
  if (!qiFacet || qiFacet->m_bQuiet || !qiFacet->m_srDirLength) return;
  const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiDirPoint(qiFacet->m_GetRoutePointInternal());
  const ZORISpecObject_var qiSpec(qiDirPoint);
  if (!qiSpec) return;
  const ZORIKpxInst_var spValue = qiFacet->m_srDirLength->Value();
  if (!spValue) return;

  const double dLength = spValue->AsReal() * ZORMillimetresPerMetre;
  qiDirPoint->SetLength(dLength);
  // Read back instead of keeping dLength, so that the exact comparison in GetDirectionalLength is
  // made against what the feature really returns.
  qiFacet->m_dSeenLength = qiFacet->m_ReadLength();
  qiSpec->SetUpToDate(false);
}

ZOROmxSR<ZORIFluRoutePointInternal> ZOREPspCPFlexDirectionalPoint::m_GetRoutePointInternal() const
{
  return ZORFacetRoutePoint(this);
}

/// Millimetres; 0 when it cannot be read.
double ZOREPspCPFlexDirectionalPoint::m_ReadLength() const
{
  double dLength = 0.0;
  if (const ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint> qiDirPoint(m_GetRoutePointInternal()); qiDirPoint)
    qiDirPoint->GetLength(dLength);
  return dLength;
}
