/*
 * Edits the routing elements of a branch and checks both sides of the result: the elements that
 * the branch lists and the points that its spline holds. The fixture places a hose and a tank in
 * one assembly; records describe what to insert, and the branch turns them into routing elements,
 * importing the tank's points into the hose. InitializeLegacy has to run on a branch before it is
 * edited. Refused edits are checked for leaving the points in place, or for being restored by the
 * cancel of their command. Later fixtures add five ready-made elements, or a duct whose surface is
 * met by a line.
 */
#include "EditTest.h"
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderObstacles.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORFeature.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORImport.h"
#include "ZORUndo.h"
#include "ZORYraLifeCycleServices.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

using namespace builder;

namespace {

// Counts what the call left in the list; its result code is not looked at.
int SizeOf(const ZORIEbmRoutingElement* ipRoutingElement)
{
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ipRoutingElement->GetControlPoints(lControlPoints);
  return lControlPoints.Size();
}

/// A hose in an assembly beside a tank whose points it passes through. Its curve starts without points.
class BranchEdit : public HostTest {
protected:
  // S_FALSE is the answer for a curve without points. It is a success code too, so the exact value
  // is compared.
  void SetUp() override { ASSERT_HR(branch->InitializeLegacy(), S_FALSE); }

  /// A point of the tank, at that abscissa in the hose's frame.
  ZORISpecObject_var TankPoint(double idX) { return Point(tankContainer, {idX - 2000, 0, 0}); }

  /// A record of points of the tank.
  ZOROmxSR<ZOREbmProxyREPoint> PointsRecord(const std::vector<ZORISpecObject_var>& ilPoints)
  {
    // The fields carry the curve within the hose as context, the place for which the tank's points
    // are meant.
    ZOREbmFields::Point fields{Context()};
    for (const ZORISpecObject_var& spPoint : ilPoints)
      fields.points.Append(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(tank, spPoint));
    return ZOREbmNewProxy<ZOREbmProxyREPoint>(fields);
  }

  Descriptor Context() const { return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, curve); }

  RoutingElement AddAfter(ZOREbmProxyRECommon* ipRecord, ZORIEbmRoutingElement* ipReference)
  {
    RoutingElement srAdded;
    // An ASSERT macro returns without a value, which a function with a result does not allow, so a
    // failure here is recorded and the test goes on.
    EXPECT_OK(branch->AddRoutingElementAfter(ipRecord, ipReference, srAdded));
    return srAdded;
  }

  ZOROmxList<ZORIEbmRoutingElement> RoutingElements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    branch->GetRoutingElements(lElements);
    return lElements;
  }

  /// The abscissae of the spline's points, in order.
  std::vector<double> Abscissae() const
  {
    std::vector<double> lX;
    int n = 0;
    ZORIGSMSpline_var(curve)->GetSize(n);
    // Spline points are numbered from 1.
    for (int i = 1; i <= n; ++i) lX.push_back(PositionOf(PointOf(curve, i)).GetX());
    return lX;
  }

  // Members are initialised in the order of their declaration, and each one here uses those above
  // it: products need the root, containers need products, the curve needs its container and the
  // branch needs the curve. Keep this order.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  // The tank stands 2000 along x from the hose. The abscissa 100 in the hose is therefore -1900 in
  // the tank, and an import that ignored the placement would show up in Abscissae().
  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({2000, 0, 0}));
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORBaseUnknown_var tankContainer = ContainerOf(tank);
  ZORISpecObject_var curve = FlexCurve(container, {});
  Branch branch{curve};
};

/// Five routing elements of imported points: 1, 2, 1, 3 and 1 points, at the abscissae 100 to 800.
class FivePoints : public BranchEdit {
protected:
  void SetUp() override
  {
    // The base prepares the branch, so it has to run before the first insertion.
    BranchEdit::SetUp();
    int x = 100;
    // A null reference is accepted only while the branch has no routing element. From the second
    // one on, each is added after the one before it.
    ZORIEbmRoutingElement* pReference = nullptr;
    for (const int size : {1, 2, 1, 3, 1}) {
      std::vector<ZORISpecObject_var> lPoints;
      // The abscissa runs on from one element to the next: 100, then 200 and 300, then 400, then
      // 500 to 700, then 800.
      for (int i = 0; i < size; ++i, x += 100) {
        lPoints.push_back(TankPoint(x));
        sources.push_back(lPoints.back());
      }
      elements.push_back(AddAfter(PointsRecord(lPoints), pReference));
      pReference = elements.back();
    }
    // Kept before any edit shifts the numbering. imports[k] is spline point k + 1, so elements[1]
    // owns imports 1 and 2, and elements[3] owns imports 4 to 6.
    for (int i = 1; i <= 8; ++i) imports.push_back(PointOf(curve, i));
  }

  // The tank's own points, which the edits must leave alone; the imports are their counterparts on
  // the spline.
  std::vector<ZORISpecObject_var> sources;
  std::vector<RoutingElement> elements;
  std::vector<ZORISpecObject_var> imports;
};

TEST_F(FivePoints, RoutingElementsOfPointsFollowOneAnotherAlongTheSpline)
{
  EXPECT_EQ(Abscissae(), std::vector<double>({100, 200, 300, 400, 500, 600, 700, 800}));
  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElements();
  ASSERT_EQ(lElements.Size(), 5);
  for (int i = 1; i <= 5; ++i) {
    // The list counts from 1 and the vector from 0.
    EXPECT_TRUE(ZORComCmp(lElements[i], elements[i - 1]));
    EXPECT_EQ(TypeOf(lElements[i]), REType::Point);
  }
  for (const ZORISpecObject_var& spImport : imports) EXPECT_TRUE(ZORImportContextOf(spImport));
}

TEST_F(FivePoints, AFreePointGoesBeforeOrAfterItsReference)
{
  struct Case {
    bool after;
    int position;
  };
  // elements[3] holds spline points 5 to 7, so a point put before it becomes number 5 and one put
  // after it number 8.
  for (const Case c : {Case{false, 5}, Case{true, 8}}) {
    SCOPED_TRACE(c.after);
    // All the imported points lie at the ordinate 0, so 50 identifies the free point.
    const auto srMath = ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 50, 0});
    RoutingElement srAdded;
    if (c.after)
      ASSERT_OK(branch->AddRoutingElementAfter(srMath, elements[3], srAdded));
    else
      ASSERT_OK(branch->AddRoutingElementBefore(srMath, elements[3], srAdded));
    EXPECT_EQ(TypeOf(srAdded), REType::MathPoint);
    EXPECT_EQ(PositionOf(PointOf(curve, c.position)).GetY(), 50);
    EXPECT_TRUE(
        ZORComCmp(ZOROmxQIPtr<ZORIFluRoutePointInternal>(PointOf(curve, c.position))->GetRoutingElement(), srAdded));
    // Brings the branch back to eight points for the next case. The caller's pointer is not
    // cleared by the removal.
    ASSERT_OK(branch->RemoveRoutingElement(srAdded));
    EXPECT_TRUE(srAdded);
    EXPECT_EQ(Abscissae().size(), 8u);
  }
}

TEST_F(FivePoints, RemovalTakesTheirPointsOffAndDeletesTheirImports)
{
  // The two are listed against their order on the branch, which must not matter. They hold 3 + 2 =
  // 5 points, and the caller's list keeps its two entries.
  ZOROmxList<ZORIEbmRoutingElement> lToRemove{elements[3], elements[1]};
  ASSERT_OK(branch->RemoveRoutingElements(lToRemove));
  EXPECT_EQ(lToRemove.Size(), 2);
  EXPECT_EQ(Abscissae(), std::vector<double>({100, 400, 800}));
  int deleted = 0;
  // The handles outlive the features, and IsNull tells which of them were deleted.
  for (const ZORISpecObject_var& spImport : imports) deleted += spImport->IsNull();
  EXPECT_EQ(deleted, 5);
  for (const int kept : {0, 3, 7}) EXPECT_FALSE(imports[kept]->IsNull());
  // The tank's own points are not touched.
  for (const ZORISpecObject_var& spSource : sources) EXPECT_FALSE(spSource->IsNull());
  EXPECT_EQ(RoutingElements().Size(), 3);
}

TEST_F(FivePoints, AForeignOrRepeatedRoutingElementIsRefusedBeforeAnyChange)
{
  const ZORISpecObject_var otherCurve = FlexCurve(container, {{0, 0, 0}, {10, 0, 0}});
  const Branch other(otherCurve);
  // The second curve has points from the start, and its branch makes routing elements of them, so
  // there is a foreign one to offer.
  ASSERT_OK(other->InitializeLegacy());
  ZOROmxList<ZORIEbmRoutingElement> lOther;
  ASSERT_OK(other->GetRoutingElements(lOther));

  // In the first list a valid element comes before the foreign one. An edit that checked as it
  // went would already have removed it, so the whole list has to be checked first. A repeated
  // element and an empty list are refused in the same way.
  for (ZOROmxList<ZORIEbmRoutingElement> lToRemove :
       {ZOROmxList<ZORIEbmRoutingElement>{elements[0], lOther[1]},
        ZOROmxList<ZORIEbmRoutingElement>{elements[3], elements[3]}, ZOROmxList<ZORIEbmRoutingElement>{}}) {
    EXPECT_HR(branch->RemoveRoutingElements(lToRemove), E_INVALIDARG);
    EXPECT_EQ(Abscissae().size(), 8u);
  }
  for (const ZORISpecObject_var& spImport : imports) EXPECT_FALSE(spImport->IsNull());
}

TEST_F(FivePoints, AReferenceMustBeOnTheBranch)
{
  const auto srMath = ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 50, 0});
  RoutingElement srAdded;
  EXPECT_HR(branch->AddRoutingElementAfter(srMath, nullptr, srAdded), E_INVALIDARG);
  EXPECT_TRUE(Traced("!bIsREValid", "ZORPspBranchEdit::AddRoutingElement"));
  // This reference is good, but the record was never initialised, and that alone is enough for a
  // refusal.
  EXPECT_HR(branch->AddRoutingElementAfter(ZORNew<ZOREbmProxyREMathPoint>(), elements[0], srAdded), E_INVALIDARG);
  EXPECT_FALSE(srAdded);
  EXPECT_EQ(Abscissae().size(), 8u);
}

TEST_F(FivePoints, AReplacementWithARecordThatDescribesNothingRemovesNothing)
{
  // One record is of a known kind but holds no data; the other is the bare base, of no kind that
  // can be built.
  for (const ZOROmxSR<ZOREbmProxyCommon>& srRecord : {ZOROmxSR<ZOREbmProxyCommon>(ZORNew<ZOREbmProxyREMathPoint>()),
                                                      ZOROmxSR<ZOREbmProxyCommon>(ZORNew<ZOREbmProxyCommon>())}) {
    // The call takes the element by reference and puts the new one in its place, so a copy is
    // passed to keep elements[1] for comparison.
    RoutingElement srElement = elements[1];
    EXPECT_HR(branch->ReplaceRoutingElement(srElement, srRecord), E_INVALIDARG);
    EXPECT_TRUE(ZORComCmp(srElement, elements[1]));
    EXPECT_EQ(SizeOf(elements[1]), 2);
    EXPECT_EQ(Abscissae().size(), 8u);
  }
}

TEST_F(FivePoints, AReplacementTakesThePlaceOfTheOldRoutingElement)
{
  RoutingElement srElement = elements[0];
  // The new element takes first place, and the import that belonged to the old one is deleted with
  // it.
  ASSERT_OK(branch->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 50, 0})));
  EXPECT_EQ(TypeOf(srElement), REType::MathPoint);
  EXPECT_EQ(PositionOf(PointOf(curve, 1)).GetY(), 50);
  EXPECT_TRUE(ZORComCmp(RoutingElements().First(), srElement));
  EXPECT_TRUE(imports[0]->IsNull());
}

TEST_F(FivePoints, AFailedReplacementCancelledWithItsCommandLeavesTheModelAsItWas)
{
  // The old routing element goes before the new one is refused; the command's cancel brings it back.
  const std::string before = Describe();
  RoutingElement srElement = elements[1];
  std::size_t pointsLeft = 0;
  // The count is taken inside the command, before the failure cancels it. Six points are left
  // because the two of elements[1] are already gone; after the cancel all eight are back.
  EXPECT_HR(InCommand([&] {
              const HRESULT hr =
                  branch->ReplaceRoutingElement(srElement, ZOREbmNewProxy<ZOREbmProxyRETwoHolePorts>({}));
              pointsLeft = Abscissae().size();
              return hr;
            }),
            E_INVALIDARG);
  EXPECT_EQ(pointsLeft, 6u);
  EXPECT_EQ(Describe(), before);
  EXPECT_EQ(Abscissae(), std::vector<double>({100, 200, 300, 400, 500, 600, 700, 800}));
}

/// What a structural edit may change: the spline's points, the routing elements as the branch lists them with their
/// counts of points, and the imports still alive.
std::string StateOf(const ZORISpecObject* ipCurve, const ZORIEbmBranch& iBranch,
                    const std::vector<ZORISpecObject_var>& ilImports)
{
  std::ostringstream state;
  int n = 0;
  ZORIGSMSpline_var(ipCurve)->GetSize(n);
  for (int i = 1; i <= n; ++i) {
    const ZORMathPoint position = PositionOf(PointOf(ipCurve, i));
    state << position.GetX() << "," << position.GetY() << " ";
  }
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  // The result code is part of the text, so a listing that fails does not pass for an empty
  // branch.
  state << "| " << iBranch.GetRoutingElements(lElements) << ":";
  for (const RoutingElement& srElement : lElements) state << " " << SizeOf(srElement);
  state << " | imports";
  for (const ZORISpecObject_var& spImport : ilImports) state << " " << !spImport->IsNull();
  return state.str();
}

/// Each edit, run in a command with each query of the plug-in refused in turn: a failure, once cancelled, leaves the
/// branch as it was, and a success leaves it as the edit without a refusal does.
TEST_F(FivePoints, AnEditWithARefusedQueryFailsOrDoesWhatItDoesWithout)
{
  const auto mathPoint = [] { return ZOREbmNewProxy<ZOREbmProxyREMathPoint>({0, 50, 0}); };
  const auto add = [&](int iReference, bool iAfter) {
    // The index and the side are copied because they are parameters of a call that has returned by
    // the time the edit runs. A capture by reference would dangle.
    return [=, this] {
      RoutingElement srAdded;
      return iAfter ? branch->AddRoutingElementAfter(mathPoint(), elements[iReference], srAdded)
                    : branch->AddRoutingElementBefore(mathPoint(), elements[iReference], srAdded);
    };
  };
  struct Edit {
    const char* name;
    std::function<HRESULT()> run;
  };
  // The insertions aim at different halves of the spline, and each edit makes its record or list
  // afresh when it is run, since the sweep runs it many times.
  const std::vector<Edit> edits = {
      {"add before the last", add(4, false)},
      {"add after one of the first half", add(1, true)},
      {"add before one of the second half", add(3, false)},
      {"remove two",
       [&] {
         ZOROmxList<ZORIEbmRoutingElement> lToRemove{elements[3], elements[1]};
         return branch->RemoveRoutingElements(lToRemove);
       }},
      {"replace one",
       [&] {
         RoutingElement srElement = elements[2];
         return branch->ReplaceRoutingElement(srElement, mathPoint());
       }},
  };
  // The removal of imports skips what does not answer as a feature: an import whose query is refused reads so, and
  // stays, off the curve, with success. It is set aside, and the rest compared. One query is refused in a run: one
  // import at most.
  const auto setAsideImportsOffTheCurve = [&] {
    // Reads the points that are on the curve now, so that a live import missing from them can be
    // told apart.
    int n = 0;
    ZORIGSMSpline_var(curve)->GetSize(n);
    std::vector<ZORISpecObject_var> lOnTheCurve;
    for (int i = 1; i <= n; ++i) lOnTheCurve.push_back(PointOf(curve, i));
    ZOROmxSR<ZORIYraLifeCycleServices> srLifeCycle;
    ASSERT_OK(ZORYraServicesFactory::CreateZORIYraLifeCycleServices(srLifeCycle));
    int setAside = 0;
    for (const ZORISpecObject_var& spImport : imports) {
      if (!spImport->IsNull() && std::ranges::find(lOnTheCurve, spImport) == lOnTheCurve.end()) {
        // Within this lambda a failed ASSERT leaves only the lambda, not the test.
        ASSERT_OK(srLifeCycle->Delete(spImport));
        ++setAside;
      }
    }
    EXPECT_LE(setAside, 1) << "imports left off the curve";
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    // The state is passed as a function so that it is read anew whenever the sweep compares it.
    SweepRefusedEdit(
        edit.run, [&] { return StateOf(curve, *branch, imports); }, S_OK, {}, true, setAsideImportsOffTheCurve);
  }
}

TEST_F(BranchEdit, APointThatCannotBeImportedLeavesTheRoutingElementUntyped)
{
  // Callers of the point builder have always been told that the routing element got no type.
  ZOREbmFields::Point fields{Context()};
  // An empty descriptor leads to no point that could be imported.
  fields.points.Append(PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor());
  RoutingElement srAdded;
  EXPECT_HR(branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREPoint>(fields), nullptr, srAdded), E_UNEXPECTED);
  EXPECT_TRUE(Traced("!srREType", "ZORPspBranchEdit::AddRoutingElement"));
  EXPECT_TRUE(Abscissae().empty());
}

TEST_F(BranchEdit, TwoHolePortsAreNotBuilt)
{
  RoutingElement srAdded;
  EXPECT_HR(branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRETwoHolePorts>({}), nullptr, srAdded),
            E_INVALIDARG);
  // The routing element is handed back although the call fails, so callers must go by the result
  // code and not by the pointer.
  EXPECT_TRUE(srAdded);
  EXPECT_TRUE(Abscissae().empty());
}

} // namespace

namespace {

TEST_F(BranchEdit, ARecordWithoutPointsGivesAnEmptyRoutingElementOfPoints)
{
  RoutingElement srAdded;
  // A record with an empty list of points is valid: the element exists and has its type, but puts
  // nothing on the spline.
  ASSERT_OK(branch->AddRoutingElementAfter(PointsRecord({}), nullptr, srAdded));
  EXPECT_EQ(TypeOf(srAdded), REType::Point);
  EXPECT_EQ(SizeOf(srAdded), 0);
  EXPECT_TRUE(Abscissae().empty());
}

} // namespace

namespace {

/// A duct of radius 50 beside the hose, along the abscissae 0 to 1000 at the ordinate 300.
class SurfacePoint : public BranchEdit {
protected:
  void SetUp() override
  {
    BranchEdit::SetUp();
    // The section is given in units a thousand times larger than the model's: 0.1 is a diameter of
    // 100, hence the radius of 50.
    SetSectionDiameter(ductCurve, 0.1);
  }

  ZOROmxSR<ZOREbmProxyRESurfacePoint> Record(const Descriptor& iSurface, const ZORMathPoint& iFirst,
                                             const ZORMathPoint& iSecond)
  {
    return ZOREbmNewProxy<ZOREbmProxyRESurfacePoint>({iSurface, iFirst, iSecond});
  }

  Descriptor Surface() const { return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(duct, ductCurve); }

  // Declared before ductCurve, which is created in its container.
  Occurrence duct = Product(root, "Piping_Flexible_Pipe", "Duct");
  ZORISpecObject_var ductCurve = FlexCurve(ContainerOf(duct), {{0, 300, 0}, {1000, 300, 0}});
};

TEST_F(SurfacePoint, APointIsMadeWhereTheLineFirstMeetsTheSurface)
{
  RoutingElement srAdded;
  // The line rises from the ordinate 20 to 400 and would cross the duct at 250 and again at 350.
  // The nearer crossing is taken, 300 - 50 = 250.
  ASSERT_OK(branch->AddRoutingElementAfter(Record(Surface(), {500, 20, 0}, {500, 400, 0}), nullptr, srAdded));
  EXPECT_EQ(TypeOf(srAdded), REType::Point);
  EXPECT_EQ(SizeOf(srAdded), 1);
  const ZORFeature* pPoint = ZORFeature::Of(PointOf(curve, 1));
  ASSERT_TRUE(pPoint);
  EXPECT_TRUE(PositionOf(pPoint).DistanceTo({500, 250, 0}) < 1e-6);
  // The point made on the surface is hidden from view.
  EXPECT_EQ(pPoint->GetShowAttr(), ZORNoShowAttr);

  // From inside the duct, the line meets its surface on the way out.
  RoutingElement srInside;
  // The line starts 10 off the duct's axis and its second point is still inside, so it has to be
  // prolonged to reach the surface at the height sqrt(2500 - 100), about 48.99.
  ASSERT_OK(branch->AddRoutingElementAfter(Record(Surface(), {200, 290, 0}, {200, 290, 10}), srAdded, srInside));
  EXPECT_TRUE(PositionOf(PointOf(curve, 2)).DistanceTo({200, 290, std::sqrt(50.0 * 50.0 - 10.0 * 10.0)}) < 1e-6);
}

TEST_F(SurfacePoint, ASurfacePointIsStoredRemovedAndUndone)
{
  RoutingElement srAdded;
  {
    // The braces end the command before the reload, which makes the insertion one step that can be
    // undone by itself.
    const ZORUndoCommand command;
    ASSERT_OK(branch->AddRoutingElementAfter(Record(Surface(), {500, 20, 0}, {500, 400, 0}), nullptr, srAdded));
  }
  const ZORISpecObject_var spPoint = PointOf(curve, 1);
  ZORSession::Reload();
  // The branch is built again from the curve and initialised, and its elements are listed afresh,
  // so what follows rests on what was stored.
  branch = Branch(curve);
  ASSERT_OK(branch->InitializeLegacy());
  const ZOROmxList<ZORIEbmRoutingElement> lElements = RoutingElements();
  ASSERT_EQ(lElements.Size(), 1);
  EXPECT_EQ(TypeOf(lElements.First()), REType::Point);
  EXPECT_EQ(SizeOf(lElements.First()), 1);

  {
    const ZORUndoCommand command;
    ZOROmxSR<ZORIEbmRoutingElement> srElement = lElements.First();
    ASSERT_OK(branch->RemoveRoutingElement(srElement));
  }
  EXPECT_TRUE(Abscissae().empty());
  EXPECT_TRUE(spPoint->IsNull());
  // The first undo takes back the removal and revives the same feature behind the old handle. The
  // second takes back the insertion and deletes it again.
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_FALSE(spPoint->IsNull());
  ASSERT_TRUE(ZORUndoJournal::Undo());
  EXPECT_TRUE(Abscissae().empty());
  EXPECT_TRUE(spPoint->IsNull());
}

TEST_F(SurfacePoint, ALineThatMissesOrASurfaceThatIsNoFlexibleRouteMakesNoPoint)
{
  // The first line points away from the duct and is not prolonged backwards. The second runs
  // parallel to it at the ordinate 20, well short of the surface at 250. Then come a point of the
  // tank, which is no route, and no surface at all.
  const struct {
    Descriptor surface;
    ZORMathPoint second;
  } cases[] = {
      {Surface(), {500, -400, 0}},
      {Surface(), {1500, 20, 0}},
      {PLMIOmbVirtualObjectDescriptor::MakeDescriptor(tank, TankPoint(0)), {500, 400, 0}},
      {nullptr, {500, 400, 0}},
  };
  for (const auto& c : cases) {
    RoutingElement srAdded;
    EXPECT_HR(branch->AddRoutingElementAfter(Record(c.surface, {500, 20, 0}, c.second), nullptr, srAdded), E_FAIL);
    EXPECT_TRUE(Abscissae().empty());
  }
  // None of these cases gets as far as the check of the flexible reference. This has to be asked
  // before the rigid route below, which leaves that very trace.
  EXPECT_FALSE(Traced("(((HRESULT)(hr)) < 0) || !srFlexRouteRef", "ZORPspBranchEdit::m_CreatePOFPoint"));

  // A rigid route is a route, yet it has no flexible reference.
  const Occurrence rigid = Product(root, "Piping_Rigid_Pipe", "Rigid");
  RoutingElement srAdded;
  EXPECT_HR(branch->AddRoutingElementAfter(
                Record(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(rigid, nullptr), {500, 20, 0}, {500, 400, 0}),
                nullptr, srAdded),
            E_FAIL);
  // The result is E_FAIL as in the cases above, so only the trace shows which check refused the
  // rigid route.
  EXPECT_TRUE(Traced("(((HRESULT)(hr)) < 0) || !srFlexRouteRef", "ZORPspBranchEdit::m_CreatePOFPoint"));
  EXPECT_TRUE(Abscissae().empty());
}

} // namespace
