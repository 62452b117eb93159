#pragma once

#include "ZORIFluRouteOcc.h"
#include "ZORIPrdObject.h"
#include "ZORISpecObject.h"
#include "ZORMath.h"

class ZORIEbmControlPoint;
class ZORIKpxParm;
class ZORIL3gParallelPoint;
class ZORIStructureAnalyse;

/// The face of a route occurrence, rigid or flexible: which kind of route it is, its route reference, the points of a
/// flexible route and their edits, with the clean-up of what the removed points leave behind.
class ZOR_EXPORT ZOREFluRouteOcc : public ZORIFluRouteOcc {
  ZOR_DECLARE_CLASS(ZOREFluRouteOcc);

public:
  ZOREFluRouteOcc();
  ~ZOREFluRouteOcc() override;

  unsigned char IsFlexibleRoute() const override;
  /// The flexible route reference, initialised. E_FAIL for a rigid route; E_INVALIDARG for a filled output.
  HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& oRef) const override;
  /// The rigid route reference. E_FAIL for a flexible route; E_INVALIDARG for a filled output.
  HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& oRef) const override;
  HRESULT Update() override;
  /// The point at a position from 1 of a flexible route; E_FAIL for a rigid one.
  HRESULT GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex) override;
  HRESULT GetNumberOfPoints(int& oCount) override;
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& oPoints) override;
  /// Takes the points at those positions out of a flexible route and deletes what nothing else uses. E_FAIL, with
  /// nothing changed, for an index that is not a point; a repeated index counts once.
  HRESULT RemovePoints(const ZORRawCollint& iIndexes) override;
  /// Puts another point at a position; with the flag 1 the directional points of the old point's node go too.
  /// E_FAIL, with nothing changed, for no point.
  HRESULT ReplacePoint(ZORISpecObject_var iNewPoint, int iIndex, unsigned char iRemoveNodeDirPoints) override;
  /// No radius is kept here: 0 and E_FAIL.
  HRESULT GetDefaultRadius(double& oRadius) override;
  HRESULT GetPointRadius(double& oRadius, const int& iIndex) override;
  HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex) override;
  /// Deletes the part's set of isolated external references once it is empty. S_FALSE when there is no such set.
  HRESULT RemoveIsolatedExtRefNodeIfEmpty() override;

  // Geometry of the route, in millimetres.

  /// The length that a bend or a sharp corner takes along the route at an inner node; 0 elsewhere.
  void _NodeToTangentLength(double& oLength, const int& iIndex);
  /// How far the section reaches beyond a sharp corner in that plane.
  HRESULT _CalculateDriftFromCorner(double& oDrift, const int& iIndex, const ZORMathPlane& iPlane, double iHalfAngle);
  HRESULT _GetSpecCurve(ZORISpecObject_var& oCurve);
  /// Whether the curve runs from the route's first point to its last.
  HRESULT _CheckIfCurveReadyForProjection(unsigned char& oReady, ZORISpecObject_var iCurve);
  /// The position of a point object, moved by the occurrence's placement in its root.
  HRESULT _GetPosition(ZORMathPoint& oPosition, ZORBaseUnknown_var iObject);

  HRESULT _GetGeomRoute(ZORISpecObject_var& oGeomRoute) const;
  HRESULT mGetCPFromFeature(ZORISpecObject* iPointFeature, ZOROmxSR<ZORIEbmControlPoint>& oControlPoint) const;

private:
  void m_InitIsFlex();
  HRESULT _CheckIfOKToDeleteDirPt(ZORListValZORISpecObject_var& iRemovedPoints, ZORListValZORISpecObject_var& iPorts,
                                  ZORRawCollint& oDeletable);
  HRESULT _DeleteRemovedPoints(ZORListValZORISpecObject_var& iRemovedPoints, ZORListValZORISpecObject_var& iPorts,
                               ZORRawCollint& iDeletable);
  HRESULT _AnalyseChildren(ZORListValZORBaseUnknown_var& olChildren, ZORIStructureAnalyse* iAnalysis);
  HRESULT _GetPointingElementsFromFeature(ZORBaseUnknown* iProduct, ZORISpecObject* iFeature,
                                          ZORBaseUnknown_var& oPointingProduct, ZORBaseUnknown_var& oPointingElement);
  HRESULT _ListAssociatedRouteNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex);
  HRESULT _GetAssociatedDirectionalPoints(ZORListValZORISpecObject_var& oDirPoints, ZORRawCollint& oDirIndexes,
                                          const ZORISpecObject_var& iPort);
  // The links of parallel routes.
  HRESULT _ManageIfPtBeingDeletedIsSlavePtWithLink(ZORBaseUnknown* ipPoint);
  HRESULT _ManageLinksIfParallelPointIsReplacedBy3DPoint(const ZORISpecObject* iNewPoint, const int& iIndex);
  HRESULT _ManageLinksifPointBeingReplacedIsMasterPtWithLinks(ZORListValZORISpecObject_var& iOldPoints,
                                                              const int& iIndex);
  HRESULT _ReCalculateNewFirstPtOfParallelRoute(ZOROmxQIPtr<ZORIL3gParallelPoint>& ioPoint, int iIndex);
  HRESULT _GetSupportFromRouteNode(ZORIPrdObject_var& oSupport, unsigned char& oIsIndirect, int& oElementIndex,
                                   const ZORIFluRouteOcc_var& iRoute, const int& iIndex, ZORISpecObject_var iPoint);
  HRESULT _IsDirPtFromSupport(const ZORIFluRouteOcc_var& iRoute, const int& iIndex, unsigned char& oIsFromSupport,
                              ZOROmxQIPtr<ZORIKpxParm>& oParameter, ZORIPrdObject_var& iSupport, unsigned char& oFlag);
  HRESULT _GetAssociatedDirectionalPointsForSupport(ZORListValZORISpecObject_var& oDirPoints,
                                                    ZORRawCollint& oDirIndexes, ZORIFluRouteOcc* iRoute,
                                                    ZORIPrdObject_var& iSupport);
  /// The node of a support that the point passes through.
  HRESULT m_ListSupportNodeData(ZORL3dRouteNodeData*& oNodeData, const int& iIndex);
  /// The port feature of a port point, else null.
  static ZORISpecObject_var m_PortOf(const ZORISpecObject* ipPoint);
  /// The positions at which the features stand in the route, for those that stand at exactly one.
  ZORRawCollint m_PositionsOf(const ZORListValZORISpecObject_var& ilFeatures) const;
  /// Has the flexible reference put the new point in place, then deletes what the old one leaves.
  HRESULT m_ReplaceThroughReference(const ZORISpecObject_var& ispNewPoint, int iIndex,
                                    ZORListValZORISpecObject_var& iolRemoved, ZORListValZORISpecObject_var& iolPorts,
                                    ZORRawCollint& iolDeletable);

  unsigned char m_bIsFlex = 0;
};
