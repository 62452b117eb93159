#pragma once

#include "ZORGeoFactory.h"
#include "ZORWire.h"

#include <optional>

/// A point or a wire. Its shape never changes, so it can be shared freely; it is freed by count.
/// A body that is made without a factory belongs to the session's.
class ZOR_HOST_API ZORBody : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORBody);
  ZORBody(ZORDomain* ipDomain, ZORGeoFactory* ipFactory);

  static ZOROmxSR<ZORBody> CreatePoint(const ZORMathPoint& iPoint, ZORGeoFactory* ipFactory = nullptr);
  static ZOROmxSR<ZORBody> CreateVertex(ZORVertex* ipVertex, ZORGeoFactory* ipFactory = nullptr);
  static ZOROmxSR<ZORBody> CreateLine(const ZORMathPoint& iStart, const ZORMathPoint& iEnd,
                                      ZORGeoFactory* ipFactory = nullptr);
  /// A wire of one edge made of these spans; null for none.
  static ZOROmxSR<ZORBody> CreateWire(std::vector<ZORSpan> iSpans, ZORGeoFactory* ipFactory = nullptr);
  /// A wire of one edge for each curve; null for none.
  static ZOROmxSR<ZORBody> CreateWire(const std::vector<ZOROrientedCurve>& iCurves, ZORGeoFactory* ipFactory = nullptr);
  /// The same shape somewhere else.
  ZOROmxSR<ZORBody> Transformed(const ZORMathTransformation& iMotion) const;

  /// Null once the body was removed from its factory.
  ZORGeoFactory* GetContainer() const { return m_srFactory; }
  /// Counts from 1; null outside.
  ZORDomain* GetDomain(int iPosition) const { return iPosition == 1 ? m_srDomain.Get() : nullptr; }
  /// The body's vertex (dimension 0) or its edges in order (dimension 1). They live as long as the body.
  ZORListPtrZORCell GetAllCells(int iDimension) const;

  /// Null unless the body is a wire.
  const ZORWire* GetWire() const { return dynamic_cast<const ZORWire*>(m_srDomain.Get()); }
  /// None unless the body is a point.
  std::optional<ZORMathPoint> GetPoint() const;

private:
  friend class ZORGeoFactory;

  ZOROmxSR<ZORDomain> m_srDomain;
  ZOROmxSR<ZORGeoFactory> m_srFactory;
};
using ZORBody_var = ZOROmxQIPtr<ZORBody>;
