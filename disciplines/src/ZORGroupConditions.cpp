#include "ZORIYraGroups.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"

namespace {

/// Only the instances and occurrences of group references are spools.
int IsSpool(ZORBaseUnknown* ipObject, const IID&)
{
  const ZORIYraPLMEntity_var spEntity(ZORReferenceOf(ipObject));
  return spEntity && spEntity->IsAGroup();
}

ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraSpool, IsSpool);
ZOR_REGISTER_CONDITION("PCCMemQLMInstance", ZORIYraSpool, IsSpool);

} // namespace
