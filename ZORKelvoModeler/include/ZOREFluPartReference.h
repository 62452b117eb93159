#pragma once

#include "ZORIFluPart.h"

/// The ports of a part's reference, as port references.
class ZOR_EXPORT ZOREFluPartReference : public ZORIFluPartReference {
  ZOR_DECLARE_CLASS(ZOREFluPartReference);

  /// Keeps the ports listed before a failure.
  HRESULT ListPorts(ZOROmxList<ZORIFluPortRef>& olPorts) override;
  HRESULT GetSubTypePart(ZORUnicodeString& ouSubType) override;
  /// E_INVALIDARG for a route's kind, an empty name, or an additional point where none belongs; E_FAIL for a kind
  /// that no port has.
  HRESULT CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                     ZORFluGeomPortTypeEnum iKind, const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                     const ZORMathPoint* ipAdditionalPoint = nullptr) override;
};
