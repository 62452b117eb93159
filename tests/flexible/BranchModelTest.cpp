/*
 * Exercises the branch model of a flexible hose: its creation, its type, edits of its elements,
 * directional points, port connections, supports, curve import, simulation and undo. Edits address
 * routing elements, while positions are read from the control points these give, one or two per
 * element in these tests. The fixture's NewBranch makes the hose and its branch, and must run
 * before the hose is placed or its shape is read. Lists count from 1, and a length parameter holds
 * a thousandth of the coordinate distance, so points 2000 apart read 2.0. Where a test checks a
 * recomputed curve, it calls Update after the edit.
 */
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORAEbmControlPointAdapters.h"
#include "ZORBody.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORGeoFactory.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmProfile.h"
#include "ZORIEbmSegment.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORISpecObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORRepresentation.h"
#include "ZORUndo.h"
#include "ZORWire.h"

#include <functional>
#include <sstream>

namespace {

using namespace ZOREbm::Enumere;

// A missing parameter reads as -1.0, which no length compared here can match, so the expectation
// fails instead of the test dereferencing null.
double Real(const ZORIKpxParm* ipParm)
{
  return ipParm ? ipParm->AsReal() : -1.0;
}

class BranchModel : public HostTest {
protected:
  // Replaces the fixture's hose on each call. An empty list is allowed and gives a branch without
  // elements.
  ZOROmxSR<ZORIEbmBranch> NewBranch(const ZORListValZORMathPoint& ilPoints)
  {
    hose = builder::Reference("Piping_Flexible_Pipe", "Hose");
    return builder::FlexibleBranch(hose, ilPoints);
  }

  // Needs NewBranch first: front() requires the hose to have at least one representation, and the
  // first one is taken as the shape.
  ZOROmxQIPtr<ZORIEbm3DShapeBranch> Shape() const
  {
    return ZOROmxQIPtr<ZORIEbm3DShapeBranch>(ZORRepresentation::ListOf(hose).front().Get());
  }

  // Set by NewBranch and null until then; the assembly tests place this same reference.
  ZORIPLMNavReference_var hose;
};

TEST_F(BranchModel, ANewBranchHasItsSetProfileEndsAndCurve)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {0, 2000, 0}});

  ZOROmxSR<ZORIEbmBranchSet> srSet, srFound;
  ASSERT_OK(srBranch->GetBranchSet(srSet));
  // The set is reached once from the branch and once from the shape by its credentials, and both
  // ways must lead to the same object.
  EXPECT_OK(Shape()->GetBranchSet(builder::RouteCredentials(), srFound));
  EXPECT_TRUE(ZORComCmp(srSet, srFound));
  EXPECT_TRUE(ZOROmxQIPtr<ZORISpecObject>(srSet.Get()));

  ZOROmxSR<ZORIEbmSegment> srSegment;
  ZOROmxSR<ZORIKpxParm> srLength;
  ASSERT_OK(srBranch->GetFirstSegment(srSegment));
  ASSERT_OK(srSegment->GetLength(srLength));
  // The points lie 2000 apart, which the parameter gives as 2.0.
  EXPECT_NEAR(srLength->AsReal(), 2.0, 1e-9);

  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
  ASSERT_OK(srBranch->GetBranchExtremities(srFirst, srLast));
  // The first direction of each end frame points away from the curve. This branch runs along +y,
  // so its start looks to -y and its end to +y.
  for (const auto& [srEnd, place, out] : {std::tuple{srFirst, ZORMathPoint(0, 0, 0), ZORMathVector(0, -1, 0)},
                                          std::tuple{srLast, ZORMathPoint(0, 2000, 0), ZORMathVector(0, 1, 0)}}) {
    ZOROmxSR<ZORBaseUnknown> srAxis;
    ASSERT_OK(srEnd->GetRepresentation(srAxis));
    EXPECT_TRUE(ZOROmxQIPtr<ZORILinkableObject>(srAxis));
    const ZORMathAxis frame = ZOROmxQIPtr<ZORIMf3DAxisSystem>(srAxis)->GetAxis();
    EXPECT_LT(frame.GetOrigin().DistanceTo(place), 1e-6);
    EXPECT_LT((frame.GetFirstDirection() - out).Norm(), 1e-6);
  }

  ZOROmxSR<ZORIEbmReferenceProfile> srProfile;
  ZOROmxSR<ZORIKpxParm> srMode, srDiameter;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmProfileManager>(srBranch)->GetGlobalReferenceProfile(srProfile));
  ASSERT_OK(srProfile->GetThicknessMode(srMode));
  EXPECT_OK(srMode->Valuate(ZORUnicodeString(ProfileThicknessModeEnum::OutwardThickness)));
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmPRCircle>(srProfile)->GetDiameter(srDiameter));
  ZOROmxSR<ZORIKpxParm> srSameDiameter;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD>(srBranch)->GetDiameter(srSameDiameter));
  // The handles are compared, not the values: profile and geometry must share one diameter
  // parameter, so that a change through either is seen by both.
  EXPECT_EQ(srDiameter, srSameDiameter);
  // Dropping the handle and fetching the mode again shows that the value was kept by the profile
  // and not only by the parameter first handed out.
  srMode = nullptr;
  ASSERT_OK(srProfile->GetThicknessMode(srMode));
  EXPECT_EQ(srMode->AsString(), ProfileThicknessModeEnum::OutwardThickness);
}

TEST_F(BranchModel, TheBranchTypeChoosesTheGeometryThatAnswers)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {1000, 0, 0}});
  EXPECT_TRUE(ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD>(srBranch));
  EXPECT_FALSE(ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleBNX>(srBranch));

  ZOROmxSR<ZORIKpxParm> srType;
  ASSERT_OK(srBranch->GetTypeValue(srType));
  // The new type travels in a free parameter that belongs to no branch; SetTypeValue takes the
  // value from it.
  ZORIKpxParm_var spCable =
      ZORKpxGlobalFunctions::GetVolatileFactory()->CreateString("Type", BranchTypeEnum::FlexCurveBNX);
  EXPECT_OK(srBranch->SetTypeValue(spCable));
  // The interfaces are queried afresh, because which geometry answers depends on the type at the
  // time of the query.
  EXPECT_FALSE(ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD>(srBranch));
  ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleBNX> qiCable(srBranch);
  ASSERT_TRUE(qiCable);
  ZOROmxSR<ZORIKpxParm> srAccuracy;
  EXPECT_OK(qiCable->GetAccuracy(srAccuracy));
  spCable->Valuate(ZORUnicodeString("ZOREbm_Straight"));
  // The same parameter now holds a type that is refused, so the refusal depends on its value.
  EXPECT_HR(srBranch->SetTypeValue(spCable), E_INVALIDARG);
}

TEST_F(BranchModel, AnEmptyBranchHasEndsButNoCurve)
{
  const auto srBranch = NewBranch({});
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  // S_FALSE is a success code: an empty branch is a valid state with nothing to list. The ends
  // below still have their axis, while asking for the body fails outright.
  EXPECT_HR(srBranch->GetRoutingElements(lElements), S_FALSE);
  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
  ASSERT_OK(srBranch->GetBranchExtremities(srFirst, srLast));
  ZOROmxSR<ZORBaseUnknown> srAxis;
  EXPECT_OK(srLast->GetRepresentation(srAxis));
  ZOROmxSR<ZORBody> srBody;
  EXPECT_HR(srBranch->GetBody(srBody), E_FAIL);

  // Only the first element of a branch comes without a neighbour.
  const auto srFirstPoint = builder::AddMathPoint(srBranch, nullptr, {0, 0, 0});
  ZOROmxSR<ZORIEbmRoutingElement> srAdded;
  EXPECT_HR(srBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({1, 0, 0}), nullptr, srAdded),
            E_INVALIDARG);
  // Here the neighbour is valid but the proxy was made without a position, and that alone is
  // enough for a refusal.
  EXPECT_HR(srBranch->AddRoutingElementAfter(ZORNew<ZOREbmProxyREMathPoint>(), srFirstPoint, srAdded), E_INVALIDARG);
  // After the refusals the branch holds its single point, and updating it still succeeds.
  EXPECT_OK(srBranch->Update());
}

TEST_F(BranchModel, EditsFollowTheOrderOfTheBranchAndUndo)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {1000, 0, 0}});
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  ASSERT_OK(srBranch->GetRoutingElements(lElements));

  {
    const ZORUndoCommand command;
    ZOROmxSR<ZORIEbmRoutingElement> srMiddle;
    // Inserting before element 2 puts the new point between the two ends, as its neighbours
    // confirm below.
    ASSERT_OK(srBranch->AddRoutingElementBefore(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({500, 300, 0}), lElements[2],
                                                srMiddle));
    ZOROmxSR<ZORIEbmRoutingElement> srPrevious, srNext;
    EXPECT_OK(srMiddle->GetPreviousRoutingElement(srPrevious));
    EXPECT_OK(srMiddle->GetNextRoutingElement(srNext));
    EXPECT_EQ(srPrevious, lElements[1]);
    EXPECT_EQ(srNext, lElements[2]);
  }
  ASSERT_OK(srBranch->Update());
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 3);
  ZOROmxSR<ZORIEbmRoutingElement> srNone;
  // The first element has nothing before it, which is reported as S_FALSE and not as an error.
  EXPECT_HR(lElements[1]->GetPreviousRoutingElement(srNone), S_FALSE);

  // The insertion was the only edit inside the command, so one undo takes the branch back to two
  // points.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 2);
  // The curve must be recomputed after the undo. Through (500, 300, 0) it would measure at least 2
  // x 583.1 = 1166.2, so a length of 1000 proves the middle point is gone.
  ASSERT_OK(srBranch->Update());
  ZOROmxSR<ZORBody> srBody;
  ASSERT_OK(srBranch->GetBody(srBody));
  EXPECT_NEAR(srBody->GetWire()->GetLength(), 1000.0, 1e-6);

  ZOROmxIter<ZORIEbmRoutingElement> newElements;
  // srNone comes from the query that found no previous element, so this asks for the removal of
  // nothing.
  EXPECT_HR(srBranch->RemoveRoutingElement(srNone), E_INVALIDARG);
  ZOROmxSR<ZORIEbmRoutingElement> srEnd = lElements[2];
  EXPECT_OK(srBranch->ReplaceRoutingElement(srEnd, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 800, 0})));
  // The new position is read straight from the control point, with no Update in between.
  EXPECT_LT(builder::ControlPointPositionOf(builder::ControlPointsOf(srBranch).Last()).DistanceTo({0, 800, 0}), 1e-9);
}

TEST_F(BranchModel, APointOrATangentThatIsNotFiniteIsRefusedAndChangesNothing)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {1000, 0, 0}});
  const auto lPoints = builder::ControlPointsOf(srBranch);
  const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassing(lPoints[2]);
  // A known tangent is set first, so that a refused write which still altered it would show in the
  // state.
  ASSERT_OK(qiPassing->SetTangentDirection({0, 1, 0}));
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  ASSERT_OK(srBranch->GetRoutingElements(lElements));
  // Sums up as text what the writes below could change: the end point's tangent and position, and
  // the number of control points. Equal texts before and after mean that the refused write left
  // these alone.
  const auto state = [&] {
    ZORMathVector tangent, position;
    EXPECT_OK(qiPassing->GetTangentDirection(tangent));
    EXPECT_OK(qiPassing->GetRelativePosition(position));
    std::ostringstream text;
    text << tangent << position << builder::ControlPointsOf(srBranch).Size();
    return text.str();
  };
  ZOROmxSR<ZORIEbmRoutingElement> srAdded;
  // Each write puts the bad value into a single coordinate and keeps the rest valid, so the
  // refusal can only come from that coordinate. Between them the writes cover x, y and z.
  const std::function<HRESULT(double)> writes[] = {
      [&](double iValue) {
        return qiPassing->SetTangentDirection({iValue, 1, 0});
      },
      [&](double iValue) {
        return qiPassing->SetRelativePosition({1000, iValue, 0});
      },
      [&](double iValue) {
        return srBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({iValue, 0, 0}), lElements[1],
                                                srAdded);
      },
      [&](double iValue) {
        // A local handle is passed, so that the list entry stays as it is for the next bad value.
        ZOROmxSR<ZORIEbmRoutingElement> srEnd = lElements[2];
        return srBranch->ReplaceRoutingElement(srEnd, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 0, iValue}));
      },
  };
  // Four writes with three values each make twelve refusals, all on the same branch; a write that
  // slipped through would also spoil the later rounds.
  for (const auto& write : writes)
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      const std::string before = state();
      EXPECT_HR(write(bad), E_INVALIDARG) << bad;
      EXPECT_EQ(state(), before) << bad;
    }
}

TEST_F(BranchModel, TheClosestControlPointsBracketThePoint)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
  const auto lPoints = builder::ControlPointsOf(srBranch);
  // Each case pairs an x with the number of the control point expected before it. A place exactly
  // on the middle point counts to the span that ends there: 250 gives 1, while 250.5 gives 2. At
  // 1000 the last span is kept, so there is still a next point.
  const struct {
    double x;
    int previous;
  } cases[] = {{0, 1}, {100, 1}, {250, 1}, {250.5, 2}, {700, 2}, {1000, 2}};
  for (const auto& place : cases) {
    SCOPED_TRACE(place.x);
    ZOROmxSR<ZORIEbmControlPoint> srPrevious, srNext;
    ZOROmxSR<ZORIEbmRoutingElement> srElement;
    double ratio = 0.0;
    ASSERT_OK(srBranch->GetClosestControlPoint({place.x, 0, 0}, srPrevious, srNext, ratio, srElement));
    EXPECT_EQ(srPrevious, lPoints[place.previous]);
    EXPECT_EQ(srNext, lPoints[place.previous + 1]);
    // The ratio is measured along the whole branch and not within the span: x = 700 gives 0.7,
    // although it lies 450 / 750 = 0.6 of the way from point 2 to point 3.
    EXPECT_NEAR(ratio, place.x / 1000.0, 1e-9);
    // No place here falls inside an element, so none is given; between a support's entry and exit
    // there would be one.
    EXPECT_FALSE(srElement);
  }
}

TEST_F(BranchModel, ADirectionalPointKeepsItsSliceStraightAndGivesItBack)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {2000, 0, 0}});
  auto lPoints = builder::ControlPointsOf(srBranch);
  ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiStart(lPoints[1]);
  // The local information is added first; the mode and value fetched below are part of it.
  ASSERT_OK(qiStart->AddLocalInformation());
  ZOROmxSR<ZORIKpxParm> srMode, srValue;
  ASSERT_OK(qiStart->GetLocalInfoMode(srMode));
  ASSERT_OK(qiStart->GetLocalLengthValue(srValue));
  srMode->Valuate(ZORUnicodeString(LocalInfoModeEnum::LocalLength));
  // The slice spans 2.0 in a straight line, so 2.5 asks for a curve longer than the gap.
  srValue->Valuate(2.5);
  ASSERT_OK(srBranch->Update());
  ZOROmxSR<ZORIKpxParm> srSlice;
  ASSERT_OK(qiStart->GetSliceLength(srSlice));
  EXPECT_NEAR(srSlice->AsReal(), 2.5, 1e-6);

  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  ASSERT_OK(lPoints[1]->GetRoutingElement(srElement));
  // 0.3 corresponds to 300 in coordinates, hence the directional point expected at (300, 0, 0).
  ZORIKpxParm_var spLength = builder::LengthParameter(0.3);
  ASSERT_OK(srElement->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(lPoints[1]), spLength));
  ASSERT_OK(srBranch->Update());
  // The list is fetched again because the directional point is now second and the former end has
  // moved to third place.
  lPoints = builder::ControlPointsOf(srBranch);
  ASSERT_EQ(lPoints.Size(), 3);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[2]).DistanceTo({300, 0, 0}), 1e-6);
  ZOROmxSR<ZORIEbmControlPoint> srDirectional;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(lPoints[1])->GetDirectionalPoint(srDirectional));
  EXPECT_EQ(srDirectional, lPoints[2]);

  // Both handles are cleared so that the checks below can't pass on the parameters fetched
  // earlier.
  srMode = nullptr;
  srValue = nullptr;
  ASSERT_OK(qiStart->GetLocalInfoMode(srMode));
  // The slice after the start is now the straight piece, so the start ignores slack, and the
  // requested 2.5 has moved on to the directional point, whose slice is the curved one.
  EXPECT_EQ(srMode->AsString(), LocalInfoModeEnum::IgnoreSlack);
  ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiDirectional(lPoints[2]);
  ASSERT_OK(qiDirectional->GetLocalLengthValue(srValue));
  EXPECT_NEAR(srValue->AsReal(), 2.5, 1e-12);

  ZOROmxSR<ZORIKpxParm> srStraight;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPFlexDirectionalPoint>(lPoints[2])->GetDirectionalLength(srStraight));
  // Changing the parameter moves the point at once: 0.4 puts it at x = 400 without an Update.
  srStraight->Valuate(0.4);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[2]).DistanceTo({400, 0, 0}), 1e-6);
  ASSERT_OK(srElement->RemoveDirectionalPoint(lPoints[2]));
  ASSERT_OK(srBranch->Update());
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 2);
  srValue = nullptr;
  ASSERT_OK(qiStart->GetLocalLengthValue(srValue));
  // With the directional point removed, the start gets its 2.5 back.
  EXPECT_NEAR(Real(srValue), 2.5, 1e-12);
}

TEST_F(BranchModel, UndoBringsADirectionalPointBackWithItsSlice)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {2000, 0, 0}});
  const auto lPoints = builder::ControlPointsOf(srBranch);
  ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiStart(lPoints[1]);
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  ASSERT_OK(lPoints[1]->GetRoutingElement(srElement));
  // The tangent lies along x, in line with the (300, 0, 0) expected for a directional length of
  // 0.3.
  ZOROmxQIPtr<ZORIEbmCPPassingPoint>(lPoints[1])->SetTangentDirection({1, 0, 0});
  ASSERT_OK(qiStart->AddLocalInformation());
  ZOROmxSR<ZORIKpxParm> srMode, srValue;
  qiStart->GetLocalInfoMode(srMode);
  qiStart->GetLocalLengthValue(srValue);
  srMode->Valuate(ZORUnicodeString(LocalInfoModeEnum::LocalLength));
  // Mode and value are set outside the two commands below, so undoing both commands must leave
  // them in place.
  srValue->Valuate(2.2);
  {
    // Adding and removing sit in separate commands, so that each undo takes back just one of them.
    const ZORUndoCommand command;
    const ZORIKpxParm_var spLength = builder::LengthParameter(0.3);
    ASSERT_OK(srElement->AddDirectionalPoint(ZOROmxQIPtr<ZORIEbmCPManagerOfDP>(lPoints[1]), spLength));
  }
  {
    const ZORUndoCommand command;
    // The points are listed again, since lPoints dates from before the addition and has no entry
    // for the directional point.
    const auto lWithDirectional = builder::ControlPointsOf(srBranch);
    ASSERT_OK(srElement->RemoveDirectionalPoint(lWithDirectional[2]));
  }
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 2);

  // The first undo reverts the removal: the point returns, and with it the 2.2 it had taken over
  // from the start.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  const auto lBack = builder::ControlPointsOf(srBranch);
  ASSERT_EQ(lBack.Size(), 3);
  EXPECT_LT(builder::ControlPointPositionOf(lBack[2]).DistanceTo({300, 0, 0}), 1e-6);
  ZOROmxSR<ZORIKpxParm> srBackValue;
  ASSERT_OK(ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible>(lBack[2])->GetLocalLengthValue(srBackValue));
  EXPECT_NEAR(srBackValue->AsReal(), 2.2, 1e-12);
  // The second undo reverts the addition, so the start must be back in the LocalLength mode set
  // before both commands.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 2);
  srMode = nullptr;
  ASSERT_OK(qiStart->GetLocalInfoMode(srMode));
  EXPECT_EQ(srMode->AsString(), LocalInfoModeEnum::LocalLength);
  // One redo repeats the addition only, which gives three points again and not the two left by the
  // removal.
  ASSERT_TRUE(ZORUndoJournal::Redo());
  EXPECT_EQ(builder::ControlPointsOf(srBranch).Size(), 3);
  EXPECT_OK(srBranch->Update());
}

TEST_F(BranchModel, AConnectionEndsTheBranchOnAPortOfTheAssembly)
{
  const builder::Occurrence root = builder::Root();
  // The pump is shifted by -100 along x and its port axis sits at x = 100 inside it, so the port
  // ends up at the assembly's origin.
  const builder::Occurrence pump = builder::Assembly(root, "Pump", ZORMathTransformation(ZORMathVector(-100, 0, 0)));
  const ZORBaseUnknown_var spPort =
      builder::Port(pump, "Piping_Part_Port", "P1",
                    builder::AxisSystem(builder::ContainerOf(pump), ZORMathAxis({100, 0, 0}, {1, 0, 0}, {0, 1, 0})));
  // The branch starts with one point, at z = -10. Placing the hose 10 higher brings that point to
  // z = 0, level with the port.
  const auto srBranch = NewBranch({{2000, 0, -10}});
  const builder::Occurrence placed = builder::Place(root, hose, ZORMathTransformation(ZORMathVector(0, 0, 10)));

  ZOROmxSR<ZORIEbmSegmentExtremity> srFirst, srLast;
  ASSERT_OK(srBranch->GetBranchExtremities(srFirst, srLast));
  ZOROmxSR<ZORBaseUnknown> srStartAxis;
  ASSERT_OK(srFirst->GetRepresentation(srStartAxis));
  ZOREbmFields::Port fields;
  // The context names the end of the branch to connect, within the placed hose; the port is named
  // within the pump.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(placed, srStartAxis);
  fields.port = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pump, spPort);
  // Asks for a directional point as well, 0.3 away from the port.
  fields.withDirectionalPoint = true;
  fields.length = builder::LengthParameter(0.3);
  ZOROmxSR<ZORIEbmRoutingElement> srPortElement;
  ASSERT_OK(srBranch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srPortElement));
  ASSERT_OK(srBranch->Update());

  const auto lPoints = builder::ControlPointsOf(srBranch);
  // The port and its directional point come before the point that was there. The port, at the
  // assembly's origin, reads (0, 0, -10) in the hose, and the directional point lies 300 further
  // along x.
  ASSERT_EQ(lPoints.Size(), 3);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[1]).DistanceTo({0, 0, -10}), 1e-9);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[2]).DistanceTo({300, 0, -10}), 1e-9);
  ZOROmxSR<ZORIKpxParm> srType;
  ASSERT_OK(srPortElement->GetType(srType));
  EXPECT_EQ(srType->AsString(), RoutingElementTypeEnum::Port);
  ZOROmxQIPtr<ZORIEbmCPPortPoint> qiPort(lPoints[1]);
  ASSERT_TRUE(qiPort);
  // A port point does not offer the passing point interface, so code that sets tangents or
  // positions through it must expect a null here.
  EXPECT_FALSE(ZOROmxQIPtr<ZORIEbmCPPassingPoint>(lPoints[1]));
  ZORMathVector alignment;
  ASSERT_OK(qiPort->GetPortAlignment(alignment));
  // The alignment follows the first direction of the port's axis system.
  EXPECT_LT((alignment - ZORMathVector(1, 0, 0)).Norm(), 1e-12);

  ZOROmxArray<ZOREbmConnectionInfo> lConnections;
  ZOROmxArray<unsigned char> lAtStart;
  ASSERT_OK(srBranch->GetConnected(nullptr, lConnections, lAtStart));
  ASSERT_EQ(lConnections.Size(), 1);
  // The flags run in parallel with the connections; 1 marks a connection at the start of the
  // branch.
  EXPECT_EQ(lAtStart[1], 1);
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srSource;
  EXPECT_OK(srPortElement->GetPLMSourceObject(srSource));

  // Only an end of the branch can be connected.
  fields.context = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(placed, spPort);
  ZOROmxSR<ZORIEbmRoutingElement> srRefused;
  EXPECT_HR(srBranch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), srRefused), E_INVALIDARG);
}

TEST_F(BranchModel, ASupportGivesAnEntryAndAnExitInOneElement)
{
  const builder::Occurrence root = builder::Root();
  const auto srBranch = NewBranch({{0, 0, 0}, {1000, 0, 0}});
  const builder::Occurrence placed = builder::Place(root, hose, ZORMathTransformation(ZORMathVector(0, 0, 10)));
  // Hose and clamp are both raised by 10, so the clamp's place reads (300, 0, 0) in the hose. Its
  // length of 100 puts the exit at x = 400.
  const builder::Occurrence clamp =
      builder::Support(root, "Clamp", 100, ZORMathTransformation(ZORMathVector(300, 0, 10)));
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  ASSERT_OK(srBranch->GetRoutingElements(lElements));
  const auto srSupport = builder::AddSupport(srBranch, lElements[1], placed, clamp);
  ASSERT_OK(srBranch->Update());

  const auto lPoints = builder::ControlPointsOf(srBranch);
  // The support goes in after the first element and counts as one element but two control points:
  // 1 + 2 + 1 = 4.
  ASSERT_EQ(lPoints.Size(), 4);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[2]).DistanceTo({300, 0, 0}), 1e-9);
  EXPECT_LT(builder::ControlPointPositionOf(lPoints[3]).DistanceTo({400, 0, 0}), 1e-9);
  ZOROmxQIPtr<ZORIEbmCPSupportEntryPoint> qiEntry(lPoints[2]);
  ASSERT_TRUE(qiEntry);
  EXPECT_FALSE(ZOROmxQIPtr<ZORIEbmCPSupportExitPoint>(lPoints[2]));
  ZOROmxSR<ZORIEbmControlPoint> srExit;
  // The entry point leads to its exit, and only the entry answers to the entry interface.
  ASSERT_OK(qiEntry->GetSupportExitPoint(srExit));
  EXPECT_EQ(srExit, lPoints[3]);

  ZOROmxSR<ZORIEbmControlPoint> srPrevious, srNext;
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  double ratio = 0.0;
  // x = 350 lies between the entry at 300 and the exit at 400, inside the support, so the
  // support's own element is returned.
  ASSERT_OK(srBranch->GetClosestControlPoint({350, 0, 0}, srPrevious, srNext, ratio, srElement));
  EXPECT_EQ(srElement, srSupport);

  ZOROmxList<ZORIEbmRoutingElement> lOnClamp, lOnRoot;
  ASSERT_OK(srBranch->RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(clamp), lOnClamp));
  ASSERT_EQ(lOnClamp.Size(), 1);
  EXPECT_EQ(lOnClamp[1], srSupport);
  // The hose's own occurrence is no source of an element, which gives an empty result and not an
  // error.
  EXPECT_HR(srBranch->RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(placed), lOnRoot),
            S_FALSE);

  // Isolated, the support leaves a free point at each of its places.
  ZOROmxIter<ZORIEbmRoutingElement> newElements;
  ASSERT_OK(srBranch->IsolateRoutingElement(srSupport, newElements));
  ASSERT_EQ(newElements.Size(), 2);
  const auto lFree = builder::ControlPointsOf(srBranch);
  ASSERT_EQ(lFree.Size(), 4);
  EXPECT_TRUE(ZOROmxQIPtr<ZORIEbmCPPassingPoint>(lFree[3]));
  EXPECT_LT(builder::ControlPointPositionOf(lFree[3]).DistanceTo({400, 0, 0}), 1e-9);
  ZOROmxSR<ZORIEbmRoutingElement> srSecond;
  ASSERT_OK(lFree[3]->GetRoutingElement(srSecond));
  // The new elements come in branch order: the second one owns the point at the former exit.
  EXPECT_EQ(srSecond, newElements[2]);

  ZOREbmFields::Support fields;
  fields.occurrence = ZOROmxQIPtr<ZORIPLMNavOccurrence>(root);
  ZOROmxSR<ZORIEbmRoutingElement> srRefused;
  // The neighbour is valid, so it is the proxy that is refused: it names the root product, which
  // is not a support.
  EXPECT_HR(srBranch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRESupport>(fields), lElements[1], srRefused),
            E_INVALIDARG);
}

TEST_F(BranchModel, TheCurveIsImportedIntoAnotherPartAsItLiesThere)
{
  const builder::Occurrence root = builder::Root();
  const auto srBranch = NewBranch({{0, 0, 0}, {1000, 0, 0}});
  const builder::Occurrence placed = builder::Place(root, hose, ZORMathTransformation(ZORMathVector(0, 0, 10)));
  const builder::Occurrence pump = builder::Assembly(root, "Pump");
  builder::ContainerOf(pump);

  ZOROmxSR<ZORBaseUnknown> srImport;
  // The first descriptor names the part that receives the curve, the second the placed hose it
  // comes from.
  ASSERT_OK(srBranch->MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pump),
                                              PLMIOmbVirtualObjectDescriptor::MakeDescriptor(placed), srImport));
  const ZOROmxSR<ZORBody> srCurve = ZOROmxQIPtr<ZORIGeometricalElement>(srImport)->ResultBody();
  ASSERT_TRUE(srCurve && srCurve->GetWire());
  // The pump has no shift of its own and the hose is raised by 10, so the branch's start at the
  // origin arrives at z = 10.
  EXPECT_LT(srCurve->GetWire()->PointAt(0.0).DistanceTo({0, 0, 10}), 1e-9);
  EXPECT_HR(srBranch->MechanicalImportOfCurve(nullptr, nullptr, srImport), E_INVALIDARG);
}

TEST_F(BranchModel, ASimulatedCurveLeavesTheBranchAsItIs)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  const auto lPoints = builder::ControlPointsOf(srBranch);
  ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> qiGeometry(srBranch);
  auto* pFactory = ZORKpxGlobalFunctions::GetVolatileFactory().Get();
  const ZOROmxSR<ZORIKpxParm> srType = pFactory->CreateString("Type", BranchTypeEnum::FlexCurveSTD);
  const ZOROmxSR<ZORIKpxParm> srMode = pFactory->CreateString("Mode", FlexBuildModeEnum::BMLength);
  // With the length mode, 1.2 asks for a curve 1200 long through points that span 1000.
  const ZOROmxSR<ZORIKpxParm> srValue = pFactory->CreateReal("Ebm_BuildMode", 1.2);

  ZOROmxSR<ZORBody> srBody;
  // The topological data is handed over to the caller, who deletes it after each simulation.
  ZORTopData* pTopData = nullptr;
  ASSERT_OK(qiGeometry->CreateSimulatedCurveBody(srType, srMode, srValue, srBody, pTopData));
  delete pTopData;
  EXPECT_NEAR(srBody->GetWire()->GetLength(), 1200.0, 1e-3);

  ZOROmxList<ZORIEbmControlPoint> lMoved, lSkipped;
  lMoved.Append(lPoints[2]);
  lSkipped.Append(lPoints[3]);
  // Cleared so that the second measurement can't read the body of the first simulation.
  srBody = nullptr;
  const ZOROmxSR<ZORIKpxParm> srSlack = pFactory->CreateString("Mode", FlexBuildModeEnum::BMSlack);
  // The value parameter is reused, now as slack: zero asks for the shortest curve.
  srValue->Valuate(0.0);
  // Point 2 is simulated at (0, 300, 0) and point 3 is left out. What remains is the straight line
  // from the origin to the moved point, 300 long.
  ASSERT_OK(qiGeometry->CreateSimulatedCurveBody(srType, srSlack, srValue, lMoved, {{0, 300, 0}}, {{0, 0, 0}}, lSkipped,
                                                 srBody, pTopData));
  delete pTopData;
  EXPECT_NEAR(srBody->GetWire()->GetLength(), 300.0, 1e-6);

  ZOROmxSR<ZORIKpxParm> srLength;
  // The branch itself must be untouched by both simulations: still 1000 long, read as 1.0, and not
  // in need of an update.
  ASSERT_OK(qiGeometry->GetComputedLength(srLength));
  EXPECT_NEAR(srLength->AsReal(), 1.0, 1e-9);
  EXPECT_OK(srBranch->IsUpToDate());
}

// The branch finds its control points and their places through a list that it makes on demand. After an edit is
// undone, redone and undone again, it lists the points of the model as it stands, not those of the redone edit, which
// the next command frees.
TEST_F(BranchModel, AnEditUndoneRedoneAndUndoneLeavesTheBranchListingItsOwnPoints)
{
  const auto srBranch = NewBranch({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1500, 0, 0}});
  // The element is looked up for each edit, because the edits replace it and a handle kept from an
  // earlier round might no longer belong to the branch.
  const auto secondElement = [&] {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_OK(srBranch->GetRoutingElements(lElements));
    return ZOROmxSR<ZORIEbmRoutingElement>(lElements[2]);
  };
  const auto points = [&] {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    EXPECT_OK(srBranch->GetControlPoints(lPoints));
    // Identities are compared, so a different point at the same place counts as a change. Being
    // raw pointers, they don't keep the points of a dropped edit alive; they must only be
    // compared, never followed.
    std::vector<const ZORBaseUnknown*> identities;
    for (const ZORIEbmControlPoint* pPoint : lPoints) identities.push_back(ZORIdentity(pPoint));
    return identities;
  };
  // These lambdas capture the branch, so the table needs std::function and not plain function
  // pointers.
  const std::pair<const char*, std::function<HRESULT()>> edits[] = {
      {"isolated",
       [&] {
         ZOROmxIter<ZORIEbmRoutingElement> itNew;
         return srBranch->IsolateRoutingElement(secondElement(), itNew);
       }},
      {"replaced",
       [&] {
         ZOROmxSR<ZORIEbmRoutingElement> srElement = secondElement();
         return srBranch->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({600, 0, 0}));
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // Each round leaves its edit undone, so both edits start from the same four points.
    const std::vector<const ZORBaseUnknown*> before = points();
    const std::string description = Describe();
    {
      const ZORUndoCommand command;
      ASSERT_OK(edit());
    }
    const std::vector<const ZORBaseUnknown*> after = points();
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(points(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(points(), after);
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(Describe(), description);
    EXPECT_EQ(points(), before);
    {
      // This unrelated command discards the redone edit. The last check then catches a branch that
      // still lists that edit's points.
      const ZORUndoCommand command;
      builder::SetAttribute(hose, "V_description", ZORUnicodeString(name));
    }
    EXPECT_EQ(points(), before);
  }
}

} // namespace
