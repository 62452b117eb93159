/*
 * Takes each kind of routing element through the edits of a branch (adding, reading back from the
 * stored curve, removing, undoing, replacing, isolating) and compares what the hose holds before
 * and after. A table pairs each kind with a two-stage function: the first call makes the record,
 * the second adds it. Two tests walk that table, one plainly and one with queries refused; the
 * others fix the order of points, the slack marks and the failure codes for chosen kinds.
 * Comparisons rest on two lists of words, one read from the emulated branch and one from the names
 * of the hose's features. The branch lives in memory, so a test that undoes an edit calls Reload
 * before it reads or edits the branch again.
 */
#include "EditTest.h"
#include "HostTest.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "RefusalSweep.h"
#include "ZORBuilderBranchModel.h"
#include "ZORBuilderFeatures.h"
#include "ZOREbmConstants.h"
#include "ZOREbmProxy.h"
#include "ZORFault.h"
#include "ZORFeatureContainer.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIEbmSegment.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORISptSupport.h"
#include "ZORUndo.h"
#include "ZORYraPLMServices.h"

#include <functional>
#include <map>

using namespace builder;

namespace {

using Make = Descriptor (*)(const ZORBaseUnknown*, const ZORBaseUnknown*);

/// A hose through free points at x = 0 and x = 1000, and a tank whose ports stand at x = 500, where each clamp goes.
class EveryKind : public HostTest {
public:
  // The hose, the tank and the curve exist already, built by the member initialisers; what remains
  // is to emulate the curve and to set `first`.
  void SetUp() override { Reload(); }

  static Descriptor In(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipObject)
  {
    return PLMIOmbVirtualObjectDescriptor::MakeDescriptor(ipOccurrence, ipObject);
  }

  /// A port of the tank of that kind; a two-point one has its offset point 50 further along its axis.
  Descriptor TankPort(int iKind)
  {
    const bool bTwoPoints = iKind == ZORL3dPortKind::TwoPointPort || iKind == ZORL3dPortKind::TwoPointHole;
    // Each kind is defined on the same axis and described through the same publication, so a test
    // gets another kind by calling this again. A fatal assertion cannot be used here, since the
    // method returns a value.
    EXPECT_OK(ZORL3dDefinePort(tankAxis, iKind, bTwoPoints ? tankOffset.Get() : nullptr, true));
    return In(tank, nozzle);
  }

  // Asks the current branch on each call, so the descriptor belongs to the emulation made by the
  // last Reload and not to one dropped before it.
  Descriptor Extremity(bool ibEnd)
  {
    ZOROmxSR<ZORIEbmSegmentExtremity> srStart, srEnd;
    EXPECT_OK(branch->GetBranchExtremities(srStart, srEnd));
    return In(pipe, ibEnd ? srEnd.Get() : srStart.Get());
  }

  /// A clamp at x = 500 whose passage is 40 long; a retainer has an entry point off its section's axis and an exit
  /// plane.
  ZOREbmFields::Support Clamp(bool ibRetainer)
  {
    // Each call makes a further product under the root, so the counter gives it a name of its own:
    // Clamp1, then Clamp2.
    const ZORUnicodeString uName = "Clamp" + ZORUnicodeString::FromNumber(++clamps);
    const ZORMathTransformation position({500, 0, 0});
    const Occurrence clamp =
        ibRetainer ? Retainer(root, uName, 40, position, {0, 10, 0}) : Support(root, uName, 40, position);
    ZOREbmFields::Support fields;
    fields.context = In(pipe, curve);
    // The support is described by its occurrence alone; no object inside the clamp is named.
    fields.support = In(clamp, nullptr);
    fields.withDirectionalPoints = true;
    // Length parameters and coordinates differ by a factor of 1000. With the entry at x = 500 and
    // the exit at 540, 0.05 puts the directional point before the entry at 450, and 0.1 puts the
    // one after the exit at 640.
    fields.entryLength = LengthParameter(0.05);
    fields.exitLength = LengthParameter(0.1);
    // With this order, adding the clamp after its reference puts the entry before the exit along
    // the curve.
    fields.order = false;
    return fields;
  }

  /// What the stored data says: the points' places, then each routing element's type and its control points' types.
  std::vector<std::string> Emulation() const
  {
    std::vector<std::string> lWords;
    int n = 0;
    ZORIGSMSpline_var(curve)->GetSize(n);
    // Positions on the spline count from 1.
    for (int i = 1; i <= n; ++i) {
      const ZORMathPoint point = PositionOf(PointOf(curve, i));
      // Rounding to whole units keeps numeric noise out of the comparison of words: 499.9999 and
      // 500 both read as "500". Height is not part of the word.
      lWords.push_back(std::to_string(std::lround(point.GetX())) + "," + std::to_string(std::lround(point.GetY())));
    }
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    branch->GetRoutingElements(lElements);
    for (const RoutingElement& srElement : lElements) {
      // An element's type stands bare and its control points' types follow with a leading blank,
      // so one flat list still shows which points belong to which element.
      lWords.push_back(TypeOf(srElement.Get()));
      ZOROmxList<ZORIEbmControlPoint> lControlPoints;
      srElement->GetControlPoints(lControlPoints);
      for (const auto& srControlPoint : lControlPoints) lWords.push_back(" " + TypeOf(srControlPoint.Get()));
    }
    return lWords;
  }

  /// Drops what lives in memory only, and emulates the stored curve anew.
  void Reload()
  {
    // The session is reloaded first, then `branch` and `first` are both taken anew from the curve;
    // an element kept from before would belong to the dropped emulation.
    ZORSession::Reload();
    branch = Branch(curve);
    // A fatal failure leaves this method alone: reached from SetUp it keeps the test body from
    // running, but reached from within a test the body carries on.
    ASSERT_OK(branch->InitializeLegacy());
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    ASSERT_OK(branch->GetRoutingElements(lElements));
    first = lElements.First();
  }

  // Gives names and not pointers, so that a list taken before an edit can be compared with one
  // taken after its undo. The part of a name before the dot is the feature's kind.
  std::vector<std::string> Members() const
  {
    std::vector<std::string> lNames;
    for (const ZORISpecObject_var& spMember : ZORFeatureContainer::Of(container)->ListMembers("ZORBaseUnknown"))
      lNames.push_back(spMember->GetName().ConvertToChar());
    return lNames;
  }

  // Initialisers run in the order of declaration and each builds on those above it: the products
  // need the root, the curve needs the hose's container and the branch needs the curve. Reordering
  // these lines would use members not yet built.
  Occurrence root = Root();
  Occurrence pipe = Product(root, "Piping_Flexible_Pipe", "Hose");
  Occurrence tank = Product(root, "Piping_Part", "Tank", ZORMathTransformation({500, 0, 0}));
  ZORBaseUnknown_var container = ContainerOf(pipe);
  ZORISpecObject_var tankAxis =
      AxisSystem(ContainerOf(tank), ZORMathAxis({0, 0, 0}, ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0)));
  // Given in the tank's own frame; as the tank is placed at 500, the point stands at x = 550 for
  // the hose.
  ZORISpecObject_var tankOffset = Point(ContainerOf(tank), {50, 0, 0});
  ZORBaseUnknown_var nozzle = Port(tank, "Piping_Part_Port", "Nozzle", tankAxis);
  ZORBaseUnknown_var offset = Port(tank, "Piping_Part_Port", "Offset", tankOffset);
  ZORISpecObject_var curve = FlexCurve(container, {{0, 0, 0}, {1000, 0, 0}});
  Branch branch{curve};
  // The reference for insertions beside an element; Reload sets it.
  RoutingElement first;
  int clamps = 0;
};

/// One kind of routing element: how it is added, and what the emulation and a removal make of it.
struct Case {
  const char* name;
  /// Makes the record, and gives what adds it.
  std::function<std::function<HRESULT(RoutingElement&)>(EveryKind&)> add;
  /// The type that the emulation of the stored curve gives it, when it differs.
  const char* reloaded;
  /// Its place among the three routing elements.
  int place = 2;
  /// What its removal leaves of it besides directions, edges and point extensions: the entry of a support.
  std::vector<std::string> left{};
};

/// Every kind of routing element that the branch builds.
std::vector<Case> Cases()
{
  // Three calls deep: this one takes the recipe, the next runs it once on the fixture and keeps
  // the record, the last adds that record. The record is therefore fixed early, while `t.branch`
  // and `t.first` are read at each addition and follow a Reload made in between.
  const auto after = [](auto iRecord) {
    return [iRecord](EveryKind& t) -> std::function<HRESULT(RoutingElement&)> {
      return [&t, srRecord = iRecord(t)](RoutingElement& o) {
        return t.branch->AddRoutingElementAfter(srRecord, t.first, o);
      };
    };
  };
  // A connection takes no reference element: the extremity in its record says which end it joins.
  // That is why the two connections below give a place of 3 at the end and 1 at the start, while
  // inserted elements keep the default 2 between the two free points.
  const auto connect = [](auto iRecord) {
    return [iRecord](EveryKind& t) -> std::function<HRESULT(RoutingElement&)> {
      return [&t, srRecord = iRecord(t)](RoutingElement& o) { return t.branch->AddConnection(srRecord, o); };
    };
  };
  // A null third field means that the element comes back from the stored curve with the type it
  // was added with. MathPoint and SurfacePoint do not: both come back as REType::Point.
  return {
      {"Point", after([](EveryKind& t) {
         ZOREbmFields::Point fields{EveryKind::In(t.pipe, t.curve)};
         fields.points.Append(EveryKind::In(t.tank, t.tankOffset));
         return ZOREbmNewProxy<ZOREbmProxyREPoint>(fields);
       }),
       nullptr},
      {"MathPoint", after([](EveryKind&) {
         // Off the hose's line on purpose of the comparison: its place reads "500,20", unlike that
         // of a point on the axis.
         return ZOREbmNewProxy<ZOREbmProxyREMathPoint>({500, 20, 0});
       }),
       REType::Point},
      {"SurfacePoint", after([](EveryKind&) {
         return ZOREbmNewProxy<ZOREbmProxyRESurfacePoint>({nullptr, {500, 20, 0}, {500, 20, 0}});
       }),
       REType::Point},
      {"HolePort", after([](EveryKind& t) {
         ZOREbmFields::HolePort fields{EveryKind::In(t.pipe, t.curve), t.TankPort(ZORL3dPortKind::Hole), true};
         fields.length = LengthParameter(0.1);
         return ZOREbmNewProxy<ZOREbmProxyREHolePort>(fields);
       }),
       nullptr},
      {"TwoPointsHolePort", after([](EveryKind& t) {
         ZOREbmFields::TwoPointsHolePort fields{
             EveryKind::In(t.pipe, t.curve), t.TankPort(ZORL3dPortKind::TwoPointHole), EveryKind::In(t.tank, t.offset)};
         return ZOREbmNewProxy<ZOREbmProxyRETwoPointsHolePort>(fields);
       }),
       nullptr},
      {"Support",
       after([](EveryKind& t) { return ZOREbmNewProxy<ZOREbmProxyRESupport>(t.Clamp(false)); }),
       nullptr,
       2,
       {"L3gPortPoint"}},
      {"Retainer",
       after([](EveryKind& t) { return ZOREbmNewProxy<ZOREbmProxyRESupport>(t.Clamp(true)); }),
       nullptr,
       2,
       {"ImportedPoint"}},
      {"Port", connect([](EveryKind& t) {
         ZOREbmFields::Port fields{t.Extremity(true), t.TankPort(ZORL3dPortKind::Port), true};
         fields.length = LengthParameter(0.1);
         return ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields);
       }),
       nullptr, 3},
      {"TwoPointsPort", connect([](EveryKind& t) {
         // The extremity comes last here, whereas it leads in the record of a plain port. All
         // three values are descriptors, so the compiler would accept them in a wrong order.
         ZOREbmFields::TwoPointsPort fields{t.TankPort(ZORL3dPortKind::TwoPointPort), EveryKind::In(t.tank, t.offset),
                                            t.Extremity(false)};
         return ZOREbmNewProxy<ZOREbmProxyCNXTwoPointsPort>(fields);
       }),
       nullptr, 1},
  };
}

// Each case makes two undo steps, one for the addition and one for the removal, and takes both
// back, so the next case starts again from the hose with its two free points.
TEST_F(EveryKind, EachKindIsStoredRemovedAndUndoneWhole)
{
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> before = Emulation();
    const std::vector<std::string> membersBefore = Members();
    RoutingElement srAdded;
    {
      // The command ends with this block, which makes the addition an undo step separate from the
      // removal below.
      const ZORUndoCommand command;
      ASSERT_OK(c.add(*this)(srAdded));
    }
    std::vector<std::string> added = Emulation();
    // An element brings at least a place and a type, so the list has to grow by two words or more.
    EXPECT_GT(added.size(), before.size() + 1);
    Reload();
    std::vector<std::string> reloaded = Emulation();
    // `srAdded` still gives the type it had when it was added, which is what has to be exchanged
    // for the reloaded one. Whole words are compared, so control points' types, which begin with a
    // blank, stay as they are.
    if (c.reloaded)
      std::replace(added.begin(), added.end(), std::string(TypeOf(srAdded.Get())), std::string(c.reloaded));
    EXPECT_EQ(reloaded, added);

    {
      const ZORUndoCommand command;
      ZOROmxList<ZORIEbmRoutingElement> lElements;
      ASSERT_OK(branch->GetRoutingElements(lElements));
      // Two free points and the added element; the list counts from 1, as `place` does.
      ASSERT_EQ(lElements.Size(), 3);
      ASSERT_OK(branch->RemoveRoutingElement(lElements[c.place]));
    }
    // The set that held the imports stays, empty.
    std::vector<std::string> left;
    for (const std::string& name : Members()) {
      // A name such as "GSMDirection.4" gives "GSMDirection"; a name without a dot is kept whole,
      // since substr stops at the end of the string.
      const std::string kind = name.substr(0, name.find('.'));
      if (std::ranges::find(membersBefore, name) == membersBefore.end() && kind != "External References" &&
          kind != "FeatureFEDGE" && kind != "GSMDirection" && kind != "ZORPspFlexPointExt")
        left.push_back(kind);
    }
    EXPECT_EQ(left, c.left);
    // Takes back the removal; the next undo takes back the addition.
    ASSERT_TRUE(ZORUndoJournal::Undo());

    ASSERT_TRUE(ZORUndoJournal::Undo());
    EXPECT_EQ(Members(), membersBefore);
    // The features' names could be compared at once, but the emulation is read through the branch,
    // which is first rebuilt from the restored curve.
    Reload();
    EXPECT_EQ(Emulation(), before);
  }
}

/// Adding each kind, then removing it, with each query of the plug-in refused in turn.
TEST_F(EveryKind, EachKindWithARefusedQueryFailsOrIsMadeAndRemovedAsWithout)
{
  // The emulation's reading of the curve and the kinds of the hose's features, not the whole description: there, a
  // refused query in the callback of a point's local information leaves its slack mode unwritten, with success.
  const auto state = [&] {
    // Both lists go into one string because the sweep compares states as text; the bar keeps
    // emulated types apart from the kinds of features.
    std::string text;
    for (const std::string& word : Emulation()) text += word + " ";
    text += "|";
    // The order in which features were made is no stored fact.
    std::vector<std::string> lKinds;
    // The number after the dot is cut off, so a feature made again under another number still
    // counts as the same.
    for (const std::string& name : Members()) lKinds.push_back(name.substr(0, name.find('.')));
    std::ranges::sort(lKinds);
    for (const std::string& kind : lKinds) text += " " + kind;
    return text;
  };
  // Answering as an import is what makes a feature one: refused, an imported axis or point reads as the hose's own
  // feature, which a removal leaves where it stands.
  const ZORToleratedState withoutImports = [](const std::string& iAfter, const std::string& iClean) {
    // Cuts each kind beginning with "Imported" together with the blank before it: "| GSMDirection
    // ImportedPoint" becomes "| GSMDirection". When the kind is the last word, the second find
    // gives npos and erase stops at the end of the text.
    const auto strip = [](std::string iText) {
      for (std::size_t at; (at = iText.find(" Imported")) != std::string::npos;)
        iText.erase(at, iText.find(' ', at + 1) - at);
      return iText;
    };
    // Both sides are stripped, so the states may differ in their imports but in nothing else.
    return strip(iAfter) == strip(iClean);
  };
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The record is made before the queries are counted: a clamp is a product of its own.
    const std::function<HRESULT(RoutingElement&)> add = c.add(*this);
    {
      SCOPED_TRACE("adding");
      // No tolerance is passed here, unlike in the sweeps below that accept a difference in
      // imports.
      SweepRefusedEdit(
          [&] {
            RoutingElement srAdded;
            return add(srAdded);
          },
          state, S_OK, {}, false);
    }
    // Stays open over the three sweeps that follow, since removing, replacing and isolating all
    // need the element in place. Cancelling it at the end of the loop clears the hose for the next
    // kind.
    ZORUndoCommand added;
    RoutingElement srAdded;
    ASSERT_OK(add(srAdded));
    ZOROmxList<ZORIEbmRoutingElement> lElements;
    ASSERT_OK(branch->GetRoutingElements(lElements));
    // Two free points and the element just added; anything that the adding sweep had left behind
    // would show here as a fourth.
    ASSERT_EQ(lElements.Size(), 3);
    SCOPED_TRACE("removing");
    SweepRefusedEdit(
        [&] {
          // The edit is run repeatedly, so the list is filled anew on each run.
          ZOROmxList<ZORIEbmRoutingElement> lRemoved{lElements[c.place]};
          return branch->RemoveRoutingElements(lRemoved);
        },
        state, S_OK, withoutImports, false);
    SCOPED_TRACE("replacing");
    SweepRefusedEdit(
        [&] {
          // The call gets a local copy, so whatever it writes there, `lElements` still holds the
          // element for the next run.
          RoutingElement srReplaced = lElements[c.place];
          return branch->ReplaceRoutingElement(srReplaced, ZOREbmNewProxy<ZOREbmProxyREMathPoint>({500, 20, 0}));
        },
        state, S_OK, withoutImports, false);
    SCOPED_TRACE("isolating");
    const auto isolate = [&] {
      ZOROmxIter<ZORIEbmRoutingElement> lNew;
      return branch->IsolateRoutingElement(lElements[c.place], lNew);
    };
    // The result of isolating depends on the kind, so an undisturbed run, cancelled at once, first
    // finds the code that the sweep then expects.
    HRESULT hrIsolated = E_FAIL;
    {
      ZORUndoCommand command;
      hrIsolated = isolate();
      command.Cancel();
    }
    // A point read as the hose's own, not imported, is free already and nothing is done; an import read so stays.
    const std::string beforeIsolating = state();
    SweepRefusedEdit(
        isolate, state, hrIsolated,
        [&](const std::string& iAfter, const std::string& iClean) {
          return iAfter == beforeIsolating || withoutImports(iAfter, iClean);
        },
        false);
    // Takes the element out again, so the next kind is added to the plain hose.
    added.Cancel();
  }
}

} // namespace

namespace {

/// The point feature of a control point.
ZORBaseUnknown* RoutePointOf(const ZORIEbmControlPoint* ipControlPoint)
{
  // Gives the first object that the control point lists under the route point's interface, for
  // comparing identities with the points of the spline.
  return ZOROmxQIPtr<ZORIFluPspEmulateEbm>(ipControlPoint)->GetData(IID_ZORIFluRoutePointInternal).Next();
}

/// The kinds of the control points along the spline, by their first letters after the prefix.
std::string Kinds(const ZORISpecObject* ipCurve)
{
  std::string kinds;
  int n = 0;
  ZORIGSMSpline_var(ipCurve)->GetSize(n);
  for (int i = 1; i <= n; ++i) {
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiPoint(PointOf(ipCurve, i));
    static const std::map<std::string, char> letters = {
        {"ZOREbm_PassingPoint", 'M'},        {"ZOREbm_PortPoint", 'P'},         {"ZOREbm_OffsetPoint", 'O'},
        {"ZOREbm_HolePortPoint", 'H'},       {"ZOREbm_SupportEntryPoint", 'E'}, {"ZOREbm_SupportExitPoint", 'X'},
        {"ZOREbm_FlexDirectionalPoint", 'D'}};
    // A point without a control point has an empty type, which the table does not hold, so it
    // reads as '?' just like an unknown type.
    const auto found = letters.find(TypeOf(qiPoint ? qiPoint->GetControlPoint().Get() : nullptr));
    kinds += found == letters.end() ? '?' : found->second;
    // The mark follows the letter of the point that carries the local information, which is the
    // one where the slice begins: in "ME~XM" the slice runs from E to X.
    const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocal(qiPoint ? qiPoint->GetControlPoint().Get() : nullptr);
    bool bLocal = false;
    if (qiLocal && SUCCEEDED(qiLocal->IsLocalInformation(bLocal)) && bLocal) kinds += '~';
  }
  return kinds;
}

TEST_F(EveryKind, ATwoPointPortLiesAtEitherEndInTheOrderItAsks)
{
  // P the port point, O the offset point, D the directional point, M a plain point; ~ starts a slice that ignores
  // slack.
  struct Case {
    bool end;
    bool outermost;
    const char* kinds;
  };
  // Three points bound two slices, so two of them carry a mark and the last one along the curve
  // does not. With `outermost` the port point is the very end of the hose, otherwise the offset
  // point is. At the far end the row is mirrored, so the directional point comes first and takes a
  // mark: "P~O~D" becomes "D~O~P".
  for (const Case c : {Case{false, true, "P~O~DMM"}, Case{false, false, "O~P~DMM"}, Case{true, true, "MMD~O~P"},
                       Case{true, false, "MMD~P~O"}}) {
    SCOPED_TRACE(testing::Message() << c.end << c.outermost);
    ZOREbmFields::TwoPointsPort fields{TankPort(ZORL3dPortKind::TwoPointPort), In(tank, offset), Extremity(c.end),
                                       c.outermost, true};
    fields.length = LengthParameter(0.1);
    RoutingElement srAdded;
    {
      const ZORUndoCommand command;
      ASSERT_OK(branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXTwoPointsPort>(fields), srAdded));
    }
    EXPECT_EQ(Kinds(curve), c.kinds);
    ZOROmxList<ZORIEbmControlPoint> lControlPoints;
    ASSERT_OK(srAdded->GetControlPoints(lControlPoints));
    ASSERT_EQ(lControlPoints.Size(), 3);
    // Of the five points, the connection takes 1 to 3 at the start, or 3 to 5 at the end behind
    // the two free ones. Its control points are expected in the order of the spline in both cases.
    const int first = c.end ? 3 : 1;
    for (int i = 1; i <= 3; ++i)
      EXPECT_TRUE(ZORComCmp(RoutePointOf(lControlPoints[i]), PointOf(curve, first + i - 1))) << i;
    ASSERT_TRUE(ZORUndoJournal::Undo());
    // The next case asks the branch for an extremity, so the branch has to match the restored
    // curve.
    Reload();
  }
}

TEST_F(EveryKind, ASupportTurnsWithTheSideAndOrderOfItsRecord)
{
  struct Case {
    bool after;
    bool order;
    bool entryFirst;
  };
  // The entry comes first exactly when `after` and `order` differ; when they are equal, the exit
  // does.
  for (const Case c :
       {Case{false, true, true}, Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.after << c.order);
    ZOREbmFields::Support fields = Clamp(false);
    // Without directional points the support gives two points, its entry and its exit.
    fields.withDirectionalPoints = false;
    fields.order = c.order;
    RoutingElement srAdded;
    {
      const ZORUndoCommand command;
      const auto srRecord = ZOREbmNewProxy<ZOREbmProxyRESupport>(fields);
      ASSERT_OK(c.after ? branch->AddRoutingElementAfter(srRecord, first, srAdded)
                        : branch->AddRoutingElementBefore(srRecord, first, srAdded));
    }
    // The position of the support's first point, be it entry or exit: 2 when it follows the
    // reference at 1, and 1 when it precedes it.
    const int entry = c.after ? 2 : 1;
    // From here on `first` is a place that hides the fixture's routing element, which the
    // insertion above still needed.
    const ZORMathPoint first = PositionOf(PointOf(curve, entry)), second = PositionOf(PointOf(curve, entry + 1));
    // The clamp stands at 500 and its passage is 40 long, so the entry lies at 500 and the exit at
    // 540 whichever comes first.
    EXPECT_EQ(first.GetX(), c.entryFirst ? 500 : 540);
    EXPECT_EQ(second.GetX(), c.entryFirst ? 540 : 500);
    EXPECT_EQ(Kinds(curve), c.after ? (c.entryFirst ? "ME~XM" : "MX~EM") : (c.entryFirst ? "E~XMM" : "X~EMM"));
    ASSERT_TRUE(ZORUndoJournal::Undo());
    Reload();
  }
}

TEST_F(EveryKind, ASupportWithDirectionalPointsIgnoresSlackInside)
{
  RoutingElement srAdded;
  ASSERT_OK(branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRESupport>(Clamp(false)), first, srAdded));
  // Three slices ignore slack: up to the entry, through the passage and away from the exit. The
  // second D has no mark, so that ends before the last free point.
  EXPECT_EQ(Kinds(curve), "MD~E~X~DM");
  // 50 before the entry, 100 after the exit, along the line between them.
  EXPECT_EQ(PositionOf(PointOf(curve, 2)).GetX(), 450);
  EXPECT_EQ(PositionOf(PointOf(curve, 5)).GetX(), 640);
}

TEST_F(EveryKind, ASupportRecordThatCannotBeCarriedThroughMakesNothing)
{
  const std::vector<std::string> members = Members();
  ZOREbmFields::Support noContext = Clamp(false);
  noContext.context = nullptr;
  ZOREbmFields::Support noLength = Clamp(false);
  // The entry length stays, so this record fails on the exit's length alone.
  noLength.exitLength = nullptr;
  for (const ZOREbmFields::Support& fields : {noContext, noLength}) {
    RoutingElement srAdded;
    // No undo command surrounds the call, so the unchanged list of features is the branch's own
    // doing.
    EXPECT_HR(branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRESupport>(fields), first, srAdded), E_FAIL);
    EXPECT_EQ(Members(), members);
  }
}

TEST_F(EveryKind, ARefusedInsertionIsTheBuildersFailure)
{
  // Hides the table's type of the same name. Here a single call makes the record and adds it, as
  // no queries are counted in between.
  struct Case {
    const char* name;
    std::function<HRESULT(EveryKind&, RoutingElement&)> add;
  };
  const Case cases[] = {
      {"MathPoint",
       [](EveryKind& t, RoutingElement& o) {
         return t.branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREMathPoint>({500, 20, 0}), t.first, o);
       }},
      {"HolePort",
       [](EveryKind& t, RoutingElement& o) {
         ZOREbmFields::HolePort fields{In(t.pipe, t.curve), t.TankPort(ZORL3dPortKind::Hole)};
         return t.branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREHolePort>(fields), t.first, o);
       }},
      {"Support",
       [](EveryKind& t, RoutingElement& o) {
         return t.branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRESupport>(t.Clamp(false)), t.first, o);
       }},
      {"Port",
       [](EveryKind& t, RoutingElement& o) {
         ZOREbmFields::Port fields{t.Extremity(true), t.TankPort(ZORL3dPortKind::Port)};
         return t.branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), o);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Armed after the fixture has built its curve, so the call that is refused belongs to the
    // insertion.
    ZORFault::FailCall("ZORSpline::AddBefore", 1, E_OUTOFMEMORY);
    RoutingElement srAdded;
    // The injected code has to come out unchanged; a builder that turned it into E_FAIL would not
    // pass.
    EXPECT_HR(c.add(*this, srAdded), E_OUTOFMEMORY);
    EXPECT_TRUE(ZORFault::HasFired());
    // Disarmed before the next case, whose own FailCall starts the count anew.
    ZORFault::Disarm();
  }
}

TEST_F(EveryKind, ARefusedTangentIsTheBuildersFailure)
{
  // The four kinds built on a port, inserted or connected.
  const std::function<HRESULT(EveryKind&, RoutingElement&)> cases[] = {
      [](EveryKind& t, RoutingElement& o) {
        ZOREbmFields::HolePort fields{In(t.pipe, t.curve), t.TankPort(ZORL3dPortKind::Hole)};
        return t.branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyREHolePort>(fields), t.first, o);
      },
      [](EveryKind& t, RoutingElement& o) {
        ZOREbmFields::TwoPointsHolePort fields{In(t.pipe, t.curve), t.TankPort(ZORL3dPortKind::TwoPointHole),
                                               In(t.tank, t.offset)};
        return t.branch->AddRoutingElementAfter(ZOREbmNewProxy<ZOREbmProxyRETwoPointsHolePort>(fields), t.first, o);
      },
      [](EveryKind& t, RoutingElement& o) {
        ZOREbmFields::Port fields{t.Extremity(true), t.TankPort(ZORL3dPortKind::Port)};
        return t.branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXPort>(fields), o);
      },
      [](EveryKind& t, RoutingElement& o) {
        ZOREbmFields::TwoPointsPort fields{t.TankPort(ZORL3dPortKind::TwoPointPort), In(t.tank, t.offset),
                                           t.Extremity(false)};
        return t.branch->AddConnection(ZOREbmNewProxy<ZOREbmProxyCNXTwoPointsPort>(fields), o);
      },
  };
  for (const auto& add : cases) {
    // Renews `first` and the extremities that the calls above read, so no case works on the
    // emulation left by a refused one.
    Reload();
    // Armed after Reload, so that the refusal cannot be spent there.
    ZORFault::FailCall("ZORIGSMSpline::SetDirection", 1, E_OUTOFMEMORY);
    RoutingElement srAdded;
    EXPECT_HR(add(*this, srAdded), E_OUTOFMEMORY);
    EXPECT_TRUE(ZORFault::HasFired());
    ZORFault::Disarm();
    // This is FAILED(hr) as the macro expands it. The match is on text, so renaming the variable
    // in the builder's check would break it.
    EXPECT_TRUE(Traced("(((HRESULT)(hr)) < 0)"));
  }
}

} // namespace
