#pragma once

#include "ZORIYraGroups.h"

/// Makes, deletes and lists the groups (spools) below a product. It keeps no state.
class ZOREYraGroupFactory : public ZORAYraGroupFactory {
  ZOR_DECLARE_CLASS(ZOREYraGroupFactory);

  HRESULT CreateGroup(const ZORUnicodeString& iuApplication, const ZORBaseUnknown* ipContext,
                      const ZORUnicodeString& iuGroupType, const ZORUnicodeString& iuName, int iMode,
                      ZORIPrdObject*& opGroup) override;
  HRESULT DeleteGroup(ZORBaseUnknown* ipGroup) override;
  HRESULT ListGroups(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                     ZORListPtrZORBaseUnknown& olInstances) override;
  HRESULT ListGroupsInContext(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                              ZORListPtrZORBaseUnknown& olParents) override;
};
