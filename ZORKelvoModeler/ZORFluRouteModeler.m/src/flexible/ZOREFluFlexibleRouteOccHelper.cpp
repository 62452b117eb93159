/*
 * Answers questions about the control points of a flexible pipe or duct occurrence, mostly by
 * passing them on to the helper of the reference it is an instance of. The plain queries fetch
 * that helper anew through m_GetRefHelper, so no state is kept between calls. Positions come back
 * in the reference's local axes and are turned into global ones here. The connection test is
 * worked out on the occurrence itself: it validates the point, looks at its element type, then at
 * whether it is an end, and only then searches the connected ports.
 */
#include "ZOREFluFlexibleRouteOccHelper.h"

#include "ZOREbmConstants.h"
#include "ZORICluSelectPort.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteReferenceHelper.h"
#include "ZORIKpxParm.h"
#include "ZORIYraConnectable.h"
#include "ZORIYraInsulation.h"
#include "ZORKelvoModule.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluFlexibleRouteOccHelper, ZORIFluFlexibleRouteOccHelper, CodeExtension, "QLMOccurrence",
                        "Piping_Pipe_Occurrence", "HVAC_Duct_Occurrence")
ZOR_ROW_BOA(ZOREFluFlexibleRouteOccHelper, ZORIFluFlexibleRouteOccHelper)

namespace {

namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;

/// The ends of a route, as the port selection numbers them.
constexpr int startPortIndex = 1;
constexpr int endPortIndex = 2;

} // namespace

ZOREFluFlexibleRouteOccHelper::ZOREFluFlexibleRouteOccHelper() = default;

ZOREFluFlexibleRouteOccHelper::~ZOREFluFlexibleRouteOccHelper() = default;

// Goes from the occurrence to its reference, then asks that reference for its helper interface.
// Whatever step breaks, the caller gets E_FAIL, and osrHelper is assigned only once the last step
// has succeeded.
HRESULT ZOREFluFlexibleRouteOccHelper::m_GetRefHelper(ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper>& osrHelper) const
{
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexibleRouteOcc(this);
  ZOR_RETURN_IF(!qiFlexibleRouteOcc, E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  const HRESULT hr = qiFlexibleRouteOcc->GetFlexibleRouteReference(srFlexibleRouteRef);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexibleRouteRef, E_FAIL);
  const ZOROmxQIPtr<ZORIFluFlexibleRouteReferenceHelper> qiFlexRefHelper(srFlexibleRouteRef);
  ZOR_RETURN_IF(!qiFlexRefHelper, E_FAIL);
  osrHelper = qiFlexRefHelper.Get();
  return S_OK;
}

// A helper that cannot be reached gives 0, so a caller cannot tell that case from a route without
// control points.
int ZOREFluFlexibleRouteOccHelper::SizeControlPoints()
{
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srFlexRefHelper;
  const HRESULT hr = m_GetRefHelper(srFlexRefHelper);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRefHelper, 0);
  return srFlexRefHelper->SizeControlPoints();
}

HRESULT ZOREFluFlexibleRouteOccHelper::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srFlexRefHelper;
  const HRESULT hr = m_GetRefHelper(srFlexRefHelper);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRefHelper, E_FAIL);
  return srFlexRefHelper->GetControlPoints(olControlPoints);
}

// E_FAIL cast to int is -2147467259, so a caller must test for a negative result before using the
// value as an index.
int ZOREFluFlexibleRouteOccHelper::GetControlPointIndex(const ZORIEbmControlPoint* ipCP) const
{
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srFlexRefHelper;
  const HRESULT hr = m_GetRefHelper(srFlexRefHelper);
  // Kept for callers: the failure is told through the index itself.
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRefHelper, static_cast<int>(E_FAIL));
  return srFlexRefHelper->GetControlPointIndex(ipCP);
}

HRESULT ZOREFluFlexibleRouteOccHelper::IsExtremityCP(ZORIEbmControlPoint* ipCP, unsigned char& oIsStart,
                                                     unsigned char& oIsEnd) const
{
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srFlexRefHelper;
  const HRESULT hr = m_GetRefHelper(srFlexRefHelper);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRefHelper, E_FAIL);
  return srFlexRefHelper->IsExtremityCP(ipCP, oIsStart, oIsEnd);
}

// The list must come in empty, or the call fails before anything is read. Points are appended in
// the order the reference gives them, and a failed conversion ends the call with the points
// converted so far still in the list.
HRESULT ZOREFluFlexibleRouteOccHelper::GetControlPointsPosition(ZORListValZORMathPoint& oListControlPointPosition)
{
  ZOR_RETURN_IF(oListControlPointPosition.Size(), E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReferenceHelper> srFlexRefHelper;
  HRESULT hr = m_GetRefHelper(srFlexRefHelper);
  // Without the reference's helper there are no positions to give: a failure, not an empty success.
  ZOR_RETURN_IF(FAILED(hr) || !srFlexRefHelper, E_FAIL);
  ZORListValZORMathPoint lLocal;
  hr = srFlexRefHelper->GetControlPointsPosition(lLocal);
  ZOR_RETURN_IF(FAILED(hr), hr);

  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexibleRouteOcc(this);
  ZOR_RETURN_IF(!qiFlexibleRouteOcc, E_FAIL);
  for (const ZORMathPoint& local : lLocal) {
    ZORMathPoint global;
    if (FAILED(ZORYraGeometryServices::ConvertLocalToGlobal(local, qiFlexibleRouteOcc, global))) return E_FAIL;
    oListControlPointPosition.Append(global);
  }
  // A reference that answers with success but no points is also told as a failure, so S_OK means
  // at least one position.
  return oListControlPointPosition.IsEmpty() ? E_FAIL : S_OK;
}

// Collects the places in ilPorts that stand for one end of the route. Places count from 1, as the
// lists do, and one port can fill several of them. S_OK with an empty olPlaces means that the end
// has no connected port.
HRESULT ZOREFluFlexibleRouteOccHelper::m_FindEndPort(const ZORIEbmControlPoint* ipCP, bool ibStart,
                                                     const ZORListPtrZORBaseUnknown& ilPorts,
                                                     ZORList<int>& olPlaces) const
{
  ZOR_TRACE_AS("ZOREFluFlexibleRouteOccHelper::IsConnected");
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOcc> qiFlexibleRouteOcc(this);
  ZOR_RETURN_IF(!qiFlexibleRouteOcc, E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  HRESULT hr = qiFlexibleRouteOcc->GetFlexibleRouteReference(srFlexibleRouteRef);
  ZOR_RETURN_IF(FAILED(hr) || !srFlexibleRouteRef, E_FAIL);

  const auto placesOf = [&](const ZORBaseUnknown* ipPort) {
    for (int i = 1; i <= ilPorts.Size(); ++i)
      if (ilPorts[i] && S_OK == ilPorts[i]->IsEqual(ipPort)) olPlaces.Append(i);
  };
  // In the newer model the port is picked by the end's number, and the control point itself is not
  // consulted. A legacy route has to match the point against the ports.
  if (srFlexibleRouteRef->IsEbmData()) {
    const ZOROmxQIPtr<ZORICluSelectPort> qiSelectPort(this);
    ZOR_RETURN_IF(!qiSelectPort, E_FAIL);
    ZOROmxSR<ZORIL3dPort> srL3dPort;
    ZOROmxSR<ZORIPLMPort> srPLMPort;
    hr = qiSelectPort->GetSelectedPort(ibStart ? startPortIndex : endPortIndex, srL3dPort, srPLMPort);
    ZOR_RETURN_IF(FAILED(hr) || !srL3dPort || !srPLMPort, E_FAIL);
    const ZOROmxQIPtr<ZORBaseUnknown> qiBUPLMPort(srPLMPort);
    ZOR_RETURN_IF(!qiBUPLMPort, E_FAIL);
    placesOf(qiBUPLMPort);
    return S_OK;
  }
  const ZOROmxQIPtr<ZORBaseUnknown> qiControlPoint(ipCP);
  ZOR_RETURN_IF(!qiControlPoint, E_FAIL);
  placesOf(qiControlPoint);
  // The control point may itself be the port. Only when it matches nothing is the feature behind
  // it tried.
  if (!olPlaces.IsEmpty()) return S_OK;
  ZOROmxSR<ZORBaseUnknown> qiFeatureUnk;
  hr = ipCP->GetFeature(qiFeatureUnk);
  // When GetFeature succeeds without giving a feature, its success code is returned with no
  // places, which IsConnected reads as not connected.
  ZOR_RETURN_IF(FAILED(hr) || !qiFeatureUnk, hr);
  placesOf(qiFeatureUnk);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteOccHelper::IsConnected(const ZOROmxSR<ZORIEbmControlPoint>& iSrControlPoint,
                                                   unsigned char& oIsConnected)
{
  // Kept for callers: asking switches the whole process to the new flexible model and leaves it so.
  ZORYraNewFlexMigration::SetVariableStatus(true);
  // Cleared before the first check, so each early exit, failed or not, leaves a defined "not
  // connected".
  oIsConnected = 0;
  ZOR_RETURN_IF(!iSrControlPoint, E_INVALIDARG);

  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  if (FAILED(GetControlPoints(lControlPoints)) || lControlPoints.Size() < 2) return E_FAIL;
  const ZOROmxBaseSet setControlPoint(lControlPoints);
  // The set keeps one entry per object, so a smaller set reveals a point listed twice: three
  // entries with one repeated give a set of 2 against a list of 3, and the call fails.
  ZOR_RETURN_IF(setControlPoint.Size() != lControlPoints.Size(), E_FAIL);
  const bool srCP = setControlPoint.Contains(iSrControlPoint);
  ZOR_RETURN_IF(!srCP, E_FAIL);

  ZOROmxSR<ZORIEbmRoutingElement> srRoutingElement;
  HRESULT hr = iSrControlPoint->GetRoutingElement(srRoutingElement);
  ZOR_RETURN_IF(FAILED(hr) || !srRoutingElement, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srKpxParmRoutingElementType;
  hr = srRoutingElement->GetType(srKpxParmRoutingElementType);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmRoutingElementType, E_FAIL);
  const ZORIKpxInst_var srKpxInst = srKpxParmRoutingElementType->Value();
  ZOR_RETURN_IF(!srKpxInst, E_FAIL);
  const ZORUnicodeString uType = srKpxParmRoutingElementType->AsString();
  // Ports, hole ports and supports hold their control points.
  if (uType != REType::MathPoint && uType != REType::Point) {
    oIsConnected = 1;
    return S_OK;
  }

  unsigned char bIsStart = 0, bIsEnd = 0;
  hr = IsExtremityCP(iSrControlPoint, bIsStart, bIsEnd);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // A plain point between the ends has no port to be connected through, so the answer stays 0 with
  // success.
  if (!bIsStart && !bIsEnd) return S_OK;

  const ZOROmxQIPtr<ZORIYraConnectable> qiYraConnectable(GetImpl());
  ZOR_RETURN_IF(!qiYraConnectable, E_FAIL);
  ZOROwningList<> lThisPorts, lOtherCtbls, lOtherPorts;
  ZOR_TRY(qiYraConnectable->ListConnectedObjectsWithContext(lThisPorts, lOtherCtbls, lOtherPorts, 1));
  const int nThisPorts = lThisPorts.Size(), nOtherCtbls = lOtherCtbls.Size(), nOtherPorts = lOtherPorts.Size();
  // No connection at all is a normal answer and must be tested before the sizes are compared.
  if (nThisPorts == 0) return S_OK;
  // The three lists are parallel: entry i of each describes the same connection. The loop below
  // relies on this when it uses a place found in lThisPorts to index lOtherCtbls.
  ZOR_RETURN_IF(nThisPorts != nOtherCtbls || nThisPorts != nOtherPorts, E_FAIL);

  // A port can hold an insulation and a part at once: any connection that is no insulation counts.
  ZORList<int> lPlaces;
  ZOR_TRY(m_FindEndPort(iSrControlPoint, bIsStart, lThisPorts, lPlaces));
  // If the end's port stands at places 1 and 3, with an insulation at 1 and a pipe at 3, place 3
  // sets the flag. With the insulation alone it stays 0.
  for (const int place : lPlaces)
    if (!ZOROmxQIPtr<ZORIYraInsulation>(lOtherCtbls[place])) oIsConnected = 1;
  return S_OK;
}
