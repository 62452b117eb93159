#include "ZORYraProdLinkServices.h"

#include "ZORConnectionStore.h"
#include "ZORIYraCatalogue.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"
#include "ZORYraPortServices.h"

namespace {

/// The stored connections of that mode at a port; E_INVALIDARG when the port is not the product's.
HRESULT ListAtPort(const ZORBaseUnknown* ipProduct, const ZORIPLMPort* ipPort, int iMode,
                   std::vector<ZORConnectionView>& oViews)
{
  ZORBaseUnknown_var spOwner;
  if (!ipPort || FAILED(ipPort->GetOwner(spOwner)) || spOwner != ZORReferenceOf(ipProduct)) return E_INVALIDARG;

  oViews = ZORConnectionStore::ListAt({ipProduct, ipPort});
  // Importing routes are no stored connection.
  std::erase_if(oViews, [&](const ZORConnectionView& iView) {
    const bool bPortToPort = iMode == ZORConnectionMode::PortToPort && ZORAnswers<ZORIPLMPort>(iView.other.element);
    return iMode != ZORConnectionMode::Any && !bPortToPort;
  });
  return S_OK;
}

bool IsRoute(const ZORBaseUnknown* ipProduct)
{
  ZORBoolean bRoute = false;
  if (const ZOROmxQIPtr<ZORIYraBaseType> qiType = ZORTypeObject(ZORDisciplineOf(ipProduct)))
    qiType->IsARouteObject(bRoute);
  return bRoute;
}

/// The products on the other side of the stored connections, then the routes that import the port from this product.
ZORListValZORBaseUnknown_var OtherProducts(const std::vector<ZORConnectionView>& iViews,
                                           const std::vector<ZORConnectionEnd>& iImporters = {})
{
  ZOROmxBaseSet products;
  for (const ZORConnectionView& view : iViews) products.Add(view.other.product);
  for (const ZORConnectionEnd& importer : iImporters)
    if (IsRoute(importer.product)) products.Add(importer.product);
  return products.List();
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
  const bool bImports = iMode == ZORConnectionMode::Any || iMode == ZORConnectionMode::ImportingRoute;
  olConnected =
      OtherProducts(views, bImports && SUCCEEDED(hr) ? ZORConnectionStore::ListImportersAt({ipProduct, ipPort})
                                                     : std::vector<ZORConnectionEnd>());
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
    for (const ZORConnectionView& view : ZORConnectionStore::ListAt({ipProduct, spPort})) {
      if (!ZORAnswers<ZORIPLMPort>(view.other.element)) continue;
      olOwnPorts.Append(spPort);
      olConnected.Append(view.other.product);
      olTheirPorts.Append(view.other.element);
    }
  }
  return S_OK;
}
