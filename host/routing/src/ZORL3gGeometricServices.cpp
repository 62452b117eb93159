#include "ZORBasicFeatures.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORRegistration.h"

namespace {

constexpr const char* DirectionalPointType = "L3gDirectionalPoint";

/// A point at some length from a reference point along a direction, or against it when reversed.
class DirectionalPoint : public ZORPointFeature, public ZORIL3gGeomDirectionalPoint {
public:
  DirectionalPoint() : ZORPointFeature(DirectionalPointType) {}

  void Define(const ZORBaseUnknown* ipReference, const ZORBaseUnknown* ipDirection, double idLength, bool ibReversed)
  {
    SetInput("Reference", ipReference);
    SetInput("Direction", ipDirection);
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
    const double dSigned = m_bReversed ? -Millimetres("Length") : Millimetres("Length");
    return RequiredPoint("Reference") + ZORMathVector(RequiredDirection("Direction")) * dSigned;
  }

private:
  bool m_bReversed = false;
};

class ZORL3gGeometricServicesModel : public ZORIL3gGeometricServices {
  ZOR_DECLARE_CLASS(ZORL3gGeometricServicesModel);
  HRESULT CreateDirectionalPoint(ZORISpecObject* ipRoute, ZORISpecObject* ipReferencePoint,
                                 ZORISpecObject* ipDirection, double idLength, ZOROmxSR<ZORISpecObject>& osrPoint,
                                 bool ibReversed, int iUpdate) override
  {
    osrPoint = nullptr;
    ZORFeature* pRoute = ZORFeature::Of(ipRoute);
    if (!pRoute || !ZORFeature::Of(ipReferencePoint) || !ZORFeature::Of(ipDirection) || !std::isfinite(idLength))
      return E_INVALIDARG;
    ZORFeatureContainer* pContainer = pRoute->Container();
    if (!pContainer) return E_FAIL;

    const ZOROmxSR<DirectionalPoint> srPoint = pContainer->Create<DirectionalPoint>(nullptr);
    srPoint->Define(ipReferencePoint, ipDirection, idLength, ibReversed);
    if (iUpdate) srPoint->TryUpdate();
    osrPoint = srPoint.Get();
    return S_OK;
  }

  bool IsPointOnPortVertex(const ZORBaseUnknown*) const override { return false; }
  bool IsDeletableElement(const ZORBaseUnknown*) const override { return false; }
  HRESULT GetLengthFromNode(const ZORBaseUnknown*, const ZORMathPoint&, const ZORBaseUnknown*, int, bool,
                            double&) const override
  {
    return E_NOTIMPL;
  }
  HRESULT IsSweepComplete(const ZORBaseUnknown*, bool&) const override { return E_NOTIMPL; }
  HRESULT GetAssociatedFeature(const ZORBaseUnknown*, ZOROmxSR<ZORISpecObject>&, bool) const override
  {
    return E_NOTIMPL;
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
