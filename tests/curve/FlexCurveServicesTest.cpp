/*
 * Exercises the flexible curve services and the attribute, object and geometry access interfaces
 * that work on the same curve. The fixture places an old-style curve inside a pipe product turned
 * by 90 degrees; tests write through one interface and often read through another, or straight
 * from the feature's parameters. Much of the checking concerns calls that fail: which code they
 * return, what they leave as it was and what they mark as out of date.
 */
#include "GeometryTest.h"
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORBuilderFeatures.h"
#include "ZORFault.h"
#include "ZORFeatureContainer.h"
#include "ZORIFluCoreAttribute.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluFlexCurveServices.h"
#include "ZORIFluGeomAttributesAccess.h"
#include "ZORIRepresentation.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORUndo.h"

#include <functional>

using namespace builder;
using namespace ZORFlexCurveNames;

namespace {

// Members are built in declaration order: the pipe under the root, the container from the pipe,
// the curve in the container, then the interfaces taken from the curve.
class FlexCurveServices : public HostTest {
protected:
  using LegacyData = std::tuple<int, int, double, double>;

  // The services pointer is filled here, after the other members, so their initialisers can't use
  // it.
  FlexCurveServices() { Check(ZORInstantiateComponent("ZOREFluFlexCurveServices", services), "services"); }

  LegacyData LegacyDataOf(const ZORISpecObject_var& ispCurve) const
  {
    LegacyData data;
    // The names are bound by reference to the tuple's elements, so the service writes straight
    // into the result.
    auto& [accuracy, flexIndex, temperature, pressure] = data;
    EXPECT_OK(services->GetQ9FLEXCurveData(ispCurve, accuracy, flexIndex, temperature, pressure));
    return data;
  }

  Occurrence root = Root();
  // The quarter turn about z makes local and product directions differ: local x becomes y when a
  // direction is read through the pipe.
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose",
                            ZORMathTransformation(ZORPI / 2, ZORMathLine({}, ZORMathVector(0, 0, 1))));
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}, {2500, 0, 0}}, CurveAge::Old);
  ZORIFluGeomAttributesAccess_var access = curve;
  ZOROmxQIPtr<ZORIFluCoreAttribute> attributes = curve;
  ZORIKpxParmFactory_var values = ZORKpxGlobalFunctions::GetVolatileFactory();
  ZOROmxSR<ZORIFluFlexCurveServices> services;
};

TEST_F(FlexCurveServices, AnOldCurveTakesItsDataFromTheMaterialUntilTheSecondAlgorithmGivesItAnAccuracy)
{
  ZORFeature::Of(curve)->AddParameter(FlexIndex, ZORKpx::IntegerType, 4);
  SetAttribute(pipe, "V_MaterialName", "VQ_FLEX_Index5");
  // The index is the 5 of the material name, although the curve has a parameter of its own that
  // says 4.
  EXPECT_EQ(LegacyDataOf(curve), LegacyData(4, 5, 273, 0));

  EXPECT_TRUE(access->IsReadOnly(Length));
  ASSERT_OK(access->SetValue(values->CreateString("", LengthMethod), BuildMethod));
  // Switching to the length method fills Length with the curve's present length, 2500 mm or 2.5 m,
  // so the switch alone doesn't change the shape. The read-only flag moves from Length to Slack at
  // the same time.
  EXPECT_NEAR(ParameterOf(curve, Length)->AsReal(), 2.5, 1e-9);
  EXPECT_TRUE(access->IsReadOnly(Slack));
  EXPECT_FALSE(access->IsReadOnly(Length));

  ASSERT_OK(access->SetValue(values->CreateInteger("", 2), BuildAlgorithm));
  // Choosing algorithm 2 has added an accuracy of 3 to the curve. From then on the index comes
  // from the curve's own parameter, 4, and not from the material.
  EXPECT_EQ(LegacyDataOf(curve), LegacyData(3, 4, 273, 0));
  ZOROmxSR<ZORIKpxParm> added;
  ASSERT_OK(attributes->GetKnowledgeAttribute(Accuracy, added));
  EXPECT_EQ(added->AsInteger(), 3);
}

TEST_F(FlexCurveServices, TemperatureAndPressureAreKeptOnTheProduct)
{
  ASSERT_OK(services->SetQ9FLEXCurveData(curve, 5, 2, 300, 1.5));
  // Accuracy, temperature and pressure read back as written, but the index written as 2 reads as
  // 3.
  EXPECT_EQ(LegacyDataOf(curve), LegacyData(5, 3, 300, 1.5));
  EXPECT_EQ(AttributeText(pipe, "V_OperatingTemperature"), "300");
}

TEST_F(FlexCurveServices, AFailedAccuracyWriteOrTangentIsReported)
{
  ZORFault::FailCall("ZORYraSpecServices::SetSpecAttr", 1, E_ACCESSDENIED);
  // The code of the failed inner write must reach the caller unchanged, and not as a general
  // failure.
  EXPECT_HR(services->SetQ9FLEXCurveData(curve, 5, 2, 300, 1), E_ACCESSDENIED);
  ZORMathDirection direction;
  // An exception from the geometry layer must end as a result code at the service's boundary.
  ZORFault::ThrowAtCall("ZORYraGeometryServices::GetTangentAtPoint");
  EXPECT_HR(services->GetAlignmentDirection(nullptr, curve, 1, direction), E_FAIL);
}

TEST_F(FlexCurveServices, AnAccuracyTheByteCannotHoldIsRefusedOnEveryPathAndWritesNothing)
{
  // Three ways to write the same accuracy: by its own setter, together with the product data, and
  // through the attribute access interface. Each must hold to the range 0 to 255.
  const std::function<HRESULT(const ZORISpecObject_var&, int)> writers[] = {
      [&](const ZORISpecObject_var& ispCurve, int iValue) {
        return services->SetFlexCrvAccuracyAttr(ispCurve, Accuracy, iValue);
      },
      [&](const ZORISpecObject_var& ispCurve, int iValue) {
        return services->SetQ9FLEXCurveData(ispCurve, iValue, 2, 310, 1.5);
      },
      [&](const ZORISpecObject_var& ispCurve, int iValue) {
        return ZORIFluGeomAttributesAccess_var(ispCurve)->SetValue(values->CreateInteger("", iValue), Accuracy);
      },
  };
  for (const auto& write : writers) {
    // The pointer difference is the writer's index, which a failure message then shows.
    SCOPED_TRACE(&write - writers);
    // A curve that lacks the attribute, where it would be made of one byte, and one that has it.
    for (const CurveAge age : {CurveAge::Old, CurveAge::Current}) {
      const ZORISpecObject_var made = FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}}, age);
      // Starts from an up-to-date curve, so that the check after a refusal can show that the curve
      // wasn't even marked.
      made->Update();
      // Read afresh for each curve, because an accepted write through SetQ9FLEXCurveData changes
      // the product's temperature to 310.
      const ZORUnicodeString uTemperature = AttributeText(pipe, "V_OperatingTemperature");
      // Cut down to a byte, these would pass as valid values: -1 as 255, 256 as 0 and 300 as 44.
      // The range must be tested before the value is narrowed.
      for (const int value : {-1, 256, 300}) {
        EXPECT_HR(write(made, value), E_INVALIDARG);
        if (age == CurveAge::Old)
          EXPECT_FALSE(HasParameter(made, Accuracy));
        else
          EXPECT_EQ(ParameterOf(made, Accuracy)->AsInteger(), 3);
        EXPECT_TRUE(made->IsUpToDate());
        EXPECT_EQ(AttributeText(pipe, "V_OperatingTemperature"), uTemperature);
      }
      // Both ends of the range are accepted. On the old curve the first write also creates the
      // attribute, so this loop has to follow the refusals.
      for (const int value : {255, 0}) {
        ASSERT_OK(write(made, value));
        EXPECT_EQ(ParameterOf(made, Accuracy)->AsInteger(), value);
      }
    }
  }

  // Writing the attribute by its name holds to the same rule once the byte is there.
  const ZORISpecObject_var old = FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}}, CurveAge::Old);
  ASSERT_OK(services->SetFlexCrvAccuracyAttr(old, Accuracy, 7));
  EXPECT_HR(services->SetFlexCurveAttr(old, Accuracy, 300), E_INVALIDARG);
  EXPECT_EQ(ParameterOf(old, Accuracy)->AsInteger(), 7);
}

TEST_F(FlexCurveServices, AMissingFlexIndexIsNotCreatedButMarksTheCurve)
{
  // Although the write fails and no parameter appears, the curve is out of date afterwards.
  // Callers can't take a failure code to mean that nothing was marked.
  EXPECT_HR(access->SetValue(values->CreateInteger("", 5), FlexIndex), E_FAIL);
  EXPECT_FALSE(HasParameter(curve, FlexIndex));
  EXPECT_HR(ZOROmxQIPtr<ZORIFluCoreObject>(curve)->IsUpToDate(), S_FALSE);
}

TEST_F(FlexCurveServices, ReadingLoadsTheRepresentationForEditing)
{
  ASSERT_OK(ZOROmxQIPtr<PLMIRepresentationLoadMode>(ZORFeatureContainer::Of(container)->GetOwner())
                ->SetLoadMode(ZORLoadMode::Browse));
  // Asking whether the geometry is loaded doesn't load it; asking for the emitter of an attribute
  // does.
  EXPECT_FALSE(access->IsGeometryLoaded());
  EXPECT_EQ(access->GetEventEmitter(Slack), ParameterOf(curve, Slack));
  EXPECT_TRUE(access->IsGeometryLoaded());
  EXPECT_EQ(access->GetNlsNameOfAttribute(Slack), "Slack");
  // A name without a translation comes back as it is.
  EXPECT_EQ(access->GetNlsNameOfAttribute("Other"), "Other");
}

TEST_F(FlexCurveServices, ANewCurveJoinsARoute)
{
  ZOROmxSR<ZORISpecObject> made;
  ASSERT_OK(services->CreateFlexCurve(ZORIPrtPart_var(ZORIPrtContainer_var(container)->GetPart()), made.Out()));
  EXPECT_EQ(ParameterOf(made, BuildAlgorithm)->AsInteger(), 1);
  short version = 0;
  EXPECT_OK(services->GetVersionOfFlexCurve(made, version));
  EXPECT_EQ(version, 1);

  // A curve without points is made just for the route that holds it.
  const ZORISpecObject_var route = FlexCurve(container, {})->GetFather();
  // The target must be a route; a curve is refused, and made can still be placed afterwards.
  EXPECT_HR(services->SetFlexCurve(curve, made), E_FAIL);
  ASSERT_OK(services->SetFlexCurve(route, made));
  EXPECT_EQ(made->GetFather(), route);
}

TEST_F(FlexCurveServices, ACopyKeepsTheShapeButNeitherAlgorithmNorLocalInformation)
{
  const ZORIGSMSpline_var spline = curve;
  // (-4, -3, 0) inverted is (4, 3, 0), which has length 5. The copy must therefore show (0.8, 0.6,
  // 0).
  spline->SetDirection(2, Direction(container, {-4, -3, 0}));
  spline->InvertDirection(2);
  // 3.0 m is longer than the straight 2.5 m, so the copy's length shows that method and target
  // came along.
  ASSERT_OK(services->SetFlexCurveData(curve, LengthMethod, 3.0, 0.01));
  ASSERT_OK(services->SetFlexibleAlgoBuild(curve, 2));
  ASSERT_OK(services->SetFlexPointAttr(PointOf(curve, 1), "LocalLength", 1200));
  curve->Update();

  ZOROmxSR<ZORISpecObject> copy;
  ASSERT_OK(services->CopyFlexCurve(curve, copy.Out()));
  EXPECT_EQ(services->GetFlexibleAlgoBuild(copy), 1);
  EXPECT_NEAR(ParameterOf(copy, LengthOut)->AsReal(), 3.0, 1e-5);
  // The copy has points of its own, so moving them leaves the source curve alone.
  EXPECT_NE(PointOf(copy, 2), PointOf(curve, 2));
  ZORMathDirection direction;
  ASSERT_OK(services->GetAlignmentDirection(nullptr, copy, 2, direction));
  EXPECT_TRUE(IsNear(direction, ZORMathVector(0.8, 0.6, 0)));
  ZORUnicodeString type;
  double length = -1;
  ASSERT_OK(services->GetFlexPointAttr(PointOf(copy, 1), type, length));
  // The source point holds LocalLength 1200; the copy's point is back to a slack of 0.
  EXPECT_EQ(type, "LocalSlack");
  EXPECT_EQ(length, 0);
}

TEST_F(FlexCurveServices, PointDataIsWrittenOnce)
{
  const ZORISpecObject_var point = PointOf(curve, 1);
  double length = 0;
  // Before the first write the point has no slack data, which is reported as S_FALSE and not as an
  // error.
  EXPECT_HR(access->GetValueAtPoint(length, point, "LocalSlack"), S_FALSE);
  ASSERT_OK(access->SetValueAtPoint(120, point, "LocalSlack"));
  // Clears the mark left by the first write. Without this the check below couldn't tell that the
  // refused second write marks the point as well.
  curve->Update();
  EXPECT_HR(access->SetValueAtPoint(7, point, "LocalSlack"), E_FAIL);
  EXPECT_FALSE(point->IsUpToDate());
  // Length belongs to the curve and can't be read at a point.
  EXPECT_HR(access->GetValueAtPoint(length, point, Length), E_FAIL);
  ASSERT_OK(access->GetValueAtPoint(length, point, "LocalSlack"));
  EXPECT_EQ(length, 120);
}

TEST_F(FlexCurveServices, AValueThatIsNotFiniteIsRefusedBeforeAnythingIsWritten)
{
  // Known finite values are stored first, so that a partial write has something to disturb.
  ASSERT_OK(services->SetFlexCurveData(curve, SlackMethod, 5.0, 0.02));
  ASSERT_OK(services->SetQ9FLEXCurveData(curve, 5, 2, 300, 1.5));
  const ZORISpecObject_var point = PointOf(curve, 1);
  const auto curveData = [&] {
    std::string data;
    for (const char* name : {BuildMethod, Slack, Length, MinBendRadius})
      data += std::string(ParameterOf(curve, name)->AsString().ConvertToChar()) + " ";
    return data;
  };
  // The result code is part of the text, so data that newly appears on the point would show even
  // with an empty type.
  const auto pointData = [&] {
    ZORUnicodeString type;
    double length = 0;
    return std::to_string(services->GetFlexPointAttr(point, type, length)) + " " + type.ConvertToChar();
  };
  // Each entry pairs a write that takes one bad number with a reader of the state it could damage.
  // Some of the other arguments differ from what is stored, such as accuracy 6 against 5 and
  // pressure 2.0 against 1.5, so writing them before the bad one is checked would show.
  const struct {
    const char* what;
    std::function<HRESULT(double)> write;
    std::function<std::string()> state;
  } writes[] = {
      {"a curve's length", [&](double iValue) { return services->SetFlexCurveData(curve, LengthMethod, iValue, 0.02); },
       curveData},
      {"a curve's slack", [&](double iValue) { return services->SetFlexCurveData(curve, SlackMethod, iValue, 0.02); },
       curveData},
      {"a curve's bend radius",
       [&](double iValue) { return services->SetFlexCurveData(curve, LengthMethod, 3.0, iValue); }, curveData},
      {"a point's slack", [&](double iValue) { return services->SetFlexPointAttr(point, "LocalSlack", iValue); },
       pointData},
      {"a product's temperature", [&](double iValue) { return services->SetQ9FLEXCurveData(curve, 6, 1, iValue, 2.0); },
       [&] { return testing::PrintToString(LegacyDataOf(curve)); }},
      {"a product's pressure", [&](double iValue) { return services->SetQ9FLEXCurveData(curve, 6, 1, 310, iValue); },
       [&] { return testing::PrintToString(LegacyDataOf(curve)); }},
      {"a point's slack through the curve",
       [&](double iValue) { return access->SetValueAtPoint(iValue, point, "LocalSlack"); }, pointData},
  };
  for (const auto& write : writes)
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      SCOPED_TRACE(std::string(write.what) + " " + std::to_string(bad));
      // Taken anew for each value, so a failure points to the write that caused it.
      const std::string before = write.state();
      EXPECT_HR(write.write(bad), E_INVALIDARG);
      EXPECT_EQ(write.state(), before);
    }
  // Only what is written counts: method "Bend" takes no separate bend radius.
  EXPECT_OK(services->SetFlexCurveData(curve, BendMethod, 0.3, std::nan("")));
}

TEST_F(FlexCurveServices, DirectionsAreReadOrRemovedAndOnlyABentCurveHasABendRadius)
{
  ZORMathDirection direction;
  ASSERT_OK(services->GetAlignmentDirection(pipe, curve, 1, direction));
  // The alignment direction at the start faces out of the curve, along local -x, and the pipe's
  // quarter turn makes that -y.
  EXPECT_TRUE(IsNear(direction, ZORMathVector(0, -1, 0)));
  EXPECT_HR(services->GetAlignmentDirection(pipe, curve, 4, direction), E_FAIL);
  double radius = 0;
  EXPECT_HR(services->ComputeMinimumBendRadius(curve, radius), E_FAIL);
  // A straight curve has no bend: the call fails, yet it still sets the radius to a very large
  // number.
  EXPECT_EQ(radius, 1e12);

  const ZORISpecObject_var quarter = FlexCurve(container, {{250, 0, 0}, {0, 250, 0}});
  // With these tangents the curve follows a quarter circle about the origin with a radius of 250
  // mm, so 0.25 m is expected. The length 3 of the direction vectors has no influence. The
  // tolerance allows for a curve that isn't an exact arc.
  ZORIGSMSpline_var(quarter)->SetDirection(1, Direction(container, {0, 3, 0}));
  ZORIGSMSpline_var(quarter)->SetDirection(2, Direction(container, {-3, 0, 0}));
  quarter->Update();
  ASSERT_OK(services->ComputeMinimumBendRadius(quarter, radius));
  EXPECT_NEAR(radius, 0.25, 0.005);
  ASSERT_OK(services->RemoveTangentDirection(quarter, 2));
  ASSERT_OK(services->GetTangentDirection(quarter, 1, direction));
  // Position 2 has no direction any more. The call still succeeds but leaves the variable alone,
  // so the (0, 1, 0) checked next is the one read at position 1.
  ASSERT_OK(services->GetTangentDirection(quarter, 2, direction));
  EXPECT_TRUE(IsNear(direction, ZORMathVector(0, 1, 0)));
}

TEST_F(FlexCurveServices, TheBuildStatusTellsAnErrorFromAWarning)
{
  const ZOROmxQIPtr<ZORIFluCoreObject> object(curve);
  // Starts at 1 so that the 0 expected after the failed build must have been written by the
  // service.
  unsigned char succeeded = 1;
  PspFluFlexCurveAlgoError error{};
  // 0.9 m can't span end points that are 2.5 m apart, so the update throws and the status is a
  // failure with code 1.
  services->SetFlexCurveData(curve, LengthMethod, 0.9, 0);
  EXPECT_THROW(object->Update(), ZORMfErrUpdate);
  ASSERT_OK(services->GetFlexAlgoBuildErrorStatus(curve, succeeded, error));
  EXPECT_EQ(std::pair(int{succeeded}, int{error}), std::pair(0, 1));

  // 3.0 m can be reached, but not with a bend radius of 50. The curve is still built, and the
  // status is a success with code 101.
  services->SetFlexCurveData(curve, LengthMethod, 3.0, 50.0);
  ASSERT_OK(object->Update());
  ASSERT_OK(services->GetFlexAlgoBuildErrorStatus(curve, succeeded, error));
  EXPECT_EQ(std::pair(int{succeeded}, int{error}), std::pair(1, 101));
}

TEST_F(FlexCurveServices, AnExternalListKeepsItsOrderAndStopsAtAnEmptyValue)
{
  const auto target = [&](int iPoint) {
    return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, PointOf(curve, iPoint));
  };
  ASSERT_OK(attributes->AddExternalFeatureToList(Obstacles, 1, target(1)));
  ASSERT_OK(attributes->AddExternalFeatureToList(Obstacles, 2, target(2)));
  // Positions count from 1 and an insertion pushes later entries back: 1, then 1 2, then 3 1 2.
  ASSERT_OK(attributes->AddExternalFeatureToList(Obstacles, 1, target(3)));
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> list;
  ASSERT_OK(attributes->GetExternalFeatureList(Obstacles, list));
  ZORListValZORBaseUnknown_var targets;
  for (const auto& descriptor : list) targets.Append(descriptor->GetTarget());
  EXPECT_EQ(targets, (ZORListValZORBaseUnknown_var{PointOf(curve, 3), PointOf(curve, 1), PointOf(curve, 2)}));

  // This is a copy of the stored list, so the change takes effect only through SetExternals. Its
  // index counts from 0, which makes the second entry the empty one.
  auto stored = ZORFeature::Of(curve)->FindAttribute(Obstacles)->externals;
  stored[1] = nullptr;
  ZORFeature::Of(curve)->SetExternals(Obstacles, stored);
  EXPECT_HR(attributes->GetExternalFeatureList(Obstacles, list), S_FALSE);
  // The call appends to the list it is given: the three entries from before, plus the one that
  // precedes the empty value.
  EXPECT_EQ(list.Size(), 4);
  EXPECT_HR(attributes->GetExternalFeatureList(Slack, list), E_INVALIDARG);
  EXPECT_TRUE(Traced("ZORFmAttributeAndValueKind::ZORFmKind_external != TypeOfAttribute"));
}

TEST_F(FlexCurveServices, AResetDependsOnTheAttribute)
{
  ZORFeature::Of(curve)->Declare("Guide", ZORFmKind_external);
  ASSERT_OK(attributes->SetExternalFeature("Guide", PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe)));
  ZOROmxSR<PLMIOmbVirtualObjectDescriptor> guide, none;
  // Shows that the attribute holds a target before the reset; otherwise the S_FALSE after it would
  // prove nothing.
  EXPECT_OK(attributes->GetExternalFeature("Guide", guide));

  // Three outcomes: S_OK where the value is taken away, S_FALSE for the build method, which keeps
  // a value, and E_INVALIDARG for the computed length and for an unknown name.
  const std::pair<const char*, HRESULT> cases[] = {
      {"Guide", S_OK},        {Obstacles, S_OK},         {CustomCurve, S_OK},    {Slack, S_OK},
      {BuildMethod, S_FALSE}, {LengthOut, E_INVALIDARG}, {"Other", E_INVALIDARG}};
  for (const auto& [name, result] : cases) EXPECT_HR(attributes->UnsetAttribute(name), result) << name;
  EXPECT_HR(attributes->GetExternalFeature("Guide", none), S_FALSE);
  ZOROmxSR<ZORIKpxParm> copy;
  // Slack was unset just above, so there is no value to copy. The build method still has one and
  // can be copied.
  EXPECT_HR(ZORIFluCoreAttribute::CreateVolatileCopy(ParameterOf(curve, Slack), "Copy", copy), E_FAIL);
  ASSERT_OK(ZORIFluCoreAttribute::CreateVolatileCopy(ParameterOf(curve, BuildMethod), "Copy", copy));
  EXPECT_EQ(copy->AsString(), SlackMethod);
}

TEST_F(FlexCurveServices, DeletionStopsAtTheFirstFailure)
{
  ZOROmxIter<ZORBaseUnknown> points;
  const ZOROmxQIPtr<ZORIFluCoreObject> sweep(curve->GetFather());
  ASSERT_OK(sweep->GetMecModChildren(ZORIGSMPoint::ClassName(), points));
  ASSERT_EQ(points.Size(), 3);
  // No match gives S_FALSE and leaves the iterator as it was; the three points in it are used
  // below.
  EXPECT_HR(sweep->GetMecModChildren("AxisSystem", points), S_FALSE);

  const ZORBaseUnknown_var part = ZORIPrtContainer_var(container)->GetPart();
  // The part can't be deleted, and the list is worked through in order: the first point is gone,
  // the one after the part is untouched.
  EXPECT_HR(ZORIFluCoreObject::DeleteFeature({points[1], part, points[2]}), E_ACCESSDENIED);
  // The first entry is already deleted, so the call stops there and doesn't reach the second
  // point.
  EXPECT_HR(ZORIFluCoreObject::DeleteFeature({points[1], points[2]}), E_INVALIDARG);
  EXPECT_TRUE(points[1]->IsNull());
  EXPECT_FALSE(points[2]->IsNull());

  // What comes before the entry that is no feature is deleted, what comes after it is left; a cancelled command
  // takes the deletion back.
  const std::string before = Describe();
  {
    ZORUndoCommand command;
    EXPECT_HR(ZORIFluCoreObject::DeleteFeature({points[2], points[1], points[3]}), E_INVALIDARG);
    EXPECT_TRUE(points[2]->IsNull());
    EXPECT_FALSE(points[3]->IsNull());
    command.Cancel();
  }
  EXPECT_EQ(Describe(), before);
  // After the cancel the old handle to the second point is valid again, so it can be deleted a
  // second time.
  EXPECT_OK(ZORIFluCoreObject::DeleteFeature({points[2], points[3]}));
  EXPECT_TRUE(points[2]->IsNull() && points[3]->IsNull());
}

} // namespace
