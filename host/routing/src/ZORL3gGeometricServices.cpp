/*
 * Creates directional points for a route and answers questions about points, lines and sweeps.
 * CreateDirectionalPoint checks its inputs, makes a DirectionalPoint in the route's container,
 * defines it and updates it on request; Build then works out the place from the inputs, the length
 * and the side. The length goes in and out in millimetres but is kept as a parameter in metres.
 * The services model declares no fields, so its answers come from the objects passed in.
 */
#include "ZORBasicFeatures.h"
#include "ZORIEngSweep.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORRegistration.h"

namespace {

constexpr const char* DirectionalPointType = "L3gDirectionalPoint";

/// A point at some length from a reference point along a direction, or against it when reversed.
class DirectionalPoint : public ZORPointFeature, public ZORIL3gGeomDirectionalPoint {
public:
  DirectionalPoint() : ZORPointFeature(DirectionalPointType) {}
  // The virtual base ZORBaseUnknown has to be initialised here, by the most derived class. The
  // stored flag is given this as its owner, so that it is tied to the copy and not to the
  // original.
  DirectionalPoint(const DirectionalPoint& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORPointFeature(iOriginal), ZORIL3gGeomDirectionalPoint(),
        m_bReversed(this, iOriginal.m_bReversed)
  {}

  void Define(const ZORBaseUnknown* ipReference, const ZORBaseUnknown* ipDirection, double idLength, bool ibReversed)
  {
    SetInput("Reference", ipReference);
    SetInput("Direction", ipDirection);
    // A length of 250 is kept as 0.25. SetLength divides in the same way, so the two must change
    // together.
    AddParameter("Length", ZORKpx::LengthType, idLength / ZORMillimetresPerMetre);
    Store(m_bReversed, ibReversed);
  }

  HRESULT GetReferencePoint(ZOROmxSR<ZORISpecObject>& osrReferencePoint) const override
  {
    return ZORGive(Input("Reference"), osrReferencePoint);
  }
  HRESULT GetDirection(ZOROmxSR<ZORISpecObject>& osrDirection) const override
  {
    return ZORGive(Input("Direction"), osrDirection);
  }
  HRESULT GetLength(double& odLength) const override
  {
    odLength = Millimetres("Length");
    return S_OK;
  }
  // Changes the parameter alone and asks for no update of the point here.
  HRESULT SetLength(double idLength) override
  {
    ZORIKpxParm* pLength = Parameter("Length");
    return pLength ? pLength->Valuate(idLength / ZORMillimetresPerMetre) : E_FAIL;
  }
  HRESULT GetLengthParameter(ZOROmxSR<ZORIKpxParm>& osrLength) const override
  {
    return ZORGive(Parameter("Length"), osrLength);
  }

protected:
  ZORShape Build() override
  {
    // The sign carries the side: 250 with the reversed flag becomes -250, which puts the point on
    // the other side of the reference.
    const double dSigned = m_bReversed ? -Millimetres("Length") : Millimetres("Length");
    return RequiredPoint("Reference") + ZORMathVector(RequiredDirection("Direction")) * dSigned;
  }

private:
  ZORStored<bool> m_bReversed{this, "reversed"};
};

class ZORL3gGeometricServicesModel : public ZORIL3gGeometricServices {
  ZOR_DECLARE_CLASS(ZORL3gGeometricServicesModel);
  HRESULT CreateDirectionalPoint(ZORISpecObject* ipRoute, ZORISpecObject* ipReferencePoint, ZORISpecObject* ipDirection,
                                 double idLength, ZOROmxSR<ZORISpecObject>& osrPoint, bool ibReversed,
                                 int iUpdate) override
  {
    osrPoint = nullptr;
    ZORFeature* pRoute = ZORFeature::Of(ipRoute);
    // Refused before the point is created, so bad input leaves no new point in the container.
    if (!pRoute || !ZORFeature::Of(ipReferencePoint) || !ZORFeature::Of(ipDirection) || !ZORIsStorable(idLength))
      return E_INVALIDARG;
    ZORFeatureContainer* pContainer = pRoute->Container();
    if (!pContainer) return E_FAIL;

    // An element that gives a direction, such as a line or an axis, is held through a direction of its own.
    ZORIGSMDirection_var spDirection(ipDirection);
    if (!spDirection) {
      const ZORIGSMFactory_var spFactory(pContainer);
      spDirection = spFactory ? spFactory->CreateDirection(ipDirection) : nullptr;
      if (!spDirection) return E_INVALIDARG;
    }
    const ZOROmxSR<DirectionalPoint> srPoint = pContainer->Create<DirectionalPoint>(nullptr);
    srPoint->Define(ipReferencePoint, spDirection, idLength, ibReversed);
    // Define has to come first, since Build reads the inputs it sets. With iUpdate at 0 the point
    // is returned without an update, and the outcome of an update does not alter the return value.
    if (iUpdate) srPoint->TryUpdate();
    osrPoint = srPoint.Get();
    return S_OK;
  }

  bool IsPointOnPortVertex(const ZORBaseUnknown* ipPoint) const override
  {
    const ZORIL3gGeomDirectionalPoint_var spPoint(ipPoint);
    ZOROmxSR<ZORISpecObject> srReference;
    if (!spPoint || FAILED(spPoint->GetReferencePoint(srReference))) return false;
    // A directional point on a port point follows the route; only one on the port's own vertex belongs to the port.
    const ZOROmxQIPtr<ZORIMfBRep> qiVertex(srReference);
    return qiVertex && ZORAnswers<ZORIMfFvertex>(srReference) && ZORAnswers<ZORIMf3DAxisSystem>(qiVertex->GetOwner());
  }

  // An element that another feature still depends on is not deletable, nor is a feature of another
  // kind, even with no dependents.
  bool IsDeletableElement(const ZORBaseUnknown* ipFeature) const override
  {
    const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
    const bool bElement = ZORAnswers<ZORIGSMDirection>(ipFeature) || ZORAnswers<ZORIGSMLine>(ipFeature) ||
                          ZORAnswers<ZORIL3gGeomDirectionalPoint>(ipFeature);
    return pFeature && bElement && pFeature->Dependents().empty();
  }
  HRESULT GetLengthFromNode(const ZORBaseUnknown* ipRoute, const ZORMathPoint& iPoint, const ZORBaseUnknown* ipCurve,
                            int iNode, bool ibSigned, double& odLength) const override
  {
    odLength = 0.0;
    const ZORIL3dRoute_var spRoute(ipRoute);
    const ZORFeature* pCurve = ZORFeature::Of(ipCurve);
    ZORISpecObject_var spNode;
    if (!spRoute || !pCurve || FAILED(spRoute->GetNode(iNode, spNode))) return E_INVALIDARG;
    const ZORWire* pWire = ZORWireOf(pCurve->Result());
    const auto node = ZORPointOf(ZORFeature::Of(spNode)->Result());
    if (!pWire || !node) return E_FAIL;
    // Both places are projected on the curve and their lengths along it subtracted. With the point
    // at 1200 and the node at 500 the result is 700; swapped, it is -700 when signed and 700 when
    // not.
    const double length = pWire->Project(iPoint).length - pWire->Project(*node).length;
    odLength = ibSigned ? length : std::abs(length);
    return S_OK;
  }

  // A missing input is an answer, S_OK with false; E_INVALIDARG is kept for objects that are no
  // sweep.
  HRESULT IsSweepComplete(const ZORBaseUnknown* ipSweep, bool& obComplete) const override
  {
    obComplete = false;
    const ZORFeature* pSweep = ZORFeature::Of(ipSweep);
    if (!pSweep || !ZORAnswers<ZORIEngSweep>(ipSweep)) return E_INVALIDARG;
    obComplete = pSweep->Input(ZORL3gSweepNames::GuideCurve) && pSweep->Input(ZORL3gSweepNames::Section);
    return S_OK;
  }

  HRESULT GetAssociatedFeature(const ZORBaseUnknown* ipSweep, ZOROmxSR<ZORISpecObject>& osrFeature,
                               bool ibGuideCurve) const override
  {
    const ZORFeature* pSweep = ZORFeature::Of(ipSweep);
    if (!pSweep || !ZORAnswers<ZORIEngSweep>(ipSweep)) return E_INVALIDARG;
    // A sweep without a guide curve gives its section instead, even when the guide curve was asked
    // for.
    ZORFeature* pFeature = ibGuideCurve ? pSweep->Input(ZORL3gSweepNames::GuideCurve) : nullptr;
    return ZORGive(pFeature ? pFeature : pSweep->Input(ZORL3gSweepNames::Section), osrFeature);
  }
};

ZOR_IMPLEMENT_CLASS(ZORL3gGeometricServicesModel, ZORBaseUnknown)

} // namespace

ZOR_REGISTER_LATE_TYPE(DirectionalPointType, "GSMPoint");

HRESULT ZORL3gServicesFactory::CreateZORIL3gGeometricServices(ZOROmxSR<ZORIL3gGeometricServices>& osrServices)
{
  osrServices = ZORNew<ZORL3gGeometricServicesModel>();
  return S_OK;
}
