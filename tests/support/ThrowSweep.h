#pragma once

#include "HostTest.h"
#include "ZORError.h"
#include "ZORFault.h"
#include "ZORUndo.h"

#include <string>

/// Makes the call in a command once for each call of a host service that it makes, that call throwing. A throw that
/// reaches here leaves the command, which takes its changes back; a call that returns is cancelled. Each run must
/// leave the stored model as it was and nothing more to undo. The check is then handed the number of
/// the throwing call and whether the throw reached here. Stops at the first run that makes fewer calls, or at a fatal
/// failure; gives the number of calls swept.
template <class Call, class Check> int SweepThrowingServices(Call iCall, Check iCheck)
{
  const std::string before = HostTest::Describe();
  const std::size_t undoable = ZORUndoJournal::CountUndoable();
  for (int n = 1;; ++n) {
    ZORFault::ThrowAtAnyCall(n);
    bool bThrew = false;
    try {
      ZORUndoCommand command;
      iCall();
      command.Cancel();
    } catch (const ZORError&) {
      bThrew = true;
    }
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    if (!bFired) return n - 1;
    SCOPED_TRACE("throwing at service call " + std::to_string(n));
    EXPECT_EQ(HostTest::Describe(), before);
    EXPECT_EQ(ZORUndoJournal::CountUndoable(), undoable);
    iCheck(n, bThrew);
    if (::testing::Test::HasFatalFailure()) return n;
  }
}
