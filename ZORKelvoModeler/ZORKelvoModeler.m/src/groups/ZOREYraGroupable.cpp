#include "ZOREYraGroupable.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORError.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIYraInsulation.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysical.h"
#include "ZORImplementLinks.h"
#include "ZORItemLibrary.h"
#include "ZORKelvoModelerMessages.h"
#include "ZORKelvoModule.h"
#include "ZORTrace.h"
#include "ZORYraCnxServices.h"
#include "ZORYraPLMServices.h"
#include "ZORYraProdServices.h"

ZOR_IMPLEMENT_EXTENSION(ZOREYraGroupable, ZORIYraGroupable, CodeExtension, "ASMPRODUCT", "QLMOccurrence",
                        "PCCMemQLMInstance")
ZOR_ROW_BOA(ZOREYraGroupable, ZORIYraGroupable)

namespace {

template <class T> ZOROmxSR<T> RelatedInstance(const ZORBaseUnknown* ipObject)
{
  ZOROmxSR<T> srInstance;
  if (ipObject) ZORYraPLMServices::GetRelatedInstance(ipObject, T::ClassId(), srInstance.VoidOut());
  return srInstance;
}

/// Refuses a transfer for the user's eyes.
HRESULT Refuse(const ZORMsgKey<>& iReason)
{
  ZORYraServInternalError error(iReason);
  error.SetInformationOnErrorType(2);
  ZORError::ZORCleanLastError();
  return ZORError::GetReturn(ZORError::Failure, &error);
}

ZORUnicodeString BaseTypeOf(const ZORBaseUnknown* ipObject)
{
  ZORUnicodeString uBaseType;
  if (const ZORIYraObject_var spObject = ipObject) spObject->GetBaseType(uBaseType);
  return uBaseType;
}

ZORUnicodeString DisciplineOf(const ZORBaseUnknown* ipObject)
{
  ZORUnicodeString uDiscipline;
  if (const ZORIYraObject_var spObject = ipObject) spObject->GetDiscipline(uDiscipline);
  return uDiscipline;
}

/// Whether an occurrence lies at or below another.
bool IsBelow(const ZORBaseUnknown* ipOccurrence, const ZORBaseUnknown* ipAncestor)
{
  for (ZORIPrdObject_var spStep(ipOccurrence); spStep; spStep = spStep->GetFather())
    if (ZORComCmp(spStep, ipAncestor)) return true;
  return false;
}

bool IsAccessory(const ZORIYraPhysical* ipPhysical)
{
  int status = 0;
  return SUCCEEDED(const_cast<ZORIYraPhysical*>(ipPhysical)->GetItemFacetStatus(status)) && status == 2;
}

} // namespace

HRESULT ZOREYraGroupable::GetGroup(ZORIYraSpool*& opGroup)
{
  opGroup = nullptr;
  const ZORBaseUnknown_var spPart(GetImpl());
  if (!spPart) return E_FAIL;
  ZORBaseUnknown_var spRootFather;
  if (ZORAnswers<ZORIPLMNavOccurrence>(spPart))
    if (FAILED(ZORYraPLMServices::GetRootFatherNew(spPart, spRootFather)) || !spRootFather) return E_FAIL;

  ZORBaseUnknown_var spConnection, spGroupObject;
  if (FAILED(ZORYraTechServices::GetCnxByRole(spPart, ZORGrouping::MemberRole, spConnection))) return E_FAIL;
  if (!spConnection) return S_OK;
  if (FAILED(ZORYraCnxServices::GetApplCnxObj(spConnection, ZORGrouping::GroupAttribute, spGroupObject, {})) ||
      !spGroupObject)
    return E_FAIL;

  ZORBaseUnknown_var spGroup = spGroupObject;
  if (spRootFather) {
    ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
    HRESULT hr = S_OK;
    if (const ZORIPLMNavReference_var spReference = spGroupObject)
      hr = spReference->ListOccurrences(spRootFather, lOccurrences);
    else if (const ZORIPLMNavInstance_var spInstance = spGroupObject)
      hr = spInstance->ListOccurrences(spRootFather, lOccurrences);
    else if (!ZORAnswers<ZORIPLMNavOccurrence>(spGroupObject))
      return E_FAIL;
    if (FAILED(hr)) return E_FAIL;
    if (!ZORAnswers<ZORIPLMNavOccurrence>(spGroupObject)) {
      if (lOccurrences.IsEmpty()) return E_FAIL;
      // In a sub-assembly used more than once, the group is the one beside the part, not the first.
      spGroup = lOccurrences.First();
      for (const auto& srOccurrence : lOccurrences) {
        const ZORIPrdObject_var spOccurrence(srOccurrence);
        if (!spOccurrence) return E_FAIL;
        if (const ZORBaseUnknown_var spFather = spOccurrence->GetFather(); spFather && IsBelow(spPart, spFather)) {
          spGroup = srOccurrence;
          break;
        }
      }
    }
  }
  return SUCCEEDED(ZORQuery(spGroup, ZORIYraSpool::ClassId(), reinterpret_cast<void**>(&opGroup))) && opGroup ? S_OK
                                                                                                              : E_FAIL;
}

HRESULT ZOREYraGroupable::IsOKToTransfer(ZORBaseUnknown* ipTarget, ZORBoolean& obAllowed)
{
  obAllowed = false;
  if (!ipTarget) return E_INVALIDARG;
  const ZORBaseUnknown_var spPart(GetImpl());

  if (ZORAnswers<ZORIYraSpool>(ipTarget)) {
    ZORIYraSpool* pCurrent = nullptr;
    GetGroup(pCurrent);
    if (const ZORBaseUnknown_var spCurrent = ZORAdopt(pCurrent);
        spCurrent && SUCCEEDED(ZORYraProdServices::IsEqual(spCurrent, ipTarget)))
      return S_OK;
    const ZORIYraObject_var spTargetObject(ipTarget), spPartObject(spPart);
    ZORUnicodeString uTarget, uPart;
    if (spTargetObject && spPartObject && SUCCEEDED(spTargetObject->GetApplication(uTarget)) &&
        SUCCEEDED(spPartObject->GetApplication(uPart)) && uTarget != uPart)
      return S_OK;
    if (ZORAnswers<ZORIPLMNavOccurrence>(ipTarget)) {
      // An occurrence whose father cannot be asked for leaves the test undone: a failure, not a yes.
      const ZORIPrdObject_var spTarget(ipTarget);
      if (!spTarget) return E_FAIL;
      if (const ZORBaseUnknown_var spFather = spTarget->GetFather();
          spFather && FAILED(ZORYraProdServices::IsObjInContext(spPart, spFather)))
        return S_OK;
    }
    obAllowed = true;
    return S_OK;
  }

  if (ZORAnswers<ZORIYraLogicalLine>(ipTarget)) {
    if (const ZORIYraPhysical_var spPhysical = spPart) {
      bool bItemMode = false;
      if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
      ZORBaseUnknown* pLogical = nullptr;
      spPhysical->GetLogicalObject(pLogical);
      const ZORBaseUnknown_var spLogical = ZORAdopt(pLogical);
      if (!bItemMode)
        if (const auto srLogicalGroupable = RelatedInstance<ZORIYraGroupable>(spLogical))
          return srLogicalGroupable->IsOKToTransfer(ipTarget, obAllowed);
      if (bItemMode && spLogical) return S_OK;
    }

    ZORBaseUnknown *pLogical = nullptr, *pSecond = nullptr;
    ZORYraTechServices::GetLogical(spPart, pLogical, pSecond, nullptr, ZORLogicalLookUp::LinesToo);
    ZORAdopt(pSecond);
    if (const ZORBaseUnknown_var spLogical = ZORAdopt(pLogical)) {
      const auto srOwn = RelatedInstance<ZORBaseUnknown>(spLogical),
                 srTarget = RelatedInstance<ZORBaseUnknown>(ipTarget);
      if (srOwn && srTarget && ZORComCmp(srOwn, srTarget)) return Refuse(ZORKelvoModelerMessages::AlreadyInLine);
    }
    if (ZORAnswers<ZORIYraObject>(ipTarget) && ZORAnswers<ZORIYraObject>(spPart)) {
      const ZORUnicodeString uTarget = BaseTypeOf(ipTarget);
      ZORUnicodeString uPart;
      if (const ZOROmxQIPtr<ZORIYraInsulation> spInsulation = spPart) {
        ZORBaseUnknown_var spInsulated;
        if (SUCCEEDED(spInsulation->GetInsulatedObject(spInsulated)) && spInsulated) uPart = BaseTypeOf(spInsulated);
      } else
        uPart = BaseTypeOf(spPart);
      if (uTarget.IsEmpty() || uTarget.Compare(uPart) == 0)
        return Refuse(ZORKelvoModelerMessages::LineOfAnotherDiscipline);
    }
  }
  obAllowed = true;
  return S_OK;
}

HRESULT ZOREYraGroupable::TransferTo(ZORBaseUnknown* ipTarget)
{
  if (!ipTarget) return E_INVALIDARG;
  HRESULT hr = E_FAIL;
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  const ZORBaseUnknown_var spPart(GetImpl());
  ZORBoolean bAllowed = false;
  IsOKToTransfer(ipTarget, bAllowed);
  if (!spPart || !bAllowed) return E_FAIL;
  const ZORIYraPhysical_var spPhysical(spPart);
  const bool bThroughItems = bItemMode && spPhysical;
  // Moving an accessory would delete it from the design before adding it anew.
  if (bThroughItems && IsAccessory(spPhysical)) return E_FAIL;

  if (const ZORIYraLogicalLine_var spTarget = ipTarget) {
    const ZORUnicodeString uTargetDiscipline = DisciplineOf(ipTarget);
    const auto moveTo = [&]() {
      return bThroughItems ? spPhysical->SetLogicalObject(ipTarget) : spTarget->AddMember(spPart, nullptr);
    };
    ZOROwningList<> lLines;
    if (FAILED(ListLogicalLines(lLines, NoLineID)) || lLines.IsEmpty()) return moveTo();

    HRESULT hrFailed = S_OK;
    for (const ZORBaseUnknown* pLine : lLines) {
      const ZORIYraLogicalLine_var spLine(pLine);
      if (!ZORAnswers<ZORIYraObject>(pLine) || DisciplineOf(pLine) != uTargetDiscipline || !spLine) continue;
      hr = bThroughItems ? spPhysical->RemoveLogicalObject() : spLine->RemoveMember(spPart, true, nullptr);
      if (SUCCEEDED(hr)) hr = moveTo();
      if (FAILED(hr)) hrFailed = hr;
    }
    // A line that failed earlier is not hidden by a later one that went well.
    return FAILED(hrFailed) ? hrFailed : hr;
  }

  if (const ZORIYraSpool_var spTarget = ipTarget) {
    if (bThroughItems) spPhysical->RemoveLogicalObject();
    ZORIYraSpool* pCurrent = nullptr;
    GetGroup(pCurrent);
    if (const ZOROmxSR<ZORIYraSpool> srCurrent = ZORAdopt(pCurrent)) ZOR_TRY(srCurrent->RemoveMember(spPart));
    return spTarget->AddMember(spPart, nullptr);
  }
  return E_FAIL;
}

HRESULT ZOREYraGroupable::ListLogicalLines(ZORListPtrZORBaseUnknown& iolLines, LineIDOption iOption)
{
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (!bItemMode) return ListImplementedLogicalLines(iolLines, iOption);
  const ZOROmxSR<ZORIEscItmManager> srManager = GetZORIEscItmManager();
  ZOR_RETURN_IF_TEXT(!srManager, "!spItemManager", E_UNEXPECTED);

  const ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor = _GetVODOfThis();
  ZOROmxSR<ZORIEscItmItem> srItem;
  ZOROmxList<ZORIEscItmFacet> lFacets;
  const auto readFacets = [&]() {
    if (SUCCEEDED(srManager->GetItem(srDescriptor, srItem)) && srItem) srItem->ListLogicalFacets(lFacets);
  };
  if (srDescriptor) readFacets();
  // A part of a spool has the lines of the spool's item.
  ZORListValZORBaseUnknown_var lPath;
  if (lFacets.IsEmpty() && srDescriptor && SUCCEEDED(srDescriptor->GetPath(lPath)) && lPath.Size() > 1 &&
      ZORAnswers<ZORIYraSpool>(lPath[lPath.Size() - 1])) {
    lPath.RemovePosition(lPath.Size());
    srDescriptor->SetPath(lPath);
    readFacets();
  }
  if (lFacets.IsEmpty()) return S_OK;

  ZOROmxSR<ZORIPLMOccurrenceServices> srOccServices;
  ZORGetOccurrenceServices(srOccServices);
  ZOR_RETURN_IF_TEXT(!srOccServices, "!srOccServices", E_UNEXPECTED);
  ZOROwningList<> lFound;
  for (const auto& srFacet : lFacets) {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srFacetDescriptor;
    ZORListValZORBaseUnknown_var lFacetPath;
    if (!srFacet || FAILED(srFacet->GetDescriptor(srFacetDescriptor)) ||
        FAILED(srFacetDescriptor->GetPath(lFacetPath)) || lFacetPath.IsEmpty())
      continue;
    const ZORIPLMNavInstance_var spLast(lFacetPath.Last());
    if (ZORAnswers<ZORIYraLogicalLine>(spLast))
      ZORAppendRef(lFound, spLast);
    else if (const ZORIYraGroupable_var spGroupable = spLast) {
      ZOROwningList<> lItemLines;
      spGroupable->ListLogicalLines(lItemLines, iOption);
      for (const ZORBaseUnknown* pLine : lItemLines) ZORAppendRef(lFound, pLine);
    }
  }
  // Duplicates are released, not dropped with their reference.
  ZOROmxBaseSet lines(ZORListValZORBaseUnknown_var(iolLines.begin(), iolLines.end()));
  for (const ZORBaseUnknown* pLine : lFound)
    if (lines.Add(pLine)) ZORAppendRef(iolLines, pLine);
  return S_OK;
}

ZOROmxSR<PLMIOmbVirtualObjectDescriptor> ZOREYraGroupable::_GetVODOfThis() const
{
  const auto spVODForThis = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
  ZOR_RETURN_IF_TEXT(!spVODForThis, "!spVODForThis", nullptr);
  ZOROmxSR<ZORIPLMOccurrenceServices> srOccServices;
  ZORGetOccurrenceServices(srOccServices);
  ZOR_RETURN_IF_TEXT(!srOccServices, "!srOccServices", nullptr);

  ZORBaseUnknown_var spOccurrence = ZORIPLMNavOccurrence_var(this);
  if (!spOccurrence)
    if (const ZORIPLMNavInstance_var spInstance = this) {
      ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
      spInstance->ListOccurrences(nullptr, lOccurrences);
      if (!lOccurrences.IsEmpty()) spOccurrence = lOccurrences.First();
    }
  ZORListValZORBaseUnknown_var lPath, lComponents;
  if (spOccurrence) srOccServices->GetPath(spOccurrence, lPath);
  for (const ZORBaseUnknown* pStep : lPath)
    if (ZORAnswers<ZORIPLMComponent>(pStep)) lComponents.Append(pStep);
  spVODForThis->SetPath(lComponents);
  return spVODForThis;
}

HRESULT ZOREYraGroupable::ListImplementedLogicalLines(ZORListPtrZORBaseUnknown& olLines, LineIDOption)
{
  olLines.RemoveAll();
  const ZORBaseUnknown_var spPart(GetImpl());
  if (!spPart) return E_FAIL;
  ZOROwningList<> lConnections;
  HRESULT hr = ZORYraTechServices::ListCnxByRole(spPart, ZORImplementLink::SourceRole, lConnections);
  if (FAILED(hr)) return hr;

  // A link that leads nowhere is skipped without turning a good answer into a failure.
  for (const ZORBaseUnknown* pConnection : lConnections) {
    ZORBaseUnknown_var spTarget;
    ZORYraCnxServices::GetApplCnxObj(pConnection, ZORImplementLink::TargetAttribute, spTarget, {});
    if (!spTarget) continue;
    if (RelatedInstance<ZORIYraLogicalLine>(spTarget)) {
      ZORAppendRef(olLines, spTarget);
      break;
    }
    if (const auto srGroupable = RelatedInstance<ZORIYraGroupable>(spTarget)) {
      // The item lists into a list of its own, so that it cannot empty this one.
      ZORListPtrZORBaseUnknown lItemLines;
      hr = srGroupable->ListLogicalLines(lItemLines, NoLineID);
      olLines.AppendAll(lItemLines);
    }
  }
  return hr;
}
