/*
 * Drives a flexible curve and its neighbours through the feature model: parameters, spline points,
 * ports, per-segment data, undo, copy and update errors. The fixture builds a curve through three
 * points on the x axis, and the tests change its inputs, call Update and measure the resulting
 * wire. Inputs changed without an update leave the old result in place, so the order of write,
 * update and read matters throughout. Coordinates and wire lengths are in millimetres, while the
 * curve's length parameters are in metres, so 1.5 there is 1500 on the wire.
 */
#include "GeometryTest.h"
#include "HostTest.h"
#include "ZORBasicFeatures.h"
#include "ZORBuilderFeatures.h"
#include "ZORCurvePoints.h"
#include "ZORFeature.h"
#include "ZORIEngSweep.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORYraSpecServices.h"

#include <cmath>

using namespace builder;
using namespace ZORFlexCurveNames;

namespace {

class FeatureModel : public HostTest {
protected:
  // Looks the result body up again at each call, so a call made after an update sees the new wire.
  // Don't hold the reference across an update.
  const ZORWire& Wire() const { return *ZORIGeometricalElement_var(curve)->ResultBody()->GetWire(); }

  // The result code is dropped; -1 comes back if GetPosition leaves the variable alone.
  int PositionInSpline(const ZORISpecObject* ipPoint) const
  {
    int position = -1;
    spline->GetPosition(ipPoint, position);
    return position;
  }

  // The data sits on the point where a segment starts: position 1 shapes the stretch from point 1
  // to point 2. Unlike the curve's Length parameter, idLength is in millimetres. Calling it again
  // for the same point overwrites type and length, which the slice test relies on.
  ZORBaseUnknown_var Slice(int iPosition, const char* iType, double idLength) const
  {
    ZORBaseUnknown_var spData;
    EXPECT_OK(ZORYraSpecServices::AddApplExtension(PointOf(curve, iPosition), PointExtension, spData));
    EXPECT_OK(ZORYraSpecServices::SetExtStringValue(spData, SegmentType, iType));
    EXPECT_OK(ZORYraSpecServices::SetExtDoubleValue(spData, SegmentLength, idLength));
    return spData;
  }

  using Order = std::vector<const ZORBaseUnknown*>;
  // Lists the direct children in their stored order as identity pointers, so that two lists
  // compare by object and by position. The pointers own nothing and serve for comparison only.
  static Order ChildrenOf(const ZORFeature& iSet)
  {
    Order lChildren;
    for (const ZORISpecObject_var& spChild : iSet.GetDirectChildren("ZORBaseUnknown"))
      lChildren.push_back(ZORIdentity(spChild));
    return lChildren;
  }

  // These members are initialised in the order they are declared: factory and curve need
  // container, and spline is another interface of curve. Keep that order when adding members.
  ZORBaseUnknown_var container = Container();
  ZORIGSMFactory_var factory = container;
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {250, 0, 0}, {1000, 0, 0}});
  ZORIGSMSpline_var spline = curve;
};

TEST_F(FeatureModel, OnlyAnUpdateComputesTheCurveAndAnUnreachableLengthIsAnError)
{
  ParameterOf(curve, BuildMethod)->Valuate(LengthMethod);
  ParameterOf(curve, Length)->Valuate(1.5);
  EXPECT_FALSE(curve->IsUpToDate());
  // The new target is stored, but the output still shows the straight 1000 mm until Update runs.
  EXPECT_NEAR(ParameterOf(curve, LengthOut)->AsReal(), 1.0, 1e-9);

  curve->Update();
  EXPECT_NEAR(ParameterOf(curve, LengthOut)->AsReal(), 1.5, 1e-6);
  double polyline = 0.0;
  // Adds up 3000 chords of 0.5 mm of arc each, which should nearly equal the 1500 asked for. This
  // checks the shape itself and not just the length it reports.
  for (int i = 0; i < 3000; ++i) polyline += Wire().PointAt(i * 0.5).DistanceTo(Wire().PointAt(i * 0.5 + 0.5));
  EXPECT_NEAR(polyline, 1500.0, 0.05);

  // The end points are 1.0 m apart, so no curve of 0.9 m can join them. The update is started on
  // the father, yet the error names the curve as the feature at fault.
  ParameterOf(curve, Length)->Valuate(0.9);
  EXPECT_THROW(curve->GetFather()->Update(), ZORMfErrUpdate);
  const ZORIUpdateError_var error = curve;
  ASSERT_TRUE(error->GetUpdateError());
  EXPECT_EQ(error->GetUpdateError()->GetAssociatedFeature(), curve);
  // The failed update has left the wire of the last good one.
  EXPECT_NEAR(Wire().GetLength(), 1500.0, 0.01);

  ParameterOf(curve, Length)->Valuate(1.2);
  curve->Update();
  EXPECT_FALSE(error->GetUpdateError());
}

TEST_F(FeatureModel, TheSweepsPortsAndTheirBoundaryElementsFollowTheCurve)
{
  ZORISpecObject_var start, end;
  ASSERT_OK(ZOROmxQIPtr<ZORIEngSweep>(curve->GetFather())->GetPorts(start, end));
  // The curve leaves its start along +x, so the port there faces outwards, along -x.
  EXPECT_TRUE(IsNear(ZORIMf3DAxisSystem_var(start)->GetAxis().GetFirstDirection(), ZORMathVector(-1, 0, 0)));
  const ZORISpecObject_var vertex = ZORIMf3DAxisSystem_var(end)->GetOriginPoint();

  MovePoint(PointOf(curve, 3), {2000, 0, 0});
  // Moving the third point makes the port's origin out of date. Updating just that vertex is
  // enough to bring it to the new end of the curve.
  EXPECT_FALSE(vertex->IsUpToDate());
  vertex->Update();
  EXPECT_TRUE(IsNear(PositionOf(vertex), ZORMathPoint(2000, 0, 0)));
  // The axis system keeps the same vertex object as its boundary element, so references to it
  // survive the move.
  EXPECT_EQ(ZORIMf3DAxisSystem_var(end)->GetBRep(0), vertex);

  ZORListValZORBaseUnknown_var users;
  ZORIStructureAnalyse_var(end)->ListUsers("ZORBaseUnknown", users);
  EXPECT_TRUE(users.IsEmpty());
  ZORIStructureAnalyse_var(PointOf(curve, 1))->ListUsers("ZORBaseUnknown", users);
  EXPECT_EQ(users, ZORListValZORBaseUnknown_var{curve});
}

TEST_F(FeatureModel, DirectionAndSenseTravelWithTheirPoint)
{
  const ZORISpecObject_var middle = PointOf(curve, 2);
  // (-1, -1, 0) inverted gives (1, 1, 0), the tangent expected below. The inversion is stored with
  // the point, so it must follow when the point's position shifts.
  ASSERT_OK(spline->SetDirection(2, Direction(container, {-1, -1, 0})));
  ASSERT_OK(spline->InvertDirection(2));
  EXPECT_EQ(PositionInSpline(middle), 2);
  // Positions count from 1, and adding after 0 puts the new point in front. The middle point moves
  // from 2 to 3.
  ASSERT_OK(spline->AddAfter(Point(container, {-300, 0, 0}), 0));
  EXPECT_EQ(PositionInSpline(middle), 3);
  curve->Update();
  EXPECT_TRUE(IsNear(Wire().TangentAt(Wire().Project({250, 0, 0}).length), ZORMathDirection(1, 1, 0)));

  int sense = 0;
  ASSERT_OK(spline->SetDirection(3, Direction(container, {1, 0, 0})));
  ASSERT_OK(spline->GetSense(3, sense));
  // Setting a new direction drops the earlier inversion.
  EXPECT_EQ(sense, 1);
  // The spline now has four points, so 5 lies beyond its end, and nothing can go before position
  // 0.
  EXPECT_HR(spline->AddAfter(middle, 5), E_INVALIDARG);
  EXPECT_HR(spline->AddBefore(middle, 0), E_INVALIDARG);
  EXPECT_HR(spline->Remove(5), E_INVALIDARG);
}

TEST_F(FeatureModel, SliceDataOnAPointShapesTheCurve)
{
  // The first segment is 250 long and the second stays at 750. LocalLength 400 replaces the 250:
  // 400 + 750 = 1150. The two slack types add to it: 250 + 100 + 750 = 1100, and 250 + 50 + 750 =
  // 1050. A slack of -1 adds nothing.
  const struct {
    const char* type;
    double length, total;
  } cases[] = {
      {"LocalLength", 400, 1150}, {"LocalSlackNew", 100, 1100}, {"LocalSlack", 50, 1050}, {"LocalSlack", -1, 1000}};
  // Keeps the second segment at its straight length, so that the totals depend on the first one
  // alone.
  Slice(2, "IgnoreSlack", 0.0);
  for (const auto& slice : cases) {
    Slice(1, slice.type, slice.length);
    curve->Update();
    EXPECT_NEAR(Wire().GetLength(), slice.total, 0.01) << slice.type << slice.length;
  }
  EXPECT_TRUE(ZORISpecAttrAccess_var(PointOf(curve, 1))->GetAttrKey(SegmentType));
}

TEST_F(FeatureModel, UndoRestoresSplineFeaturesAndExtensions)
{
  const ZORISpecObject_var middle = PointOf(curve, 2);
  // Weak references show whether a component is alive, which the handle in middle doesn't tell by
  // itself.
  const ZORSysWeakRef weakMiddle = middle;
  const ZORSysWeakRef weakData = Slice(1, "LocalLength", 400);
  ZORSysWeakRef weakAdded;
  {
    const ZORUndoCommand command;
    ASSERT_OK(ZORYraSpecServices::RemoveApplExtension(PointOf(curve, 1), weakData.GetComponent()));
    // The point leaves the spline before it is deleted, because a curve that still lists a deleted
    // point fails its update.
    ASSERT_OK(spline->Remove(2));
    ZORFeature::Of(middle)->Delete();
    ASSERT_OK(spline->Add(Point(container, {3000, 0, 0})));
    weakAdded = PointOf(curve, 3);
  }
  EXPECT_FALSE(weakMiddle.GetComponent() || weakData.GetComponent());

  ASSERT_TRUE(ZORUndoJournal::Undo());
  // Undo brings back the same object, so the handle taken before the deletion works again and
  // finds its old position.
  EXPECT_EQ(PositionInSpline(middle), 2);
  EXPECT_EQ(middle->GetFather(), curve->GetFather());
  EXPECT_FALSE(weakAdded.GetComponent());
  EXPECT_EQ(ParameterOf(PointOf(curve, 1), SegmentLength)->AsReal(), 400);

  ASSERT_TRUE(ZORUndoJournal::Redo());
  curve->Update();
  // The points left are at 0, 1000 and 3000, and the LocalLength data is gone again, so the curve
  // is straight.
  EXPECT_NEAR(Wire().GetLength(), 3000, 1e-6);
}

TEST_F(FeatureModel, AMoveUndoneAndRedoneGivesAFeatureItsPlaceAmongItsSiblings)
{
  ZORFeatureContainer& part = *ZORFeatureContainer::Of(container);
  const auto srFrom = part.Create<ZORGeometricalSet>(&part.Part());
  const auto srTo = part.Create<ZORGeometricalSet>(&part.Part());
  const auto srFirst = ZORCreateDatum(part, srFrom, ZORMathPoint(0, 0, 0));
  const auto srSecond = ZORCreateDatum(part, srFrom, ZORMathPoint(1, 0, 0));
  const auto& children = ChildrenOf;
  const Order both = {ZORIdentity(srFirst), ZORIdentity(srSecond)};
  ASSERT_EQ(children(*srFrom), both);

  const std::string before = Describe();
  {
    const ZORUndoCommand command;
    ASSERT_OK(srFirst->InsertInProceduralView(srTo));
  }
  const std::string after = Describe();
  EXPECT_EQ(children(*srFrom), Order{ZORIdentity(srSecond)});
  EXPECT_EQ(children(*srTo), Order{ZORIdentity(srFirst)});
  // The second round checks that undo and redo leave the journal fit to be used again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(children(*srFrom), both) << "the first comes back first";
    EXPECT_TRUE(children(*srTo).empty());
    EXPECT_EQ(Describe(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(children(*srFrom), Order{ZORIdentity(srSecond)});
    EXPECT_EQ(Describe(), after);
  }
}

TEST_F(FeatureModel, AFeatureBroughtBackAloneUnderADeletedSetIsAmongItsChildrenAgainOnceUndoRestoresTheSet)
{
  ZORFeatureContainer& part = *ZORFeatureContainer::Of(container);
  const auto srFrom = part.Create<ZORGeometricalSet>(&part.Part());
  const auto srTo = part.Create<ZORGeometricalSet>(&part.Part());
  const auto srFirst = ZORCreateDatum(part, srFrom, ZORMathPoint(0, 0, 0));
  const auto srSecond = ZORCreateDatum(part, srFrom, ZORMathPoint(1, 0, 0));
  const Order both = {ZORIdentity(srFirst), ZORIdentity(srSecond)};

  const std::string before = Describe();
  {
    const ZORUndoCommand command;
    srFrom->Delete();
    // The set is still deleted when its child comes back alone and gets another father. Undo must
    // therefore rebuild the set's list with this child in its old first place, and not append it
    // after its sibling.
    srFirst->Restore();
    srFirst->SetFather(srTo);
  }
  const std::string after = Describe();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(ChildrenOf(*srFrom), both);
    EXPECT_EQ(srFirst->Father(), srFrom.Get());
    EXPECT_TRUE(ChildrenOf(*srTo).empty());
    EXPECT_EQ(Describe(), before);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    EXPECT_EQ(ChildrenOf(*srTo), Order{ZORIdentity(srFirst)});
    EXPECT_EQ(Describe(), after);
  }
}

TEST_F(FeatureModel, ACommandThatWritesWhatAFeatureHoldsLeavesNothingToUndoAndWhatCouldBeRedone)
{
  ZORFeatureContainer& part = *ZORFeatureContainer::Of(container);
  const auto srAxis = part.Create<ZORAxisSystem>(&part.Part());
  const ZORMathAxis frame({1, 2, 3}, {0, 1, 0}, {0, 0, 1});
  ASSERT_OK(srAxis->SetAxis(frame));
  {
    const ZORUndoCommand command;
    srAxis->SetName("Frame");
  }
  // Undoing the rename leaves one command to redo, which the next command must not discard.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  const std::string before = Describe();
  {
    const ZORUndoCommand command;
    // The axis system already holds this frame, so the command changes nothing. It must neither
    // become an undo step nor clear the redo list.
    ASSERT_OK(srAxis->SetAxis(frame));
  }
  EXPECT_EQ(ZORUndoJournal::CountUndoable(), 0u);
  EXPECT_EQ(ZORUndoJournal::CountRedoable(), 1u);
  EXPECT_EQ(Describe(), before);
}

TEST_F(FeatureModel, APastedRouteOutlivesItsSource)
{
  Slice(1, "LocalLength", 400);
  Slice(2, "IgnoreSlack", 0);
  const ZORBaseUnknown_var target = Container();
  ZORListValZORISpecObject_var copies;
  CopyPaste(container, "ZORPrtCont", {curve->GetFather()}, target, ZORIPrtContainer_var(target)->GetPart(), copies);
  // Letting go of factory and container ends the source document, although curve and spline still
  // point into it. Both handles are dead from here on; only curve is given a new target below.
  factory = nullptr;
  container = target;
  EXPECT_TRUE(curve->IsNull());

  // The pasted route is the first copy, and the curve its first startup child.
  curve = ZORIDescendants_var(copies[1])->GetDirectChildren(Startup)[1];
  MovePoint(PointOf(curve, 3), {2000, 0, 0});
  copies[1]->Update();
  // 400 comes from the copied LocalLength, and the second segment is straight: 2000 - 250 = 1750.
  EXPECT_NEAR(Wire().GetLength(), 400 + 1750, 0.01);
}

TEST_F(FeatureModel, ADeletedInputOrACycleFailsTheUpdate)
{
  // The point is deleted without being removed from the spline, so the curve keeps a dead input.
  ZORFeature::Of(PointOf(curve, 2))->Delete();
  EXPECT_THROW(curve->Update(), ZORMfErrUpdate);

  const ZORISpecObject_var first = PointOf(curve, 1), last = PointOf(curve, 3);
  // The two points now refer to each other, so neither can be computed first.
  ASSERT_OK(ZORIGSMPointCoord_var(first)->SetReferencePoint(last));
  ASSERT_OK(ZORIGSMPointCoord_var(last)->SetReferencePoint(first));
  EXPECT_THROW(first->Update(), ZORMfErrUpdate);
}

TEST_F(FeatureModel, AParameterThatItsTypeCannotHoldLeavesTheOneThatWasThere)
{
  ZORFeature& point = *ZORFeature::Of(PointOf(curve, 2));
  ZORIKpxParm* pAllowance = point.AddParameter("Allowance", ZORKpx::LengthType, 0.05);
  ASSERT_TRUE(pAllowance);
  const std::string before = Describe();
  const struct {
    const char* type;
    // No type here can hold its value: a length can't be NaN, a real can't be infinite, and 1e30
    // is far beyond the integer range.
    double value;
  } refused[] = {{ZORKpx::LengthType, std::nan("")}, {ZORKpx::RealType, HUGE_VAL}, {ZORKpx::IntegerType, 1e30}};
  for (const auto& parameter : refused) {
    SCOPED_TRACE(parameter.type);
    EXPECT_FALSE(point.AddParameter("Allowance", parameter.type, parameter.value));
    // Comparing the pointer shows that the old parameter wasn't removed and made again. A refused
    // type change has to fail before it touches what is there.
    EXPECT_EQ(point.Parameter("Allowance"), pAllowance);
    EXPECT_FALSE(point.AddParameter("Fresh", parameter.type, parameter.value));
    EXPECT_FALSE(point.GetAttrKey("Fresh"));
    EXPECT_EQ(Describe(), before);
  }
  EXPECT_EQ(pAllowance->AsReal(), 0.05);
}

TEST_F(FeatureModel, ShapesAreComputedFromTheirInputs)
{
  // 0.1 m is 100 mm, so the point lies 100 past the one at 250.
  const ZORIKpxParm_var length = ZORIKpxParmFactory_var(container)->CreateLength("Length", 0.1);
  const ZORISpecObject_var onCurve = factory->CreatePointOnCurve(curve, PointOf(curve, 2), length);
  EXPECT_TRUE(IsNear(PositionOf(onCurve), ZORMathPoint(350, 0, 0)));
  const ZORISpecObject_var plane = Plane(container, ZORMathPlane({0, 0, 40}, ZORMathVector(0, 0, 1)));
  EXPECT_TRUE(IsNear(PositionOf(factory->CreateProject(onCurve, plane)), ZORMathPoint(350, 0, 40)));
  // The line gives just a direction: its length of 5 has no part in the 100 mm shift.
  const ZORIGSMDirection_var sideways = factory->CreateDirection(Line(container, {0, 0, 0}, {0, 5, 0}));
  const ZORISpecObject_var moved = factory->CreateTranslate(onCurve, sideways, length);
  EXPECT_TRUE(IsNear(PositionOf(moved), ZORMathPoint(350, 100, 0)));

  const auto branch = ZORFeatureContainer::Of(container)->Create<ZORLineAngle>(nullptr);
  branch->Define(curve, onCurve, moved, ZORPI / 6, 50);
  // 100 mm along a line at 30 degrees from (350, 0, 0): x grows by 100 * cos 30 = 50 * sqrt(3), y
  // by 100 * sin 30 = 50.
  EXPECT_TRUE(IsNear(PositionOf(factory->CreatePointOnCurve(branch, nullptr, length)),
                     ZORMathPoint(350 + 50 * std::sqrt(3.0), 50, 0)));
}

} // namespace
