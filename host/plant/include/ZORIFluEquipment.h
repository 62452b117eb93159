#pragma once

#include "ZORIFluPortRef.h"

// Pointer outputs must be null on entry and carry a reference for the caller. Every reference and every occurrence
// answers these interfaces, so they are no test of its kind.

class ZOR_HOST_API ZORIFluEquipmentReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluEquipmentReference);

  /// The ports of one application, into an empty list.
  virtual HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZOROmxList<ZORIFluPortRef>& olPorts) = 0;
  virtual HRESULT GetSubType(ZORUnicodeString& ouSubType) = 0;
  /// Only the two-point kinds take the additional point, and they need it.
  virtual HRESULT CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                             ZORFluGeomPortTypeEnum iKind, const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                             const ZORUnicodeString& iuApplication,
                             const ZORMathPoint* ipAdditionalPoint = nullptr) = 0;
};

class ZOR_HOST_API ZORIFluEquipmentInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluEquipmentInstance);

  virtual HRESULT GetReference(ZORIFluEquipmentReference*& opReference) = 0;
  /// S_OK and nulls for a free port; E_FAIL at an interior node of a route.
  virtual HRESULT GetConnectedObject(ZORIFluPortRef*& opConnectedPort, ZORBaseUnknown*& opObject,
                                     ZORIFluPortRef* ipPort) = 0;
};

using ZORIFluEquipmentReference_var = ZOROmxQIPtr<ZORIFluEquipmentReference>;
using ZORIFluEquipmentInstance_var = ZOROmxQIPtr<ZORIFluEquipmentInstance>;
