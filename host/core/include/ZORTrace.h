#pragma once

#include "ZORResult.h"

#include <functional>
#include <string>
#include <string_view>

/// The report of one failed check.
struct ZORTraceRecord {
  std::string message;
  std::string condition;
  int line = 0;
  std::string method; ///< "Class::Operation"
  std::string source; ///< "Library\Module\src\Class"
};

/// Reports failed checks, and says where reports and printed output go.
class ZOR_HOST_API ZORESCTraceServices {
public:
  using TraceSink = std::function<void(const ZORTraceRecord&)>;
  using OutputSink = std::function<void(std::string_view)>;

  static void DumpUnexpectedError(const char* iMessage, const char* iCondition, int iLine, const char* iMethod,
                                  const char* iSource);
  /// The same from the compiler's names for a function and a file.
  [[gnu::cold]] static void DumpAt(const char* iMessage, const char* iCondition, int iLine, const char* iFunction,
                                   const char* iFile);

  /// Where this session's reports go: standard error at first, nowhere for an empty sink.
  static void SetTraceSink(TraceSink iSink);
  /// Where this session's `ZORPrintf` goes: standard output at first, nowhere for an empty sink.
  static void SetOutputSink(OutputSink iSink);
};

/// Writes a diagnostic line to the session's output.
[[gnu::format(printf, 1, 2)]] ZOR_HOST_API void ZORPrintf(const char* iFormat, ...);

/// The text that printf would write.
[[gnu::format(printf, 1, 2)]] ZOR_HOST_API std::string ZORFormat(const char* iFormat, ...);

/// Where a check reports: the method as the compiler names it, the line and the source file.
struct ZORTracePlace {
  const char* function;
  const char* file;
  int line;
};

inline constexpr const char* zorTracedMethod = nullptr;
inline constexpr const ZORTracePlace* zorTracedPlace = nullptr;

/// Makes the checks of the enclosing block report under another method: for a step split off an operation.
#define ZOR_TRACE_AS(Method) [[maybe_unused]] static constexpr const char* zorTracedMethod = Method

/// Where the checks of the enclosing block report: what an operation hands to a helper that checks on its behalf (a
/// helper hands on the place that it was given).
#define ZOR_TRACE_HERE                                                                                                 \
  (zorTracedPlace ? *zorTracedPlace                                                                                    \
                  : ZORTracePlace{zorTracedMethod ? zorTracedMethod : __PRETTY_FUNCTION__, __FILE__, __LINE__})
/// Makes the checks of the enclosing block report at the place given: a helper that several operations share reports
/// as the operation that called it, at its call.
#define ZOR_TRACE_AT(Place) [[maybe_unused]] const ZORTracePlace* const zorTracedPlace = &(Place)

#define ZOR_TEXT_OF(...) #__VA_ARGS__

/// Reports a condition text with a message, at this place.
#define ZOR_TRACE_MESSAGE(Message, Text)                                                                               \
  (zorTracedPlace ? ZORESCTraceServices::DumpAt(Message, Text, zorTracedPlace->line, zorTracedPlace->function,         \
                                                zorTracedPlace->file)                                                  \
                  : ZORESCTraceServices::DumpAt(Message, Text, __LINE__,                                               \
                                                zorTracedMethod ? zorTracedMethod : __PRETTY_FUNCTION__, __FILE__))
#define ZOR_TRACE(Text) ZOR_TRACE_MESSAGE("", Text)

/// When the condition holds, reports it as written, macros expanded, and returns the result (nothing if none is given).
#define ZOR_RETURN_IF(Condition, ...) ZOR_RETURN_IF_TEXT(Condition, ZOR_TEXT_OF(Condition), __VA_ARGS__)

/// The same with the reported text given by hand.
#define ZOR_RETURN_IF_TEXT(Condition, Text, ...)                                                                       \
  do {                                                                                                                 \
    if (Condition) [[unlikely]] {                                                                                      \
      ZOR_TRACE(Text);                                                                                                 \
      return __VA_ARGS__;                                                                                              \
    }                                                                                                                  \
  } while (false)

/// Reports the condition when it holds, and is its truth value.
#define ZOR_TRACE_IF(Condition) ((Condition) ? (ZOR_TRACE(ZOR_TEXT_OF(Condition)), true) : false)
