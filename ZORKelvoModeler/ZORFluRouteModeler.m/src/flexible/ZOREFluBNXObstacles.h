#pragma once

#include "ZORIFluBNXObstacles.h"

class ZORBody;
class ZORGeoFactory;
class ZORIFluCoreGeometry;
class ZORIPLMNavOccurrence;
class IVisSGNode;

/// The obstacles of a legacy flexible curve, kept in a relation of the curve, and the node lists of its last solve.
class ZOREFluBNXObstacles : public ZORIFluBNXObstacles {
  ZOR_DECLARE_CLASS(ZOREFluBNXObstacles);

  ZOREFluBNXObstacles();
  ~ZOREFluBNXObstacles() override;

  HRESULT SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles) override;
  HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles) override;
  HRESULT GetCollisionData(ZORBNXCollisionData*& opObstaclesData) override;
  HRESULT GetObstaclesData(ZORRawCollPV& iolObstaclesGeometry) override;
  /// Half the diameter of the round section of the curve's route, in millimetres. Without one, E_FAIL and 15 mm.
  HRESULT GetSectionRadius(double& odRadius) override;
  HRESULT ComputeObstacleFreePath(const ZORRawCollPV& ilObstaclesGeometry, const ZORMathPoint& iStart,
                                  const ZORMathPoint& iEnd, double idRadius,
                                  ZOROmxArray<ZORMathPoint>& iolPath) override;
  /// Replaces the node lists, then places the nodes on a wire through the route points and inserts a node at each of
  /// them; fewer than two route points leave only the lists given. E_INVALIDARG, and the old lists kept, when the
  /// node lists differ in length.
  HRESULT StoreLists(const ZOROmxArray<Triple>& ilNodeCoordinates, const ZOROmxArray<double>& ilAbscissas,
                     const ZOROmxArray<int>& ilFlags, const ZOROmxArray<ZORMathVector>& ilFirstVectors,
                     const ZOROmxArray<ZORMathVector>& ilSecondVectors,
                     const ZOROmxArray<ZORMathPoint>& ilRoutePoints) override;
  HRESULT CleanData() override;

  double* GetWireNodeCoordinates() override;
  double* GetGivenNodeCoordinates() override;
  ZORRawCollint* GetNodeFlags() override;
  ZORListValZORMathVector* GetNodeCurvatureDirections() override;
  ZORListValZORMathVector* GetNodeTangents() override;
  ZOROmxArray<Triple> GetRoutePoints() override;
  HRESULT FillNodeConstraints(unsigned char* iopFlags) override;
  HRESULT FillRoutePointConstraints(unsigned char* iopFlags) override;
  HRESULT ComputeSegmentDivisions(const int* ipCounts, int iCount, int*& opDivisions, int& oTotal) override;

private:
  struct Triangles {
    std::vector<double> nodes; ///< three coordinates each
    std::vector<int> indices;
    std::vector<double> normals; ///< one triple per triangle
  };

  HRESULT m_AddLocalisationAndTesselationData(PLMIOmbVirtualObjectDescriptor* ipVODObstacle, int iIndex,
                                              ZORBNXLocationDataPointer ipLocation,
                                              ZORBNXTesselationData* ipTesselation);
  HRESULT m_GetTriangles(const IVisSGNode* ipSGNode, Triangles& ioTriangles);
  HRESULT m_TessellateOccurrence(const ZORIPLMNavOccurrence* ipOccurrence, const ZORMathTransformation& iPlacement,
                                 ZORRawCollPV& iolGeometry);
  /// The placement of the product that holds the curve, below the root.
  HRESULT m_GetPipePlacement(const ZORBaseUnknown* ipRoot, bool ibPrint, ZORMathTransformation& oPlacement);

  HRESULT m_CreateWireThroughPoints(ZORGeoFactory* ipContainer, const ZOROmxArray<ZORMathPoint>& ilPoints,
                                    ZOROmxSR<ZORBody>& osrWire);
  HRESULT m_GetCorrespondingPointOnWire(ZORGeoFactory* ipContainer, ZORBody* ipWire, double idLength,
                                        ZORMathPoint& oPoint, ZORMathVector& oTangent, ZORMathVector& oSecond);
  HRESULT m_GetCorrespondingOffsettOnWire(ZORGeoFactory* ipContainer, ZORBody* ipWire, const ZORMathPoint& iPoint);
  HRESULT m_InsertRoutePointNode(double idParameter, const ZORMathPoint& iPoint, const ZORMathVector& iFirst,
                                 const ZORMathVector& iSecond);
  int m_ActiveCount() const;
  double* m_ActiveCoordinates(const ZOROmxArray<Triple>& ilCoordinates) const;

  ZOROmxArray<Triple> m_lWireNodes;     ///< L1, millimetres
  ZOROmxArray<Triple> m_lGivenNodes;    ///< L2
  ZOROmxArray<double> m_lAbscissas;     ///< L3
  ZOROmxArray<int> m_lFlags;            ///< L4
  ZOROmxArray<int> m_lInserted;         ///< L5
  ZOROmxArray<int> m_lInsertedActive;   ///< L6
  ZOROmxArray<ZORMathVector> m_lFirst;  ///< L7
  ZOROmxArray<ZORMathVector> m_lSecond; ///< L8
  ZOROmxArray<ZORMathPoint> m_lRoute;   ///< L9
};
