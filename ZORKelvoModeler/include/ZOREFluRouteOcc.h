#pragma once

#include "ZORIFluRouteOcc.h"
#include "ZORISpecObject.h"
#include "ZORMath.h"

class ZORIEbmControlPoint;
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
  HRESULT GetFlexibleRouteReference(ZOROmxSR<ZORIFluFlexibleRouteReference>& osrReference) const override;
  /// The rigid route reference. E_FAIL for a flexible route; E_INVALIDARG for a filled output.
  HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference) const override;
  HRESULT Update() override;
  /// The point at a position from 1 of a flexible route; E_FAIL for a rigid one.
  HRESULT GetPoint(ZORISpecObject_var& ospPoint, const int& iIndex) override;
  HRESULT GetNumberOfPoints(int& oCount) override;
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) override;
  /// Takes the points at those positions out of a flexible route and deletes what nothing else uses. E_FAIL, with
  /// nothing changed, for an index that is not a point; a repeated index counts once.
  HRESULT RemovePoints(const ZORRawCollint& iIndices) override;
  /// Puts another point at a position; with the flag 1 the directional points of the old point's node go too.
  /// E_INVALIDARG for no point.
  HRESULT ReplacePoint(ZORISpecObject_var ispPoint, int iIndex, unsigned char iRemoveNodeDirPoints) override;
  /// No radius is kept here: 0 and E_FAIL.
  HRESULT GetDefaultRadius(double& odRadius) override;
  HRESULT GetPointRadius(double& odRadius, const int& iIndex) override;
  HRESULT ListAssociatedNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex) override;
  /// Deletes the part's set of isolated external references once it is empty. S_FALSE when there is no such set.
  HRESULT RemoveIsolatedExtRefNodeIfEmpty() override;

  // Geometry of the route, in millimetres.

  /// The length that a bend or a sharp corner takes along the route at an inner node; 0 elsewhere.
  void _NodeToTangentLength(double& odLength, const int& iIndex);
  /// How far the section reaches beyond a sharp corner in that plane.
  HRESULT _CalculateDriftFromCorner(double& odDrift, const int& iIndex, const ZORMathPlane& iPlane, double idHalfAngle);
  HRESULT _GetSpecCurve(ZORISpecObject_var& ospCurve);
  /// Whether the curve runs from the route's first point to its last.
  HRESULT _CheckIfCurveReadyForProjection(unsigned char& obReady, ZORISpecObject_var ispCurve);
  /// The position of a point object, in the frame of the occurrence's father.
  HRESULT _GetPosition(ZORMathPoint& oPosition, ZORBaseUnknown_var ispObject);

  HRESULT _GetGeomRoute(ZORISpecObject_var& ospGeomRoute) const;
  HRESULT mGetCPFromFeature(ZORISpecObject* ipPointFeature, ZOROmxSR<ZORIEbmControlPoint>& osrControlPoint) const;

private:
  void m_InitIsFlex();
  HRESULT _CheckIfOKToDeleteDirPt(ZORListValZORISpecObject_var& ilRemovedPoints, ZORListValZORISpecObject_var& ilPorts,
                                  ZORRawCollint& olDeletable);
  HRESULT _DeleteRemovedPoints(ZORListValZORISpecObject_var& ilRemovedPoints, ZORListValZORISpecObject_var& ilPorts,
                               ZORRawCollint& ilDeletable);
  HRESULT _AnalyseChildren(ZORListValZORBaseUnknown_var& olChildren, ZORIStructureAnalyse* ipAnalysis);
  HRESULT _GetPointingElementsFromFeature(ZORBaseUnknown* ipProduct, ZORISpecObject* ipFeature,
                                          ZORBaseUnknown_var& ospPointingProduct,
                                          ZORBaseUnknown_var& ospPointingElement);
  HRESULT _ListAssociatedRouteNodeData(ZORL3dRouteNodeData*& opNodeData, const int& iIndex);
  HRESULT _GetAssociatedDirectionalPoints(ZORListValZORISpecObject_var& olDirPoints, ZORRawCollint& olDirIndexes,
                                          const ZORISpecObject_var& ispPort);
  /// The port feature of a port point, else null.
  static ZORISpecObject_var m_PortOf(const ZORISpecObject* ipPoint);
  /// The positions at which the features stand in the route, for those that stand at exactly one.
  ZORRawCollint m_PositionsOf(const ZORListValZORISpecObject_var& ilFeatures) const;
  /// The routing elements take the points that the route now has.
  void m_RefreshRoutingElements() const;

  unsigned char m_bIsFlex = 0;
};
