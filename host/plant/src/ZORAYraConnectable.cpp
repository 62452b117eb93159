/*
 * Lists what is connected at one port of an object, as the connection store reports it.
 */
#include "ZORIYraConnectable.h"

#include "ZORConnectionStore.h"

HRESULT ZORAYraConnectable::ListConnectedObjects(const ZORBaseUnknown_var& ispPort, ZORListPtrZORBaseUnknown& olObjects,
                                                 ZORListPtrZORBaseUnknown& olTheirPorts)
{
  if (!ispPort) return E_INVALIDARG;
  olObjects.RemoveAll();
  olTheirPorts.RemoveAll();
  for (const ZORConnectionView& view : ZORConnectionStore::ListAt({this, ispPort})) {
    // Both lists grow together, so equal positions describe the same connection.
    ZORAppendRef(olObjects, view.other.product);
    ZORAppendRef(olTheirPorts, view.other.element);
  }
  return S_OK;
}
