// A program of another library: it asks a part of the piping catalogue what it is, then derives an application's
// object-warnings extension from the exported adapter and asks it about an empty selection.
#include "ZORAEscObjectWarnings.h"
#include "ZORIYraObject.h"
#include "ZORKnowledgeType.h"
#include "ZORObject.h"
#include "ZORSession.h"
#include "ZORYraProdServices.h"

#include <cstdio>

namespace {

class ClientWarnings : public ZORObject, public ZORAEscObjectWarnings {
public:
  ClientWarnings() : ZORObject("ZORPiping") {}
};

/// The application of a new part of the piping catalogue, as the plug-in answers it; empty when it does not.
ZORUnicodeString ApplicationOfAValve()
{
  ZOROmxSR<ZORIPLMProducts> srValve;
  if (FAILED(ZORYraProdServices::CreateProductReference("Valve", ZORKnowledgeType::Find("Piping_Part"), srValve)))
    return {};
  const ZORIYraObject_var spObject(srValve);
  ZORUnicodeString uApplication;
  if (spObject) spObject->GetApplication(uApplication);
  return uApplication;
}

} // namespace

int main()
{
  const ZORSession session;
  const ZORUnicodeString uApplication = ApplicationOfAValve();
  std::printf("a valve's application: %s\n", uApplication.ConvertToChar());

  const ZOROmxSR<ClientWarnings> srWarnings = ZORNew<ClientWarnings>();
  ZOROmxList<ZORPathElement> lPaths;
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lDescriptors;
  const HRESULT hr = srWarnings->GetObjectsList(lPaths, lDescriptors);
  std::printf("warned objects: %d\n", lDescriptors.Size());
  return uApplication == "ZORPiping" && hr == S_OK && lDescriptors.IsEmpty() ? 0 : 1;
}
