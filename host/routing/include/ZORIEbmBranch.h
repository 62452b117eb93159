#pragma once

#include "ZOREbmFwd.h"

/// A place on a branch where its segments meet.
class ZOR_HOST_API ZORIEbmBranchPoint : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmBranchPoint);
};

/// One connection of a branch: its extremity, and what is connected there.
struct ZOREbmConnectionInfo {
  ZORBaseUnknown_var extremity;
  ZORBaseUnknown_var connected;
};

/// A curve through routing elements, each of which brings one or more control points.
/// Output lists must be empty and output handles null on entry.
class ZOR_HOST_API ZORIEbmBranch : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIEbmBranch);

  virtual HRESULT GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const = 0;
  virtual HRESULT GetSegments(ZOROmxList<ZORIEbmSegment>& olSegments) const = 0;
  /// A member of `ZOREbm::Enumere::BranchTypeEnum`.
  virtual HRESULT GetTypeValue(ZOROmxSR<ZORIKpxParm>& osrType) const = 0;
  virtual HRESULT SetTypeValue(ZORIKpxParm* ipType) = 0;

  /// The reference is null only for the first routing element of an empty branch.
  virtual HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                          ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) = 0;
  virtual HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                         ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) = 0;
  virtual HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements) = 0;
  /// On success the handle holds the new routing element.
  virtual HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                        ZOREbmProxyCommon* ipInfo) = 0;
  /// In order along the branch. S_FALSE when there is none.
  virtual HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const = 0;
  /// Puts free points in place of the routing element's control points, and appends their routing elements.
  virtual HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                        ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements) = 0;

  virtual HRESULT GetBranchPoints(ZOROmxList<ZORIEbmBranchPoint>& olBranchPoints) const = 0;
  virtual HRESULT SetBranchPointTypeValue(ZORIEbmBranchPoint* ipBranchPoint, ZORIKpxParm* ipType) = 0;
  virtual HRESULT AddBranchPoint(const ZOREbmCredentials& iCredentials, ZOREbmProxyBPCommon* ipInfo,
                                 ZOROmxSR<ZORIEbmBranchPoint>& osrBranchPoint) = 0;
  virtual HRESULT RemoveBranchPoints(const ZOREbmCredentials& iCredentials,
                                     const ZOROmxIter<ZORIEbmBranchPoint>& iBranchPoints) = 0;

  /// S_OK when it is, S_FALSE when it is not.
  virtual HRESULT IsUpToDate() const = 0;
  virtual HRESULT Update() = 0;
  /// The curve as of the last update.
  virtual HRESULT GetBody(ZOROmxSR<ZORBody>& osrCurveBody) const = 0;

  /// Adds a port's routing element at the end of the branch that the connection names.
  virtual HRESULT AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded) = 0;
  virtual HRESULT GetConnected(PLMIOmbVirtualObjectDescriptor* ipContext,
                               ZOROmxArray<ZOREbmConnectionInfo>& olConnections,
                               ZOROmxArray<unsigned char>& olAtStart) const = 0;
  /// Builds what an emulated branch keeps only in memory. Call it before anything else, as often as you like.
  virtual HRESULT InitializeLegacy() = 0;
  /// Imports the curve, seen along the source's path, into the target.
  virtual HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                          PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                          ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) = 0;

  /// In order along the branch.
  virtual HRESULT GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const = 0;
  virtual HRESULT GetFirstSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const = 0;
  virtual HRESULT GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>& olAllSegmentExtremities) const = 0;
  virtual HRESULT GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>& osrFirstBranchExtremity,
                                       ZOROmxSR<ZORIEbmSegmentExtremity>& osrLastBranchExtremity) const = 0;

  virtual HRESULT GetSegmentFromPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmSegment>& osrSegment) const = 0;
  /// S_FALSE for an empty branch.
  virtual HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                           ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  /// The control points on either side of the point, and its ratio along the curve. The routing element is given only
  /// when the point lies strictly between two of its control points.
  virtual HRESULT GetClosestControlPoint(const ZORMathPoint& iPoint,
                                         ZOROmxSR<ZORIEbmControlPoint>& osrPreviousControlPoint,
                                         ZOROmxSR<ZORIEbmControlPoint>& osrNextControlPoint, double& odRatio,
                                         ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const = 0;
  virtual HRESULT RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor* ipSource,
                                          ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const = 0;
  virtual HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement) = 0;
};
