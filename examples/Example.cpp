// Designs a small cooling loop with the plug-in and prints what the library computes. Any unexpected result ends it
// with a failure; what the engine reports is shown after the tables.

#include "CoolingLoop.h"
#include "ZORTrace.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

int main()
{
  // The engine's failed checks and diagnostics are kept, to be shown after the tables.
  std::string diagnostics;
  ZORESCTraceServices::SetTraceSink(
      [&](const ZORTraceRecord& iRecord) { diagnostics += iRecord.method + ": " + iRecord.condition + "\n"; });
  ZORESCTraceServices::SetOutputSink([&](std::string_view iText) { diagnostics += iText; });
  int result = 0;
  try {
    cooling::RunAll(std::cout);
  } catch (const std::exception& error) {
    std::cout.flush();
    std::fprintf(stderr, "%s\n", error.what());
    result = 1;
  }
  if (!diagnostics.empty()) std::fprintf(stderr, "\nWhat the engine reported:\n%s", diagnostics.c_str());
  return result;
}
