#pragma once

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBNXCollisionData.h"
#include "ZORMath.h"

#include <array>

/// The obstacles of a legacy flexible curve, as the flexible-cable solver needs them, and the node lists that it
/// hands over before a solve. Lengths are millimetres, except in the collision data and the node coordinates
/// handed out, which are metres. Arrays that an operation makes are the caller's to free.
class ZOR_HOST_API ZORIFluBNXObstacles : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluBNXObstacles);

  using Triple = std::array<double, 3>;

  /// Replaces the stored obstacles, in order.
  virtual HRESULT SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles) = 0;
  /// The output must be empty.
  virtual HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles) = 0;
  /// The output must be null. S_FALSE without obstacles.
  virtual HRESULT GetCollisionData(ZORBNXCollisionData*& opObstaclesData) = 0;
  /// Appends, per obstacle body, a `ZORPolyBody*` with one reference and a new `ZORMathTransformation*` that places
  /// it relative to the curve.
  virtual HRESULT GetObstaclesData(ZORRawCollPV& iolObstaclesGeometry) = 0;
  virtual HRESULT GetSectionRadius(double& odRadius) = 0;
  /// Appends the points of a path between the two points that keeps the radius away from the geometry.
  virtual HRESULT ComputeObstacleFreePath(const ZORRawCollPV& ilObstaclesGeometry, const ZORMathPoint& iStart,
                                          const ZORMathPoint& iEnd, double idRadius,
                                          ZOROmxArray<ZORMathPoint>& iolPath) = 0;
  virtual HRESULT StoreLists(const ZOROmxArray<Triple>& ilNodeCoordinates, const ZOROmxArray<double>& ilAbscissas,
                             const ZOROmxArray<int>& ilFlags, const ZOROmxArray<ZORMathVector>& ilFirstVectors,
                             const ZOROmxArray<ZORMathVector>& ilSecondVectors,
                             const ZOROmxArray<ZORMathPoint>& ilRoutePoints) = 0;
  /// Forgets the obstacles; the node lists stay.
  virtual HRESULT CleanData() = 0;

  virtual double* GetWireNodeCoordinates() = 0;
  virtual double* GetGivenNodeCoordinates() = 0;
  virtual ZORRawCollint* GetNodeFlags() = 0;
  virtual ZORListValZORMathVector* GetNodeCurvatureDirections() = 0;
  virtual ZORListValZORMathVector* GetNodeTangents() = 0;
  virtual ZOROmxArray<Triple> GetRoutePoints() = 0;
  virtual HRESULT FillNodeConstraints(unsigned char* iopFlags) = 0;
  virtual HRESULT FillRoutePointConstraints(unsigned char* iopFlags) = 0;
  virtual HRESULT ComputeSegmentDivisions(const int* ipCounts, int iCount, int*& opDivisions, int& oTotal) = 0;
};
