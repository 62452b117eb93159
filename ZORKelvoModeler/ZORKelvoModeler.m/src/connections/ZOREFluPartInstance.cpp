#include "ZOREFluPartInstance.h"

#include "ZORIL3dRoute.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluPartInstance, ZORIFluPartInstance, CodeExtension, "QLMOccurrence")
ZOR_ROW_BOA(ZOREFluPartInstance, ZORIFluPartInstance)

using namespace ZORInstanceServices;

namespace {

/// A port of a part: no node of a route.
bool IsPartPortType(int iType)
{
  return iType != ZORIFluPortRef::NoType && !IsNodeType(iType);
}

bool IsHoleType(int iType)
{
  return iType == ZORIFluPortRef::Hole || iType == ZORIFluPortRef::TwoPointHole;
}

} // namespace

HRESULT ZOREFluPartInstance::GetReference(ZORIFluPartReference*& opReference)
{
  ZOR_RETURN_IF(opReference, E_INVALIDARG);
  ZORBaseUnknown_var spReference;
  ZOR_TRY(ZORInstanceServices::GetReference(this, spReference));
  const HRESULT hr = HandOut(spReference, opReference);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZOREFluPartInstance::GetConnectedObject(ZORBaseUnknown*& opObject, ZORIFluPortRef*& opConnectedPort,
                                                ZORIFluPortRef* ipPort)
{
  ZOR_RETURN_IF(opObject || opConnectedPort || !ipPort, E_INVALIDARG);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr) || !IsPartPortType(type), E_INVALIDARG);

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

  // A hole passes through a route: what it meets there can only be an interior node.
  const bool bInterior = kind != ZORL3dConnectionKind::None && kind != ZORL3dConnectionKind::Port && IsHoleType(type);
  ZOROmxSR<ZORIFluPortRef> srConnectedPort;
  hr = bInterior ? MakeNodeReference(spObject, spElement, NodeForm::ByPosition, srConnectedPort)
                 : ConnectedPortOfKind(kind, spElement, spObject, NodeForm::BySuitableForm, srConnectedPort);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return HandOutSides(srConnectedPort, spObject, opConnectedPort, opObject);
}

HRESULT ZOREFluPartInstance::GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects)
{
  return ZORInstanceServices::GetRelatedObject(GetImpl(), oplObjects);
}

HRESULT ZOREFluPartInstance::IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther,
                                           ZORIFluPortRef* ipOtherPort)
{
  obAllowed = false;
  ZOR_RETURN_IF(!ipPort || !ipOther || !ipOtherPort, E_INVALIDARG);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr) || !IsPartPortType(type), E_INVALIDARG);
  const ZORBaseUnknown_var spPort(ipPort);
  ZOR_RETURN_IF(!spPort, E_FAIL);

  return AskIfOKToConnect(GetImpl(), spPort, ipOther, ipOtherPort, obAllowed);
}

HRESULT ZOREFluPartInstance::Connect(ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort)
{
  ZOR_RETURN_IF(!ipPort || !ipOther || !ipOtherPort, E_INVALIDARG);
  ZORBoolean bAllowed = false;
  ZOR_TRY(IsOKToConnect(bAllowed, ipPort, ipOther, ipOtherPort));
  ZOR_RETURN_IF(!bAllowed, E_INVALIDARG);

  const ZORBaseUnknown_var spPort(ipPort);
  ZOR_RETURN_IF(!spPort, E_FAIL);
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType, otherType = ZORIFluPortRef::NoType;
  HRESULT hr = ReadType(ipPort, type);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  hr = ReadType(ipOtherPort, otherType);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  ZORBaseUnknown_var spOtherElement(ipOtherPort);
  if (IsNodeType(otherType)) ZOR_TRY(m_ChooseNode(type, ipOther, ipOtherPort, spOtherElement));
  ZOR_RETURN_IF(!spOtherElement, E_FAIL);

  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  return srConnection->Connect(GetImpl(), spPort, ipOther, spOtherElement);
}

/// The node of the other route at which the part connects. A port that is no hole cannot stand at the second node:
/// it goes to the first, and the caller's reference is made to say so.
HRESULT ZOREFluPartInstance::m_ChooseNode(ZORFluGeomPortTypeEnum iOwnType, ZORBaseUnknown* ipOther,
                                          ZORIFluPortRef* ipOtherPort, ZORBaseUnknown_var& ospNode)
{
  ZOR_TRACE_AS("ZOREFluPartInstance::Connect");
  const ZORIL3dRoute_var spRoute(ipOther);
  ZOR_RETURN_IF(!spRoute, E_INVALIDARG);
  ZORBaseUnknown_var spHeld;
  HRESULT hr = ReadNode(ipOtherPort, spHeld);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);

  ZORFluGeomPortTypeEnum otherType = ZORIFluPortRef::NoType;
  ReadType(ipOtherPort, otherType);
  int count = 0;
  hr = spRoute->GetNumberOfNodes(count);
  ZOR_RETURN_IF(FAILED(hr) || count < 2, E_FAIL);
  int index = otherType == ZORIFluPortRef::RouteStart ? 1 : count;
  if (otherType == ZORIFluPortRef::InteriorNode) {
    hr = ipOtherPort->GetIndexOfInteriorNode(index);
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    index = std::min(index, count);
    if (index == 2 && (iOwnType == ZORIFluPortRef::Port || iOwnType == ZORIFluPortRef::TwoPointPort)) index = 1;
  }

  ZORISpecObject_var spNode;
  hr = spRoute->GetNode(index, spNode);
  ZOR_RETURN_IF(FAILED(hr) || !spNode, E_FAIL);
  ospNode = spNode;
  if (spNode == spHeld) return S_OK;

  const ZORBaseUnknown_var spReference = ReferenceProductOf(ipOther);
  ZOR_RETURN_IF(!spReference, E_FAIL);
  hr = ipOtherPort->Set(spReference, ospNode.Get());
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  return S_OK;
}

HRESULT ZOREFluPartInstance::Disconnect(ZORBaseUnknown* ipOther)
{
  ZOR_RETURN_IF(!ipOther, E_INVALIDARG);
  ZOROmxSR<ZORIL3dConnection> srConnection;
  ZOR_TRY(GetConnection(srConnection));
  return srConnection->Disconnect(GetImpl(), ipOther);
}

HRESULT ZOREFluPartInstance::GetLogicalLine(ZORIYraLogicalLine*& opLine)
{
  return ZORInstanceServices::GetLogicalLine(GetImpl(), opLine);
}

HRESULT ZOREFluPartInstance::GetSpool(ZORIYraSpool*& opSpool)
{
  return ZORInstanceServices::GetSpool(GetImpl(), opSpool);
}
