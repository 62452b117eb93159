#pragma once

#include "ZORResult.h"

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

/// The report of one failed check.
struct ZORTraceRecord {
  std::string message;
  std::string condition;
  int line = 0;
  std::string method; ///< "Class::Operation"
  std::string source; ///< "Library\Module\src\Class"
};

/// Where a check reports: its method, as the compiler names it or as "Class::Operation", its file and its line.
struct ZORTracePlace {
  const char* method;
  const char* file;
  int line;

  /// The place of the code that makes it. As the default of a helper's last parameter, `ZORTracePlace iCaller = {}`,
  /// that is the place of each call.
  constexpr ZORTracePlace(const std::source_location& iAt = std::source_location::current()) noexcept
      : method(iAt.function_name()), file(iAt.file_name()), line(static_cast<int>(iAt.line()))
  {}
  constexpr ZORTracePlace(const char* iMethod, const char* iFile, int iLine) noexcept
      : method(iMethod), file(iFile), line(iLine)
  {}
};

/// Reports failed checks, and says where reports and printed output go.
class ZOR_HOST_API ZORESCTraceServices {
public:
  using TraceSink = std::function<void(const ZORTraceRecord&)>;
  using OutputSink = std::function<void(std::string_view)>;

  static void DumpUnexpectedError(const char* iMessage, const char* iCondition, int iLine, const char* iMethod,
                                  const char* iSource);
  /// The same at a place: its method as the compiler names it, and its file's path.
  [[gnu::cold]] static void DumpAt(const char* iMessage, const char* iCondition, const ZORTracePlace& iPlace);

  /// Where this session's reports go: standard error at first, nowhere for an empty sink.
  static void SetTraceSink(TraceSink iSink);
  /// Where this session's `ZORPrintf` goes: standard output at first, nowhere for an empty sink.
  static void SetOutputSink(OutputSink iSink);
};

/// Writes a diagnostic line to the session's output.
[[gnu::format(printf, 1, 2)]] ZOR_HOST_API void ZORPrintf(const char* iFormat, ...);

/// The text that printf would write.
[[gnu::format(printf, 1, 2)]] ZOR_HOST_API std::string ZORFormat(const char* iFormat, ...);

/// How the checks of a block report: each at its own place, unless the block declares one of the two forms below. A
/// block declares at most one, and none inside a block that declared one: the build refuses a second, so that no form
/// hides another.
namespace ZORTraceScope {
/// Each check at its own place.
struct Own {
  static constexpr ZORTracePlace PlaceOf(const ZORTracePlace& iCheck) noexcept { return iCheck; }
};
/// A step split off one operation: its checks report under the operation's name, at their own file and line.
struct Step {
  const char* method;
  constexpr ZORTracePlace PlaceOf(const ZORTracePlace& iCheck) const noexcept
  {
    return {method, iCheck.file, iCheck.line};
  }
};
/// A helper that several operations share: its checks report as the operation that called it, at the call.
struct Caller {
  const ZORTracePlace& place;
  constexpr ZORTracePlace PlaceOf(const ZORTracePlace&) const noexcept { return place; }
};
} // namespace ZORTraceScope

inline constexpr ZORTraceScope::Own zorTraceScope{};

#define ZOR_TRACE_ONE_FORM                                                                                             \
  static_assert(std::is_same_v<decltype(zorTraceScope), const ZORTraceScope::Own>,                                     \
                "a block reports either as a step or at its caller, and only once")

/// Makes the checks of the enclosing block, or of a file's unnamed namespace, report under the operation that it was
/// split off.
#define ZOR_TRACE_AS(Method)                                                                                           \
  ZOR_TRACE_ONE_FORM;                                                                                                  \
  [[maybe_unused]] static constexpr ZORTraceScope::Step zorTraceScope = {Method}

/// Makes the checks of a shared helper report at the place that its caller handed it: the helper's last parameter,
/// `ZORTracePlace iCaller = {}`.
#define ZOR_TRACE_AT_CALLER(Place)                                                                                     \
  ZOR_TRACE_ONE_FORM;                                                                                                  \
  [[maybe_unused]] const ZORTraceScope::Caller zorTraceScope = {Place}

/// Where the checks of the enclosing block report. A step or a helper hands it to the helper that it calls, since the
/// default would be its own place.
#define ZOR_TRACE_HERE (zorTraceScope.PlaceOf(ZORTracePlace{}))

#define ZOR_TEXT_OF(...) #__VA_ARGS__

/// Reports a condition text with a message, at this place.
#define ZOR_TRACE_MESSAGE(Message, Text) ZORESCTraceServices::DumpAt(Message, Text, ZOR_TRACE_HERE)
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
