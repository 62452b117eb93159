#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORIPLMPort.h"

/// How a replication ended.
namespace ZORReplicationStatus {
inline constexpr int Replicated = 0;
inline constexpr int NoSource = 1;
inline constexpr int UnusablePort = 2; ///< missing, or connected already
inline constexpr int NameInUse = 3;
inline constexpr int Failed = 4;
} // namespace ZORReplicationStatus

/// Made by the name "ZOREYraReplicatePortFromPublication".
class ZOR_HOST_API ZORIYraReplicatePortFromPublication : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraReplicatePortFromPublication);

  /// Gives the target a port that stands on an import of the source's port. An empty name asks for the first free
  /// "GroupPort_" name. A plain port gets no application, attributes or offset port.
  virtual HRESULT GenerateReplicatePort(const ZOROmxSR<ZORIPLMNavOccurrence>& isrTarget,
                                        const ZOROmxSR<ZORIPLMNavOccurrence>& isrSource,
                                        const ZOROmxSR<ZORIPLMPort>& isrSourcePort, const ZORUnicodeString& iuPortName,
                                        const ZORUnicodeString& iuApplication, ZORBoolean ibImportFlag,
                                        ZORBoolean ibPlainPort, ZOROmxSR<ZORIPLMPort>& osrPort, int& oStatus) = 0;
};
