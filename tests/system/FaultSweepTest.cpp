#include "CoolingLoop.h"
#include "PlugInCode.h"
#include "ZORFault.h"
#include "ZORSession.h"
#include "ZORTrace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Runs the example in a session of its own, refusing the nth query of the plug-in within one step, then runs the
/// steps after it on what is left. A step that throws is an expected outcome; a crash, a hang or a leak is not.
/// True when the refusal fired within the step.
bool RunRefusing(std::size_t iStep, int iNth)
{
  const std::span<const cooling::Step> steps = cooling::Steps();
  bool bFired = false;
  {
    ZORSession session;
    ZORESCTraceServices::SetTraceSink(nullptr);
    ZORESCTraceServices::SetOutputSink(nullptr);
    std::ostringstream tables;
    cooling::Walkthrough walk(tables);
    for (std::size_t step = 0; step < iStep; ++step) steps[step].run(walk);

    ZORFault::RefuseQueryOfLibrary(PlugInCode(), iNth);
    try {
      steps[iStep].run(walk);
    } catch (const std::exception&) {
    }
    bFired = ZORFault::HasFired();
    ZORFault::Disarm();

    for (std::size_t step = iStep + 1; step < steps.size() && walk.loop; ++step) {
      try {
        steps[step].run(walk);
      } catch (const std::exception&) {
      }
    }
  }
  return bFired;
}

TEST(FaultSweep, RefusesTheQueriesOfThePlugIn)
{
  EXPECT_TRUE(RunRefusing(0, 1));
}

class FaultSweepTest : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultSweepTest, EveryRefusedQueryOfTheStepEndsCleanly)
{
  const std::size_t step = GetParam();
  const std::size_t aliveBefore = ZORSession::ListLiveObjects().size();
  for (int n = 1;; ++n) {
    const bool bFired = RunRefusing(step, n);
    const std::vector<std::string> alive = ZORSession::ListLiveObjects();
    ASSERT_EQ(alive.size(), aliveBefore) << "refusing query " << n << ", left alive: " << testing::PrintToString(alive);
    if (bFired) continue;
    std::printf("%s: %d queries of the plug-in swept\n", cooling::Steps()[step].name, n - 1);
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Step, FaultSweepTest, testing::Range<std::size_t>(0, cooling::Steps().size()),
                         [](const testing::TestParamInfo<std::size_t>& iInfo) {
                           return std::string(cooling::Steps()[iInfo.param].name);
                         });

} // namespace
