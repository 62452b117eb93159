/*
 * Brings a feature of one object into another as a linked import and returns the imported feature.
 */
#include "ZORBuilderLinks.h"

#include "ZORYraProdServices.h"

ZORBaseUnknown_var builder::Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource,
                                   const ZORBaseUnknown* ipTarget)
{
  // The result is dropped; the call must still come before the import.
  ContainerOf(ipTarget);
  ZORBaseUnknown_var spImport;
  Check(ZORYraProdServices::Import(ipFeature, nullptr, ZORImportMode::Linked, ipSource, ipTarget, true, false, false,
                                   true, spImport),
        "an import");
  return spImport;
}
