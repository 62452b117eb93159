#include "ZORItemLibrary.h"

#include "ZORFault.h"
#include "ZORRegistration.h"
#include "ZORSession.h"

namespace {

class ZOREEscItmPreference : public ZORIEscItmPreference {
  ZOR_DECLARE_CLASS(ZOREEscItmPreference);

  bool IsItemMode() const override { return m_bItemMode; }
  void SetItemMode(bool ibOn) override { m_bItemMode = ibOn; }

private:
  bool m_bItemMode = false;
};

ZOR_IMPLEMENT_CLASS(ZOREEscItmPreference, ZORIEscItmPreference)

struct Preference {
  ZOROmxSR<ZORIEscItmPreference> srPreference = ZORNew<ZOREEscItmPreference>();
};

} // namespace

HRESULT ZORIEscItmPreference::GetInterface(ZOROmxSR<ZORIEscItmPreference>& osrPreference)
{
  osrPreference = nullptr;
  ZOR_FAULT_POINT("ZORIEscItmPreference::GetInterface");
  osrPreference = ZORSession::Store<Preference>().srPreference;
  return S_OK;
}

ZOROmxSR<ZORIEscItmManager> GetZORIEscItmManager()
{
  return nullptr;
}

HRESULT ZORIsItemMode(bool& obItemMode)
{
  obItemMode = false;
  ZOROmxSR<ZORIEscItmPreference> srPreference;
  ZORIEscItmPreference::GetInterface(srPreference);
  if (!srPreference) return E_UNEXPECTED;
  obItemMode = srPreference->IsItemMode();
  return S_OK;
}
