#pragma once

#include "ZOREbmFwd.h"
#include "ZOREbmProxy.h"
#include "ZORMath.h"

class ZOREbmProxyCNXPort;
class ZOREbmProxyCNXTwoPointsPort;
class ZOREbmProxyREHolePort;
class ZOREbmProxyREMathPoint;
class ZOREbmProxyREPoint;
class ZOREbmProxyRESupport;
class ZOREbmProxyRESurfacePoint;
class ZOREbmProxyRETwoPointsHolePort;
class ZORIFluContextManager;
class ZORIFluRoutePointInternal;
class ZORIGSMSpline;
class ZORISpecObject;

/// What an isolation keeps of a control point before its routing element goes: the free point that will stand in its
/// place, its local information and, for a port point, the tangent that the spline had there.
struct ZORPspIsolatedRE {
  ZOROmxSR<ZOREbmProxyREMathPoint> m_srProxy;
  bool m_bLocalInfo = false;
  ZORUnicodeString m_uLocalInfoMode;
  double m_dLocalLength = 0.0; ///< metres
  bool m_bAlignment = false;
  ZORMathVector m_Alignment{0.0, 0.0, 0.0};
};

/// The structural edits of a legacy flexible curve: each changes the spline and its features together with the
/// emulated objects. One is made for each request. An edit that fails half-way is not rolled back: that is left to the
/// undo of the calling command.
///
/// A spline index is the number of points that come before a place of insertion.
class ZORPspBranchEdit {
public:
  explicit ZORPspBranchEdit(ZORBaseUnknown* ipPspFlexCurve);
  virtual ~ZORPspBranchEdit() = default;
  ZORPspBranchEdit(const ZORPspBranchEdit&) = delete;
  ZORPspBranchEdit& operator=(const ZORPspBranchEdit&) = delete;

  /// Adds a routing element next to another, which is null only on an empty branch. The output must be null.
  HRESULT AddRoutingElement(ZOREbmProxyRECommon* ipRoutingElementInfoToAdd, ZORIEbmRoutingElement* ipReferenceRE,
                            bool iAfter, ZOROmxSR<ZORIEbmRoutingElement>& osrAddedRoutingElement);
  /// Adds a port at the end of the branch that the connection names. E_UNEXPECTED for another branch's extremity.
  HRESULT AddConnection(ZOREbmProxyCNXCommon* ipConnectionInfoToAdd,
                        ZOROmxSR<ZORIEbmRoutingElement>& osrNewRoutingElement);
  /// On success the handle holds the new routing element. A record that describes nothing is refused before the old one
  /// is removed.
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement, ZOREbmProxyCommon* ipInfo);
  /// Puts a free point in place of each control point, and appends their routing elements. S_FALSE when a passing point
  /// is free already; E_FAIL for the only routing element of a branch.
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElementToBeIsolated,
                                ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements);
  /// Takes their points off the spline and deletes what was made for them. One that is foreign or listed twice gives
  /// E_INVALIDARG, with nothing removed.
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements);

  /// Gives a point a new control point of that type, in the routing element.
  HRESULT SetPointInformation(ZORIFluRoutePointInternal* ipFluPoint, ZORIEbmRoutingElement* ipRoutingElement,
                              const ZORUnicodeString& iusPointType);
  /// Gives a routing element its points, in spline order, its branch and its type.
  HRESULT SetRoutingElementInformation(ZORIEbmRoutingElement* ipRoutingElement, ZOROmxIter<ZORBaseUnknown> iPoints,
                                       const ZORUnicodeString& iusRoutingElementType);

private:
  using Descriptor = PLMIOmbVirtualObjectDescriptor;
  using Features = ZOROmxList<ZORBaseUnknown>;

  // Look-ups.
  ZOROmxSR<ZORIEbmBranch> m_GetBranch() const;
  ZOROmxSR<ZORIEbmBranchSet> m_GetBranchSet() const;
  ZOROmxSR<ZORIFluContextManager> m_GetFluContextManager() const;
  ZOROmxSR<ZORIGSMSpline> m_GetSpline() const;
  /// E_FAIL when the spline or a routing element's points cannot be read.
  HRESULT m_GetSplineIndex(ZORIEbmRoutingElement* ipReferenceRE,
                           const ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements, bool iAfter, int& oIndex) const;
  HRESULT m_GetGeometryFromPort(Descriptor* ipVODPort, ZOROmxSR<Descriptor>& osrVODGeometry) const;
  ZOROmxSR<ZORBaseUnknown> m_MechanicalImport(Descriptor* ipVODSource, Descriptor* ipVODTarget) const;
  ZOROmxSR<ZORBaseUnknown> m_ImportGeometryFromPort(Descriptor* ipVODPort, Descriptor* ipVODTarget) const;
  HRESULT m_NoShowDisplayObject(ZORBaseUnknown* ipCbuObject) const;
  /// Puts a point at that spline index, that is after that many points.
  HRESULT m_InsertPoint(ZORIGSMSpline* ipSpline, ZORBaseUnknown* ipPoint, int iIndex) const;
  HRESULT m_ReadIsolatedRecord(ZORIEbmControlPoint* ipControlPoint, ZORIFluContextManager& iContextManager,
                               ZORPspIsolatedRE& oRecord) const;
  HRESULT m_AddIsolatedRecord(const ZORPspIsolatedRE& iRecord, ZOROmxSR<ZORIEbmRoutingElement>& iosrReference,
                              bool iAfter);

  // The builders of routing elements. Each fills the empty routing element that it is given.
  HRESULT m_CreatePointRE(ZOREbmProxyREPoint* ipProxy, int& iIndex, ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreateMathPointRE(ZOREbmProxyREMathPoint* ipProxy, int& iIndex,
                              ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreateSurfacePointRE(ZOREbmProxyRESurfacePoint* ipProxy, int& iIndex,
                                 ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  /// A point where the line from the first point through the second meets the surface of the flexible route that the
  /// descriptor designates. The output, which holds one reference, replaces any earlier point.
  HRESULT m_CreatePOFPoint(PLMIOmbVirtualObjectDescriptor* ipIVODRep, const ZORMathPoint& iFirst,
                           const ZORMathPoint& iSecond, ZORISpecObject*& oqiSpecCreatePt);
  /// A free point in the curve's part.
  HRESULT m_CreateCoordinatePoint(const ZORISpecObject& iCurve, const ZORMathPoint& iCoordinates,
                                  ZOROmxSR<ZORISpecObject>& osrPoint) const;
  HRESULT m_CreateSupportRE(ZOREbmProxyRESupport* ipProxy, int& iIndex, bool iAfter,
                            ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreateHolePortRE(ZOREbmProxyREHolePort* ipProxy, int& iIndex, bool iAfter,
                             ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreateTwoPointsHolePortRE(ZOREbmProxyRETwoPointsHolePort* ipProxy, int& iIndex, bool iAfter,
                                      ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreatePortRE(ZOREbmProxyCNXPort* ipProxy, bool iAtEnd, ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  HRESULT m_CreateTwoPointsPortRE(ZOREbmProxyCNXTwoPointsPort* ipProxy, bool iAtEnd,
                                  ZOROmxSR<ZORIEbmRoutingElement>& ioRoutingElement);
  ZOROmxSR<ZORBaseUnknown> m_CreatePortPoint(ZORBaseUnknown* ipSpecPointAxis, ZORIEbmRoutingElement* ipRoutingElement,
                                             const ZORUnicodeString& iusPointType);

  // What a removal takes away for each family of routing elements.
  HRESULT m_FillRemovalPoint(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete, Features& iolToRemove);
  HRESULT m_FillRemovalPort(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete, Features& iolToRemove);
  HRESULT m_FillRemovalSupport(ZORIEbmRoutingElement* ipRoutingElement, Features& iolToDelete, Features& iolToRemove);

  // The making of single features and emulated objects.
  ZOROmxSR<ZORIEbmRoutingElement> m_CreateEmptyRoutingElement();
  ZOROmxSR<ZORBaseUnknown> m_CreateDirectionalPoint(ZORBaseUnknown* ipSpecPoint, ZORBaseUnknown* ipSpecDirection,
                                                    ZORIKpxParm* ipZadDirPointLength, bool iSense,
                                                    ZORIEbmRoutingElement* ipRoutingElement);
  HRESULT m_AddTangentDirection(ZORIGSMSpline* ipFlexCurve, ZORBaseUnknown* ipPortPoint, int iPosition, bool iAtEnd);
  HRESULT m_AddLocalInfoMode(ZORBaseUnknown* ipPoint, const ZORUnicodeString& iusLocalInfoMode);

  ZORSysWeakRef m_pPspFlexCurve;
};
