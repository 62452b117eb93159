/*
 * Answers what is connected at the ports of a product, as an extension that reaches its product by
 * asking itself for ZORIPrdObject. ZORYraProdLinkServices reads the links; the methods here check
 * arguments, fetch the needed interfaces and turn the results into the pointer lists of the
 * interface. The two listings that take a mode share ListPairs and differ only in the look-up they
 * hand to it. The clocking method first finds the other side of the port, then passes the change
 * to ZORYraAsmServices.
 */
#include "ZOREYraConnectable.h"

#include "ZORKelvoModule.h"
#include "ZORKelvoTool.h"
#include "ZORYraAsmServices.h"
#include "ZORYraPortServices.h"
#include "ZORYraProdLinkServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraConnectable, ZORIYraConnectable, CodeExtension, "ASMPRODUCT", "QLMOccurrence",
                        "PCCMemQLMInstance")
ZOR_ROW_BOA(ZOREYraConnectable, ZORIYraConnectable)

namespace {

using Objects = ZORListValZORBaseUnknown_var;

// Gives a list of exactly one entry, which is null when nothing was found; ListPairs drops such an
// entry. The result codes are not read, as the object alone tells whether there is a connection.
Objects FirstConnected(const ZORIPrdObject* ipProduct, const ZORIPLMPort* ipPort, int iMode)
{
  ZOROmxSR<ZORIPrdObject> srObject;
  ZOROmxSR<ZORIPLMPort> srTheirPort;
  if (iMode == ZORConnectionMode::PortToPort)
    ZORYraProdLinkServices::GetPortConnectedPort(ipProduct, ipPort, srObject, srTheirPort);
  else
    ZORYraProdLinkServices::GetPortConnectable(ipProduct, ipPort, iMode, srObject);
  return {srObject};
}

// PortToPort goes to the single look-up, so in that mode both listings by port give the same
// pairs. In other modes one port can yield several objects.
Objects AllConnected(const ZORIPrdObject* ipProduct, const ZORIPLMPort* ipPort, int iMode)
{
  if (iMode == ZORConnectionMode::PortToPort) return FirstConnected(ipProduct, ipPort, iMode);
  Objects lObjects;
  ZORYraProdLinkServices::GetPortConnectableNew(ipProduct, ipPort, iMode, lObjects);
  return lObjects;
}

/// One pair for each object that the look-up finds at each port.
HRESULT ListPairs(const ZORIPrdObject_var& ispProduct, decltype(AllConnected) iLookUp, int iMode,
                  ZORListPtrZORBaseUnknown& olPorts, ZORListPtrZORBaseUnknown& olObjects)
{
  // Cleared before the ports are read, so a failure there leaves both lists empty instead of
  // holding earlier content.
  olPorts.RemoveAll();
  olObjects.RemoveAll();
  Objects lPorts;
  ZOR_TRY(ZORYraPortServices::ListPorts(ispProduct, lPorts));

  for (const ZORBaseUnknown* pPort : lPorts) {
    const ZORIPLMPort_var spPort(pPort);
    if (!spPort) continue;
    // Both lists grow together, so entry n of one belongs to entry n of the other. A port with
    // three objects is listed three times, and a port with none does not appear.
    for (const ZORBaseUnknown* pObject : iLookUp(ispProduct, spPort, iMode)) {
      if (!pObject) continue;
      ZORAppendRef(olPorts, spPort);
      ZORAppendRef(olObjects, pObject);
    }
  }
  return S_OK;
}

} // namespace

// The flag says whether an object came back, while the return value is the look-up's own result,
// so a caller has to read both.
HRESULT ZOREYraConnectable::GetPortConnectable(ZORBaseUnknown* ipPort, ZORBoolean& obConnected)
{
  if (!ipPort) return E_INVALIDARG;
  obConnected = false;
  ZOROmxSR<ZORIPLMPort> srPort;
  ZOR_TRY(ipPort->QueryInterface(ZORIPLMPort::ClassId(), srPort.VoidOut()));
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return E_FAIL;

  ZOROmxSR<ZORIPrdObject> srObject;
  const HRESULT hr = ZORYraProdLinkServices::GetPortConnectable(spProduct, srPort, ZORConnectionMode::Any, srObject);
  obConnected = srObject != nullptr;
  return hr;
}

// Needs both sides: an object found without its port gives E_FAIL, as does a port with no
// connection, and then both outputs are null.
HRESULT ZOREYraConnectable::GetPortConnectedPort(ZORBaseUnknown* ipPort, ZORBaseUnknown*& opObject,
                                                 ZORBaseUnknown*& opPort)
{
  if (!ipPort) return E_INVALIDARG;
  opObject = opPort = nullptr;
  const ZORIPrdObject_var spProduct(this);
  const ZORIPLMPort_var spPort(ipPort);
  if (!spProduct || !spPort) return E_FAIL;

  ZOROmxSR<ZORIPrdObject> srObject;
  ZOROmxSR<ZORIPLMPort> srTheirPort;
  ZORYraProdLinkServices::GetPortConnectedPort(spProduct, spPort, srObject, srTheirPort);
  if (!srObject || !srTheirPort) return E_FAIL;
  // The temporary holds a reference of its own and Detach gives it to the caller, who must release
  // both outputs.
  opObject = ZORBaseUnknown_var(srObject).Detach();
  opPort = ZORBaseUnknown_var(srTheirPort).Detach();
  return S_OK;
}

HRESULT ZOREYraConnectable::ListConnectables(ZORListPtrZORBaseUnknown& olObjects)
{
  olObjects.RemoveAll();
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return E_FAIL;

  Objects lObjects;
  const HRESULT hr = ZORYraProdLinkServices::ListConnectables(spProduct, lObjects);
  // Converted before the result is returned, so whatever was found reaches the caller even with a
  // failure code.
  ZORKelvoTool().ConvertToListP(lObjects, olObjects);
  return hr;
}

HRESULT ZOREYraConnectable::ListPortConnectables(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                                 ZORListPtrZORBaseUnknown& olObjects)
{
  return ListPairs(this, FirstConnected, iMode, olPorts, olObjects);
}

HRESULT ZOREYraConnectable::ListPortConnectablesNew(int iMode, ZORListPtrZORBaseUnknown& olPorts,
                                                    ZORListPtrZORBaseUnknown& olObjects)
{
  return ListPairs(this, AllConnected, iMode, olPorts, olObjects);
}

HRESULT ZOREYraConnectable::ListPortsConnectedPorts(ZORListPtrZORBaseUnknown& olOwnPorts,
                                                    ZORListPtrZORBaseUnknown& olObjects,
                                                    ZORListPtrZORBaseUnknown& olTheirPorts)
{
  olOwnPorts = olObjects = olTheirPorts = {};
  Objects lOwnPorts, lObjects, lTheirPorts;
  const HRESULT hr =
      ZORYraProdLinkServices::ListPortsConnectedPorts(ZORIPrdObject_var(this), lOwnPorts, lObjects, lTheirPorts);

  const ZORKelvoTool tool;
  tool.ConvertToListP(lOwnPorts, olOwnPorts);
  tool.ConvertToListP(lObjects, olObjects);
  tool.ConvertToListP(lTheirPorts, olTheirPorts);
  return hr;
}

// The port must have a connected object even when the caller names the connection, because the
// service takes the object and port of the other side too.
HRESULT ZOREYraConnectable::SetMCXClocking(ZORBaseUnknown* ipPort, double idAngle, ZORBaseUnknown* ipConnection)
{
  if (!ipPort) return E_INVALIDARG;
  const ZORIPrdObject_var spProduct(this);
  const ZORIPLMPort_var spPort(ipPort);
  if (!spProduct || !spPort) return E_FAIL;
  ZOROmxSR<ZORIPrdObject> srObject;
  ZOROmxSR<ZORIPLMPort> srTheirPort;
  ZORYraProdLinkServices::GetPortConnectedPort(spProduct, spPort, srObject, srTheirPort);
  if (!srObject) return E_FAIL;

  Objects lConnections{ipConnection};
  // Without a connection from the caller, the first one listed at the port is clocked.
  if (!ipConnection) ZORYraProdLinkServices::ListPortConnections(spProduct, spPort, lConnections);
  if (lConnections.IsEmpty()) return E_FAIL;
  return ZORYraAsmServices::SetMCXClocking(lConnections.First(), srObject, srTheirPort, idAngle);
}
