/*
 * Turns errors and printf-style text into calls of two sinks kept in the session's store, which
 * write to stderr and stdout until replaced. `DumpAt` shortens the signature and path of a place
 * before handing on to `DumpUnexpectedError`. An empty sink silences its channel, and so it is
 * tested before each call.
 */
#include "ZORTrace.h"

#include "ZORSession.h"

#include <cstdarg>
#include <cstdio>

namespace {

struct Sinks {
  ZORESCTraceServices::TraceSink trace = [](const ZORTraceRecord& iRecord) {
    std::fprintf(stderr, "Unexpected error in %s (%s, line %d): %s %s\n", iRecord.method.c_str(),
                 iRecord.source.c_str(), iRecord.line, iRecord.condition.c_str(), iRecord.message.c_str());
  };
  ZORESCTraceServices::OutputSink output = [](std::string_view iText) {
    std::fwrite(iText.data(), 1, iText.size(), stdout);
  };
};

/// "virtual HRESULT Class::Operation(int) const" gives "Class::Operation".
std::string MethodOf(std::string_view iSignature)
{
  // The cut at the parenthesis comes first, or a space between arguments would be taken for the
  // one before the name. Without a parenthesis the whole text is kept.
  const std::string_view head = iSignature.substr(0, iSignature.find('('));
  return std::string(head.substr(head.find_last_of(" *&") + 1));
}

/// ".../Library/Module.m/src/folder/Class.Topic.cpp" gives "Library\Module.m\src\Class".
std::string SourceOf(std::string_view iPath)
{
  // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, so the whole text is the
  // name.
  const auto lastName = [](std::string_view iText) { return iText.substr(iText.rfind('/') + 1); };
  const std::string_view file = lastName(iPath);
  const std::string name(file.substr(0, file.find('.')));

  const std::size_t moduleEnd = iPath.rfind(".m/src/");
  if (moduleEnd == std::string_view::npos) return name;
  const std::string_view modulePath = iPath.substr(0, moduleEnd);
  // For "/a/Lib/Mod.m/src/f/C.T.cpp" the module path is "/a/Lib/Mod"; dropping its last name
  // leaves "/a/Lib", hence "Lib". The folder "f" does not appear in the result.
  const std::string_view library = lastName(modulePath.substr(0, modulePath.rfind('/')));
  return std::string(library).append("\\").append(lastName(modulePath)).append(".m\\src\\").append(name);
}

} // namespace

void ZORESCTraceServices::DumpUnexpectedError(const char* iMessage, const char* iCondition, int iLine,
                                              const char* iMethod, const char* iSource)
{
  if (const TraceSink& sink = ZORSession::Store<Sinks>().trace) sink({iMessage, iCondition, iLine, iMethod, iSource});
}

void ZORESCTraceServices::DumpAt(const char* iMessage, const char* iCondition, const ZORTracePlace& iPlace)
{
  // Tested here as well, to spare building the two strings when nobody listens.
  if (ZORSession::Store<Sinks>().trace)
    DumpUnexpectedError(iMessage, iCondition, iPlace.line, MethodOf(iPlace.method).c_str(),
                        SourceOf(iPlace.file).c_str());
}

void ZORESCTraceServices::SetTraceSink(TraceSink iSink)
{
  ZORSession::Store<Sinks>().trace = std::move(iSink);
}

void ZORESCTraceServices::SetOutputSink(OutputSink iSink)
{
  ZORSession::Store<Sinks>().output = std::move(iSink);
}

namespace {

std::string FormatList(const char* iFormat, std::va_list iArguments)
{
  std::va_list arguments;
  // Measuring uses up an argument list, so it runs on a copy and leaves `iArguments` for the real
  // formatting.
  va_copy(arguments, iArguments);
  const int length = std::vsnprintf(nullptr, 0, iFormat, arguments);
  va_end(arguments);
  // A negative length is a formatting error; it gives an empty text, as an empty result does.
  if (length <= 0) return {};

  std::string text(length, '\0');
  // The extra byte is for the terminator, which lands on the one the string already has.
  std::vsnprintf(text.data(), text.size() + 1, iFormat, iArguments);
  return text;
}

} // namespace

void ZORPrintf(const char* iFormat, ...)
{
  const ZORESCTraceServices::OutputSink& sink = ZORSession::Store<Sinks>().output;
  if (!sink) return;

  std::va_list arguments;
  va_start(arguments, iFormat);
  const std::string text = FormatList(iFormat, arguments);
  va_end(arguments);
  if (!text.empty()) sink(text);
}

std::string ZORFormat(const char* iFormat, ...)
{
  std::va_list arguments;
  va_start(arguments, iFormat);
  std::string text = FormatList(iFormat, arguments);
  va_end(arguments);
  return text;
}
