/*
 * Makes a chosen interface query or service call fail on demand. A single process-wide fault holds
 * the countdown and its filters; arming one replaces the last, and it fires once.
 */
#include "ZORFault.h"

#include "ZORDictionary.h"
#include "ZORError.h"
#include "ZORHostMessages.h"

#include <dlfcn.h>

bool zorQueryFaultArmed = false;

namespace {

/// Not a store of the session, which disarms it: every query and service looks at it.
struct Fault {
  int countdown = 0;
  bool bFired = false;
  const ZORMetaClass* pInterface = nullptr;
  const void* pLibrary = nullptr;
  std::string service;
  HRESULT result = E_FAIL;
  bool bThrow = false;
  bool bAnyService = false;
} fault;

bool CountDown()
{
  // With a countdown of 3, two matches leave 2 and 1, and the third reaches 0 and fires.
  if (--fault.countdown) return false;
  zorQueryFaultArmed = false;
  return fault.bFired = true;
}

const void* LibraryOf(const void* ipAddress)
{
  static std::unordered_map<const void*, const void*> libraries;
  // A failed lookup is remembered too, as null.
  const auto [entry, bNew] = libraries.try_emplace(ipAddress);
  if (Dl_info info; bNew && dladdr(ipAddress, &info)) entry->second = info.dli_fbase;
  return entry->second;
}

} // namespace

bool ZORIsQueryRefused(const ZORMetaClass* ipWanted, const void* ipCaller)
{
  // A null filter accepts everything. Queries that do not match leave the countdown alone.
  const bool bCounts =
      (!fault.pInterface || ipWanted == fault.pInterface) && (!fault.pLibrary || LibraryOf(ipCaller) == fault.pLibrary);
  return bCounts && CountDown();
}

void ZORFault::RefuseQuery(const ZORMetaClass* ipInterface, int iNth)
{
  Disarm();
  fault.countdown = iNth;
  fault.pInterface = ipInterface;
  zorQueryFaultArmed = iNth > 0;
}

void ZORFault::RefuseQueryOfLibrary(const void* ipAddressInLibrary, int iNth, const ZORMetaClass* ipInterface)
{
  RefuseQuery(ipInterface, iNth);
  // Set after RefuseQuery, which resets the whole fault.
  fault.pLibrary = LibraryOf(ipAddressInLibrary);
  // A null library would mean no filter and refuse queries from everywhere.
  if (!fault.pLibrary) Disarm();
}

void ZORFault::FailCall(const char* iService, int iNth, HRESULT iResult)
{
  Disarm();
  fault.countdown = iNth;
  fault.service = iService;
  fault.result = iResult;
}

void ZORFault::ThrowAtCall(const char* iService, int iNth)
{
  FailCall(iService, iNth);
  fault.bThrow = true;
}

void ZORFault::ThrowAtAnyCall(int iNth)
{
  ThrowAtCall("", iNth);
  fault.bAnyService = true;
}

bool ZORFault::HasFired()
{
  return fault.bFired;
}

void ZORFault::Disarm()
{
  fault = {};
  zorQueryFaultArmed = false;
}

HRESULT ZORFault::Check(const char* iService)
{
  // CountDown comes last because it changes the count, which calls to other services must not do.
  if (fault.countdown <= 0 || (!fault.bAnyService && fault.service != iService) || !CountDown()) return S_OK;
  if (!fault.bThrow) return fault.result;
  throw ZORError(ZORHostMessages::ServiceFailed, {iService});
}
