#include "ZORYraProdLinkServices.h"

#include "ZORConnectionStore.h"
#include "ZORFluPortServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIYraCatalogue.h"
#include "ZORImport.h"
#include "ZORObject.h"
#include "ZORRepresentation.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

namespace {

/// A connection made from a route is stored at the route's node. At an end node it is also a connection of the port
/// that stands there, and is shown by that port.
ZORConnectionEnd ShownByPort(const ZORConnectionEnd& iEnd)
{
  if (ZORBaseUnknown_var spPort = ZORFluPortServices::PortAtEndNode(iEnd.product, iEnd.element))
    return {iEnd.product, spPort};
  return iEnd;
}

/// The stored connections at a port, with those made at the route's end node where it stands, each other end shown
/// by its port where it has one.
std::vector<ZORConnectionView> ViewsAtPort(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown* ipPort)
{
  std::vector<ZORConnectionView> views = ZORFluPortServices::ListConnectionsAtEnd(ipProduct, ipPort);
  for (ZORConnectionView& view : views) {
    view.ownElement = ipPort;
    view.other = ShownByPort(view.other);
  }
  return views;
}

/// The stored connections of that mode at a port; E_INVALIDARG when the port is not the product's.
HRESULT ListAtPort(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort, int iMode,
                   std::vector<ZORConnectionView>& oViews)
{
  ZORBaseUnknown_var spOwner;
  if (!ipPort || FAILED(ipPort->GetOwner(spOwner)) || spOwner != ZORReferenceOf(ipProduct)) return E_INVALIDARG;

  oViews = ViewsAtPort(ipProduct, ipPort);
  if (iMode == ZORConnectionMode::ImportingRoute) oViews.clear();
  std::erase_if(oViews, [&](const ZORConnectionView& iView) {
    const bool bPortToPort = iMode == ZORConnectionMode::PortToPort && ZORAnswers<ZORIPLMPort>(iView.other.element);
    return iMode != ZORConnectionMode::Any && !bPortToPort;
  });
  return S_OK;
}

/// Appends, for each port of another product that a port of this one is connected to, the port, that product and its
/// port.
void AppendConnectedPorts(const ZORBaseUnknown* ipProduct, const ZORBaseUnknown_var& iPort,
                          ZORListValZORBaseUnknown_var& ioOwnPorts, ZORListValZORBaseUnknown_var& ioConnected,
                          ZORListValZORBaseUnknown_var& ioTheirPorts)
{
  for (const ZORConnectionView& view : ViewsAtPort(ipProduct, iPort)) {
    if (!ZORAnswers<ZORIPLMPort>(view.other.element)) continue;
    ioOwnPorts.Append(iPort);
    ioConnected.Append(view.other.product);
    ioTheirPorts.Append(view.other.element);
  }
}

ZORListValZORBaseUnknown_var OtherProducts(const std::vector<ZORConnectionView>& iViews)
{
  ZOROmxBaseSet products;
  for (const ZORConnectionView& view : iViews) products.Add(view.other.product);
  return products.List();
}

bool IsRoute(const ZORBaseUnknown* ipProduct)
{
  ZORBoolean bRoute = false;
  if (const ZOROmxQIPtr<ZORIYraBaseType> qiType = ZORTypeObject(ZORDisciplineOf(ipProduct)))
    qiType->IsARouteObject(bRoute);
  return bRoute;
}

/// The geometry itself, or its origin or one of its axes.
bool IsPartOf(const ZORBaseUnknown* ipSource, const ZORBaseUnknown* ipGeometry)
{
  if (ZORComCmp(ipSource, ipGeometry)) return true;
  const ZORIMfBRep_var spElement(ipSource);
  return spElement && ZORComCmp(spElement->GetOwner(), ipGeometry);
}

/// The routes that import the geometry of a port of this one, or an element of it, each once.
ZORListValZORBaseUnknown_var Importers(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort)
{
  ZORBaseUnknown_var spGeometry;
  ZORYraPortServices::GetPortGeometry(ipProduct, ipPort, spGeometry);
  ZOROmxBaseSet importers;
  if (spGeometry)
    for (const ZORContextualLink& link : ZORListLinksTo(ipProduct))
      if (IsPartOf(link.source, spGeometry) && IsRoute(link.pointingProduct)) importers.Add(link.pointingProduct);
  return importers.List();
}

/// One entry for each product and representation: the link first found for it.
struct LinkGroup {
  const ZORContextualLink* pFirst;
  ZORBaseUnknown_var representation;
};

std::vector<LinkGroup> GroupLinks(const std::vector<ZORContextualLink>& iLinks,
                                  ZORBaseUnknown_var ZORContextualLink::*iOther, const IID& iIID)
{
  std::vector<LinkGroup> groups;
  std::unordered_map<const ZORBaseUnknown*, ZOROmxBaseSet> seen; // the representations of each product
  for (const ZORContextualLink& link : iLinks) {
    const ZORBaseUnknown* pOther = link.*iOther;
    void* pAnswer = nullptr;
    if (FAILED(pOther->QueryInterface(iIID, &pAnswer))) continue;
    pOther->ReleaseInterface(iIID, pAnswer);
    const ZORBaseUnknown_var spShape(ZORRepresentation::Of(link.import));
    if (spShape && seen[ZORIdentity(pOther)].Add(spShape)) groups.push_back({&link, spShape});
  }
  return groups;
}

} // namespace

HRESULT ZORYraProdLinkServices::GetPortConnectable(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                                   int iMode, ZOROmxSR<ZORIPrdObject>& osrConnected)
{
  ZORListValZORBaseUnknown_var lConnected;
  const HRESULT hr = GetPortConnectableNew(ipProduct, ipPort, iMode, lConnected);
  osrConnected = lConnected.IsEmpty() ? nullptr : ZORIPrdObject_var(lConnected.First());
  return hr;
}

HRESULT ZORYraProdLinkServices::GetPortConnectableNew(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                                      int iMode, ZORListValZORBaseUnknown_var& olConnected)
{
  std::vector<ZORConnectionView> views;
  const HRESULT hr = ListAtPort(ipProduct, ipPort, iMode, views);
  olConnected = iMode == ZORConnectionMode::ImportingRoute ? Importers(ipProduct, ipPort) : OtherProducts(views);
  return hr;
}

HRESULT ZORYraProdLinkServices::GetPortConnectedPort(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                                     ZOROmxSR<ZORIPrdObject>& osrConnected,
                                                     ZOROmxSR<ZORIPLMPort>& osrConnectedPort)
{
  std::vector<ZORConnectionView> views;
  const HRESULT hr = ListAtPort(ipProduct, ipPort, ZORConnectionMode::PortToPort, views);
  const ZORConnectionEnd other = views.empty() ? ZORConnectionEnd() : views.front().other;
  osrConnected = ZORIPrdObject_var(other.product);
  osrConnectedPort = ZORIPLMPort_var(other.element);
  return hr;
}

HRESULT ZORYraProdLinkServices::ListPortConnections(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort,
                                                    ZORListValZORBaseUnknown_var& olConnections)
{
  olConnections.RemoveAll();
  std::vector<ZORConnectionView> views;
  ZOR_TRY(ListAtPort(ipProduct, ipPort, ZORConnectionMode::Any, views));
  for (const ZORConnectionView& view : views) olConnections.Append(view.connection);
  return S_OK;
}

HRESULT ZORYraProdLinkServices::ListConnectables(const ZORBaseUnknown* ipProduct,
                                                 ZORListValZORBaseUnknown_var& olConnected)
{
  olConnected = OtherProducts(ZORConnectionStore::List(ipProduct));
  return ipProduct ? S_OK : E_INVALIDARG;
}

HRESULT ZORYraProdLinkServices::ListPortsConnectedPorts(const ZORBaseUnknown* ipProduct,
                                                        ZORListValZORBaseUnknown_var& olOwnPorts,
                                                        ZORListValZORBaseUnknown_var& olConnected,
                                                        ZORListValZORBaseUnknown_var& olTheirPorts)
{
  olOwnPorts = olConnected = olTheirPorts = {};
  ZORListValZORBaseUnknown_var lPorts;
  ZOR_TRY(ZORYraPortServices::ListPorts(ipProduct, lPorts));
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    AppendConnectedPorts(ipProduct, spPort, olOwnPorts, olConnected, olTheirPorts);
  }
  return S_OK;
}

HRESULT ZORYraProdLinkServices::ListPortsConnectedPortsReps(const ZORBaseUnknown* ipProduct,
                                                            ZORListValZORBaseUnknown_var& olOwnPorts,
                                                            ZORListValZORBaseUnknown_var& olConnected,
                                                            ZORListValZORBaseUnknown_var& olTheirElements)
{
  olOwnPorts = olConnected = olTheirElements = {};
  ZORListValZORBaseUnknown_var lPorts;
  ZOR_TRY(ZORYraPortServices::ListPorts(ipProduct, lPorts));
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    AppendConnectedPorts(ipProduct, spPort, olOwnPorts, olConnected, olTheirElements);
    for (const ZORBaseUnknown_var& spImporter : Importers(ipProduct, ZORIPLMPort_var(spPort))) {
      const ZORRepresentation::List shapes = ZORRepresentation::ListOf(spImporter);
      olOwnPorts.Append(spPort);
      olConnected.Append(spImporter);
      olTheirElements.Append(shapes.empty() ? nullptr : ZORBaseUnknown_var(shapes.front()));
    }
  }
  return S_OK;
}

HRESULT ZORYraProdLinkServices::ListPointingCtxObjects(const ZORBaseUnknown* ipProduct,
                                                       ZORListValZORBaseUnknown_var& olElements,
                                                       ZORListValZORBaseUnknown_var& olPointing,
                                                       ZORListValZORBaseUnknown_var& olRepresentations, const IID& iIID)
{
  olElements = olPointing = olRepresentations = {};
  if (!ipProduct) return E_INVALIDARG;
  const std::vector<ZORContextualLink> links = ZORListLinksTo(ipProduct);
  for (const LinkGroup& group : GroupLinks(links, &ZORContextualLink::pointingProduct, iIID)) {
    olElements.Append(group.pFirst->source);
    olPointing.Append(group.pFirst->pointingProduct);
    olRepresentations.Append(group.representation);
  }
  return S_OK;
}

HRESULT ZORYraProdLinkServices::ListPointedCtxObjects(const ZORBaseUnknown* ipProduct,
                                                      ZORListValZORBaseUnknown_var& olRepresentations,
                                                      ZORListValZORBaseUnknown_var& olPointed,
                                                      ZORListValZORBaseUnknown_var& olElements, const IID& iIID)
{
  olRepresentations = olPointed = olElements = {};
  if (!ipProduct) return E_INVALIDARG;
  const std::vector<ZORContextualLink> links = ZORListLinksFrom(ipProduct);
  for (const LinkGroup& group : GroupLinks(links, &ZORContextualLink::pointedProduct, iIID)) {
    const ZORIPLMPort_var spPort = ZORFindPortOfGeometry(group.pFirst->source);
    olRepresentations.Append(group.representation);
    olPointed.Append(group.pFirst->pointedProduct);
    olElements.Append(spPort ? ZORBaseUnknown_var(spPort) : group.pFirst->source);
  }
  return S_OK;
}
