/*
 * Finds the logical line and the specification that apply to a physical object. The specification
 * has three possible sources: in item mode, the logical facets of the object's item; otherwise the
 * related logical object or, when there is none, an attribute of the first logical line. The
 * sources are not combined, so once one is chosen its failure is the method's failure.
 */
#include "ZOREYraPhysical.h"

#include "ZORIKpxParm.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraGroups.h"
#include "ZORIYraObject.h"
#include "ZORItemLibrary.h"
#include "ZORObject.h"
#include "ZORTrace.h"

using namespace ZORLogicalLinks;

// The output must come in null, so that a pointer already held is not overwritten. No line gives
// S_OK with the output still null, while two lines give E_FAIL, so a caller tests both the result
// and the pointer.
HRESULT ZOREYraPhysical::GetLogicalLine(ZORBaseUnknown*& opLogicalLine)
{
  ZOR_RETURN_IF_TEXT(opLogicalLine, "0 != opiLogicalLine", E_INVALIDARG);
  const ZORIYraGroupable_var spGroupable(this);
  if (!spGroupable) return E_FAIL;
  ZOROwningList<> lLines;
  ZOR_TRY(spGroupable->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID));
  if (lLines.Size() > 1) return E_FAIL;
  if (lLines.IsEmpty()) return S_OK;
  if (!lLines.First()) return E_FAIL;
  // Detaching gives the handle's reference to the caller, who has to release it.
  opLogicalLine = ZORBaseUnknown_var(lLines.First()).Detach();
  return S_OK;
}

// An empty type is refused only outside item mode, which returns earlier. On the line route a
// failure leaves `oSpecification` as it came in, whereas item mode clears it at the start.
HRESULT ZOREYraPhysical::GetLogicalSpecification(const ZORUnicodeString& iuType, ZORYraPRMSpecification& oSpecification)
{
  bool bItemMode = false;
  if (FAILED(ZORIsItemMode(bItemMode))) return E_UNEXPECTED;
  if (bItemMode) return m_GetItemLogicalSpecification(iuType, oSpecification);
  if (iuType.IsEmpty()) return E_INVALIDARG;
  const ZORUnicodeString uApplication = ZORApplicationOf(this);
  if (uApplication.IsEmpty()) return E_FAIL;
  const auto srApplication = ZORNew<ZORObject>(uApplication);

  ZORBaseUnknown* pLogical = nullptr;
  GetLogicalObject(pLogical);
  // The pointer decides, not the result of `GetLogicalObject`: null goes on to the line route, and
  // a logical object that is found must answer by itself.
  if (const ZORBaseUnknown_var spLogical = ZORAdopt(pLogical)) {
    const ZORIPLMNavOccurrence_var spOccurrence(spLogical);
    if (!spOccurrence) return E_FAIL;
    const auto srLogical = RelatedInstance<ZORIYraLogical>(spOccurrence);
    if (!srLogical) return E_FAIL;
    return srLogical->GetSpecification(iuType, oSpecification);
  }

  const ZOROmxQIPtr<ZORIYraApplication> qiApplication(srApplication);
  const ZORIYraSpecResource_var spResource(srApplication);
  if (!qiApplication || !spResource) return E_FAIL;
  ZORUnicodeString uInsulationType, uAttribute;
  spResource->GetResourceName("InsulationSpec", uInsulationType);
  const HRESULT hr = iuType.Compare(uInsulationType) == 2 ? qiApplication->GetLineInsulationSpecAttrName(uAttribute)
                                                          : qiApplication->GetLineSpecAttrName(uAttribute);
  if (FAILED(hr) || uAttribute.IsEmpty()) return E_FAIL;

  const ZORIYraGroupable_var spGroupable(this);
  ZOROwningList<> lLines;
  if (!spGroupable || FAILED(spGroupable->ListLogicalLines(lLines, ZORIYraGroupable::NoLineID)) || lLines.IsEmpty())
    return E_FAIL;
  ZORUnicodeString uName;
  // Only the first line is read, so several lines are accepted here although `GetLogicalLine`
  // refuses them. An unset attribute is no failure and gives a specification with an empty name.
  if (FAILED(m_ReadLineAttribute(ZORIYraObject_var(lLines.First()), uAttribute, uName))) return E_FAIL;
  oSpecification = ZORYraPRMSpecification(iuType, uName, spResource);
  return S_OK;
}

// S_OK with an empty text means that the attribute was found but is unset or empty; E_FAIL means
// that it could not be reached.
HRESULT ZOREYraPhysical::m_ReadLineAttribute(const ZORBaseUnknown* ipLine, const ZORUnicodeString& iuName,
                                             ZORUnicodeString& ouValue)
{
  ouValue = "";
  const ZORIYraObject_var spLine(ipLine);
  if (!spLine) return E_INVALIDARG;

  ZOROmxSR<ZORIYraAttribute> srAttributes;
  // A logical line is read through its discipline's extension, and a missing discipline or
  // extension is a failure, with no second attempt elsewhere.
  if (ZORAnswers<ZORIYraLogicalLine>(spLine)) {
    ZORUnicodeString uDiscipline;
    if (FAILED(spLine->GetDiscipline(uDiscipline)) || uDiscipline.IsEmpty()) return E_FAIL;
    spLine->QueryApplExtension(uDiscipline, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
    if (!srAttributes) return E_FAIL;
    srAttributes->SetBaseObject(spLine);
  } else {
    spLine->QueryApplExtension({}, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
    if (!srAttributes) return E_FAIL;
  }

  ZOROmxSR<ZORIKpxParm> srValue;
  if (FAILED(srAttributes->GetAttrValue(iuName, srValue)) || !srValue) return E_FAIL;
  if (srValue->IsSet()) ouValue = srValue->AsString();
  return S_OK;
}

// Asks the logical object at the end of each facet's path and accepts one distinct answer. Facets
// that answer A, A and an empty specification yield A; A and B give E_FAIL; no answer gives S_OK
// with an empty specification.
HRESULT ZOREYraPhysical::m_GetItemLogicalSpecification(const ZORUnicodeString& iuType,
                                                       ZORYraPRMSpecification& oSpecification)
{
  ZOR_TRACE_AS("ZOREYraPhysical::GetLogicalSpecification");
  oSpecification = {};
  ZOR_RETURN_IF_TEXT(!GetZORIEscItmManager(), "!spItemManager", E_UNEXPECTED);
  const auto spVODOfThis = DescriptorOf(this);
  ZOR_RETURN_IF_TEXT(!spVODOfThis, "!spVODOfThis", E_UNEXPECTED);
  const auto srItem = ItemOf(spVODOfThis);
  if (!srItem) return E_FAIL;

  ZOROmxList<ZORIEscItmFacet> lFacets;
  srItem->ListLogicalFacets(lFacets);
  ZORListValZORYraPRMSpecification lSpecifications;
  for (const auto& srFacet : lFacets) {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srDescriptor;
    ZORListValZORBaseUnknown_var lPath;
    if (!srFacet || FAILED(srFacet->GetDescriptor(srDescriptor)) || FAILED(srDescriptor->GetPath(lPath)) ||
        lPath.IsEmpty())
      continue;
    ZORYraPRMSpecification specification;
    if (const ZORIYraLogical_var spLogical = lPath.Last();
        spLogical && SUCCEEDED(spLogical->GetSpecification(iuType, specification)))
      lSpecifications.Append(specification);
  }
  lSpecifications.RemoveDuplicates();
  // An empty specification counts as no answer, so it has to go before the count; otherwise A
  // beside an empty one would be taken for a conflict.
  lSpecifications.RemoveValue(ZORYraPRMSpecification());
  if (lSpecifications.Size() >= 2) return E_FAIL;
  if (lSpecifications.Size() == 1) oSpecification = lSpecifications.First();
  return S_OK;
}
