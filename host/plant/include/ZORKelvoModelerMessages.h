#pragma once

#include "ZORMsgCatalog.h"

/// The fluidic modeler's own catalog, which the platform ships among its resources: the refusals and failures that
/// the modeler shows to the user.
namespace ZORKelvoModelerMessages {

extern ZOR_HOST_API const ZORMsgKey<> AlreadyInLine;
extern ZOR_HOST_API const ZORMsgKey<> LineOfAnotherDiscipline;
/// The route's name.
extern ZOR_HOST_API const ZORMsgKey<1> RouteNotUpdated;

} // namespace ZORKelvoModelerMessages
