/*
 * Checks lengths, points, tangents and curve parameters on wires against values worked out by
 * hand. The fixture holds the geometry object, a corner wire and the output variables that its
 * tests share. Tests call the object directly or through a helper that first makes a vertex from a
 * point.
 */
#include "GeometryTest.h"
#include "ZORFault.h"
#include "ZORIFluCoreGeometry.h"
#include "ZORObject.h"
#include "ZORYraTopoServices.h"

namespace {

class CoreGeometry : public HostTest {
protected:
  // The vertex is made anew from the point, so it is never one of the wire's own vertices, even
  // where the coordinates agree.
  HRESULT TangentAt(ZORBody* ipWire, const ZORMathPoint& iPoint, int iMode = ZORIFluCoreGeometry::LiesOnCurve)
  {
    ZOROmxSR<ZORBody> srBody;
    ZOROmxSR<ZORVertex> srVertex;
    ZOR_TRY(geometry->CreateVertexFromPoint(ipWire->GetContainer(), iPoint, srBody, srVertex));
    return geometry->GetTangentAtPointOnWire(ipWire, srVertex, iMode, tangent, second, parameter);
  }

  ZOROmxQIPtr<ZORIFluCoreGeometry> geometry = ZORTypeObject("ZORPspFlexCurve");
  ZOROmxSR<ZORBody> corner = CornerWire();
  ZORMathVector tangent;
  ZORMathVector second;
  double parameter = -1;
  double length = -1;
};

TEST_F(CoreGeometry, ReversedCurveGivesItsOwnTangent)
{
  EXPECT_OK(geometry->GetWireBodyLength(corner, length, 1));
  EXPECT_DOUBLE_EQ(length, 70);
  EXPECT_TRUE(IsNear(geometry->GetPointAtLengthOnWire(corner, 50), {30, 20, 0}));
  // The corner runs 30 along x, then 40 along y. The second edge's curve runs backwards from (30,
  // 40, 0), so the parameter here is 40 - 10 = 30.
  ASSERT_OK(TangentAt(corner, {30, 10, 0}));
  EXPECT_TRUE(IsNear(tangent, {0, -1, 0}));
  EXPECT_TRUE(IsNear(second, {1, 0, 0}));
  EXPECT_DOUBLE_EQ(parameter, 30);

  // Measured along the wire: 10 down to the corner, then 25 back to x = 5.
  EXPECT_OK(ZORYraTopoServices::GetCurvilinearDistance(corner, ZORBody::CreatePoint({30, 10, 0}),
                                                       ZORBody::CreatePoint({5, 0, 0}), length));
  EXPECT_DOUBLE_EQ(length, 35);
}

TEST_F(CoreGeometry, AQuarterArcMeasuresAndTurnsAsACircleDoes)
{
  const ZOROmxSR<ZORBody> srArc = ZORBody::CreateWire({ZORSpan::Arc({100, 0, 0}, {0, 1, 0}, {0, 100, 0})});
  EXPECT_OK(geometry->GetWireBodyLength(srArc, length, 1));
  // A quarter of a circle of radius 100: 50 * pi.
  EXPECT_NEAR(length, 157.080, 1e-3);
  const ZORMathPoint middle = geometry->GetPointAtLengthOnWire(srArc, length / 2);
  EXPECT_TRUE(IsNear(middle, {70.711, 70.711, 0}, 1e-3));
  ASSERT_OK(TangentAt(srArc, middle));
  EXPECT_TRUE(IsNear(tangent, {-0.7071, 0.7071, 0}, 1e-4));
  EXPECT_TRUE(IsNear(second, {-0.7071, -0.7071, 0}, 1e-4));
}

TEST_F(CoreGeometry, EndModeWantsTheVeryVertexThatEndsAnEdge)
{
  const auto atVertex = [&](ZORVertex* ipVertex) {
    return geometry->GetTangentAtPointOnWire(corner, ipVertex, ZORIFluCoreGeometry::EndsEdge, tangent, second,
                                             parameter);
  };
  EXPECT_HR(atVertex(corner->GetWire()->GetFirstVertex()), E_FAIL);
  // The place is right, but a new vertex is not the one that ends the edge.
  EXPECT_HR(TangentAt(corner, {30, 40, 0}, ZORIFluCoreGeometry::EndsEdge), E_FAIL);
  EXPECT_HR(TangentAt(corner, {30, 40, 0}, 3), E_FAIL);
  // Still the fixture's starting value: the failed calls wrote no parameter.
  EXPECT_EQ(parameter, -1);
  EXPECT_OK(atVertex(corner->GetWire()->GetLastVertex()));
  EXPECT_EQ(parameter, 0);
}

TEST_F(CoreGeometry, WhatIsNoWireOrLiesOffItIsNotMeasured)
{
  const ZOROmxSR<ZORBody> srPoint = ZORBody::CreatePoint({1, 2, 3});
  EXPECT_HR(geometry->GetWireBodyLength(nullptr, length, 1), E_INVALIDARG);
  EXPECT_TRUE(Traced("!ipBody", "ZOREFluCoreGeometry::GetWireBodyLength"));
  EXPECT_HR(geometry->GetWireBodyLength(srPoint, length, 1), S_FALSE);
  EXPECT_HR(geometry->GetWireBodyLength(ZORBody::CreateLine({1, 2, 3}, {1, 2, 3}), length, 1), E_FAIL);
  EXPECT_EQ(geometry->GetPointAtLengthOnWire(srPoint, 0), ZORMathPoint());
  // 71 lies past the wire's length of 70, and a default point is the answer.
  EXPECT_EQ(geometry->GetPointAtLengthOnWire(corner, 71), ZORMathPoint());
  EXPECT_HR(TangentAt(corner, {10, 0.01, 0}), E_FAIL);
}

TEST_F(CoreGeometry, OperatorErrorsAreCaught)
{
  ZORFault::ThrowAtCall("ZORPGMTopOperator::Run");
  EXPECT_HR(TangentAt(corner, {30, 0, 0}), E_FAIL);

  // The corner point lies on both edges, so losing the first edge's test still leaves a result.
  ZORFault::ThrowAtCall("ZORPGMInclusionPtCrv::Run");
  ASSERT_OK(TangentAt(corner, {30, 0, 0}));
  EXPECT_DOUBLE_EQ(parameter, 40) << "the search goes on with the second edge";
}

} // namespace
