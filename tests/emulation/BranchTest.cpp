/*
 * Exercises the emulation of branches, routing elements and control points over legacy flexible
 * curves made of plain point features. A test builds a curve, sometimes links points to a shared
 * routing element by hand, calls InitializeLegacy() and then compares the emulated lists with the
 * points of the spline. Edits go through the branch or through a flexible route, and are replayed
 * with undo, redo and reloads to see that the emulation follows the spline. Derived fixtures add
 * ports on a tank, or a curve with known gaps for searches by position. Positions and emulated
 * lists count from 1, unlike the standard vectors that hold the expected values.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmConstants.h"
#include "ZORFault.h"
#include "ZORFeature.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIL3dPort.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIYraObject.h"
#include "ZORImport.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMainSweep.h"
#include "ZORObject.h"
#include "ZORSession.h"
#include "ZORUndo.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

using namespace builder;

namespace {

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
using Branch = ZOROmxQIPtr<ZORIEbmBranch>;
using Cache = ZOROmxQIPtr<ZORIFluRoutePointInternal>;
using Links = ZOROmxQIPtr<ZORIFluPspEmulateEbm>;

// A failed GetType() is recorded without stopping the test, and a null type becomes an empty
// string, so the comparison in the caller fails instead of a null pointer being followed.
template <class Emulated> ZORUnicodeString TypeOf(const Emulated* ipEmulated)
{
  ZOROmxSR<ZORIKpxParm> srType;
  EXPECT_OK(ipEmulated->GetType(srType));
  return srType ? srType->AsString() : ZORUnicodeString();
}

/// A legacy flexible curve along x, through points at the given abscissae.
class EmulatedBranch : public HostTest {
protected:
  /// Makes points of the curve, from 1, one routing element of that type, as the emulation of a stored one would.
  void Group(const ZORISpecObject* ipCurve, std::initializer_list<int> iPositions, const char* iType)
  {
    // One element serves all the given positions, and the links are made in both directions: the
    // cache of a point names its control point, element and branch, while the control point and
    // the element name their points. Call this before InitializeLegacy(), which then keeps the
    // group instead of making one element per point.
    const ZOROmxQIPtr<ZORIEbmRoutingElement> qiElement(ZORNew<ZORObject>("ZORPspRoutingElement"));
    ZORListValZORBaseUnknown_var lPoints;
    for (const int iPosition : iPositions) {
      const Cache qiPoint(PointOf(ipCurve, iPosition));
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(ZORNew<ZORObject>("ZORPspControlPoint"));
      ASSERT_OK(Links(qiControlPoint)->SetData(IID_ZORIFluRoutePointInternal, {qiPoint}));
      // The type goes to the control point; the routing element is given none here. A test that
      // needs an element type sets it afterwards, as the math point test does.
      ASSERT_OK(Links(qiControlPoint)->SetType(ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", iType)));
      ASSERT_OK(qiPoint->SetControlPoint(qiControlPoint));
      ASSERT_OK(qiPoint->SetRoutingElement(qiElement));
      ASSERT_OK(qiPoint->SetBranch(Branch(ipCurve)));
      lPoints.Append(qiPoint);
    }
    ASSERT_OK(Links(qiElement)->SetData(IID_ZORIFluRoutePointInternal, lPoints));
    ASSERT_OK(Links(qiElement)->SetData(ZORIEbmBranch::ClassId(), {Branch(ipCurve)}));
  }

  static ZOROmxList<ZORIEbmRoutingElement> RoutingElementsOf(const ZORIEbmBranch* ipBranch)
  {
    // The helpers that return a value check with EXPECT: the ASSERT macros return without a value,
    // which compiles only in a void function.
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_OK(ipBranch->GetRoutingElements(lElements));
    return lElements;
  }

  // Tests unpack this with structured bindings, which go by the order of the members, and the
  // helpers initialise the curve as the first one. Reordering the members would silently change
  // what those names stand for or stop the code from compiling.
  struct GroupedCurve {
    ZORISpecObject_var curve;
    Branch branch;
    ZOROmxSR<ZORIEbmRoutingElement> group;
    ZOROmxSR<ZORIFluFlexibleRouteReference> route;
  };

  /// A curve through 0, 250, 500, 750 and 1000 whose three inner points are one routing element, emulated, with the
  /// route that edits it by position.
  GroupedCurve CurveWithAGroupOfThree()
  {
    GroupedCurve grouped{FlexCurve(container, AlongX({0, 250, 500, 750, 1000}))};
    Group(grouped.curve, {2, 3, 4}, CPType::PassingPoint);
    grouped.branch = grouped.curve;
    EXPECT_OK(grouped.branch->InitializeLegacy());
    // The elements are {0}, {250, 500, 750} and {1000}, and the list counts from 1, so the group
    // is number 2.
    grouped.group = RoutingElementsOf(grouped.branch)[2];
    grouped.route = FlexibleRoute(pipe);
    return grouped;
  }

  /// A curve like the one above on that hose, whose route is made while its shape cannot be read: it stays unbound.
  GroupedCurve UnboundCurveWithAGroupOfThree(const Occurrence& iHose)
  {
    // The group member is left null here, unlike in the helper above; tests that use this one
    // check the route alone.
    GroupedCurve grouped{FlexCurve(ContainerOf(iHose), AlongX({0, 250, 500, 750, 1000}))};
    Group(grouped.curve, {2, 3, 4}, CPType::PassingPoint);
    grouped.branch = grouped.curve;
    EXPECT_OK(grouped.branch->InitializeLegacy());
    // The refusal has to be in place while the route is made, and HasFired() confirms that it was
    // met. It is disarmed afterwards so that it cannot disturb the queries of the test itself.
    ZORFault::RefuseQuery<ZORIEbm3DShapeBranch>();
    grouped.route = FlexibleRoute(iHose);
    EXPECT_TRUE(ZORFault::HasFired());
    ZORFault::Disarm();
    return grouped;
  }

  /// The abscissae of the branch's control points, in order.
  static std::vector<double> AbscissaeOf(const ZORIEbmBranch* ipBranch)
  {
    std::vector<double> lX;
    for (const auto& srControlPoint : ControlPointsOf(ipBranch)) lX.push_back(XOf(srControlPoint));
    return lX;
  }

  /// The abscissa of a control point, from its point feature.
  static double XOf(const ZORIEbmControlPoint* ipControlPoint)
  {
    // A missing control point gives -1, an abscissa that no point of these curves has. The closest
    // point search relies on it to express that there is no next control point.
    if (!ipControlPoint) return -1;
    return PositionOf(Links(ipControlPoint)->GetData(IID_ZORIFluRoutePointInternal).Next()).GetX();
  }

  // Members are initialised in the order of their declaration: the hose needs the root, and the
  // container needs the hose. Derived fixtures build their curves from this container in their own
  // initialisers, which run later.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  ZORBaseUnknown_var container = ContainerOf(pipe);
};

TEST_F(EmulatedBranch, PlainPointsBecomeOneRoutingElementEachOnce)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  const Branch branch(curve);
  ASSERT_TRUE(branch);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  // Before InitializeLegacy() the branch answers, but it knows neither its branch set nor its
  // control points. The two calls fail with different codes, so both are pinned.
  EXPECT_HR(branch->GetBranchSet(srBranchSet), E_UNEXPECTED);
  ZOROmxList<ZORIEbmControlPoint> lNone;
  EXPECT_HR(branch->GetControlPoints(lNone), E_FAIL);
  EXPECT_TRUE(Traced("!srControlPoint", "ZOREPspBranch::GetControlPoints"));

  ASSERT_OK(branch->InitializeLegacy());
  ASSERT_OK(branch->GetBranchSet(srBranchSet));
  EXPECT_TRUE(ZORComCmp(srBranchSet, curve->GetFather()));

  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(branch);
  ASSERT_EQ(lElements.Size(), 3);
  ASSERT_EQ(lControlPoints.Size(), 3);
  // Three plain points give three elements and three control points. The caches must lead to the
  // very objects that the branch lists, not to equal copies, hence the identity comparisons.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(TypeOf(lElements[i].Get()), REType::Point);
    EXPECT_EQ(TypeOf(lControlPoints[i].Get()), CPType::PassingPoint);
    EXPECT_TRUE(ZORComCmp(Cache(PointOf(curve, i))->GetRoutingElement(), lElements[i]));
    EXPECT_TRUE(ZORComCmp(Cache(PointOf(curve, i))->GetBranch(), branch));
  }

  // A second initialisation must be harmless: the lists have to hold the same objects as before,
  // neither doubled nor made anew.
  ASSERT_OK(branch->InitializeLegacy());
  EXPECT_EQ(RoutingElementsOf(branch), lElements);
  EXPECT_EQ(ControlPointsOf(branch), lControlPoints);

  // A point's cache keeps its emulated objects, but not its branch.
  const Cache qiFirst(PointOf(curve, 1));
  ZORFeature::Of(curve)->Delete();
  // The cache was fetched while the curve still existed, since PointOf() goes through the curve.
  // What is asked from here on is what the cache kept by itself.
  EXPECT_FALSE(qiFirst->GetBranch());
  EXPECT_TRUE(ZORComCmp(qiFirst->GetControlPoint(), lControlPoints[1]));
  EXPECT_TRUE(ZORComCmp(qiFirst->GetRoutingElement(), lElements[1]));
}

TEST_F(EmulatedBranch, ARoutingElementIsListedOnceAndInitialisationGoesOnAfterIt)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 250, 500, 750, 1000}));
  const Branch branch(curve);
  // Points 2 to 4 already share an element when the initialisation runs; points 1 and 5 have none.
  // The result is {0}, {250, 500, 750}, {1000}: the group counts once although three points lead
  // to it, and the point behind it is still emulated, while the five control points stay separate.
  Group(curve, {2, 3, 4}, CPType::PassingPoint);
  ASSERT_OK(branch->InitializeLegacy());

  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  ASSERT_EQ(lElements.Size(), 3);
  EXPECT_TRUE(ZORComCmp(lElements[2], Cache(PointOf(curve, 4))->GetRoutingElement()));
  EXPECT_EQ(ControlPointsOf(branch).Size(), 5);
}

TEST_F(EmulatedBranch, AfterAReloadAMathPointIsAPlainPoint)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  Group(curve, {2}, CPType::PassingPoint);
  ZOROmxSR<ZORIKpxParm> srMathPoint = ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("", REType::MathPoint);
  // The type is set on the element, before the initialisation, which must leave it as it is. The
  // check before the reload shows that the later change of type comes from the reload and not from
  // the first InitializeLegacy().
  ASSERT_OK(Links(Cache(PointOf(curve, 2))->GetRoutingElement())->SetType(srMathPoint));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  EXPECT_EQ(TypeOf(RoutingElementsOf(Branch(curve))[2].Get()), REType::MathPoint);

  // The reload drops the emulated objects, so the next InitializeLegacy() has just the point
  // feature to go by, and a plain point yields the type Point.
  ZORSession::Reload();
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  EXPECT_EQ(TypeOf(RoutingElementsOf(Branch(curve))[2].Get()), REType::Point);
}

TEST_F(EmulatedBranch, AnUndoPastAReloadEmulatesThePointsThatItBringsBack)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({100, 200, 300, 400}));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  {
    const ZORUndoCommand command;
    const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(Branch(curve));
    // Elements 2 and 3 stand for the points at 200 and 300, so 100 and 400 are left. The block
    // ends the undo command before the reload, which makes the removal one step of the journal.
    ZOROmxList<ZORIEbmRoutingElement> lToRemove{lElements[2], lElements[3]};
    ASSERT_OK(Branch(curve)->RemoveRoutingElements(lToRemove));
  }
  ZORSession::Reload();
  const Branch branch(curve);
  // This emulation is built from the two points that remain. InitializeLegacy() is not called
  // again after the undo, so the four points can only be listed if the points that return are
  // emulated on the way.
  ASSERT_OK(branch->InitializeLegacy());

  // The points come back without the caches that the reload dropped, and are emulated.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(AbscissaeOf(branch), (std::vector<double>{100, 200, 300, 400}));
  EXPECT_EQ(RoutingElementsOf(branch).Size(), 4);
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(AbscissaeOf(branch), (std::vector<double>{100, 400}));
  EXPECT_EQ(RoutingElementsOf(branch).Size(), 2);
}

TEST_F(EmulatedBranch, TheRouteExtremitiesFollowAnUndoPastAReload)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({100, 200, 300}));
  ASSERT_OK(Branch(curve)->InitializeLegacy());
  {
    const ZORUndoCommand command;
    // Removing the first element makes 200 the start of the curve. After the undo the start must
    // be 100 again, which shows whether the route looks at the point that came back or stays with
    // the one after it.
    ZOROmxSR<ZORIEbmRoutingElement> srFirst = RoutingElementsOf(Branch(curve)).First();
    ASSERT_OK(Branch(curve)->RemoveRoutingElement(srFirst));
  }
  ZORSession::Reload();
  ASSERT_OK(Branch(curve)->InitializeLegacy());

  // The first point comes back without a cache: the extremity is asked before anything else is.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  const auto srRoute = FlexibleRoute(pipe);
  ZOROmxSR<ZORIEbmControlPoint> srStart, srEnd;
  ASSERT_OK(srRoute->GetRouteExtremitiesCP(srStart, srEnd));
  // A start without a control point would show up here as -1, because XOf() accepts null.
  EXPECT_EQ(XOf(srStart), 100);
  EXPECT_EQ(XOf(srEnd), 300);
}

TEST_F(EmulatedBranch, AnUndoThatLeavesAnEmulationInStepKeepsItsObjects)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  const Branch branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  {
    const ZORUndoCommand command;
    // The edit concerns the first curve alone. It is there so that the journal holds a step to
    // undo which is older than the emulation of the other curve.
    ZOROmxSR<ZORIEbmRoutingElement> srElement = RoutingElementsOf(branch)[2];
    ASSERT_OK(branch->RemoveRoutingElement(srElement));
  }
  // The other curve is emulated after the edit: the undo is older than its emulation, and touches nothing of it.
  const Branch other(FlexCurve(container, AlongX({0, 100, 500})));
  ASSERT_OK(other->InitializeLegacy());
  const ZOROmxList<ZORIEbmRoutingElement> lBefore = RoutingElementsOf(other);
  ASSERT_TRUE(ZORUndoJournal::Undo());
  // The lists are compared object by object, so an emulation rebuilt with the same number of
  // elements and the same types would still fail the test.
  EXPECT_TRUE(RoutingElementsOf(other) == lBefore);
}

TEST_F(EmulatedBranch, PointsRemovedOrReplacedByPositionThroughTheRouteLeaveTheirRoutingElements)
{
  const auto [curve, branch, srGroup, srRoute] = CurveWithAGroupOfThree();
  ASSERT_TRUE(srGroup && srRoute);
  {
    const ZORUndoCommand command;
    // Positions 3 and 5 are the points at 500 and 1000: one from the middle of the group, one that
    // has an element to itself. This leaves 0, 250 and 750, with two points in the group.
    ASSERT_OK(srRoute->RemovePoints({3, 5}));
  }
  struct Step {
    // Null in the first step, which checks the state that the edit itself left; the other steps
    // replay the journal before the same checks.
    bool (*replay)();
    std::vector<double> abscissae;
    int group;
  };
  for (const Step& step : {Step{nullptr, {0, 250, 750}, 2}, Step{ZORUndoJournal::Undo, {0, 250, 500, 750, 1000}, 3},
                           Step{ZORUndoJournal::Redo, {0, 250, 750}, 2}}) {
    if (step.replay) {
      ASSERT_TRUE(step.replay());
    }
    EXPECT_EQ(AbscissaeOf(branch), step.abscissae);
    ZOROmxList<ZORIEbmControlPoint> lGroup;
    ASSERT_OK(srGroup->GetControlPoints(lGroup));
    EXPECT_EQ(lGroup.Size(), step.group);
    // The group is one element and each point outside it has its own, so the count is points -
    // group + 1. After the removal that is 3 - 2 + 1 = 2, and after the undo 5 - 3 + 1 = 3.
    EXPECT_EQ(RoutingElementsOf(branch).Size(), int(step.abscissae.size()) - step.group + 1);
  }

  // A point put in the place of one is emulated on its own.
  ASSERT_OK(srRoute->ReplacePoint(Point(container, {500, 50, 0}), 2));
  // Position 2 held 250, the first point of what was left of the group. The newcomer at 500
  // therefore has a group point on one side only and does not join: the group keeps 750 alone, and
  // the elements are {0}, {500} and {750}.
  EXPECT_EQ(AbscissaeOf(branch), (std::vector<double>{0, 500, 750}));
  ZOROmxList<ZORIEbmControlPoint> lGroup;
  ASSERT_OK(srGroup->GetControlPoints(lGroup));
  EXPECT_EQ(lGroup.Size(), 1);
  EXPECT_EQ(RoutingElementsOf(branch).Size(), 3);
}

TEST_F(EmulatedBranch, APointPutInThePlaceOfOneInsideItsRoutingElementTakesThatPlace)
{
  const auto [curve, branch, srGroup, srRoute] = CurveWithAGroupOfThree();
  ASSERT_TRUE(srGroup && srRoute);
  // Position 3 has group points on both sides, 250 and 750, so here the newcomer must join. The
  // old point is fetched before the edit, because afterwards the curve no longer leads to it.
  const ZORISpecObject_var spReplaced = PointOf(curve, 3);
  const ZORISpecObject_var spNewcomer = Point(container, {500, 50, 0});
  {
    const ZORUndoCommand command;
    ASSERT_OK(srRoute->ReplacePoint(spNewcomer, 3));
  }
  struct Step {
    bool (*replay)();
    // The newcomer has the same abscissa as the point it replaces, 500, so abscissae could not
    // tell them apart. The steps name the expected feature instead, and it is compared by
    // identity.
    const ZORBaseUnknown* middle;
  };
  for (const Step& step :
       {Step{nullptr, spNewcomer}, Step{ZORUndoJournal::Undo, spReplaced}, Step{ZORUndoJournal::Redo, spNewcomer}}) {
    if (step.replay) {
      ASSERT_TRUE(step.replay());
    }
    EXPECT_EQ(RoutingElementsOf(branch).Size(), 3);
    ZOROmxList<ZORIEbmControlPoint> lGroup;
    ASSERT_OK(srGroup->GetControlPoints(lGroup));
    ASSERT_EQ(lGroup.Size(), 3);
    EXPECT_TRUE(ZORComCmp(Links(lGroup[2])->GetData(IID_ZORIFluRoutePointInternal).Next(), step.middle));
    // The branch's control points are those of its routing elements, in order.
    ZOROmxList<ZORIEbmControlPoint> lHeld;
    // GetControlPoints() adds to the list that it is given, so one list passed to the elements in
    // turn collects what they hold. Comparing it with the branch's own list finds a control point
    // that is missing, held twice or out of order.
    for (const auto& srElement : RoutingElementsOf(branch)) ASSERT_OK(srElement->GetControlPoints(lHeld));
    EXPECT_TRUE(lHeld == ControlPointsOf(branch));
  }
  // The loop ends on the redo, so the newcomer is in the curve here, with the type of the points
  // around it.
  EXPECT_EQ(TypeOf(Cache(spNewcomer)->GetControlPoint().Get()), CPType::PassingPoint);
}

TEST_F(EmulatedBranch, ARouteThatCouldNotBindWhenMadeStillKeepsTheEmulationInStep)
{
  // Its branch operations fail for good, but its point edits still reach the curve through the integration.
  const struct {
    const char* edit;
    std::function<HRESULT(ZORIFluFlexibleRouteReference&, const ZORBaseUnknown*)> make;
    std::vector<double> abscissae;
  } cases[] = {
      {"replaced",
       [](auto& iRoute, const ZORBaseUnknown* ipContainer) {
         return iRoute.ReplacePoint(Point(ipContainer, {500, 50, 0}), 3);
       },
       {0, 250, 500, 750, 1000}},
      {"removed", [](auto& iRoute, const ZORBaseUnknown*) { return iRoute.RemovePoints({3}); }, {0, 250, 750, 1000}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.edit);
    // Each case gets a hose of its own, so that neither the curve nor the unbound route of one
    // case is seen by the next.
    const Occurrence hose = Product(root, "Piping_Flexible_Pipe", test.edit);
    const ZORBaseUnknown_var spContainer = ContainerOf(hose);
    const auto [curve, branch, srGroup, srRoute] = UnboundCurveWithAGroupOfThree(hose);
    ASSERT_TRUE(srRoute);
    // Shows that the route is really unbound although the fault has been disarmed. Without this
    // check the edits below could pass through an ordinary bound route and prove nothing.
    EXPECT_HR(srRoute->InitializeLegacy(), E_FAIL);

    {
      const ZORUndoCommand command;
      ASSERT_OK(test.make(*srRoute, spContainer));
    }
    // The first entry does nothing and stands for the state right after the edit. The plus sign
    // turns the lambda into a plain function pointer, since the entries of a braced list in a
    // range loop must have one type.
    for (bool (*replay)() : {+[] { return true; }, ZORUndoJournal::Undo, ZORUndoJournal::Redo}) {
      ASSERT_TRUE(replay());
      ZOROmxList<ZORIEbmControlPoint> lHeld;
      for (const auto& srElement : RoutingElementsOf(branch)) ASSERT_OK(srElement->GetControlPoints(lHeld));
      EXPECT_TRUE(lHeld == ControlPointsOf(branch));
      // The size is read from the spline itself: two emulated lists could agree with each other
      // and both be out of date. For the removal the expected sizes are 4, then 5 after the undo,
      // then 4 again.
      int iSize = 0;
      ASSERT_OK(ZORIGSMSpline_var(curve)->GetSize(iSize));
      EXPECT_EQ(lHeld.Size(), iSize);
    }
    // Checked after the redo. In the replaced case the newcomer lies at 500 like the old point, so
    // the abscissae are those of the start; the removed case loses 500.
    EXPECT_EQ(AbscissaeOf(branch), test.abscissae);
  }
}

TEST_F(EmulatedBranch, ARouteThatCouldNotBindWhenMadeNorFindItsBranchAtAPointEditRefusesIt)
{
  const auto srRoute = UnboundCurveWithAGroupOfThree(pipe).route;
  ASSERT_TRUE(srRoute);

  // The shape is refused, or the branch of its legacy branch set.
  const ZORISpecObject_var spNewcomer = Point(container, {500, 50, 0});
  // Taken after the newcomer is made, so that the snapshot already contains it. Any difference
  // found later must then come from an edit that was refused and still changed something.
  const std::string before = Describe();
  for (void (*refuse)(int) : {ZORFault::RefuseQuery<ZORIEbm3DShapeBranch>, ZORFault::RefuseQuery<ZORIFluCoreObject>})
    for (const bool bReplace : {true, false}) {
      SCOPED_TRACE(bReplace ? "replaced" : "removed");
      // The number is written out because a call through a function pointer cannot use a default
      // argument. The fault is armed again for each edit, since each pass ends by disarming it.
      refuse(1);
      EXPECT_HR(bReplace ? srRoute->ReplacePoint(spNewcomer, 3) : srRoute->RemovePoints({3}), E_FAIL);
      EXPECT_TRUE(ZORFault::HasFired());
      ZORFault::Disarm();
      EXPECT_EQ(Describe(), before);
    }
}

TEST_F(EmulatedBranch, AReplacementInsideARoutingElementThatIsCancelledLeavesTheNewcomerUnemulated)
{
  const auto [curve, branch, srGroup, srRoute] = CurveWithAGroupOfThree();
  ASSERT_TRUE(srGroup && srRoute);
  const ZORISpecObject_var spNewcomer = Point(container, {500, 50, 0});
  const Cache qiNewcomer(spNewcomer);
  // The newcomer has a cache from the start, but nothing in it. This has to hold beforehand, or
  // the checks after a cancelled edit could blame the edit for links that were already there.
  ASSERT_TRUE(qiNewcomer && !qiNewcomer->GetRoutingElement() && !qiNewcomer->GetControlPoint());
  // A success leaves every point of the spline held once, in order, whatever the refusal.
  const auto inStep = [&](HRESULT hr, int nth) {
    // An edit that fails is not judged here, since the emulation need only match the spline after
    // a success. With one point replaced by another, a success must leave 5 points held.
    if (FAILED(hr)) return;
    ZOROmxList<ZORIEbmControlPoint> lHeld;
    for (const auto& srElement : RoutingElementsOf(branch)) ASSERT_OK(srElement->GetControlPoints(lHeld));
    EXPECT_EQ(lHeld.Size(), 5) << nth;
    EXPECT_TRUE(lHeld == ControlPointsOf(branch)) << nth;
  };
  const int swept = SweepRefusedQueries([&] { return srRoute->ReplacePoint(spNewcomer, 3); }, inStep,
                                        [&](HRESULT hr, int nth) {
                                          EXPECT_FALSE(qiNewcomer->GetRoutingElement()) << nth << ": " << hr;
                                          EXPECT_FALSE(qiNewcomer->GetControlPoint()) << nth << ": " << hr;
                                        });
  // Without a single refused query the callbacks would have had nothing to show, and the test
  // would pass for no reason.
  EXPECT_GT(swept, 0);
}

/// A point taken out of a routing element that holds others must not lead back to it when it returns to the spline.
TEST_F(EmulatedBranch, APointRemovedByPositionFromItsRoutingElementAndPutBackIsEmulatedWhereItStands)
{
  struct Case {
    ZORRawCollint removed;
    // Counted in the curve as the removal left it. Without point 3 the curve is 0, 250, 750, 1000:
    // place 1 then gives 500, 250, 750, 1000, and place 3, where 750 now stands, gives 0, 250,
    // 500, 1000. Without the whole group, 0 and 1000 are left, and place 1 gives 500, 1000.
    int place;
    std::vector<double> abscissae;
  };
  const auto [curve, branch, srGroup, srRoute] = CurveWithAGroupOfThree();
  ASSERT_TRUE(srGroup && srRoute);
  const ZORISpecObject_var spMiddle = PointOf(curve, 3);
  // The group's middle point comes back before it, or in the place of its last point; or the whole group goes and
  // one of its points comes back. Each edit starts from the state that the undo of the one before gave back.
  for (const Case& edit :
       {Case{{3}, 1, {500, 250, 750, 1000}}, Case{{3}, 3, {0, 250, 500, 1000}}, Case{{2, 3, 4}, 1, {500, 1000}}}) {
    SCOPED_TRACE(edit.abscissae.size());
    {
      // Removal and replacement are separate commands, so the journal holds two steps per case.
      // The replays below therefore come in pairs.
      const ZORUndoCommand command;
      ASSERT_OK(srRoute->RemovePoints(edit.removed));
    }
    {
      const ZORUndoCommand command;
      ASSERT_OK(srRoute->ReplacePoint(spMiddle, edit.place));
    }
    struct Step {
      bool (*replay)();
      std::vector<double> abscissae;
    };
    // Goes back two steps and forward two steps. An empty list marks the state between the two
    // commands, which is replayed but not checked; the states at both ends are compared in full.
    for (const Step& step : {Step{nullptr, edit.abscissae}, Step{ZORUndoJournal::Undo, {}},
                             Step{ZORUndoJournal::Undo, {0, 250, 500, 750, 1000}}, Step{ZORUndoJournal::Redo, {}},
                             Step{ZORUndoJournal::Redo, edit.abscissae}}) {
      if (step.replay) {
        ASSERT_TRUE(step.replay());
      }
      if (step.abscissae.empty()) continue;
      // The control points are the spline's, and those that the routing elements hold between them, in order.
      const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(branch);
      EXPECT_EQ(AbscissaeOf(branch), step.abscissae);
      const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
      ZOROmxList<ZORIEbmControlPoint> lHeld;
      for (const auto& srElement : lElements) ASSERT_OK(srElement->GetControlPoints(lHeld));
      EXPECT_TRUE(lHeld == lControlPoints);
      // Matches the emulation with the spline point by point, in both directions: control point i
      // must lead to the feature at position i, and the element in the cache of that feature must
      // be one that the branch lists. A link left over from the former group would fail the second
      // check.
      for (int i = 1; i <= lControlPoints.Size(); ++i) {
        const Cache qiCache(PointOf(curve, i));
        EXPECT_TRUE(ZORComCmp(Links(lControlPoints[i])->GetData(IID_ZORIFluRoutePointInternal).Next(), qiCache));
        EXPECT_GT(lElements.Locate(qiCache->GetRoutingElement()), 0) << "point " << i;
      }
    }
    // The steps above end with both commands redone, so two undos restore the five points for the
    // next case. The group seen at the start must hold its three points again, even after the case
    // that emptied it.
    ASSERT_TRUE(ZORUndoJournal::Undo() && ZORUndoJournal::Undo());
    ZOROmxList<ZORIEbmControlPoint> lGroup;
    ASSERT_OK(srGroup->GetControlPoints(lGroup));
    EXPECT_EQ(lGroup.Size(), 3);
    EXPECT_EQ(AbscissaeOf(branch), (std::vector<double>{0, 250, 500, 750, 1000}));
  }
}

TEST_F(EmulatedBranch, APointBeforeTheFirstOfTwoRoutingElementsIsNotAssigned)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const Branch branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  // The point moves, the curve stays as it was computed: the first control point now lies past the curve's start.
  MovePoint(PointOf(curve, 1), {100, 0, 0});

  // The curve still starts at 0 while its first control point has moved to 100. The position 20
  // lies on the curve but ahead of the first element, and the branch refuses it instead of taking
  // the nearest element.
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  EXPECT_HR(branch->GetClosestRoutingElement({20, 0, 0}, srElement), E_FAIL);
  EXPECT_FALSE(srElement);
}

TEST_F(EmulatedBranch, AnUpdateThatCannotBeDoneIsAFailure)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const Branch branch(curve);
  EXPECT_OK(branch->IsUpToDate());
  MovePoint(PointOf(curve, 2), {2000, 0, 0});
  // S_FALSE is a success code in COM, so a test with SUCCEEDED would take an outdated curve for a
  // current one. The exact value is what tells the two apart.
  EXPECT_HR(branch->IsUpToDate(), S_FALSE);
  EXPECT_OK(branch->Update());
  EXPECT_OK(branch->IsUpToDate());

  // The curve is now to be built to a given length, one that the update cannot reach with these
  // points. The update must say so with a failure code, and the curve must go on reporting that it
  // is out of date.
  ASSERT_OK(ParameterOf(curve, "PspCrvBuildMethod")->Valuate(ZORUnicodeString("Length")));
  ASSERT_OK(ParameterOf(curve, "PspCrvLength")->Valuate(1.0));
  EXPECT_HR(branch->Update(), E_FAIL);
  EXPECT_HR(branch->IsUpToDate(), S_FALSE);
}

TEST_F(EmulatedBranch, ACanonicCurveThroughPointsIsARigidBranchOfItsSweep)
{
  ZORFeatureContainer& features = *ZORFeatureContainer::Of(container);
  // Made without the second argument, the canonic curve does not answer as a branch at all; the
  // one made with true below does.
  EXPECT_FALSE(Branch(ZORCreateCanonicCurve(features)));

  const auto srSweep = features.Create<ZORMainSweep>(&features.Part());
  const ZOROmxSR<ZORFeature> srCurve = ZORCreateCanonicCurve(features, true);
  srSweep->SetCurve(*srCurve);
  const Branch branch(srCurve);
  ASSERT_TRUE(branch);
  // Being the curve of a sweep is not enough: as with a flexible curve, the branch set is known
  // only after InitializeLegacy(). The call is made twice because repeating it must succeed as
  // well.
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  EXPECT_HR(branch->GetBranchSet(srBranchSet), E_UNEXPECTED);
  ASSERT_OK(branch->InitializeLegacy());
  ASSERT_OK(branch->InitializeLegacy());
  ASSERT_OK(branch->GetBranchSet(srBranchSet));
  EXPECT_TRUE(ZORComCmp(srBranchSet, srSweep));
  // The rigid branch builds no emulation of its own.
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  EXPECT_HR(branch->GetControlPoints(lControlPoints), E_NOTIMPL);
}

TEST_F(EmulatedBranch, AnEmptySweepHasNoFirstBranch)
{
  ZORFeatureContainer& features = *ZORFeatureContainer::Of(container);
  const auto srSweep = features.Create<ZORMainSweep>(&features.Part());
  ZOROmxSR<ZORIEbmBranch> srBranch;
  // The sweep is given no curve, so there is no branch to hand out: the call fails and leaves the
  // result null.
  EXPECT_HR(ZOROmxQIPtr<ZORIEbmBranchSet>(srSweep)->GetFirstBranch(srBranch), E_UNEXPECTED);
  EXPECT_FALSE(srBranch);
}

/// A hose from x = 0 to 1000 that passes through a hole port at x = 500 of a tank, with a directional point of that
/// port 100 before it: M1, D, the hole port, M2.
class PortInitialisation : public EmulatedBranch {
protected:
  // The port is defined on the tank's axis before the axis is imported into the hose, and the
  // check on the imported axis confirms that it answers as a port. The curve already exists at
  // this point, since member initialisers run before SetUp().
  void SetUp() override
  {
    // The axis sits at the origin of the tank, and the tank is placed at x = 500, which is where
    // the hose sees the port.
    spTankAxis = AxisSystem(ContainerOf(tank), ZORMathAxis({0, 0, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
    ASSERT_OK(ZORL3dDefinePort(spTankAxis, ZORL3dPortKind::Hole));
    ZORBaseUnknown_var spImported;
    ASSERT_OK(ZORYraProdServices::Import(spTankAxis, nullptr, ZORImportMode::Linked, tank, pipe, true, true, false,
                                         false, spImported));
    const ZORISpecObject_var spAxis(spImported);
    ASSERT_TRUE(ZORAnswers<ZORIL3dPort>(spAxis));

    ZORISpecObject* pSweep = curve->GetFather();
    const ZORISpecObject_var spPortPoint = PortPoint(pSweep, spAxis);
    const ZORIGSMDirection_var spAlongAxis =
        ZORIGSMFactory_var(ZORFeatureContainer::Of(container))
            ->CreateDirection(ZORISpecObject_var(ZORIMf3DAxisSystem_var(spAxis)->GetBRep(1)));
    // Placed 100 from the port point along the port's first axis, on the near side: 500 - 100 =
    // 400, as checked below. The sweep is the parent of both points.
    const ZORISpecObject_var spDirectional = DirectionalPoint(pSweep, spPortPoint, spAlongAxis, 100, true);
    ASSERT_EQ(PositionOf(spDirectional).GetX(), 400);

    const ZORIGSMSpline_var spSpline(curve);
    // The order of the two insertions matters, because each position refers to the curve as it is
    // at that moment. After point 1 comes 400, giving 0, 400, 1000; after point 2 comes the port,
    // giving 0, 400, 500, 1000.
    ASSERT_OK(spSpline->AddAfter(spDirectional, 1));
    ASSERT_OK(spSpline->AddAfter(spPortPoint, 2));
  }

  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({500, 0, 0}));
  ZORISpecObject_var spTankAxis;
  ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  Branch branch{curve};
};

TEST_F(PortInitialisation, APortOfAnUnknownKindLeavesPlainPoints)
{
  // Replaces the kind that SetUp() gave, after the axis has been imported and the points added.
  // The trace shows that the initialisation meets the new kind; it still succeeds and gives each
  // of the four points an element of its own.
  ASSERT_OK(ZORL3dDefinePort(spTankAxis, 1));
  ASSERT_OK(branch->InitializeLegacy());
  EXPECT_TRUE(Traced("1", "ZORPspBranchInit::m_ComputePortData"));
  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  ASSERT_EQ(lElements.Size(), 4);
  for (const auto& srElement : lElements) EXPECT_EQ(TypeOf(srElement.Get()), REType::Point);
}

TEST_F(PortInitialisation, ADirectionalPointAheadOfAHolePortJoinsItsRoutingElement)
{
  ASSERT_OK(branch->InitializeLegacy());
  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  // Four points make three elements: {0}, {400, 500} and {1000}. The directional point belongs to
  // the port behind it and not to the plain point ahead, and keeps a control point type of its own
  // inside the shared element.
  ASSERT_EQ(lElements.Size(), 3);
  EXPECT_EQ(TypeOf(lElements[1].Get()), REType::Point);
  EXPECT_EQ(TypeOf(lElements[2].Get()), REType::HolePort);
  EXPECT_EQ(TypeOf(lElements[3].Get()), REType::Point);
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(branch);
  ASSERT_EQ(lControlPoints.Size(), 4);
  EXPECT_EQ(TypeOf(lControlPoints[2].Get()), CPType::FlexDirectionalPoint);
  EXPECT_EQ(TypeOf(lControlPoints[3].Get()), CPType::HolePortPoint);

  // Grouping is where a second run could go wrong, by splitting the port's element or listing it
  // twice, so the repetition is checked here too.
  ASSERT_OK(branch->InitializeLegacy());
  EXPECT_EQ(RoutingElementsOf(branch), lElements);
  EXPECT_EQ(ControlPointsOf(branch), lControlPoints);
}

/// A two-point port of a tank at x = 500, whose offset point lies 50 further along its axis.
class TwoPointPort : public EmulatedBranch {
protected:
  void SetUp() override
  {
    const ZORBaseUnknown_var spTankContainer = ContainerOf(tank);
    const ZORISpecObject_var spTankAxis =
        AxisSystem(spTankContainer, ZORMathAxis({0, 0, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
    // Given in the tank's coordinates: 50 from the axis, hence 550 in the hose. The axis and the
    // offset point are imported one by one, and the curves below use both imports.
    const ZORISpecObject_var spTankOffset = Point(spTankContainer, {50, 0, 0});
    ASSERT_OK(ZORL3dDefinePort(spTankAxis, ZORL3dPortKind::TwoPointPort, spTankOffset));
    ASSERT_OK(ZORYraProdServices::Import(spTankAxis, nullptr, ZORImportMode::Linked, tank, pipe, true, true, false,
                                         false, spAxis));
    ASSERT_OK(ZORYraProdServices::Import(spTankOffset, nullptr, ZORImportMode::Linked, tank, pipe, true, true, false,
                                         false, spOffset));
  }

  /// A curve from these points: "P" the port point, "O" the offset point, a number a plain point at that abscissa.
  ZORISpecObject_var CurveOf(std::initializer_list<const char*> iPoints)
  {
    // Starts empty, so the order of the arguments is the order of the points on the curve. Port
    // points and plain points need the sweep as their parent, which is there as soon as the curve
    // is made.
    const ZORISpecObject_var spCurve = FlexCurve(container, AlongX({}));
    const ZORIGSMSpline_var spSpline(spCurve);
    for (const ZORUnicodeString uPoint : iPoints) {
      ZORISpecObject_var spPoint;
      // "P" creates a port point on the imported axis, whereas "O" uses the imported offset point
      // directly. Other text goes to std::stod, which throws if it does not start with a number.
      if (uPoint == "P")
        spPoint = PortPoint(spCurve->GetFather(), spAxis);
      else if (uPoint == "O")
        spPoint = spOffset;
      else
        spPoint = Point(spCurve->GetFather(), {std::stod(uPoint.ConvertToChar()), 0, 0});
      EXPECT_OK(spSpline->Add(spPoint));
    }
    return spCurve;
  }

  std::vector<ZORUnicodeString> TypesOf(const ZORISpecObject* ipCurve) const
  {
    const Branch branch(ipCurve);
    EXPECT_OK(branch->InitializeLegacy());
    // One flat list, with the element types first and the control point types after them, so that
    // a single comparison covers both. Expected lists must follow the same order.
    std::vector<ZORUnicodeString> lTypes;
    for (const auto& srElement : RoutingElementsOf(branch)) lTypes.push_back(TypeOf(srElement.Get()));
    for (const auto& srControlPoint : ControlPointsOf(branch)) lTypes.push_back(TypeOf(srControlPoint.Get()));
    return lTypes;
  }

  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({500, 0, 0}));
  ZORBaseUnknown_var spAxis;
  ZORBaseUnknown_var spOffset;
};

TEST_F(TwoPointPort, ThePortAndItsOffsetPointAreOneRoutingElementOnEitherSide)
{
  using V = std::vector<ZORUnicodeString>;
  // Three points give two elements and three control points, hence five types. The port starts the
  // curve here and ends it in the next check; the pair has to be joined in both places.
  EXPECT_EQ(TypesOf(CurveOf({"P", "O", "1000"})),
            V({REType::TwoPointsPort, REType::Point, CPType::PortPoint, CPType::OffsetPoint, CPType::PassingPoint}));
  EXPECT_EQ(TypesOf(CurveOf({"0", "P", "O"})),
            V({REType::Point, REType::TwoPointsPort, CPType::PassingPoint, CPType::PortPoint, CPType::OffsetPoint}));
}

TEST_F(EmulatedBranch, ThePointsOfAPassageThroughASupportAreOneRoutingElement)
{
  const Occurrence support = Support(root, "Clamp", 40, ZORMathTransformation({500, 0, 0}));
  ZORBaseUnknown_var spImported;
  ASSERT_OK(ZORYraProdServices::Import(PublishedOf(PortOf(support, "Entry")), nullptr, ZORImportMode::Linked, support,
                                       pipe, true, true, false, false, spImported));

  // Starts with the plain point at 0 alone, because the entry point needs the sweep of the curve
  // as its parent. The others are then added in order: entry, exit, 1000.
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0}));
  const ZORISpecObject_var spEntry = PortPoint(curve->GetFather(), spImported);
  ZORFeatureContainer& features = *ZORFeatureContainer::Of(container);
  // The exit point is no second imported port but a translation of the entry point along x. It has
  // to be recognised as the other end of the passage and share the element of the entry, which
  // makes {0}, {entry, exit}, {1000}.
  const ZORISpecObject_var spExit = ZORIGSMFactory_var(&features)->CreateTranslate(
      spEntry, Direction(container, {1, 0, 0}), features.CreateLength("Width", 0.04));
  const ZORIGSMSpline_var spSpline(curve);
  ASSERT_OK(spSpline->Add(spEntry));
  ASSERT_OK(spSpline->Add(spExit));
  ASSERT_OK(spSpline->Add(Point(curve->GetFather(), {1000, 0, 0})));

  const Branch branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElementsOf(branch);
  ASSERT_EQ(lElements.Size(), 3);
  EXPECT_EQ(TypeOf(lElements[2].Get()), REType::Support);
  const ZOROmxList<ZORIEbmControlPoint> lControlPoints = ControlPointsOf(branch);
  EXPECT_EQ(TypeOf(lControlPoints[2].Get()), CPType::SupportEntryPoint);
  EXPECT_EQ(TypeOf(lControlPoints[3].Get()), CPType::SupportExitPoint);
}

TEST_F(EmulatedBranch, ACurveIsImportedIntoAnotherPartThroughItsSweep)
{
  const Occurrence other = Product(root, "Piping_Flexible_Pipe", "Other", ZORMathTransformation({0, 500, 0}));
  const ZORISpecObject_var otherCurve = FlexCurve(ContainerOf(other), {{0, 0, 0}, {100, 0, 0}});
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const Branch branch(curve);
  const ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srTarget =
      PLMIOmbVirtualObjectDescriptor::MakeDescriptor(other, otherCurve);
  const ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srSource = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, pipe);

  ZOROmxSR<ZORBaseUnknown> srImport;
  EXPECT_HR(branch->MechanicalImportOfCurve(srTarget, srSource, srImport), E_UNEXPECTED);
  // The null source is refused as an invalid argument although the branch is not initialised yet,
  // so the arguments are checked first. The condition traced for it also covers the result
  // pointer, which must be null on entry.
  EXPECT_HR(branch->MechanicalImportOfCurve(srTarget, nullptr, srImport), E_INVALIDARG);
  // The branch reports the refusal as its own.
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.back().condition, "!ipVODTarget || !ipVODSource || osrCbuExRefCurve");
  EXPECT_EQ(traces.back().method, "ZOREPspBranch::MechanicalImportOfCurve");
  EXPECT_EQ(traces.back().source, "ZORKelvoModeler\\ZORFluRouteModeler.m\\src\\ZOREPspBranch");
  ASSERT_OK(branch->InitializeLegacy());
  // Reuses the result pointer of the two refused calls. That works because both left it null; a
  // filled one would be refused.
  ASSERT_OK(branch->MechanicalImportOfCurve(srTarget, srSource, srImport));
  const std::optional<ZORContextualLink> link = ZORLinkOf(srImport);
  // The import must be a link back to the curve in the hose, and must belong to the target
  // product, not to the source.
  ASSERT_TRUE(link);
  EXPECT_TRUE(ZORComCmp(link->source, curve));
  EXPECT_TRUE(ZORComCmp(link->pointingProduct, other));
}

TEST_F(EmulatedBranch, AnEmptyCurveHasNothingToSearchButItsExtremities)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({}));
  const Branch branch(curve);
  // No points is not an error: the initialisation and the searches return S_FALSE, and the lists
  // of elements and control points stay empty. The two segment extremities are listed all the
  // same, because they do not depend on there being points.
  EXPECT_HR(branch->InitializeLegacy(), S_FALSE);

  EXPECT_TRUE(ControlPointsOf(branch).IsEmpty());
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  EXPECT_HR(branch->GetRoutingElements(lElements), S_FALSE);
  ZOROmxList<ZORIEbmSegmentExtremity> lExtremities;
  EXPECT_HR(branch->GetListofSegmentExtremities(lExtremities), S_FALSE);
  EXPECT_EQ(lExtremities.Size(), 2);

  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  EXPECT_HR(branch->GetClosestRoutingElement({100, 0, 0}, srElement), S_FALSE);
  ZOROmxSR<ZORIEbmControlPoint> srPrevious;
  ZOROmxSR<ZORIEbmControlPoint> srNext;
  double dRatio = -1;
  EXPECT_HR(branch->GetClosestControlPoint({100, 0, 0}, srPrevious, srNext, dRatio, srElement), S_FALSE);
}

TEST_F(EmulatedBranch, TheSweepPortsStandAtTheFirstAndTheLastPoint)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 500, 1000}));
  const Branch branch(curve);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst;
  ZOROmxSR<ZORIEbmSegmentExtremity> srLast;
  // This refusal must leave both pointers null, since they are passed again after the
  // initialisation and a filled pointer is not accepted, as the last check shows.
  EXPECT_HR(branch->GetBranchExtremities(srFirst, srLast), E_FAIL);
  ASSERT_OK(branch->InitializeLegacy());

  ASSERT_OK(branch->GetBranchExtremities(srFirst, srLast));
  EXPECT_TRUE(ZORComCmp(Links(srFirst)->GetData(CLSID_ZORBaseUnknown).Next(), PointOf(curve, 1)));
  EXPECT_TRUE(ZORComCmp(Links(srLast)->GetData(CLSID_ZORBaseUnknown).Next(), PointOf(curve, 3)));
  EXPECT_HR(branch->GetBranchExtremities(srFirst, srLast), E_INVALIDARG);
}

TEST_F(EmulatedBranch, TheSweepHandsOutItsBranchAndTheTypesOfEmulatedObjects)
{
  const ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 1000}));
  const ZOROmxQIPtr<ZORIEbmBranchSet> qiBranchSet(curve->GetFather());
  ASSERT_TRUE(qiBranchSet);
  ZOROmxSR<ZORIEbmBranch> srBranch;
  // Works without InitializeLegacy(): the sweep finds its curve directly.
  ASSERT_OK(qiBranchSet->GetFirstBranch(srBranch));
  EXPECT_TRUE(ZORComCmp(srBranch, curve));

  ZOROmxSR<ZORIKpxParm> srType;
  ASSERT_OK(qiBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srType));
  EXPECT_OK(srType->Valuate(ZORUnicodeString(REType::TwoPointsPort)));
  EXPECT_EQ(srType->AsString(), REType::TwoPointsPort);
  ZOROmxSR<ZORIKpxParm> srOther;
  // An unknown name fails and leaves the result null. The call after it fails for another reason:
  // its name is valid, but the pointer already holds a parameter.
  EXPECT_HR(qiBranchSet->GetVolatilEnumParm("ZOREbm_NoSuchType", srOther), E_UNEXPECTED);
  EXPECT_FALSE(srOther);
  EXPECT_HR(qiBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srType), E_INVALIDARG);

  // Parameters of one enumeration share its type, before and after a reload, yet each keeps its own value.
  ZOROmxSR<ZORIKpxParm> srSecond;
  // The first parameter is held across the reload, while the branch set is fetched again from the
  // curve. The second one is then given another value: the first must keep its own, although both
  // refer to one and the same type object.
  ZORSession::Reload();
  const ZOROmxQIPtr<ZORIEbmBranchSet> qiReloaded(curve->GetFather());
  ASSERT_TRUE(qiReloaded);
  ASSERT_OK(qiReloaded->GetVolatilEnumParm(ZOREbm::Enumere::Type::RoutingElementTypeEnum, srSecond));
  EXPECT_OK(srSecond->Valuate(ZORUnicodeString(REType::HolePort)));
  EXPECT_EQ(srType->AsString(), REType::TwoPointsPort);
  EXPECT_EQ(srSecond->AsString(), REType::HolePort);
  EXPECT_TRUE(ZORComCmp(srSecond->Type(), srType->Type()));
}

/// Straight curve from 0 to 1024; routing elements A{0}, B{256,384,512}, C{768}, E{1024}.
class ClosestSearch : public EmulatedBranch {
protected:
  void SetUp() override
  {
    // Must come before the initialisation, which would otherwise make six elements. Points 2 to 4
    // are 256, 384 and 512, so four elements result.
    Group(curve, {2, 3, 4}, CPType::PassingPoint);
    ASSERT_OK(branch->InitializeLegacy());
    lElements = RoutingElementsOf(branch);
    ASSERT_EQ(lElements.Size(), 4);
  }

  struct Found {
    double previous;
    double next;
    double ratio;
    ZOROmxSR<ZORIEbmRoutingElement> element;
  };

  // Searches on the curve itself, with y and z at 0. A control point that the search does not give
  // comes back as -1, and a missing element as null.
  Found ClosestTo(double iX) const
  {
    ZOROmxSR<ZORIEbmControlPoint> srPrevious;
    ZOROmxSR<ZORIEbmControlPoint> srNext;
    Found found{};
    EXPECT_OK(branch->GetClosestControlPoint({iX, 0, 0}, srPrevious, srNext, found.ratio, found.element));
    found.previous = XOf(srPrevious);
    found.next = XOf(srNext);
    return found;
  }

  ZOROmxSR<ZORIEbmRoutingElement> ClosestElementTo(double iX) const
  {
    ZOROmxSR<ZORIEbmRoutingElement> srElement;
    EXPECT_OK(branch->GetClosestRoutingElement({iX, 0, 0}, srElement));
    return srElement;
  }

  // The length of 1024 and the points at multiples of 128 make the ratios exact in binary, so a
  // search result can be worked out by hand. The curve is declared before the branch, which is
  // initialised from it.
  ZORISpecObject_var curve = FlexCurve(container, AlongX({0, 256, 384, 512, 768, 1024}));
  Branch branch{curve};
  ZOROmxList<ZORIEbmRoutingElement> lElements;
};

TEST_F(ClosestSearch, APointBetweenTwoControlPointsOfARoutingElementFindsThemAndTheElement)
{
  const Found found = ClosestTo(320);
  EXPECT_EQ(found.previous, 256);
  EXPECT_EQ(found.next, 384);
  // The ratio is the fraction of the whole curve, 320 / 1024 = 0.3125, and not the position
  // between the two control points, which would be 0.5.
  EXPECT_DOUBLE_EQ(found.ratio, 0.3125);
  EXPECT_TRUE(ZORComCmp(found.element, lElements[2]));
}

TEST_F(ClosestSearch, AGapGoesToTheNearerRoutingElement)
{
  // The gap runs from 512 to 768. The position 600 is 88 from the group and 168 from the next
  // element, so the group wins. The position 640 is 128 from both, and the tie goes to the later
  // element.
  EXPECT_TRUE(ZORComCmp(ClosestElementTo(600), lElements[2]));
  EXPECT_TRUE(ZORComCmp(ClosestElementTo(640), lElements[3]));
  const Found onGap = ClosestTo(600);
  EXPECT_EQ(onGap.previous, 512);
  EXPECT_EQ(onGap.next, 768);
  // In a gap the two searches differ: this one gives the control points on both sides but no
  // element, while GetClosestRoutingElement() has just picked one for the same position.
  EXPECT_FALSE(onGap.element);
}

TEST_F(ClosestSearch, AtAControlPointTheControlPointsAroundItAreGiven)
{
  // Inside a routing element only the pair that the point closes counts: at the middle control point of B the next
  // one is taken from the routing element after B. In a gap, a point within a thousandth of the curve from the control
  // point on either side passes over it.
  const struct {
    double x;
    double previous;
    double next;
  } cases[] = {{256, 0, 384},   {384, 256, 768}, {512, 384, 768},   {768, 512, 1024},
               {1024, 768, -1}, {512.5, 0, 768}, {767.5, 512, 1024}};
  // A thousandth of the curve is 1.024, so 512.5 and 767.5 count as being at a control point. From
  // 767.5 the search passes over 768 to 1024. From 512.5 it goes back past the whole group to 0,
  // and not to 384. At 1024 nothing follows, which XOf() turns into -1. An element is found in
  // none of the rows.
  for (const auto& expected : cases) {
    const Found found = ClosestTo(expected.x);
    EXPECT_EQ(found.previous, expected.previous) << expected.x;
    EXPECT_EQ(found.next, expected.next) << expected.x;
    EXPECT_FALSE(found.element) << expected.x;
  }
  // The end of the curve is the upper limit of the ratio: 1024 / 1024.
  EXPECT_DOUBLE_EQ(ClosestTo(1024).ratio, 1.0);
}

} // namespace
