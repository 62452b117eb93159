#pragma once

#include "HostTest.h"
#include "PlugInCode.h"
#include "ZORFault.h"
#include "ZORUndo.h"

#include <functional>
#include <regex>
#include <string>
#include <type_traits>

/// Makes the call in a command once for each query of the plug-in that it makes, refusing that query, and hands the
/// result and the query's number to the check before the command is cancelled, then to the check of what the cancel
/// left, when there is one. A check that also takes whether a query was refused is handed the last run, which refused
/// none, as well. The sweep stops at a fatal failure. Gives the number of queries swept.
template <class Call, class Check>
int SweepRefusedQueries(Call iCall, Check iCheck, const std::function<void(HRESULT, int)>& iCancelled = {})
{
  for (int n = 1;; ++n) {
    ZORUndoCommand command;
    ZORFault::RefuseQueryOfLibrary(PlugInCode(), n);
    const HRESULT hr = iCall();
    const bool bFired = ZORFault::HasFired();
    ZORFault::Disarm();
    if constexpr (std::is_invocable_v<Check, HRESULT, int, bool>)
      iCheck(hr, n, bFired);
    else if (bFired)
      iCheck(hr, n);
    command.Cancel();
    if (!bFired) return n - 1;
    if (iCancelled) iCancelled(hr, n);
    if (::testing::Test::HasFatalFailure()) return n;
  }
}

/// What a caller accepts of a success that left another state than the run without a refusal, with its reason.
using ZORToleratedState = std::function<bool(const std::string& iAfter, const std::string& iClean)>;

/// Runs an edit in a command, first as it is and then with each query that the plug-in makes refused in turn, every
/// run cancelled afterwards. A failure leaves the state as it was before the edit; a success leaves the state of the
/// run without a refusal, or one that the caller tolerates. The state is what the caller reads of the model followed,
/// unless the caller reads it all, by the description of the whole stored model. After each success, before the state
/// is read, the caller may set aside what a refusal may leave unlike the run without one: take those objects out of
/// the model, so that the rest is compared.
inline void SweepRefusedEdit(const std::function<HRESULT()>& iEdit, const std::function<std::string()>& iReadState,
                             HRESULT iCleanResult = S_OK, const ZORToleratedState& iTolerated = {},
                             bool ibWholeModel = true, const std::function<void()>& iSetAside = {})
{
  // A new feature's name ends in a number that each run takes afresh from a counter of the session.
  static const std::regex numberedName(R"((\"[A-Za-z][A-Za-z0-9_ ]*)\.[0-9]+\")");
  const auto iState = [&] {
    if (!ibWholeModel) return iReadState();
    return iReadState() + "\n" + std::regex_replace(HostTest::Describe(), numberedName, "$1.#\"");
  };
  const auto setAside = [&](HRESULT hr) {
    if (iSetAside && SUCCEEDED(hr)) iSetAside();
  };
  const std::string before = iState();
  std::string clean;
  {
    ZORUndoCommand command;
    ASSERT_HR(iEdit(), iCleanResult);
    setAside(iCleanResult);
    clean = iState();
    command.Cancel();
  }
  ASSERT_EQ(iState(), before) << "the clean run is not taken back";
  const auto trace = [](int iNth) { return "refusing query " + std::to_string(iNth) + " of the plug-in"; };
  const int swept = SweepRefusedQueries(
      iEdit,
      [&](HRESULT hr, int nth, bool bFired) {
        SCOPED_TRACE(trace(nth));
        setAside(hr);
        const std::string after = iState();
        if (!bFired) {
          EXPECT_HR(hr, iCleanResult);
          EXPECT_EQ(after, clean);
        } else if (SUCCEEDED(hr) && (!iTolerated || !iTolerated(after, clean))) {
          EXPECT_EQ(after, clean) << "answered " << hr;
        }
      },
      [&](HRESULT hr, int nth) {
        SCOPED_TRACE(trace(nth));
        ASSERT_EQ(iState(), before) << "answered " << hr << ", not taken back";
      });
  EXPECT_GT(swept, 0) << "the edit asked the plug-in nothing";
}
