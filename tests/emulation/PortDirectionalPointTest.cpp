/*
 * Adds and removes directional points on the routing element of a port, and checks that the spline
 * and the routing element's list of control points stay in step. The fixture imports the pump's
 * port geometry into the hose, puts it on the curve and then initializes the branch; this order
 * matters, since the control points looked up later depend on that initialization. Tests compare
 * the abscissae read from the spline with those read from control points. Others make a call fail,
 * refuse a query or throw, or replay commands by undo and redo, also after a reload, and look at
 * both sides again.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ThrowSweep.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmConstants.h"
#include "ZORFault.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIFluContextManager.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIL3dPort.h"
#include "ZORIPathAccess.h"
#include "ZORIYraObject.h"
#include "ZORSession.h"
#include "ZORUndo.h"
#include "ZORYraPLMServices.h"
#include "ZORYraSpecServices.h"

using namespace builder;

namespace {

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using Cache = ZOROmxQIPtr<ZORIFluRoutePointInternal>;
using ControlPoint = ZOROmxQIPtr<ZORIEbmControlPoint>;
using RoutingElement = ZOROmxQIPtr<ZORIEbmRoutingElement>;

/// A pump at x = 1200 whose two-points port leaves along -x, with its offset point 200 from it; and a hose whose curve
/// runs from A at the origin through the imported offset point to a port point on the imported port.
class PortDirectionalPoint : public HostTest {
protected:
  // The context manager is reached through the father of the curve, and each object is described
  // together with its occurrence: the curve in the hose as the target, the given feature in the
  // pump as the source.
  ZORISpecObject_var Import(const ZORISpecObject* ipSource) const
  {
    ZOROmxSR<ZORBaseUnknown> srImport;
    EXPECT_OK(ZOROmxQIPtr<ZORIFluContextManager>(curve->GetFather())
                  ->MechanicalImport(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(hose, curve),
                                     PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pump, ipSource), srImport));
    return srImport.Get();
  }

  /// The curve's points: A, the offset point, the port point, and others after it at these abscissae.
  void Route(std::initializer_list<double> iAfter = {})
  {
    // The port is defined with its offset point before either is imported, and the port point is
    // made on the imported axis, not on the pump's own.
    ASSERT_OK(ZORL3dDefinePort(pumpAxis, ZORL3dPortKind::TwoPointPort, pumpOffset));
    portAxis = Import(pumpAxis);
    offset = Import(pumpOffset);
    port = PortPoint(curve->GetFather(), portAxis);
    // The offset point takes the place of the point at x = 500, giving 0, 1000; adding the port
    // then gives 0, 1000, 1200.
    ASSERT_OK(spline->Replace(offset, 2));
    ASSERT_OK(spline->Add(port));
    for (const double x : iAfter) ASSERT_OK(spline->Add(Point(curve->GetFather(), {x, 0, 0})));
    // Runs after the last spline edit, so that the control points cover the whole route.
    ASSERT_OK(branch->InitializeLegacy());
  }

  /// The route, with a directional point added before its offset point as one command.
  void RouteWithADirectionalPoint()
  {
    // A fatal failure inside Route returns from Route alone, not from here, so tests call this
    // helper within ASSERT_NO_FATAL_FAILURE.
    Route();
    RoutingElement element;
    ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
    // The command closes when this function returns, so the first undo in a test takes back the
    // directional point and nothing of the route.
    const ZORUndoCommand command;
    ASSERT_OK(element->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(ControlPointOf(offset)), length));
  }

  /// True when a check with this condition failed in that method, reported from the source file of that class.
  static bool TracedFrom(std::string_view iCondition, std::string_view iMethod, std::string_view iClass)
  {
    // The whole source path is compared, not just its end, so a trace from a similarly named file
    // elsewhere does not count.
    const std::string source = "ZORKelvoModeler\\ZORFluRouteModeler.m\\src\\" + std::string(iClass);
    return std::ranges::any_of(traces, [&](const ZORTraceRecord& iRecord) {
      return iRecord.condition == iCondition && iRecord.method == iMethod && iRecord.source == source;
    });
  }

  ControlPoint ControlPointOf(const ZORBaseUnknown* ipPoint) const { return Cache(ipPoint)->GetControlPoint(); }

  // Any member of a routing element leads to the same list, so a test may pass the offset point or
  // the port point. The list is read afresh at each call and shows later additions and removals.
  ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmControlPoint* ipMember) const
  {
    RoutingElement element;
    EXPECT_OK(ipMember->GetRoutingElement(element));
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    EXPECT_OK(element->GetControlPoints(lControlPoints));
    return lControlPoints;
  }

  std::vector<double> Abscissae() const
  {
    std::vector<double> lX;
    int iSize = 0;
    spline->GetSize(iSize);
    // Spline positions count from 1. Rounding to whole millimetres lets the tests compare vectors
    // of doubles with plain equality.
    for (int i = 1; i <= iSize; ++i) lX.push_back(std::round(PositionOf(PointOf(curve, i)).GetX()));
    return lX;
  }

  std::vector<double> AbscissaeOf(const ZOROmxList<ZORIEbmControlPoint>& ilControlPoints) const
  {
    std::vector<double> lX;
    for (const auto& srControlPoint : ilControlPoints) {
      ZORMathPoint position;
      // The position is asked of the control point itself and not of the spline, so a list that no
      // longer matches the curve shows up as a difference from Abscissae.
      EXPECT_OK(srControlPoint->GetMathPosition(position));
      lX.push_back(std::round(position.GetX()));
    }
    return lX;
  }

  // The order of declaration is the order of construction: the axis and offset need the pump, the
  // curve needs the hose, and the spline and branch need the curve.
  Occurrence root = Root();
  Occurrence pump = Product(root, "Piping_Part", "Pump", ZORMathTransformation(ZORMathVector(1200, 0, 0)));
  ZORISpecObject_var pumpAxis = AxisSystem(ContainerOf(pump), ZORMathAxis({0, 0, 0}, {-1, 0, 0}, {0, 1, 0}));
  // Given in the pump's own frame: -200 from a pump at x = 1200 puts the offset point at x = 1000.
  ZORISpecObject_var pumpOffset = Point(ContainerOf(pump), {-200, 0, 0});
  Occurrence hose = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORISpecObject_var curve = FlexCurve(ContainerOf(hose), {{0, 0, 0}, {500, 0, 0}});
  ZORIGSMSpline_var spline{curve};
  Branch branch{curve};
  ZORISpecObject_var portAxis;
  ZORISpecObject_var offset;
  ZORISpecObject_var port;
  // 0.1 metre, so a directional point lies 100 from its neighbour: 1000 - 100 = 900 before the
  // offset point.
  ZORIKpxParm_var length = LengthParameter(0.1);
};

TEST_F(PortDirectionalPoint, ThePortPointShowsItsPortAxis)
{
  Route();
  const ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPort(ControlPointOf(port));
  ASSERT_TRUE(qiPort);
  EXPECT_TRUE(ZORAnswers<ZORIEbmCPOffsetPoint>(ControlPointOf(offset)));
  ZOROmxSR<ZORBaseUnknown> srAxis;
  ASSERT_OK(qiPort->GetRefAxis(srAxis));
  EXPECT_TRUE(srAxis == portAxis);
  ZORMathVector alignment;
  ASSERT_OK(qiPort->GetPortAlignment(alignment));
  EXPECT_EQ(alignment, ZORMathVector(-1, 0, 0));
  ZORMathVector orientation;
  ASSERT_OK(qiPort->GetPortOrientation(orientation));
  // The orientation is the axis system's third direction: (-1, 0, 0) crossed with (0, 1, 0) gives
  // (0, 0, -1).
  EXPECT_EQ(orientation, ZORMathVector(0, 0, -1));
  ZOROmxSR<ZORIGSMPoint> srOrigin;
  ASSERT_OK(qiPort->GetRefPoint(srOrigin));
  EXPECT_EQ(PositionOf(srOrigin), ZORMathPoint(1200, 0, 0));
  // The smart pointer still holds the axis from the first call, and the getter refuses an output
  // that is already filled. It must be reset before reuse, as done further down.
  EXPECT_HR(qiPort->GetRefAxis(srAxis), E_INVALIDARG);

  // A port point is selected through its port's axis system, any other through its own feature.
  const auto srPortPath = ZOROmxQIPtr<ZORIPathAccess>(ControlPointOf(port))->ExtractPathElement();
  ASSERT_TRUE(srPortPath);
  EXPECT_TRUE(srPortPath->SearchObject<ZORBaseUnknown>() == portAxis);
  const auto srOffsetPath = ZOROmxQIPtr<ZORIPathAccess>(ControlPointOf(offset))->ExtractPathElement();
  ASSERT_TRUE(srOffsetPath);
  EXPECT_TRUE(srOffsetPath->SearchObject<ZORBaseUnknown>() == offset);

  // Without its axis, a port point has no directions to give.
  ZORIFluCoreObject::DeleteFeature(ZOROmxList<ZORBaseUnknown>{portAxis});
  srAxis.Reset();
  EXPECT_HR(qiPort->GetRefAxis(srAxis), S_FALSE);
  // A missing axis is a plain S_FALSE when the axis itself is asked for, but an error when a
  // direction has to be computed from it.
  EXPECT_HR(qiPort->GetPortAlignment(alignment), E_UNEXPECTED);
  EXPECT_TRUE(TracedFrom("!srRefAxis", "ZOREPspCPPortPoint::GetPortAlignment", "ZOREPspCPPortPoint"));

  // Once its point is gone, a control point has no path to give.
  const ZOROmxQIPtr<ZORIPathAccess> qiOffsetAccess(ControlPointOf(offset));
  ZORIFluCoreObject::DeleteFeature(ZOROmxList<ZORBaseUnknown>{offset});
  EXPECT_FALSE(qiOffsetAccess->ExtractPathElement());
  EXPECT_TRUE(Traced("!qiRouteInt", "ZOREPspControlPoint::ExtractPathElement"));
}

TEST_F(PortDirectionalPoint, ADirectionalPointGoesBeforeATwoPointsPortAtTheEnd)
{
  Route();
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiOffset(ControlPointOf(offset));
  ASSERT_TRUE(qiOffset);
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  ZOROmxSR<ZORIKpxParm> srType;
  element->GetType(srType);
  EXPECT_EQ(srType->AsString(), REType::TwoPointsPort);
  {
    const ZORUndoCommand command;
    ASSERT_OK(element->AddDirectionalPoint(qiOffset, length));
  }
  // The curve ends at the port, so the new point goes on the side the curve comes from, ahead of
  // the offset point: 1000 - 100 = 900.
  const std::vector<double> withPoint{0, 900, 1000, 1200};
  EXPECT_EQ(Abscissae(), withPoint);
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{900, 1000, 1200}));

  ASSERT_TRUE(ZORUndoJournal::Undo());
  // The spline and the routing element's list are compared after the undo and again after the
  // redo, since restoring one does not by itself restore the other.
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 1000, 1200}));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{1000, 1200}));
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(Abscissae(), withPoint);
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{900, 1000, 1200}));
}

TEST_F(PortDirectionalPoint, AnAxisThatCannotBeReadGivesNoDirections)
{
  Route();
  const ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPort(ControlPointOf(port));
  ASSERT_TRUE(qiPort);
  ZORMathVector vector;
  for (const auto read : {&ZORIEbmCPPortPoint::GetPortAlignment, &ZORIEbmCPPortPoint::GetPortOrientation}) {
    // The failure is armed again for each getter. HasFired then confirms that E_FAIL came from the
    // axis system call and not from an earlier step.
    ZORFault::FailCall("ZORIMf3DAxisSystem::GetVectors");
    EXPECT_HR((qiPort->*read)(vector), E_FAIL);
    EXPECT_TRUE(ZORFault::HasFired());
  }
}

TEST_F(PortDirectionalPoint, APortThatStartsTheCurveTakesItsDirectionalPointAfterIt)
{
  portAxis = Import(pumpAxis);
  port = PortPoint(curve->GetFather(), portAxis);
  // The port replaces the origin, so the curve runs from 1200 back to 500 and leaves the port
  // along -x. The directional point therefore comes second, at 1200 - 100 = 1100.
  ASSERT_OK(spline->Replace(port, 1));
  ASSERT_OK(branch->InitializeLegacy());
  const ControlPoint portPoint = ControlPointOf(port);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(portPoint);
  ASSERT_OK(qiLocal->AddLocalInformation());
  ZOROmxSR<ZORIKpxParm> srMode;
  ASSERT_OK(qiLocal->GetLocalInfoMode(srMode));
  ASSERT_OK(srMode->Valuate(ZORUnicodeString(Mode::LocalLength)));

  RoutingElement element;
  ASSERT_OK(portPoint->GetRoutingElement(element));
  ASSERT_OK(element->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(portPoint), length));
  EXPECT_EQ(Abscissae(), (std::vector<double>{1200, 1100, 500}));
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(portPoint);
  ASSERT_EQ(AbscissaeOf(lControlPoints), (std::vector<double>{1200, 1100}));
  // The imposed length moves on with the slice it described: the port's short slice to the
  // directional point now ignores slack, and the directional point, which starts the slice to x =
  // 500, carries LocalLength. The mode parameter fetched before the addition shows the change.
  EXPECT_EQ(srMode->AsString(), Mode::IgnoreSlack);
  srMode.Reset();
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(lControlPoints[2])->GetLocalInfoMode(srMode));
  EXPECT_EQ(srMode->AsString(), Mode::LocalLength);
}

TEST_F(PortDirectionalPoint, ARefusedSplineEditLeavesTheRoutingElementAsItWas)
{
  Route();
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiOffset(ControlPointOf(offset));
  const std::vector<double> before{1000, 1200};

  // With the insertion refused, neither the spline nor the list may gain the point.
  ZORFault::FailCall("ZORIGSMSpline::AddAfter");
  EXPECT_HR(element->AddDirectionalPoint(qiOffset, length), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 1000, 1200}));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), before);

  // The same call succeeds without any disarming, so an armed failure acts once and has to be
  // armed again for the next case.
  ASSERT_OK(element->AddDirectionalPoint(qiOffset, length));
  ZOROmxSR<ZORIEbmControlPoint> srDirectional;
  ASSERT_OK(qiOffset->GetDirectionalPoint(srDirectional));
  ZORFault::FailCall("ZORIGSMSpline::Remove");
  EXPECT_HR(element->RemoveDirectionalPoint(srDirectional), E_FAIL);
  EXPECT_TRUE(ZORFault::HasFired());
  // The refused removal must leave the directional point in both places; dropping it from the list
  // first and not putting it back would show here.
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 900, 1000, 1200}));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{900, 1000, 1200}));

  // In a command the removal's memento is recorded before the spline refuses: the cancel lists the point again, once.
  {
    ZORUndoCommand command;
    ZORFault::FailCall("ZORIGSMSpline::Remove");
    EXPECT_HR(element->RemoveDirectionalPoint(srDirectional), E_FAIL);
    EXPECT_TRUE(ZORFault::HasFired());
    // Cancelling replays the memento although the point never left the spline, so a replay that
    // adds without looking would list 900 twice.
    command.Cancel();
  }
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 900, 1000, 1200}));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{900, 1000, 1200}));
}

TEST_F(PortDirectionalPoint, ARefusedQueryFailsTheDirectionalPointAndItsCommandTakesItBack)
{
  // The memento is recorded once the point is in the spline: a refusal there fails after the spline has changed.
  Route();
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiOffset(ControlPointOf(offset));
  const int swept =
      SweepRefusedQueries([&] { return element->AddDirectionalPoint(qiOffset, length); },
                          [&](HRESULT iResult, int iNth) {
                            // Some refused queries are tolerated. The addition may then return
                            // S_OK, but only with the point really in the spline.
                            EXPECT_TRUE(iResult == S_OK || iResult == E_FAIL || iResult == E_INVALIDARG) << iNth;
                            if (SUCCEEDED(iResult)) {
                              EXPECT_EQ(Abscissae(), (std::vector<double>{0, 900, 1000, 1200})) << iNth;
                            }
                          },
                          [&](HRESULT, int iNth) {
                            // The cancel takes the point off the spline, and the list follows.
                            ZOROmxList<ZORIEbmControlPoint> lControlPoints;
                            // The list is read from the same routing element that the failed call
                            // worked on, so leftovers in its memory cannot hide behind a fresh
                            // lookup.
                            ASSERT_OK(element->GetControlPoints(lControlPoints)) << iNth;
                            EXPECT_EQ(AbscissaeOf(lControlPoints), (std::vector<double>{1000, 1200})) << iNth;
                          });
  // Guards against a sweep that ends after a few queries and so checks next to nothing. The line
  // after it confirms that the sweep leaves the route as it began.
  EXPECT_GT(swept, 10);
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 1000, 1200}));
}

TEST_F(PortDirectionalPoint, AServiceThatThrowsLeavesTheRoutingElementWhole)
{
  // The routing element's list of points is memory beside the spline: a throw after the list has changed but before
  // its memento is recorded must not leave it naming a point that the command's end takes away, or missing one that
  // the command's end brings back.
  Route();
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiOffset(ControlPointOf(offset));
  const auto pointsRead = [&](const std::vector<double>& iAbscissae) {
    // The expected abscissae are copied into the returned lambda, because the parameter refers to
    // a temporary that is gone by the time the sweep calls back.
    return [&, iAbscissae](int, bool) {
      ZOROmxList<ZORIEbmControlPoint> lControlPoints;
      ASSERT_OK(element->GetControlPoints(lControlPoints));
      EXPECT_EQ(AbscissaeOf(lControlPoints), iAbscissae);
      // Emptied so that the second comparison holds the branch's points alone; they must agree
      // with the spline whatever the command's end did.
      lControlPoints.RemoveAll();
      ASSERT_OK(branch->GetControlPoints(lControlPoints));
      EXPECT_EQ(AbscissaeOf(lControlPoints), Abscissae());
    };
  };
  EXPECT_GT(
      SweepThrowingServices([&] { (void)element->AddDirectionalPoint(qiOffset, length); }, pointsRead({1000, 1200})),
      0);

  {
    // The addition gets a command of its own, so that it is what the undo at the end takes back.
    // That also requires the removal sweep to leave no finished command on top of it.
    const ZORUndoCommand command;
    ASSERT_OK(element->AddDirectionalPoint(qiOffset, length));
  }
  ZOROmxSR<ZORIEbmControlPoint> srDirectional;
  ASSERT_OK(qiOffset->GetDirectionalPoint(srDirectional));
  EXPECT_GT(SweepThrowingServices([&] { (void)element->RemoveDirectionalPoint(srDirectional); },
                                  pointsRead({900, 1000, 1200})),
            0);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), (std::vector<double>{1000, 1200}));
}

TEST_F(PortDirectionalPoint, ARoutingElementFromBeforeAReloadRemovesNoDirectionalPoint)
{
  Route();
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  ASSERT_OK(element->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(ControlPointOf(offset)), length));
  ZORSession::Reload();
  branch = Branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  // Looked up after the branch is initialized again, so this is the control point of the new
  // routing element, while the variable element still holds the old one.
  const ControlPoint reloaded = ControlPointOf(offset);
  const ControlPoint directional = ControlPointsOf(reloaded).First();
  ASSERT_TRUE(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(directional));

  // The old routing element does not own the new control point: it must refuse before it touches
  // the spline, or the curve would lose a point that the live list still names.
  EXPECT_HR(element->RemoveDirectionalPoint(directional), E_INVALIDARG);
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 900, 1000, 1200}));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(reloaded)), (std::vector<double>{900, 1000, 1200}));
  RoutingElement current;
  ASSERT_OK(reloaded->GetRoutingElement(current));
  ASSERT_OK(current->RemoveDirectionalPoint(directional));
  EXPECT_EQ(AbscissaeOf(ControlPointsOf(reloaded)), (std::vector<double>{1000, 1200}));
}

TEST_F(PortDirectionalPoint, AnUndoPastAReloadTakesTheDirectionalPointFromTheLiveRoutingElement)
{
  ASSERT_NO_FATAL_FAILURE(RouteWithADirectionalPoint());
  ZORSession::Reload();
  branch = Branch(curve);
  ASSERT_OK(branch->InitializeLegacy());

  // The memento belongs to the routing element that the reload dropped: the live one follows the stored curve.
  struct Step {
    bool (*replay)();
    std::vector<double> abscissae;
    std::vector<double> port;
  };
  for (const Step& step : {Step{ZORUndoJournal::Undo, {0, 1000, 1200}, {1000, 1200}},
                           Step{ZORUndoJournal::Redo, {0, 900, 1000, 1200}, {900, 1000, 1200}}}) {
    // Three views are compared after each step: the branch's points, the spline, and the port's
    // routing element found from the offset point.
    ASSERT_TRUE(step.replay());
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    ASSERT_OK(branch->GetControlPoints(lControlPoints));
    EXPECT_EQ(AbscissaeOf(lControlPoints), step.abscissae);
    EXPECT_EQ(Abscissae(), step.abscissae);
    EXPECT_EQ(AbscissaeOf(ControlPointsOf(ControlPointOf(offset))), step.port);
  }
}

TEST_F(PortDirectionalPoint, UndoingTheRemovalOfADirectionalPointLeftAloneStraightensNothing)
{
  ASSERT_NO_FATAL_FAILURE(RouteWithADirectionalPoint());
  // The list reads 900, 1000, 1200, so the directional point comes first.
  const ControlPoint directional = ControlPointsOf(ControlPointOf(offset)).First();
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(directional)->RemoveLocalInformation());
  // The port's two points go by position: the directional point is all that its routing element keeps.
  const auto srRoute = FlexibleRoute(hose);
  // Positions 3 and 4 are the offset point and the port point in 0, 900, 1000, 1200.
  ASSERT_OK(srRoute->RemovePoints({3, 4}));
  RoutingElement element;
  ASSERT_OK(directional->GetRoutingElement(element));
  ASSERT_EQ(AbscissaeOf(ControlPointsOf(directional)), (std::vector<double>{900}));
  const ZORIContainer_var container(ContainerOf(hose));
  // Counted while the directional point still exists, so the undo must bring back exactly this
  // number: one feature more would be a leftover of the restoration.
  const int iFeatures = container->ListMembers("ZORISpecObject").Size();
  {
    const ZORUndoCommand command;
    ASSERT_OK(element->RemoveDirectionalPoint(directional));
  }

  ASSERT_TRUE(ZORUndoJournal::Undo());
  // Found again from position 2 of the curve, since the control point held before the removal need
  // not be the one the undo brings back.
  const ControlPoint restored = ControlPointOf(PointOf(curve, 2));
  ASSERT_TRUE(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(restored));
  bool bIsLocal = true;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(restored)->IsLocalInformation(bIsLocal));
  EXPECT_FALSE(bIsLocal);
  EXPECT_EQ(container->ListMembers("ZORISpecObject").Size(), iFeatures);
}

TEST_F(PortDirectionalPoint, ARedoThatCannotRestoreTheDirectionalPointSaysWhere)
{
  ASSERT_NO_FATAL_FAILURE(RouteWithADirectionalPoint());
  constexpr const char* restore = "ZORFluPspEmulEbmAddRemoveDirPointMemento::m_RestoreDirPoint";
  // The undo comes before the refusal is armed, so that the refusal meets the redo's restoration
  // and not the undo.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ZORFault::RefuseQuery<ZORIFluRoutePointInternal>();
  // The redo still returns true when the memento cannot restore the point. The trace is what
  // tells, so its condition, method and source are checked.
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_TRUE(TracedFrom("!qiFluPointIntDirPt", restore, "ZORFluPspEmulateEbmUndoRedo")) << Traces();

  // The control point that the memento makes is checked as one of its own steps.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ZORFault::RefuseQuery<ZORIEbmControlPoint>();
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_TRUE(ZORFault::HasFired());
  EXPECT_TRUE(TracedFrom("!qiControlPoint", restore, "ZORFluPspEmulateEbmUndoRedo")) << Traces();
}

TEST_F(PortDirectionalPoint, AHolePortInMidCurveTakesItsDirectionalPointBeforeIt)
{
  ASSERT_OK(ZORL3dDefinePort(pumpAxis, ZORL3dPortKind::Hole, nullptr, true));
  portAxis = Import(pumpAxis);
  port = PortPoint(curve->GetFather(), portAxis);
  // The port replaces the point at 500, and a further point follows at 1500, so the port ends up
  // in mid-curve: 0, 1200, 1500.
  ASSERT_OK(spline->Replace(port, 2));
  ASSERT_OK(spline->Add(Point(curve->GetFather(), {1500, 0, 0})));
  ASSERT_OK(branch->InitializeLegacy());

  RoutingElement element;
  ASSERT_OK(ControlPointOf(port)->GetRoutingElement(element));
  ASSERT_OK(element->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(ControlPointOf(port)), length));
  // Unlike the two-points port, a hole accepts the point in mid-curve, on the arriving side: 1200
  // - 100 = 1100.
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 1100, 1200, 1500}));
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(ControlPointOf(port));
  EXPECT_EQ(AbscissaeOf(lControlPoints), (std::vector<double>{1100, 1200}));
  ZOROmxSR<ZORIKpxParm> srMode;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(lControlPoints[1])->GetLocalInfoMode(srMode));
  // The first control point is now the directional one, and its slice up to the port ignores
  // slack.
  EXPECT_EQ(srMode->AsString(), Mode::IgnoreSlack);
}

TEST_F(PortDirectionalPoint, APortInMidCurveTakesNoDirectionalPoint)
{
  Route({1500});
  const ZORIContainer_var container(ContainerOf(hose));
  // Counted before the refused call: a directional point created and then not placed would raise
  // this number even though the spline looks unchanged.
  const int iFeatures = container->ListMembers("ZORISpecObject").Size();
  RoutingElement element;
  ASSERT_OK(ControlPointOf(offset)->GetRoutingElement(element));
  // The extra point at 1500 puts the two-points port in mid-curve, and that alone turns the
  // addition that works at the end of the curve into E_FAIL.
  EXPECT_HR(element->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(ControlPointOf(offset)), length), E_FAIL);
  EXPECT_EQ(container->ListMembers("ZORISpecObject").Size(), iFeatures);
  EXPECT_EQ(Abscissae(), (std::vector<double>{0, 1000, 1200, 1500}));
}

TEST_F(PortDirectionalPoint, APortPointKeepsItsModeOverAReloadAndLosesItFromItsAxis)
{
  Route();
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(ControlPointOf(port));
  ASSERT_OK(qiLocal->AddLocalInformation());
  ZOROmxSR<ZORIKpxParm> srMode;
  ASSERT_OK(qiLocal->GetLocalInfoMode(srMode));
  ASSERT_OK(srMode->Valuate(ZORUnicodeString(Mode::IgnoreSlack)));

  ZORSession::Reload();
  branch = Branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiReloaded(ControlPointOf(port));
  // The pointer still holds the parameter from before the reload, so it is emptied before it
  // serves as an output again.
  srMode.Reset();
  ASSERT_OK(qiReloaded->GetLocalInfoMode(srMode));
  EXPECT_EQ(srMode->AsString(), Mode::IgnoreSlack);
  ASSERT_OK(qiReloaded->RemoveLocalInformation());

  // What the curve services wrote on the port's axis is read there, and removed from there.
  ZORBaseUnknown_var spExtension;
  ASSERT_OK(ZORYraSpecServices::AddApplExtension(portAxis, ZORFlexCurveNames::PointExtension, spExtension));
  // The type LocalSlack with a length of -1 reads as IgnoreSlack. The point's own extension was
  // removed just above, so the mode can come only from the axis.
  ASSERT_OK(ZORYraSpecServices::SetExtStringValue(spExtension, ZORFlexCurveNames::SegmentType, "LocalSlack"));
  ASSERT_OK(ZORYraSpecServices::SetExtDoubleValue(spExtension, ZORFlexCurveNames::SegmentLength, -1.0));
  srMode.Reset();
  ASSERT_OK(qiReloaded->GetLocalInfoMode(srMode));
  EXPECT_EQ(srMode->AsString(), Mode::IgnoreSlack);
  ASSERT_OK(qiReloaded->RemoveLocalInformation());
  EXPECT_HR(ZORYraSpecServices::GetApplExtension(portAxis, ZORFlexCurveNames::PointExtension, spExtension), E_FAIL);

  // Written on both, it goes from both: the point's own does not show once the axis's is removed.
  ASSERT_OK(qiReloaded->AddLocalInformation());
  ASSERT_OK(ZORYraSpecServices::AddApplExtension(portAxis, ZORFlexCurveNames::PointExtension, spExtension));
  ASSERT_OK(qiReloaded->RemoveLocalInformation());
  bool bIsLocal = true;
  ASSERT_OK(qiReloaded->IsLocalInformation(bIsLocal));
  EXPECT_FALSE(bIsLocal);
  // The port point's own extension is looked up directly, since a removal that stopped at the axis
  // would leave it behind.
  EXPECT_HR(ZORYraSpecServices::GetApplExtension(port, ZORFlexCurveNames::PointExtension, spExtension), E_FAIL);
}

} // namespace
