/*
 * Checks that insulations laid between the control points of a flexible hose follow edits of the
 * route beneath them. The main fixture builds a hose with three points and two insulations that
 * meet at the middle one; the tests then remove, replace, isolate or connect routing elements and
 * read back the positions at which the insulations end. Positions count from 1 and shift as points
 * come and go, so the helpers ask the route afresh. Some tests also undo and redo such edits, and
 * a second, parameterised fixture runs the slice queries with the newer model switched on and off.
 */
#include "HostTest.h"
#include "ZORBuilder.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmProxy.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIFluRouteSegment.h"
#include "ZORIL3dInsulatedRoute.h"
#include "ZORInsulations.h"
#include "ZORSwitches.h"
#include "ZORUndo.h"

#include <functional>
#include <limits>

namespace {

using namespace builder;

/// A hose of the newer model through x = 0, 500 and 1000, each point its own routing element, with an insulation
/// over each slice.
class InsulatedEdits : public HostTest {
protected:
  // The switch is set before the hose is built, and the insulations come last because they are
  // made from control points of the placed occurrence. A failed assertion here keeps the test body
  // from running on half a fixture.
  void SetUp() override
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", true);
    spRoot = Root();
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    srBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    spOccurrence = Place(spRoot, spHose);
    qiRoute = spOccurrence;
    qiHelper = spOccurrence;
    // The assignments above ask the occurrence for two interfaces and leave a null pointer where
    // one is not offered, so both are checked before the first call through them.
    ASSERT_TRUE(qiRoute && qiHelper);
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
    ASSERT_EQ(lPoints.Size(), 3);
    // This insulation covers x = 0 to 500 and the next one 500 to 1000. They share control point
    // 2, so an edit there touches the second end of one and the first end of the other.
    srBefore = ZORInsulations::Create(spOccurrence, lPoints[1], lPoints[2]);
    srAfter = ZORInsulations::Create(spOccurrence, lPoints[2], lPoints[3]);
    ASSERT_TRUE(srBefore && srAfter);
  }

  // Returns the list as it stands at the call. A list kept from before an edit still holds the
  // earlier points, which is how the undo test compares the two states.
  ZOROmxList<ZORIEbmControlPoint> ControlPoints() const
  {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    EXPECT_OK(qiHelper->GetControlPoints(lPoints));
    return lPoints;
  }

  // Takes a position among elements, not among control points. A support is one element with two
  // control points, so the two counts part behind it: with a support as element 3, the hose's end
  // is element 4 but control point 5.
  ZOROmxSR<ZORIEbmRoutingElement> ElementAt(int iPosition) const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_OK(qiRoute->GetRoutingElements(lElements));
    return lElements[iPosition];
  }

  /// The positions among the route's control points of an insulation's two ends.
  static std::pair<int, int> Ends(ZORIL3dInsulationRoute* ipInsulation)
  {
    // A position of 0 means that the end has no point on the route at present, as after the
    // removal of its point.
    ZORL3dInsulationEnd first, second;
    EXPECT_OK(ipInsulation->GetExtremities(first, second));
    return {first.position, second.position};
  }

  Occurrence spRoot;
  ZORIPLMNavReference_var spHose;
  // Made from the reference, whereas qiRoute and qiHelper are asked of its placed occurrence.
  // Tests edit through either and expect the insulations to follow.
  ZOROmxSR<ZORIEbmBranch> srBranch;
  Occurrence spOccurrence;
  ZORIFluFlexibleRouteOcc_var qiRoute;
  ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper;
  ZOROmxSR<ZORIL3dInsulationRoute> srBefore, srAfter;
};

// Removing the middle element takes away the point at which both insulations meet. The insulation
// is not deleted with it: its lost end reads 0 while its other end stays at 1.
TEST_F(InsulatedEdits, AnInsulationEndWaitsForItsDeletedPointUntilItIsReconnected)
{
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulated(spOccurrence);
  ASSERT_TRUE(qiInsulated);
  bool bInsulated = false;
  ZOROwningList<> lInsulations, lExtremities;
  // Both insulations are reported at the middle point, one for its second end and one for its
  // first.
  ASSERT_OK(qiInsulated->GetInsulationsAtPoint(ControlPoints()[2], bInsulated, lInsulations, lExtremities));
  EXPECT_TRUE(bInsulated);
  EXPECT_EQ(lInsulations.Size(), 2);

  ZOROmxSR<ZORIEbmRoutingElement> srMiddle = ElementAt(2);
  ASSERT_OK(srBranch->RemoveRoutingElement(srMiddle));
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 0));
  // An update cannot succeed while an end has no point, so a caller must expect a failure between
  // the removal and a reconnection.
  EXPECT_FALSE(SUCCEEDED(qiInsulated->UpdateInsulations()));
}

// Runs each bad argument against the first end of srBefore and compares a full description before
// and after, so that a refusal which had already changed something would show.
TEST_F(InsulatedEdits, AnEndRefusesAnOffsetNotFiniteOrAPointOfAnotherRouteAndStaysWhereItWas)
{
  ZORL3dInsulationEnd first, second;
  ASSERT_OK(srBefore->GetExtremities(first, second));
  // Control point 2 is a valid target on the insulation's own route, so in the two offset cases
  // the offset alone is the reason for the refusal.
  const ZORBaseUnknown_var spNewPoint = ControlPoints()[2];
  const ZORIPLMNavReference_var spOther = Reference("Piping_Flexible_Pipe", "Other hose");
  const ZOROmxSR<ZORIEbmBranch> srOtherBranch = FlexibleBranch(spOther, {{0, 200, 0}, {1000, 200, 0}});
  const Occurrence spOtherOccurrence = Place(spRoot, spOther);
  ZOROmxList<ZORIEbmControlPoint> lOtherPoints;
  ASSERT_OK(ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper>(spOtherOccurrence)->GetControlPoints(lOtherPoints));
  ASSERT_FALSE(lOtherPoints.IsEmpty());
  const double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
  // The last two cases pass no offset, which leaves the point and the route as the only possible
  // reasons. The last one names a matching pair of point and route, yet the insulation may not
  // move to another hose.
  const struct {
    const char* what;
    const ZORBaseUnknown* pPoint;
    const ZORBaseUnknown* pRoute;
    const double* pOffset;
  } refused[] = {
      {"an offset that is not a number", spNewPoint, spOccurrence, &nan},
      {"an infinite offset", spNewPoint, spOccurrence, &infinity},
      {"a point of another route", lOtherPoints[1], spOccurrence, nullptr},
      {"another route with its own point", lOtherPoints[1], spOtherOccurrence, nullptr},
  };
  const std::string before = Describe();
  for (const auto& test : refused) {
    SCOPED_TRACE(test.what);
    EXPECT_HR(srBefore->ReconnectExtremity(first.spExtremity, test.pPoint, test.pRoute, test.pOffset), E_INVALIDARG);
    EXPECT_EQ(Describe(), before);
  }
  // Nor is an insulation made from a point of one route to a point of another.
  EXPECT_FALSE(ZORInsulations::Create(spOccurrence, spNewPoint, lOtherPoints[1]));
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 2));
  const double offset = 0.1;
  // The same call with a finite offset is accepted. That the description now differs also proves
  // that the comparisons above are able to notice a moved end.
  EXPECT_OK(srBefore->ReconnectExtremity(first.spExtremity, spNewPoint, spOccurrence, &offset));
  EXPECT_NE(Describe(), before);
}

// The middle point at 500 gives way to a support, which brings an entry and an exit, so three
// control points become four: start 1, entry 2, exit 3 and end 4.
TEST_F(InsulatedEdits, ASupportInPlaceOfAnInnerPointTakesEachInsulationOnItsOwnSide)
{
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(480, 0, 0)));
  ZOREbmFields::Support fields;
  // The support descriptor needs both the occurrence of the clamp and the hose occurrence as the
  // context it is used in.
  fields.occurrence = ZOROmxQIPtr<ZORIPLMNavOccurrence>(spSupport);
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spOccurrence);
  fields.support = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spSupport);
  ZOROmxSR<ZORIEbmRoutingElement> srElement = ElementAt(2);
  ASSERT_OK(qiRoute->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyRESupport>(fields)));

  const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
  ASSERT_EQ(lPoints.Size(), 4);
  // The insulation that comes from the start goes to the support's exit, the one going on to the end to its entry.
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 3));
  // The insulations now overlap between 2 and 3, so the stretch through the support is covered
  // from both sides and no gap opens there.
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 4));
}

// The reverse case: two control points collapse into one. The ends at entry 3 and exit 4 must both
// land on the new point 3, and the hose's end moves up from 5 to 4.
TEST_F(InsulatedEdits, ReplacingASupportKeepsTheInsulationsOfBothItsPoints)
{
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(700, 0, 0)));
  // The support goes in behind element 2, so it becomes element 3 and its entry and exit become
  // control points 3 and 4.
  ASSERT_TRUE(AddSupport(srBranch, ElementAt(2), spOccurrence, spSupport));
  const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
  ASSERT_EQ(lPoints.Size(), 5);
  const ZOROmxSR<ZORIL3dInsulationRoute> srToEntry = ZORInsulations::Create(spOccurrence, lPoints[1], lPoints[3]);
  const ZOROmxSR<ZORIL3dInsulationRoute> srFromExit = ZORInsulations::Create(spOccurrence, lPoints[4], lPoints[5]);

  ZOROmxSR<ZORIEbmRoutingElement> srElement = ElementAt(3);
  ASSERT_OK(qiRoute->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({700, 0, 0})));
  ASSERT_EQ(ControlPoints().Size(), 4);
  EXPECT_EQ(Ends(srToEntry), std::make_pair(1, 3));
  EXPECT_EQ(Ends(srFromExit), std::make_pair(3, 4));
}

// Isolation exchanges the control points of the support, so undo has to bring back the former
// points and also tie the insulation ends to them again.
TEST_F(InsulatedEdits, AnUndoneIsolationOfASupportGivesTheInsulationEndsTheirPointsBack)
{
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(700, 0, 0)));
  ASSERT_TRUE(AddSupport(srBranch, ElementAt(2), spOccurrence, spSupport));
  const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
  ASSERT_EQ(lPoints.Size(), 5);
  const ZOROmxSR<ZORIL3dInsulationRoute> srToEntry = ZORInsulations::Create(spOccurrence, lPoints[1], lPoints[3]);
  const ZOROmxSR<ZORIL3dInsulationRoute> srFromExit = ZORInsulations::Create(spOccurrence, lPoints[4], lPoints[5]);
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulated(spOccurrence);
  ASSERT_OK(qiInsulated->UpdateInsulations());
  // Read after an update, so that the length belongs to the present route and can be compared
  // exactly once the undo is done.
  const double dLength = srToEntry->GetLength();
  {
    // The command lives as long as this block, which makes the isolation a single step for the
    // undo below.
    const ZORUndoCommand command;
    ASSERT_OK(qiRoute->IsolateRoutingElement(ElementAt(3)));
  }
  const ZOROmxList<ZORIEbmControlPoint> lIsolated = ControlPoints();
  // Without a change of points here, the comparisons after the undo would prove nothing.
  ASSERT_FALSE(lIsolated == lPoints);
  const std::pair isolated{Ends(srToEntry), Ends(srFromExit)};

  // The session is reloaded before the undo, and again before the redo, so both must work on a
  // reloaded session and not just on the one that made the edit.
  ZORSession::Reload();
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(ControlPoints() == lPoints);
  EXPECT_EQ(Ends(srToEntry), std::make_pair(1, 3));
  EXPECT_EQ(Ends(srFromExit), std::make_pair(4, 5));
  EXPECT_OK(qiInsulated->UpdateInsulations());
  EXPECT_EQ(srToEntry->GetLength(), dLength);

  ZORSession::Reload();
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_TRUE(ControlPoints() == lIsolated);
  EXPECT_EQ(std::pair(Ends(srToEntry), Ends(srFromExit)), isolated);
  EXPECT_OK(qiInsulated->UpdateInsulations());
}

// The route finds its insulations at a point through an index, which must follow the undo of an insulation's making:
// once a later command has forgotten what could be redone, the insulation is gone.
TEST_F(InsulatedEdits, AnUndoneInsulationOverASupportIsFoundNoMoreAndEditingTheSupportAfterItIsSafe)
{
  // The edits look up element 3 when they are run, not when the table is built, so each gets the
  // support as it stands in its own round.
  const std::pair<const char*, std::function<HRESULT()>> edits[] = {
      {"isolated", [this] { return qiRoute->IsolateRoutingElement(ElementAt(3)); }},
      {"replaced",
       [this] {
         ZOROmxSR<ZORIEbmRoutingElement> srSupport = ElementAt(3);
         return qiRoute->ReplaceRoutingElement(srSupport, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({700, 0, 0}));
       }},
  };
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(700, 0, 0)));
  ASSERT_TRUE(AddSupport(srBranch, ElementAt(2), spOccurrence, spSupport));
  const ZOROmxQIPtr<ZORIL3dInsulatedRoute> qiInsulated(spOccurrence);
  // Counts the insulations at a control point. The point is fetched at each call, since a pointer
  // kept across undo and redo might no longer be the route's.
  const auto insulationsAt = [&](int iPoint) {
    bool bInsulated = false;
    ZOROwningList<> lInsulations, lExtremities;
    EXPECT_OK(qiInsulated->GetInsulationsAtPoint(ControlPoints()[iPoint], bInsulated, lInsulations, lExtremities));
    return lInsulations.Size();
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // Counts are compared with these starting values, because the insulations of the fixture may
    // already reach the support.
    const int nAtEntry = insulationsAt(3), nAtExit = insulationsAt(4);
    {
      const ZORUndoCommand command;
      ASSERT_TRUE(ZORInsulations::Create(spOccurrence, ControlPoints()[3], ControlPoints()[4]));
    }
    EXPECT_EQ(insulationsAt(3), nAtEntry + 1);
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(std::pair(insulationsAt(3), insulationsAt(4)), std::pair(nAtEntry, nAtExit));
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(std::pair(insulationsAt(3), insulationsAt(4)), std::pair(nAtEntry + 1, nAtExit + 1));
    ASSERT_TRUE(ZORUndoJournal::Undo());
    {
      // A new command drops what could be redone, and with it the insulation that was just undone.
      // An index still holding it would now lead the edit below to a dead object.
      const ZORUndoCommand command;
      SetAttribute(spRoot, "V_description", ZORUnicodeString(name));
    }
    {
      ZORUndoCommand command;
      EXPECT_OK(edit());
      // The edit is cancelled after it has run, so the next round finds the support in place
      // again.
      command.Cancel();
    }
    EXPECT_EQ(insulationsAt(3), nAtEntry);
  }
}

// On a hose without supports, isolation leaves the number of points alone, so each end keeps its
// position, whether all elements are isolated at once or a single one afterwards.
TEST_F(InsulatedEdits, IsolatingKeepsEachEndAtItsPlace)
{
  ASSERT_OK(qiRoute->IsolateRoutingElements());
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 2));
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 3));
  ASSERT_OK(qiRoute->IsolateRoutingElement(ElementAt(2)));
  EXPECT_EQ(Ends(srAfter), std::make_pair(2, 3));
  EXPECT_HR(qiRoute->IsolateRoutingElement(nullptr), E_INVALIDARG);
}

} // namespace

namespace {

/// Hoses of both generations through x = 0, 500 and 1000, placed in a root.
struct SliceHose {
  // Becomes the last part of the test's name, so it has to be unique and made of characters that
  // are valid there.
  const char* name;
  bool bNewModel;
};

// Repeats its tests for both kinds of hose, so that callers of the slice interface may rely on the
// same answers from either.
class SlicesOnBothGenerations : public HostTest, public testing::WithParamInterface<SliceHose> {
protected:
  void SetUp() override
  {
    ZOREscVariablesManager::SetActive("3DFluidic", "LA_3DF_NewFlexModel", GetParam().bNewModel);
    spRoot = Root();
    spHose = Reference("Piping_Flexible_Pipe", "Hose");
    if (GetParam().bNewModel)
      srBranch = FlexibleBranch(spHose, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    else
      FlexCurve(ContainerOf(spHose), {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
    spOccurrence = Place(spRoot, spHose);
    qiRoute = spOccurrence;
    ASSERT_TRUE(qiRoute);
  }

  Occurrence spRoot;
  ZORIPLMNavReference_var spHose;
  // Stays null for a legacy hose, which is built as a curve in the container and has no branch
  // here.
  ZOROmxSR<ZORIEbmBranch> srBranch;
  Occurrence spOccurrence;
  ZORIFluFlexibleRouteOcc_var qiRoute;
};

// Three control points give two slices, and neighbours share the same point object: the second
// point of slice 1 is the first point of slice 2.
TEST_P(SlicesOnBothGenerations, SlicesChainTheControlPointsAndMeasureAlongTheCurve)
{
  ZOROmxList<ZORIFluRouteSegment> lSlices;
  ASSERT_OK(qiRoute->GetSlices(lSlices));
  ASSERT_EQ(lSlices.Size(), 2);
  ZOROmxSR<ZORIEbmControlPoint> srEnd, srStart;
  lSlices[1]->GetSecondCotrolPoint(srEnd);
  lSlices[2]->GetFirstCotrolPoint(srStart);
  EXPECT_TRUE(ZORComCmp(srEnd, srStart));

  ZOROmxSR<ZORIFluRouteSegment> srPrevious, srNext;
  ASSERT_OK(qiRoute->GetAdjacentSlices(srStart, srPrevious, srNext));
  EXPECT_TRUE(*srPrevious == lSlices[1] && *srNext == lSlices[2]);
  double dLength = 0.0;
  ASSERT_OK(lSlices[1]->GetMinSliceLegth(0.0, dLength));
  EXPECT_NEAR(dLength, 500.0, 1.0);
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  // S_FALSE counts as success in COM, so a caller has to test for it: this slice runs between two
  // elements and belongs to neither.
  EXPECT_HR(lSlices[1]->GetRoutingElement(srElement), S_FALSE);
}

INSTANTIATE_TEST_SUITE_P(Generations, SlicesOnBothGenerations,
                         testing::Values(SliceHose{"Legacy", false}, SliceHose{"BranchModel", true}),
                         [](const testing::TestParamInfo<SliceHose>& iInfo) { return iInfo.param.name; });

// With the support behind the middle point the slices are start to middle, middle to entry, entry
// to exit and exit to end. The third lies within the support, so it has an owner, unlike a slice
// between two elements.
TEST_F(InsulatedEdits, ASliceBetweenASupportsEntryAndExitBelongsToTheSupport)
{
  const Occurrence spSupport = Support(spRoot, "Clamp", 40, ZORMathTransformation(ZORMathVector(700, 0, 0)));
  AddSupport(srBranch, ElementAt(2), spOccurrence, spSupport);
  ZOROmxList<ZORIFluRouteSegment> lSlices;
  ASSERT_OK(qiRoute->GetSlices(lSlices));
  ASSERT_EQ(lSlices.Size(), 4);
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  ASSERT_OK(lSlices[3]->GetRoutingElement(srElement));
  EXPECT_TRUE(ZORComCmp(srElement, ElementAt(3)));
  unsigned char bStraight = 0;
  ASSERT_OK(lSlices[3]->IsSliceCanBeStraighten(bStraight));
  EXPECT_EQ(bStraight, 1);
}

} // namespace

namespace {

// The pump stands at x = -100 and its port 100 further along, so the port meets the start of the
// hose at x = 0.
TEST_F(InsulatedEdits, AConnectionAtAnEndTakesTheInsulationsOfThatEnd)
{
  const Occurrence spPump = Assembly(spRoot, "Pump", ZORMathTransformation(ZORMathVector(-100, 0, 0)));
  const ZORBaseUnknown_var spPort =
      Port(spPump, "Piping_Part_Port", "P1",
           AxisSystem(ContainerOf(spPump), ZORMathAxis({100, 0, 0}, {1, 0, 0}, {0, 1, 0})));
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
  ASSERT_OK(srBranch->GetBranchExtremities(srFirst, srLast));
  ZOROmxSR<ZORBaseUnknown> srStartAxis;
  ASSERT_OK(srFirst->GetRepresentation(srStartAxis));
  ZOREbmFields::Port fields;
  // The context names the hose's own start axis, which tells the route at which of its two ends to
  // connect.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spOccurrence, srStartAxis);
  fields.port = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spPump, spPort);
  fields.withDirectionalPoint = true;
  fields.length = LengthParameter(0.1);
  // A second insulation from the start, over the whole hose, so that more than one end has to move
  // to the port.
  const ZOROmxSR<ZORIL3dInsulationRoute> srSecond =
      ZORInsulations::Create(spOccurrence, ControlPoints()[1], ControlPoints()[3]);

  ZOROmxSR<ZORIEbmRoutingElement> srPortElement;
  ASSERT_OK(qiRoute->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srPortElement));
  ASSERT_TRUE(srPortElement);
  // The port point is the new start, before its directional point and the old first point: both insulations that
  // started there start at the port now.
  ASSERT_EQ(ControlPoints().Size(), 5);
  // The order is now port, directional point, old start, old middle, old end. The far end of
  // srBefore stays on the old middle point, which has moved from position 2 to 4.
  EXPECT_EQ(Ends(srBefore), std::make_pair(1, 4));
  EXPECT_EQ(Ends(srSecond).first, 1);

  // The context now names the pump's port, which is no axis of an end of the hose. No control
  // point is found for it, and the connection fails with a trace.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(spOccurrence, spPort);
  ZOROmxSR<ZORIEbmRoutingElement> srRefused;
  EXPECT_HR(qiRoute->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srRefused), E_FAIL);
  EXPECT_TRUE(Traced("!srExtremityCP", "ZOREFluFlexibleRouteOcc::AddConnection")) << Traces();
}

} // namespace
