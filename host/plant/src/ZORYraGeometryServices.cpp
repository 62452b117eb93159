/*
 * Measures curves, converts between local and global coordinates, reads and creates points, and
 * sets the visibility of features. The curve queries pass a small measure to OnWire, which finds
 * the wire and calls it. The conversions take their transformation from GetFrame, and GetMathPoint
 * joins them when it is given a context. If either helper fails, the caller's output keeps its old
 * value.
 */
#include "ZORYraGeometryServices.h"

#include "ZORFault.h"
#include "ZORFeature.h"
#include "ZORFeatureContainer.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORTurnGeometry.h"

namespace {

HRESULT GetFrame(const ZORBaseUnknown* ipContext, ZORMathTransformation& oFrame)
{
  if (!ipContext) return E_INVALIDARG;
  // A context that is not an occurrence leaves oFrame as the caller constructed it, and still
  // succeeds. An occurrence must be movable, or the call fails.
  if (!ZORAnswers<ZORIPLMNavOccurrence>(ipContext)) return S_OK;
  const ZOROmxQIPtr<ZORIFluMovable> qiMovable(ipContext);
  return qiMovable ? qiMovable->GetPosition(oFrame, true) : E_FAIL;
}

/// Hands the wire of a curve feature, or of a body, to a measure.
template <class Measure> HRESULT OnWire(const ZORBaseUnknown* ipCurve, Measure iMeasure)
{
  if (!ipCurve) return E_INVALIDARG;
  const ZORFeature* pFeature = ZORFeature::Of(ipCurve);
  // A feature is represented by its result body; another object has to be a body itself.
  const ZORBody_var spBody = pFeature ? ZORBody_var(pFeature->ResultBody()) : ZORBody_var(ipCurve);
  // Null input was refused above as a bad argument, while an object without a body or wire is a
  // failure. The measure can therefore rely on having a wire.
  if (!spBody || !spBody->GetWire()) return E_FAIL;
  iMeasure(*spBody->GetWire());
  return S_OK;
}

} // namespace

HRESULT ZORYraGeometryServices::GetMathPoint(const ZORBaseUnknown* ipFeature, ZORMathPoint& oPoint,
                                             const ZORBaseUnknown* ipContext)
{
  if (!ipFeature) return E_INVALIDARG;
  const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  // Stays empty both for an object that is no feature and for a feature whose result is not a
  // point.
  const auto point = pFeature ? ZORPointOf(pFeature->Result()) : std::nullopt;
  if (!point) return E_FAIL;
  // A given context means that the feature's point is local to it; without one the coordinates are
  // returned unchanged.
  if (ipContext) return ConvertLocalToGlobal(*point, ipContext, oPoint);
  oPoint = *point;
  return S_OK;
}

HRESULT ZORYraGeometryServices::ConvertLocalToGlobal(const ZORMathPoint& iLocal, const ZORBaseUnknown* ipContext,
                                                     ZORMathPoint& oGlobal)
{
  ZORMathTransformation frame;
  ZOR_TRY(GetFrame(ipContext, frame));
  oGlobal = frame * iLocal;
  return S_OK;
}

HRESULT ZORYraGeometryServices::ConvertLocalToGlobal(const ZORMathVector& iLocal, const ZORBaseUnknown* ipContext,
                                                     ZORMathVector& oGlobal)
{
  ZORMathTransformation frame;
  ZOR_TRY(GetFrame(ipContext, frame));
  oGlobal = frame * iLocal;
  return S_OK;
}

HRESULT ZORYraGeometryServices::ConvertGlobalToLocal(const ZORMathPoint& iGlobal, const ZORBaseUnknown* ipContext,
                                                     ZORMathPoint& oLocal)
{
  ZORMathTransformation frame;
  ZOR_TRY(GetFrame(ipContext, frame));
  // GetFrame gives the way from local to global, so the opposite way needs the inverse.
  oLocal = frame.Inverse() * iGlobal;
  return S_OK;
}

HRESULT ZORYraGeometryServices::GetCurveExtremities(const ZORBaseUnknown* ipCurve, ZORMathPoint& oStart,
                                                    ZORMathPoint& oEnd)
{
  return OnWire(ipCurve, [&](const ZORWire& iWire) {
    // Positions on the wire are lengths, so the ends lie at zero and at the full length.
    oStart = iWire.PointAt(0.0);
    oEnd = iWire.PointAt(iWire.GetLength());
  });
}

HRESULT ZORYraGeometryServices::GetTangentAtPoint(const ZORBaseUnknown* ipCurve, const ZORMathPoint& iPoint,
                                                  ZORMathVector& oTangent)
{
  ZOR_FAULT_POINT("ZORYraGeometryServices::GetTangentAtPoint");
  // The point is projected first, and the tangent is taken at the length found. The point
  // therefore need not lie on the curve.
  return OnWire(ipCurve, [&](const ZORWire& iWire) { oTangent = iWire.TangentAt(iWire.Project(iPoint).length); });
}

HRESULT ZORYraGeometryServices::GetTangentAtPoint(const ZORBaseUnknown* ipCurve, const ZORBaseUnknown* ipPoint,
                                                  ZORMathVector& oTangent)
{
  ZORMathPoint point;
  // No context is passed, so the point and the curve are taken to share one coordinate system.
  ZOR_TRY(GetMathPoint(ipPoint, point));
  return GetTangentAtPoint(ipCurve, point, oTangent);
}

HRESULT ZORYraGeometryServices::GetRatioFromMathPoint(const ZORBaseUnknown* ipCurve, const ZORMathPoint& iPoint,
                                                      double& odRatio)
{
  return OnWire(ipCurve, [&](const ZORWire& iWire) { odRatio = iWire.RatioOf(iPoint); });
}

HRESULT ZORYraGeometryServices::GetPointPositionOnCurve(const ZORMathPoint& iPoint, const ZORBaseUnknown* ipCurve,
                                                        double& odPosition)
{
  // This is a length along the wire, unlike the ratio that GetRatioFromMathPoint returns.
  return OnWire(ipCurve, [&](const ZORWire& iWire) { odPosition = iWire.Project(iPoint).length; });
}

HRESULT ZORYraGeometryServices::CalculateBetaAngle(const ZORMathPoint& iNode, const ZORMathPoint& iPrevious,
                                                   const ZORMathPoint& iNext, double& odAngle,
                                                   const ZORMathPoint* ipBeforePrevious, ZORMathVector& oPreviousNormal,
                                                   ZORMathVector& oNormal)
{
  // The angle lies between the normals of two successive bends, at iPrevious and at iNode. For the
  // points (0,0,0), (1,0,0), (1,1,0) and (1,1,1), the first bend lies in the XY plane and the
  // second in the YZ plane, so the normals are a quarter turn apart.
  oNormal = ZORBendNormal(iPrevious, iNode, iNext);
  oPreviousNormal = ipBeforePrevious ? ZORBendNormal(*ipBeforePrevious, iPrevious, iNode) : ZORMathVector();
  // A zero normal has no direction to measure from. A missing earlier point or a bend without a
  // normal therefore gives the angle 0.
  const bool bBothBend = oPreviousNormal.SquareNorm() > 0.0 && oNormal.SquareNorm() > 0.0;
  odAngle = bBothBend ? oPreviousNormal.GetAngleTo(oNormal) : 0.0;
  return S_OK;
}

HRESULT ZORYraGeometryServices::GetGeoFactory(const ZORBaseUnknown* ipFeature, ZOROmxSR<ZORGeoFactory>& osrFactory)
{
  // The feature only decides whether the call is valid; the factory handed out is the session's.
  return ZORFeature::Of(ipFeature) ? ZORGive(ZORGeoFactory::OfSession(), osrFactory) : E_INVALIDARG;
}

HRESULT ZORYraGeometryServices::SetVisibility(const ZORBaseUnknown* ipFeature, int iVisible)
{
  ZORFeature* pFeature = ZORFeature::Of(ipFeature);
  if (!pFeature) return E_INVALIDARG;
  pFeature->SetShowAttr(iVisible ? ZORShowAttr : ZORNoShowAttr);
  return S_OK;
}

HRESULT ZORFluGeometryServices::CreateCoordPoint(const ZORBaseUnknown* ipGeomRoute, const ZORMathPoint& iCoordinates,
                                                 ZOROmxSR<ZORISpecObject>& osrPoint, int iHidden)
{
  ZOR_FAULT_POINT("ZORFluGeometryServices::CreateCoordPoint");
  // Cleared first, so that a failure does not leave the caller holding an earlier point.
  osrPoint.Reset();
  const ZORFeature* pRoute = ZORFeature::Of(ipGeomRoute);
  // The new point goes into the part of the route's own container, so a route without a container
  // is refused.
  ZORFeatureContainer* pContainer = pRoute ? pRoute->Container() : nullptr;
  if (!pContainer) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIL3dGeometryFactory> qiFactory(pContainer);
  if (!qiFactory) return E_FAIL;
  return qiFactory->CreatePoint(iCoordinates, pContainer->GetPart(), osrPoint, iHidden, 1);
}
