#pragma once

#include "ZORModelDescription.h"
#include "ZORSession.h"
#include "ZORTrace.h"
#include "ZORUndo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#define EXPECT_HR(call, expected) EXPECT_EQ(static_cast<HRESULT>(call), expected) << HostTest::Traces()
#define ASSERT_HR(call, expected) ASSERT_EQ(static_cast<HRESULT>(call), expected) << HostTest::Traces()
#define EXPECT_OK(...) EXPECT_HR((__VA_ARGS__), S_OK)
#define ASSERT_OK(...) ASSERT_HR((__VA_ARGS__), S_OK)

/// Runs a test in a fresh session, records its traces and output, and fails it if an object outlives it.
/// Members of a derived fixture are released before that check.
class HostTest : public testing::Test {
public:
  HostTest()
  {
    ZORESCTraceServices::SetTraceSink([](const ZORTraceRecord& iRecord) { traces.push_back(iRecord); });
    ZORESCTraceServices::SetOutputSink([](std::string_view iText) { output += iText; });
  }

  ~HostTest() override
  {
    m_session.reset();
    traces.clear();
    output.clear();
    const std::vector<std::string> alive = ZORSession::ListLiveObjects();
    EXPECT_LE(alive.size(), m_aliveBefore) << "Objects left alive: " << testing::PrintToString(alive);
  }

  /// True when a check with this condition text failed, in that method if one is given.
  static bool Traced(std::string_view iCondition, std::string_view iMethod = {})
  {
    return std::ranges::any_of(traces, [&](const ZORTraceRecord& iRecord) {
      return iRecord.condition == iCondition && (iMethod.empty() || iRecord.method == iMethod);
    });
  }

  /// Every stored fact of the session, as text: what a test compares before and after an edit.
  static std::string Describe() { return ZORModelDescription::Write(); }

  /// Runs an edit in an undo command of its own, and cancels the command when the edit fails, so that a failure
  /// leaves nothing behind. Gives the edit's result.
  template <class Edit> static HRESULT InCommand(Edit&& iEdit)
  {
    ZORUndoCommand command;
    const HRESULT hr = std::forward<Edit>(iEdit)();
    if (FAILED(hr)) command.Cancel();
    return hr;
  }

  static bool Printed(std::string_view iText) { return output.find(iText) != std::string::npos; }

  /// The traces so far, a line each.
  static std::string Traces()
  {
    std::string lines;
    for (const ZORTraceRecord& record : traces) lines += "  " + record.method + ": " + record.condition + "\n";
    return lines;
  }

  static inline std::vector<ZORTraceRecord> traces;
  static inline std::string output;

private:
  std::size_t m_aliveBefore = ZORSession::ListLiveObjects().size();
  std::optional<ZORSession> m_session{std::in_place};
};
