#pragma once

#include "ZORBuilder.h"
#include "ZORISpecObject.h"

namespace builder {

/// Places a new rigid route of a route type ("Piping_Rigid_Pipe", "HVAC_Rigid_Duct", "Raceway_Tray") through nodes at
/// these coordinates, millimetres in its part's frame, bending with the radius given (millimetres). Its ends are
/// published as the ports "ExtremityPort1" and "ExtremityPort2".
ZOR_EXPORT Occurrence RigidRoute(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                                 const ZORUnicodeString& iuName, const ZORListValZORMathPoint& ilNodes,
                                 double idBendRadius = 0.0, const ZORMathTransformation& iPosition = {});
/// The node of a route at a position, from 1.
ZOR_EXPORT ZORISpecObject_var NodeOf(const ZORBaseUnknown* ipRoute, int iIndex);

} // namespace builder
