/*
 * Builds the routing elements for ports at either end of a branch and for holes it passes through.
 * A port point is made on the imported port axis, and optional directional points lead the spline
 * along the port's alignment. End ports find their place from iAtEnd and the spline's size, holes
 * from iIndex, which they leave unchanged. Each point gets its control point before it is
 * inserted, a tangent is set once its position is filled, and the element receives its list in
 * spline order. Of two neighbouring points in one element, the first is marked IgnoreSlack.
 */
#include "ZORPspBranchEdit.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmRoutingElement.h"
#include "ZORIFluContextManager.h"
#include "ZORIGSMSpline.h"
#include "ZORIL3dPort.h"
#include "ZORIL3gFactory.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORPspEmulation.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

#include <algorithm>

namespace CPType = ZOREbm::Enumere::ControlPointTypeEnum;
namespace REType = ZOREbm::Enumere::RoutingElementTypeEnum;
namespace LocalMode = ZOREbm::Enumere::LocalInfoModeEnum;

namespace {

/// The alignment of an imported port, and the sense in which its directional points are built.
struct Alignment {
  ZOROmxSR<ZORISpecObject> srDirection;
  // Holds the raw answer of IsAlignmentReversed. The builders look only at its sign: S_OK and
  // S_FALSE both count as >= 0, and a failure code selects the opposite sense.
  HRESULT orientation = S_OK;
};

// ipAxis is the imported port axis, not the port point made on it. A missing alignment is an
// error, but a negative orientation is plain data and the function still returns S_OK.
HRESULT AlignmentOf(const ZORBaseUnknown* ipAxis, Alignment& oAlignment, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIL3dPort> qiPort(ipAxis);
  ZOR_RETURN_IF(!qiPort, E_FAIL);
  qiPort->GetAlignment(oAlignment.srDirection);
  ZOR_RETURN_IF_TEXT(!oAlignment.srDirection, "!srAlignment", E_FAIL);
  oAlignment.orientation = qiPort->IsAlignmentReversed();
  return S_OK;
}

/// Marks the slice that starts at a point as one that ignores the branch's slack, as the builders do it inline.
HRESULT IgnoreSlackAt(const ZORBaseUnknown* ipPoint, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPointInt(ipPoint);
  ZOR_RETURN_IF(!qiFluPointInt, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiLocalInfo(qiFluPointInt->GetControlPoint());
  ZOR_RETURN_IF(!qiLocalInfo, E_FAIL);
  // These two calls are judged by their outcome: a null mode parameter is the failure.
  // m_AddLocalInfoMode tests their HRESULTs as well.
  qiLocalInfo->AddLocalInformation();
  ZOROmxSR<ZORIKpxParm> srZadParamLocalInfo;
  qiLocalInfo->GetLocalInfoMode(srZadParamLocalInfo);
  ZOR_RETURN_IF(!srZadParamLocalInfo, E_FAIL);
  srZadParamLocalInfo->Valuate(ZORUnicodeString(LocalMode::IgnoreSlack));
  return S_OK;
}

} // namespace

// Makes a hidden port point on the imported axis with all three offsets zero. It gets its control
// point here, but the caller inserts it into the spline and sets its tangent. Null stands for any
// failure, and the builders turn it into E_FAIL.
ZOROmxSR<ZORBaseUnknown> ZORPspBranchEdit::m_CreatePortPoint(ZORBaseUnknown* ipSpecPointAxis,
                                                             ZORIEbmRoutingElement* ipRoutingElement,
                                                             const ZORUnicodeString& iusPointType)
{
  ZOR_RETURN_IF(!ipSpecPointAxis || !ipRoutingElement, nullptr);
  const ZORISpecObject_var qiBranchSetSpec(m_GetBranchSet());
  ZOR_RETURN_IF(!qiBranchSetSpec, nullptr);
  const ZORIL3gFactory_var qiL3gFactory(qiBranchSetSpec->GetFeatContainer());
  ZOR_RETURN_IF(!qiL3gFactory, nullptr);
  const ZORRawColldouble lOffsets{0.0, 0.0, 0.0};
  const ZORISpecObject_var qiSpecPoint(ipSpecPointAxis);
  ZOR_RETURN_IF(!qiSpecPoint, nullptr);

  ZOROmxSR<ZORISpecObject> spPortPoint;
  ZORL3gCreatePortPoint(qiBranchSetSpec, lOffsets, qiSpecPoint, spPortPoint);
  ZOR_RETURN_IF(!spPortPoint, nullptr);
  const ZORIGSMProceduralView_var qiProcView(spPortPoint);
  ZOR_RETURN_IF(!qiProcView, nullptr);
  qiProcView->InsertInProceduralView();
  ZORYraGeometryServices::SetVisibility(ZORBaseUnknown_var(spPortPoint), 0);

  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPortPoint(spPortPoint);
  ZOR_RETURN_IF(!qiFluPortPoint, nullptr);
  const HRESULT hr = SetPointInformation(qiFluPortPoint, ipRoutingElement, iusPointType);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), nullptr);
  return ZORBaseUnknown_var(spPortPoint).Get();
}

// Adds a port point, and on request a directional point on its inner side, at the start or end of
// the spline.
HRESULT ZORPspBranchEdit::m_CreatePortRE(ZOREbmProxyCNXPort* ipProxy, bool iAtEnd,
                                         ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyCNXPort> srProxyCNX(ipProxy);
  ZOR_RETURN_IF(!srProxyCNX, E_UNEXPECTED);
  ZOREbmFields::Port fields;
  ZOR_TRY(srProxyCNX->GetData(fields));
  ZOROmxSR<Descriptor> srContext;
  // The import works with a clone of the context descriptor whose target is null; the hole
  // builders pass fields.context directly.
  ZOR_TRY(ZORIFluContextManager::CloneVODWithDifferentTarget(fields.context, nullptr, srContext));

  const ZOROmxSR<ZORBaseUnknown> srBUAxisRef = m_ImportGeometryFromPort(fields.port, srContext);
  ZOR_RETURN_IF(!srBUAxisRef, E_FAIL);
  const ZOROmxSR<ZORBaseUnknown> srPortPoint = m_CreatePortPoint(srBUAxisRef, ioRoutingElement, CPType::PortPoint);
  ZOR_RETURN_IF(!srPortPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPortPoint(srPortPoint);
  ZOR_RETURN_IF(!qiFluPortPoint, E_FAIL);
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);
  int n = 0;
  srSpline->GetSize(n);
  // p is the index after which the next point goes: 0 puts it before the whole spline, n behind
  // its last point.
  int p = iAtEnd ? n : 0;

  const bool bCreateDirPoint = fields.withDirectionalPoint;
  ZORListValZORBaseUnknown_var lPoints{qiFluPortPoint};
  ZOROmxQIPtr<ZORIFluRoutePointInternal> qiLocalInfo;
  HRESULT hr = S_OK;
  if (bCreateDirPoint) {
    Alignment alignment;
    ZOR_TRY(AlignmentOf(srBUAxisRef, alignment));
    const ZOROmxSR<ZORBaseUnknown> srDirPoint = m_CreateDirectionalPoint(
        srPortPoint, alignment.srDirection, fields.length, alignment.orientation >= 0, ioRoutingElement);
    ZOR_RETURN_IF(!srDirPoint, E_FAIL);
    const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluDirPoint(srDirPoint);
    ZOR_RETURN_IF(!qiFluDirPoint, E_FAIL);
    // The directional point goes in first, so that the port point ends up outside it. At the start
    // both use index 0, and the port point pushes the directional one to position 2. At the end of
    // a spline of 4 points, the directional point takes position 5, p becomes 5 and the port point
    // takes 6.
    hr = m_InsertPoint(srSpline, srDirPoint, p);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // The slice between the two points starts at whichever comes first in the spline: the
    // directional point at the end of the branch, the port point at its start. That one is
    // remembered for the slack mark.
    if (iAtEnd) {
      ++p;
      lPoints = {qiFluDirPoint, qiFluPortPoint};
      qiLocalInfo = qiFluDirPoint;
    } else {
      lPoints = {qiFluPortPoint, qiFluDirPoint};
      qiLocalInfo = qiFluPortPoint;
    }
  }
  const ZORISpecObject_var spPortPoint(srPortPoint);
  ZOR_RETURN_IF(!spPortPoint, E_FAIL);
  hr = m_InsertPoint(srSpline, spPortPoint, p);
  ZOR_RETURN_IF(FAILED(hr), hr);
  hr = m_AddTangentDirection(srSpline, srPortPoint, p + 1, iAtEnd);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  hr = SetRoutingElementInformation(ioRoutingElement, lPoints, REType::Port);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  if (bCreateDirPoint) {
    ZOR_RETURN_IF(bCreateDirPoint && !qiLocalInfo, E_FAIL);
    ZOR_TRY(IgnoreSlackAt(qiLocalInfo));
  }
  return S_OK;
}

// fields.portOutermost tells whether the port point or the offset point is the extreme point of
// the branch. lPoints is kept from the outside inwards while it is built, and is turned once at
// the end if iAtEnd is set.
HRESULT ZORPspBranchEdit::m_CreateTwoPointsPortRE(ZOREbmProxyCNXTwoPointsPort* ipProxy, bool iAtEnd,
                                                  ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyCNXTwoPointsPort> srProxyCNX(ipProxy);
  ZOR_RETURN_IF(!srProxyCNX, E_UNEXPECTED);
  ZOREbmFields::TwoPointsPort fields;
  ZOR_TRY(srProxyCNX->GetData(fields));
  ZOROmxSR<Descriptor> srContext;
  ZOR_TRY(ZORIFluContextManager::CloneVODWithDifferentTarget(fields.context, nullptr, srContext));

  const ZOROmxSR<ZORBaseUnknown> srBUAxisRef = m_ImportGeometryFromPort(fields.port, srContext);
  ZOR_RETURN_IF(!srBUAxisRef, E_FAIL);
  const ZOROmxSR<ZORBaseUnknown> srBUOffRef = m_ImportGeometryFromPort(fields.offset, srContext);
  ZOR_RETURN_IF(!srBUOffRef, E_FAIL);
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);
  int n = 0;
  srSpline->GetSize(n);
  const int p = iAtEnd ? n : 0;

  const ZOROmxSR<ZORBaseUnknown> srPortPoint = m_CreatePortPoint(srBUAxisRef, ioRoutingElement, CPType::PortPoint);
  ZOR_RETURN_IF(!srPortPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(srBUOffRef);
  ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
  HRESULT hr = SetPointInformation(qiFluPoint, ioRoutingElement, CPType::OffsetPoint);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);

  const bool bOutermost = fields.portOutermost;
  ZORListValZORBaseUnknown_var lPoints{srPortPoint, srBUOffRef};
  if (!bOutermost) std::reverse(lPoints.begin(), lPoints.end());
  hr = m_InsertPoint(srSpline, srPortPoint, p);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The tangent is set before the offset point goes in, while p + 1 is still the port point's
  // position. When q equals p, the offset point takes that position and the port point moves up by
  // one.
  hr = m_AddTangentDirection(srSpline, srPortPoint, p + 1, iAtEnd);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  // At the start (p = 0) an outermost port stays at 1 and the offset point goes in after it, with
  // q = 1; otherwise q = 0 puts the offset point in front. At the end the choice is the opposite,
  // since the outermost point must then come last.
  const int q = iAtEnd != bOutermost ? p + 1 : p;
  const ZORISpecObject_var qiSpec(srBUOffRef);
  ZOR_RETURN_IF(!qiSpec, E_FAIL);
  hr = m_InsertPoint(srSpline, qiSpec, q);
  ZOR_RETURN_IF(FAILED(hr), hr);
  const bool bOffsetFirst = iAtEnd == bOutermost;
  hr = m_AddLocalInfoMode(bOffsetFirst ? srBUOffRef.Get() : srPortPoint.Get(), LocalMode::IgnoreSlack);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);

  if (fields.withDirectionalPoint) {
    // The directional point is measured from the inner of the two points, the one that faces the
    // rest of the branch.
    const ZOROmxSR<ZORBaseUnknown>& srRefPoint = bOutermost ? srBUOffRef : srPortPoint;
    ZOR_RETURN_IF(!srRefPoint, E_FAIL);
    Alignment alignment;
    ZOR_TRY(AlignmentOf(srBUAxisRef, alignment));
    const ZOROmxSR<ZORBaseUnknown> srDirPoint = m_CreateDirectionalPoint(
        srRefPoint, alignment.srDirection, fields.length, alignment.orientation >= 0, ioRoutingElement);
    ZOR_RETURN_IF(!srDirPoint, E_FAIL);
    // Both cases at each end lead to the same index: p at the end, p + 2 at the start. For a
    // spline of 4 points at its end, q is 4 or 5 and r is 4, in front of the pair. At the start q
    // is 1 or 0 and r is 2, behind it.
    const int r = iAtEnd ? (bOutermost ? q : q - 1) : (bOutermost ? q + 1 : q + 2);
    hr = m_InsertPoint(srSpline, srDirPoint, r);
    ZOR_RETURN_IF(FAILED(hr), hr);
    lPoints.Append(srDirPoint);
    // At the end the directional point precedes the pair, so the new slice starts there; at the
    // start it begins at the inner point.
    hr = m_AddLocalInfoMode(iAtEnd ? srDirPoint.Get() : srRefPoint.Get(), LocalMode::IgnoreSlack);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  }
  // The list follows the spline at either end.
  if (iAtEnd) std::reverse(lPoints.begin(), lPoints.end());
  hr = SetRoutingElementInformation(ioRoutingElement, lPoints, REType::TwoPointsPort);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  return S_OK;
}

// Inserts the port point and at most one directional point after iIndex.
HRESULT ZORPspBranchEdit::m_CreateHolePortRE(ZOREbmProxyREHolePort* ipProxy, int& iIndex, bool /*iAfter*/,
                                             ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyREHolePort> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::HolePort fields;
  ZOR_TRY(srProxyRE->GetData(fields));
  const ZOROmxSR<ZORBaseUnknown> srBUAxisRef = m_ImportGeometryFromPort(fields.port, fields.context);
  ZOR_RETURN_IF(!srBUAxisRef, E_FAIL);
  const ZOROmxSR<ZORBaseUnknown> srPortPoint = m_CreatePortPoint(srBUAxisRef, ioRoutingElement, CPType::HolePortPoint);
  ZOR_RETURN_IF(!srPortPoint, E_FAIL);
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);

  ZORListValZORBaseUnknown_var lPoints{srPortPoint};
  if (fields.withDirectionalPoint) {
    Alignment alignment;
    ZOR_TRY(AlignmentOf(srBUAxisRef, alignment));
    const ZOROmxSR<ZORBaseUnknown> srDirPoint1 = m_CreateDirectionalPoint(
        srPortPoint, alignment.srDirection, fields.length, alignment.orientation >= 0, ioRoutingElement);
    ZOR_RETURN_IF(!srDirPoint1, E_FAIL);
    lPoints = {srDirPoint1, srPortPoint};
    // fields.orientation puts the port point before the directional one, and is also passed as
    // iAtEnd when the tangent is set.
    if (fields.orientation) std::reverse(lPoints.begin(), lPoints.end());
  }

  int p = iIndex;
  HRESULT hr = S_OK;
  for (const ZORBaseUnknown_var& srPoint : lPoints) {
    const ZORISpecObject_var spPoint(srPoint);
    ZOR_RETURN_IF(!spPoint, E_FAIL);
    hr = m_InsertPoint(srSpline, spPoint, p++);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // Only the first of the two points is marked, as the slice between them starts there. A port
    // point standing alone gets no mark.
    if (fields.withDirectionalPoint && ZORComCmp(spPoint, lPoints.First())) ZOR_TRY(IgnoreSlackAt(spPoint));
    // Both points of a hole take the tangent of its axis.
    hr = m_AddTangentDirection(srSpline, srPortPoint, p, fields.orientation);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  }
  hr = SetRoutingElementInformation(ioRoutingElement, lPoints, REType::HolePort);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  return S_OK;
}

// Inserts the port point and the offset point after iIndex, with a directional point on each outer
// side if asked for. iAfter serves only as the end flag for the tangent.
HRESULT ZORPspBranchEdit::m_CreateTwoPointsHolePortRE(ZOREbmProxyRETwoPointsHolePort* ipProxy, int& iIndex, bool iAfter,
                                                      ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement)
{
  const ZOROmxSR<ZOREbmProxyRETwoPointsHolePort> srProxyRE(ipProxy);
  ZOR_RETURN_IF(!srProxyRE, E_UNEXPECTED);
  ZOREbmFields::TwoPointsHolePort fields;
  HRESULT hr = srProxyRE->GetData(fields);
  ZOR_RETURN_IF(FAILED(hr), hr);
  const ZOROmxSR<ZORBaseUnknown> srBUAxisRef = m_ImportGeometryFromPort(fields.port, fields.context);
  ZOR_RETURN_IF(!srBUAxisRef, E_FAIL);
  const ZOROmxSR<ZORBaseUnknown> srBUOffRef = m_ImportGeometryFromPort(fields.offset, fields.context);
  ZOR_RETURN_IF(!srBUOffRef, E_FAIL);

  const ZOROmxSR<ZORBaseUnknown> srPortPoint = m_CreatePortPoint(srBUAxisRef, ioRoutingElement, CPType::HolePortPoint);
  ZOR_RETURN_IF(!srPortPoint, E_FAIL);
  const ZOROmxQIPtr<ZORIFluRoutePointInternal> qiFluPoint(srBUOffRef);
  ZOR_RETURN_IF(!qiFluPoint, E_FAIL);
  hr = SetPointInformation(qiFluPoint, ioRoutingElement, CPType::OffsetPoint);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  ZOR_RETURN_IF(!srSpline, E_FAIL);

  const ZOROmxSR<ZORBaseUnknown>& srRefPoint1 = fields.holePortFirst ? srPortPoint : srBUOffRef;
  ZOR_RETURN_IF(!srRefPoint1, E_FAIL);
  const ZOROmxSR<ZORBaseUnknown>& srRefPoint2 = fields.holePortFirst ? srBUOffRef : srPortPoint;
  ZOR_RETURN_IF(!srRefPoint2, E_FAIL);
  ZORListValZORBaseUnknown_var lPoints{srRefPoint1, srRefPoint2};
  if (fields.withDirectionalPoints) {
    Alignment alignment;
    ZOR_TRY(AlignmentOf(srBUAxisRef, alignment));
    // The two directional points take opposite senses, so they lie on opposite sides of the pair.
    // A non-negative orientation gives false for the first and true for the second.
    const ZOROmxSR<ZORBaseUnknown> srDirPoint1 = m_CreateDirectionalPoint(
        srRefPoint1, alignment.srDirection, fields.firstLength, alignment.orientation < 0, ioRoutingElement);
    ZOR_RETURN_IF(!srDirPoint1, E_FAIL);
    const ZOROmxSR<ZORBaseUnknown> srDirPoint2 = m_CreateDirectionalPoint(
        srRefPoint2, alignment.srDirection, fields.secondLength, alignment.orientation >= 0, ioRoutingElement);
    ZOR_RETURN_IF(!srDirPoint2, E_FAIL);
    lPoints = {srDirPoint1, srRefPoint1, srRefPoint2, srDirPoint2};
  }
  // Reversing the finished list keeps neighbours together: directional, port, offset, directional
  // is simply read from the other side.
  if (fields.reverse) std::reverse(lPoints.begin(), lPoints.end());

  int p = iIndex;
  for (int i = 1; i <= lPoints.Size(); ++i) {
    const ZORISpecObject_var spPoint(lPoints[i]);
    ZOR_RETURN_IF(!spPoint, E_FAIL);
    hr = m_InsertPoint(srSpline, spPoint, p++);
    ZOR_RETURN_IF(FAILED(hr), hr);
    // The list counts from 1. Each point but the last starts a slice inside the element, so four
    // points give three marks and two points give one.
    if (i < lPoints.Size()) ZOR_TRY(IgnoreSlackAt(lPoints[i]));
    if (!ZORComCmp(lPoints[i], srPortPoint)) continue;
    // The port point's place in the list varies, so its position is taken from p when it turns up.
    // With iIndex 2, directional points, the port first and no reversal, it is the second point,
    // added after 3, and its tangent goes to 4.
    hr = m_AddTangentDirection(srSpline, srPortPoint, p, iAfter);
    ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  }
  hr = SetRoutingElementInformation(ioRoutingElement, lPoints, REType::TwoPointsHolePort);
  ZOR_RETURN_IF((((HRESULT)(hr)) < 0), hr);
  return S_OK;
}
