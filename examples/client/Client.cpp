// An application's object-warnings extension, derived from the exported adapter, asked about an empty selection.
#include "ZORAEscObjectWarnings.h"
#include "ZORObject.h"
#include "ZORSession.h"

#include <cstdio>

namespace {

class ClientWarnings : public ZORObject, public ZORAEscObjectWarnings {
public:
  ClientWarnings() : ZORObject("ZORPiping") {}
};

} // namespace

int main()
{
  const ZORSession session;
  const ZOROmxSR<ClientWarnings> srWarnings = ZORNew<ClientWarnings>();
  ZOROmxList<ZORPathElement> lPaths;
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lDescriptors;
  const HRESULT hr = srWarnings->GetObjectsList(lPaths, lDescriptors);
  std::printf("warned objects: %d\n", lDescriptors.Size());
  return hr == S_OK && lDescriptors.IsEmpty() ? 0 : 1;
}
