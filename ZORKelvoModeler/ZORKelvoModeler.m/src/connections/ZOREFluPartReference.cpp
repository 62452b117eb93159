#include "ZOREFluPartReference.h"

#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORInstanceServices.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREFluPartReference, ZORIFluPartReference, CodeExtension, "PCCMemQLMReference")
ZOR_ROW_BOA(ZOREFluPartReference, ZORIFluPartReference)

HRESULT ZOREFluPartReference::ListPorts(ZOROmxList<ZORIFluPortRef>& olPorts)
{
  olPorts.RemoveAll();
  const ZORIYraObject_var spObject(this);
  ZOR_RETURN_IF(!spObject, E_FAIL);
  ZORUnicodeString uApplication;
  HRESULT hr = spObject->GetApplication(uApplication);
  ZOR_RETURN_IF(FAILED(hr) || uApplication.IsEmpty(), E_FAIL);
  return ZORInstanceServices::ListPortReferences(this, uApplication, olPorts);
}

HRESULT ZOREFluPartReference::GetSubTypePart(ZORUnicodeString& ouSubType)
{
  ouSubType = "";
  return ZORInstanceServices::ReadSubType(this, ouSubType);
}

HRESULT ZOREFluPartReference::CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection,
                                         const ZORMathVector& iUp, ZORFluGeomPortTypeEnum iKind,
                                         const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                                         const ZORMathPoint* ipAdditionalPoint)
{
  opPort = nullptr;
  ZOR_RETURN_IF(iKind == ZORIFluPortRef::NoType || iKind == ZORIFluPortRef::RouteStart ||
                    iKind == ZORIFluPortRef::RouteEnd,
                E_INVALIDARG);
  ZOR_RETURN_IF(ZORInstanceServices::NeedsAdditionalPoint(iKind) != (ipAdditionalPoint != nullptr), E_INVALIDARG);
  ZOR_RETURN_IF(iuName.IsEmpty(), E_INVALIDARG);
  const std::optional<int> kind = ZORInstanceServices::LayoutKindOf(iKind);
  ZOR_RETURN_IF(!kind, E_FAIL);

  const ZORIYraObject_var spObject(this);
  ZORUnicodeString uApplication;
  const HRESULT hr = spObject ? spObject->GetApplication(uApplication) : E_FAIL;
  ZOR_RETURN_IF(FAILED(hr) || uApplication.IsEmpty(), E_FAIL);
  return ZORInstanceServices::CreateLayoutPort(this, uApplication, iPosition, iDirection, iUp, *kind, iuName,
                                               ipAdditionalPoint, opPort);
}
