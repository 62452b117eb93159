/*
 * Checks how the records that describe routing elements identify themselves and when they give up
 * their data. A record is created empty, is filled by Initialize and only then answers GetData.
 * Callers tell records apart through IsAKindOf, which takes a class name, so the tests compare
 * each kind with all the others listed.
 */
#include "HostTest.h"
#include "ZOREbmProxy.h"

namespace {

using ActionRecords = HostTest;

// A branch picks its builder by name, so a record that answered for another kind would be built wrongly.
TEST_F(ActionRecords, EachRecordIsOfItsOwnKindAndFamilyOnly)
{
  struct Case {
    // Held through the common base, so the answer comes from the object's actual class.
    ZOROmxSR<ZOREbmProxyCommon> record;
    const char* kind;
    bool connects;
  };
  const Case cases[] = {
      {ZORNew<ZOREbmProxyREPoint>(), "ZOREbmProxyREPoint", false},
      {ZORNew<ZOREbmProxyREMathPoint>(), "ZOREbmProxyREMathPoint", false},
      {ZORNew<ZOREbmProxyRESurfacePoint>(), "ZOREbmProxyRESurfacePoint", false},
      {ZORNew<ZOREbmProxyRESupport>(), "ZOREbmProxyRESupport", false},
      {ZORNew<ZOREbmProxyREHolePort>(), "ZOREbmProxyREHolePort", false},
      {ZORNew<ZOREbmProxyRETwoPointsHolePort>(), "ZOREbmProxyRETwoPointsHolePort", false},
      {ZORNew<ZOREbmProxyRETwoHolePorts>(), "ZOREbmProxyRETwoHolePorts", false},
      {ZORNew<ZOREbmProxyCNXPort>(), "ZOREbmProxyCNXPort", true},
      {ZORNew<ZOREbmProxyCNXTwoPointsPort>(), "ZOREbmProxyCNXTwoPointsPort", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.record->IsAKindOf("ZOREbmProxyCNXCommon"), c.connects);
    EXPECT_EQ(c.record->IsAKindOf("ZOREbmProxyRECommon"), !c.connects);
    // Both references run over the same array, so equal addresses mean the same case; a loop by
    // value would break this.
    for (const Case& other : cases) EXPECT_EQ(c.record->IsAKindOf(other.kind), &other == &c) << other.kind;
  }
}

TEST_F(ActionRecords, GivesItsFieldsOnlyOnceInitialised)
{
  const auto srRecord = ZORNew<ZOREbmProxyREMathPoint>();
  // The odd starting value shows that a failed GetData leaves the caller's point alone.
  ZORMathPoint point(7, 7, 7);
  EXPECT_FALSE(srRecord->IsInitialized());
  EXPECT_HR(srRecord->GetData(point), E_FAIL);
  EXPECT_EQ(point.GetX(), 7);

  // The origin is a point like any other.
  ASSERT_OK(srRecord->Initialize({0, 0, 0}));
  EXPECT_TRUE(srRecord->IsInitialized());
  EXPECT_OK(srRecord->GetData(point));
  EXPECT_EQ(point.DistanceTo({0, 0, 0}), 0);
}

TEST_F(ActionRecords, AnEmptyConnectionNamesNoExtremity)
{
  const ZOROmxSR<ZOREbmProxyCNXCommon> srConnection = ZORNew<ZOREbmProxyCNXTwoPointsPort>();
  ZOREbmProxyCommon::Descriptor srExtremity;
  EXPECT_HR(srConnection->GetData(srExtremity), E_FAIL);
}

} // namespace
