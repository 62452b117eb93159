#pragma once

#include "ZORIFluPortRef.h"

class ZORIYraLogicalLine;
class ZORIYraSpool;

// Pointer outputs must be null on entry and carry a reference for the caller. Every reference and every occurrence
// answers these interfaces, so they are no test of its kind.

class ZOR_HOST_API ZORIFluPartReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluPartReference);

  /// The ports of the part's own application.
  virtual HRESULT ListPorts(ZOROmxList<ZORIFluPortRef>& olPorts) = 0;
  virtual HRESULT GetSubTypePart(ZORUnicodeString& ouSubType) = 0;
  /// Only the two-point kinds take the additional point, and they need it. The output is overwritten.
  virtual HRESULT CreatePort(const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                             ZORFluGeomPortTypeEnum iKind, const ZORUnicodeString& iuName, ZORIFluPortRef*& opPort,
                             const ZORMathPoint* ipAdditionalPoint = nullptr) = 0;
};

class ZOR_HOST_API ZORIFluPartInstance : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluPartInstance);

  virtual HRESULT GetReference(ZORIFluPartReference*& opReference) = 0;
  /// S_OK and nulls for a free port. A route is answered with a reference to its node.
  virtual HRESULT GetConnectedObject(ZORBaseUnknown*& opObject, ZORIFluPortRef*& opConnectedPort,
                                     ZORIFluPortRef* ipPort) = 0;
  /// The caller deletes the list and releases its entries.
  virtual HRESULT GetRelatedObject(ZORListPtrZORBaseUnknown*& oplObjects) = 0;
  virtual HRESULT IsOKToConnect(ZORBoolean& obAllowed, ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther,
                                ZORIFluPortRef* ipOtherPort) = 0;
  /// A port that is no hole goes to a route's first node when asked for the second, and the other reference with it.
  virtual HRESULT Connect(ZORIFluPortRef* ipPort, ZORBaseUnknown* ipOther, ZORIFluPortRef* ipOtherPort) = 0;
  virtual HRESULT Disconnect(ZORBaseUnknown* ipOther) = 0;
  /// S_FALSE when there is none.
  virtual HRESULT GetLogicalLine(ZORIYraLogicalLine*& opLine) = 0;
  /// S_FALSE when there is none.
  virtual HRESULT GetSpool(ZORIYraSpool*& opSpool) = 0;
};

using ZORIFluPartReference_var = ZOROmxQIPtr<ZORIFluPartReference>;
using ZORIFluPartInstance_var = ZOROmxQIPtr<ZORIFluPartInstance>;
