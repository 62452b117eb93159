#include "ZORAFluNavFromRefToChildren.h"
#include "ZORCatalogue.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORRegistration.h"
#include "ZORYraPLMServices.h"

#include <algorithm>

namespace {

/// Every reference is offered the services of rigid routes; only those of a rigid route type take them.
int IsRigidRoute(ZORBaseUnknown* ipObject, const IID&)
{
  const ZORUnicodeString uDiscipline = ZORDisciplineOf(ipObject);
  const ZORCatalogue* pCatalogue = ZORCatalogue::Find(uDiscipline);
  return pCatalogue && std::ranges::count(pCatalogue->routeTypes, uDiscipline) != 0 &&
         !uDiscipline.Contains("Flexible");
}

ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIFluRigidRouteReference, IsRigidRoute);
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIYraBranchPortsMgr, IsRigidRoute);

/// The way from a rigid pipe, duct or tray reference to its main sweep and the canonic curve of its route.
class ZORERigidRouteNavigation : public ZORAFluNavFromRefToChildren {
  ZOR_DECLARE_CLASS(ZORERigidRouteNavigation);
};

ZOR_REGISTER_EXTENSION(ZORERigidRouteNavigation, ZORIFluNavFromRefToChildren, "PCCMemPipRigidPipe",
                       "PCCMemPiping_Rigid_Pipe", "PCCMemHVACRigidDuct", "PCCMemHVAC_Rigid_Duct", "PCCMemRwyTray",
                       "PCCMemRaceway_Tray");

} // namespace
