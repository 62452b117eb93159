#include "ZORIFluNavigation.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORConnectionStore.h"
#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIYraLogical.h"
#include "ZORImport.h"
#include "ZORRegistration.h"
#include "ZORYraPortServices.h"

#include <algorithm>

namespace {

bool IsRoute(const ZORBaseUnknown* ipProduct)
{
  return ZORAnswers<ZORIL3dRoute>(ipProduct);
}

/// A port's geometry, or null.
ZORBaseUnknown_var GeometryOf(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement)
{
  const ZORIPLMPort_var spPort(ipElement);
  if (!spPort) return ipElement;
  ZORBaseUnknown_var spGeometry;
  ZORYraPortServices::GetPortGeometry(ipProduct, spPort, spGeometry);
  return spGeometry;
}

/// The kind of an element of a product, as a connector.
int KindOf(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipElement)
{
  const ZORIL3dRoute_var spRoute(ipProduct);
  if (!spRoute) return ZORFluNavConnectorKind::Port;
  int index = 0;
  ZORISpecObject_var spNode;
  ZORBaseUnknown_var spGeometry;
  if (SUCCEEDED(
          ZORFluPortServices::GetExtremityNodeFromRouteExtremityPort(ipProduct, ipElement, index, spNode, spGeometry)))
    return ZORFluNavConnectorKind::RouteEnd;
  int count = 0;
  spRoute->GetNumberOfNodes(count);
  if (SUCCEEDED(spRoute->LocateNode(ipElement, index))) return index == 1 || index == count ? 2 : 4;
  return ZORFluNavConnectorKind::BranchPort;
}

/// The import of another route's curve on which a route's node sits, when the node is a point on it.
std::optional<ZORContextualLink> CurveBelow(const ZORBaseUnknown* ipNode)
{
  const ZORIGSMPointOnCurve_var spPoint(ipNode);
  ZORISpecObject_var spCurve;
  if (!spPoint || FAILED(spPoint->GetCurve(spCurve))) return std::nullopt;
  return ZORLinkOf(spCurve);
}

/// A route end that sits on a point of another route's curve: the route, its end node and that end's port.
struct CurveEnd {
  ZORBaseUnknown_var route, node, port;
  double length = 0.0;
};

/// The route ends that sit on the curve of a route, in their order along it. Read from the imports that show the
/// route's features, which the product model keeps beside each occurrence: the cost is that of the route's own
/// imports, and each is checked against the two ends of the route that holds it.
std::vector<CurveEnd> ListEndsOnCurve(const ZORBaseUnknown* ipRoute)
{
  std::vector<CurveEnd> ends;
  for (const ZORContextualLink& link : ZORListLinksTo(ipRoute)) {
    const ZORIL3dRoute_var spHolder(link.pointingProduct);
    ZORListValZORISpecObject_var lNodes;
    if (!spHolder || FAILED(spHolder->ListNodes(lNodes)) || lNodes.IsEmpty()) continue;
    for (const ZORISpecObject_var& spNode : {lNodes.First(), lNodes.Last()}) {
      const std::optional<ZORContextualLink> below = CurveBelow(spNode);
      if (!below || !ZORComCmp(below->import, link.import)) continue;
      CurveEnd end{link.pointingProduct, spNode, nullptr, 0.0};
      ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(link.pointingProduct, spNode, end.port);
      ZORIKpxParm_var spLength;
      if (SUCCEEDED(ZORIGSMPointOnCurve_var(spNode)->GetLength(spLength)) && spLength) end.length = spLength->AsReal();
      ends.push_back(std::move(end));
      if (lNodes.Size() == 1) break;
    }
  }
  std::ranges::stable_sort(ends, {}, &CurveEnd::length);
  return ends;
}

class ZORFluNavConnector : public ZORIFluNavConnector {
  ZOR_DECLARE_CLASS(ZORFluNavConnector);

public:
  ZORFluNavConnector() = default;
  /// The places of the connector: a route end is both its port and its node.
  ZORFluNavConnector(const ZORBaseUnknown* ipOwner, std::vector<ZORBaseUnknown_var> iElements, int iKind)
      : m_spOwner(ipOwner), m_elements(std::move(iElements)), m_kind(iKind)
  {}
  /// A point of a route's curve, where the end of another route sits.
  static ZOROmxSR<ZORFluNavConnector> OnCurve(const ZORBaseUnknown* ipRoute, const CurveEnd& iEnd)
  {
    auto srConnector = ZORNew<ZORFluNavConnector>(ipRoute, std::vector<ZORBaseUnknown_var>{iEnd.node},
                                                  ZORFluNavConnectorKind::CurvePoint);
    srConnector->m_spEndRoute = iEnd.route;
    srConnector->m_spEndPort = iEnd.port;
    return srConnector;
  }

  HRESULT ListConnectedConnectors(ZORFluNavConnectors& olConnectors) const override
  {
    olConnectors.clear();
    if (m_kind == ZORFluNavConnectorKind::CurvePoint) {
      olConnectors.push_back(
          ZORNew<ZORFluNavConnector>(m_spEndRoute, std::vector<ZORBaseUnknown_var>{m_spEndPort, m_elements.front()},
                                     ZORFluNavConnectorKind::RouteEnd));
      return S_OK;
    }
    for (const ZORBaseUnknown_var& spElement : m_elements) {
      if (!spElement) continue;
      for (const ZORConnectionView& view : ZORConnectionStore::ListAt({m_spOwner, spElement}))
        olConnectors.push_back(ZORNew<ZORFluNavConnector>(view.other.product,
                                                          std::vector<ZORBaseUnknown_var>{view.other.element},
                                                          KindOf(view.other.product, view.other.element)));
    }
    // A route end with nothing connected may sit on the curve of another route.
    if (olConnectors.empty() && m_kind == ZORFluNavConnectorKind::RouteEnd && m_elements.size() > 1)
      if (const std::optional<ZORContextualLink> link = CurveBelow(m_elements[1]))
        olConnectors.push_back(OnCurve(link->pointedProduct, {m_spOwner, m_elements[1], m_elements[0], 0.0}));
    return S_OK;
  }

  HRESULT GetOwner(ZORBaseUnknown_var& ospOwner) const override
  {
    ospOwner = m_spOwner;
    return S_OK;
  }

  int GetKind() const override { return m_kind; }

  HRESULT GetRepresentation(bool, ZORFluNavConnectorRep& oRepresentation) const override
  {
    const ZORBaseUnknown_var spElement = m_elements.empty() ? nullptr : m_elements.front();
    // A route end on another's curve is shown by its point there.
    const bool bOnCurve =
        m_kind == ZORFluNavConnectorKind::RouteEnd && m_elements.size() > 1 && CurveBelow(m_elements[1]);
    oRepresentation =
        ZORFluNavConnectorRep(m_spOwner, spElement, bOnCurve ? m_elements[1] : GeometryOf(m_spOwner, spElement));
    return S_OK;
  }

private:
  ZORBaseUnknown_var m_spOwner;
  std::vector<ZORBaseUnknown_var> m_elements;
  int m_kind = ZORFluNavConnectorKind::Port;
  /// On a curve point: the route whose end sits there, and that end's port.
  ZORBaseUnknown_var m_spEndRoute, m_spEndPort;
};

ZOR_IMPLEMENT_CLASS(ZORFluNavConnector, ZORIFluNavConnector)

class ZORFluNavigation : public ZORIFluNavigation {
  ZOR_DECLARE_CLASS(ZORFluNavigation);

public:
  HRESULT Navigate(const std::vector<ZOROmxSR<ZORIPLMNavOccurrence>>& ilOccurrences) override
  {
    m_occurrences.insert(m_occurrences.end(), ilOccurrences.begin(), ilOccurrences.end());
    return S_OK;
  }

  int GetNumberOfNavigated() const override { return static_cast<int>(m_occurrences.size()); }

private:
  std::vector<ZOROmxSR<ZORIPLMNavOccurrence>> m_occurrences;
};

ZOR_IMPLEMENT_CLASS(ZORFluNavigation, ZORIFluNavigation)

class ZOREFluNavRoute : public ZORIFluNavRoute {
  ZOR_DECLARE_CLASS(ZOREFluNavRoute);

  /// The first end, the ports between the ends in port order, the points of the curve on which other routes end, the
  /// last end.
  HRESULT ListConnectors(ZORFluNavConnectors& olConnectors) const override
  {
    olConnectors.clear();
    const ZORBaseUnknown* pRoute = GetImpl();
    const ZORIL3dRoute_var spRoute(pRoute);
    ZORListValZORISpecObject_var lNodes;
    if (!spRoute || FAILED(spRoute->ListNodes(lNodes)) || lNodes.IsEmpty()) return E_FAIL;

    ZORBaseUnknown_var spFirstPort, spLastPort;
    ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(pRoute, lNodes.First(), spFirstPort);
    ZORFluPortServices::GetExtremityPortFromRouteExtremityNode(pRoute, lNodes.Last(), spLastPort);
    const auto end = [&](const ZORBaseUnknown_var& ispPort, const ZORBaseUnknown* ipNode) {
      olConnectors.push_back(ZORNew<ZORFluNavConnector>(pRoute, std::vector<ZORBaseUnknown_var>{ispPort, ipNode},
                                                        ZORFluNavConnectorKind::RouteEnd));
    };
    end(spFirstPort, lNodes.First());
    ZORListValZORBaseUnknown_var lPorts;
    ZORYraPortServices::ListPorts(pRoute, lPorts);
    for (const ZORBaseUnknown_var& spPort : lPorts)
      if (!ZORComCmp(spPort, spFirstPort) && !ZORComCmp(spPort, spLastPort))
        olConnectors.push_back(ZORNew<ZORFluNavConnector>(pRoute, std::vector<ZORBaseUnknown_var>{spPort},
                                                          ZORFluNavConnectorKind::BranchPort));
    for (const CurveEnd& curveEnd : ListEndsOnCurve(pRoute))
      olConnectors.push_back(ZORFluNavConnector::OnCurve(pRoute, curveEnd));
    if (lNodes.Size() > 1) end(spLastPort, lNodes.Last());
    return S_OK;
  }
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluNavRoute, ZORIFluNavRoute, CodeExtension, "QLMOccurrence")
ZOR_REGISTER_INTERFACE(ZORIFluNavRoute, ZOREFluNavRoute);

class ZOREFluNavPart : public ZORIFluNavPart {
  ZOR_DECLARE_CLASS(ZOREFluNavPart);

  HRESULT ListConnectors(ZORFluNavConnectors& olConnectors) const override
  {
    olConnectors.clear();
    ZORListValZORBaseUnknown_var lPorts;
    ZORYraPortServices::ListPorts(GetImpl(), lPorts);
    for (const ZORBaseUnknown_var& spPort : lPorts)
      olConnectors.push_back(
          ZORNew<ZORFluNavConnector>(GetImpl(), std::vector<ZORBaseUnknown_var>{spPort}, ZORFluNavConnectorKind::Port));
    return S_OK;
  }

  HRESULT GetNavigation(ZOROmxSR<ZORIFluNavigation>& osrNavigation) const override
  {
    osrNavigation = ZORNew<ZORFluNavigation>();
    return S_OK;
  }
};

ZOR_IMPLEMENT_EXTENSION(ZOREFluNavPart, ZORIFluNavPart, CodeExtension, "QLMOccurrence")
ZOR_REGISTER_INTERFACE(ZORIFluNavPart, ZOREFluNavPart);

int IsRouteOccurrence(ZORBaseUnknown* ipObject, const IID&)
{
  return IsRoute(ipObject);
}

int IsPartOccurrence(ZORBaseUnknown* ipObject, const IID&)
{
  return !IsRoute(ipObject) && !ZORAnswers<ZORILogEntity>(ipObject);
}

ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIFluNavRoute, IsRouteOccurrence);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIFluNavPart, IsPartOccurrence);

} // namespace

ZORFluNavConnectorRep::ZORFluNavConnectorRep(const ZORBaseUnknown* ipOwner, const ZORBaseUnknown* ipElement,
                                             const ZORBaseUnknown* ipGeometry)
    : m_spOwner(ipOwner), m_spElement(ipElement), m_spGeometry(ipGeometry)
{}

HRESULT ZORFluNavConnectorRep::GetPortVOD(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const
{
  osrDescriptor = m_spElement ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m_spOwner, m_spElement) : nullptr;
  return osrDescriptor ? S_OK : E_FAIL;
}

HRESULT ZORFluNavConnectorRep::GetGeometryVOD(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const
{
  osrDescriptor = m_spGeometry ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(m_spOwner, m_spGeometry) : nullptr;
  return osrDescriptor ? S_OK : E_FAIL;
}
