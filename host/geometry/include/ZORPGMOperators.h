#pragma once

#include "ZORBody.h"

#include <memory>

// The modeler's operators. A creation function gives null for arguments that are missing; `Run` may throw a `ZORError`.

/// Lengths along a curve.
class ZOR_HOST_API ZORPGMDynMassProperties1D {
public:
  explicit ZORPGMDynMassProperties1D(ZORCurve* ipCurve) : m_srCurve(ipCurve) {}
  /// Negative when the end comes before the start.
  double GetLength(ZORCrvParam iStart, ZORCrvParam iEnd) const;

private:
  ZOROmxSR<ZORCurve> m_srCurve;
};
ZOR_HOST_API std::unique_ptr<ZORPGMDynMassProperties1D> ZORPGMDynCreateMassProperties1D(ZORCurve* ipCurve);

/// Finds where a point lies on a curve.
class ZOR_HOST_API ZORPGMInclusionPtCrv {
public:
  ZORPGMInclusionPtCrv(const ZORMathPoint& iPoint, ZORCurve* ipCurve, double iTolerance);
  void SetLimits(const ZORCrvLimits& iLimits) { m_limits = iLimits; }
  void Run();

  int GetNumberOfPoints() const { return static_cast<int>(m_solutions.size()); }
  bool IsIncluded() const { return !m_solutions.empty(); }
  /// The first solution; there must be one.
  ZORCrvParam GetParam() const { return m_solutions.at(0); }

private:
  ZORMathPoint m_point;
  ZOROmxSR<ZORCurve> m_srCurve;
  double m_tolerance;
  ZORCrvLimits m_limits;
  std::vector<ZORCrvParam> m_solutions;
};
ZOR_HOST_API std::unique_ptr<ZORPGMInclusionPtCrv> ZORPGMCreateInclusion(ZORGeoFactory* ipFactory,
                                                                         ZORSoftwareConfiguration* ipConfiguration,
                                                                         const ZORPoint* ipPoint, ZORCurve* ipCurve,
                                                                         double iTolerance);

/// Finds the tightest bend of a stretch of a curve.
class ZOR_HOST_API ZORPGMMaxCurveCurvature {
public:
  ZORPGMMaxCurveCurvature(ZORCurve* ipCurve, const ZORCrvLimits& iLimits) : m_srCurve(ipCurve), m_limits(iLimits) {}
  void Run();
  /// Per millimetre.
  double GetMaxCurvature() const { return m_curvature; }

private:
  ZOROmxSR<ZORCurve> m_srCurve;
  ZORCrvLimits m_limits;
  double m_curvature = 0.0;
};
ZOR_HOST_API std::unique_ptr<ZORPGMMaxCurveCurvature>
ZORPGMCreateMaxCurveCurvature(ZORGeoFactory* ipFactory, ZORSoftwareConfiguration* ipConfiguration, ZORCurve* ipCurve,
                              const ZORCrvLimits& iLimits);

/// Makes a body.
class ZOR_HOST_API ZORPGMTopOperator {
public:
  explicit ZORPGMTopOperator(std::function<ZOROmxSR<ZORBody>()> iBuild) : m_build(std::move(iBuild)) {}
  void Run();
  /// Runs the operator if that is still to do. Null when it has no solution.
  ZOROmxSR<ZORBody> GetResult();
  /// The vertex of a result that is a point.
  ZOROmxSR<ZORVertex> GetVertex();

private:
  std::function<ZOROmxSR<ZORBody>()> m_build;
  ZOROmxSR<ZORBody> m_srResult;
};
ZOR_HOST_API std::unique_ptr<ZORPGMTopOperator> ZORPGMCreateTopVertex(ZORGeoFactory* ipFactory,
                                                                      const ZORTopData* ipTopData, ZORPoint* ipPoint);
ZOR_HOST_API std::unique_ptr<ZORPGMTopOperator> ZORPGMCreateTopWire(ZORGeoFactory* ipFactory,
                                                                    const ZORTopData* ipTopData,
                                                                    const std::vector<ZOROrientedCurve>& iCurves);
/// The point at a length from an end vertex of the wire. A length outside the wire has no solution.
ZOR_HOST_API std::unique_ptr<ZORPGMTopOperator>
ZORHXMCreateBodyFromLengthOnWire(ZORGeoFactory* ipFactory, const ZORTopData* ipTopData, ZORWire* ipWire,
                                 const ZORVertex* ipFrom, double iLength);

class ZOR_HOST_API ZORPGMStaticGlobalRatio {
public:
  /// The fraction of a wire body's length at the place nearest to the point; E_FAIL for any other body.
  static HRESULT ZORGRFromMathPoint(const ZORBody* ipBody, const ZORMathPoint& iPoint, double& oRatio);
};

class ZOR_HOST_API ZORPGMTopTools {
public:
  /// True for a body whose cells carry exact geometry, as all of this modeler's do.
  static bool IsAHXMExactTopology(const ZORBody* ipBody) { return ipBody && ipBody->GetDomain(1); }
};
