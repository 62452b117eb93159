/*
 * Reads and edits the tangent and the relative position of a point on a branch's spline. The
 * tangent methods go from the route point to its branch, take that as the spline, find the point's
 * position on it and act on that position. Relative coordinates are read from the point feature
 * itself, but are written through the father sweep. Spline and position are looked up again on
 * each call, so nothing goes stale between edits.
 */
#include "ZOREPspCPPassingPoint.h"

#include "ZOREbmConstants.h"
#include "ZORIKpxParmFactory.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMmiImport.h"
#include "ZORKelvoModule.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"

ZOR_IMPLEMENT_EXTENSION(ZOREPspCPPassingPoint, ZORIEbmCPPassingPoint, CodeExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPPassingPoint, ZORIEbmCPPassingPoint)
ZOR_ROW_CONDITION("ZORPspControlPoint", ZORIEbmCPPassingPoint, ZOREPspCPPassingPoint::IsACPPassingPoint)

namespace {

// Compared with the type of the route point's father in SetRelativePosition; only an identical
// name lets the move go on.
constexpr const char* MainSweepType = "PipRigidMainSuperSweep";

} // namespace

int ZOREPspCPPassingPoint::IsACPPassingPoint(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORIsControlPointOfType(ipObject, ZOREbm::Enumere::ControlPointTypeEnum::PassingPoint);
}

HRESULT ZOREPspCPPassingPoint::GetTangentDirection(ZORMathVector& oDirection) const
{
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  const int iPosition = m_GetPointPosition();
  // Zero stands for a point off the spline and also for a missing route point, so it must not
  // reach the spline as a position.
  if (!iPosition) return E_INVALIDARG;

  ZORIGSMDirection_var spDirection;
  if (FAILED(srGSMSpline->GetDirection(iPosition, spDirection)) || !spDirection) return E_FAIL;
  // The direction feature and its sense are held apart: a direction (1, 0, 0) with sense -1 is
  // returned as (-1, 0, 0). The output is written last, so a failure leaves the caller's vector as
  // it was.
  int iSense = 1;
  ZOR_TRY(srGSMSpline->GetSense(iPosition, iSense));
  ZORMathVector components;
  const HRESULT hr = spDirection->GetCoordinates(components);
  ZOR_RETURN_IF(FAILED(hr), hr);
  oDirection = iSense == -1 ? -components : components;
  return S_OK;
}

HRESULT ZOREPspCPPassingPoint::SetTangentDirection(const ZORMathVector& iDirection)
{
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  // Checked before any parameter is made, so that a refused point leaves no new parameters or
  // direction in the container.
  if (!m_GetPointPosition()) return E_INVALIDARG;
  const ZORISpecObject_var qiFlexCurveSpec(srGSMSpline);
  ZOR_RETURN_IF(!qiFlexCurveSpec, E_FAIL);
  const ZORIContainer_var srFeatCont = qiFlexCurveSpec->GetFeatContainer();
  ZOR_RETURN_IF(!srFeatCont, E_FAIL);
  const ZORIKpxParmFactory_var qiParmFactory(srFeatCont);
  ZOR_RETURN_IF(!qiParmFactory, E_FAIL);

  // Length parameters hold metres while the vector is in millimetres: a component of 500 is stored
  // as 0.5. GetRelativePosition applies the opposite factor when it reads coordinates.
  const ZORIKpxParm_var srParmDirX = qiParmFactory->CreateLength("X", iDirection.GetX() / ZORMillimetresPerMetre);
  ZOR_RETURN_IF(!srParmDirX, E_FAIL);
  const ZORIKpxParm_var srParmDirY = qiParmFactory->CreateLength("Y", iDirection.GetY() / ZORMillimetresPerMetre);
  ZOR_RETURN_IF(!srParmDirY, E_FAIL);
  const ZORIKpxParm_var srParmDirZ = qiParmFactory->CreateLength("Z", iDirection.GetZ() / ZORMillimetresPerMetre);
  ZOR_RETURN_IF(!srParmDirZ, E_FAIL);
  const ZORIGSMFactory_var qiGSMFactory(srFeatCont);
  ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
  const ZORIGSMDirection_var srGSMDirection = qiGSMFactory->CreateDirection(srParmDirX, srParmDirY, srParmDirZ);
  ZOR_RETURN_IF(!srGSMDirection, E_FAIL);
  return srGSMSpline->SetDirection(m_GetPointPosition(), srGSMDirection);
}

HRESULT ZOREPspCPPassingPoint::SetTangentFeature(ZORBaseUnknown* ipTangencyFeature)
{
  ZOR_RETURN_IF(!ipTangencyFeature, E_INVALIDARG);
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  const int iPosition = m_GetPointPosition();
  if (!iPosition) return E_INVALIDARG;
  const ZORISpecObject_var qiFlexCurveSpec(srGSMSpline);
  ZOR_RETURN_IF(!qiFlexCurveSpec, E_FAIL);
  const ZORIContainer_var srFeatCont = qiFlexCurveSpec->GetFeatContainer();
  ZOR_RETURN_IF(!srFeatCont, E_FAIL);
  const ZORIGSMFactory_var qiGSMFactory(srFeatCont);
  ZOR_RETURN_IF(!qiGSMFactory, E_FAIL);
  // The direction is built on the given feature instead of on three lengths, and this is the
  // element that GetTangentFeature reads back through GetElement.
  const ZORIGSMDirection_var srGSMDirection =
      qiGSMFactory->CreateDirection(ZORISpecObject_var(ipTangencyFeature).Get());
  ZOR_RETURN_IF(!srGSMDirection, E_FAIL);
  return srGSMSpline->SetDirection(iPosition, srGSMDirection);
}

HRESULT ZOREPspCPPassingPoint::GetTangentFeature(ZOROmxSR<ZORBaseUnknown>& osrTangencyFeature) const
{
  ZOR_RETURN_IF(osrTangencyFeature, E_INVALIDARG);
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  const int iPosition = m_GetPointPosition();
  if (!iPosition) return E_INVALIDARG;

  ZORIGSMDirection_var spDirection;
  // The result code is not looked at: a null direction is the test, so a point without a tangent
  // gives S_FALSE and not an error.
  srGSMSpline->GetDirection(iPosition, spDirection);
  if (!spDirection) return S_FALSE;
  const ZORISpecObject_var spElement = spDirection->GetElement();
  if (!spElement) return S_FALSE;
  osrTangencyFeature = ZORBaseUnknown_var(spElement);
  return S_OK;
}

HRESULT ZOREPspCPPassingPoint::ReverseTangency()
{
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  const int iPosition = m_GetPointPosition();
  if (!iPosition) return E_INVALIDARG;
  // Just the position is handed over; the direction feature is neither fetched nor rebuilt here.
  return srGSMSpline->InvertDirection(iPosition);
}

HRESULT ZOREPspCPPassingPoint::RemoveTangency()
{
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, E_FAIL);
  const int iPosition = m_GetPointPosition();
  if (!iPosition) return E_INVALIDARG;
  return srGSMSpline->RemoveDirection(iPosition);
}

HRESULT ZOREPspCPPassingPoint::GetRelativeReference(ZOROmxSR<ZORBaseUnknown>& osrReference) const
{
  if (osrReference) return E_INVALIDARG;
  const ZOROmxSR<ZORIFluRoutePointInternal> srRoutePoint = m_GetRoutePointInternal();
  if (!srRoutePoint) return E_FAIL;
  // Points given by coordinates are tried first. Their reference may be null, and a point that is
  // neither given by coordinates nor imported also ends with S_OK and a null output, so callers
  // check the pointer.
  if (const ZORIGSMPointCoord_var qiPointCoord(srRoutePoint); qiPointCoord) {
    ZORISpecObject_var spReference;
    ZOR_TRY(qiPointCoord->GetReferencePoint(spReference));
    osrReference = ZORBaseUnknown_var(spReference);
    return S_OK;
  }
  if (ZORAnswers<ZORIMmiContextualImport>(srRoutePoint)) osrReference = ZORBaseUnknown_var(srRoutePoint);
  return S_OK;
}

HRESULT ZOREPspCPPassingPoint::GetRelativePosition(ZORMathVector& oCoordinates) const
{
  const ZORIGSMPointCoord_var qiPointCoord(m_GetRoutePointInternal());
  if (!qiPointCoord) return E_UNEXPECTED;
  ZORIKpxParm_var spX;
  ZORIKpxParm_var spY;
  ZORIKpxParm_var spZ;
  if (FAILED(qiPointCoord->GetCoordinates(spX, spY, spZ)) || !spX || !spY || !spZ) return E_FAIL;
  // The parameters are in metres: an X of 0.25 comes out as 250.
  oCoordinates = ZORMathVector(spX->AsReal(), spY->AsReal(), spZ->AsReal()) * ZORMillimetresPerMetre;
  return S_OK;
}

HRESULT ZOREPspCPPassingPoint::SetRelativePosition(const ZORMathVector& iCoordinates)
{
  const ZOROmxSR<ZORIFluRoutePointInternal> srRoutePoint = m_GetRoutePointInternal();
  if (!srRoutePoint) return E_FAIL;
  const ZORISpecObject_var qiPspFeature(srRoutePoint);
  ZOR_RETURN_IF(!qiPspFeature, E_FAIL);
  const ZORISpecObject_var srFatherFeat = qiPspFeature->GetFather();
  ZOR_RETURN_IF(!srFatherFeat, E_FAIL);
  // The move is made by the sweep that owns the point, so a father of another type is refused
  // before its route interface is asked for.
  if (srFatherFeat->GetType().Compare(MainSweepType) != ZORUnicodeString::Identical) return E_FAIL;

  // A point off the spline has no position to move.
  const int iPosition = m_GetPointPosition();
  if (!iPosition) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3gManipulateRoute> qiManipulate(srFatherFeat);
  if (!qiManipulate) return E_FAIL;
  // The coordinates go on in the caller's millimetres, with no conversion to metres. Failure codes
  // are flattened to E_FAIL, while a success code other than S_OK passes through.
  const HRESULT hr = qiManipulate->MovePoint(iPosition, iCoordinates);
  return FAILED(hr) ? E_FAIL : hr;
}

ZOROmxSR<ZORIFluRoutePointInternal> ZOREPspCPPassingPoint::m_GetRoutePointInternal() const
{
  return ZORFacetRoutePoint(this);
}

/// The spline of the branch that the route point belongs to.
ZORIGSMSpline_var ZOREPspCPPassingPoint::m_GetSpline() const
{
  const ZOROmxSR<ZORIFluRoutePointInternal> srRoutePoint = m_GetRoutePointInternal();
  // Null when the route point is missing or when its branch does not answer as a spline; callers
  // test for both at once.
  return srRoutePoint ? ZORIGSMSpline_var(srRoutePoint->GetBranch()) : nullptr;
}

/// From 1; 0 when the point is not on the spline.
int ZOREPspCPPassingPoint::m_GetPointPosition() const
{
  const ZORISpecObject_var qiSpecPoint(m_GetRoutePointInternal());
  ZOR_RETURN_IF(!qiSpecPoint, 0);
  const ZORIGSMSpline_var srGSMSpline = m_GetSpline();
  ZOR_RETURN_IF(!srGSMSpline, 0);
  // Preset to 0 because the result of GetPosition is not looked at: if it writes nothing, the
  // point counts as off the spline.
  int iPosition = 0;
  srGSMSpline->GetPosition(qiSpecPoint, iPosition);
  return iPosition;
}
