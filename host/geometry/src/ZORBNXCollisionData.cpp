/*
 * Gathers tessellated obstacles and their placements for a collision check. The two obstacle
 * containers are created with a fixed number of slots, filled slot by slot through the Add calls
 * in whatever order suits, then joined in one collision data object. Slot i of the tessellations
 * belongs with slot i of the locations, so both containers need the same count. The joining call
 * comes last, because it refuses containers with a slot still unfilled.
 */
#include "ZORBNXCollisionData.h"

#include <algorithm>

HRESULT ZORBNXCollisionDataServices::CreateObstacleLocationDataStructure(int iCount,
                                                                         ZORBNXLocationDataPointer& opLocation)
{
  if (iCount < 1) return E_INVALIDARG;
  opLocation = new ZORBNXLocationData{std::vector<ZORBNXLocationData::Location>(iCount)};
  return S_OK;
}

HRESULT ZORBNXCollisionDataServices::CreateObstacleTesselationDataStructure(int iCount,
                                                                            ZORBNXTesselationData*& opTesselation)
{
  if (iCount < 1) return E_INVALIDARG;
  opTesselation = new ZORBNXTesselationData{std::vector<ZORBNXTesselationData::Tessellation>(iCount)};
  return S_OK;
}

HRESULT ZORBNXCollisionDataServices::CreateCollisionDataStructure(ZORBNXCollisionData*& opData)
{
  opData = new ZORBNXCollisionData;
  return S_OK;
}

HRESULT ZORBNXCollisionDataServices::AddObstacleTesselationData(int iIndex, int iNodeCount, int iTriangleCount,
                                                                std::vector<int> iTriangles,
                                                                std::vector<double> iNormals,
                                                                std::vector<double> iNodes,
                                                                ZORBNXTesselationData* ipTesselation)
{
  if (!ipTesselation || iIndex < 0 || iIndex >= static_cast<int>(ipTesselation->obstacles.size())) return E_INVALIDARG;
  // Three node numbers and three normal components per triangle, three coordinates per node: a box
  // of 8 nodes and 12 triangles needs 36, 36 and 24 values. The counts are tested first because a
  // negative one would wrap round in the unsigned products.
  if (iNodeCount < 3 || iTriangleCount < 1 || iTriangles.size() != 3u * iTriangleCount ||
      iNormals.size() != 3u * iTriangleCount || iNodes.size() != 3u * iNodeCount)
    return E_INVALIDARG;
  // Nodes count from 0, so a number equal to the node count is already outside.
  if (std::ranges::any_of(iTriangles, [&](int iNode) { return iNode < 0 || iNode >= iNodeCount; })) return E_INVALIDARG;
  // Replaces the whole slot, so a second call for the same index overwrites the first.
  ipTesselation->obstacles[iIndex] = {iNodeCount,          iTriangleCount,    std::move(iTriangles),
                                      std::move(iNormals), std::move(iNodes), true};
  return S_OK;
}

HRESULT ZORBNXCollisionDataServices::AddObstacleLocationData(int iIndex, const std::array<double, 3>& iTranslation,
                                                             const std::array<double, 9>& iRotation,
                                                             ZORBNXLocationDataPointer ipLocation)
{
  if (!ipLocation || iIndex < 0 || iIndex >= static_cast<int>(ipLocation->obstacles.size())) return E_INVALIDARG;
  ipLocation->obstacles[iIndex] = {iTranslation, iRotation, true};
  return S_OK;
}

HRESULT ZORBNXCollisionDataServices::SetCollisionData(ZORBNXCollisionData* ipData, ZORBNXLocationDataPointer ipLocation,
                                                      ZORBNXTesselationData* ipTesselation)
{
  // Data that already holds either part is refused, so a successful call cannot be repeated on it.
  if (!ipData || !ipLocation || !ipTesselation || ipData->pLocation || ipData->pTesselation) return E_INVALIDARG;
  if (ipLocation->obstacles.size() != ipTesselation->obstacles.size() ||
      std::ranges::any_of(ipLocation->obstacles, [](const auto& iLocation) { return !iLocation.filled; }) ||
      std::ranges::any_of(ipTesselation->obstacles, [](const auto& iTessellation) { return !iTessellation.filled; }))
    return E_FAIL;
  // Ownership passes only here, after every check: when the call fails, both containers are still
  // the caller's to free.
  ipData->pLocation.reset(ipLocation);
  ipData->pTesselation.reset(ipTesselation);
  return S_OK;
}
