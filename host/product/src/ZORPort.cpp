#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORModelDescription.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"

namespace {

/// Kept on a published object: the ports that publish it, oldest first, the removed ones too. A port's geometry never
/// changes, and whether it is still owned is read from the port itself, so the index follows no undo.
struct Publications {
  std::vector<ZORSysWeakRef> ports;
};

bool IsPortInModel(const ZORPort& iPort, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.IsPart(iPort.GetFather());
}

/// A port is known by its owner and its name, which is unique there.
std::string PortLabel(const ZORBaseUnknown& iPort, const ZORModelDescription::Writer& iWriter)
{
  const auto& port = dynamic_cast<const ZORPort&>(iPort);
  return iWriter.Name(port.GetFather()) + " port " + ZORModelDescription::Writer::Quoted(port.GetAlias().Text());
}

} // namespace

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORPort>("Port", &IsPortInModel, {}, &PortLabel));

ZORPort::ZORPort(ZORKnowledgeType* ipType, const ZORBaseUnknown* ipGeometry)
    : ZORComponent("PCCMemQLMPort", ipType), m_geometry(this, "publishes", ipGeometry)
{
  // The ports of a schematic publish nothing.
  if (ipGeometry) ipGeometry->Data<Publications>().ports.emplace_back(this);
}

HRESULT ZORPort::GetName(ZORUnicodeString& ouName) const
{
  ouName = GetAlias();
  return S_OK;
}

HRESULT ZORPort::GetOwner(ZORBaseUnknown_var& ospOwner) const
{
  ospOwner = GetFather();
  return ospOwner ? S_OK : E_FAIL;
}

HRESULT ZORPort::GetPublishedDescriptor(ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor) const
{
  const ZORBaseUnknown_var spGeometry = GetPublishedObject();
  osrDescriptor = spGeometry ? PLMIOmbVirtualObjectDescriptor::MakeDescriptor(GetFather(), spGeometry) : nullptr;
  return osrDescriptor ? S_OK : E_FAIL;
}

ZORIPLMPort_var ZORFindPortOfGeometry(const ZORBaseUnknown* ipGeometry)
{
  if (const Publications* pPublications = ipGeometry ? ipGeometry->FindData<Publications>() : nullptr)
    for (const ZORSysWeakRef& port : pPublications->ports)
      if (ZORIPLMPort_var spPort = port.GetComponent(); spPort && !spPort->IsNull()) return spPort;
  return nullptr;
}
