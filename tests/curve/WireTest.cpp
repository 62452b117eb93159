/*
 * Checks transformations, wires, curves and the turn radius service against results that can be
 * worked out by hand. Places on a curve are given as lengths from its start: PointAt, TangentAt
 * and Eval go from a length to geometry, while Project, Locate and RatioOf go back from a point.
 * The tests use lines, an arc and a parabola because their lengths and curvatures have closed
 * forms.
 */
#include "GeometryTest.h"
#include "ZORYraMathServices.h"

namespace {

using Wires = HostTest;

TEST_F(Wires, MotionsComposeRightToLeftAndInvert)
{
  const ZORMathTransformation turn(ZORPI / 2, ZORMathLine({10, 0, 0}, ZORMathVector(0, 0, 1)));
  // The right factor acts first: the origin moves to (100, 0, 5), then turns a quarter about the
  // axis through (10, 0, 0), which gives (10, 90, 5). A vector takes the rotation alone.
  const ZORMathTransformation motion = turn * ZORMathTransformation(ZORMathVector(100, 0, 5));
  EXPECT_TRUE(IsNear(motion * ZORMathPoint(), {10, 90, 5}));
  EXPECT_TRUE(IsNear(motion * ZORMathVector(2, 0, 0), {0, 2, 0}));
  EXPECT_TRUE(IsNear(motion.Inverse() * (motion * ZORMathPoint(1, 2, 3)), {1, 2, 3}));
  // A null vector has no direction and falls back to the x axis.
  EXPECT_TRUE(IsNear(ZORMathDirection(0, 0, 0), {1, 0, 0}));
}

TEST_F(Wires, PolylineRunsForwardsOverAReversedCurve)
{
  const ZOROmxSR<ZORBody> srBody = CornerWire();
  const ZORWire& wire = *srBody->GetWire();
  EXPECT_DOUBLE_EQ(wire.GetLength(), 70);
  EXPECT_TRUE(IsNear(wire.PointAt(50), {30, 20, 0}));
  EXPECT_TRUE(IsNear(wire.TangentAt(50), {0, 1, 0}));
  // A length past the end is held at the end point.
  EXPECT_TRUE(IsNear(wire.PointAt(900), {30, 40, 0}));
  // The nearest point is (30, 10, 0), 30 along the first side and 10 up the second.
  EXPECT_DOUBLE_EQ(wire.Project({35, 10, 0}).length, 40);
  EXPECT_DOUBLE_EQ(wire.Project({35, 10, 0}).distance, 5);
  EXPECT_DOUBLE_EQ(wire.RatioOf({-5, 0, 0}), 0);

  const ZOROmxSR<ZORBody> srMoved = srBody->Transformed(ZORMathTransformation(ZORMathVector(0, 0, 7)));
  EXPECT_TRUE(IsNear(srMoved->GetWire()->PointAt(40), {30, 10, 7}));
}

TEST_F(Wires, ArcBeyondAHalfTurnIsACircle)
{
  // Leaving (100, 0, 0) along +y, the arc goes the long way round to (0, -100, 0): 270 degrees at
  // radius 100, hence a length of 150 pi.
  const ZOROmxSR<ZORBody> srBody = ZORBody::CreateWire({ZORSpan::Arc({100, 0, 0}, {0, 1, 0}, {0, -100, 0})});
  const ZORWire& wire = *srBody->GetWire();
  EXPECT_NEAR(wire.GetLength(), 150 * ZORPI, 1e-9);
  EXPECT_NEAR(wire.GetMaxCurvature(), 0.01, 1e-12);
  for (const double angle : {0.3, 2.0, 4.5}) {
    const ZORMathVector radial(std::cos(angle), std::sin(angle), 0);
    EXPECT_TRUE(IsNear(wire.PointAt(100 * angle), ZORMathPoint() + radial * 100));
    EXPECT_TRUE(IsNear(wire.Eval(100 * angle).curvature, radial * -0.01));
    EXPECT_NEAR(wire.Project(ZORMathPoint(0, 0, 9) + radial * 130).length, 100 * angle, 1e-9);
  }
  // Both points face the open quarter, so each takes the ratio of the nearer end.
  EXPECT_DOUBLE_EQ(wire.RatioOf({90, -10, 0}), 0);
  EXPECT_DOUBLE_EQ(wire.RatioOf({10, -90, 0}), 1);
}

TEST_F(Wires, CubicMeasuresAsAParabola)
{
  // y = x^2 / 100 from x = -30 to x = 100.
  const auto lengthTo = [](double iX) { return iX / 2 * std::hypot(1, iX / 50) + 25 * std::asinh(iX / 50); };
  std::vector<ZORSpan> spans;
  // The end vectors are derivatives over a parameter from 0 to 1: x grows by 130, and the slopes
  // -0.6 and 2 give -78 and 260.
  ZORSpan::AppendCubic(spans, {-30, 9, 0}, {130, -78, 0}, {100, 100, 0}, {130, 260, 0});
  const ZOROmxSR<ZORCurve> srCurve = ZORNew<ZORCurve>(spans);

  const double at50 = lengthTo(50) - lengthTo(-30);
  EXPECT_NEAR(srCurve->GetLength(), lengthTo(100) - lengthTo(-30), 1e-7);
  EXPECT_TRUE(IsNear(srCurve->Eval(at50).point, {50, 25, 0}));
  EXPECT_NEAR(srCurve->Project({53, 22, 4}).length, at50, 1e-7);
  EXPECT_NEAR(srCurve->GetMaxCurvature(srCurve->GetLimits()), 0.02, 1e-9);
  // Curvature falls away from the vertex, so the largest is at the start of the range, where the
  // slope is 1.
  EXPECT_NEAR(srCurve->GetMaxCurvature({at50, srCurve->GetLength()}), 0.02 / std::pow(2, 1.5), 1e-9);
  EXPECT_EQ(srCurve->GetMaxCurvature({}), 0);
}

TEST_F(Wires, AJointIsOnePlaceAndACrossingTwo)
{
  const ZOROmxSR<ZORCurve> srCurve =
      ZORNew<ZORCurve>(std::vector{ZORSpan::Line({0, 0, 0}, {40, 0, 0}), ZORSpan::Line({40, 0, 0}, {10, 40, 0}),
                                   ZORSpan::Line({10, 40, 0}, {10, -10, 0})});
  EXPECT_EQ(srCurve->Locate({40, 0, 0}, ZORResolution).size(), 1U);
  // The third line crosses the first after 40 + 50 + 40 = 130. Project, with two equally near
  // places, gives the first.
  EXPECT_EQ(srCurve->Locate({10, 0, 0}, ZORResolution), (std::vector<double>{10, 130}));
  EXPECT_DOUBLE_EQ(srCurve->Project({10, 0, 0}).length, 10);
  EXPECT_TRUE(srCurve->Locate({20, 0.01, 0}, ZORResolution).empty());
}

TEST_F(Wires, TurnMustFitUnlessItsCornerIsComputed)
{
  const ZORMathLine incoming(ZORMathPoint(0, 0, 0), ZORMathPoint(100, 0, 0));
  ZORMathPoint start;
  ZORMathPoint end;
  double length = 0;
  double angle = 0;
  const auto turn = [&](const ZORMathPoint& iNext, double iRadius, bool ibComputed = false) {
    return ZORYraMathServices::CheckTurnRadius(incoming, {{100, 0, 0}, iNext}, iRadius, start, end, ibComputed, length,
                                               angle);
  };
  // In a right-angled turn the arc takes its own radius off each leg, so 40 fits the outgoing leg
  // of 50 and 60 does not.
  ASSERT_EQ(turn({100, 50, 0}, 40), ZORYraMathServices::TurnPossible);
  EXPECT_TRUE(IsNear(start, {60, 0, 0}));
  EXPECT_TRUE(IsNear(end, {100, 40, 0}));
  EXPECT_NEAR(length, 20 * ZORPI, 1e-9);
  EXPECT_EQ(turn({100, 50, 0}, 60), ZORYraMathServices::TurnImpossible);
  EXPECT_EQ(turn({100, 50, 0}, 60, true), ZORYraMathServices::TurnPossible);
  // A full reversal leaves no corner to round, even when the corner is computed.
  EXPECT_EQ(turn({50, 0, 0}, 0, true), ZORYraMathServices::TurnImpossible);
  EXPECT_EQ(turn({150, 0, 0}, 60), ZORYraMathServices::NoTurn);
}

} // namespace
