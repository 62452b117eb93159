/*
 * Creates a branch on a segment of a route and publishes a port on it. Initialize must succeed
 * first, since it supplies the route and the reference that CreateBranchPort works on; SetOptions
 * may change the sense, squareness and updating, which otherwise keep their defaults.
 * CreateBranchPort converts points into offsets from a node, builds the geometry and then the
 * port, and SetPortAttributes fills in the port's values afterwards.
 */
#include "ZORFeature.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIType.h"
#include "ZORIYraCatalogue.h"
#include "ZORKnowledgeObject.h"
#include "ZORObject.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraPLMServices.h"

#include "ZORIYraBranchRoutingAlgo.h"

#include <algorithm>

namespace {

/// The type of port that the application of a product's discipline gives its parts; null when there is none.
ZOROmxSR<ZORIType> PartPortTypeOf(const ZORBaseUnknown* ipProduct)
{
  // Goes from discipline to application to port type; a failure at the first two steps returns the
  // still null type.
  ZORUnicodeString uApplication;
  ZORUnicodeString uType;
  ZOROmxSR<ZORIType> srType;
  const ZOROmxQIPtr<ZORIYraBaseType> qiDiscipline(ZORTypeObject(ZORDisciplineOf(ipProduct)));
  if (!qiDiscipline || FAILED(qiDiscipline->GetApplication(uApplication))) return srType;
  const ZOROmxQIPtr<ZORIYraAppTypes> qiApplication(ZORTypeObject(uApplication));
  if (qiApplication && SUCCEEDED(qiApplication->GetPartAndHolePortType(uType)))
    ZORYraPLMServices::RetrieveKnowledgeType(uType, srType);
  return srType;
}

class BranchRoutingAlgo : public ZORIYraBranchRoutingAlgo {
public:
  HRESULT Initialize(const ZORBaseUnknown* ipOccurrence) override
  {
    const auto qiReference = ZORReferenceOf(ipOccurrence);
    const ZORIL3dRoute_var spRoute(qiReference);
    if (!spRoute) return E_INVALIDARG;
    m_spReference = qiReference;
    m_spRoute = spRoute;
    return S_OK;
  }

  HRESULT SetOptions(const int& iSense, const bool& ibSquare, const int& iUpdate) override
  {
    m_sense = iSense;
    m_bSquare = ibSquare;
    // Only the value 1 asks for an update; any other number turns it off.
    m_bUpdate = iUpdate == 1;
    return S_OK;
  }

  HRESULT CreateBranchPort(const ZORMathPoint& iEnd, const int& iSegment, const ZORMathPoint& iBase,
                           const double& idOffsetLength, const ZORUnicodeString& iuName, int iHidden,
                           ZORBaseUnknown_var& ospPort) override
  {
    ospPort = nullptr;
    // A null route means that Initialize has not succeeded.
    if (!m_spRoute || iuName.IsEmpty()) return E_FAIL;
    ZORMathPoint start;
    ZORMathPoint end;
    ZORISpecObject_var spNode;
    ZORBaseUnknown_var spGeometry;
    // The node is the end that offsets are measured from: for segment 2, node 2 normally and node
    // 3 with a negative sense.
    if (FAILED(m_spRoute->GetSegmentEnds(nullptr, iSegment, start, end)) ||
        FAILED(m_spRoute->GetNode(m_sense < 0 ? iSegment + 1 : iSegment, spNode)))
      return E_INVALIDARG;
    ZOR_TRY(m_spRoute->GetGeomRoute(spGeometry));

    // A base point a little past an end of the segment still stands on it.
    const ZORMathLine segment(start, end);
    // The projection is held within the segment: on a length of 100, a base point at 103 counts as
    // 100 and one at -2 as 0.
    const double along = std::clamp((iBase - start) * segment.GetDirection(), 0.0, start.DistanceTo(end));
    const ZORMathPoint onCurve = segment.PointAt(along);
    const ZORMathVector direction = iEnd - iBase;
    const ZORMathVector lateral = iBase - onCurve;
    const ZORMathDirection side = direction.Across(segment.GetDirection());
    // The curve offset is signed along the segment's direction. On a length of 100 with the point
    // at 30, it is 30 from the start, or -70 from the end when the sense is negative.
    ZORL3gBranchPlacement placement{.spNode = spNode,
                                    .curveOffset = (onCurve - (m_sense < 0 ? end : start)) * segment.GetDirection(),
                                    .direction = direction,
                                    .offsetLength = idOffsetLength,
                                    .lateralOffset = lateral * (side ^ segment.GetDirection())};
    // Set only for a square branch; otherwise the placement keeps its default angle.
    if (m_bSquare) placement.angle = ZORPI / 2.0;

    ZOROmxSR<ZORIL3gGeomBranch> srBranch;
    ZOR_TRY(ZORL3gCreateBranch(ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry), placement, srBranch));
    ZORListValZORISpecObject_var lElements;
    srBranch->ListElements(lElements);

    ZOROmxSR<PLMIPublication> srPort;
    // The port is published on the last element that the branch lists.
    const HRESULT hr = ZOROmxQIPtr<PLMIPublications>(m_spReference)
                           ->CreatePort(PartPortTypeOf(m_spReference), iuName, lElements.Last(), srPort);
    if (FAILED(hr)) {
      // Takes the new geometry away again, so that a failed call leaves no branch without a port.
      ZORFeature::Of(srBranch)->Delete();
      return hr;
    }
    if (iHidden == 1) ZORYraGeometryServices::SetVisibility(srBranch, 0);
    if (m_bUpdate) ZORISpecObject_var(srBranch)->Update();
    ospPort = srPort.Get();
    return S_OK;
  }

  HRESULT SetPortAttributes(const ZORBaseUnknown* ipPort, const ZORUnicodeString& iuNominalSize,
                            double idOutsideDiameter, const ZORUnicodeString& iuEndStyle) override
  {
    const ZOROmxQIPtr<ZORIKpxObject> qiPort(ipPort);
    // Refused before anything is written, so that the port keeps all three.
    if (!qiPort || !ZORIsStorable(idOutsideDiameter)) return E_INVALIDARG;
    // An empty text or a diameter of 0.0 means "leave as it is", so this method cannot clear a
    // value.
    if (!iuNominalSize.IsEmpty()) ZOR_TRY(qiPort->SetValue("V_NominalSize", iuNominalSize));
    if (idOutsideDiameter != 0.0) ZOR_TRY(qiPort->SetValue("V_OutsideDiameter", idOutsideDiameter));
    if (!iuEndStyle.IsEmpty()) ZOR_TRY(qiPort->SetValue("V_EndStyle", iuEndStyle));
    return S_OK;
  }

private:
  ZORBaseUnknown_var m_spReference;
  ZORIL3dRoute_var m_spRoute;
  int m_sense = 1;
  bool m_bSquare = false;
  bool m_bUpdate = true;
};

} // namespace

HRESULT ZORYraFluidicAlgoFactory::GetBranchRouteAlgorithm(ZORBaseUnknown_var& ospAlgorithm)
{
  // Each call makes a new algorithm, so route and options are not shared between callers.
  ospAlgorithm = ZORNew<BranchRoutingAlgo>().Get();
  return S_OK;
}
