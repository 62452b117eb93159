#include "ZORAFluNavFromRefToChildren.h"
#include "ZORRegistration.h"

namespace {

/// The way from a flexible pipe or duct reference to its main sweep and curve.
class ZORERouteNavigation : public ZORAFluNavFromRefToChildren {
  ZOR_DECLARE_CLASS(ZORERouteNavigation);
};

} // namespace

ZOR_REGISTER_EXTENSION(ZORERouteNavigation, ZORIFluNavFromRefToChildren, "PCCMemPipFlexiblePipe",
                       "PCCMemPiping_Flexible_Pipe", "PCCMemHVAC_Flexible_Duct", "PCCMemHVACFlexibleDuct");
