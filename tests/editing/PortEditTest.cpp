/*
 * Checks how a port joins a flexible branch and what stays when it is isolated: the places of its
 * points, the sense of the tangent and the slice that ignores slack. The curve starts empty, so
 * each test lays the points it needs with AddMath or Connect. Results are then read from the
 * spline by position, counted from 1, through X, Tangent and LocalModeAt. The refused connections
 * are also checked to leave the spline without points.
 */
#include "EditTest.h"
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"

using namespace builder;

namespace {

namespace LocalMode = ZOREbm::Enumere::LocalInfoModeEnum;

/// A hose whose curve runs along x, and a tank at x = 500 with a port there whose axis points along x.
class PortEdits : public HostTest {
protected:
  void SetUp() override
  {
    // A curve without points is emulated with S_FALSE, and its extremities can be asked for all
    // the same; the tests connect ports to them.
    ASSERT_HR(branch->InitializeLegacy(), S_FALSE);
    ASSERT_OK(branch->GetBranchExtremities(srStart, srEnd));
  }

  /// Makes the tank's port of that kind.
  Descriptor TankPort(int iKind, bool ibReversed = false)
  {
    ZORL3dDefinePort(tankAxis, iKind, nullptr, ibReversed);
    return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(tank, publication);
  }

  Descriptor Context() const { return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, curve); }

  // Places the point on the x axis. A null reference serves for the first point of an empty curve,
  // where there is no element to stand beside.
  RoutingElement AddMath(double idX, ZORIEbmRoutingElement* ipReference, bool ibAfter = true)
  {
    RoutingElement srAdded;
    const auto srRecord = ZOREbmNewProxy<ZOREbmProxyREMathPoint>({idX, 0, 0});
    EXPECT_OK(ibAfter ? branch->AddRoutingElementAfter(srRecord, ipReference, srAdded)
                      : branch->AddRoutingElementBefore(srRecord, ipReference, srAdded));
    return srAdded;
  }

  /// Connects the tank's port at one end of the hose, with a directional point 100 from it.
  RoutingElement Connect(const ZORIEbmSegmentExtremity* ipExtremity)
  {
    ZOREbmFields::Port fields;
    fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, ipExtremity);
    fields.port = TankPort(ZORL3dPortKind::Port);
    fields.withDirectionalPoint = true;
    fields.length = LengthParameter(0.1);
    RoutingElement srAdded;
    EXPECT_OK(branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srAdded));
    return srAdded;
  }

  int Size() const
  {
    int n = 0;
    spline->GetSize(n);
    return n;
  }

  double X(int iPosition) const { return PositionOf(PointOf(curve, iPosition)).GetX(); }

  /// The tangent that the spline imposes at a position: its direction in its sense. Null when there is none.
  ZORMathVector Tangent(int iPosition) const
  {
    ZORIGSMDirection_var spDirection;
    int iSense = 1;
    spline->GetDirection(iPosition, spDirection);
    spline->GetSense(iPosition, iSense);
    ZORMathVector components(0, 0, 0);
    if (spDirection) spDirection->GetCoordinates(components);
    // The floor under the norm keeps a position without a direction at the zero vector instead of
    // dividing by zero. A direction (2, 0, 0) with sense -1 gives (-1, 0, 0).
    return iSense * components / std::max(components.Norm(), 1e-12);
  }

  ZORUnicodeString LocalModeAt(int iPosition) const
  {
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(PointOf(curve, iPosition));
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(qiPoint ? qiPoint->GetControlPoint() : nullptr);
    bool bLocal = false;
    // An empty result covers several cases alike: no control point, a failed query, or a point
    // that starts no slice of its own.
    if (!qiLocal || FAILED(qiLocal->IsLocalInformation(bLocal)) || !bLocal) return {};
    ZOROmxSR<ZORIKpxParm> srMode;
    qiLocal->GetLocalInfoMode(srMode);
    return srMode ? srMode->AsString() : ZORUnicodeString();
  }

  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({500, 0, 0}));
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORISpecObject_var tankAxis =
      AxisSystem(ContainerOf(tank), ZORMathAxis({0, 0, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
  ZORBaseUnknown_var publication = Port(tank, "Piping_Part_Port", "Nozzle", tankAxis);
  ZORISpecObject_var curve = FlexCurve(container, {});
  ZORIGSMSpline_var spline{curve};
  Branch branch{curve};
  ZOROmxSR<ZORIEbmSegmentExtremity> srStart;
  ZOROmxSR<ZORIEbmSegmentExtremity> srEnd;
};

TEST_F(PortEdits, AHolePortWithItsDirectionalPointGoesAfterItsReference)
{
  const RoutingElement srFirst = AddMath(0, nullptr);
  AddMath(1000, srFirst);
  ZOREbmFields::HolePort fields;
  fields.context = Context();
  fields.port = TankPort(ZORL3dPortKind::Hole, true);
  fields.withDirectionalPoint = true;
  fields.length = LengthParameter(0.1);
  RoutingElement srHole;
  ASSERT_OK(branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREHolePort>(fields), srFirst, srHole));

  EXPECT_EQ(TypeOf(srHole), REType::HolePort);
  ASSERT_EQ(Size(), 4);
  EXPECT_EQ(X(1), 0);
  // The directional point comes before the port on the curve, at 500 - 100 = 400.
  EXPECT_EQ(X(2), 400);
  EXPECT_EQ(X(3), 500);
  EXPECT_EQ(X(4), 1000);
  // The tank's axis points along x, but the port was defined reversed, so the tangent is -1 at the
  // port and at its directional point; the free points have none.
  for (const int position : {2, 3}) EXPECT_NEAR(Tangent(position).GetX(), -1, 1e-9) << position;
  for (const int position : {1, 4}) EXPECT_EQ(Tangent(position).Norm(), 0) << position;
  // The slice from 400 to 500 is marked at the point where it begins, so the port itself carries
  // no mode.
  EXPECT_EQ(LocalModeAt(2), LocalMode::IgnoreSlack);
  for (const int position : {1, 3, 4}) EXPECT_TRUE(LocalModeAt(position).IsEmpty()) << position;
}

TEST_F(PortEdits, APortWhoseGeometryIsNotPublishedIsNotConnected)
{
  ZOREbmFields::Port fields;
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, srStart);
  // Names the axis system itself and not the publication that stands for it, which is what makes
  // the connection fail.
  fields.port = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(tank, tankAxis);
  RoutingElement srAdded;
  EXPECT_HR(branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srAdded), E_FAIL);
  EXPECT_TRUE(Traced("!qiPLMPublicationPort"));
  // The refusal is traced twice: where the publication is looked for, and again in the method that
  // needed the axis from it.
  EXPECT_TRUE(Traced("!srBUAxisRef", "ZORPspBranchEdit::m_CreatePortRE"));
  EXPECT_EQ(Size(), 0);
}

TEST_F(PortEdits, AConnectionToAnotherBranchIsUnexpected)
{
  const ZORISpecObject_var otherCurve = FlexCurve(container, {{0, 0, 0}, {10, 0, 0}});
  const Branch other(otherCurve);
  ASSERT_OK(other->InitializeLegacy());
  ZOROmxSR<ZORIEbmSegmentExtremity> srOtherStart, srOtherEnd;
  ASSERT_OK(other->GetBranchExtremities(srOtherStart, srOtherEnd));
  ZOREbmFields::Port fields;
  // The hose is the same and the extremity is a valid one, but it belongs to the other curve's
  // branch. The code differs from the E_FAIL given for an unpublished port.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, srOtherStart);
  fields.port = TankPort(ZORL3dPortKind::Port);
  RoutingElement srAdded;
  EXPECT_HR(branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srAdded), E_UNEXPECTED);
  EXPECT_EQ(Size(), 0);
}

TEST_F(PortEdits, AnIsolatedPortAtTheStartKeepsItsPlacesButNotItsLink)
{
  AddMath(1000, nullptr);
  const RoutingElement srPort = Connect(srStart);
  ASSERT_EQ(Size(), 3);
  EXPECT_EQ(TypeOf(srPort), REType::Port);
  const double xPort = X(1);
  const double xDirectional = X(2);
  EXPECT_EQ(xPort, 500);
  EXPECT_EQ(LocalModeAt(1), LocalMode::IgnoreSlack);
  EXPECT_NEAR(Tangent(1).GetX(), 1, 1e-9);

  ZOROmxIter<ZORIEbmRoutingElement> lNew;
  ASSERT_OK(branch->IsolateRoutingElement(srPort, lNew));
  // One element with two control points becomes two elements, one for each place on the curve.
  ASSERT_EQ(lNew.Size(), 2);
  ASSERT_EQ(Size(), 3);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(TypeOf(lNew[i]), REType::MathPoint);
    // The new elements come in the order of the spline, and each point of the curve names its new
    // element as owner.
    EXPECT_TRUE(ZORComCmp(ZOROmxQIPtr<ZORIFluRoutePointInternal>(PointOf(curve, i))->GetRoutingElement(), lNew[i]));
  }
  EXPECT_EQ(X(1), xPort);
  EXPECT_EQ(X(2), xDirectional);
  EXPECT_EQ(LocalModeAt(1), LocalMode::IgnoreSlack);
  EXPECT_TRUE(LocalModeAt(2).IsEmpty());
  EXPECT_NEAR(Tangent(1).GetX(), 1, 1e-9);

  // Moves the port's axis by 300 along y. A point still linked to it would follow, so a y of 0
  // shows that the link is gone.
  ZORFeature::As<ZORAxisSystem>(tankAxis)->SetAxis(
      ZORMathAxis({0, 300, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
  EXPECT_EQ(PositionOf(PointOf(curve, 1)).GetY(), 0);
}

TEST_F(PortEdits, AnIsolatedPortAtTheEndKeepsTheSenseOfTheCurve)
{
  AddMath(0, nullptr);
  Connect(srEnd);
  ASSERT_EQ(Size(), 3);
  // At the end the curve runs into the port against its axis, hence -1 where a connection at the
  // start gives 1. Isolating has to keep this sense along with the direction.
  EXPECT_NEAR(Tangent(3).GetX(), -1, 1e-9);
  const ZOROmxList<ZORIEbmRoutingElement> lElements = [&] {
    ZOROmxList<ZORIEbmRoutingElement> l;
    branch->GetRoutingElements(l);
    return l;
  }();
  ZOROmxIter<ZORIEbmRoutingElement> lNew;
  // The port is the second element although its points take positions 2 and 3: elements and
  // positions are counted separately.
  ASSERT_OK(branch->IsolateRoutingElement(lElements[2], lNew));
  ASSERT_EQ(Size(), 3);
  EXPECT_EQ(X(3), 500);
  EXPECT_NEAR(Tangent(3).GetX(), -1, 1e-9);
  // Here the slice begins at the directional point, position 2; at the start of a hose it begins
  // at the port, position 1.
  EXPECT_EQ(LocalModeAt(2), LocalMode::IgnoreSlack);
}

TEST_F(PortEdits, OnlyAPointOfAnotherPartOrAPortCanBeIsolated)
{
  const RoutingElement srFirst = AddMath(0, nullptr);
  ZOROmxIter<ZORIEbmRoutingElement> lNew;
  // As the sole point of the curve it is refused with a failure. The second of two points below
  // gives S_FALSE instead: a success in which nothing is done and the list stays empty.
  EXPECT_HR(branch->IsolateRoutingElement(srFirst, lNew), E_FAIL);
  const RoutingElement srSecond = AddMath(1000, srFirst);
  EXPECT_HR(branch->IsolateRoutingElement(srSecond, lNew), S_FALSE);
  EXPECT_TRUE(lNew.IsEmpty());
  EXPECT_EQ(Size(), 2);
}

} // namespace
