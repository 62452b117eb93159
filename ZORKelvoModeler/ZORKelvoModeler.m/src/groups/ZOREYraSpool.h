#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORIYraGroups.h"

/// A spool's members, tied to it by grouping connections kept in the reference that aggregates the spool. It keeps
/// no state of its own.
class ZOREYraSpool : public ZORAYraSpool {
  ZOR_DECLARE_CLASS(ZOREYraSpool);

  HRESULT AddMember(ZORBaseUnknown* ipPart, bool* opReplaced) override;
  HRESULT AddMembers(const ZORListPtrZORBaseUnknown& ilParts, ZORListPtrZORBaseUnknown* olReplaced) override;
  HRESULT RemoveMember(ZORBaseUnknown* ipPart) override;
  HRESULT RemoveMembers(const ZORListPtrZORBaseUnknown& ilParts) override;
  HRESULT ListMembers(const int& iMode, ZORListValZORBaseUnknown_var& olMembers) override;
  HRESULT ListMembersByConnection(ZORListPtrZORBaseUnknown& olMembers, ZORListPtrZORBaseUnknown* olDangling) override;
  HRESULT RemoveAllMembers() override;
  HRESULT RemoveMemberConnections(const ZORListPtrZORBaseUnknown& ilConnections) override;
  HRESULT GetSpoolContentStatus(int& oStatus) override;

private:
  /// The reference under which the spool's instance is placed.
  HRESULT m_GetAggregatingReference(ZOROmxSR<ZORIPLMNavReference>& osrReference) const;
};

/// What `ZORIYraSpool::ListMembers` lists.
namespace ZORSpoolListing {
inline constexpr int ByConnection = 2;
inline constexpr int Children = 3;
inline constexpr int Both = 4;
inline constexpr int ForeignOnly = 5; ///< both, less the members of the spool's own application
} // namespace ZORSpoolListing
