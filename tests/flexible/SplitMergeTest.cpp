/*
 * Tests how the split/merge manager shares out or joins the local information of slices when
 * routing elements and directional points are added or removed. SplitMerge runs each test on every
 * entry of sliceGenerations: Store puts a mode and a length on the point where a slice starts,
 * Edit takes the manager through its calls around the change, and ExpectInfo reads the result
 * back. The order is Initialize, PreProcess, the edit with an update, PostProcess, then ClearData.
 * SupportSplit repeats one split on branch routes inside an undo command, and checks that undo and
 * redo carry the information too.
 */
#include "HostTest.h"
#include "SliceRoutes.h"
#include "ZOREFlexSliceSplitMergeManager.h"
#include "ZORMsgCatalog.h"
#include "ZORUndo.h"

namespace {

using namespace ZOREbm::Enumere::LocalInfoModeEnum;
using ZOREbm::Enumere::FlexBuildModeEnum::BMLength;
using ZOREbm::Enumere::FlexBuildModeEnum::BMSlack;
using AddMode = ZORFlexProxyAddRE::AddMode;

/// No mode stands for no local information.
struct Info {
  const char* mode = nullptr;
  // In metres, whereas the places given to the routes are millimetres.
  double metres = 0.0;
};

// A null mode returns at once and leaves the point as it was; it does not clear information
// already there. The assertions end only this helper, so a test goes on after a failure here.
void Store(ZORIEbmControlPoint* ipPoint, const Info& iInfo)
{
  if (!iInfo.mode) return;
  ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiInfo(ipPoint);
  ASSERT_TRUE(SUCCEEDED(qiInfo->AddLocalInformation()));
  ZOROmxSR<ZORIKpxParm> srMode, srLength;
  ASSERT_OK(qiInfo->GetLocalInfoMode(srMode));
  ASSERT_OK(qiInfo->GetLocalLengthValue(srLength));
  srMode->Valuate(ZORUnicodeString(iInfo.mode));
  srLength->Valuate(iInfo.metres);
}

void ExpectInfo(ZORIEbmControlPoint* ipPoint, const Info& iInfo)
{
  ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiInfo(ipPoint);
  bool bLocal = false;
  ASSERT_OK(qiInfo->IsLocalInformation(bLocal));
  // Tells a point without information from one whose mode is GlobalSlack: {} expects the first,
  // {GlobalSlack} the second, with a length of 0.
  ASSERT_EQ(bLocal, iInfo.mode != nullptr);
  if (!iInfo.mode) return;
  ZOROmxSR<ZORIKpxParm> srMode, srLength;
  ASSERT_OK(qiInfo->GetLocalInfoMode(srMode));
  ASSERT_OK(qiInfo->GetLocalLengthValue(srLength));
  EXPECT_EQ(srMode->AsString(), iInfo.mode);
  // The tolerance is finer than the six decimals of the expected shares, so an unrounded share
  // fails: 1.5 × 0.3 / 1.01 = 0.4455446 is about 4.5e-7 away from 0.445545.
  EXPECT_NEAR(srLength->AsReal(), iInfo.metres, 1e-9);
}

/// Runs on each generation of route data.
class SplitMerge : public HostTest, public testing::WithParamInterface<SliceGeneration> {
protected:
  ~SplitMerge() override
  {
    // The manager was obtained from the route's reference object, so it is released before the
    // route.
    manager = nullptr;
    route.reset();
  }

  /// Starts again from a route of two points, the first at the origin.
  void NewRoute(double idEnd = 1000.0)
  {
    // Dropped first, since the assignment to route below destroys the old route that this manager
    // came from.
    manager = nullptr;
    route = GetParam().make(idEnd);
    manager = builder::SplitMergeManager(route->Reference());
  }

  /// Runs an edit under the manager's protocol, and checks what the user is told.
  void Edit(ZOROmxSR<ZORFlexProxyCommon> isrAction, const std::function<void()>& iEdit, const char* iNotice = nullptr)
  {
    // Starts at zero, so the check after Initialize proves that the manager set it.
    unsigned char toUpdate = 0;
    ASSERT_OK(manager->Initialize(isrAction, toUpdate));
    ASSERT_TRUE(toUpdate);
    ASSERT_TRUE(SUCCEEDED(manager->PreProcess())) << Traces();
    iEdit();
    route->Update();
    ASSERT_OK(manager->PostProcess());
    // Without a notice the notification must be empty, so a case with nullptr also checks that the
    // user is told nothing.
    EXPECT_EQ(manager->GetActionNotification(),
              iNotice ? ZORMsgCatalog::BuildMessage("ZORYraSplitMergeNotifications", iNotice) : "");
    manager->ClearData();
    route->Update();
  }

  std::unique_ptr<SliceRoute> route;
  ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> manager;
};

// The slice starts at the first point of element 1, and after the split the second one starts at
// the exit of the new element. The expected LocalLength shares follow old × entry / 1010 for the
// first and the remainder, less the new element's own length, for the second: 1.5 × 300 / 1010 =
// 0.445545, then 1.5 − 0.1 − 0.445545 = 0.954455. With 1.0 the first share would be 0.297, under
// the straight 0.3, and the length is lost. An additional length is halved at 520, but goes whole
// to the longer slice at 400 or 600.
TEST_P(SplitMerge, AnAddedElementSharesOutTheLocalInformation)
{
  const struct {
    Info old;
    double entry, exit;
    Info first, second;
    const char* notice;
  } cases[] = {
      {{LocalLength, 1.5}, 300, 400, {LocalLength, 0.445545}, {LocalLength, 0.954455}, "AddRE.LocalLengthSplit"},
      {{LocalLength, 1.5}, 400, 400, {LocalLength, 0.594059}, {LocalLength, 0.905941}, "AddRE.LocalLengthSplit"},
      {{LocalLength, 10100}, 500, 500, {LocalLength, 5000}, {LocalLength, 5100}, "AddRE.LocalLengthSplit"},
      {{LocalLength, 1.0}, 300, 400, {GlobalSlack}, {}, "AddRE.LocalLengthLost"},
      {{AdditionalLength, 0.2},
       520,
       520,
       {AdditionalLength, 0.1},
       {AdditionalLength, 0.1},
       "AddRE.AddtionalLengthSplit"},
      {{AdditionalLength, 0.2}, 600, 600, {AdditionalLength, 0.2}, {}, nullptr},
      {{AdditionalLength, 0.2}, 400, 400, {GlobalSlack}, {AdditionalLength, 0.2}, nullptr},
      {{IgnoreSlack}, 500, 500, {GlobalSlack}, {}, "AddRE.StraightSlice"},
      {{}, 500, 500, {}, {}, nullptr},
  };
  // After element 1 and before element 2 name the same slice, so both modes must give the same
  // results.
  for (const AddMode mode : {AddMode::After, AddMode::Before}) {
    for (const auto& split : cases) {
      SCOPED_TRACE(&split - cases);
      NewRoute();
      Store(route->FirstPoint(1), split.old);
      Edit(
          ZORNew<ZORFlexProxyAddRE>(route->Element(mode == AddMode::After ? 1 : 2), mode),
          [&] { route->Insert(2, split.entry, split.exit); }, split.notice);
      ExpectInfo(route->FirstPoint(1), split.first);
      ExpectInfo(route->LastPoint(2), split.second);
    }
  }
}

TEST_P(SplitMerge, ARemovedElementLeavesTheStrongerMode)
{
  // The imposed lengths are those of the straight slices, so that the curve stays straight.
  const struct {
    const char* buildMode;
    Info previous, next, merged;
    const char* notice;
  } cases[] = {
      {BMSlack, {}, {LocalLength, 0.6}, {LocalLength, 1.0}, nullptr},
      {BMSlack,
       {AdditionalLength, 0.1},
       {AdditionalLength, 0.15},
       {AdditionalLength, 0.25},
       "Remove.AddtionalLengthMerge"},
      {BMSlack, {IgnoreSlack}, {AdditionalLength, 0.1}, {AdditionalLength, 0.1}, nullptr},
      {BMSlack, {IgnoreSlack}, {}, {GlobalSlack}, nullptr},
      {BMLength, {}, {}, {LocalLength, 1.0}, nullptr},
      {BMLength, {AdditionalLength, 0.1}, {AdditionalLength, 0.1}, {LocalLength, 1.0}, nullptr},
      {BMLength, {IgnoreSlack}, {IgnoreSlack}, {IgnoreSlack}, nullptr},
  };
  for (const auto& merge : cases) {
    SCOPED_TRACE(&merge - cases);
    NewRoute();
    route->SetBuildMode(merge.buildMode);
    route->Insert(2, 300.0, 400.0);
    Store(route->FirstPoint(1), merge.previous);
    Store(route->LastPoint(2), merge.next);
    // Builds the curve with the stored information before the manager measures it.
    route->Update();
    Edit(
        ZORNew<ZORFlexProxyRemoveRE>(route->Element(2)), [&] { route->Remove(2); }, merge.notice);
    ExpectInfo(route->FirstPoint(1), merge.merged);
  }
}

// At 300 the directional point takes 0.3 from 2.5 and leaves 2.2, which now sits on the
// directional point because the slice starts there. Once it is moved to 400, its removal gives
// back the present distance, not the one first taken: 2.2 + 0.4 = 2.6.
TEST_P(SplitMerge, ADirectionalPointTakesItsLengthFromTheSliceAndGivesItBack)
{
  if (!GetParam().bDirectionalAtPoints) GTEST_SKIP() << "no directional point at a plain point of this generation";
  NewRoute(2000.0);
  Store(route->FirstPoint(1), {LocalLength, 2.5});
  route->Update();
  ZORIEbmControlPoint* pDirectional = route->AddDirectional(1, 300.0);
  // The edit is empty because the directional point must already exist when Initialize runs;
  // without one the action is refused with E_FAIL.
  Edit(ZORNew<ZORFlexProxyAddDP>(route->FirstPoint(1)), [] {});
  ExpectInfo(pDirectional, {LocalLength, 2.2});

  route->MoveDirectional(pDirectional, 400.0);
  Edit(ZORNew<ZORFlexProxyRemoveDP>(pDirectional), [&] { route->RemoveDirectional(pDirectional); });
  ExpectInfo(route->FirstPoint(1), {LocalLength, 2.6});
}

// The directional point at 700 lies 0.3 m before the end at 1000 and uses up the whole imposed
// 0.3, so nothing is left for the slice. It comes before its reference point, so the slice still
// starts at the first point of element 1. Removal under "Length" gives 0.7 + 0.3 = 1.0.
TEST_P(SplitMerge, ADirectionalPointLongerThanTheImposedLengthCancelsIt)
{
  if (!GetParam().bDirectionalAtPoints) GTEST_SKIP() << "no directional point at a plain point of this generation";
  // Only the legacy text of the build mode pins the merged slice to its length, whatever the kind of data.
  const struct {
    const char* buildMode;
    Info merged;
  } cases[] = {{BMLength, {GlobalSlack}}, {"Length", {LocalLength, 1.0}}};
  for (const auto& removal : cases) {
    SCOPED_TRACE(removal.buildMode);
    NewRoute();
    Store(route->FirstPoint(1), {LocalLength, 0.3});
    ZORIEbmControlPoint* pDirectional = route->AddDirectional(2, 700.0);
    Edit(
        ZORNew<ZORFlexProxyAddDP>(route->LastPoint(2)), [] {}, "AddRE.LocalLengthLost");
    ExpectInfo(route->FirstPoint(1), {GlobalSlack});

    route->SetBuildMode(removal.buildMode);
    Edit(ZORNew<ZORFlexProxyRemoveDP>(pDirectional), [&] { route->RemoveDirectional(pDirectional); });
    ExpectInfo(route->FirstPoint(1), removal.merged);
  }
}

// 1e308 + 1e308 is above the largest double, about 1.8e308. The calls are written out because Edit
// asserts that PostProcess succeeds, and here it must refuse.
TEST_P(SplitMerge, AMergedLengthBeyondWhatARealHoldsIsRefusedAndTheSliceKeepsItsOwn)
{
  // Each additional length holds, their sum does not.
  NewRoute();
  route->Insert(2, 300.0, 400.0);
  Store(route->FirstPoint(1), {AdditionalLength, 1e308});
  Store(route->LastPoint(2), {AdditionalLength, 1e308});
  route->Update();
  unsigned char toUpdate = 0;
  ZOROmxSR<ZORFlexProxyCommon> srRemoval = ZORNew<ZORFlexProxyRemoveRE>(route->Element(2));
  ASSERT_OK(manager->Initialize(srRemoval, toUpdate));
  ASSERT_TRUE(SUCCEEDED(manager->PreProcess())) << Traces();
  route->Remove(2);
  route->Update();
  EXPECT_HR(manager->PostProcess(), E_INVALIDARG);
  manager->ClearData();
  ExpectInfo(route->FirstPoint(1), {AdditionalLength, 1e308});
}

TEST_P(SplitMerge, OnlyOneActionThatAffectsASliceIsHeld)
{
  NewRoute();
  // Starts at 1, so that the check for zero below proves that Initialize cleared it.
  unsigned char toUpdate = 1;
  const auto initialize = [&](ZOROmxSR<ZORFlexProxyCommon> isrAction) {
    return manager->Initialize(isrAction, toUpdate);
  };

  // Nothing follows the last element and nothing precedes the first, so neither action has a slice
  // to split or two to merge. S_FALSE is a success code, and no action is held: PreProcess then
  // has nothing to work on.
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(route->Element(2), AddMode::After)), S_FALSE);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyRemoveRE>(route->Element(1))), S_FALSE);
  EXPECT_FALSE(toUpdate);
  EXPECT_HR(manager->PreProcess(), E_INVALIDARG);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyCommon>()), E_FAIL);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(route->Element(1), AddMode::Undefine)), E_FAIL);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddDP>(route->FirstPoint(1))), E_FAIL);
  if (GetParam().bDirectionalAtPoints) {
    EXPECT_TRUE(
        Traced("(((HRESULT)(hr)) < 0) || !srDP", "ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_AddDP"));
  }

  // Succeeds after three refusals, which shows that a refused action is not held. The same action
  // again is then turned down because one is held, and PostProcess fails because PreProcess has
  // not run.
  EXPECT_OK(initialize(ZORNew<ZORFlexProxyAddRE>(route->Element(1), AddMode::After)));
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(route->Element(1), AddMode::After)), E_INVALIDARG);
  EXPECT_HR(manager->PostProcess(), E_FAIL);
}

// The generation's name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Generations, SplitMerge, testing::ValuesIn(sliceGenerations),
                         [](const testing::TestParamInfo<SliceGeneration>& iInfo) { return iInfo.param.name; });

} // namespace

namespace {

/// On a branch of the newer model, or on the emulated branch of a legacy curve.
class SupportSplit : public HostTest, public testing::WithParamInterface<bool> {};

// Entry and exit differ, so Insert places a support, and the slice through it is expected to
// ignore slack. The shares are those of the 300 to 400 case above.
TEST_P(SupportSplit, ASplitAtASupportIsUndoneAndRedone)
{
  BranchSliceRoute route(1000.0, GetParam());
  Store(route.FirstPoint(1), {LocalLength, 1.5});
  route.Update();
  ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> qiManager = builder::SplitMergeManager(route.Reference());
  {
    // Lives only in this block, so the command is over before Undo is called.
    const ZORUndoCommand command;
    unsigned char toUpdate = 0;
    ZOROmxSR<ZORFlexProxyCommon> srAction = ZORNew<ZORFlexProxyAddRE>(route.Element(1), AddMode::After);
    ASSERT_OK(qiManager->Initialize(srAction, toUpdate));
    ASSERT_OK(qiManager->PreProcess());
    route.Insert(2, 300.0, 400.0);
    route.Update();
    ASSERT_OK(qiManager->PostProcess());
    EXPECT_EQ(qiManager->GetActionNotification(),
              ZORMsgCatalog::BuildMessage("ZORYraSplitMergeNotifications", "AddRE.LocalLengthSplit"));
    qiManager->ClearData();
  }
  const auto expectSplit = [&] {
    ExpectInfo(route.FirstPoint(1), {LocalLength, 0.445545});
    ExpectInfo(route.FirstPoint(2), {IgnoreSlack});
    ExpectInfo(route.LastPoint(2), {LocalLength, 0.954455});
  };
  expectSplit();
  // The second round checks that a redone split can be undone again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(ZORUndoJournal::Undo());
    ExpectInfo(route.FirstPoint(1), {LocalLength, 1.5});
    ZORMathPoint next;
    ASSERT_OK(route.FirstPoint(2)->GetMathPosition(next));
    // Element 2 is the end of the route again, so the support itself has gone, not just its
    // information.
    EXPECT_EQ(next.GetX(), 1000.0);
    ASSERT_TRUE(ZORUndoJournal::Redo());
    expectSplit();
  }
  qiManager = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Legacy, SupportSplit, testing::Bool());

} // namespace
