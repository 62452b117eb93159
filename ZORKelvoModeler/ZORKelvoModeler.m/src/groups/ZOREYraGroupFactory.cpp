#include "ZOREYraGroupFactory.h"

#include "ZORError.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIType.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraLogical.h"
#include "ZORIYraObject.h"
#include "ZORImplementLinks.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

#include <unordered_set>

ZOR_IMPLEMENT_EXTENSION(ZOREYraGroupFactory, ZORIYraGroupFactory, CodeExtension, "ASMPRODUCT", "QLMOccurrence",
                        "PCCMemQLMReference", "PCCMemQLMInstance")
ZOR_ROW_BOA(ZOREYraGroupFactory, ZORIYraGroupFactory)

namespace {

/// The groups being deleted: a factory that hands the deletion back to one already at it would never end.
std::unordered_set<const ZORBaseUnknown*>& Deleting()
{
  static thread_local std::unordered_set<const ZORBaseUnknown*> groups;
  return groups;
}

/// The reference of a product, which may be the product itself.
ZORBaseUnknown_var ReferenceOf(const ZORIPrdObject* ipProduct)
{
  return ipProduct->IsReference() ? ZORBaseUnknown_var(ipProduct) : ipProduct->GetReferenceObject();
}

ZORUnicodeString DisciplineOf(const ZORBaseUnknown* ipObject)
{
  ZORUnicodeString uDiscipline;
  if (const ZORIYraObject_var spObject = ipObject) spObject->GetDiscipline(uDiscipline);
  return uDiscipline;
}

} // namespace

HRESULT ZOREYraGroupFactory::CreateGroup(const ZORUnicodeString& iuApplication, const ZORBaseUnknown*,
                                         const ZORUnicodeString& iuGroupType, const ZORUnicodeString&, int,
                                         ZORIPrdObject*& opGroup)
{
  ZOROmxSR<ZORIPrdObject> srOutput;
  opGroup = nullptr;
  ZORError::GetReturn(ZORError::Neutral);
  if (iuApplication.IsEmpty() || iuGroupType.IsEmpty()) return E_INVALIDARG;

  const auto srApplication = ZORNew<ZORObject>(iuApplication);
  if (const ZOROmxQIPtr<ZORIYraAppTypes> qiTypes = srApplication) {
    ZORListValZORUnicodeString lSpoolTypes;
    qiTypes->ListSpoolTypes(lSpoolTypes);
    if (!lSpoolTypes.IsEmpty() && !lSpoolTypes.Locate(iuGroupType)) return E_INVALIDARG;
  }

  // From here on, a group that cannot be made is a failure, not the neutral return.
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return E_FAIL;
  const ZORIPLMProducts_var spReference = ReferenceOf(spProduct);
  if (!spReference) return E_FAIL;

  ZOROmxSR<ZORIType> srType;
  ZOROmxSR<ZORIPLMProducts> srGroupReference;
  if (FAILED(ZORYraPLMServices::RetrieveKnowledgeType(ZORGrouping::SpoolType, srType))) return E_FAIL;
  if (FAILED(ZORYraProdServices::CreateProductReference({}, srType, srGroupReference))) return E_FAIL;
  ZOROmxSR<ZORIPrdObject> srInstance;
  const HRESULT hr = spReference->AddProduct(srGroupReference, srInstance);
  opGroup = srInstance.Detach();
  return hr;
}

HRESULT ZOREYraGroupFactory::DeleteGroup(ZORBaseUnknown* ipGroup)
{
  ZORError::GetReturn(ZORError::Neutral);
  if (!ipGroup) return E_INVALIDARG;

  ZOROmxSR<ZORIYraLogicalLine> srLine;
  ZORYraPLMServices::GetRelatedInstance(ipGroup, ZORIYraLogicalLine::ClassId(), srLine.VoidOut());
  if (srLine) {
    // A factory that hands the line back to this deletion is refused: it would be called again and again.
    if (!Deleting().insert(ZORIdentity(srLine)).second) return E_FAIL;
    struct Done {
      const ZORBaseUnknown* pLine;
      ~Done() { Deleting().erase(pLine); }
    } done{ZORIdentity(srLine)};

    const ZORIPLMNavInstance_var spInstance(srLine);
    ZOROmxSR<ZORIPLMNavReference> srFather;
    if (!spInstance) return E_FAIL;
    ZOR_TRY(spInstance->GetFather(srFather));
    const ZORIYraGroupFactory_var spFactory(srFather);
    if (!spFactory) return E_FAIL;
    return spFactory->DeleteGroup(ipGroup);
  }

  const ZORIPrdObject_var spProduct(this);
  const ZORIPLMProducts_var spReference = spProduct ? ReferenceOf(spProduct) : nullptr;
  ZOROmxSR<ZORIPLMProducts> srGroupInstance;
  ZORYraPLMServices::GetRelatedInstance(ipGroup, ZORIPLMProducts::ClassId(), srGroupInstance.VoidOut());
  if (!spReference || !srGroupInstance) return E_FAIL;

  ZOROwningList<> lConnections;
  ZORYraTechServices::ListCnxByRole(ipGroup, ZORGrouping::GroupRole, lConnections);
  for (const ZORBaseUnknown* pConnection : lConnections) ZORYraCnxServices::DeleteApplCnx(spProduct, pConnection);
  return spReference->RemoveProduct(srGroupInstance);
}

HRESULT ZOREYraGroupFactory::ListGroups(const ZORUnicodeString& iuDiscipline, ZORListPtrZORBaseUnknown& olGroups,
                                        ZORListPtrZORBaseUnknown& olInstances)
{
  const HRESULT hrDefault = ZORError::GetReturn(ZORError::Neutral);
  olGroups.RemoveAll();
  olInstances.RemoveAll();
  if (iuDiscipline.IsEmpty()) return E_INVALIDARG;
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return hrDefault;

  ZORListValZORBaseUnknown_var lLogicals;
  ZORYraTechServices::ListAssociatedLogicals(spProduct->GetRootFather(), lLogicals);
  ZOROmxBaseSet groups;
  for (const ZORBaseUnknown* pLogical : lLogicals) {
    const ZORIYraGroupFactory_var spFactory(pLogical);
    if (!spFactory) continue;
    ZOROwningList<> lGroups, lInstances;
    spFactory->ListGroups(iuDiscipline, lGroups, lInstances);
    for (int i = 1; i <= lGroups.Size(); ++i) {
      if (!lGroups[i] || !groups.Add(lGroups[i])) continue;
      ZORAppendRef(olGroups, lGroups[i]);
      // A missing instance keeps its place, so that both lists stay parallel.
      ZORAppendRef(olInstances, lInstances.HasPosition(i) ? lInstances[i] : nullptr);
    }
  }
  return groups.IsEmpty() ? hrDefault : ZORError::GetReturn(ZORError::Success);
}

HRESULT ZOREYraGroupFactory::ListGroupsInContext(const ZORUnicodeString& iuDiscipline,
                                                 ZORListPtrZORBaseUnknown& olGroups,
                                                 ZORListPtrZORBaseUnknown& olParents)
{
  HRESULT hr = ZORError::GetReturn(ZORError::Neutral);
  olGroups.RemoveAll();
  olParents.RemoveAll();
  if (iuDiscipline.IsEmpty()) return E_INVALIDARG;
  const ZORIPrdObject_var spProduct(this);
  if (!spProduct) return hr;

  // Each instance is taken in the context of the occurrence through which it was reached, so that a product used
  // twice gives both of its groups.
  ZORBaseUnknown_var spParent(spProduct);
  if (const ZORIPLMNavReference_var spRoot = spProduct; spRoot && !ZORAnswers<ZORIPLMNavOccurrence>(spRoot))
    spParent = spRoot->GetRootOccurrence();
  ZORListValZORBaseUnknown_var lToExplore;
  for (int cursor = 0; spParent;) {
    const ZORIPrdObject_var spStep(spParent);
    const ZORIPLMNavReference_var spReference = spStep ? ReferenceOf(spStep) : nullptr;
    ZORListValZORBaseUnknown_var lInstances;
    if (spReference && SUCCEEDED(spReference->ListChildren(lInstances, ZORPLMCoreType::Instance))) {
      for (const ZORBaseUnknown* pInstance : lInstances) {
        const ZORIPrdObject_var spInstance(pInstance);
        ZORBaseUnknown_var spInContext;
        if (!spInstance ||
            FAILED(ZORYraProdServices::GetInstanceInCorrespondingContext(pInstance, spParent, spInContext)) ||
            !spInContext)
          continue;
        if (DisciplineOf(ReferenceOf(spInstance)) == iuDiscipline) {
          ZORAppendRef(olGroups, spInContext);
          ZORAppendRef(olParents, spParent);
          hr = ZORError::GetReturn(ZORError::Success);
        } else
          lToExplore.Append(spInContext);
      }
    }
    spParent = ++cursor <= lToExplore.Size() ? lToExplore[cursor] : nullptr;
  }
  return hr;
}
