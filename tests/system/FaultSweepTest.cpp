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

/// What a run of the example gave.
struct Outcome {
  bool bFired = false;             ///< the refusal came within the swept step
  bool bThrew = false;             ///< the swept step or one after it threw
  std::vector<std::string> tables; ///< what each step printed
};

/// Runs the example in a session of its own, refusing the nth query of the plug-in (none for 0) within one step; the
/// steps after it go on with what is left. A step that throws is an expected outcome; a crash, a hang or a leak is not.
Outcome RunRefusing(std::size_t iStep, int iNth)
{
  const std::span<const cooling::Step> steps = cooling::Steps();
  Outcome run;
  ZORSession session;
  ZORESCTraceServices::SetTraceSink(nullptr);
  ZORESCTraceServices::SetOutputSink(nullptr);
  std::ostringstream tables;
  cooling::Walkthrough walk(tables);
  for (std::size_t step = 0; step < steps.size(); ++step) {
    const std::size_t printed = tables.view().size();
    if (step == iStep) ZORFault::RefuseQueryOfLibrary(PlugInCode(), iNth);
    try {
      steps[step].run(walk);
    } catch (const std::exception&) {
      // Before the swept step, no failure is expected.
      if (step < iStep) throw;
      run.bThrew = true;
    }
    if (step == iStep) {
      run.bFired = ZORFault::HasFired();
      ZORFault::Disarm();
    }
    run.tables.emplace_back(tables.view().substr(printed));
  }
  return run;
}

/// The mapping uses whatever its listings hand back, so a refusal there can give other statuses with success.
bool KeepsItsTablesWhenNothingFails(const cooling::Step& iStep)
{
  return std::string_view(iStep.name) != "MapAndPrintStatuses";
}

TEST(FaultSweep, RefusesTheQueriesOfThePlugIn)
{
  EXPECT_TRUE(RunRefusing(0, 1).bFired);
  EXPECT_FALSE(RunRefusing(0, 0).bThrew);
}

class FaultSweep : public testing::TestWithParam<std::size_t> {};

TEST_P(FaultSweep, EveryRefusedQueryOfTheStepEndsCleanly)
{
  const std::span<const cooling::Step> steps = cooling::Steps();
  const std::size_t swept = GetParam();
  const std::size_t aliveBefore = ZORSession::ListLiveObjects().size();
  const Outcome clean = RunRefusing(swept, 0);
  for (int n = 1;; ++n) {
    const Outcome run = RunRefusing(swept, n);
    const std::vector<std::string> alive = ZORSession::ListLiveObjects();
    ASSERT_EQ(alive.size(), aliveBefore) << "refusing query " << n << ", left alive: " << testing::PrintToString(alive);
    if (!run.bFired) {
      std::printf("%s: %d queries of the plug-in swept\n", steps[swept].name, n - 1);
      break;
    }
    // A refusal that no step reports changes no table.
    for (std::size_t step = swept; !run.bThrew && step < steps.size(); ++step)
      if (KeepsItsTablesWhenNothingFails(steps[step])) {
        EXPECT_EQ(run.tables[step], clean.tables[step]) << "refusing query " << n << ", " << steps[step].name;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Step, FaultSweep, testing::Range<std::size_t>(0, cooling::Steps().size()),
                         [](const testing::TestParamInfo<std::size_t>& iInfo) {
                           return std::string(cooling::Steps()[iInfo.param].name);
                         });

} // namespace
