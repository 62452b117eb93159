// A helper that several operations share reports each of its checks as the operation that called it, in the caller's
// file and at the line of its call: whether the caller is an operation, a step split off one, or another helper.

#include "HostTest.h"
#include "TracePlaceHelpers.h"

namespace tracePlace {

/// The line of the last call that an operation below made.
int calledAt = 0;

struct Valve {
  static HRESULT Open()
  {
    calledAt = __LINE__ + 1;
    return ReadPositive(-1);
  }
  static HRESULT Close()
  {
    calledAt = __LINE__ + 1;
    return ReadPositive(0);
  }
  static HRESULT Throttle()
  {
    calledAt = __LINE__ + 1;
    return ReadFlow(-3);
  }
  static HRESULT Stop()
  {
    calledAt = __LINE__ + 1;
    return ReadFlow(0);
  }
};

struct Pump {
  static HRESULT Prime() { return m_Fill(); }
  /// A step of `Prime`: what it checks, and what it has checked, is reported as `Prime`.
  static HRESULT m_Fill()
  {
    ZOR_TRACE_AS("tracePlace::Pump::Prime");
    calledAt = __LINE__ + 1;
    return ReadPositive(-2, ZOR_TRACE_HERE);
  }
};

} // namespace tracePlace

namespace {

using TracePlace = HostTest;

TEST_F(TracePlace, EachCallerOfASharedHelperIsReportedAtItsOwnCall)
{
  using namespace tracePlace;
  struct Case {
    HRESULT (*operation)();
    const char* method;
    const char* condition;
    HRESULT result;
  };
  const Case cases[] = {
      {&Valve::Open, "tracePlace::Valve::Open", "iValue <= 0", E_INVALIDARG},
      {&Valve::Close, "tracePlace::Valve::Close", "iValue <= 0", E_INVALIDARG},
      {&Pump::Prime, "tracePlace::Pump::Prime", "iValue <= 0", E_INVALIDARG},
      // The shared helper through another, which hands its caller's place on.
      {&Valve::Throttle, "tracePlace::Valve::Throttle", "iValue <= 0", E_INVALIDARG},
      {&Valve::Stop, "tracePlace::Valve::Stop", "iValue == 0", E_FAIL},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.method);
    traces.clear();
    calledAt = 0;
    EXPECT_HR(test.operation(), test.result);
    ASSERT_EQ(traces.size(), 1U) << Traces();
    EXPECT_EQ(traces[0].condition, test.condition);
    EXPECT_EQ(traces[0].method, test.method);
    EXPECT_EQ(traces[0].source, "TracePlaceTest");
    EXPECT_EQ(traces[0].line, calledAt);
  }
}

} // namespace
