#pragma once

#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIsFlexibleRouteOcc.h"
#include "ZORRegistration.h"

// The route model's occurrence of a route is not in this library yet. This stands for it, answering on every
// occurrence, so that the disciplines' conditions decide which ones are routes. Include it in one source of a test
// program.

namespace {

class RouteOccurrenceStandIn : public ZORIFluRouteOcc {
  ZOR_DECLARE_CLASS(RouteOccurrenceStandIn);

  unsigned char IsFlexibleRoute() const override { return ZORIsFlexibleRouteOcc(GetImpl()) ? 1 : 0; }
  HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const override
  {
    const ZORIFluFlexibleRouteOcc_var spFlexible(this);
    return spFlexible ? spFlexible->GetFlexibleRouteReference(osrReference) : E_FAIL;
  }
  HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>&) const override { return E_NOTIMPL; }
  HRESULT Update() override { return E_NOTIMPL; }
  HRESULT GetPoint(ZORISpecObject_var&, const int&) override { return E_NOTIMPL; }
  HRESULT GetNumberOfPoints(int&) override { return E_NOTIMPL; }
  HRESULT GetAllPoints(ZORListValZORISpecObject_var&) override { return E_NOTIMPL; }
  HRESULT RemovePoints(const ZORRawCollint&) override { return E_NOTIMPL; }
  HRESULT ReplacePoint(ZORISpecObject_var, int, unsigned char) override { return E_NOTIMPL; }
  HRESULT GetDefaultRadius(double&) override { return E_NOTIMPL; }
  HRESULT GetPointRadius(double&, const int&) override { return E_NOTIMPL; }
  HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*&, const int&) override { return E_NOTIMPL; }
  HRESULT RemoveIsolatedExtRefNodeIfEmpty() override { return E_NOTIMPL; }
};

ZOR_REGISTER_EXTENSION(RouteOccurrenceStandIn, ZORIFluRouteOcc, "QLMOccurrence");

} // namespace
