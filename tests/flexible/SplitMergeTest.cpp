#include "HostTest.h"
#include "StraightRoute.h"
#include "ZOREFlexSliceSplitMergeManager.h"
#include "ZORMsgCatalog.h"

namespace {

using namespace ZOREbm::Enumere::LocalInfoModeEnum;
using ZOREbm::Enumere::FlexBuildModeEnum::BMLength;
using ZOREbm::Enumere::FlexBuildModeEnum::BMSlack;
using AddMode = ZORFlexProxyAddRE::AddMode;

/// No mode stands for no local information.
struct Info {
  const char* mode = nullptr;
  double metres = 0.0;
};

void Store(AxisPoint* ipPoint, const Info& iInfo)
{
  if (!iInfo.mode) return;
  ipPoint->AddLocalInformation();
  ipPoint->spMode->Valuate(ZORUnicodeString(iInfo.mode));
  ipPoint->spLength->Valuate(iInfo.metres);
}

void ExpectInfo(const AxisPoint* ipPoint, const Info& iInfo)
{
  ASSERT_EQ(ipPoint->spMode != nullptr, iInfo.mode != nullptr);
  if (!iInfo.mode) return;
  EXPECT_EQ(ipPoint->spMode->AsString(), iInfo.mode);
  EXPECT_NEAR(ipPoint->spLength->AsReal(), iInfo.metres, 1e-9);
}

class SplitMergeTest : public HostTest {
protected:
  /// Starts again from a route of two points, the first at the origin.
  void NewRoute(double idEnd = 1000.0)
  {
    route = ZORNew<StraightRoute>();
    start = route->Insert(1, {0.0});
    end = route->Insert(2, {idEnd});
    manager = route;
  }

  /// Runs an edit under the manager's protocol, and checks what the user is told.
  void Edit(ZOROmxSR<ZORFlexProxyCommon> isrAction, const std::function<void()>& iEdit, const char* iNotice = nullptr)
  {
    unsigned char toUpdate = 0;
    ASSERT_OK(manager->Initialize(isrAction, toUpdate));
    ASSERT_TRUE(toUpdate);
    ASSERT_TRUE(SUCCEEDED(manager->PreProcess())) << Traces();
    iEdit();
    ASSERT_OK(manager->PostProcess());
    EXPECT_EQ(manager->GetActionNotification(),
              iNotice ? ZORMsgCatalog::BuildMessage("ZORYraSplitMergeNotifications", iNotice) : "");
    manager->ClearData();
  }

  ZOROmxSR<StraightRoute> route;
  ZOROmxQIPtr<ZORIFlexSliceSplitMergeManager> manager;
  AxisElement* start = nullptr;
  AxisElement* end = nullptr;
};

TEST_F(SplitMergeTest, AnAddedElementSharesOutTheLocalInformation)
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
  for (const AddMode mode : {AddMode::After, AddMode::Before}) {
    for (const auto& split : cases) {
      SCOPED_TRACE(&split - cases);
      NewRoute();
      Store(start->points[1], split.old);
      Edit(
          ZORNew<ZORFlexProxyAddRE>(mode == AddMode::After ? start : end, mode),
          [&] {
            split.entry == split.exit ? route->Insert(2, {split.entry}) : route->Insert(2, {split.entry, split.exit});
          },
          split.notice);
      ExpectInfo(start->points[1], split.first);
      ExpectInfo(route->elements[2]->points.Last(), split.second);
    }
  }
}

TEST_F(SplitMergeTest, ARemovedElementLeavesTheStrongerMode)
{
  const struct {
    const char* buildMode;
    Info previous, next, merged;
    const char* notice;
  } cases[] = {
      {BMSlack, {}, {LocalLength, 0.9}, {LocalLength, 1.0}, nullptr},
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
    route->buildMode = merge.buildMode;
    AxisElement* pSupport = route->Insert(2, {300.0, 400.0});
    Store(start->points[1], merge.previous);
    Store(pSupport->points[2], merge.next);
    Edit(
        ZORNew<ZORFlexProxyRemoveRE>(pSupport), [&] { route->elements.RemovePosition(2); }, merge.notice);
    ExpectInfo(start->points[1], merge.merged);
  }
}

TEST_F(SplitMergeTest, ADirectionalPointTakesItsLengthFromTheSliceAndGivesItBack)
{
  NewRoute(2000.0);
  AxisPoint* pDirectional = start->AddDirectional(300.0);
  Store(pDirectional, {LocalLength, 2.5});
  Edit(ZORNew<ZORFlexProxyAddDP>(start->points[1]), [] {});
  ExpectInfo(pDirectional, {LocalLength, 2.2});

  pDirectional->x = 400.0;
  Edit(ZORNew<ZORFlexProxyRemoveDP>(pDirectional), [&] { start->points.RemovePosition(2); });
  ExpectInfo(start->points[1], {LocalLength, 2.6});
}

TEST_F(SplitMergeTest, ADirectionalPointLongerThanTheImposedLengthCancelsIt)
{
  NewRoute();
  Store(start->points[1], {LocalLength, 0.3});
  AxisPoint* pDirectional = end->AddDirectional(700.0);
  Edit(
      ZORNew<ZORFlexProxyAddDP>(end->points[2]), [] {}, "AddRE.LocalLengthLost");
  ExpectInfo(start->points[1], {GlobalSlack});

  route->buildMode = BMLength;
  Edit(ZORNew<ZORFlexProxyRemoveDP>(pDirectional), [&] { end->points.RemovePosition(1); });
  ExpectInfo(start->points[1], {LocalLength, 1.0});
}

TEST_F(SplitMergeTest, OnlyOneActionThatAffectsASliceIsHeld)
{
  NewRoute();
  unsigned char toUpdate = 1;
  const auto initialize = [&](ZOROmxSR<ZORFlexProxyCommon> isrAction) {
    return manager->Initialize(isrAction, toUpdate);
  };

  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(end, AddMode::After)), S_FALSE);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyRemoveRE>(start)), S_FALSE);
  EXPECT_FALSE(toUpdate);
  EXPECT_HR(manager->PreProcess(), E_INVALIDARG);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyCommon>()), E_FAIL);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(start, AddMode::Undefine)), E_FAIL);
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddDP>(start->points[1])), E_FAIL);
  EXPECT_TRUE(Traced("(((HRESULT)(hr)) < 0) || !srDP", "ZOREFlexSliceSplitMergeManager::m_IsToUpdateLocalInfo_AddDP"));

  EXPECT_OK(initialize(ZORNew<ZORFlexProxyAddRE>(start, AddMode::After)));
  EXPECT_HR(initialize(ZORNew<ZORFlexProxyAddRE>(start, AddMode::After)), E_INVALIDARG);
  EXPECT_HR(manager->PostProcess(), E_FAIL);
}

} // namespace
