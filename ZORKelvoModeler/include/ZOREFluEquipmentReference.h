#pragma once

#include "ZORIFluEquipment.h"

/// The ports of an equipment's reference, as port references.
class ZOR_EXPORT ZOREFluEquipmentReference : public ZORIFluEquipmentReference {
  ZOR_DECLARE_CLASS(ZOREFluEquipmentReference);

  HRESULT ListPorts(const ZORUnicodeString& iuApplication, ZOROmxList<ZORIFluPortRef>& olPorts) override;
  HRESULT GetSubType(ZORUnicodeString& ouSubType) override;
  /// E_INVALIDARG for a set output, a kind that no port has, an empty name, or an additional point where none
  /// belongs.
  HRESULT CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                     ZORFluGeomPortTypeEnum iKind, const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                     const ZORUnicodeString& iuApplication, const ZORMathPoint* ipAdditionalPoint = nullptr) override;
};
