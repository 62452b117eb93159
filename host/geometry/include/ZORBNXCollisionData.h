#pragma once

#include "ZORResult.h"

#include <array>
#include <memory>
#include <vector>

// What the flexible-cable solver needs to know of the obstacles it avoids. Metres.

/// Where each obstacle stands, relative to the cable.
struct ZOR_HOST_API ZORBNXLocationData {
  struct Location {
    std::array<double, 3> translation{};
    std::array<double, 9> rotation{1, 0, 0, 0, 1, 0, 0, 0, 1}; ///< the images of the three axes, one after another
    bool filled = false;
  };
  std::vector<Location> obstacles;
};
using ZORBNXLocationDataPointer = ZORBNXLocationData*;

/// The triangles of each obstacle, in its own frame.
struct ZOR_HOST_API ZORBNXTesselationData {
  struct Tessellation {
    int nodeCount = 0;
    int triangleCount = 0;
    std::vector<int> triangles;  ///< three node indices from 0 each
    std::vector<double> normals; ///< three components each
    std::vector<double> nodes;   ///< three coordinates each
    bool filled = false;
  };
  std::vector<Tessellation> obstacles;
};

/// What a solve takes in: both parts, once they are set.
struct ZOR_HOST_API ZORBNXCollisionData {
  std::unique_ptr<ZORBNXLocationData> pLocation;
  std::unique_ptr<ZORBNXTesselationData> pTesselation;
};

/// Makes and fills the structures. Whatever it is given to keep, it keeps; the caller deletes what it made.
/// Indices run from 0. E_INVALIDARG for a null structure, an index outside it or lists that disagree with their counts.
class ZOR_HOST_API ZORBNXCollisionDataServices {
public:
  static HRESULT CreateObstacleLocationDataStructure(int iCount, ZORBNXLocationDataPointer& opLocation);
  static HRESULT CreateObstacleTesselationDataStructure(int iCount, ZORBNXTesselationData*& opTesselation);
  static HRESULT CreateCollisionDataStructure(ZORBNXCollisionData*& opData);
  static HRESULT AddObstacleTesselationData(int iIndex, int iNodeCount, int iTriangleCount, std::vector<int> iTriangles,
                                            std::vector<double> iNormals, std::vector<double> iNodes,
                                            ZORBNXTesselationData* ipTesselation);
  static HRESULT AddObstacleLocationData(int iIndex, const std::array<double, 3>& iTranslation,
                                         const std::array<double, 9>& iRotation, ZORBNXLocationDataPointer ipLocation);
  /// Hands both parts over to the collision data; E_FAIL while one of their obstacles is unfilled.
  static HRESULT SetCollisionData(ZORBNXCollisionData* ipData, ZORBNXLocationDataPointer ipLocation,
                                  ZORBNXTesselationData* ipTesselation);
};
