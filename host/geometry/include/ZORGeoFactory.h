#pragma once

#include "ZORCurve.h"

class ZORBody;

/// Points in order, for a curve to pass through.
using ZORMathSetOfPointsND = std::vector<ZORMathPoint>;

/// A container of geometry, with the resolution at which it is modelled. Its bodies hold it; it does not hold them.
class ZOR_HOST_API ZORGeoFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORGeoFactory);
  explicit ZORGeoFactory(double iResolution = ZORResolution) : m_resolution(iResolution) {}

  /// The container of the bodies of features.
  static ZORGeoFactory* OfSession();

  double GetResolution() const { return m_resolution; }
  /// Null for coordinates that are not finite.
  ZOROmxSR<ZORCartesianPoint> CreateCartesianPoint(const ZORMathPoint& iPoint) const;
  /// A smooth curve through the points; null unless two of them differ.
  ZOROmxSR<ZORCurve> CreateCurveThroughPoints(const ZORMathSetOfPointsND& iPoints) const;
  /// The body no longer belongs to this container.
  void Remove(ZORBody* ipBody) const;

private:
  double m_resolution;
};
using ZORGeoFactory_var = ZOROmxQIPtr<ZORGeoFactory>;

/// A container for working geometry, which the caller must close. Null for a resolution that is not positive.
ZOR_HOST_API ZORGeoFactory* ZORCreateHXMContainer(double iResolution);
ZOR_HOST_API void ZORCloseHXMContainer(ZORGeoFactory* ipContainer);

/// The level of the algorithms that a result is computed with.
class ZOR_HOST_API ZORSoftwareConfiguration : public virtual ZORBaseUnknown {
public:
  ZORSoftwareConfiguration() = default;
  ZORSoftwareConfiguration(ZORString iKey, short iLevel) : m_key(std::move(iKey)), m_level(iLevel) {}

  /// 0 for an algorithm that was never modified.
  short GetModificationLevel(const ZORString& iKey) const { return iKey == m_key ? m_level : short{0}; }

private:
  ZORString m_key;
  short m_level = 0;
};

/// What a topological operator runs with. Its results do not depend on it afterwards.
class ZORTopData {
public:
  explicit ZORTopData(ZORSoftwareConfiguration* ipConfiguration) : m_srConfiguration(ipConfiguration) {}
  ZORSoftwareConfiguration* GetSoftwareConfiguration() const { return m_srConfiguration; }

private:
  ZOROmxSR<ZORSoftwareConfiguration> m_srConfiguration;
};
