#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIKpxParm;
class ZORIPrdObject;
class ZORIYraLogicalLine;
class ZORIYraLogicalLineSegment;

// Groups: spools of physical parts, and logical lines used as groups. A spool's members are tied to it by
// grouping connections (`ZORYraCnxServices`).

/// The grouping connection and the roles by which it is found.
namespace ZORGrouping {
inline constexpr const char* ConnectionType = "Piping_Spool_Cnx";
inline constexpr const char* GroupAttribute = "V_Group";
inline constexpr const char* MemberAttribute = "V_Member";
inline constexpr const char* MemberRole = "PLM_YraGrouping_Member";
inline constexpr const char* GroupRole = "PLM_YraGrouping_Group";
/// The knowledge type of every group reference.
inline constexpr const char* SpoolType = "Piping_Spool";
} // namespace ZORGrouping

/// A spool: its instance or occurrence.
class ZOR_HOST_API ZORIYraSpool : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraSpool);

  virtual HRESULT AddMember(ZORBaseUnknown* ipPart, bool* opReplaced) = 0;
  virtual HRESULT AddMembers(const ZORListPtrZORBaseUnknown& ilParts, ZORListPtrZORBaseUnknown* olReplaced) = 0;
  virtual HRESULT RemoveMember(ZORBaseUnknown* ipPart) = 0;
  virtual HRESULT RemoveMembers(const ZORListPtrZORBaseUnknown& ilParts) = 0;
  virtual HRESULT ListMembers(const int& iMode, ZORListValZORBaseUnknown_var& olMembers) = 0;
  virtual HRESULT ListMembersByConnection(ZORListPtrZORBaseUnknown& olMembers,
                                          ZORListPtrZORBaseUnknown* olDangling) = 0;
  virtual HRESULT RemoveAllMembers() = 0;
  virtual HRESULT RemoveMemberConnections(const ZORListPtrZORBaseUnknown& ilConnections) = 0;
  virtual HRESULT GetSpoolContentStatus(int& oStatus) = 0;
};

class ZOR_HOST_API ZORAYraSpool : public ZORIYraSpool {};

/// What may be put in a group or a line.
class ZOR_HOST_API ZORIYraGroupable : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraGroupable);

  enum LineIDOption { NoLineID = 0, WithLineID = 1 };

  virtual HRESULT ListLogicalLines(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olLines, LineIDOption iOption) = 0;
  virtual HRESULT ListLogicalLines(ZORListPtrZORBaseUnknown& iolLines, LineIDOption iOption) = 0;
  virtual HRESULT ListLogicalGroups(ZOROmxList<ZORIYraLogicalLineSegment>& olSegments,
                                    ZOROmxList<ZORIYraLogicalLine>& olLines, LineIDOption iOption) = 0;
  virtual HRESULT GetGroup(ZORIYraSpool*& opGroup) = 0;
  virtual HRESULT IsOKToTransfer(ZORBaseUnknown* ipTarget, ZORBoolean& obAllowed) = 0;
  virtual HRESULT TransferTo(ZORBaseUnknown* ipTarget) = 0;
  virtual HRESULT GetDerivedAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) = 0;
  virtual HRESULT ListExtremities(ZORListPtrZORBaseUnknown& olObjects, ZORListPtrZORBaseUnknown& olPorts,
                                  ZORListPtrZORBaseUnknown& olConnected, ZORRawCollint& olSides) = 0;
  virtual HRESULT ListImplementedLogicalLines(ZORListPtrZORBaseUnknown& olLines, LineIDOption iOption) = 0;
};

/// Keeps what every groupable does alike: lines as descriptors, and lines as groups without segments. It has no
/// derived attributes and no extremities of its own: E_NOTIMPL.
class ZOR_HOST_API ZORAYraGroupable : public ZORIYraGroupable {
public:
  using ZORIYraGroupable::ListLogicalLines;
  HRESULT ListLogicalLines(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olLines, LineIDOption iOption) override;
  HRESULT ListLogicalGroups(ZOROmxList<ZORIYraLogicalLineSegment>& olSegments, ZOROmxList<ZORIYraLogicalLine>& olLines,
                            LineIDOption iOption) override;
  HRESULT GetDerivedAttrValue(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrValue) override;
  HRESULT ListExtremities(ZORListPtrZORBaseUnknown& olObjects, ZORListPtrZORBaseUnknown& olPorts,
                          ZORListPtrZORBaseUnknown& olConnected, ZORRawCollint& olSides) override;
};

/// Makes, deletes and lists the groups below a product.
class ZOR_HOST_API ZORIYraGroupFactory : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraGroupFactory);

  virtual HRESULT CreateGroup(const ZORUnicodeString& iuApplication, const ZORBaseUnknown* ipContext,
                              const ZORUnicodeString& iuGroupType, const ZORUnicodeString& iuName, int iMode,
                              ZORIPrdObject*& opGroup) = 0;
  virtual HRESULT DeleteGroup(ZORBaseUnknown* ipGroup) = 0;
  virtual HRESULT ListGroups(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                             ZORListPtrZORBaseUnknown& olInstances) = 0;
  virtual HRESULT ListGroupsInContext(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                                      ZORListPtrZORBaseUnknown& olParents) = 0;
};

class ZOR_HOST_API ZORAYraGroupFactory : public ZORIYraGroupFactory {};

/// What a reference is among the entities of the applications. Every reference answers it.
class ZOR_HOST_API ZORIYraPLMEntity : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraPLMEntity);

  /// True for a group: a group is never a member of another.
  virtual ZORBoolean IsAGroup() const = 0;
};

using ZORIYraSpool_var = ZOROmxQIPtr<ZORIYraSpool>;
using ZORIYraGroupable_var = ZOROmxQIPtr<ZORIYraGroupable>;
using ZORIYraGroupFactory_var = ZOROmxQIPtr<ZORIYraGroupFactory>;
using ZORIYraPLMEntity_var = ZOROmxQIPtr<ZORIYraPLMEntity>;
