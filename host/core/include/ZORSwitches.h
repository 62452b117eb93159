#pragma once

#include "ZORUnicodeString.h"

#include <optional>

// Settings of the session. Every switch starts off.

/// Switches by domain and name.
class ZOR_HOST_API ZOREscVariablesManager {
public:
  static bool IsActive(const ZORString& iDomain, const ZORString& iName);
  static void SetActive(const ZORString& iDomain, const ZORString& iName, bool ibActive);
};

/// The domain of the fluidic switches.
inline constexpr const char* ZORFluidicDomain = "3DFluidic";

/// Switches by name alone.
class ZOR_HOST_API ZORYraTechVariable {
public:
  static bool GetVariableStatus(const ZORString& iName);
  static void SetVariableStatus(const ZORString& iName, bool ibOn);
};

/// On while flexible routes are addressed by their control points.
class ZOR_HOST_API ZORYraNewFlexMigration {
public:
  static bool GetVariableStatus();
  static void SetVariableStatus(bool ibOn);
};

/// The session's value of an environment variable, else the process's; none when it is unset.
ZOR_HOST_API std::optional<ZORUnicodeString> ZORGetEnv(const ZORString& iName);
ZOR_HOST_API void ZORSetEnv(const ZORString& iName, std::optional<ZORUnicodeString> iuValue);

/// The settings of the container library.
struct ZOROmxEnv {
  ZORUnicodeString diagnostics; ///< not empty to have misuse reported rather than put right silently
};

ZOR_HOST_API ZOROmxEnv& omx_env();
