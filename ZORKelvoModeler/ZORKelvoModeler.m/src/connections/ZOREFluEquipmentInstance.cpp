#include "ZOREFluEquipmentInstance.h"

#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluEquipmentInstance, ZORIFluEquipmentInstance, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREFluEquipmentInstance, ZORIFluEquipmentInstance)

using namespace ZORInstanceServices;

HRESULT ZOREFluEquipmentInstance::GetReference(ZORIFluEquipmentReference*& opReference)
{
  ZOR_RETURN_IF(opReference, E_INVALIDARG);
  ZORBaseUnknown_var spReference;
  ZOR_TRY(ZORInstanceServices::GetReference(this, spReference));
  return HandOut(spReference, opReference);
}

HRESULT ZOREFluEquipmentInstance::GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                                                     ZORIFluPortRef* ipPort)
{
  ZOR_RETURN_IF(opObject || opConnectedPort || !ipPort, E_INVALIDARG);
  const ZORBaseUnknown_var spPort(ipPort);
  ZOR_RETURN_IF(!spPort, E_FAIL);
  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  ZORBaseUnknown_var spElement, spObject;
  int state = 0, kind = 0;
  ZOR_TRY(srConnection->GetConnectedElement(GetImpl(), spPort, spElement, spObject, state, kind));
  if (!spElement && !spObject) return S_OK;
  ZOR_RETURN_IF(!spElement || !spObject, E_FAIL);
  ZOR_RETURN_IF(state != ZORL3dConnectionState::FromPart, E_FAIL);

  ZOROmxSR<ZORIFluPortRef> srConnectedPort;
  const HRESULT hr = ConnectedPortOfKind(kind, spElement, spObject, NodeForm::ByNode, srConnectedPort);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return HandOutSides(srConnectedPort, spObject, opConnectedPort, opObject);
}
