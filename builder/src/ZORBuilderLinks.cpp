#include "ZORBuilderLinks.h"

#include "ZORYraProdServices.h"

ZORBaseUnknown_var builder::Import(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipSource,
                                   const ZORBaseUnknown* ipTarget)
{
  ContainerOf(ipTarget);
  ZORBaseUnknown_var spImport;
  Check(ZORYraProdServices::Import(ipFeature, ipSource, ipTarget, spImport, true, true, false, false, 1), "an import");
  return spImport;
}
