#include "ZORIFluRouteOcc.h"
#include "ZORIL3dRoute.h"
#include "ZORIYraRoute.h"
#include "ZORL3dServicesFactory.h"
#include "ZORRegistration.h"

// The route model's occurrence of a route, and the physical services' route, are not in this library yet. These
// stand for them, answering on every occurrence, so that the disciplines' conditions decide which ones are routes.

namespace {

class RouteOccurrenceStandIn : public ZORIFluRouteOcc {
  ZOR_DECLARE_CLASS(RouteOccurrenceStandIn);

  unsigned char IsFlexibleRoute() const override { return 0; }
  HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>&) const override { return E_NOTIMPL; }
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

namespace {

/// Lists what the layout services see at a route's two ends: a branch port, or another route's curve (no port).
class RouteStandIn : public ZORIYraRoute {
  ZOR_DECLARE_CLASS(RouteStandIn);

  HRESULT ListConnectedBranchPorts(ZORListPtrZORBaseUnknown& olRoutePoints, ZORListPtrZORBaseUnknown& olObjects,
                                   ZOROmxList<ZORIFluPortRef>* oplBranchPorts) override
  {
    olRoutePoints.RemoveAll();
    olObjects.RemoveAll();
    if (oplBranchPorts) oplBranchPorts->RemoveAll();
    const ZORIL3dRoute_var spRoute(this);
    ZOROmxSR<ZORIL3dConnection> srConnection;
    int count = 0;
    if (!spRoute || FAILED(spRoute->GetNumberOfNodes(count)) || count < 1) return E_FAIL;
    ZOR_TRY(ZORL3dServicesFactory::GetL3dConnection(srConnection));
    for (const int index : {1, count}) {
      ZORISpecObject_var spNode;
      spRoute->GetNode(index, spNode);
      ZORBaseUnknown_var spElement, spObject;
      int state = 0, kind = 0;
      srConnection->GetConnectedElement(GetImpl(), spNode, spElement, spObject, state, kind);
      if (kind != ZORL3dConnectionKind::BranchPortOfRoute && kind != ZORL3dConnectionKind::Curve) continue;
      ZORAppendRef(olRoutePoints, spNode);
      ZORAppendRef(olObjects, spObject);
      if (oplBranchPorts)
        oplBranchPorts->Append(kind == ZORL3dConnectionKind::Curve ? nullptr : ZORIFluPortRef_var(spElement));
    }
    return S_OK;
  }
};

ZOR_REGISTER_EXTENSION(RouteStandIn, ZORIYraRoute, "QLMOccurrence");

} // namespace
