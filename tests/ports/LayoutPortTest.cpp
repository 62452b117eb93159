/*
 * Tests axis systems used as layout ports: their kind, position, direction and offset element, and
 * the factory that places an existing axis system on the elements of another. A port is an axis
 * system that ZORL3dDefinePort may refine; without that it answers as a plain port. Positions and
 * directions are asked for with a context, which decides whether the placement of the part is
 * applied.
 */
#include "PortsFixture.h"
#include "ZORBuilderFeatures.h"
#include "ZORIL3dPort.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORObject.h"
#include "ZORYraPLMServices.h"

namespace {

/// A part placed at (0, 500, 0), and its container.
class LayoutPort : public PortsFixture {
protected:
  ZORIL3dPort_var Frame(const ZORMathPoint& iOrigin, const ZORMathVector& iFirst)
  {
    // GetNormal supplies some perpendicular as second axis, so a test needs to choose only the
    // first, the one the port leaves along.
    return builder::AxisSystem(container, ZORMathAxis(iOrigin, iFirst, ZORMathDirection(iFirst).GetNormal()));
  }

  builder::Occurrence placed = builder::Product(root, "Piping_Part", "Placed", ZORMathTransformation({0, 500, 0}));
  ZORBaseUnknown_var container = builder::ContainerOf(placed);
};

TEST_F(LayoutPort, APlainAxisSystemIsAPortThatLeavesAlongItsFirstAxis)
{
  const ZORIL3dPort_var spPort = Frame({10, 0, 0}, {0, 1, 0});
  int kind = ZORL3dPortKind::None;
  ASSERT_OK(spPort->GetPortType(kind));
  EXPECT_EQ(kind, ZORL3dPortKind::Port);
  ZOROmxSR<ZORISpecObject> srOffset;
  EXPECT_HR(spPort->GetOffsetElement(srOffset), S_FALSE);
  // These queries answer through the result code: E_FAIL is the no, and the success at the end of
  // the Hole checks is the yes.
  EXPECT_HR(spPort->HasOffsetElement(), E_FAIL);
  EXPECT_HR(spPort->IsAlignmentReversed(), E_FAIL);

  // The occurrence's context gives the root's frame; the reference's gives the part's.
  ZORMathPoint position;
  ZORMathVector direction;
  ZORBaseUnknown_var spContext;
  // The context goes in null and comes back as the occurrence. The placement is applied: (10, 0,
  // 0) plus (0, 500, 0) gives (10, 500, 0).
  ASSERT_OK(spPort->GetPosition(placed, position, spContext));
  EXPECT_TRUE(spContext == placed);
  EXPECT_EQ(position, ZORMathPoint(10, 500, 0));
  // A context set beforehand is honoured, so the same port gives its position in the part, without
  // the 500.
  ZORBaseUnknown_var spPartContext = ZORReferenceOf(placed);
  ASSERT_OK(spPort->GetPosition(placed, position, spPartContext));
  EXPECT_EQ(position, ZORMathPoint(10, 0, 0));

  // The last argument reverses the port: its first axis (0, 1, 0) is reported as (0, -1, 0).
  ASSERT_OK(ZORL3dDefinePort(spPort, ZORL3dPortKind::Hole, nullptr, true));
  ASSERT_OK(spPort->GetDirection(placed, direction, spContext));
  EXPECT_EQ(direction, ZORMathVector(0, -1, 0));
  EXPECT_OK(spPort->IsAlignmentReversed());
  ASSERT_OK(spPort->GetPortType(kind));
  EXPECT_EQ(kind, ZORL3dPortKind::Hole);

  EXPECT_HR(ZORL3dDefinePort(builder::Point(container, {0, 0, 0}), ZORL3dPortKind::Port), E_INVALIDARG);
  // Bearing the type name AxisSystem is not enough to be a port.
  EXPECT_FALSE(ZORAnswers<ZORIL3dPort>(ZORNew<ZORObject>("AxisSystem")));
  // A two-point kind needs an offset element, and none is given.
  EXPECT_HR(ZORL3dDefinePort(spPort, ZORL3dPortKind::TwoPointHole), E_INVALIDARG);
}

TEST_F(LayoutPort, TheFactoryReseatsAnAxisOnAnotherPortsElements)
{
  const ZORIL3dPort_var spSource = Frame({100, 0, 0}, {1, 0, 0});
  const ZORISpecObject_var spOffset = builder::Point(container, {100, 0, 50});
  // The direction now runs from the origin to the offset point: (100, 0, 50) minus (100, 0, 0), as
  // a unit vector (0, 0, 1).
  ASSERT_OK(ZORL3dDefinePort(spSource, ZORL3dPortKind::TwoPointPort, spOffset));
  const ZORIMf3DAxisSystem_var spSourceAxis(spSource);
  const ZORISpecObject_var spOrigin = ZORIFeaturize_var(spSourceAxis->GetBRep(0))->Featurize();
  const ZORISpecObject_var spUp = ZORIFeaturize_var(spSourceAxis->GetBRep(1))->Featurize();

  const ZORIL3dPort_var spGiven = Frame({0, 0, 0}, {1, 0, 0});
  const ZOROmxQIPtr<ZORIL3dAxisSystemFactory> qiFactory(container);
  ASSERT_TRUE(spOrigin);
  ASSERT_TRUE(spUp);
  ASSERT_TRUE(qiFactory);
  ZOROmxSR<ZORIL3dPort> srSeated;
  ASSERT_OK(qiFactory->CreateFromOffset(spOrigin, spOffset, spUp, spGiven, srSeated));
  // The given axis system is changed in place and handed back, not replaced by a new one.
  EXPECT_TRUE(srSeated == spGiven);

  int kind = ZORL3dPortKind::None;
  ASSERT_OK(srSeated->GetPortType(kind));
  EXPECT_EQ(kind, ZORL3dPortKind::TwoPointPort);
  ZOROmxSR<ZORISpecObject> srOffset;
  ASSERT_OK(srSeated->GetOffsetElement(srOffset));
  EXPECT_TRUE(srOffset == spOffset);
  ZORMathVector direction;
  ZORBaseUnknown_var spContext;
  ASSERT_OK(srSeated->GetDirection(placed, direction, spContext));
  EXPECT_EQ(direction, ZORMathVector(0, 0, 1));

  // The seated port follows what it stands on.
  builder::MovePoint(spOffset, {100, 50, 0});
  // The moved point lies (0, 50, 0) from the origin, so the direction turns to (0, 1, 0), while
  // the position stays at the origin element, (100, 0, 0) plus the placement.
  ASSERT_OK(srSeated->GetDirection(placed, direction, spContext));
  EXPECT_EQ(direction, ZORMathVector(0, 1, 0));
  ZORMathPoint position;
  ASSERT_OK(srSeated->GetPosition(placed, position, spContext));
  EXPECT_EQ(position, ZORMathPoint(100, 500, 0));

  EXPECT_HR(qiFactory->CreateFromAxes(spOrigin, nullptr, spUp, nullptr, srSeated), E_INVALIDARG);
  const ZORISpecObject_var spElsewhere = builder::AxisSystem(builder::ContainerOf(part), ZORMathAxis());
  // The given axis system must lie in the container the factory works on; this one is in another
  // part.
  EXPECT_HR(qiFactory->CreateFromOffset(spOrigin, spOffset, spUp, spElsewhere, srSeated), E_INVALIDARG);
}

} // namespace
