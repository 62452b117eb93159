#include "ZORBuilderLogical.h"

#include "ZORIYraLogical.h"
#include "ZORImplementLinks.h"
#include "ZORLogicalCatalogue.h"

namespace builder {

Occurrence LogicalRoot(const ZORUnicodeString& iuName)
{
  return Reference(ZORLogicalCatalogue::RootType, iuName)->GetRootOccurrence();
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
