/*
 * Decides which occurrences answer the route interfaces. The registrations at the end attach two
 * tests to occurrences: one looks the discipline up in the catalogues, the other asks the flexible
 * route service.
 */
#include "ZORCatalogue.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIYraRoute.h"
#include "ZORIsFlexibleRouteOcc.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"

#include <algorithm>

namespace {

/// An occurrence of one of the route types that the applications declare.
int IsRoute(ZORBaseUnknown* ipObject, const IID&)
{
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(ipObject);
  const ZORCatalogue* pCatalogue = ZORCatalogue::Find(uDiscipline);
  // Finding a catalogue is not enough: a discipline that is not among its route types is refused.
  return pCatalogue && std::ranges::count(pCatalogue->routeTypes, uDiscipline) != 0;
}

int IsFlexibleRoute(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsFlexibleRouteOcc(ipObject);
}

ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIFluRouteOcc, IsRoute);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIYraRoute, IsRoute);
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIFluFlexibleRouteOcc, IsFlexibleRoute);

} // namespace
