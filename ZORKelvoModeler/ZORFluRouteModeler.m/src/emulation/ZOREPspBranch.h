#pragma once

#include "ZORAEbmBranchAdapters.h"
#include "ZOROmxMlkTracker.h"
#include "ZORUndo.h"

class ZORPspBranchEdit;

/// A legacy flexible curve as a branch. Its control points and routing elements are found through the caches of the
/// spline's points, and its extremities are the ports of the sweep above it. Each structural edit goes to a branch edit
/// made for that one call.
class ZOREPspBranch : public ZORAEbmBranchAdapter {
  ZOR_DECLARE_CLASS(ZOREPspBranch);
  ZOR_TRACK_LEAKS

  /// Finds the branch set and emulates the points that are not emulated yet. S_FALSE for a curve without points.
  HRESULT InitializeLegacy() override;
  /// The sweep. E_UNEXPECTED before the initialisation.
  HRESULT GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const override;
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const override;
  HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const override;
  /// The sweep's two ports, linked anew to the first and the last point. S_FALSE when there is no point to link.
  HRESULT GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>& olAllSegmentExtremities) const override;
  HRESULT GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>& osrFirstBranchExtremity,
                               ZOROmxSR<ZORIEbmSegmentExtremity>& osrLastBranchExtremity) const override;

  HRESULT IsUpToDate() const override;
  /// An error of the update becomes E_FAIL.
  HRESULT Update() override;
  HRESULT GetBody(ZOROmxSR<ZORBody>& osrCurveBody) const override;
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                  PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                  ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) override;

  /// Half-way between two routing elements, the later one.
  HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                   ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;
  /// The control points around the point, never one that it stands on. The routing element is given only for a point
  /// strictly between two control points of one routing element.
  HRESULT GetClosestControlPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmControlPoint>& osrPreviousControlPoint,
                                 ZOROmxSR<ZORIEbmControlPoint>& osrNextControlPoint, double& odRatio,
                                 ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const override;

  /// The new routing element goes right after, or right before, the reference, which is null on an empty branch only.
  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                  ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;
  HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                 ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;
  /// At the end of the branch whose extremity the connection names.
  HRESULT AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) override;
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                ZOREbmProxyCommon* ipInfo) override;
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements) override;
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements) override;
  /// The handle keeps the routing element.
  HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement) override;

private:
  struct Search;

  HRESULT m_GetRatioFromMathPoint(const ZORMathPoint& iPoint, double& odRatio) const;
  HRESULT m_GetRatioOf(const ZORIEbmControlPoint* ipControlPoint, double& odRatio) const;
  HRESULT m_SearchClosest(const ZORMathPoint& iPoint, Search& ioSearch) const;
  HRESULT m_CheckPositionRE(const ZORIEbmRoutingElement* ipRoutingElement, double idRatio, bool& obContained,
                            bool& obBefore) const;
  HRESULT m_CheckBetweenTwoRE(ZORIEbmRoutingElement* ipLower, ZORIEbmRoutingElement* ipUpper, Search& ioSearch) const;
  HRESULT m_SearchInsideRE(ZORIEbmRoutingElement* ipRoutingElement, Search& ioSearch) const;
  void m_KeepInStep() const;
  /// A branch edit for one call, on an emulation in step with the curve.
  ZORPspBranchEdit m_Edit();

  ZORSysWeakRef m_pBranchSetWR;
  /// Placed when the emulation was built: what was recorded before it was not made through these caches.
  mutable ZORUndoMark m_BuiltMark;
};
