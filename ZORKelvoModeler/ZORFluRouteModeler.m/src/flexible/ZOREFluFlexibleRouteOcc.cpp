/*
 * Answers questions about one occurrence of a flexible route, mostly by finding the route's
 * reference and passing the call on. GetFlexibleRouteReference is the entry to that path, and
 * GetRouteReference wraps it for callers that hold a _var handle. The reference works in its own
 * frame, so directions coming back are turned by the occurrence's position and a point going in is
 * converted to local first. Slices are built here, from pairs of neighbouring control points along
 * the route. Edits of points go instead to the ZORIFluRouteOcc interface of the same occurrence.
 */
#include "ZOREFluFlexibleRouteOcc.h"

#include "ZORBody.h"
#include "ZOREFluRouteSegment.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIFluRouteOcc.h"
#include "ZORIPLMNavigation.h"
#include "ZORIPrdObject.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORRouteRepresentation.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraMathServices.h"

// Ties the class to three occurrence types; the queries on `this` in the methods below then look
// for other interfaces of that same occurrence.
ZOR_IMPLEMENT_EXTENSION(ZOREFluFlexibleRouteOcc, ZORIFluFlexibleRouteOcc, DataExtension, "QLMOccurrence",
                        "Piping_Pipe_Occurrence", "HVAC_Duct_Occurrence")
ZOR_ROW_BOA(ZOREFluFlexibleRouteOcc, ZORIFluFlexibleRouteOcc)

namespace {

/// Two places closer than this, in millimetres, are one.
constexpr double samePointTolerance = 0.001;

/// A new slice of the occurrence, for a list or a handle to take over.
ZOROmxSR<ZORIFluRouteSegment> MakeSlice(ZORIPLMNavOccurrence* ipOccurrence, ZOROmxSR<ZORIEbmControlPoint>& iosrFirst,
                                        ZOROmxSR<ZORIEbmControlPoint>& iosrSecond)
{
  return ZORAdopt<ZORIFluRouteSegment>(new ZOREFluRouteSegment(ipOccurrence, iosrFirst, iosrSecond));
}

/// The ratio along the curve of a control point, in the reference's frame.
HRESULT GetRatioOf(const ZORBody* ipCurveBody, const ZORIEbmControlPoint* ipCP, double& odRatio)
{
  ZORMathPoint position;
  ZOR_TRY(ipCP->GetMathPosition(position));
  return ZORYraGeometryServices::GetRatioFromMathPoint(ipCurveBody, position, odRatio);
}

/// Narrows two control points that bracket a point of the curve to the consecutive pair around it. Near an inner
/// control point the branch answers with that point's neighbours, which would give a slice that skips it.
HRESULT NarrowToConsecutive(const ZORIFluFlexibleRouteReference& iReference,
                            const ZORIFluFlexibleRouteOccHelper& iHelper, const ZORMathPoint& iLocalPoint,
                            ZOROmxSR<ZORIEbmControlPoint>& iosrFirst, ZOROmxSR<ZORIEbmControlPoint>& iosrSecond)
{
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  ZOR_TRY(iHelper.GetControlPoints(lControlPoints));
  const int iFirst = lControlPoints.Locate(iosrFirst);
  const int iSecond = lControlPoints.Locate(iosrSecond);
  // Locate gives positions from 1, and 0 for a point that is not in the list. The pair is left as
  // it came when either point is not found, when the two are out of order, or when they are
  // already neighbours: 2 and 3 return here, while 2 and 4 go on to examine 3.
  if (iFirst == 0 || iSecond <= iFirst + 1) return S_OK;
  ZOROmxSR<ZORBody> srCurveBody;
  ZOR_TRY(iReference.GetCurveBody(srCurveBody));
  double dRatio = 0.0;
  ZOR_TRY(ZORYraGeometryServices::GetRatioFromMathPoint(srCurveBody, iLocalPoint, dRatio));
  // Relies on the control points being listed in increasing ratio along the curve. With the pair 2
  // and 4 and point 3 at ratio 0.5, a place at 0.6 moves the first end up to give 3 and 4, and a
  // place at 0.4 moves the second end down to give 2 and 3. A place exactly at an inner point goes
  // to the slice that starts there. The bounds are positions taken beforehand, so changing the
  // handles does not disturb the loop.
  for (int i = iFirst + 1; i < iSecond; ++i) {
    double dInner = 0.0;
    ZOR_TRY(GetRatioOf(srCurveBody, lControlPoints[i], dInner));
    if (dInner <= dRatio)
      iosrFirst = lControlPoints[i];
    else {
      iosrSecond = lControlPoints[i];
      break;
    }
  }
  return S_OK;
}

} // namespace

ZOREFluFlexibleRouteOcc::ZOREFluFlexibleRouteOcc() = default;
ZOREFluFlexibleRouteOcc::~ZOREFluFlexibleRouteOcc() = default;

HRESULT ZOREFluFlexibleRouteOcc::GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const
{
  // A handle that is already filled is refused, so callers must pass an empty one.
  if (osrReference) return E_INVALIDARG;
  const ZORIPLMNavOccurrence_var qiOccurrence(this);
  ZOROmxSR<ZORIPLMNavReference> srReference;
  if (!qiOccurrence || FAILED(qiOccurrence->GetRelatedReference(srReference)) || !srReference) return E_FAIL;

  // The shape is loaded before its extension is requested, and a failed load ends the call with
  // that error.
  ZOR_TRY(ZORLoadShapeForEdit(*srReference));

  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef =
      ZORApplExtensionOf<ZORIFluFlexibleRouteReference>(srReference, ZORApplicationOf(srReference));
  if (!srFlexibleRouteRef) return E_FAIL;
  // The reference is handed over even when this initialisation fails, together with the failure.
  // Callers that test the result stop there; those that test only the handle carry on with the
  // reference.
  const HRESULT hr = srFlexibleRouteRef->InitializeLegacy();
  osrReference = std::move(srFlexibleRouteRef);
  return hr;
}

void ZOREFluFlexibleRouteOcc::m_ToRootFrame(ZORMathDirection& ioDirection) const
{
  ZORMathTransformation position;
  if (const ZOROmxQIPtr<ZORIFluMovable> qiMovable = this) qiMovable->GetPosition(position, true);
  // The product is taken on a vector, not on a point, so that the occurrence's translation does
  // not enter into a direction.
  ioDirection = ZORMathDirection(position * ZORMathVector(ioDirection));
}

HRESULT ZOREFluFlexibleRouteOcc::GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex)
{
  ZORIFluFlexibleRouteReference_var spReference;
  GetRouteReference(spReference);
  if (!spReference) return E_FAIL;
  const HRESULT hr = spReference->GetAlignmentDirection(oDirection, iIndex);
  // The turn is applied whatever the reference answered, so the direction is meaningful only when
  // the returned result is a success.
  m_ToRootFrame(oDirection);
  return hr;
}

HRESULT ZOREFluFlexibleRouteOcc::GetAlignmentDirection(const ZORIEbmControlPoint* ipControlPoint,
                                                       ZORMathDirection& oDirection) const
{
  if (!ipControlPoint) return E_INVALIDARG;
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRouteRef;
  // Stricter than the overload by index: a failed initialisation of the reference ends the call
  // here, even if a reference was found.
  ZOR_RETURN_IF(FAILED(GetFlexibleRouteReference(srFlexRouteRef)), E_FAIL);
  const HRESULT hr = srFlexRouteRef->GetAlignmentDirection(ipControlPoint, oDirection);
  m_ToRootFrame(oDirection);
  return hr;
}

HRESULT ZOREFluFlexibleRouteOcc::GetClosestRoutingElement(const ZORMathPoint&, ZOROmxSR<ZORIEbmRoutingElement>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteOcc::GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const
{
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexRouteRef;
  ZOR_RETURN_IF(FAILED(GetFlexibleRouteReference(srFlexRouteRef)), E_FAIL);
  return srFlexRouteRef->GetRoutingElements(olRoutingElements);
}

HRESULT ZOREFluFlexibleRouteOcc::RemoveConnection(ZORIEbmRoutingElement*)
{
  return E_NOTIMPL;
}

// Cuts the route at its control points: n points give n - 1 slices. Elements with 1, 2 and 1
// points make a list of 4 and the slices 1-2, 2-3 and 3-4, so two points of one element also bound
// a slice. The list given must be empty. Without control points the result is S_FALSE; with a
// single one it is S_OK and no slices.
HRESULT ZOREFluFlexibleRouteOcc::GetSlices(ZOROmxList<ZORIFluRouteSegment>& olFluRouteSlices)
{
  ZOR_RETURN_IF(olFluRouteSlices.Size(), E_FAIL);
  ZOROmxSR<ZORIFluFlexibleRouteReference> srFlexibleRouteRef;
  GetFlexibleRouteReference(srFlexibleRouteRef);
  ZOR_RETURN_IF(!srFlexibleRouteRef, E_FAIL);

  ZOROmxList<ZORIEbmRoutingElement> lElements;
  HRESULT hr = srFlexibleRouteRef->GetRoutingElements(lElements);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  for (const ZOROmxSR<ZORIEbmRoutingElement>& srElement : lElements) {
    ZOROmxList<ZORIEbmControlPoint> lPoints;
    hr = srElement ? srElement->GetControlPoints(lPoints) : E_FAIL;
    ZOR_RETURN_IF(FAILED(hr), E_FAIL);
    // The order of the elements, and of the points within each, becomes the order of the slices,
    // since neighbours in this list are paired below.
    lControlPoints.AppendAll(lPoints);
  }
  if (lControlPoints.Size() == 0) return S_FALSE;

  const ZORIPLMNavOccurrence_var qiRouteOcc(this);
  ZOR_RETURN_IF(!qiRouteOcc, E_FAIL);
  ZOROmxSR<ZORIEbmControlPoint> srStartCP = lControlPoints[1];
  ZOR_RETURN_IF(!srStartCP, E_FAIL);
  // Slices are gathered apart and moved out at the end, so a failure halfway leaves the caller's
  // list empty.
  ZOROmxList<ZORIFluRouteSegment> lSlices;
  for (int iPosition = 2; iPosition <= lControlPoints.Size(); ++iPosition) {
    ZOROmxSR<ZORIEbmControlPoint> srEndCP = lControlPoints[iPosition];
    ZOR_RETURN_IF(!srEndCP, E_FAIL);
    lSlices.Append(MakeSlice(qiRouteOcc, srStartCP, srEndCP));
    // The end of this slice is the start of the next, which keeps the slices contiguous.
    srStartCP = std::move(srEndCP);
  }
  olFluRouteSlices = std::move(lSlices);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteOcc::GetSlice(ZOROmxSR<ZORIFluRouteSegment>& osrSlice, const ZORMathPoint& iPoint)
{
  ZORIFluFlexibleRouteReference_var spReference;
  HRESULT hr = GetRouteReference(spReference);
  if (FAILED(hr)) return hr;
  if (!spReference) return E_FAIL;

  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(this);
  if (!qiHelper) return E_FAIL;
  ZORListValZORMathPoint lPositions;
  hr = qiHelper->GetControlPointsPosition(lPositions);
  if (FAILED(hr)) return hr;
  if (lPositions.Size() == 0) return E_FAIL;
  // A place on a control point is refused, because an inner one would belong to two slices at
  // once. The comparison uses iPoint before its conversion, so the helper's positions must be in
  // the same frame as iPoint. With the tolerance of 0.001 mm, a point 0.0005 mm away is refused
  // and one 0.01 mm away is accepted.
  for (const ZORMathPoint& position : lPositions) {
    ZORBoolean bSame = 0;
    ZORYraMathServices::CheckIfPointsAreSame(iPoint, position, bSame, samePointTolerance);
    if (bSame) return E_INVALIDARG;
  }

  ZORMathPoint localPoint;
  // From here on the local point is used, as both the reference and the ratios along its curve
  // work in the reference's frame.
  hr = ZORYraGeometryServices::ConvertGlobalToLocal(iPoint, this, localPoint);
  if (FAILED(hr)) return hr;
  ZOROmxSR<ZORIEbmControlPoint> srFirst, srSecond;
  ZOROmxSR<ZORIEbmRoutingElement> srElement;
  hr = spReference->GetAdjacentControlPoint(localPoint, srFirst, srSecond, srElement);
  // If the reference succeeds but lacks one of the two neighbours, osrSlice is left as it was and
  // the success is still returned, so callers need to test the handle too.
  if (SUCCEEDED(hr) && srFirst && srSecond) {
    ZOR_TRY(NarrowToConsecutive(*spReference, *qiHelper, localPoint, srFirst, srSecond));
    const ZORIPLMNavOccurrence_var qiRouteOcc(this);
    if (!qiRouteOcc) return E_FAIL;
    osrSlice = MakeSlice(qiRouteOcc, srFirst, srSecond);
  }
  return hr;
}

HRESULT ZOREFluFlexibleRouteOcc::GetAdjacentSlices(ZOROmxSR<ZORIEbmControlPoint>& isrControlPoint,
                                                   ZOROmxSR<ZORIFluRouteSegment>& osrPreviousSlice,
                                                   ZOROmxSR<ZORIFluRouteSegment>& osrNextSlice)
{
  if (!isrControlPoint) return E_INVALIDARG;
  ZOROmxSR<ZORIEbmControlPoint> srPrevious, srNext;
  const HRESULT rc =
      isrControlPoint->GetPreviousNextCP(ZORIEbmControlPoint::ClassId(), srPrevious.VoidOut(), srNext.VoidOut());
  ZOR_RETURN_IF(FAILED(rc), rc);
  const ZORIPLMNavOccurrence_var qiRouteOcc(this);
  if (!qiRouteOcc) return E_FAIL;
  // The given control point ends the previous slice and starts the next. At either end of the
  // route one neighbour is absent, and the matching output keeps whatever it held before the call.
  if (srPrevious) osrPreviousSlice = MakeSlice(qiRouteOcc, srPrevious, isrControlPoint);
  if (srNext) osrNextSlice = MakeSlice(qiRouteOcc, isrControlPoint, srNext);
  return rc;
}

// Unlike GetFlexibleRouteReference, accepts a handle already in use and replaces its content. The
// local handle is needed because that method refuses a filled one.
HRESULT ZOREFluFlexibleRouteOcc::GetRouteReference(ZORIFluFlexibleRouteReference_var& ospReference)
{
  ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
  const HRESULT hr = GetFlexibleRouteReference(srReference);
  ospReference = nullptr;
  // Assigning through the base handle type lets the reference be moved into the _var. The result
  // of the lookup is returned separately, so the handle may be filled even on a failure.
  static_cast<ZOROmxSR<ZORIFluFlexibleRouteReference>&>(ospReference) = std::move(srReference);
  return hr;
}

HRESULT ZOREFluFlexibleRouteOcc::GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex)
{
  ZORIFluFlexibleRouteReference_var spReference;
  GetRouteReference(spReference);
  // Only the handle decides here, so a reference whose initialisation failed is still asked for
  // the point.
  if (!spReference) return E_FAIL;
  return spReference->GetPoint(ospPoint, iIndex);
}

HRESULT ZOREFluFlexibleRouteOcc::RemovePoints(const ZORRawCollint& iIndices)
{
  // The change is left to the ZORIFluRouteOcc interface of this occurrence; without that interface
  // nothing is changed and E_FAIL is returned.
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRouteOcc(this);
  if (!qiRouteOcc) return E_FAIL;
  return qiRouteOcc->RemovePoints(iIndices);
}

HRESULT ZOREFluFlexibleRouteOcc::ReplacePoint(ZORISpecObject_var ispPoint, int iIndex, unsigned char iFlag)
{
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRouteOcc(this);
  if (!qiRouteOcc) return E_FAIL;
  return qiRouteOcc->ReplacePoint(std::move(ispPoint), iIndex, iFlag);
}

HRESULT ZOREFluFlexibleRouteOcc::GetAllPoints(ZORListValZORISpecObject_var& olPoints)
{
  ZORIFluFlexibleRouteReference_var spReference;
  GetRouteReference(spReference);
  if (!spReference) return E_FAIL;
  return spReference->GetAllPoints(olPoints);
}

HRESULT ZOREFluFlexibleRouteOcc::GetNumberOfPoints(int& oCount)
{
  ZORIFluFlexibleRouteReference_var spReference;
  GetRouteReference(spReference);
  if (!spReference) return E_FAIL;
  return spReference->GetNumberOfPoints(oCount);
}

HRESULT ZOREFluFlexibleRouteOcc::ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex)
{
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRouteOcc(this);
  if (!qiRouteOcc) return E_FAIL;
  return qiRouteOcc->ListAssociatedNodeData(opNodeData, iIndex);
}

HRESULT ZOREFluFlexibleRouteOcc::GetDefaultRadius(double& odRadius)
{
  // Zero is written before the refusal, so the output is defined even for a caller that ignores
  // the result.
  odRadius = 0.0;
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteOcc::GetPointRadius(double& odRadius, const int&)
{
  odRadius = 0.0;
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteOcc::RemoveIsolatedExtRefNodeIfEmpty()
{
  const ZOROmxQIPtr<ZORIFluRouteOcc> qiRouteOcc(this);
  if (!qiRouteOcc) return E_FAIL;
  return qiRouteOcc->RemoveIsolatedExtRefNodeIfEmpty();
}
