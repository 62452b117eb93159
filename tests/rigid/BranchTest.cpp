#include "../../ZORKelvoModeler/ZORFluRouteModeler.m/src/rigid/ZORBranchPlacement.h"
#include "../../ZORKelvoModeler/ZORKelvoModeler.m/src/ports/ZORBranchOffset.h"
#include "../../ZORKelvoModeler/ZORKelvoModeler.m/src/ports/ZORBranchPortId.h"
#include "HostTest.h"

namespace {

using Branch = HostTest;

ZORBranchOffset BranchAt(double idAngle, double idDiameter = 0.1)
{
  return {idAngle, idDiameter, 0.01, 0.005};
}

ZORBranchPlacement OnFirstMetre(double idOffset, const ZORMathDirection& iDirection)
{
  return {{0, 0, 0}, {1000, 0, 0}, idOffset, iDirection};
}

TEST_F(Branch, IdsFollowTheHighestNumberInUse)
{
  const struct {
    ZORListValZORUnicodeString names;
    const char* wanted;
    const char* id; ///< null for a refusal
  } cases[] = {{{}, "", "BranchPort.1"},
               {{"BranchPort.7", "BranchPort.1", "Inlet", "BranchPort"}, "", "BranchPort.8"},
               {{"BranchPort.3", "BranchPort-5"}, "", "BranchPort.6"},
               {{"BranchPort.-4"}, "", "BranchPort.1"},
               {{"BranchPort.x"}, "", nullptr},
               {{"BranchPort."}, "", nullptr},
               {{"BranchPort.2147483647"}, "", nullptr},
               {{"BranchPort.99999999999999999999"}, "", nullptr},
               {{"BranchPort.x"}, "Tee1", "Tee1"},
               {{"BranchPort.1", "Tee1"}, "Tee1", nullptr}};
  for (const auto& [names, wanted, id] : cases) {
    SCOPED_TRACE(testing::PrintToString(names));
    ZORUnicodeString uId;
    EXPECT_HR(ZORChooseBranchPortId(names, wanted, uId), id ? S_OK : E_FAIL);
    if (id) {
      EXPECT_EQ(uId, id);
    }
  }
}

TEST_F(Branch, TheDefaultOffsetReachesTheHeadersWall)
{
  double offset = 0;
  EXPECT_OK(BranchAt(ZORPI / 2).GetD_SI(0.2, 0.01, offset));
  EXPECT_NEAR(offset, 0.074833, 1e-6);
  EXPECT_OK(BranchAt(ZORPI / 4).GetD_SI(0.2, 0.01, offset));
  EXPECT_NEAR(offset, 0.077279, 1e-6);
  EXPECT_OK(BranchAt(ZORPI / 3).GetD_StO(0.2, offset));
  EXPECT_NEAR(offset, 0.097376, 1e-6);
  EXPECT_OK(BranchAt(-ZORPI / 6).GetD_OPSWBC(0.2, offset));
  EXPECT_NEAR(offset, -0.2, 1e-9);
  for (const double along : {0.0, ZORPI, -ZORPI}) {
    EXPECT_OK(BranchAt(along).GetD_StO(0.2, offset));
    EXPECT_EQ(offset, 0);
  }
}

TEST_F(Branch, ABranchThatCannotMeetTheHeaderHasNoOffset)
{
  double offsets[] = {1, 1, 1, 1};
  EXPECT_HR(BranchAt(ZORPI / 2, 0.175).GetD_SI(0.2, 0.01, offsets[0]), E_FAIL);
  EXPECT_HR(BranchAt(ZORPI / 3, 0.3).GetD_StO(0.2, offsets[1]), E_FAIL);
  EXPECT_HR(BranchAt(3.2).GetD_OPSWBC(0.2, offsets[2]), E_FAIL);
  EXPECT_HR(BranchAt(std::nan("")).GetD_SI(0.2, 0.01, offsets[3]), E_FAIL);
  for (const double offset : offsets) EXPECT_EQ(offset, 0);
}

TEST_F(Branch, ItStartsOnItsSegmentAndLeavesIt)
{
  EXPECT_OK(OnFirstMetre(1000.0005, {0, 0, 1}).Check());
  EXPECT_HR(OnFirstMetre(1000.002, {0, 0, 1}).Check(), E_INVALIDARG);
  EXPECT_HR(OnFirstMetre(250, {1, 0, 0}).Check(), E_INVALIDARG);
  EXPECT_HR(OnFirstMetre(250, {-1, 0, 0}).Check(), E_INVALIDARG);
}

TEST_F(Branch, ALateralOffsetStaysOnTheFaceItLeavesThrough)
{
  const std::pair<ZORMathDirection, ZORMathPoint> cases[] = {
      {{0, 0, 1}, {250, 30, 0}}, {{0, 0, -1}, {250, -30, 0}}, {{0, 1, 0}, {250, 0, -30}}, {{0, -1, 0}, {250, 0, 30}}};
  for (const auto& [direction, base] : cases) {
    ZORBranchPlacement placement = OnFirstMetre(250, direction);
    EXPECT_OK(placement.ShiftSideways({0, 0, 1}, 30));
    EXPECT_EQ(placement.GetBasePoint(), base);
    EXPECT_EQ(placement.GetEndPoint(), base + direction * 200);
  }

  EXPECT_HR(OnFirstMetre(250, {0, 1, 1}).ShiftSideways({0, 0, 1}, 30), E_INVALIDARG);
  EXPECT_OK(OnFirstMetre(250, {0, 1, 1}).ShiftSideways({0, 0, 1}, 0));
}

} // namespace
