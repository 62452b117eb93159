/*
 * Keeps one record per class name in a process-wide map from which nothing is erased, so the
 * references and pointers handed out stay valid after the guard is released.
 */
#include "ZOROmxMlkTracker.h"

#include <map>

namespace {

std::map<std::string, ZOROmxMlkTracker::Record, std::less<>>& Records()
{
  // Never destroyed: objects may still be released while the process exits.
  static auto* const pRecords = new std::map<std::string, ZOROmxMlkTracker::Record, std::less<>>;
  return *pRecords;
}

} // namespace

ZOROmxMlkTracker::Record& ZOROmxMlkTracker::Register(const ZORMetaClass* ipClass, const char* iLibrary)
{
  const vqy::internal::om_guard guard;
  // A class registered again keeps its first record, and the library given the second time is
  // ignored.
  return Records().try_emplace(ipClass->IsA(), Record{iLibrary}).first->second;
}

const ZOROmxMlkTracker::Record* ZOROmxMlkTracker::Find(std::string_view iClassName)
{
  const vqy::internal::om_guard guard;
  const auto found = Records().find(iClassName);
  return found == Records().end() ? nullptr : &found->second;
}
