#include "ZORMsgCatalog.h"
#include "ZORRegistration.h"

// The texts of the fluidic modeler's own catalog, which the platform ships among its resources: the refusals and
// failures that the modeler shows to the user by key.
ZOR_AT_LOAD(ZORMsgCatalog::Register(
    "ZORKelvoModeler",
    {{"Internal_Transfer_SameLogLine", "The object already belongs to this logical line."},
     {"Internal_Transfer_InvalidDisc", "The object cannot join a logical line of another discipline."},
     {"FluRouteIntegUpdateError", "The route /p1 could not be updated."}}));
