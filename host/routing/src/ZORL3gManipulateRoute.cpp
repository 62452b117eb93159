/*
 * Places one point of a main sweep's curve, going from the sweep to its spline and from there to
 * the point at the given position.
 */
#include "ZORIGSMShapes.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

namespace {

/// Moves the points of the curve that a main sweep holds.
class ZORL3gManipulateRouteModel : public ZORIL3gManipulateRoute {
  ZOR_DECLARE_CLASS(ZORL3gManipulateRouteModel);

  HRESULT MovePoint(int iPosition, const ZORMathVector& iCoordinates) override
  {
    const auto* pSweep = ZORFeature::As<ZORMainSweep>(this);
    const ZORIGSMSpline_var spSpline(pSweep ? pSweep->GetCurve() : nullptr);
    ZORISpecObject_var spPoint;
    if (!spSpline || FAILED(spSpline->GetPoint(iPosition, spPoint)) || !spPoint) return E_INVALIDARG;
    const ZORIGSMPointCoord_var spCoordinates(spPoint);
    if (!spCoordinates) return E_FAIL;
    // The vector is the new place itself, not a shift: the point's present coordinates are not
    // read or added.
    return spCoordinates->SetCoordinates(ZORMathPoint() + iCoordinates);
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZORL3gManipulateRouteModel, ZORIL3gManipulateRoute, ZORMainSweepType);
