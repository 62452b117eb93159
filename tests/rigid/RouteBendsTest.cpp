/*
 * Checks against hand-worked values the bend angles and arc lengths that ZORListBends gives for
 * nodes with radii, and the turns between bend planes that ZORListBendPlaneRotations gives for
 * bare points, each list holding one entry per node.
 */
#include "../../ZORKelvoModeler/ZORFluRouteModeler.m/src/rigid/ZORRouteBends.h"
#include "HostTest.h"

namespace {

using RouteBends = HostTest;
constexpr double quarter = ZORPI / 2;

void ExpectValues(const ZORRawColldouble& ilActual, const ZORRawColldouble& ilExpected)
{
  // A size mismatch ends the helper here, before the loop reads past the end of ilExpected.
  ASSERT_EQ(ilActual.Size(), ilExpected.Size());
  for (int i = 1; i <= ilActual.Size(); ++i) EXPECT_NEAR(ilActual[i], ilExpected[i], 0.0005) << "node " << i;
}

TEST_F(RouteBends, ARepeatedNodeHasNoBendAndShiftsNoOther)
{
  ZORList<ZORRouteNode> lNodes{
      {{0, 0, 0}, 100}, {{1000, 0, 0}, 100}, {{1000, 0, 0}, 100}, {{1000, 1000, 0}, 50}, {{1000, 1000, 500}, 100}};
  ZORRawColldouble lAngles;
  ZORRawColldouble lArcs;
  EXPECT_OK(ZORListBends(lNodes, lAngles, lArcs));
  ExpectValues(lAngles, {0, quarter, 0, quarter, 0});
  // An arc is radius times angle: 100 * 1.5708 = 157.080 and 50 * 1.5708 = 78.540.
  ExpectValues(lArcs, {0, 157.080, 0, 78.540, 0});

  // A right-angled bend of radius 600 needs 600 * tan(45°) = 600 on either side, but the last
  // segment has only 500. The flag on node 3 does not excuse that; the one on node 4 does.
  lNodes[4].bendRadius = 600;
  lNodes[3].isComputed = true;
  EXPECT_HR(ZORListBends(lNodes, lAngles, lArcs), E_FAIL);
  EXPECT_TRUE(lAngles.IsEmpty() && lArcs.IsEmpty());
  lNodes[4].isComputed = true;
  EXPECT_OK(ZORListBends(lNodes, lAngles, lArcs));
}

TEST_F(RouteBends, ARouteWithoutLengthHasOneZeroForEachNode)
{
  ZORList<ZORRouteNode> lNodes;
  ZORListValZORMathPoint lPoints;
  ZORRawColldouble lZeros;
  for (int count = 0; count <= 4; ++count) {
    ZORRawColldouble lAngles;
    ZORRawColldouble lArcs;
    EXPECT_OK(ZORListBends(lNodes, lAngles, lArcs));
    ExpectValues(lAngles, lZeros);
    ExpectValues(lArcs, lZeros);
    ExpectValues(ZORListBendPlaneRotations(lPoints), lZeros);
    lNodes.Append({{5, 5, 5}, 100});
    lPoints.Append({5, 5, 5});
    lZeros.Append(0);
  }
}

TEST_F(RouteBends, TheBendPlaneTurnsRightHandedAboutTheSegment)
{
  // The middle segment runs along +Y and the first bend's normal is +Z. Rising to z = 500 turns
  // the normal to +X, a positive quarter about +Y.
  const std::pair<ZORMathPoint, double> cases[] = {{{1000, 1000, 500}, quarter},
                                                   {{1000, 1000, -500}, -quarter},
                                                   {{0, 1000, 0}, 0},
                                                   {{2000, 1000, 0}, ZORPI},
                                                   {{1000, 2000, 0}, 0}};
  for (const auto& [last, rotation] : cases) {
    SCOPED_TRACE(testing::PrintToString(last.GetX()) + " " + testing::PrintToString(last.GetZ()));
    ExpectValues(ZORListBendPlaneRotations({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, last}), {0, 0, rotation, 0});
  }
}

} // namespace
