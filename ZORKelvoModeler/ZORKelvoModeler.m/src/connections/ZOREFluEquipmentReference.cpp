#include "ZOREFluEquipmentReference.h"

#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluEquipmentReference, ZORIFluEquipmentReference, CodeExtension, "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREFluEquipmentReference, ZORIFluEquipmentReference)

HRESULT ZOREFluEquipmentReference::ListPorts(const ZORUnicodeString& iuApplication, ZOROmxList<ZORIFluPortRef>& olPorts)
{
  ZOR_RETURN_IF(!olPorts.IsEmpty(), E_INVALIDARG);
  return ZORInstanceServices::ListPortReferences(this, iuApplication, olPorts);
}

HRESULT ZOREFluEquipmentReference::GetSubType(ZORUnicodeString& ouSubType)
{
  ouSubType = "";
  return ZORInstanceServices::ReadSubType(this, ouSubType);
}

HRESULT ZOREFluEquipmentReference::CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection,
                                              const ZORMathVector& iUp, ZORFluGeomPortTypeEnum iKind,
                                              const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                                              const ZORUnicodeString& iuApplication,
                                              const ZORMathPoint* ipAdditionalPoint)
{
  ZOR_RETURN_IF(opPort, E_INVALIDARG);
  ZOR_RETURN_IF(iKind == ZORIFluPortRef::NoType || iKind == ZORIFluPortRef::RouteStart ||
                    iKind == ZORIFluPortRef::RouteEnd,
                E_INVALIDARG);
  ZOR_RETURN_IF(ZORInstanceServices::NeedsAdditionalPoint(iKind) != (ipAdditionalPoint != nullptr), E_INVALIDARG);
  ZOR_RETURN_IF(iuName.IsEmpty(), E_INVALIDARG);
  const std::optional<int> kind = ZORInstanceServices::LayoutKindOf(iKind);
  ZOR_RETURN_IF(!kind, E_INVALIDARG);
  return ZORInstanceServices::CreateLayoutPort(this, iuApplication, iPosition, iDirection, iUp, *kind, iuName,
                                               ipAdditionalPoint, opPort);
}
