#pragma once

#include "ZORBaseUnknown.h"

// Filters for what a user may select in a command: 1 accepts, 0 refuses. Null is always refused.

extern "C" {
/// A rigid pipe, a rigid duct or a tray.
ZOR_EXPORT int ZORKelvoPreCondAcceptBranchPorts(ZORBaseUnknown* ipObject);
/// A physical piping, HVAC, raceway or insulation object that is no spool.
ZOR_EXPORT int ZORKelvoPreCondIsAGroupable(ZORBaseUnknown* ipObject);
/// A part, by the first discipline that the object answers for: piping, HVAC, raceway.
ZOR_EXPORT int ZORKelvoPreCondIsAPart(ZORBaseUnknown* ipObject);
/// A route; while "LA_3DF_PlaceRigidRoute" is on, not one whose instance reuses its reference.
ZOR_EXPORT int ZORKelvoPreCondIsARoute(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORKelvoPreCondIsASpool(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORKelvoPreCondIsPiping(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORKelvoPreCondIsHvac(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORKelvoPreCondIsRaceway(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORFluPreCondIsASupport(ZORBaseUnknown* ipObject);
ZOR_EXPORT int ZORFluPreCondIsAnEquipment(ZORBaseUnknown* ipObject);
}
