#pragma once

#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIPLMNavigation.h"

class ZORIEbm3DShapeBranch;
class ZORIEbmBranch;
class ZORIFluFlexibleRouteIntegration;
class ZORUnicodeString;

/// The route of a flexible pipe or duct reference. It binds once, when it is first asked for, to the first branch of
/// the branch set in the reference's shape: the emulated branch of a legacy flexible curve, or, under the new
/// flexible model, a branch of the newer model. Edits and queries of routing elements go to that branch; point lists
/// and material go to the discipline's route integration; parameters come from the legacy curve or from the branch's
/// geometry.
class ZOR_EXPORT ZOREFluFlexibleRouteReference : public ZORIFluFlexibleRouteReference {
  ZOR_DECLARE_CLASS(ZOREFluFlexibleRouteReference);

public:
  ZOREFluFlexibleRouteReference();
  ~ZOREFluFlexibleRouteReference() override;

  HRESULT CreateSimulatedCurveBody(const double& iValue, const ZOROmxList<ZORIEbmControlPoint>& iCPs,
                                   const ZORListValZORMathPoint& iPositions, const ZORListValZORMathVector& iTangents,
                                   ZOROmxList<ZORIEbmControlPoint>& ioCPs, ZOROmxSR<ZORBody>& osrBody) override;
  HRESULT CreateSimulatedCurveBody(const double& iValue, ZOROmxSR<ZORBody>& osrBody) override;
  HRESULT InitializeLegacy() override;
  bool IsEbmData() const override;
  HRESULT AddRoutingElementBefore(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                  ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE) override;
  HRESULT AddRoutingElementAfter(ZOREbmProxyRECommon* iProxy, ZORIEbmRoutingElement* iRE,
                                 ZOROmxSR<ZORIEbmRoutingElement>& osrNewRE) override;
  HRESULT AddConnection(ZOREbmProxyCNXCommon* iProxy, ZOROmxSR<ZORIEbmRoutingElement>& osrRE) override;
  HRESULT RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& iList) override;
  HRESULT RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iRE) override;
  HRESULT ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& ioRE, ZOREbmProxyCommon* iProxy) override;
  HRESULT GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olREs) const override;
  HRESULT GetClosestRoutingElement(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const override;
  HRESULT GetAdjacentControlPoint(const ZORMathPoint& iPoint, ZOROmxSR<ZORIEbmControlPoint>& osrPrevious,
                                  ZOROmxSR<ZORIEbmControlPoint>& osrNext,
                                  ZOROmxSR<ZORIEbmRoutingElement>& osrRE) const override;
  HRESULT GetClosestControlPoint(const ZORMathPoint& iPoint,
                                 ZOROmxSR<ZORIEbmControlPoint>& osrClosestControlPoint) const override;
  HRESULT GetRouteExtremities(ZOROmxSR<ZORBaseUnknown>& osrFirst, ZOROmxSR<ZORBaseUnknown>& osrLast) const override;
  HRESULT GetRouteExtremitiesCP(ZOROmxSR<ZORIEbmControlPoint>& osrStart,
                                ZOROmxSR<ZORIEbmControlPoint>& osrEnd) const override;
  HRESULT GetCurveBody(ZOROmxSR<ZORBody>& osrBody) const override;
  HRESULT GetAlignmentDirection(ZORMathDirection& oDir, const int& iIndex) override;
  HRESULT GetAlignmentDirection(const ZORIEbmControlPoint* iCP, ZORMathDirection& oDir) const override;
  HRESULT GetCoreMaterial(ZOROmxSR<ZORIMaterialReference>& osrMaterial) const override;
  HRESULT GetMaterialParms(ZOROmxSR<ZORIKpxParm>& osrYoungModulus, ZOROmxSR<ZORIKpxParm>& osrShearModulus,
                           ZOROmxSR<ZORIKpxParm>& osrPoissonRatio, ZOROmxSR<ZORIKpxParm>& osrDensity,
                           ZOROmxSR<ZORIKpxParm>& osrExpansion) const override;
  HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const override;
  HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const override;
  HRESULT GetReferenceBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const override;
  HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const override;
  HRESULT GetDiameterFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrDiameter) const override;
  HRESULT GetThicknessFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrThickness) const override;
  HRESULT GetWallThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const override;
  HRESULT GetBuildAlgoValue(ZOROmxSR<ZORIKpxParm>& osrBuildAlgo) const override;
  HRESULT SetBuildAlgoValue(const ZORIKpxParm* ipBuildAlgo) override;
  HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrBuildMode) const override;
  HRESULT SetBuildModeValue(const ZORIKpxParm* ipBuildMode) override;
  HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const override;
  HRESULT GetComputedGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const override;
  HRESULT GetLocalSlack(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrSlack) const override;
  HRESULT GetAdditionalSlack(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrSlack) const override;
  HRESULT GetLocalLength(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrLength) const override;
  HRESULT GetAdditionalLength(const ZORIEbmControlPoint* ipCP, ZOROmxSR<ZORIKpxParm>& osrLength) const override;
  HRESULT GetInputLength(ZOROmxSR<ZORIKpxParm>& osrLength) const override;
  HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>& osrLength) const override;
  HRESULT GetFlexibility(ZOROmxSR<ZORIKpxParm>& osrFlexIndex) const override;
  HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>& osrAccuracy) const override;
  HRESULT SetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilVODObstacles) const override;
  HRESULT GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olVODObstacles) const override;
  HRESULT ResetObstacles() const override;
  HRESULT GetFluBNXObstacles(ZOROmxSR<ZORIFluBNXObstacles>& osrFluBNXObstacles) const override;
  HRESULT IsUpToDate() const override;
  HRESULT Update() override;
  HRESULT IsolateRoutingElements() override;
  HRESULT IsolateRoutingElement(ZORIEbmRoutingElement* ipIRoutingElementToIsolate,
                                ZOROmxIter<ZORIEbmRoutingElement>& oIter) override;
  HRESULT GetRouteBranchSet(ZOROmxSR<ZORISpecObject>& osrSpecBranchSet) override;
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                  PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                  ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve) override;
  HRESULT GetPoint(ZORISpecObject_var& oPoint, const int& iIndex) override;
  HRESULT RemovePoints(const ZORRawCollint& iIndices) override;
  HRESULT ReplacePoint(ZORISpecObject_var iPoint, int iIndex) override;
  HRESULT GetNumberOfPoints(int& oCount) override;
  HRESULT GetAllPoints(ZORListValZORISpecObject_var& olPoints) override;
  HRESULT GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2, double*& opShearModulus,
                          double*& opPoissonRatio, double*& opDensity, double*& opExpansion) override;
  HRESULT GetMaterialRef(ZORBaseUnknown_var& ohMaterial) override;
  HRESULT UpdateGuideCurve() override;
  HRESULT GetFlexAlgoBuildErrorStatus(unsigned char& oBuildSucceeded, PspFluFlexCurveAlgoError& oStatus,
                                      const ZORISpecObject_var& iCurve) override;
  ZORIPLMNavReference_var GetReference() override;
  HRESULT SetExternalCurve(ZOROmxSR<ZORISpecObject>& iCurve) override;
  HRESULT GetExternalCurve(ZOROmxSR<ZORISpecObject>& osrSpecExternalCurve, ZORMathPoint& oStart,
                           ZORMathPoint& oEnd) const override;
  HRESULT UnSetExternalCurve() override;
  HRESULT IsCustomCurveUsed(unsigned char& oUsed) override;
  HRESULT GetCurvilinearDistance(ZORIEbmControlPoint* ipStartCP, ZORIEbmControlPoint* ipEndCP,
                                 double& oDistance) override;

private:
  /// Binds the reference to the first branch of its shape; S_FALSE when it is bound already.
  HRESULT m_InitBranch();
  /// The first branch of the shape's branch set, as the binding finds it, and whether it is of the newer model;
  /// S_FALSE when the shape has no branch set that the reference can use.
  HRESULT m_FindBranch(ZORIEbm3DShapeBranch& iShape, ZOROmxSR<ZORIEbmBranch>& osrBranch, bool& obEbmData) const;
  ZOROmxSR<ZORIEbm3DShapeBranch> m_Get3DShapeBranch() const;
  /// The representation instance and reference under a product reference, which must have exactly one.
  HRESULT m_GetRepReference(ZORIPLMNavReference* ipINavReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrRepInst,
                            ZOROmxSR<ZORIPLMNavRepReference>& osrNavRepReference) const;
  /// Null when the binding failed or the branch is gone.
  ZOROmxSR<ZORIEbmBranch> m_GetBranch() const;
  /// The branch of a legacy curve with the points of its spline, read before a point edit by position so that its
  /// routing elements can follow, found anew when the reference is unbound; S_FALSE, nothing read, for a branch of
  /// the newer model or a shape without a branch set. E_FAIL when the branch, the unbound reference's shape or the
  /// spline cannot be read.
  HRESULT m_ReadLegacySpline(ZOROmxSR<ZORIEbmBranch>& osrBranch, ZORListValZORISpecObject_var& olPoints) const;
  /// The branch's type as text; "E_FAIL" when it cannot be read.
  ZORUnicodeString m_GetBranchType() const;
  /// The discipline's integration, found once and then held weakly; may be null.
  ZOROmxSR<ZORIFluFlexibleRouteIntegration> m_GetIntegration();
  /// The build mode, value and algorithm that the simulated curve is made with.
  HRESULT m_GetFlexCurveData(const double& iValue, ZOROmxSR<ZORIKpxParm>& osrBuildMode, ZOROmxSR<ZORIKpxParm>& osrValue,
                             ZOROmxSR<ZORIKpxParm>& osrBuildAlgo, int& oAlgorithm) const;
  /// A parameter of the legacy flexible curve.
  HRESULT m_GetFlexCurveFeatureAttribute(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParm) const;
  /// A PLM attribute of the reference, read on its application's extension when the reference has none.
  HRESULT m_GetFlexiblePLMAttribute(const ZORUnicodeString& iuName, ZOROmxSR<ZORIKpxParm>& osrParm) const;
  /// Bounds a volatile parameter below by zero, unless it has a manipulator already.
  static HRESULT m_SetVolatilePositiveRange(ZORIKpxParm* ipParm);
  static HRESULT m_SetVolatileRange(ZORIKpxParm* ipParm, double iInf, unsigned char iHasInf, unsigned char iInfFlag1,
                                    unsigned char iInfFlag2, double iSup, unsigned char iHasSup,
                                    unsigned char iSupFlag1, unsigned char iSupFlag2);

  bool m_bEbmData = false;
  ZORSysWeakRef m_pIntegrationWR;
  ZORSysWeakRef m_pBranchWR;
};
