/*
 * Keeps the cable's nodes in parallel lists that count from 1 and hands them out in the forms a
 * solver reads. StoreLists fills the lists, draws a wire through the route points, moves the nodes
 * onto it and inserts route points as further nodes; the getters and the constraint and division
 * methods work from that state, so it has to run first. Two numberings coexist: m_lInserted counts
 * through the full lists, m_lInsertedActive through the nodes with a flag of at least 1, as the
 * coordinate arrays do.
 */
#include "ZOREFluBNXObstacles.h"

#include "ZORBody.h"
#include "ZORGeoFactory.h"
#include "ZORIFluCoreGeometry.h"
#include "ZORTrace.h"
#include "ZORWire.h"

#include <algorithm>
#include <cmath>

// The node lists of the cable: stored before a solve, read by the solver.

namespace {

constexpr double containerResolution = 0.001;
// Measured between neighbours in the given list, not from the last point kept.
constexpr double routePointGap = 0.01;
constexpr double lengthMatch = 0.1;
constexpr double extensionFactor = 1.1;
constexpr int fewestDivisions = 2;
constexpr int bytesPerNode = 6;

ZORIFluBNXObstacles::Triple TripleOf(const ZORMathPoint& iPoint)
{
  return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
}

/// Closes a working container whichever way its user leaves.
struct OpenContainer {
  ZORGeoFactory* pContainer = ZORCreateHXMContainer(containerResolution);
  OpenContainer() = default;
  OpenContainer(const OpenContainer&) = delete;
  OpenContainer& operator=(const OpenContainer&) = delete;
  ~OpenContainer()
  {
    if (pContainer) ZORCloseHXMContainer(pContainer);
  }
};

// Nodes count from 1, so node 3 fills bytes 12 to 17; the caller keeps iNode within the buffer.
void WriteNode(unsigned char* iopFlags, int iNode, std::array<unsigned char, bytesPerNode> iBytes)
{
  std::ranges::copy(iBytes, iopFlags + bytesPerNode * (iNode - 1));
}

} // namespace

// Replaces what an earlier call stored. With fewer than two route points the nodes stay where they
// were given and nothing is inserted. A failure after the size check comes when the lists are
// already replaced, so they are to be read after a success.
HRESULT ZOREFluBNXObstacles::StoreLists(const ZOROmxArray<Triple>& ilNodeCoordinates,
                                        const ZOROmxArray<double>& ilAbscissas, const ZOROmxArray<int>& ilFlags,
                                        const ZOROmxArray<ZORMathVector>& ilFirstVectors,
                                        const ZOROmxArray<ZORMathVector>& ilSecondVectors,
                                        const ZOROmxArray<ZORMathPoint>& ilRoutePoints)
{
  // One entry per node in each list, or the lists would be read past their ends.
  const int nodeCount = ilNodeCoordinates.Size();
  ZOR_RETURN_IF(ilAbscissas.Size() != nodeCount || ilFlags.Size() != nodeCount || ilFirstVectors.Size() != nodeCount ||
                    ilSecondVectors.Size() != nodeCount,
                E_INVALIDARG);

  m_lWireNodes = ilNodeCoordinates;
  m_lGivenNodes = ilNodeCoordinates;
  m_lAbscissas = ilAbscissas;
  m_lFlags = ilFlags;
  m_lInserted.RemoveAll();
  m_lInsertedActive.RemoveAll();
  m_lFirst = ilFirstVectors;
  m_lSecond = ilSecondVectors;
  m_lRoute.RemoveAll();
  if (ilRoutePoints.Size() < 2) return S_OK;

  // Both ends are kept however close their neighbours are; the gap test applies to the points
  // between them.
  m_lRoute.Append(ilRoutePoints.First());
  for (int position = 2; position < ilRoutePoints.Size(); ++position)
    if (ilRoutePoints[position].DistanceTo(ilRoutePoints[position - 1]) >= routePointGap)
      m_lRoute.Append(ilRoutePoints[position]);
  m_lRoute.Append(ilRoutePoints.Last());

  // Declared before srWire and so destroyed after it: the wire's reference is gone by the time the
  // container closes.
  const OpenContainer container;
  if (!container.pContainer) return E_FAIL;
  ZOROmxSR<ZORBody> srWire;
  HRESULT hr = m_CreateWireThroughPoints(container.pContainer, m_lRoute, srWire);
  if (FAILED(hr) || !srWire) return E_FAIL;
  const ZOROmxQIPtr<ZORIFluCoreGeometry> srFluGeom(this);
  ZOR_RETURN_IF(!srFluGeom, E_FAIL);
  double wireLength = 0.0;
  hr = srFluGeom->GetWireBodyLength(srWire, wireLength, 1);
  if (FAILED(hr)) return hr;
  // Without nodes there is no cable to match the wire to, and no node to place on it.
  if (m_lAbscissas.IsEmpty()) return S_OK;

  // The wire is matched to the cable's length.
  const double cableLength = m_lAbscissas.Last();
  // A wire of 1000.05 matches a cable of 1000.0, as 0.05 is under lengthMatch, and the route gives
  // up its last point. A wire longer by 0.1 or more changes neither the route nor the wire.
  if (cableLength <= wireLength && wireLength - cableLength < lengthMatch) {
    m_lRoute.RemovePosition(m_lRoute.Size());
  } else if (cableLength > wireLength) {
    // The way out of the last point is that from the last distinct point before it.
    const ZORMathPoint last = m_lRoute.Last();
    int before = m_lRoute.Size() - 1;
    while (before > 1 && m_lRoute[before].DistanceTo(last) < routePointGap) --before;
    const ZORMathVector way = last - m_lRoute[before];
    // Negated so that a NaN length fails as a zero one does; neither gives a direction.
    if (!(way.SquareNorm() > 0.0)) return E_FAIL;
    // A wire of 950 for a cable of 1000 gets a point 1.1 * 50 = 55 beyond the last one, a little
    // more than is missing.
    m_lRoute.Append(last + way.Normalized() * (extensionFactor * (cableLength - wireLength)));
    srWire = nullptr;
    hr = m_CreateWireThroughPoints(container.pContainer, m_lRoute, srWire);
    // The added point serves to draw the wire and leaves the route before the result is checked,
    // so it doesn't stay there after a failure either.
    m_lRoute.RemovePosition(m_lRoute.Size());
    if (FAILED(hr) || !srWire) return E_FAIL;
  }

  // Each node goes to the wire's point at its abscissa; a node that can't be placed fails the whole.
  for (int k = 2; k <= m_lAbscissas.Size(); ++k)
    for (const int node : {k - 1, k}) {
      ZORMathPoint point;
      ZORMathVector tangent, second;
      hr = m_GetCorrespondingPointOnWire(container.pContainer, srWire, m_lAbscissas[node], point, tangent, second);
      if (FAILED(hr)) return hr;
      // m_lGivenNodes keeps the coordinates as passed in, so both shapes can be read later.
      m_lWireNodes[node] = TripleOf(point);
    }

  // Runs after the nodes are placed, since an insertion shifts the numbers of the nodes behind it.
  // The list's last point is left out.
  for (int position = 1; position < m_lRoute.Size(); ++position) {
    hr = m_GetCorrespondingOffsettOnWire(container.pContainer, srWire, m_lRoute[position]);
    if (FAILED(hr)) return hr;
  }

  m_lInsertedActive = m_lInserted;
  // An inactive node lowers the active number of the inserted nodes behind it. With flags 1, 0, 1,
  // 1 and node 4 inserted, node 2 takes that 4 down to 3. The search compares with m_lInserted,
  // because node counts through the full lists too.
  for (int node = 1; node <= m_lFlags.Size(); ++node) {
    if (m_lFlags[node] >= 1) continue;
    int first = 1;
    while (first <= m_lInserted.Size() && m_lInserted[first] <= node) ++first;
    for (int position = first; position <= m_lInsertedActive.Size(); ++position) --m_lInsertedActive[position];
  }
  return S_OK;
}

HRESULT ZOREFluBNXObstacles::m_CreateWireThroughPoints(ZORGeoFactory* ipContainer,
                                                       const ZOROmxArray<ZORMathPoint>& ilPoints,
                                                       ZOROmxSR<ZORBody>& osrWire)
{
  osrWire = nullptr;
  if (ilPoints.Size() < 2 || !ipContainer) return E_FAIL;
  const ZORMathSetOfPointsND points(ilPoints.begin(), ilPoints.end());
  ZOROmxSR<ZORCurve> srCurve = ipContainer->CreateCurveThroughPoints(points);
  if (!srCurve) return E_FAIL;
  osrWire = ZORBody::CreateWire(std::vector<ZOROrientedCurve>{{srCurve, 1}}, ipContainer);
  return osrWire ? S_OK : E_FAIL;
}

// The tangent query takes a vertex, not a point, so the point found at idLength is first wrapped
// in one; the parameter that the query also yields is dropped.
HRESULT ZOREFluBNXObstacles::m_GetCorrespondingPointOnWire(ZORGeoFactory* ipContainer, ZORBody* ipWire, double idLength,
                                                           ZORMathPoint& oPoint, ZORMathVector& oTangent,
                                                           ZORMathVector& oSecond)
{
  const ZOROmxQIPtr<ZORIFluCoreGeometry> srFluGeom(this);
  ZOR_RETURN_IF(!srFluGeom, E_FAIL);
  oPoint = srFluGeom->GetPointAtLengthOnWire(ipWire, idLength);
  ZOROmxSR<ZORBody> srBody;
  ZOROmxSR<ZORVertex> srVertex;
  HRESULT hr = srFluGeom->CreateVertexFromPoint(ipContainer, oPoint, srBody, srVertex);
  ZOR_RETURN_IF(FAILED(hr) || !srVertex, E_FAIL);
  double parameter = 0.0;
  return srFluGeom->GetTangentAtPointOnWire(ipWire, srVertex, 1, oTangent, oSecond, parameter);
}

// Finds where a route point lies along the wire and has it inserted there. A failed lookup isn't
// returned as an error: the point goes on with parameter 0, which lies strictly inside no stretch
// when the abscissas start at 0, so that no node is added.
HRESULT ZOREFluBNXObstacles::m_GetCorrespondingOffsettOnWire(ZORGeoFactory* ipContainer, ZORBody* ipWire,
                                                             const ZORMathPoint& iPoint)
{
  double parameter = 0.0;
  ZORMathVector tangent(1.0, 0.0, 0.0), second(1.0, 0.0, 0.0);
  const ZOROmxQIPtr<ZORIFluCoreGeometry> srFluGeom(this);
  if (!ZOR_TRACE_IF(!srFluGeom)) {
    ZOROmxSR<ZORBody> srBody;
    ZOROmxSR<ZORVertex> srVertex;
    const HRESULT hr = srFluGeom->CreateVertexFromPoint(ipContainer, iPoint, srBody, srVertex);
    if (!ZOR_TRACE_IF(FAILED(hr) || !srVertex) &&
        FAILED(srFluGeom->GetTangentAtPointOnWire(ipWire, srVertex, 1, tangent, second, parameter))) {
      parameter = 0.0;
      tangent = second = ZORMathVector(1.0, 0.0, 0.0);
    }
  }
  const HRESULT hr = m_InsertRoutePointNode(parameter, iPoint, tangent, second);
  return FAILED(hr) ? hr : S_OK;
}

// Inserts at the same place in the parallel lists, so that one index still describes one node in
// them. S_FALSE means that no node was added, which the caller counts as success.
HRESULT ZOREFluBNXObstacles::m_InsertRoutePointNode(double idParameter, const ZORMathPoint& iPoint,
                                                    const ZORMathVector& iFirst, const ZORMathVector& iSecond)
{
  const int n = m_lAbscissas.Size();
  if (m_lFlags.Size() != n || m_lFirst.Size() != n || m_lSecond.Size() != n || m_lWireNodes.Size() != n) return E_FAIL;
  // Both comparisons are strict, so a point at an existing node isn't doubled. With abscissas 0,
  // 100, 250, a parameter of 120 stops at k = 2 and becomes node 3; 100 runs k up to n.
  int k = 1;
  while (k < n && !(m_lAbscissas[k] < idParameter && idParameter < m_lAbscissas[k + 1])) ++k;
  if (k >= n) return S_FALSE;
  m_lAbscissas.InsertAt(k + 1, idParameter);
  m_lFlags.InsertAt(k + 1, 1);
  m_lFirst.InsertAt(k + 1, iFirst);
  m_lSecond.InsertAt(k + 1, iSecond);
  m_lWireNodes.InsertAt(k + 1, TripleOf(iPoint));
  m_lGivenNodes.InsertAt(k + 1, TripleOf(iPoint));
  // The number is that of this moment, so the route points have to come in ascending order along
  // the wire for it to stay true.
  m_lInserted.Append(k + 1);
  return S_OK;
}

// What the solver reads.

int ZOREFluBNXObstacles::m_ActiveCount() const
{
  return static_cast<int>(std::ranges::count_if(m_lFlags, [](int iFlag) { return iFlag >= 1; }));
}

// Packs the active nodes' coordinates in metres, three per node, with no gaps for inactive ones.
// The caller frees the array with delete[] and gets its length from the number of active nodes;
// with none, it holds three zeros.
double* ZOREFluBNXObstacles::m_ActiveCoordinates(const ZOROmxArray<Triple>& ilCoordinates) const
{
  if (ilCoordinates.IsEmpty()) return nullptr;
  auto* pCoordinates = new double[3 * std::max(1, m_ActiveCount())]{};
  int written = 0;
  for (int node = 1; node <= std::min(ilCoordinates.Size(), m_lFlags.Size()); ++node) {
    if (m_lFlags[node] < 1) continue;
    for (const double coordinate : ilCoordinates[node]) pCoordinates[written++] = coordinate / ZORMillimetresPerMetre;
  }
  return pCoordinates;
}

double* ZOREFluBNXObstacles::GetWireNodeCoordinates()
{
  return m_ActiveCoordinates(m_lWireNodes);
}

double* ZOREFluBNXObstacles::GetGivenNodeCoordinates()
{
  return m_ActiveCoordinates(m_lGivenNodes);
}

// Unlike the coordinates, the flags, tangents and curvature directions keep an entry for inactive
// nodes too. The copy returned belongs to the caller.
ZORRawCollint* ZOREFluBNXObstacles::GetNodeFlags()
{
  return m_lFlags.IsEmpty() ? nullptr : new ZORRawCollint(m_lFlags);
}

ZORListValZORMathVector* ZOREFluBNXObstacles::GetNodeCurvatureDirections()
{
  return m_lSecond.IsEmpty() ? nullptr : new ZORListValZORMathVector(m_lSecond);
}

ZORListValZORMathVector* ZOREFluBNXObstacles::GetNodeTangents()
{
  return m_lFirst.IsEmpty() ? nullptr : new ZORListValZORMathVector(m_lFirst);
}

// These coordinates aren't converted to metres, and the points are those left after StoreLists has
// thinned and trimmed the route.
ZOROmxArray<ZORIFluBNXObstacles::Triple> ZOREFluBNXObstacles::GetRoutePoints()
{
  ZOROmxArray<Triple> lPoints;
  for (const ZORMathPoint& point : m_lRoute) lPoints.Append(TripleOf(point));
  return lPoints;
}

// iopFlags needs six bytes for each active node. Nodes not written here keep their bytes, and
// without inserted nodes nothing is written.
HRESULT ZOREFluBNXObstacles::FillNodeConstraints(unsigned char* iopFlags)
{
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  const bool bObstacles = SUCCEEDED(GetObstacles(lObstacles)) && !lObstacles.IsEmpty();
  if (m_lInserted.IsEmpty() || !iopFlags) return S_OK;

  const int active = m_ActiveCount();
  for (const int node : m_lInsertedActive)
    if (node >= 1 && node <= active) WriteNode(iopFlags, node, {0, 0, 0, 1, 1, 1});
  if (active < 1) return S_OK;
  // The ends are written after the inserted nodes, so their values win where the numbers coincide.
  // A failed obstacle query counts as no obstacles.
  WriteNode(iopFlags, 1,
            bObstacles ? std::array<unsigned char, bytesPerNode>{}
                       : std::array<unsigned char, bytesPerNode>{0, 0, 0, 1, 1, 1});
  if (active > 1) WriteNode(iopFlags, active, {0, 0, 0, 1, 1, 1});
  return S_OK;
}

HRESULT ZOREFluBNXObstacles::FillRoutePointConstraints(unsigned char* iopFlags)
{
  if (m_lInserted.IsEmpty() || !iopFlags) return S_OK;
  const int active = m_ActiveCount();
  for (const int node : m_lInsertedActive)
    if (node >= 1 && node <= active) WriteNode(iopFlags, node, {1, 1, 1, 1, 1, 1});
  return S_OK;
}

// Shares the divisions wanted between two given nodes among the stretches into which inserted
// nodes cut that interval. opDivisions gets one entry per stretch of the full list, and the caller
// frees it with delete[].
HRESULT ZOREFluBNXObstacles::ComputeSegmentDivisions(const int* ipCounts, int iCount, int*& opDivisions, int& oTotal)
{
  if (m_lAbscissas.IsEmpty()) return E_FAIL;
  oTotal = 0;
  std::vector<bool> inserted(m_lAbscissas.Size() + 1, false);
  for (const int node : m_lInserted)
    if (node >= 1 && node <= m_lAbscissas.Size()) inserted[node] = true;
  std::vector<int> given;
  for (int node = 1; node <= m_lAbscissas.Size(); ++node)
    if (!inserted[node]) given.push_back(node);
  // Counts that don't fit the given nodes are no error: the result is S_OK with oTotal 0 and
  // opDivisions untouched, so callers need to look at oTotal.
  if (iCount != static_cast<int>(given.size()) - 1) return S_OK;
  if (iCount > 0 && !ipCounts) return E_INVALIDARG;

  opDivisions = new int[std::max(1, m_lAbscissas.Size() - 1)]{};
  int surplus = 0;
  for (int interval = 1; interval <= iCount; ++interval) {
    const int a = given[interval - 1], b = given[interval];
    const int wanted = ipCounts[interval - 1];
    const double span = m_lAbscissas[b] - m_lAbscissas[a];
    int made = 0;
    for (int stretch = a; stretch < b; ++stretch) {
      // A span of no length can't be shared out: each of its stretches gets the fewest divisions.
      int divisions = fewestDivisions;
      if (span != 0.0) {
        // The cast drops the fraction. Wanting 3 over a span of 250 with stretches of 100 and 150
        // gives 1.2 and 1.8, both cut to 1 and raised to 2: 4 made, a surplus of 1.
        const int share = static_cast<int>(wanted * (m_lAbscissas[stretch + 1] - m_lAbscissas[stretch]) / span);
        divisions = share <= 1 ? fewestDivisions : share;
      }
      opDivisions[stretch - 1] = divisions;
      made += divisions;
    }
    surplus += made - wanted;
  }
  // This is what was added, not the sum of opDivisions: one inserted node and a surplus of 1 give
  // 2. Dropped fractions can make the surplus negative.
  oTotal = m_lInserted.Size() + surplus;
  return S_OK;
}
