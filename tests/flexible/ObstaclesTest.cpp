/*
 * Checks how a hose's curve stores obstacles, hands out their geometry, plans a path around them
 * and keeps the nodes of its wire. Obstacles go in as descriptors, and their placements come back
 * relative to the hose, as collision data in metres or as pairs of body and transformation in
 * millimetres. The node tests store lists of nodes together with route points, then read the
 * merged wire, its flags, constraints and divisions. Buffers and objects handed out as raw
 * pointers belong to the caller, so the tests wrap or release them.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderObstacles.h"
#include "ZORIFluBNXObstacles.h"
#include "ZORPolyhedra.h"

#include <cmath>

namespace {

using Triple = ZORIFluBNXObstacles::Triple;

// A quarter turn that takes X to Y and Y to -X: (100, 0, 0) becomes (0, 100, 0), and (0, -500, 0)
// becomes (500, 0, 0).
const ZORMathTransformation turnedAboutZ(ZORPI / 2, ZORMathLine(ZORMathPoint(), ZORMathVector(0, 0, 1)));

/// A hose whose curve runs along X at the given height, and boxes to avoid.
class Obstacles : public HostTest {
protected:
  // The hose is raised by 50, so a height of 0 in the root reads -50 seen from the hose. A
  // placement that left the hose's own position out would show in that coordinate.
  Obstacles()
  {
    const builder::Occurrence hose =
        builder::Product(root, "Piping_Flexible_Pipe", "Hose", ZORMathTransformation(ZORMathVector(0, 0, 50)));
    curve = builder::FlexCurve(builder::ContainerOf(hose), {{0, 0, 0}, {1000, 0, 0}});
    obstacles = curve;
  }

  /// The descriptor of a box in a sub-assembly.
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> Box(const ZORMathTransformation& iSubAssembly,
                                               const ZORMathTransformation& iPlace, const ZORMathPoint& iLow,
                                               const ZORMathPoint& iHigh)
  {
    // The box is placed by iPlace within a new sub-assembly, which is itself placed by
    // iSubAssembly. The order counts: a box moved 100 along X in a turned assembly stands at y =
    // 100 in the root.
    const builder::Occurrence sub = builder::Assembly(root, "Sub", iSubAssembly);
    return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(builder::Box(sub, "Box", iLow, iHigh, iPlace));
  }

  // Reads the obstacles back from the curve, so a test sees what was kept and not what it passed
  // in.
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> Stored()
  {
    ZOROmxList<PLMIOmbVirtualObjectDescriptor> lStored;
    EXPECT_OK(obstacles->GetObstacles(lStored));
    return lStored;
  }

  builder::Occurrence root = builder::Root();
  ZORISpecObject_var curve;
  ZOROmxQIPtr<ZORIFluBNXObstacles> obstacles;
};

// The move of 100 along X is turned into Y, and the height is taken from the raised hose: (0, 100,
// -50) in millimetres, which is (0, 0.1, -0.05) in metres.
TEST_F(Obstacles, CollisionDataPlaceAnObstacleOfARotatedSubAssemblyRelativeToThePipe)
{
  ASSERT_TRUE(obstacles);
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  lObstacles.Append(Box(turnedAboutZ, ZORMathTransformation(ZORMathVector(100, 0, 0)), {0, 0, 0}, {0.5, 10, 10}));
  ASSERT_OK(obstacles->SetObstacles(lObstacles));
  // Storing obstacles makes the curve out of date, since its shape depends on them, and a message
  // says so.
  EXPECT_TRUE(Printed("Curve not UpToDate\n"));
  EXPECT_FALSE(curve->IsUpToDate());
  EXPECT_EQ(Stored().Size(), 1);

  ZORBNXCollisionData* pData = nullptr;
  ASSERT_OK(obstacles->GetCollisionData(pData));
  // The data are allocated for the caller, who has to delete them. Their vectors count from 0,
  // unlike the lists, which count from 1.
  const std::unique_ptr<ZORBNXCollisionData> data(pData);
  const auto& location = data->pLocation->obstacles.at(0);
  const double expected[] = {0.0, 0.1, -0.05};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(location.translation[k], expected[k], 1e-12) << k;
  // The nine values give the images of X, Y and Z one after the other: X goes to (0, 1, 0) and Y
  // to (-1, 0, 0). Read row by row they would describe the opposite turn.
  const double rotation[] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(location.rotation[k], rotation[k]) << k;

  const auto& tessellation = data->pTesselation->obstacles.at(0);
  // Six faces of two triangles make 12, and as triangles do not share their nodes there are 12 x 3
  // = 36.
  EXPECT_EQ(tessellation.triangleCount, 12);
  EXPECT_EQ(tessellation.nodeCount, 36);
  // The largest coordinate is the box's own 10 mm, not its 100 mm distance, so the nodes are left
  // unplaced and the location has to be applied to them.
  EXPECT_DOUBLE_EQ(*std::ranges::max_element(tessellation.nodes), 0.01);
  EXPECT_TRUE(std::ranges::find(tessellation.nodes, 0.0005) != tessellation.nodes.end());
}

// The opposite order to the test above: the turn is inside and the move outside, so the move stays
// along X. Swapping the factors of the product would give y = 100.
TEST_F(Obstacles, NestedPlacementsComposeFromTheRootDown)
{
  // A box at the origin of a turned assembly inside one moved along X: it stands at x = 100, not at y = 100.
  const builder::Occurrence outer = builder::Assembly(root, "Outer", ZORMathTransformation(ZORMathVector(100, 0, 0)));
  const builder::Occurrence inner = builder::Assembly(outer, "Inner", turnedAboutZ);
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  lObstacles.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(builder::Box(inner, "Box", {0, 0, 0}, {1, 1, 1})));
  ASSERT_OK(obstacles->SetObstacles(lObstacles));

  ZORBNXCollisionData* pData = nullptr;
  ASSERT_OK(obstacles->GetCollisionData(pData));
  const std::unique_ptr<ZORBNXCollisionData> data(pData);
  const double expected[] = {0.1, 0.0, -0.05};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(data->pLocation->obstacles.at(0).translation[k], expected[k], 1e-12) << k;

  ZORRawCollPV geometry;
  ASSERT_OK(obstacles->GetObstaclesData(geometry));
  // One obstacle gives two entries, the body at the odd position and its placement at the even
  // one.
  ASSERT_EQ(geometry.Size(), 2);
  const auto* pPlace = static_cast<ZORMathTransformation*>(geometry[2]);
  EXPECT_LT(((*pPlace) * ZORMathPoint()).DistanceTo({100, 0, -50}), 1e-9);
  // The body is counted and is released, while the placement is a plain object and is deleted. The
  // list holds untyped pointers and does neither.
  static_cast<ZORPolyBody*>(geometry[1])->Release();
  delete pPlace;
}

// Here the hose is nested, so the inverse of its whole placement is needed. From the hose the box
// lies at (-100, 0, 0) along the root's axes, and turning that back by a quarter gives (0, 100,
// 0).
TEST_F(Obstacles, ANestedHoseIsPlacedFromTheRootDown)
{
  // A hose at the origin of a turned assembly inside one moved along X; a box at the root's origin lies, seen from
  // the hose, 100 along its Y, not 100 back along its X.
  const builder::Occurrence outer = builder::Assembly(root, "Outer", ZORMathTransformation(ZORMathVector(100, 0, 0)));
  const builder::Occurrence inner = builder::Assembly(outer, "Inner", turnedAboutZ);
  const builder::Occurrence hose = builder::Product(inner, "Piping_Flexible_Pipe", "Nested hose");
  const ZOROmxQIPtr<ZORIFluBNXObstacles> nested(
      builder::FlexCurve(builder::ContainerOf(hose), {{0, 0, 0}, {1000, 0, 0}}));
  ASSERT_TRUE(nested);
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  lObstacles.Append(Box({}, {}, {0, 0, 0}, {1, 1, 1}));
  ASSERT_OK(nested->SetObstacles(lObstacles));

  ZORBNXCollisionData* pData = nullptr;
  ASSERT_OK(nested->GetCollisionData(pData));
  const std::unique_ptr<ZORBNXCollisionData> data(pData);
  const double expected[] = {0.0, 0.1, 0.0};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(data->pLocation->obstacles.at(0).translation[k], expected[k], 1e-12) << k;

  ZORRawCollPV geometry;
  ASSERT_OK(nested->GetObstaclesData(geometry));
  ASSERT_EQ(geometry.Size(), 2);
  const auto* pPlace = static_cast<ZORMathTransformation*>(geometry[2]);
  EXPECT_LT(((*pPlace) * ZORMathPoint()).DistanceTo({0, 100, 0}), 1e-9);
  static_cast<ZORPolyBody*>(geometry[1])->Release();
  delete pPlace;
}

// A list is taken as a whole or not at all: after each refusal the three obstacles stored before
// are still there.
TEST_F(Obstacles, ARefusedListLeavesTheStoredObstacles)
{
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  for (const double x : {100.0, 200.0, 300.0})
    lObstacles.Append(Box({}, ZORMathTransformation(ZORMathVector(x, 0, 0)), {0, 0, 0}, {1, 1, 1}));
  ASSERT_OK(obstacles->SetObstacles(lObstacles));
  const auto lStored = Stored();
  ASSERT_EQ(lStored.Size(), 3);
  for (int position = 1; position <= 3; ++position)
    EXPECT_TRUE(ZORComCmp(lStored[position]->GetTarget(), lObstacles[position]->GetTarget()) ||
                !lStored[position]->GetTarget());

  // An empty list is an invalid argument and not a way to remove the obstacles; CleanData does
  // that.
  EXPECT_HR(obstacles->SetObstacles({}), E_INVALIDARG);
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lWithNull;
  lWithNull.Append(lObstacles[1]);
  lWithNull.Append(nullptr);
  // The first entry is valid and the second null, so a method that stored entries as it went would
  // have lost the old list by now.
  EXPECT_HR(obstacles->SetObstacles(lWithNull), E_FAIL);
  EXPECT_TRUE(Traced("!srObjInCtxt", "ZOREFluBNXObstacles::SetObstacles"));
  EXPECT_EQ(Stored().Size(), 3);

  EXPECT_OK(obstacles->CleanData());
  EXPECT_TRUE(Stored().IsEmpty());
  ZORBNXCollisionData* pData = nullptr;
  // Having no obstacles is no error: the answer is S_FALSE with a null pointer, so a caller who
  // tests only for success must still check the pointer.
  EXPECT_HR(obstacles->GetCollisionData(pData), S_FALSE);
  EXPECT_EQ(pData, nullptr);
}

// The second obstacle is an assembly without geometry. It is accepted when stored and fails only
// when the data are built, and then the data of the good first box are not handed out either.
TEST_F(Obstacles, FailedCollisionDataHandNothingOut)
{
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  lObstacles.Append(Box({}, {}, {0, 0, 0}, {1, 1, 1}));
  lObstacles.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(builder::Assembly(root, "Empty")));
  ASSERT_OK(obstacles->SetObstacles(lObstacles));
  ZORBNXCollisionData* pData = nullptr;
  EXPECT_HR(obstacles->GetCollisionData(pData), E_FAIL);
  EXPECT_EQ(pData, nullptr);
  EXPECT_TRUE(Traced("!srRep", "ZOREFluBNXObstacles::m_AddLocalisationAndTesselationData"));
}

// The box spans 450 to 550 along X and its centre lies on the straight line from start to end, so
// a path has to bend around it.
TEST_F(Obstacles, APlannedPathClearsTheObstacles)
{
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  lObstacles.Append(Box(turnedAboutZ, ZORMathTransformation(ZORMathVector(0, -500, 0)), {-50, -50, -50}, {50, 50, 50}));
  ASSERT_OK(obstacles->SetObstacles(lObstacles));
  ZORRawCollPV geometry;
  ASSERT_OK(obstacles->GetObstaclesData(geometry));
  ASSERT_EQ(geometry.Size(), 2);
  const auto* pBody = static_cast<ZORPolyBody*>(geometry[1]);
  const auto* pPlace = static_cast<ZORMathTransformation*>(geometry[2]);
  // The box stands at x = 500 in the assembly, below the hose that is raised by 50.
  EXPECT_LT(((*pPlace) * ZORMathPoint()).DistanceTo({500, 0, -50}), 1e-9);

  const double radius = 10.0;
  ZOROmxArray<ZORMathPoint> path;
  ASSERT_OK(obstacles->ComputeObstacleFreePath(geometry, {0, 0, -50}, {1000, 0, -50}, radius, path));
  // Start, end and at least one point between them.
  ASSERT_GE(path.Size(), 3);
  // The mesh is brought into the hose's frame, in which the path is given, before distances are
  // measured.
  const ZORTriangleMesh placed = pBody->GetMesh().Transformed(*pPlace);
  // Looks at whole legs and not just at corners, because a leg may cut an edge while both its ends
  // are clear. With a radius of 10 each leg keeps more than 11 away.
  for (int leg = 1; leg < path.Size(); ++leg)
    EXPECT_GT(ZORPolyPathPlanning::Distance(placed, path[leg], path[leg + 1]), radius * 1.1);

  path.RemoveAll();
  // Seen from the hose the top of the box is at height 0, so a line at 100 is free. Success with
  // an empty path means that the straight way needs no detour.
  EXPECT_OK(obstacles->ComputeObstacleFreePath(geometry, {0, 0, 100}, {1000, 0, 100}, radius, path));
  EXPECT_TRUE(path.IsEmpty());
  // This start lies at the centre of the box, where no path can begin.
  EXPECT_HR(obstacles->ComputeObstacleFreePath(geometry, {500, 0, -50}, {1000, 0, -50}, radius, path), E_FAIL);

  // Steps over pairs, hence by two.
  for (int position = 1; position < geometry.Size(); position += 2) {
    static_cast<ZORPolyBody*>(geometry[position])->Release();
    delete static_cast<ZORMathTransformation*>(geometry[position + 1]);
  }
}

// Without a section the call fails but still sets the radius, to 15, so a caller may go on with
// it. Diameters are set in metres and radii come back in millimetres: 0.02 gives 10.
TEST_F(Obstacles, TheSectionRadiusIsHalfTheRouteDiameterAndWithoutASectionThatOfThirtyMillimetres)
{
  double fallback = 0.0, radius = 0.0;
  EXPECT_HR(obstacles->GetSectionRadius(fallback), E_FAIL);
  builder::SetSectionDiameter(curve, 0.03);
  EXPECT_OK(obstacles->GetSectionRadius(radius));
  EXPECT_DOUBLE_EQ(fallback, radius);
  builder::SetSectionDiameter(curve, 0.02);
  EXPECT_OK(obstacles->GetSectionRadius(radius));
  EXPECT_DOUBLE_EQ(radius, 10.0);
}

/// Nodes along X, a millimetre of abscissa per millimetre, all active.
struct Nodes {
  // Flags are optional and default to 1 for each node. When given they are taken as they are, so
  // their number has to match the abscissas for the lists to be accepted.
  explicit Nodes(std::initializer_list<double> iAbscissas, std::initializer_list<int> iFlags = {})
  {
    for (const double abscissa : iAbscissas) {
      coordinates.Append({abscissa, 0, 0});
      abscissas.Append(abscissa);
      first.Append({1, 0, 0});
      second.Append({0, 1, 0});
    }
    if (iFlags.size())
      flags = ZOROmxArray<int>(iFlags);
    else
      for (std::size_t node = 0; node < iAbscissas.size(); ++node) flags.Append(1);
  }

  // Passes the five node lists together, as they describe the same nodes position by position.
  HRESULT Store(ZORIFluBNXObstacles* ipObstacles, const ZOROmxArray<ZORMathPoint>& ilRoute) const
  {
    return ipObstacles->StoreLists(coordinates, abscissas, flags, first, second, ilRoute);
  }

  ZOROmxArray<Triple> coordinates;
  ZOROmxArray<double> abscissas;
  ZOROmxArray<int> flags;
  ZOROmxArray<ZORMathVector> first, second;
};

// Covers which route points survive the storing, and that the wire still ends at the abscissa of
// the last node.
TEST_F(Obstacles, StoredNodesFollowTheWireThroughTheRoutePoints)
{
  const struct {
    ZOROmxArray<ZORMathPoint> route;
    double lastAbscissa;
    std::vector<double> kept; ///< x of the route points kept
  } cases[] = {
      {{{0, 0, 0}, {0.005, 0, 0}, {100, 0, 0}}, 50, {0, 100}},
      {{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, 99.95, {0, 50}},
      {{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, 120, {0, 50, 100}},
      {{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 120, {0, 100, 100}},
  };
  for (const auto& stored : cases) {
    SCOPED_TRACE(&stored - cases);
    const Nodes nodes({0, 25, stored.lastAbscissa});
    ASSERT_OK(nodes.Store(obstacles, stored.route));
    const auto lRoute = obstacles->GetRoutePoints();
    ASSERT_EQ(lRoute.Size(), static_cast<int>(stored.kept.size()));
    for (int position = 1; position <= lRoute.Size(); ++position)
      EXPECT_NEAR(lRoute[position][0], stored.kept[position - 1], 1e-9);

    // Each node lies on the wire at its abscissa, which runs along the axis, past the last route point once drawn out.
    const std::unique_ptr<double[]> wire(obstacles->GetWireNodeCoordinates());
    const std::unique_ptr<ZORRawCollint> flags(obstacles->GetNodeFlags());
    ASSERT_TRUE(wire && flags);
    // The count comes from the flags and not from the three nodes passed in, because route points
    // may have added nodes.
    const int nodeCount = flags->Size();
    // The wire holds three coordinates per node in metres, so the last x is at 3 * (n - 1) and is
    // scaled to millimetres.
    EXPECT_NEAR(wire[3 * (nodeCount - 1)] * 1000.0, stored.lastAbscissa, 1e-6);
    for (int node = 0; node < nodeCount; ++node) EXPECT_NEAR(wire[3 * node + 1], 0.0, 1e-9);
  }
}

// The inner route points at 15 and 25 fall between nodes and are inserted, which gives 0, 10, 15,
// 20, 25, 29. The route's ends at 0 and 30 add none.
TEST_F(Obstacles, RoutePointsBecomeConstrainedNodes)
{
  const Nodes nodes({0, 10, 20, 29}, {1, 0, 1, 1});
  ASSERT_OK(nodes.Store(obstacles, {{0, 0, 0}, {15, 0, 0}, {25, 0, 0}, {30, 0, 0}}));
  const std::unique_ptr<ZORRawCollint> flags(obstacles->GetNodeFlags());
  ASSERT_EQ(flags->Size(), 6);
  // Position 3 is the node inserted at 15: inserted nodes are active, even next to the inactive
  // one at 10.
  EXPECT_EQ((*flags)[3], 1);

  // Four nodes and two inserted at 15 and 25 make five active ones, the inserted being second and fourth of them.
  std::vector<unsigned char> constraints(6 * 5, 9);
  ASSERT_OK(obstacles->FillRoutePointConstraints(constraints.data()));
  EXPECT_EQ(std::vector<unsigned char>(constraints.begin() + 6, constraints.begin() + 12),
            std::vector<unsigned char>(6, 1));
  // The first row belongs to a given node, not to a route point, so this call does not touch it.
  EXPECT_EQ(constraints[0], 9);
  ASSERT_OK(obstacles->FillNodeConstraints(constraints.data()));
  EXPECT_EQ(std::vector<unsigned char>(constraints.begin(), constraints.begin() + 6),
            (std::vector<unsigned char>{0, 0, 0, 1, 1, 1}));
  // Bytes 18 to 23 are the row of the fourth active node, the one inserted at 25. This call
  // therefore writes rows of route points too, and the order of the two calls matters for a shared
  // buffer.
  EXPECT_EQ(std::vector<unsigned char>(constraints.begin() + 18, constraints.begin() + 24),
            (std::vector<unsigned char>{0, 0, 0, 1, 1, 1}));
}

TEST_F(Obstacles, DivisionsAreSharedOutByLength)
{
  int* pDivisions = nullptr;
  int total = -1;
  // Nothing has been stored yet, so there is no interval to divide.
  EXPECT_HR(obstacles->ComputeSegmentDivisions(nullptr, 0, pDivisions, total), E_FAIL);

  // Given nodes at 0 and 10, and route points at 1 and 2 that become nodes: one interval over stretches 1, 1 and 8.
  // A span of no length gets the fewest divisions.
  const struct {
    Nodes nodes;
    ZOROmxArray<ZORMathPoint> route;
    int wanted;
    std::vector<int> divisions;
    int total;
  } cases[] = {
      {Nodes({0, 10}), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 0, 0}, {11, 0, 0}}, 10, {2, 2, 8}, 4},
      {Nodes({0, 0}), {}, 5, {2}, -3},
  };
  for (const auto& shared : cases) {
    SCOPED_TRACE(&shared - cases);
    ASSERT_OK(shared.nodes.Store(obstacles, shared.route));
    pDivisions = nullptr;
    ASSERT_OK(obstacles->ComputeSegmentDivisions(&shared.wanted, 1, pDivisions, total));
    // The array comes from the call and is freed here with delete[].
    const std::unique_ptr<int[]> divisions(pDivisions);
    ASSERT_TRUE(divisions);
    EXPECT_EQ(std::vector<int>(divisions.get(), divisions.get() + shared.divisions.size()), shared.divisions);
    EXPECT_EQ(total, shared.total);
  }

  // Node lists of unequal lengths are refused and keep what was stored.
  Nodes mismatched({0, 1, 2});
  mismatched.flags.RemovePosition(3);
  EXPECT_HR(mismatched.Store(obstacles, {}), E_INVALIDARG);
  const std::unique_ptr<ZORRawCollint> flags(obstacles->GetNodeFlags());
  // Two flags are those of the last accepted case, the nodes at 0 and 0; the refused lists had
  // three nodes.
  EXPECT_EQ(flags->Size(), 2);
}

// Fills the store first, so that the empty results below come from the emptying and not from a
// fresh curve.
TEST_F(Obstacles, EmptyListsEmptyWhatWasStored)
{
  ASSERT_OK(Nodes({0, 50, 100}).Store(obstacles, {{0, 0, 0}, {40, 0, 0}, {100, 0, 0}}));
  ASSERT_TRUE(std::unique_ptr<ZORRawCollint>(obstacles->GetNodeFlags()));

  // No nodes, with or without a route: the route points are kept, cleaned, and no node is made.
  const struct {
    ZOROmxArray<ZORMathPoint> route;
    int kept;
  } cases[] = {{{}, 0}, {{{0, 0, 0}}, 0}, {{{0, 0, 0}, {0.005, 0, 0}, {40, 0, 0}, {100, 0, 0}}, 3}};
  for (const auto& stored : cases) {
    SCOPED_TRACE(&stored - cases);
    ASSERT_OK(Nodes({}).Store(obstacles, stored.route));
    // With no nodes the getters return null and not an empty array, so callers have to check
    // before they read.
    EXPECT_FALSE(std::unique_ptr<double[]>(obstacles->GetWireNodeCoordinates()));
    EXPECT_FALSE(std::unique_ptr<ZORRawCollint>(obstacles->GetNodeFlags()));
    EXPECT_FALSE(std::unique_ptr<ZORListValZORMathVector>(obstacles->GetNodeTangents()));
    EXPECT_EQ(obstacles->GetRoutePoints().Size(), stored.kept);
    int* pDivisions = nullptr;
    int total = -1;
    EXPECT_HR(obstacles->ComputeSegmentDivisions(nullptr, 0, pDivisions, total), E_FAIL);
  }
}

} // namespace
