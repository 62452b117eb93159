#pragma once

#include "ZORIEbmBranch.h"
#include "ZORISpecObject.h"
#include "ZORTrace.h"

// What the branches of legacy routes share.

/// Imports a legacy curve, seen through the source descriptor, into the target's part through its branch set's
/// context manager. E_FAIL for an import that gives nothing. Failures are traced at the caller's place.
HRESULT ZORImportLegacyCurve(const ZORIEbmBranch& iBranch, PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                             PLMIOmbVirtualObjectDescriptor* ipVODSource, ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve,
                             ZORTracePlace iCaller = {});

/// The first father of a feature that holds a legacy route; null when it has none.
ZORISpecObject_var ZORMainSweepAbove(const ZORBaseUnknown* ipFeature);
