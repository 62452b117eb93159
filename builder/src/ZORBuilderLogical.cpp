/*
 * Builds the logical side of a model: root occurrences, ports on logical items, line membership,
 * and the links from physical objects to the logical ones they implement. Each function turns a
 * missing interface or catalogue into an error code, so that Check handles it like a failed call.
 */
#include "ZORBuilderLogical.h"

#include "ZORIYraLogical.h"
#include "ZORImplementLinks.h"
#include "ZORLogicalCatalogue.h"
#include "ZORProductModel.h"
#include "ZORYraPLMServices.h"

namespace builder {

Occurrence LogicalRoot(const ZORUnicodeString& iuName)
{
  return Reference(ZORLogicalCatalogue::RootType, iuName)->GetRootOccurrence();
}

ZORBaseUnknown_var LogicalPort(const ZORBaseUnknown* ipItem, const ZORUnicodeString& iuName,
                               const ZORUnicodeString& iuDirection)
{
  // The item's discipline selects the catalogue, and the catalogue supplies the full name of the
  // port type.
  const ZORLogicalCatalogue* pCatalogue = ZORLogicalCatalogue::Find(ZORDisciplineOf(ipItem));
  Check(pCatalogue ? S_OK : E_INVALIDARG, "a logical item");
  const auto qiReference = ZORReference::Of(ipItem);
  const ZORBaseUnknown_var spPort =
      qiReference ? qiReference->AddPort(ZORKnowledgeType::Find(pCatalogue->TypeName("Port")), iuName, nullptr)
                  : nullptr;
  // A missing reference and a refused port both arrive here as null, reported under the port's
  // name.
  Check(spPort ? S_OK : E_INVALIDARG, iuName.ConvertToChar());
  SetAttribute(spPort, "V_Direction", iuDirection);
  return spPort;
}

void AddToLine(const ZORBaseUnknown* ipLine, const ZORBaseUnknown* ipMember)
{
  const ZORIYraLogicalLine_var spLine(ipLine);
  Check(spLine ? spLine->AddMember(ipMember, nullptr) : E_NOINTERFACE, "a member of a line");
}

void Implement(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipLogical)
{
  ZORBaseUnknown_var spLink;
  Check(ZORYraTechServices::AssociatePhysicalLogical(ipPhysical, ipLogical, spLink), "an implement link");
}

} // namespace builder
