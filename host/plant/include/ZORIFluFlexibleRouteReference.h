#pragma once

#include "ZORList.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORBody;
class ZOREbmProxyCNXCommon;
class ZOREbmProxyCommon;
class ZOREbmProxyRECommon;
class ZORIEbmControlPoint;
class ZORIEbmRoutingElement;
class ZORIFluBNXObstacles;
class ZORIKpxParm;
class ZORIMaterialReference;
class ZORIPLMNavReference;
class ZORISpecObject;
class ZORMathDirection;
class ZORMathPoint;
class ZORMathVector;
enum PspFluFlexCurveAlgoError : int;

using ZORIPLMNavReference_var = ZOROmxQIPtr<ZORIPLMNavReference>;
using ZORISpecObject_var = ZOROmxQIPtr<ZORISpecObject>;
using ZORListValZORISpecObject_var = ZORList<ZORISpecObject_var>;
using ZORListValZORMathPoint = ZORList<ZORMathPoint>;
using ZORListValZORMathVector = ZORList<ZORMathVector>;

/// The route of a flexible pipe or duct reference, legacy or of the newer branch model. Geometry is in the
/// reference's frame; handles and lists that receive a result must be empty.
class ZOR_HOST_API ZORIFluFlexibleRouteReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluFlexibleRouteReference);

  /// The standard curve for that slack or length, were the listed control points at these positions and tangents.
  virtual HRESULT CreateSimulatedCurveBody(const double& iValue, const ZOROmxList<ZORIEbmControlPoint>& iCPs,
                                           const ZORListValZORMathPoint& iPositions,
                                           const ZORListValZORMathVector& iTangents,
                                           ZOROmxList<ZORIEbmControlPoint>& ioCPs, ZOROmxSR<ZORBody>& osrBody) = 0;
  /// The curve that the route would have with that slack or length, whichever its build mode takes.
  virtual HRESULT CreateSimulatedCurveBody(const double& iValue, ZOROmxSR<ZORBody>& osrBody) = 0;
  /// Gives the points of a legacy curve their control points and routing elements, where they have none yet.
  virtual HRESULT InitializeLegacy() = 0;
  /// True for a route of the newer branch model.
  virtual bool IsEbmData() const = 0;

  virtual HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                          ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE) = 0;
  /// The first element of a route is added after null.
  virtual HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                         ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE) = 0;
  virtual HRESULT AddConnection(ZOREbmProxyCNXCommon* iProxy, ZOROmxSR<ZORIEbmRoutingElement>& osrRE) = 0;
  virtual HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& iList) = 0;
  virtual HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iRE) = 0;
  /// On success the handle holds the new element.
  virtual HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& ioRE, ZOREbmProxyCommon* iProxy) = 0;
  virtual HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olREs) const = 0;
  virtual HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                           ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const = 0;
  /// The control points on either side of a point of the curve. On a control point, these are its two neighbours.
  virtual HRESULT GetAdjacentControlPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmControlPoint>& osrPrevious,
                                          ZOROmxSR<ZORIEbmControlPoint>& osrNext,
                                          ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const = 0;
  /// Closest along the curve; a tie goes to the later control point.
  virtual HRESULT GetClosestControlPoint(const ZORMathPoint& iPoint,
                                         ZOROmxSR<ZORIEbmControlPoint>& osrClosestControlPoint) const = 0;
  /// The two segment extremities.
  virtual HRESULT GetRouteExtremities(ZOROmxSR<ZORBaseUnknown>& osrFirst, ZOROmxSR<ZORBaseUnknown>& osrLast) const = 0;
  /// S_FALSE when the route has fewer than two control points.
  virtual HRESULT GetRouteExtremitiesCP(ZOROmxSR<ZORIEbmControlPoint>& osrStart,
                                        ZOROmxSR<ZORIEbmControlPoint>& osrEnd) const = 0;
  virtual HRESULT GetCurveBody(ZOROmxSR<ZORBody>& osrBody) const = 0;
  /// The tangent at the point of that position; at the first point it points backwards.
  virtual HRESULT GetAlignmentDirection(ZORMathDirection& oDir, const int& iIndex) = 0;
  virtual HRESULT GetAlignmentDirection(const ZORIEbmControlPoint* iCP, ZORMathDirection& oDir) const = 0;

  virtual HRESULT GetCoreMaterial(ZOROmxSR<ZORIMaterialReference>& osrMaterial) const = 0;
  virtual HRESULT GetMaterialParms(ZOROmxSR<ZORIKpxParm>& osrYoungModulus, ZOROmxSR<ZORIKpxParm>& osrShearModulus,
                                   ZOROmxSR<ZORIKpxParm>& osrPoissonRatio, ZOROmxSR<ZORIKpxParm>& osrDensity,
                                   ZOROmxSR<ZORIKpxParm>& osrExpansion) const = 0;
  virtual HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const = 0;
  /// S_FALSE on a legacy route.
  virtual HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const = 0;
  virtual HRESULT GetReferenceBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const = 0;
  /// A copy of the reference's attribute.
  virtual HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const = 0;
  /// The live parameter of the branch's profile; S_FALSE on a legacy route.
  virtual HRESULT GetDiameterFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrDiameter) const = 0;
  virtual HRESULT GetThicknessFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrThickness) const = 0;
  /// A copy of the reference's attribute.
  virtual HRESULT GetWallThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const = 0;
  /// The branch type, or for a legacy route 1 (standard) or 2 (cable).
  virtual HRESULT GetBuildAlgoValue(ZOROmxSR<ZORIKpxParm>& osrBuildAlgo) const = 0;
  virtual HRESULT SetBuildAlgoValue(const ZORIKpxParm* ipBuildAlgo) = 0;
  /// The build mode, or for a legacy route "Slack", "Length" or "Bend".
  virtual HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrBuildMode) const = 0;
  virtual HRESULT SetBuildModeValue(const ZORIKpxParm* ipBuildMode) = 0;
  virtual HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const = 0;
  virtual HRESULT GetComputedGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const = 0;
  virtual HRESULT GetLocalSlack(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrSlack) const = 0;
  virtual HRESULT GetAdditionalSlack(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrSlack) const = 0;
  virtual HRESULT GetLocalLength(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
  virtual HRESULT GetAdditionalLength(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
  virtual HRESULT GetInputLength(ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
  virtual HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>& osrLength) const = 0;
  virtual HRESULT GetFlexibility(ZOROmxSR<ZORIKpxParm>& osrFlexIndex) const = 0;
  virtual HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>& osrAccuracy) const = 0;

  /// Refuses an empty list: see `ResetObstacles`.
  virtual HRESULT SetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilVODObstacles) const = 0;
  virtual HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olVODObstacles) const = 0;
  virtual HRESULT ResetObstacles() const = 0;
  virtual HRESULT GetFluBNXObstacles(ZOROmxSR<ZORIFluBNXObstacles>& osrFluBNXObstacles) const = 0;

  /// S_OK when the curve is up to date, S_FALSE when it is not.
  virtual HRESULT IsUpToDate() const = 0;
  /// Updates the curve and what is swept along it.
  virtual HRESULT Update() = 0;
  /// Turns every control point into a routing element of its own that depends on nothing.
  virtual HRESULT IsolateRoutingElements() = 0;
  virtual HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate,
                                        ZOROmxIter<ZORIEbmRoutingElement>& oIter) = 0;
  virtual HRESULT GetRouteBranchSet(ZOROmxSR<ZORISpecObject>& osrSpecBranchSet) = 0;
  virtual HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                          PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                          ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) = 0;

  // The point features of a legacy curve, by position from 1, and the material. These need the discipline's
  // integration.
  virtual HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) = 0;
  virtual HRESULT RemovePoints(const ZORRawCollint& iIndices) = 0;
  virtual HRESULT ReplacePoint(ZORISpecObject_var iPoint, int iIndex) = 0;
  virtual HRESULT GetNumberOfPoints(int& oCount) = 0;
  virtual HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) = 0;
  /// The caller deletes the six values.
  virtual HRESULT GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2,
                                  double*& opShearModulus, double*& opPoissonRatio, double*& opDensity,
                                  double*& opExpansion) = 0;
  virtual HRESULT GetMaterialRef(ZORBaseUnknown_var& ohMaterial) = 0;

  /// Updates the curve alone.
  virtual HRESULT UpdateGuideCurve() = 0;
  /// How the last build of the given curve went.
  virtual HRESULT GetFlexAlgoBuildErrorStatus(unsigned char& oBuildSucceeded, PspFluFlexCurveAlgoError& oStatus,
                                              const ZORISpecObject_var& iCurve) = 0;
  virtual ZORIPLMNavReference_var GetReference() = 0;

  /// Makes a legacy route follow a curve of the user's.
  virtual HRESULT SetExternalCurve(ZOROmxSR<ZORISpecObject>& iCurve) = 0;
  /// S_FALSE when there is none, or when its ends cannot be read.
  virtual HRESULT GetExternalCurve(ZOROmxSR<ZORISpecObject>& osrSpecExternalCurve, ZORMathPoint& oStart,
                                   ZORMathPoint& oEnd) const = 0;
  virtual HRESULT UnSetExternalCurve() = 0;
  virtual HRESULT IsCustomCurveUsed(unsigned char& oUsed) = 0;

  /// Along the current curve, in millimetres, between two different control points.
  virtual HRESULT GetCurvilinearDistance(ZORIEbmControlPoint* ipStartCP, ZORIEbmControlPoint* ipEndCP,
                                         double& oDistance) = 0;
};

using ZORIFluFlexibleRouteReference_var = ZOROmxQIPtr<ZORIFluFlexibleRouteReference>;
