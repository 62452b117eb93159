/*
 * Drives a hose through a seeded run of random edits and checks after each one that the spline,
 * the control points and the routing elements still tell the same story. One generator feeds every
 * choice, so a seed and an edit count fix the whole run. Edit wraps m_Edit, which draws and
 * performs one operation, and keeps two stacks of model descriptions in step with the undo
 * journal. Undo and redo are drawn like edits and compared with those descriptions. At the end the
 * journal is unwound and the stored state must equal the one taken in SetUp.
 */
#include "../editing/EditTest.h"
#include "HostTest.h"
#include "ModelDifference.h"
#include "ZORBuilder.h"
#include "ZORBuilderFeatures.h"
#include "ZORBuilderRoutes.h"
#include "ZOREbmProxy.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIYraObject.h"
#include "ZORUndo.h"
#include "ZORWire.h"
#include "ZORYraPLMServices.h"
#include "ZORYraSpecServices.h"

#include <cstdlib>
#include <random>

using namespace builder;

namespace {

/// A number from the environment, or the default when it is unset or unreadable.
unsigned long FromEnvironment(const char* iName, unsigned long iDefault)
{
  // The whole text must be a decimal number: strtoul stops at the first character it cannot use,
  // so "300" gives 300, while "300x" leaves pEnd on the x and gives the default.
  const char* pText = std::getenv(iName);
  if (!pText || !*pText) return iDefault;
  char* pEnd = nullptr;
  const unsigned long value = std::strtoul(pText, &pEnd, 10);
  return *pEnd ? iDefault : value;
}

/// A legacy hose through x = 0, 500 and 1000, beside a tank whose nozzle stands at x = 1500, edited at random through
/// the flexible route reference, the route occurrence and the emulated branch. Bad indexes, null records and stale or
/// foreign routing elements are mixed in. Set ZOR_FUZZ_SEED and ZOR_FUZZ_EDITS to replay or lengthen a run.
class FlexibleEditFuzz : public HostTest {
protected:
  void SetUp() override
  {
    Reload();
    first = Stored();
  }

  // The session goes first, then the branch is built again from the curve and the route from the
  // hose, so that later edits work on the reloaded model. The stale and foreign elements are
  // deliberately not renewed: they may date from before the reload.
  void Reload()
  {
    ZORSession::Reload();
    branch = Branch(curve);
    ASSERT_TRUE(SUCCEEDED(branch->InitializeLegacy())) << Traces();
    route = FlexibleRoute(hose);
  }

  /// What is stored: the points' places and local information, and the members of the hose's container.
  std::vector<std::string> Stored() const
  {
    // Places are rounded to whole units, so the comparison of two stored states ignores smaller
    // differences. The points come first in spline order, then the member names.
    std::vector<std::string> lWords;
    for (int i = 1; i <= SplineSize(); ++i) {
      const ZORISpecObject_var spPoint = PointOf(curve, i);
      const ZORMathPoint point = PositionOf(spPoint);
      lWords.push_back(std::to_string(std::lround(point.GetX())) + "," + std::to_string(std::lround(point.GetY())) +
                       "," + std::to_string(std::lround(point.GetZ())));
      ZORBaseUnknown_var spExtension;
      // A point without the extension is described by its place alone, such as "500,0,0"; with it,
      // the segment type and length follow in the same entry.
      if (FAILED(ZORYraSpecServices::GetApplExtension(spPoint, ZORFlexCurveNames::PointExtension, spExtension)))
        continue;
      ZORUnicodeString uType;
      double dLength = 0.0;
      ZORYraSpecServices::GetExtStringValue(spExtension, ZORFlexCurveNames::SegmentType, uType);
      ZORYraSpecServices::GetExtDoubleValue(spExtension, ZORFlexCurveNames::SegmentLength, dLength);
      lWords.back() += std::string(" ") + uType.ConvertToChar() + " " + std::to_string(dLength);
    }
    for (const ZORISpecObject_var& spMember : ZORFeatureContainer::Of(container)->ListMembers("ZORBaseUnknown"))
      lWords.push_back(spMember->GetName().ConvertToChar());
    return lWords;
  }

  int SplineSize() const
  {
    int n = 0;
    ZORIGSMSpline_var(curve)->GetSize(n);
    return n;
  }

  // The failure is reported with EXPECT because the ASSERT macros return without a value and so
  // only fit void functions.
  ZOROmxList<ZORIEbmRoutingElement> Elements() const
  {
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    EXPECT_TRUE(SUCCEEDED(branch->GetRoutingElements(lElements))) << Traces();
    return lElements;
  }

  /// Each control point's type and abscissa, for the messages.
  static std::string Describe(const ZOROmxList<ZORIEbmControlPoint>& ilPoints)
  {
    std::string text;
    for (const auto& srPoint : ilPoints) {
      ZORMathPoint place;
      srPoint->GetMathPosition(place);
      text += " " + TypeOf(srPoint) + "@" + std::to_string(std::lround(place.GetX()));
    }
    return text;
  }

  ZOROmxList<ZORIEbmControlPoint> ControlPoints() const
  {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    EXPECT_TRUE(SUCCEEDED(branch->GetControlPoints(lPoints))) << Traces();
    return lPoints;
  }

  /// A routing element of the branch, or now and then a null, stale or foreign one.
  RoutingElement AnyElement()
  {
    // Nine draws in twelve take an element of the branch. Lists count from 1, hence 1 +
    // Draw(size). An empty list gives null without drawing, since Draw needs a bound of at least
    // 1. The stale element is itself null until the test body has picked one.
    const ZOROmxList<ZORIEbmRoutingElement> lElements = Elements();
    switch (Draw(12)) {
    case 0: return nullptr;
    case 1: return stale;
    case 2: return foreign;
    default: return lElements.Size() ? lElements[1 + Draw(lElements.Size())] : nullptr;
    }
  }

  ZOROmxSR<ZORIEbmControlPoint> AnyControlPoint()
  {
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
    // The size is tested first so that an empty list never reaches Draw(0); otherwise one draw in
    // ten gives null.
    return lPoints.Size() && Draw(10) ? lPoints[1 + Draw(lPoints.Size())] : nullptr;
  }

  ZOROmxSR<ZOREbmProxyREMathPoint> MathPoint()
  {
    if (!Draw(10)) return nullptr;
    // x runs from -100 to 1099 and y from -200 to 199; z is 0 three times in four, otherwise 0 to
    // 199. The braces make the draws happen from left to right, which keeps a seed repeatable.
    return ZOREbmNewProxy<ZOREbmProxyREMathPoint>(
        {double(Draw(1200)) - 100, double(Draw(400)) - 200, Draw(4) ? 0.0 : double(Draw(200))});
  }

  // Gives 0 to iBound - 1, both included, and needs iBound of at least 1. Each call advances the
  // shared generator, so adding or dropping a draw anywhere changes all that follows for the same
  // seed.
  int Draw(int iBound) { return std::uniform_int_distribution<int>(0, iBound - 1)(random); }

  /// One edit, drawn; its name for the messages.
  std::string Edit()
  {
    // The qualified name is needed: the static Describe of this class hides the one of HostTest,
    // which describes the whole model.
    const std::string before = HostTest::Describe();
    // Compared with the count after m_Edit has returned, when its command has been closed or
    // cancelled. A higher count alone is not enough, as a redo may raise it too; bEdited tells the
    // two apart, and m_Edit has already moved the record of a redo.
    const std::size_t undoable = ZORUndoJournal::CountUndoable();
    bEdited = false;
    const std::string result = m_Edit();
    // Only an edit that kept a change forgets what could be redone.
    if (bEdited && ZORUndoJournal::CountUndoable() > undoable) {
      toRedo.clear();
      toUndo.push_back({before, HostTest::Describe()});
    }
    return result + " -> " + std::to_string(lastResult);
  }

  // The element and the way in are drawn before the kind, even for kinds that use neither. Kind 9
  // has no case of its own and falls to the reads by index.
  std::string m_Edit()
  {
    // Kinds that skip their call, for instance because the element is null, thus report success.
    lastResult = S_OK;
    const RoutingElement srElement = AnyElement();
    const bool bViaRoute = Draw(2);
    const int kind = Draw(15);
    if (kind == 10 || kind == 11) {
      // Across reloads too: the live emulation must follow what the replay brings back.
      std::vector<Replay>& from = kind == 10 ? toUndo : toRedo;
      std::vector<Replay>& to = kind == 10 ? toRedo : toUndo;
      // The journal must have something to replay exactly when the matching stack has a record. An
      // undo drawn as the very first edit must therefore be refused.
      EXPECT_EQ(kind == 10 ? ZORUndoJournal::Undo() : ZORUndoJournal::Redo(), !from.empty());
      if (from.empty()) return "nothing to replay";
      // The whole model is as it was before the command, or after it.
      const std::string& expected = kind == 10 ? from.back().before : from.back().after;
      const std::string replayed = HostTest::Describe();
      EXPECT_TRUE(replayed == expected) << (kind == 10 ? "undo" : "redo") << "\n"
                                        << ModelDifference(expected, replayed);
      // The expected text is a reference into this record, so the comparison has to come before
      // the move. The record then waits on the other stack for the opposite replay.
      to.push_back(std::move(from.back()));
      from.pop_back();
      return kind == 10 ? "undo" : "redo";
    }
    if (kind == 12) {
      Reload();
      return "reload";
    }
    // A failed edit is cancelled as a whole, as a caller does, once its result is known.
    ZORUndoCommand command;
    // Declared after the command, so it is destroyed before it and cancels while the command is
    // still open. It holds lastResult by reference and thus sees the value set by the case that
    // ran.
    const struct CancelOnFailure {
      ZORUndoCommand& command;
      const HRESULT& result;
      ~CancelOnFailure()
      {
        if (FAILED(result)) command.Cancel();
      }
    } cancel{command, lastResult};
    // Set for failed edits and reads too; those are sorted out by the undo count, which must have
    // grown for a record to be kept.
    bEdited = true;
    RoutingElement srAdded;
    switch (kind) {
    case 0:
      if (Draw(2))
        lastResult = bViaRoute ? route->AddRoutingElementAfter(MathPoint(), srElement, srAdded)
                               : branch->AddRoutingElementAfter(MathPoint(), srElement, srAdded);
      else
        lastResult = bViaRoute ? route->AddRoutingElementBefore(MathPoint(), srElement, srAdded)
                               : branch->AddRoutingElementBefore(MathPoint(), srElement, srAdded);
      return "add";
    case 1: {
      ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd;
      branch->GetBranchExtremities(srStart, srEnd);
      ZOREbmFields::Port fields{PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pipe, Draw(2) ? srEnd : srStart),
                                PLMIOmbVirtualObjectDescriptor::MakeDescriptor(tank, nozzle), Draw(2) != 0};
      // The length is 0, 0.05 or 0.1, and one record in eight is null.
      fields.length = LengthParameter(Draw(3) * 0.05);
      const auto srRecord = Draw(8) ? ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields) : nullptr;
      lastResult = bViaRoute ? route->AddConnection(srRecord, srAdded) : branch->AddConnection(srRecord, srAdded);
      return "connect";
    }
    case 2: {
      RoutingElement srReplaced = srElement;
      lastResult = bViaRoute ? route->ReplaceRoutingElement(srReplaced, MathPoint())
                             : branch->ReplaceRoutingElement(srReplaced, MathPoint());
      return "replace";
    }
    case 3: {
      ZOROmxIter<ZORIEbmRoutingElement> lNew;
      lastResult =
          bViaRoute ? route->IsolateRoutingElement(srElement, lNew) : branch->IsolateRoutingElement(srElement, lNew);
      return "isolate";
    }
    case 4: {
      if (Draw(2)) {
        RoutingElement srRemoved = srElement;
        lastResult = bViaRoute ? route->RemoveRoutingElement(srRemoved) : branch->RemoveRoutingElement(srRemoved);
      } else {
        ZOROmxList<ZORIEbmRoutingElement> lRemoved;
        // The list may be empty, hold one element, or hold two, where the second can be null or
        // the first again.
        if (srElement) lRemoved.Append(srElement);
        if (Draw(3) == 0) lRemoved.Append(AnyElement());
        lastResult = bViaRoute ? route->RemoveRoutingElements(lRemoved) : branch->RemoveRoutingElements(lRemoved);
      }
      return "remove";
    }
    case 5: {
      const ZOROmxQIPtr<ZORIEbmCPManagerOfDP> qiManager(AnyControlPoint());
      // The length is absent one time in five, otherwise 0 to 0.29 in steps of 0.01. The manager
      // is null when the drawn point is null or does not offer that interface.
      const auto spLength = Draw(5) ? LengthParameter(0.01 * Draw(30)) : nullptr;
      if (srElement) lastResult = srElement->AddDirectionalPoint(qiManager, spLength);
      return "directional point";
    }
    case 6:
      if (srElement) lastResult = srElement->RemoveDirectionalPoint(AnyControlPoint());
      return "remove directional point";
    case 7:
      if (const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal{AnyControlPoint()})
        lastResult = qiLocal->AddLocalInformation();
      return "local information";
    case 8:
      if (srElement) lastResult = srElement->ReverseSense();
      return "reverse";
    case 13: {
      // By position, often out of range or repeated; the occurrence also deletes what nothing else uses.
      ZORRawCollint lIndices;
      // Up to three indexes from 0 to size + 1: for three points, 0 to 4, of which 0 and 4 are out
      // of range.
      for (int k = Draw(4); k > 0; --k) lIndices.Append(Draw(SplineSize() + 2));
      lastResult = bViaRoute ? route->RemovePoints(lIndices) : occurrence->RemovePoints(lIndices);
      return "remove points";
    }
    case 14: {
      // The new point is made inside the command, so a cancelled or undone replacement takes it
      // back as well.
      const ZORISpecObject_var spPoint = Draw(8) ? Point(container, {double(Draw(1000)), 50, 0}) : nullptr;
      const int index = Draw(SplineSize() + 2);
      lastResult = bViaRoute ? route->ReplacePoint(spPoint, index) : occurrence->ReplacePoint(spPoint, index, Draw(2));
      return "replace point";
    }
    default: {
      // Reads by index, often out of range.
      ZORISpecObject_var spPoint;
      // The index runs from -1 to size + 1. The read must succeed with a point exactly for 1 to
      // size, whereas the direction below is only asked for and its result is not examined.
      const int index = Draw(SplineSize() + 3) - 1;
      lastResult = route->GetPoint(spPoint, index);
      EXPECT_EQ(SUCCEEDED(lastResult) && spPoint, index >= 1 && index <= SplineSize()) << index;
      ZORMathDirection direction;
      route->GetAlignmentDirection(direction, Draw(SplineSize() + 3) - 1);
      return "read by index";
    }
    }
  }

  /// Control points and spline agree, each point's cache leads to a routing element of the branch, and the curve
  /// passes through the points unless its update reports an error.
  void Check(const std::string& iStep)
  {
    SCOPED_TRACE(iStep);
    const ZOROmxList<ZORIEbmControlPoint> lPoints = ControlPoints();
    const int n = SplineSize();
    // Checked first, since the loop below uses the same index in both lists.
    ASSERT_EQ(lPoints.Size(), n);
    const ZOROmxList<ZORIEbmRoutingElement> lElements = Elements();
    // The routing elements hold the branch's control points between them, in order.
    ZOROmxList<ZORIEbmControlPoint> lHeld;
    // The same list is handed to each element in turn, so the comparison relies on
    // GetControlPoints appending to it.
    for (const RoutingElement& srElement : lElements)
      ASSERT_TRUE(SUCCEEDED(srElement->GetControlPoints(lHeld))) << TypeOf(srElement) << "\n" << Traces();
    ASSERT_TRUE(lHeld == lPoints) << Describe(lHeld) << "\n" << Describe(lPoints);
    for (int i = 1; i <= n; ++i) {
      const ZORISpecObject_var spPoint = PointOf(curve, i);
      ZORMathPoint place;
      ASSERT_OK(lPoints[i]->GetMathPosition(place)) << "point " << i << " of " << n << ", " << TypeOf(lPoints[i]);
      ASSERT_LT(place.DistanceTo(PositionOf(spPoint)), 1e-6) << "point " << i;
      const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiCache(spPoint);
      ASSERT_TRUE(qiCache) << "point " << i;
      ASSERT_TRUE(lElements.Locate(qiCache->GetRoutingElement()) > 0) << "point " << i;
    }
    const HRESULT hr = route->Update();
    ZOROmxSR<ZORBody> srBody;
    // A refused update is an accepted outcome of random edits. The curve is examined only when the
    // update succeeded, there are at least two points and a body exists.
    if (FAILED(hr) || n < 2 || FAILED(route->GetCurveBody(srBody)) || !srBody) return;
    const ZORWire* pWire = srBody->GetWire();
    ASSERT_TRUE(pWire);
    for (int i = 1; i <= n; ++i) {
      const ZORMathPoint place = PositionOf(PointOf(curve, i));
      // The smallest distance over all edges counts. Starting from HUGE_VAL makes a wire without
      // edges fail for each point.
      double dDistance = HUGE_VAL;
      for (int e = 1; e <= pWire->GetNbCells(); ++e)
        dDistance = std::min(dDistance, pWire->GetCell(e)->GetCurve()->Project(place).distance);
      ASSERT_LT(dDistance, 1e-3) << "point " << i << " after an update that succeeded";
    }
  }

  // The members are initialized in this order, and the later ones use the earlier: the container
  // needs the pipe, the nozzle the tank, the curves the container, and the branch its curve. The
  // route stays empty until SetUp.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({1500, 0, 0}));
  ZORIPLMNavReference_var hose = ZORReferenceOf<ZORIPLMNavReference>(pipe);
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORBaseUnknown_var nozzle =
      LayoutPort(tank, "Piping_Part_Port", "Nozzle",
                 ZORMathAxis({0, 0, 0}, ZORMathVector(-1, 0, 0), ZORMathVector(0, 1, 0)), ZORL3dPortKind::Port, true);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}});
  ZORISpecObject_var otherCurve = FlexCurve(container, {{0, 100, 0}, {1000, 100, 0}});
  Branch branch{curve};
  ZOROmxSR<ZORIFluFlexibleRouteReference> route;
  ZOROmxQIPtr<ZORIFluRouteOcc> occurrence{pipe};
  RoutingElement stale;
  RoutingElement foreign;
  std::vector<std::string> first;
  /// The model before and after each command on the journal's two stacks, the latest last.
  struct Replay {
    std::string before, after;
  };
  std::vector<Replay> toUndo, toRedo;
  bool bEdited = false;
  HRESULT lastResult = S_OK;
  std::mt19937 random{static_cast<std::mt19937::result_type>(FromEnvironment("ZOR_FUZZ_SEED", 1))};
};

/// The last edits, a line each, to replay a failure.
std::string Recent(const std::vector<std::string>& ilHistory)
{
  std::string lines;
  // The size is compared before subtracting because it is unsigned: 300 entries start at 288,
  // while 5 entries start at 0 instead of wrapping round.
  for (std::size_t i = ilHistory.size() > 12 ? ilHistory.size() - 12 : 0; i < ilHistory.size(); ++i)
    lines += "  " + ilHistory[i] + "\n";
  return lines;
}

TEST_F(FlexibleEditFuzz, RandomEditsKeepTheRouteWholeAndUndoToTheFirstStoredState)
{
  // Kept for the whole test, so the foreign element belongs to a live branch of the same
  // container, just not to the edited one.
  const Branch other(otherCurve);
  ASSERT_OK(other->InitializeLegacy());
  ZOROmxList<ZORIEbmRoutingElement> lOther;
  ASSERT_OK(other->GetRoutingElements(lOther));
  foreign = lOther.First();
  const unsigned long edits = FromEnvironment("ZOR_FUZZ_EDITS", 300);
  std::vector<std::string> history;
  for (unsigned long i = 1; i <= edits; ++i) {
    // About one edit in twenty first remembers the branch's last element. It turns stale once a
    // later edit or reload drops it from the branch.
    if (Draw(20) == 0) {
      const ZOROmxList<ZORIEbmRoutingElement> lElements = Elements();
      if (lElements.Size()) stale = lElements.Last();
    }
    history.push_back("edit " + std::to_string(i) + ": " + Edit());
    ASSERT_NO_FATAL_FAILURE(Check(history.back())) << Recent(history);
    // Stops on EXPECT failures as well, which ASSERT_NO_FATAL_FAILURE lets pass.
    if (HasFailure()) return;
  }
  // Unwinds the journal itself, whatever the stacks hold. The reload that follows puts the
  // comparison on the same footing as the first state, which was also read after one.
  while (ZORUndoJournal::Undo()) {
  }
  Reload();
  EXPECT_EQ(Stored(), first);
  ASSERT_NO_FATAL_FAILURE(Check("all undone"));
}

} // namespace
