#pragma once

#include "ZORList.h"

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

/// What `GetLogical` gives.
namespace ZORLogicalLookUp {
inline constexpr int ItemsOnly = 0;
inline constexpr int LinesToo = 1;
} // namespace ZORLogicalLookUp

/// Services of the equipment-and-systems applications on links and connections.
class ZOR_HOST_API ZORYraTechServices {
public:
  /// The target of the physical's first implement link, skipping lines unless the mode is `LinesToo`. S_OK and null
  /// when there is none; the second output is always null.
  static HRESULT GetLogical(const ZORBaseUnknown* ipPhysical, ZORBaseUnknown*& opLogical, ZORBaseUnknown*& opSecond,
                            const void* ipUnused, int iMode);
  /// Makes an implement link from the physical to a logical item or line, after those it has. E_INVALIDARG for a
  /// null or a logical object that is no logical entity; S_FALSE and the link there for one that exists.
  static HRESULT AssociatePhysicalLogical(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipLogical,
                                          ZORBaseUnknown_var& ospLink);
  /// Line identifiers have no occurrences in this host: S_OK and null.
  static HRESULT GetLineIDOccInRootContext(const ZORBaseUnknown* ipLogical, const ZORBaseUnknown* ipRoot,
                                           ZORBaseUnknown_var& ospOccurrence);
  /// The root occurrence of a logical object, or of a physical's logical object. E_FAIL and null when there is none.
  static HRESULT GetLogicalRoot(const ZORBaseUnknown* ipObject, ZORBaseUnknown_var& ospRoot);
  /// The root references of the logical objects that physicals below this root implement, in order of linking.
  static HRESULT ListAssociatedLogicals(const ZORBaseUnknown* ipRoot, ZORListValZORBaseUnknown_var& olLogicals);
  /// The root of the physical objects that implement the logical one, or null.
  static HRESULT GetPhysicalRoot(const ZORBaseUnknown* ipLogical, ZORBaseUnknown_var& ospRoot);
  static HRESULT CreateVODsConsideringContext(const ZORBaseUnknown* ipObject,
                                              ZOROmxSR<PLMIOmbVirtualObjectDescriptor>& osrDescriptor);

  /// The connections in which the object plays a role: implement links, grouping connections. Unknown roles find
  /// nothing.
  static HRESULT ListCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                               ZORListPtrZORBaseUnknown& olConnections);
  /// The first of them; S_OK and null when there is none.
  static HRESULT GetCnxByRole(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuRole,
                              ZORBaseUnknown_var& ospConnection);
};
