/*
 * Solves flexible curves through given points and judges the result by measurement. Each test
 * builds a list of points, calls ZORSolveFlexCurve with a target of slack or of length, and
 * asserts srBody before it reads the wire, because a refused request has no body. PolylineLength
 * re-measures a wire from samples, and ExpectSmoothThrough checks the order of the points, the
 * joints and the imposed tangents. Expected values come from closed formulas, such as those of a
 * circle, a helix or a proportional share.
 */
#include "GeometryTest.h"
#include "ZORFlexCurveSolver.h"

#include <random>

namespace {

using FlexCurveSolver = HostTest;
using Points = std::vector<ZORFlexPoint>;
using enum ZORFlexTarget;
using enum ZORSliceMode;

// The points lie 250 and 750 apart, so the polyline is 1000 long. Mode and length go to the first
// point and so govern the slice that starts there; the second slice keeps the defaults.
Points Collinear(ZORSliceMode iFirst = GlobalSlack, double iLength = 0)
{
  return {{{0, 0, 0}, {}, iFirst, iLength}, {{250, 0, 0}}, {{1000, 0, 0}}};
}

// Adds up 5000 chords between evenly spaced lengths. Chords cut across bends, so the sum can only
// fall short of the true length, which is why callers compare it with a wider tolerance.
double PolylineLength(const ZORWire& iWire)
{
  constexpr int steps = 5000;
  double length = 0;
  for (int i = 0; i < steps; ++i)
    length +=
        iWire.PointAt(iWire.GetLength() * i / steps).DistanceTo(iWire.PointAt(iWire.GetLength() * (i + 1) / steps));
  return length;
}

/// The curve meets the points in order, without a corner, along the tangents that they impose.
void ExpectSmoothThrough(const ZORWire& iWire, const Points& iPoints)
{
  // Starting below zero lets the first point, at length 0, pass the strict comparison.
  double previous = -1;
  for (const ZORFlexPoint& point : iPoints) {
    const auto [length, distance] = iWire.Project(point.position);
    EXPECT_LT(distance, 1e-6);
    EXPECT_GT(length, std::exchange(previous, length));
    // At either end of the wire one of the two samples lies just outside its range, so TangentAt
    // has to accept such lengths.
    EXPECT_TRUE(IsNear(iWire.TangentAt(length - 1e-6), iWire.TangentAt(length + 1e-6), 1e-3));
    // A point without a tangent is compared with the curve's own, which passes trivially.
    EXPECT_TRUE(IsNear(iWire.TangentAt(length), point.tangent.value_or(iWire.TangentAt(length))));
  }
}

TEST_F(FlexCurveSolver, CollinearPointsAreStraightUntilThereIsLengthToSpare)
{
  for (const ZORFlexCurve& taut :
       {ZORSolveFlexCurve(Collinear(), Slack, 0), ZORSolveFlexCurve(Collinear(), Length, 1000)}) {
    ASSERT_TRUE(taut.srBody);
    EXPECT_DOUBLE_EQ(taut.length, 1000);
    EXPECT_EQ(taut.srBody->GetWire()->GetMaxCurvature(), 0);
  }
  // Slack is a percentage over the polyline: 1000 plus 50 % is 1500, so both requests describe the
  // same curve.
  for (const ZORFlexCurve& loose :
       {ZORSolveFlexCurve(Collinear(), Slack, 50), ZORSolveFlexCurve(Collinear(), Length, 1500)}) {
    ASSERT_TRUE(loose.srBody);
    EXPECT_NEAR(loose.length, 1500, 1e-5);
    EXPECT_NEAR(loose.slack, 50, 1e-6);
    EXPECT_NEAR(PolylineLength(*loose.srBody->GetWire()), 1500, 0.01);
    ExpectSmoothThrough(*loose.srBody->GetWire(), Collinear());
  }
}

TEST_F(FlexCurveSolver, TautCurveFollowsACircleAndAHelix)
{
  for (const double rise : {0.0, 30.0}) {
    Points points;
    // The angle runs from 0 to 6 radians, short of a full turn, so the flat circle does not close
    // on itself.
    for (int i = 0; i <= 60; ++i)
      points.push_back({{200 * std::cos(0.1 * i), 200 * std::sin(0.1 * i), rise * 0.1 * i}});
    const ZORFlexCurve curve = ZORSolveFlexCurve(points, Slack, 0);
    ASSERT_TRUE(curve.srBody);
    EXPECT_NEAR(curve.length, 6 * std::hypot(200, rise), 1e-3);
    // A helix has the radius of curvature r + c * c / r, where c is the rise per radian: 200 + 900
    // / 200 = 204.5 for a rise of 30, and 200 for the circle.
    EXPECT_NEAR(1 / curve.srBody->GetWire()->GetMaxCurvature(), 200 + rise * rise / 200, 1.0);
  }
}

TEST_F(FlexCurveSolver, SlicesKeepTheirOwnLengths)
{
  // Each case gives the mode, its value and the length expected of the first slice, 250 when
  // straight. AdditionalLength adds to that distance, 250 + 100 = 350, while GlobalSlack shares in
  // proportion, 250 * 1500 / 1000 = 375. The second slice takes up the rest of the 1500.
  const std::tuple<ZORSliceMode, double, double> cases[] = {{IgnoreSlack, 0, 250},
                                                            {LocalLength, 250, 250},
                                                            {LocalLength, 400, 400},
                                                            {AdditionalLength, 100, 350},
                                                            {GlobalSlack, 0, 375}};
  for (const auto& [mode, value, expected] : cases) {
    const ZORFlexCurve curve = ZORSolveFlexCurve(Collinear(mode, value), Length, 1500);
    ASSERT_TRUE(curve.srBody);
    EXPECT_NEAR(curve.length, 1500, 1e-5);
    EXPECT_NEAR(curve.srBody->GetWire()->Project({250, 0, 0}).length, expected, 1e-5);
  }
}

TEST_F(FlexCurveSolver, StraightSlicesAreMetSmoothlyOrMakeAPolyline)
{
  Points points{{{0, 0, 0}, {}, IgnoreSlack}, {{300, 0, 0}}, {{300, 400, 0}}};
  const ZORFlexCurve smooth = ZORSolveFlexCurve(points, Slack, 10);
  ASSERT_TRUE(smooth.srBody);
  ExpectSmoothThrough(*smooth.srBody->GetWire(), points);

  // With both slices straight the length is fixed at 300 + 400 = 700: slack has nothing to
  // stretch, and 800 cannot be reached.
  points[1].mode = IgnoreSlack;
  EXPECT_DOUBLE_EQ(ZORSolveFlexCurve(points, Slack, 10).length, 700);
  EXPECT_EQ(ZORSolveFlexCurve(points, Length, 800).status, ZORFlexStatus::LengthUnreachable);
}

TEST_F(FlexCurveSolver, TangentThatPointsBackGivesALoopNotACusp)
{
  const Points points{{{0, 0, 0}, ZORMathDirection(-1, 0, 0)}, {{500, 0, 0}}};
  const ZORFlexCurve curve = ZORSolveFlexCurve(points, Slack, 0);
  ASSERT_TRUE(curve.srBody);
  const ZORWire& wire = *curve.srBody->GetWire();
  ExpectSmoothThrough(wire, points);
  // Tangents one unit of length apart may differ by about 25 degrees at most. At a cusp the
  // direction would flip and the product would turn negative.
  for (int at = 0; at < wire.GetLength(); ++at) ASSERT_GT(wire.TangentAt(at) * wire.TangentAt(at + 1), 0.9);
}

TEST_F(FlexCurveSolver, AnyLengthAboveThePolylineIsReached)
{
  // The fixed seed repeats the same points from run to run, so a failure can be reproduced.
  std::mt19937 random(1);
  const auto vector = [&] {
    std::uniform_real_distribution<double> coordinate(-500, 500);
    // Braces evaluate the three draws from left to right; parentheses would leave their order
    // open.
    return ZORMathVector{coordinate(random), coordinate(random), coordinate(random)};
  };
  for (const double factor : {1.01, 1.1, 1.5, 3.0, 20.0}) {
    Points points{{{0, 0, 0}}};
    double polyline = 0;
    for (int i = 0; i < 30; ++i) {
      const ZORMathVector step = vector();
      polyline += step.Norm();
      points.push_back({points.back().position + step});
      if (i % 3 == 0) points.back().tangent = vector();
    }
    const ZORFlexCurve curve = ZORSolveFlexCurve(points, Length, polyline * factor);
    ASSERT_TRUE(curve.srBody) << factor;
    EXPECT_NEAR(PolylineLength(*curve.srBody->GetWire()) / polyline, factor, 3e-3 * factor);
    // Feeds the slack that was found back as the target, which must lead to the same length.
    EXPECT_NEAR(ZORSolveFlexCurve(points, Slack, curve.slack).length / polyline, factor, 1e-7);
    ExpectSmoothThrough(*curve.srBody->GetWire(), points);
  }
}

TEST_F(FlexCurveSolver, ImpossibleRequestsGiveNoCurve)
{
  using enum ZORFlexStatus;
  // In order: 900 is below the polyline of 1000; 800 + 750 exceeds 1500; a tangent across the line
  // rules out the straight 100; 200 is below the 250 between the points; two coincident points
  // count as one; and NAN is no length.
  const std::tuple<Points, double, ZORFlexStatus> cases[] = {
      {Collinear(), 900, LengthUnreachable},
      {Collinear(LocalLength, 800), 1500, LengthUnreachable},
      {{{{0, 0, 0}, ZORMathDirection(0, 1, 0)}, {{100, 0, 0}}}, 100, LengthUnreachable},
      {Collinear(LocalLength, 200), 1500, LocalLengthUnreachable},
      {{{{5, 0, 0}}, {{5, 0, 0}}}, 100, TooFewPoints},
      {Collinear(), NAN, InvalidValue}};
  for (const auto& [points, length, status] : cases) {
    const ZORFlexCurve curve = ZORSolveFlexCurve(points, Length, length);
    EXPECT_EQ(curve.status, status) << length;
    EXPECT_FALSE(curve.srBody);
  }
}

} // namespace
