#include "ZOREYraSpool.h"

#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORISptSupport.h"
#include "ZORIType.h"
#include "ZORIYraObject.h"
#include "ZORImplementLinks.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

#include <algorithm>

ZOR_IMPLEMENT_EXTENSION(ZOREYraSpool, ZORIYraSpool, CodeExtension, "QLMOccurrence", "PCCMemQLMInstance")
ZOR_ROW_BOA(ZOREYraSpool, ZORIYraSpool)

namespace {

/// S_OK when an occurrence lies at or below another, S_FALSE when it does not, E_FAIL when a step of its chain of
/// fathers cannot be walked.
HRESULT IsBelow(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipAncestor)
{
  for (ZORBaseUnknown_var spStep(ipOccurrence); spStep;) {
    if (ZORComCmp(spStep, ipAncestor)) return S_OK;
    const ZORIPrdObject_var spProduct(spStep);
    if (!spProduct) return E_FAIL;
    spStep = spProduct->GetFather();
  }
  return S_FALSE;
}

ZORUnicodeString ApplicationOf(const ZORBaseUnknown* ipObject, HRESULT& ohr)
{
  ZORUnicodeString uApplication;
  const ZORIYraObject_var spObject(ipObject);
  ohr = spObject ? spObject->GetApplication(uApplication) : E_FAIL;
  return uApplication;
}

/// Whether a part's membership, when it has one, still names its group object.
bool NamesAGroup(ZORBaseUnknown* ipPart)
{
  ZORBaseUnknown_var spConnection, spGroup;
  if (FAILED(ZORYraTechServices::GetCnxByRole(ipPart, ZORGrouping::MemberRole, spConnection))) return true;
  if (!spConnection) return false;
  return SUCCEEDED(ZORYraCnxServices::GetApplCnxObj(spConnection, ZORGrouping::GroupAttribute, spGroup, {})) && spGroup;
}

} // namespace

HRESULT ZOREYraSpool::m_GetAggregatingReference(ZOROmxSR<ZORIPLMNavReference>& osrReference) const
{
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  if (FAILED(ZORYraPLMServices::GetRelatedInstance(this, ZORIPLMNavInstance::ClassId(), srInstance.VoidOut())) ||
      !srInstance)
    return E_FAIL;
  if (FAILED(srInstance->GetFather(osrReference)) || !osrReference) return E_FAIL;
  return S_OK;
}

HRESULT ZOREYraSpool::AddMember(ZORBaseUnknown* ipPart, bool* opReplaced)
{
  if (opReplaced) *opReplaced = false;
  if (!ipPart) return E_INVALIDARG;
  const ZORIPrdObject_var spPart(ipPart);
  if (!spPart) return E_FAIL;
  const ZORIYraPLMEntity_var spEntity(spPart->GetReferenceObject());
  if (!spEntity) return E_FAIL;
  if (ZORAnswers<ZORISptSupportDefinitionOcc>(ipPart) || spEntity->IsAGroup()) return E_INVALIDARG;

  const ZORIYraGroupable_var spGroupable(ipPart);
  if (!spGroupable) return E_FAIL;
  ZORIYraSpool* pGroup = nullptr;
  const HRESULT hrGroup = spGroupable->GetGroup(pGroup);
  if (SUCCEEDED(hrGroup) && ZORAdopt(pGroup)) return E_INVALIDARG;
  // A group that could not be read is not yet a stale one: that takes a membership that names no group.
  if (FAILED(hrGroup) && NamesAGroup(ipPart)) return E_FAIL;

  // A membership whose group can no longer be found is dropped.
  ZORBaseUnknown_var spStale;
  if (SUCCEEDED(ZORYraTechServices::GetCnxByRole(ipPart, ZORGrouping::MemberRole, spStale)) && spStale)
    for (ZORIPrdObject_var spFather = spPart->GetFather(); spFather; spFather = spFather->GetFather())
      if (SUCCEEDED(ZORYraCnxServices::DeleteApplCnx(spFather, spStale))) {
        if (opReplaced) *opReplaced = true;
        break;
      }

  const ZORBaseUnknown_var spSpool(GetImpl());
  ZOROmxSR<ZORIPLMNavReference> srAggregating;
  if (!spSpool || FAILED(m_GetAggregatingReference(srAggregating))) return E_FAIL;
  ZOROmxSR<ZORIPLMNavInstance> srInstance;
  ZORYraPLMServices::GetRelatedInstance(spSpool, ZORIPLMNavInstance::ClassId(), srInstance.VoidOut());
  ZOROmxSR<ZORIPLMNavReference> srSpoolReference;
  ZOROmxSR<ZORIType> srType;
  if (!srInstance || FAILED(ZORYraProdServices::IsObjInContext(ipPart, srAggregating)) ||
      FAILED(srInstance->GetReferenceInstanceOf(srSpoolReference)) || !srSpoolReference ||
      FAILED(ZORYraPLMServices::RetrieveKnowledgeType(ZORGrouping::ConnectionType, srType)))
    return E_FAIL;

  ZORBaseUnknown_var spConnection;
  if (FAILED(ZORYraCnxServices::CreateApplCnx(srAggregating, srType, nullptr, {}, spConnection)) || !spConnection)
    return E_FAIL;
  if (FAILED(ZORYraCnxServices::LinkApplCnxObj(spConnection, ZORGrouping::GroupAttribute, spSpool)) ||
      FAILED(ZORYraCnxServices::LinkApplCnxObj(spConnection, ZORGrouping::MemberAttribute, ipPart))) {
    // A connection that could not be completed is not left behind.
    ZORYraCnxServices::DeleteApplCnx(srAggregating, spConnection);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ZOREYraSpool::AddMembers(const ZORListPtrZORBaseUnknown& ilParts, ZORListPtrZORBaseUnknown* olReplaced)
{
  if (ilParts.IsEmpty()) return E_INVALIDARG;
  HRESULT hr = S_OK;
  for (ZORBaseUnknown* pPart : ilParts) {
    if (!pPart) continue;
    bool bReplaced = false;
    const HRESULT hrAdd = AddMember(pPart, &bReplaced);
    if (FAILED(hrAdd)) hr = hrAdd;
    if (SUCCEEDED(hrAdd) && bReplaced && olReplaced) ZORAppendRef(*olReplaced, pPart);
  }
  return hr;
}

HRESULT ZOREYraSpool::RemoveMember(ZORBaseUnknown* ipPart)
{
  if (!ipPart) return E_INVALIDARG;
  ZORBaseUnknown_var spConnection, spGroup;
  if (FAILED(ZORYraTechServices::GetCnxByRole(ipPart, ZORGrouping::MemberRole, spConnection)) || !spConnection)
    return E_FAIL;
  // Only this spool's own member is taken out.
  ZORYraCnxServices::GetApplCnxObj(spConnection, ZORGrouping::GroupAttribute, spGroup, {});
  ZOROmxSR<ZORIPLMNavInstance> srOwnInstance;
  ZORYraPLMServices::GetRelatedInstance(this, ZORIPLMNavInstance::ClassId(), srOwnInstance.VoidOut());
  if (!spGroup || !srOwnInstance || !ZORComCmp(spGroup, srOwnInstance)) return E_FAIL;

  ZOROmxSR<ZORIPLMNavReference> srAggregating;
  if (FAILED(m_GetAggregatingReference(srAggregating))) return E_FAIL;
  return ZORYraCnxServices::DeleteApplCnx(srAggregating, spConnection);
}

HRESULT ZOREYraSpool::RemoveMembers(const ZORListPtrZORBaseUnknown& ilParts)
{
  if (ilParts.IsEmpty()) return E_INVALIDARG;
  bool bFailed = false;
  for (ZORBaseUnknown* pPart : ilParts)
    if (FAILED(RemoveMember(pPart))) bFailed = true;
  return bFailed ? E_FAIL : S_OK;
}

HRESULT ZOREYraSpool::ListMembersByConnection(ZORListPtrZORBaseUnknown& olMembers, ZORListPtrZORBaseUnknown* olDangling)
{
  if (!olMembers.IsEmpty() || (olDangling && !olDangling->IsEmpty())) return E_INVALIDARG;
  const ZORBaseUnknown_var spSpool(GetImpl());
  if (!spSpool) return E_FAIL;

  const auto noteDangling = [&](const ZORBaseUnknown* ipConnection) {
    if (olDangling) ZORAppendRef(*olDangling, ipConnection);
  };
  ZOROwningList<> lConnections;
  if (const ZORIPLMNavOccurrence_var spOccurrence = spSpool) {
    ZOROmxSR<ZORIPLMNavOccurrence> srFather;
    if (FAILED(spOccurrence->GetFather(srFather)) || !srFather) return S_OK;
    ZORBaseUnknown_var spRootFather;
    if (FAILED(ZORYraPLMServices::GetRootFatherNew(spSpool, spRootFather)) || !spRootFather) return E_FAIL;
    if (FAILED(ZORYraTechServices::ListCnxByRole(spSpool, ZORGrouping::GroupRole, lConnections))) return E_FAIL;

    for (const ZORBaseUnknown* pConnection : lConnections) {
      if (!pConnection) return E_FAIL;
      ZORBaseUnknown_var spMember;
      ZORYraCnxServices::GetApplCnxObj(pConnection, ZORGrouping::MemberAttribute, spMember, {});
      if (!spMember) {
        noteDangling(pConnection);
        continue;
      }
      if (ZORAnswers<ZORIPLMNavOccurrence>(spMember)) {
        ZORAppendRef(olMembers, spMember);
        continue;
      }
      ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
      HRESULT hr = E_FAIL;
      if (const ZORIPLMNavReference_var spReference = spMember)
        hr = spReference->ListOccurrences(spRootFather, lOccurrences);
      else if (const ZORIPLMNavInstance_var spInstance = spMember)
        hr = spInstance->ListOccurrences(spRootFather, lOccurrences);
      if (FAILED(hr) || lOccurrences.IsEmpty()) return E_FAIL;
      for (const auto& srCandidate : lOccurrences) {
        const HRESULT hrBelow = IsBelow(srCandidate, srFather);
        if (FAILED(hrBelow)) return E_FAIL;
        if (hrBelow == S_FALSE) continue;
        ZORAppendRef(olMembers, srCandidate);
        break;
      }
    }
  } else if (SUCCEEDED(ZORYraTechServices::ListCnxByRole(spSpool, ZORGrouping::GroupRole, lConnections))) {
    for (const ZORBaseUnknown* pConnection : lConnections) {
      if (!pConnection) continue;
      ZORBaseUnknown_var spMember;
      ZORYraCnxServices::GetApplCnxObj(pConnection, ZORGrouping::MemberAttribute, spMember, {});
      if (spMember)
        ZORAppendRef(olMembers, spMember);
      else
        noteDangling(pConnection);
    }
  }
  ZORYraPLMServices::TQR_OrderInAscendingByPLMExtId(olMembers, nullptr, nullptr);
  return S_OK;
}

HRESULT ZOREYraSpool::RemoveAllMembers()
{
  ZOROwningList<> lMembers, lDangling;
  ZOR_TRY(ListMembersByConnection(lMembers, &lDangling));
  // Every connection is tried, dangling or not, and one that stays is reported.
  HRESULT hrDangling = S_OK, hrMembers = S_OK;
  if (!lDangling.IsEmpty()) hrDangling = RemoveMemberConnections(lDangling);
  if (!lMembers.IsEmpty()) hrMembers = RemoveMembers(lMembers);
  return FAILED(hrDangling) ? hrDangling : hrMembers;
}

HRESULT ZOREYraSpool::RemoveMemberConnections(const ZORListPtrZORBaseUnknown& ilConnections)
{
  if (ilConnections.IsEmpty()) return E_INVALIDARG;
  ZOROmxSR<ZORIPLMNavReference> srAggregating;
  if (FAILED(m_GetAggregatingReference(srAggregating))) return E_FAIL;
  bool bAllDeleted = true;
  for (const ZORBaseUnknown* pConnection : ilConnections)
    if (pConnection && FAILED(ZORYraCnxServices::DeleteApplCnx(srAggregating, pConnection))) bAllDeleted = false;
  return bAllDeleted ? S_OK : E_FAIL;
}

HRESULT ZOREYraSpool::ListMembers(const int& iMode, ZORListValZORBaseUnknown_var& olMembers)
{
  if (iMode < ZORSpoolListing::ByConnection || iMode > ZORSpoolListing::ForeignOnly) return E_INVALIDARG;
  const auto fail = [&](HRESULT iResult) {
    olMembers.RemoveAll();
    return iResult;
  };

  if (iMode != ZORSpoolListing::Children) {
    ZOROwningList<> lMembers;
    const HRESULT hr = ListMembersByConnection(lMembers, nullptr);
    for (const ZORBaseUnknown* pMember : lMembers) olMembers.Append(pMember);
    if (FAILED(hr)) return fail(hr);
  }
  if (iMode != ZORSpoolListing::ByConnection) {
    const ZORIPLMNavOccurrence_var spThisAsOcc(this);
    // The traces give the conditions that should have held.
    ZOR_RETURN_IF_TEXT(!spThisAsOcc, "(static_cast<ZORBaseUnknown*>(nullptr)) != spThisAsOcc", fail(E_FAIL));
    ZOROmxList<ZORIPLMNavOccurrence> lOccurences;
    ZOR_RETURN_IF_TEXT(FAILED(spThisAsOcc->ListChildren(lOccurences)),
                       "(((HRESULT)(spThisAsOcc->ListChildren(lOccurences))) >= 0)", fail(E_FAIL));
    for (const auto& srChild : lOccurences) olMembers.Append(srChild);
  }
  if (iMode == ZORSpoolListing::ForeignOnly) {
    const ZORIYraObject_var spThisSpoolAsYraObject(this);
    ZOR_RETURN_IF_TEXT(!spThisSpoolAsYraObject, "(static_cast<ZORBaseUnknown*>(nullptr)) != spThisSpoolAsYraObject",
                       fail(E_FAIL));
    ZORUnicodeString uSpoolApplication;
    spThisSpoolAsYraObject->GetApplication(uSpoolApplication);
    for (int i = olMembers.Size(); i >= 1; --i) {
      const ZORIYraObject_var spSpoolMember(olMembers[i]);
      ZOR_RETURN_IF_TEXT(!spSpoolMember, "(static_cast<ZORBaseUnknown*>(nullptr)) != spSpoolMember", fail(E_FAIL));
      ZORUnicodeString uApplication;
      spSpoolMember->GetApplication(uApplication);
      if (uApplication == uSpoolApplication) olMembers.RemovePosition(i);
    }
  }
  return olMembers.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZOREYraSpool::GetSpoolContentStatus(int& oStatus)
{
  oStatus = 1;
  HRESULT hr = S_OK;
  const ZORIPLMNavOccurrence_var spOccurrence(this);
  const ZORUnicodeString uSpoolApplication = ApplicationOf(this, hr);
  if (!spOccurrence || FAILED(hr) || uSpoolApplication.IsEmpty()) return E_FAIL;

  ZOROwningList<> lMembers;
  if (FAILED(ListMembersByConnection(lMembers, nullptr))) return E_FAIL;
  if (!lMembers.IsEmpty()) {
    oStatus = 2;
    for (const ZORBaseUnknown* pMember : lMembers) {
      if (!ZORAnswers<ZORIYraObject>(pMember)) return E_FAIL;
      const ZORUnicodeString uApplication = ApplicationOf(pMember, hr);
      if (FAILED(hr) || uApplication != uSpoolApplication) {
        oStatus = 5;
        return S_OK;
      }
    }
  }

  ZOROmxList<ZORIPLMNavOccurrence> lChildren;
  if (FAILED(spOccurrence->ListChildren(lChildren))) return E_FAIL;
  if (!lChildren.IsEmpty()) {
    oStatus = oStatus == 2 ? 4 : 3;
    for (const auto& srChild : lChildren) {
      if (!ZORAnswers<ZORIYraObject>(srChild)) return E_FAIL;
      const ZORUnicodeString uApplication = ApplicationOf(srChild, hr);
      if (!uApplication.IsEmpty() && (FAILED(hr) || uApplication != uSpoolApplication)) {
        oStatus = 5;
        return S_OK;
      }
    }
  }
  return S_OK;
}
