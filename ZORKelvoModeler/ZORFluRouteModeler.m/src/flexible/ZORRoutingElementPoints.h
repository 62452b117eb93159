#pragma once

#include "ZORISpecObject.h"
#include "ZORTrace.h"

class ZORIEbmBranch;

// Point edits made on a legacy curve's spline by position, beside its emulation: its routing elements must follow.

/// The points of a legacy curve's spline, to tell afterwards which of them left it. E_FAIL when the spline or one of
/// its points cannot be read, the list left empty: a point missed there would be missed by the routing elements.
HRESULT ZORLegacySplinePoints(const ZORIEbmBranch* ipBranch, ZORListValZORISpecObject_var& olPoints);

/// Takes those of the former points that are no longer on the curve's spline out of the lists of their routing
/// elements, each change recorded for undo. An element left with no point keeps its list: no point of the spline
/// leads to it, and points that an undo brings back find it whole. A point that leaves an element holding other points
/// too loses its route-point cache, also recorded for undo: it is emulated anew if it is put back by position.
/// E_FAIL when a point or its routing element cannot be read or given its list: the changes made so far stay, for the
/// undo of the calling command.
HRESULT ZORForgetPointsOffTheSpline(const ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer);

/// The same after a point took the place of a former one, or after a replacement that failed for a null newcomer.
/// When the one that left stood between two points of its routing element, the newcomer takes its place in that
/// element as a passing point, so that the element's points stay a run of the spline; otherwise the newcomer is left to
/// the initialisation, which then runs. The newcomer's new cache is recorded for undo: a point that comes back from an
/// earlier life on the spline had lost the old one. A failure to emulate it is traced at the caller's place. Failures
/// as above.
HRESULT ZORHandOverThePlaceOnTheSpline(ZORIEbmBranch* ipBranch, const ZORListValZORISpecObject_var& ilFormer,
                                       const ZORISpecObject* ipNewcomer, ZORTracePlace iCaller = {});
