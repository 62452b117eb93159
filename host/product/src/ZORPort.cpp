#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORProductModel.h"

namespace {

/// Kept on a published object: its ports, oldest first.
struct Publications {
  std::vector<ZORSysWeakRef> ports;
};

} // namespace

ZORPort::ZORPort(const ZORReference& iOwner, ZORKnowledgeType* ipType, const ZORBaseUnknown* ipGeometry)
    : ZORComponent("PCCMemQLMPort", ipType), m_owner(&iOwner), m_geometry(ipGeometry)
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
      if (ZORIPLMPort_var spPort = port.GetComponent()) return spPort;
  return nullptr;
}
