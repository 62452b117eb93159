#pragma once

#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIKpxParm.h"
#include "ZORMath.h"
#include "ZORTrace.h"

// What the emulated objects keep asking of each other.

/// The point feature that a control point stands for; null when it is gone.
ZORBaseUnknown_var ZORRoutePointOf(const ZORBaseUnknown* ipControlPoint);

/// The type of a control point or a routing element; empty when it has none.
template <class Emulated> ZORUnicodeString ZORTypeTextOf(const Emulated& iEmulated)
{
  ZOROmxSR<ZORIKpxParm> srType;
  iEmulated.GetType(srType);
  return srType ? srType->AsString() : ZORUnicodeString();
}

/// True for a control point of that type, in whatever case it is written.
bool ZORIsControlPointOfType(const ZORBaseUnknown* ipObject, const char* iType);

/// The facet that a control point's type gives it, null for another type. Where what an edit does depends on it, a
/// type that cannot be read, or a facet that its type promises and that does not answer, is a failure rather than a
/// control point of another kind.
template <class Facet>
HRESULT ZORFacetByType(const ZORIEbmControlPoint& iControlPoint, const char* iType, ZOROmxQIPtr<Facet>& oqiFacet)
{
  ZOROmxSR<ZORIKpxParm> srType;
  if (FAILED(iControlPoint.GetType(srType)) || !srType) return E_FAIL;
  if (srType->AsString().Compare(iType) == ZORUnicodeString::Different) return S_OK;
  oqiFacet = ZOROmxQIPtr<Facet>(&iControlPoint);
  return oqiFacet ? S_OK : E_FAIL;
}

/// The first control point of the list that is of that kind, or null.
template <class Kind> ZOROmxQIPtr<Kind> ZORFirstOfKind(const ZOROmxList<ZORIEbmControlPoint>& ilControlPoints)
{
  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : ilControlPoints)
    if (const ZOROmxQIPtr<Kind> qiKind(srControlPoint); qiKind) return qiKind;
  return nullptr;
}

/// The vector made unit, as the emulation has always done it: a null one becomes the first axis.
inline ZORMathVector ZORUnitOrFirstAxis(const ZORMathVector& iVector)
{
  const double dSquare = iVector.SquareNorm();
  if (dSquare == 1.0) return iVector;
  if (dSquare == 0.0) return {1.0, 0.0, 0.0};
  return iVector / std::sqrt(dSquare);
}

/// The route point of the control point that a facet extends, through its link store. A failure is traced at the
/// caller's place.
ZOROmxSR<ZORIFluRoutePointInternal> ZORFacetRoutePoint(const ZORBaseUnknown* ipFacet, ZORTracePlace iCaller = {});

/// The control points of the routing element that holds a control point. Failures are traced at the caller's place:
/// E_UNEXPECTED when it is no control point, E_FAIL when it has no routing element or that holds none.
HRESULT ZORSiblingControlPoints(const ZORBaseUnknown* ipControlPoint, ZOROmxList<ZORIEbmControlPoint>& olControlPoints,
                                ZORTracePlace iCaller = {});

class ZORIMf3DAxisSystem;

/// The two first directions of a port's axis system, as last computed; both start along x. E_FAIL when it has no frame.
HRESULT ZORReadPortDirections(const ZORIMf3DAxisSystem& iAxis, ZORMathVector& oFirst, ZORMathVector& oSecond);

class ZORIEbmBranch;
class ZORIEbmBranchSet;
class ZORIEbmRoutingElement;

/// Gives a point feature a new control point of that type in the routing element, and links them all to the branch.
/// Failures are traced at the caller's place; a type parameter that the branch set refuses with the caller's own
/// condition.
HRESULT ZORMakeControlPoint(ZORIFluRoutePointInternal* ipFluPoint, ZORIEbmRoutingElement* ipRoutingElement,
                            ZORIEbmBranch* ipBranch, const ZORIEbmBranchSet& iBranchSet,
                            const ZORUnicodeString& iuPointType, const char* iNoTypeCondition,
                            ZORTracePlace iCaller = {});
