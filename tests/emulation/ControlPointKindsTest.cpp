/*
 * Exercises the control points and routing elements that stand for the points of a legacy flexible
 * curve: the kinds they answer, tangents, directional points, reversal, and undo and redo. A
 * typical test builds a curve along x, may lay a routing element of a chosen type over some of its
 * points with Group, and then calls InitializeLegacy on the branch. Where both are used, Group
 * comes first, so that the initialisation finds the hand-made links. Results are read on two
 * sides, the list of control points of the element and the points of the spline, because an edit
 * has to keep the two in step. Codes are compared exactly, so S_FALSE, a success meaning there is
 * nothing to give, is kept apart from S_OK and from the failures.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ThrowSweep.h"
#include "ZORBody.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluContextManager.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORObject.h"
#include "ZORUndo.h"

using namespace builder;

namespace {

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using Cache = ZOROmxQIPtr<ZORIFluRoutePointInternal>;
using Links = ZOROmxQIPtr<ZORIFluPspEmulateEbm>;
using ControlPoint = ZOROmxQIPtr<ZORIEbmControlPoint>;
using RoutingElement = ZOROmxQIPtr<ZORIEbmRoutingElement>;

// SetType takes its type as a string parameter and not as bare text, so the type constants are
// wrapped here, in a parameter of the volatile factory.
ZORIKpxParm_var TypeParameter(const char* iType)
{
  return ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", iType);
}

/// A straight legacy curve along x, with routing elements made by hand where the stored features cannot tell them.
class ControlPointKinds : public HostTest {
protected:
  /// One routing element of that type over points of the curve, from 1, with control points of those types.
  RoutingElement Group(const ZORISpecObject* ipCurve, const char* iType,
                       std::initializer_list<std::pair<int, const char*>> iPoints)
  {
    const RoutingElement element(ZORNew<ZORObject>("ZORPspRoutingElement"));
    ZORListValZORBaseUnknown_var lPoints;
    for (const auto& [iPosition, pPointType] : iPoints) {
      const Cache qiPoint(PointOf(ipCurve, iPosition));
      const ControlPoint controlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
      // The links run both ways: the control point names its curve point here, and the curve point
      // names its control point, element and branch below. A lookup can start from either side, so
      // a link set on one side only would break half of the tests.
      EXPECT_OK(Links(controlPoint)->SetData(IID_ZORIFluRoutePointInternal, {qiPoint}));
      EXPECT_OK(Links(controlPoint)->SetType(TypeParameter(pPointType)));
      // The local controlPoint ends with each pass and is handed to nothing but this call, so the
      // curve's point is what leads back to it later.
      EXPECT_OK(qiPoint->SetControlPoint(controlPoint));
      EXPECT_OK(qiPoint->SetRoutingElement(element));
      EXPECT_OK(qiPoint->SetBranch(Branch(ipCurve)));
      lPoints.Append(qiPoint);
    }
    // The element receives the curve points, not the control points. Their order in iPoints
    // becomes the order that GetControlPoints gives, so positions 2, 3, 4 are answered as entries
    // 1, 2, 3.
    EXPECT_OK(Links(element)->SetData(IID_ZORIFluRoutePointInternal, lPoints));
    EXPECT_OK(Links(element)->SetData(ZORIEbmBranch::ClassId(), {Branch(ipCurve)}));
    EXPECT_OK(Links(element)->SetType(TypeParameter(iType)));
    return element;
  }

  static ZOROmxList<ZORIEbmControlPoint> ControlPointsOf(const ZORIEbmRoutingElement* ipElement)
  {
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    EXPECT_OK(ipElement->GetControlPoints(lControlPoints));
    return lControlPoints;
  }

  static double XOf(const ZORBaseUnknown* ipPoint) { return PositionOf(ipPoint).GetX(); }

  // Gives null both when the control point has no local information interface and when no mode was
  // handed out, because the code of GetLocalInfoMode is not looked at. Callers that dereference
  // the result must add the local information first.
  static ZORIKpxParm_var ModeOf(const ZORIEbmControlPoint* ipControlPoint)
  {
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(ipControlPoint);
    ZOROmxSR<ZORIKpxParm> srMode;
    if (qiLocal) qiLocal->GetLocalInfoMode(srMode);
    return srMode.Get();
  }

  // Turns a missing mode into the text "none", so that a comparison fails with a readable message
  // instead of dereferencing null.
  static ZORUnicodeString ModeTextOf(const ZORIEbmControlPoint* ipControlPoint)
  {
    const ZORIKpxParm_var mode = ModeOf(ipControlPoint);
    return mode ? mode->AsString() : ZORUnicodeString("none");
  }

  /// A directional point of the curve's sweep, from one of its points along x.
  ZORISpecObject_var DirectionalPoint(const ZORISpecObject* ipCurve, int iFrom, double idLength)
  {
    // The qualification is needed because this method hides the builder function of the same name.
    // The direction is +x, so a length of 250 from a point at x = 0 gives a point at x = 250.
    return builder::DirectionalPoint(ipCurve->GetFather(), PointOf(ipCurve, iFrom), Direction(ipCurve, {1, 0, 0}),
                                     idLength);
  }

  // The order of these three members matters: members are initialised as declared, the pipe is
  // made under the root, and the container is taken from the pipe.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(pipe);
};

// The control points here are bare objects with a type and no curve point, so the type alone
// decides which interfaces answer.
TEST_F(ControlPointKinds, TheTypeDecidesWhichKindsAnswer)
{
  struct Case {
    const char* type;
    // Expected answer for each kind of interface. The first six flags single out one kind per row,
    // while manager tells whether the point can own a directional point, which passing and
    // directional points cannot.
    bool port, hole, offset, passing, directional, exit, manager;
  };
  const Case cases[] = {
      {CPType::PortPoint, true, false, false, false, false, false, true},
      {CPType::HolePortPoint, false, true, false, false, false, false, true},
      {CPType::OffsetPoint, false, false, true, false, false, false, true},
      {CPType::PassingPoint, false, false, false, true, false, false, false},
      {CPType::FlexDirectionalPoint, false, false, false, false, true, false, false},
      {CPType::SupportExitPoint, false, false, false, false, false, true, true},
  };
  for (const Case& test : cases) {
    const ControlPoint controlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
    ASSERT_HR(Links(controlPoint)->SetType(TypeParameter(test.type)), S_OK);
    EXPECT_EQ(ZORAnswers<ZORIEbmCPPortPoint>(controlPoint), test.port) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPHolePortPoint>(controlPoint), test.hole) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPOffsetPoint>(controlPoint), test.offset) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPPassingPoint>(controlPoint), test.passing) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(controlPoint), test.directional) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPSupportExitPoint>(controlPoint), test.exit) << test.type;
    EXPECT_EQ(ZORAnswers<ZORIEbmCPManagerOfDP>(controlPoint), test.manager) << test.type;
    // Local information has no column in the table, since it is expected from every type listed.
    EXPECT_TRUE(ZORAnswers<ZORIEbmCPLocalInfoFlexible>(controlPoint)) << test.type;
  }
}

// Follows one passing point through a whole life: no tangent, an imposed vector, its reversal, a
// tangent taken from a feature, removal, a move, and at last its removal from the spline.
TEST_F(ControlPointKinds, APassingPointImposesTheSplineTangent)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassing(Cache(PointOf(curve, 2))->GetControlPoint());
  ASSERT_TRUE(qiPassing);

  ZORMathVector tangent;
  // Without a tangent the two getters differ: asking for the direction is a failure, while asking
  // for the feature succeeds with S_FALSE. Callers must not treat both answers alike.
  EXPECT_HR(qiPassing->GetTangentDirection(tangent), E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srElement;
  EXPECT_HR(qiPassing->GetTangentFeature(srElement), S_FALSE);

  ASSERT_OK(qiPassing->SetTangentDirection({1000, 0, 0}));
  ASSERT_OK(qiPassing->GetTangentDirection(tangent));
  // The vector comes back with its length of 1000, although the direction stored in the spline is
  // a unit one, with X = 1000 / 1000 = 1, as checked below.
  EXPECT_EQ(tangent, ZORMathVector(1000, 0, 0));
  ZORIGSMDirection_var spDirection;
  ASSERT_OK(ZORIGSMSpline_var(curve)->GetDirection(2, spDirection));
  ZORIKpxParm_var x, y, z;
  EXPECT_NEAR(ParameterOf(spDirection, "X")->AsReal(), 1.0, 1e-12);

  ASSERT_OK(qiPassing->ReverseTangency());
  ASSERT_OK(qiPassing->GetTangentDirection(tangent));
  EXPECT_EQ(tangent, ZORMathVector(-1000, 0, 0));

  const ZORISpecObject_var line = Line(container, {0, 0, 0}, {0, 100, 0});
  // A feature can take the place of the vector imposed before, and the getter then gives back that
  // same line. RemoveTangency clears this form of tangent too, after which the direction fails as
  // it did at the start.
  ASSERT_OK(qiPassing->SetTangentFeature(line));
  ASSERT_OK(qiPassing->GetTangentFeature(srElement));
  EXPECT_TRUE(srElement == line);
  ASSERT_OK(qiPassing->RemoveTangency());
  EXPECT_HR(qiPassing->GetTangentDirection(tangent), E_FAIL);

  ZORMathVector coordinates;
  ASSERT_OK(qiPassing->GetRelativePosition(coordinates));
  EXPECT_EQ(coordinates, ZORMathVector(500, 0, 0));
  ASSERT_OK(qiPassing->SetRelativePosition({500, 100, 0}));
  ASSERT_OK(qiPassing->GetRelativePosition(coordinates));
  EXPECT_EQ(coordinates, ZORMathVector(500, 100, 0));
  // The relative position shows the new values at once, but the geometry is read only after the
  // curve has been updated.
  curve->Update();
  EXPECT_EQ(PositionOf(PointOf(curve, 2)), ZORMathPoint(500, 100, 0));

  ZOROmxSR<ZORBody> srBody;
  ASSERT_OK(ControlPoint(qiPassing)->GetCPBody(srBody));
  EXPECT_TRUE(srBody);
  // srBody is still filled from the call above, and an output that already holds an object is
  // refused. It has to be reset before it is used again.
  EXPECT_HR(ControlPoint(qiPassing)->GetCPBody(srBody), E_INVALIDARG);

  // Off the spline, nothing of the tangent can be read or changed.
  ASSERT_OK(ZORIGSMSpline_var(curve)->Remove(2));
  EXPECT_HR(qiPassing->GetTangentDirection(tangent), E_INVALIDARG);
  EXPECT_HR(qiPassing->SetTangentDirection({1, 0, 0}), E_INVALIDARG);
  EXPECT_HR(qiPassing->ReverseTangency(), E_INVALIDARG);
  // Moving the point fails with another code than the tangent calls, E_FAIL instead of
  // E_INVALIDARG.
  EXPECT_HR(qiPassing->SetRelativePosition({1, 0, 0}), E_FAIL);
}

TEST_F(ControlPointKinds, APassingPointRefusesATangentOrAPlaceThatIsNotFinite)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassing(Cache(PointOf(curve, 2))->GetControlPoint());
  ASSERT_OK(qiPassing->SetTangentDirection({0, 1000, 0}));
  // Reads tangent and position together, so that a refused change of one is also seen not to have
  // touched the other.
  const auto state = [&] {
    ZORMathVector tangent, position;
    EXPECT_OK(qiPassing->GetTangentDirection(tangent));
    EXPECT_OK(qiPassing->GetRelativePosition(position));
    return std::pair(tangent, position);
  };
  for (const double bad : {std::nan(""), HUGE_VAL}) {
    const auto before = state();
    EXPECT_HR(qiPassing->SetTangentDirection({bad, 0, 0}), E_FAIL);
    EXPECT_HR(qiPassing->SetRelativePosition({500, bad, 0}), E_FAIL);
    // A NaN that slipped into the state would be caught as well, because NaN compares unequal even
    // to itself.
    EXPECT_EQ(state(), before);
  }
}

// Covers the path from the length shown as a parameter down to the length stored in the feature,
// in both directions and across an undo.
TEST_F(ControlPointKinds, ADirectionalPointShowsAndMovesItsLength)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const ZORISpecObject_var directional = DirectionalPoint(curve, 1, 250);
  ASSERT_TRUE(directional);
  EXPECT_EQ(XOf(directional), 250);
  // The directional point must be in the spline before Group runs, because Group finds its points
  // by position and names this one as point 2.
  ASSERT_OK(ZORIGSMSpline_var(curve)->AddAfter(directional, 1));
  Group(curve, REType::Port, {{1, CPType::PortPoint}, {2, CPType::FlexDirectionalPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());

  const ControlPoint port = Cache(PointOf(curve, 1))->GetControlPoint();
  const ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDirectional(Cache(directional)->GetControlPoint());
  ASSERT_TRUE(qiDirectional);
  ControlPoint reference;
  // The pair is linked both ways: the directional point gives the port's control point as its
  // reference, and the port gives the directional point back.
  ASSERT_OK(qiDirectional->GetReferencePoint(reference));
  EXPECT_TRUE(reference == port);
  ControlPoint found;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(port)->GetDirectionalPoint(found));
  EXPECT_TRUE(found == qiDirectional);

  ZOROmxSR<ZORIKpxParm> srLength;
  ASSERT_OK(qiDirectional->GetDirectionalLength(srLength));
  // The parameter shows a thousandth of the stored length: 250 in the feature reads as 0.25, and
  // valuing the parameter to 0.3 below stores 300.
  EXPECT_DOUBLE_EQ(srLength->AsReal(), 0.25);
  // The output still holds the parameter from the call before, so the second request is refused.
  EXPECT_HR(qiDirectional->GetDirectionalLength(srLength), E_INVALIDARG);
  {
    // The braces end the command before the checks, so that the valuation is closed as one step
    // that Undo can take back.
    const ZORUndoCommand command;
    ASSERT_OK(srLength->Valuate(0.3));
  }
  double dLength = 0;
  ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>(directional)->GetLength(dLength);
  EXPECT_DOUBLE_EQ(dLength, 300);
  // The change marks the feature as out of date but does not update it, so its geometry still has
  // to be recomputed.
  EXPECT_FALSE(directional->IsUpToDate());

  // After an undo the parameter shows the stored length again, and a new change reaches the feature.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  ZOROmxSR<ZORIKpxParm> srAgain;
  ASSERT_OK(qiDirectional->GetDirectionalLength(srAgain));
  // The parameter is the same object as before the undo. Whoever kept it from the first call
  // therefore sees the restored 0.25 too.
  EXPECT_TRUE(srAgain == srLength);
  EXPECT_DOUBLE_EQ(srAgain->AsReal(), 0.25);
  ASSERT_OK(srAgain->Valuate(0.3));
  ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>(directional)->GetLength(dLength);
  EXPECT_DOUBLE_EQ(dLength, 300);
}

// The type alone makes the object answer the directional kind, but no curve point is linked to it,
// so each getter has to fail by itself.
TEST_F(ControlPointKinds, AControlPointThatIsNoDirectionalPointHasNoLength)
{
  const ControlPoint controlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
  ASSERT_OK(Links(controlPoint)->SetType(TypeParameter(CPType::FlexDirectionalPoint)));
  const ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint> qiDirectional(controlPoint);
  ZOROmxSR<ZORIKpxParm> srLength;
  EXPECT_HR(qiDirectional->GetDirectionalLength(srLength), E_UNEXPECTED);
  // The traced condition tells which check stopped the call, which the returned code alone would
  // not show.
  EXPECT_TRUE(Traced("!m_srDirLength", "ZOREPspCPFlexDirectionalPoint::GetDirectionalLength"));
  ControlPoint reference;
  EXPECT_HR(qiDirectional->GetReferencePoint(reference), E_FAIL);
  EXPECT_TRUE(Traced("!qiDirPoint"));
}

TEST_F(ControlPointKinds, ReversingTurnsThePointsRoundAndKeepsStraightPlaces)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 750, 1000}));
  // The element covers points 2 to 4 only, so points 1 and 5 lie outside it and must stay in place
  // when it is reversed.
  const RoutingElement element =
      Group(curve, REType::Support, {{2, CPType::PassingPoint}, {3, CPType::PassingPoint}, {4, CPType::PassingPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZOROmxList<ZORIEbmControlPoint> lBefore = ControlPointsOf(element);
  const char* modes[] = {Mode::IgnoreSlack, Mode::LocalLength, Mode::LocalLength};
  for (int i = 1; i <= 3; ++i) {
    // Local information is added first because the next line dereferences the mode, which ModeOf
    // may give as null.
    ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(lBefore[i])->AddLocalInformation());
    ASSERT_OK(ModeOf(lBefore[i])->Valuate(ZORUnicodeString(modes[i - 1])));
  }

  {
    const ZORUndoCommand command;
    ASSERT_OK(element->ReverseSense());
  }
  const ZOROmxList<ZORIEbmControlPoint> lAfter = ControlPointsOf(element);
  ASSERT_EQ(lAfter.Size(), 3);
  // The same control points come back in opposite order: entry 1 is the former 3, entry 3 the
  // former 1, and the middle one, 4 - 2 = 2, keeps its place.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lAfter[i] == lBefore[4 - i]);
  int iSize = 0;
  ZORIGSMSpline_var(curve)->GetSize(iSize);
  ASSERT_EQ(iSize, 5);
  // Only the three inner points swap, so 250, 500, 750 become 750, 500, 250 between the fixed ends
  // 0 and 1000.
  const double expected[] = {0, 750, 500, 250, 1000};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(XOf(PointOf(curve, i)), expected[i - 1]);
  // IgnoreSlack stays with the place and not with the control point: entry 1 is the former entry
  // 3, which had LocalLength, yet it now shows IgnoreSlack. The two places with a local length
  // fall back to GlobalSlack.
  EXPECT_EQ(ModeTextOf(lAfter[1]), Mode::IgnoreSlack);
  EXPECT_EQ(ModeTextOf(lAfter[2]), Mode::GlobalSlack);
  EXPECT_EQ(ModeTextOf(lAfter[3]), Mode::GlobalSlack);

  // An undo puts the spline back, and the routing element's points with it.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(XOf(PointOf(curve, i)), 250.0 * (i - 1));
  // The lists compare by object, so undo and redo must bring back the same control points, not
  // equal new ones.
  EXPECT_EQ(ControlPointsOf(element), lBefore);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(ControlPointsOf(element), lAfter);

  RoutingElement previous;
  // The previous element is the one of curve point 1, outside the group. Nothing comes before it,
  // which is a success with S_FALSE and an empty output.
  ASSERT_OK(element->GetPreviousRoutingElement(previous));
  RoutingElement first;
  EXPECT_HR(previous->GetPreviousRoutingElement(first), S_FALSE);
  EXPECT_FALSE(first);
}

// Stops the reversal at one place after another, by refused queries and then by throwing services,
// and expects the order from before each time.
TEST_F(ControlPointKinds, AReversalTakenBackGivesTheRoutingElementItsOrderBack)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 750, 1000}));
  const RoutingElement element =
      Group(curve, REType::Support, {{2, CPType::PassingPoint}, {3, CPType::PassingPoint}, {4, CPType::PassingPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZOROmxList<ZORIEbmControlPoint> lBefore = ControlPointsOf(element);

  // Whatever a refusal or a throw stops, the command's end leaves the list in the order of the spline.
  const int iRefused =
      SweepRefusedQueries([&] { return element->ReverseSense(); }, [](HRESULT, int) {},
                          [&](HRESULT, int iNth) { EXPECT_EQ(ControlPointsOf(element), lBefore) << iNth; });
  // The count guards the sweep itself: if no query had been refused, the checks in the callbacks
  // would have proved nothing.
  EXPECT_GT(iRefused, 0);
  // The result is dropped on purpose, since only the order left behind counts here, whatever the
  // call answers.
  EXPECT_GT(SweepThrowingServices([&] { (void)element->ReverseSense(); },
                                  [&](int, bool) { EXPECT_EQ(ControlPointsOf(element), lBefore); }),
            0);
}

TEST_F(ControlPointKinds, AReversalOutsideACommandThatTurnedTheListSucceeds)
{
  // No history is kept outside a command, so nothing is left to record once the list is turned: whatever a refusal
  // stops, a reversal that turned the list answers S_OK, and one that did not answers a failure.
  for (int n = 1;; ++n) {
    // Each pass needs a new curve, because a reversal that succeeds leaves the list turned and
    // would spoil the comparison of the next pass.
    const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 750, 1000}));
    const RoutingElement element = Group(
        curve, REType::Support, {{2, CPType::PassingPoint}, {3, CPType::PassingPoint}, {4, CPType::PassingPoint}});
    ASSERT_OK(Branch(curve)->InitializeLegacy());
    const ZOROmxList<ZORIEbmControlPoint> lBefore = ControlPointsOf(element);
    // The fault is armed just before the reversal, so that the queries of the setup are not
    // counted or refused.
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    const HRESULT hr = element->ReverseSense();
    const bool bFired = ZORFault::HasFired();
    // Disarming has to come before the list is read, otherwise the check could itself meet the
    // refusal. Whether the fault fired is read first.
    ZORFault::Disarm();
    ZOROmxList<ZORIEbmControlPoint> lAfter;
    ASSERT_OK(element->GetControlPoints(lAfter));
    // Comparing the two ends is enough for three points, since the middle one stays in its place
    // in either order.
    const bool bTurned = lAfter.Size() == 3 && lAfter[1] == lBefore[3] && lAfter[3] == lBefore[1];
    EXPECT_EQ(SUCCEEDED(hr), bTurned) << "refusing query " << n << " answered " << hr;
    // The loop has no fixed bound. It ends with the first n greater than the number of queries
    // made, and that last pass has also checked a reversal without any refusal.
    if (!bFired) break;
  }
}

TEST_F(ControlPointKinds, AReplacedRoutingElementDoesNotReverse)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 750, 1000}));
  const RoutingElement element =
      Group(curve, REType::Support, {{2, CPType::PassingPoint}, {3, CPType::PassingPoint}, {4, CPType::PassingPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  // The reload emulates the curve anew; the points now name other routing elements.
  ZORSession::Reload();
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  // The test still holds the old element, so the object is alive, but the points no longer lead to
  // it. Reversing it must fail and leave the spline as it was, which the positions below confirm.
  EXPECT_HR(element->ReverseSense(), E_FAIL);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(XOf(PointOf(curve, i)), 250.0 * (i - 1));
}

TEST_F(ControlPointKinds, ReversingOnePointTurnsItsTangent)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ControlPoint middle = Cache(PointOf(curve, 2))->GetControlPoint();
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPPassingPoint>(middle)->SetTangentDirection({0, 1000, 0}));
  // No Group is used here: the initialisation alone gives the middle point a routing element of
  // its own, with a single point.
  RoutingElement element;
  ASSERT_OK(middle->GetRoutingElement(element));
  // With one point there is no order to turn, so the reversal shows in the sense of the tangent,
  // which becomes -1 at that position of the spline.
  ASSERT_OK(element->ReverseSense());
  int iSense = 0;
  ASSERT_OK(ZORIGSMSpline_var(curve)->GetSense(2, iSense));
  EXPECT_EQ(iSense, -1);
}

TEST_F(ControlPointKinds, ADirectionalPointGoesOnlyBesideAnEndOfTheCurve)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  // The port is laid on point 2 of 3, so neither of its neighbours in the spline is free for a
  // directional point.
  const RoutingElement port = Group(curve, REType::Port, {{2, CPType::PortPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZORIKpxParm_var length = LengthParameter(0.1);
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiPortPoint(ControlPointsOf(port)[1]);
  // The number of features is taken before the attempt, to show that a refused addition leaves no
  // half-made feature in the container.
  const std::size_t features = ZORIContainer_var(container)->ListMembers("ZORISpecObject").Size();

  EXPECT_HR(port->AddDirectionalPoint(qiPortPoint, length), E_FAIL);
  EXPECT_EQ(ZORIContainer_var(container)->ListMembers("ZORISpecObject").Size(), features);
  EXPECT_HR(port->AddDirectionalPoint(qiPortPoint, nullptr), E_INVALIDARG);

  RoutingElement point;
  // The element before the port holds point 1. It does sit at an end of the curve, but its control
  // point does not manage directional points.
  ASSERT_OK(port->GetPreviousRoutingElement(point));
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiPassing(ControlPointsOf(point)[1]);
  EXPECT_FALSE(qiPassing);
  // The control point passed here belongs to the port and not to this element, and the call is
  // refused.
  EXPECT_HR(point->AddDirectionalPoint(qiPortPoint, length), E_FAIL);
}

TEST_F(ControlPointKinds, RemovingADirectionalPointWithoutAMementoLeavesTheSpline)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const ZORISpecObject_var directional = DirectionalPoint(curve, 1, 250);
  ASSERT_OK(ZORIGSMSpline_var(curve)->AddAfter(directional, 1));
  const RoutingElement port = Group(curve, REType::Port, {{1, CPType::PortPoint}, {2, CPType::FlexDirectionalPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ControlPoint portPoint = ControlPointsOf(port)[1];

  // Without a memento only the list of points changes.
  ASSERT_OK(Links(port)->RemoveDirectionalPoint(portPoint, false));
  EXPECT_EQ(ControlPointsOf(port).Size(), 1);
  int iSize = 0;
  ZORIGSMSpline_var(curve)->GetSize(iSize);
  // Two original points and the directional one make 3, so the spline has kept the point that the
  // routing element no longer lists.
  EXPECT_EQ(iSize, 3);
  // The port point has no directional point left in the element, so a second removal has nothing
  // to work on and fails.
  EXPECT_HR(port->RemoveDirectionalPoint(portPoint), E_FAIL);
}

TEST_F(ControlPointKinds, RemovingADirectionalPointIsUndoneAndRedone)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const ZORISpecObject_var directional = DirectionalPoint(curve, 1, 250);
  ASSERT_OK(ZORIGSMSpline_var(curve)->AddAfter(directional, 1));
  const RoutingElement port = Group(curve, REType::Port, {{1, CPType::PortPoint}, {2, CPType::FlexDirectionalPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ControlPoint portPoint = ControlPointsOf(port)[1];
  const ZORIGSMSpline_var spline(curve);
  int iSize = 0;
  {
    const ZORUndoCommand command;
    ASSERT_OK(port->RemoveDirectionalPoint(portPoint));
  }
  spline->GetSize(iSize);
  // Unlike the removal without a memento, this one shortens both sides: the spline goes from 3
  // points to 2 and the element from 2 to 1.
  EXPECT_EQ(iSize, 2);
  EXPECT_EQ(ControlPointsOf(port).Size(), 1);

  ASSERT_TRUE(ZORUndoJournal::Undo());
  spline->GetSize(iSize);
  ASSERT_EQ(iSize, 3);
  const ZOROmxList<ZORIEbmControlPoint> lRestored = ControlPointsOf(port);
  ASSERT_EQ(lRestored.Size(), 2);
  EXPECT_TRUE(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(lRestored[2]));
  // The undo brings back the same feature and not a copy, so whatever refers to it stays valid.
  EXPECT_TRUE(Links(lRestored[2])->GetData(IID_ZORIFluRoutePointInternal).Next() == directional);
  // The slice that starts at the port is straight again after the undo, because the directional
  // point once more follows it.
  EXPECT_EQ(ModeTextOf(lRestored[1]), Mode::IgnoreSlack);

  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(ControlPointsOf(port).Size(), 1);
}

TEST_F(ControlPointKinds, ASupportTakesItsDirectionalPointsOnOneHiddenLine)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 1000}));
  const RoutingElement support =
      Group(curve, REType::Support, {{2, CPType::SupportEntryPoint}, {3, CPType::SupportExitPoint}});
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  const ZOROmxList<ZORIEbmControlPoint> lSupport = ControlPointsOf(support);
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiEntry(lSupport[1]);
  const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiExit(lSupport[2]);
  const ZORIKpxParm_var length = LengthParameter(0.1);
  const ZORIGSMSpline_var spline(curve);

  // Before the entry, against the line from the entry to the exit; the slice that it starts is straight.
  {
    const ZORUndoCommand command;
    ASSERT_OK(support->AddDirectionalPoint(qiEntry, length));
  }
  ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPointsOf(support);
  ASSERT_EQ(lPoints.Size(), 3);
  const ZORBaseUnknown_var first = Links(lPoints[1])->GetData(IID_ZORIFluRoutePointInternal).Next();
  EXPECT_TRUE(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(lPoints[1]));
  EXPECT_TRUE(PointOf(curve, 2) == first);
  // The entry lies at x = 250 and the exit at 500, so going back from the entry by 0.1, which is
  // 100 in the curve's units, gives 250 - 100 = 150.
  EXPECT_NEAR(XOf(first), 150, 1e-9);
  EXPECT_EQ(ModeTextOf(lPoints[1]), Mode::IgnoreSlack);
  bool bLinked = false;
  ASSERT_OK(qiEntry->HasDirectionalPoint(bLinked));
  EXPECT_TRUE(bLinked);
  // The entry already has its directional point, and a second one for the same control point is
  // refused.
  EXPECT_HR(support->AddDirectionalPoint(qiEntry, length), E_INVALIDARG);
  ZOROmxSR<ZORISpecObject> srLine;
  ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>(first)->GetDirection(srLine);
  // Keeps the line behind the direction of the first point, to compare it with the line that the
  // second point uses.
  const ZORISpecObject_var line = ZORIGSMDirection_var(srLine)->GetElement();

  // After the exit, on the same line; the exit's slice becomes straight.
  ASSERT_OK(support->AddDirectionalPoint(qiExit, length));
  lPoints = ControlPointsOf(support);
  ASSERT_EQ(lPoints.Size(), 4);
  const ZORBaseUnknown_var last = Links(lPoints[4])->GetData(IID_ZORIFluRoutePointInternal).Next();
  // The exit lies at x = 500 and the point goes on along the line, to 500 + 100 = 600. The spline
  // now runs 0, 150, 250, 500, 600, 1000, which puts it at position 5.
  EXPECT_NEAR(XOf(last), 600, 1e-9);
  EXPECT_TRUE(PointOf(curve, 5) == last);
  ZOROmxQIPtr<ZORIL3gGeomDirectionalPoint>(last)->GetDirection(srLine);
  EXPECT_TRUE(ZORIGSMDirection_var(srLine)->GetElement() == line);
  // Entry 3 is the exit, after the first directional point and the entry. It is the exit that
  // carries the straight slice, not the point added after it.
  EXPECT_EQ(ModeTextOf(lPoints[3]), Mode::IgnoreSlack);

  // Undoing the first addition takes the point out of the spline and of the routing element.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  int iSize = 0;
  spline->GetSize(iSize);
  // Six points less the first directional one make 5, so the point at 600 stays although it was
  // added later.
  EXPECT_EQ(iSize, 5);
  lPoints = ControlPointsOf(support);
  ASSERT_EQ(lPoints.Size(), 3);
  EXPECT_TRUE(lPoints[1] == qiEntry);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  lPoints = ControlPointsOf(support);
  ASSERT_EQ(lPoints.Size(), 4);
  EXPECT_TRUE(ZORAnswers<ZORIEbmCPFlexDirectionalPoint>(lPoints[1]));
  EXPECT_TRUE(Links(lPoints[1])->GetData(IID_ZORIFluRoutePointInternal).Next() == first);
}

TEST_F(ControlPointKinds, ARoutingElementNamesThePartThatItsPointIsImportedFrom)
{
  const Occurrence pump = Product(root, "Piping_Part", "Pump", ZORMathTransformation(ZORMathVector(1000, 0, 0)));
  // The source point lives in the container of the pump, another part than the one that holds the
  // curve, so it can only be used through an import.
  const ZORISpecObject_var source = Point(ContainerOf(pump), {100, 0, 0});
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  const ZOROmxQIPtr<ZORIFluContextManager> manager = curve->GetFather();
  ZOROmxSR<ZORBaseUnknown> srImport;
  ASSERT_OK(manager->MechanicalImport(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, curve),
                                      PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pump, source), srImport));
  // Point 2 now depends on the imported point. This is the link that the routing element must
  // follow back to the pump, so it is set before the branch is initialised.
  ASSERT_OK(ZORIGSMPointCoord_var(PointOf(curve, 2))->SetReferencePoint(ZORISpecObject_var(srImport)));
  ASSERT_OK(Branch(curve)->InitializeLegacy());

  RoutingElement middle;
  ASSERT_OK(Cache(PointOf(curve, 2))->GetControlPoint()->GetRoutingElement(middle));
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srSource;
  ASSERT_OK(middle->GetPLMSourceObject(srSource));
  // The descriptor names the occurrence of the pump and leaves the target empty, so callers learn
  // the part but not the point in it.
  EXPECT_FALSE(srSource->GetTarget());
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  ASSERT_OK(srSource->GetOccurrence(srOccurrence));
  EXPECT_TRUE(srOccurrence == pump);
  EXPECT_HR(middle->GetPLMSourceObject(srSource), E_INVALIDARG);

  RoutingElement first;
  ASSERT_OK(Cache(PointOf(curve, 1))->GetControlPoint()->GetRoutingElement(first));
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srNone;
  // Point 1 has no import behind it, which is a success without a result and not a failure.
  EXPECT_HR(first->GetPLMSourceObject(srNone), S_FALSE);
}

} // namespace
