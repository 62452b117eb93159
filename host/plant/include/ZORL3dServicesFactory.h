#pragma once

#include "ZORIL3dConnection.h"
#include "ZORMath.h"

/// The layout service that makes the ports of parts.
class ZOR_HOST_API ZORIL3dPortServ : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dPortServ);

  /// Makes an axis system in the product's first representation and publishes it as a part port of the application.
  /// The kind is one of `ZORL3dPortKind`; the two-point kinds need the additional point. E_INVALIDARG, and nothing
  /// made, when the place, the direction and the up vector give no frame (see `ZORMathAxis::IsSpannedBy`).
  virtual HRESULT CreatePort(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuApplication,
                             const ZORMathPoint& iPosition, const ZORMathVector& iDirection, const ZORMathVector& iUp,
                             int iKind, const ZORUnicodeString& iuName, ZORBaseUnknown_var& ospPort,
                             const ZORMathPoint* ipAdditionalPoint) = 0;
};

/// What surrounds an occurrence. The caller deletes the lists that it is given and releases their entries.
class ZOR_HOST_API ZORIL3dProductServ : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dProductServ);

  /// Every product that is connected to it or linked with it, once.
  virtual HRESULT ListRelatedObjects(const ZORBaseUnknown* ipProduct, ZORListPtrZORBaseUnknown*& oplObjects) const = 0;
  /// S_FALSE when it is in no line.
  virtual HRESULT GetLogicalLine(const ZORBaseUnknown* ipProduct, ZORBaseUnknown_var& ospLine) const = 0;
  /// The supports that a route passes through, in route order, with the numbers of the route's node and of the
  /// support's section. S_FALSE when there is none.
  virtual HRESULT ListLinkedSupports(const ZORBaseUnknown* ipRoute, ZORListValZORBaseUnknown_var& olSupports,
                                     ZORRawCollint* oplNodes, ZORRawCollint* oplSections) const = 0;
  /// The routes that end on a route's curve, with the length along it to each, in millimetres.
  virtual HRESULT ListGeometricalBranch(const ZORBaseUnknown* ipRoute, ZORListPtrZORBaseUnknown*& oplBranches,
                                        ZORRawColldouble& olPositions) const = 0;
};

/// The layout service that reads the attributes of products.
class ZOR_HOST_API ZORIL3dAttributeServ : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIL3dAttributeServ);

  /// The product's "V_SubPartType"; E_FAIL when it has no such attribute.
  virtual HRESULT GetSubType(const ZORBaseUnknown* ipProduct, ZORUnicodeString& ouSubType) const = 0;
};

/// Hands out the layout services: a new object at each call.
class ZOR_HOST_API ZORL3dServicesFactory {
public:
  static HRESULT GetL3dConnection(ZOROmxSR<ZORIL3dConnection>& osrService);
  static HRESULT GetL3dPortServ(ZOROmxSR<ZORIL3dPortServ>& osrService);
  static HRESULT GetL3dProductServ(ZOROmxSR<ZORIL3dProductServ>& osrService);
  static HRESULT GetL3dAttributeServ(ZOROmxSR<ZORIL3dAttributeServ>& osrService);
};
