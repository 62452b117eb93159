#pragma once

#include "HostTest.h"
#include "PlugInCode.h"
#include "ZORFault.h"
#include "ZORUndo.h"

#include <functional>
#include <regex>
#include <string>

/// Makes the call in a command once for each query of the plug-in that it makes, refusing that query, and hands the
/// result and the query's number to the check before the command is cancelled. Gives the number of queries swept.
template <class Call, class Check> int SweepRefusedQueries(Call iCall, Check iCheck)
{
  for (int n = 1;; ++n) {
    ZORUndoCommand command;
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    const HRESULT hr = iCall();
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    if (bFired) iCheck(hr, n);
    command.Cancel();
    if (!bFired) return n - 1;
  }
}

/// What a caller accepts of a success that left another state than the run without a refusal, with its reason.
using ZORToleratedState = std::function<bool(const std::string& iAfter, const std::string& iClean)>;

/// Runs an edit in a command, first as it is and then with each query that the plug-in makes refused in turn, every
/// run cancelled afterwards. A failure leaves the state as it was before the edit; a success leaves the state of the
/// run without a refusal, or one that the caller tolerates. The state is what the caller reads of the model followed,
/// unless the caller reads it all, by the description of the whole stored model.
inline void SweepRefusedEdit(const std::function<HRESULT()>& iEdit, const std::function<std::string()>& iReadState,
                             HRESULT iCleanResult = S_OK, const ZORToleratedState& iTolerated = {},
                             bool ibWholeModel = true)
{
  // A new feature's name ends in a number that each run takes afresh from a counter of the session.
  static const std::regex numberedName(R"((\"[A-Za-z][A-Za-z0-9_ ]*)\.[0-9]+\")");
  const auto iState = [&] {
    if (!ibWholeModel) return iReadState();
    return iReadState() + "\n" + std::regex_replace(HostTest::Describe(), numberedName, "$1.#\"");
  };
  const std::string before = iState();
  std::string clean;
  {
    ZORUndoCommand command;
    ASSERT_HR(iEdit(), iCleanResult);
    clean = iState();
    command.Cancel();
  }
  ASSERT_EQ(iState(), before) << "the clean run is not taken back";
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE("refusing query " + std::to_string(nth) + " of the plug-in");
    ZORUndoCommand command;
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), nth);
    const HRESULT hr = iEdit();
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    const std::string after = iState();
    command.Cancel();
    if (!bFired) {
      EXPECT_HR(hr, iCleanResult);
      EXPECT_EQ(after, clean);
      EXPECT_GT(nth, 1) << "the edit asked the plug-in nothing";
      return;
    }
    if (FAILED(hr)) {
      EXPECT_EQ(iState(), before) << "answered " << hr;
    } else if (!iTolerated || !iTolerated(after, clean)) {
      EXPECT_EQ(after, clean) << "answered " << hr;
    }
    ASSERT_EQ(iState(), before) << "answered " << hr << ", not taken back";
  }
}
