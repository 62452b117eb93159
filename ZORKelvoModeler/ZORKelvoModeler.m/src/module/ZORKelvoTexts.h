#pragma once

#include "ZORUnicodeString.h"

/// Texts that are built when the library is loaded.
namespace ZORKelvoTexts {

/// Stands between "BranchPort" and the port's number.
inline const ZORUnicodeString BranchPortSeparator = ".";

// The disciplines that accept branch ports.
inline const ZORUnicodeString RigidPipe = "Piping_Rigid_Pipe";
inline const ZORUnicodeString RigidDuct = "HVAC_Rigid_Duct";
inline const ZORUnicodeString Tray = "Raceway_Tray";

/// The late type and name of a route's main feature.
inline const ZORUnicodeString MainSweep = "PipRigidMainSuperSweep";

} // namespace ZORKelvoTexts
