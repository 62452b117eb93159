/*
 * Holds switches and environment overrides in the store of the current session, so they belong to
 * that session and not to the process. Each public function reaches them through `Current`, and so
 * sees what was set earlier in the same session.
 */
#include "ZORSwitches.h"

#include "ZORSession.h"

#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace {

using Names = std::unordered_set<ZORString>;

struct Settings {
  std::unordered_map<ZORString, Names> activeByDomain;
  Names technicalVariables;
  bool bFlexMigration = false;
  // A name that maps to nullopt counts as unset, which differs from a name that is absent.
  std::unordered_map<ZORString, std::optional<ZORUnicodeString>> environment;
  ZOROmxEnv containers;
};

Settings& Current()
{
  return ZORSession::Store<Settings>();
}

void Set(Names& ioActive, const ZORString& iName, bool ibOn)
{
  if (ibOn)
    ioActive.insert(iName);
  else
    ioActive.erase(iName);
}

} // namespace

bool ZOREscVariablesManager::IsActive(const ZORString& iDomain, const ZORString& iName)
{
  // Asking about a domain not seen before enters an empty set for it and answers false.
  return Current().activeByDomain[iDomain].contains(iName);
}

void ZOREscVariablesManager::SetActive(const ZORString& iDomain, const ZORString& iName, bool ibActive)
{
  Set(Current().activeByDomain[iDomain], iName, ibActive);
}

bool ZORYraTechVariable::GetVariableStatus(const ZORString& iName)
{
  return Current().technicalVariables.contains(iName);
}

void ZORYraTechVariable::SetVariableStatus(const ZORString& iName, bool ibOn)
{
  Set(Current().technicalVariables, iName, ibOn);
}

bool ZORYraNewFlexMigration::GetVariableStatus()
{
  return Current().bFlexMigration;
}

void ZORYraNewFlexMigration::SetVariableStatus(bool ibOn)
{
  Current().bFlexMigration = ibOn;
}

std::optional<ZORUnicodeString> ZORGetEnv(const ZORString& iName)
{
  const auto& environment = Current().environment;
  // An override wins even when it holds nothing: after `ZORSetEnv("X", std::nullopt)` the answer
  // is nullopt, although the process may have an X.
  if (const auto found = environment.find(iName); found != environment.end()) return found->second;
  if (const char* pValue = std::getenv(iName.ConvertToChar())) return pValue;
  return std::nullopt;
}

void ZORSetEnv(const ZORString& iName, std::optional<ZORUnicodeString> iuValue)
{
  // The process environment is left alone, so a plain `getenv` does not see this value.
  Current().environment[iName] = std::move(iuValue);
}

ZOROmxEnv& omx_env()
{
  return Current().containers;
}
