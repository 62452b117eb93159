#pragma once

#include "ZORYraTechServices.h"

class PLMIOmbVirtualObjectDescriptor;

// Implement links: which physical object realises which logical object. They are kept in one ordered store and
// seen through the link manager, the role "PLM_ImplementLink_Source" and `ZORYraTechServices::GetLogical`.

/// The role, and the connection attribute that designates the logical object.
namespace ZORImplementLink {
inline constexpr const char* SourceRole = "PLM_ImplementLink_Source";
inline constexpr const char* TargetAttribute = "V_RFLPLMImplementTargets";
/// The name by which the manager is made.
inline constexpr const char* ManagerComponent = "PLMEImplementLinkManagerComponent";
} // namespace ZORImplementLink

/// One link. It is also a knowledge object, with "V_description".
class ZOR_HOST_API PLMIImplementLinkConnection : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIImplementLinkConnection);

  /// The physical object, as it was given.
  virtual HRESULT GetSource(ZORBaseUnknown_var& ospSource) const = 0;
  /// The logical object; E_FAIL once it is deleted.
  virtual HRESULT GetTarget(ZORBaseUnknown_var& ospTarget) const = 0;
};

/// Made by name (`ZORInstantiateComponent`) on each use; it keeps no state of its own.
class ZOR_HOST_API PLMIImplementLinkManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(PLMIImplementLinkManager);

  /// The links whose source the descriptor designates, oldest first. E_INVALIDARG for null.
  virtual HRESULT ListImplementLinks(const PLMIOmbVirtualObjectDescriptor* ipSource,
                                     ZORListValZORBaseUnknown_var& olLinks) const = 0;
  /// E_FAIL for a link that is not in the store.
  virtual HRESULT DeleteImplementLink(const ZORBaseUnknown* ipLink) = 0;
};

using PLMIImplementLinkConnection_var = ZOROmxQIPtr<PLMIImplementLinkConnection>;
using PLMIImplementLinkManager_var = ZOROmxQIPtr<PLMIImplementLinkManager>;
