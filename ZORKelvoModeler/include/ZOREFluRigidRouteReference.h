#pragma once

#include "ZORIEbmBranchSet.h"
#include "ZORIFluRigidRouteReference.h"
#include "ZORIPLMNavigation.h"
#include "ZORISpecObject.h"

class ZORIEbmBranch;
class ZORIPrdRepInstance;
class ZORIPsiRepresentationReference;

/// The rigid route of a pipe, duct or tray reference. Its nodes, bends, branch ports and sweep are read and edited on
/// the layout route that the same object answers; only the branch model's operations go through the branch that the
/// reference is bound to when it is made.
class ZOR_EXPORT ZOREFluRigidRouteReference : public ZORIFluRigidRouteReference {
  ZOR_DECLARE_CLASS(ZOREFluRigidRouteReference);

public:
  ZOREFluRigidRouteReference();
  ~ZOREFluRigidRouteReference() override;

  HRESULT InitializeLegacy() override;
  HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipSource, PLMIOmbVirtualObjectDescriptor* ipTarget,
                                  ZOROmxSR<ZORBaseUnknown>& osrCurve) override;
  HRESULT GetGeomCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve) override;
  HRESULT ListBranchPorts(ZORListPtrZORIFluPortRef& olPorts, ZORRawColldouble& olPositions) override;
  HRESULT GetEndPorts(ZORIFluPortRef*& oPort1, ZORIFluPortRef*& oPort2) override;
  HRESULT AddPoint(const ZORIGSMPoint* ipPoint, int iIndex) override;
  HRESULT RemovePoint(int iIndex, const ZORIPLMNavOccurrence* ipOccurrence) override;
  HRESULT AddDirectionalPoint(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipLength) override;
  HRESULT CreateBranchPort(ZORIFluPortRef*& oPort, int iSegment, const ZORIKpxParm* iCurveOffsetLength,
                           const ZORMathDirection& iDirection, const ZORIKpxParm* iBranchOffsetLength,
                           const ZORIKpxParm* iLateralOffsetLength, const ZORUnicodeString& iuName) override;
  HRESULT SetBendRadiusOfNode(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipRadius) override;
  HRESULT ResetToGlobalBendRadiusOfNode(ZORIFluPortRef* ipNode) override;
  HRESULT GetNumberOfNode(int& oCount) override;
  HRESULT GetCoordinateofNode(ZORListPtrZORMathPoint& olPoints, ZORBaseUnknown* ipContext) override;
  HRESULT GetBendRadiusofNode(ZORRawColldouble& olRadii) override;
  HRESULT GetBendAngleofNode(ZORRawColldouble& olAngles) override;
  HRESULT GetArcLengthofNode(ZORRawColldouble& olArcLengths) override;
  HRESULT GetSweep(ZORBaseUnknown*& oSweep) override;
  HRESULT GetRotationPlaneofNode(ZORRawColldouble& olAngles) override;
  HRESULT GetRouteNodes(ZOROmxList<ZORIFluPortRef>& olNodes) override;

private:
  /// Binds the reference to the first branch of its shape; S_FALSE when it is bound already.
  HRESULT m_InitBranch();
  ZOROmxSR<ZORIEbmBranch> m_GetBranch() const;
  ZOROmxSR<ZORIEbm3DShapeBranch> m_Get3DShapeBranch() const;
  HRESULT m_GetRepReference(const ZORIPLMNavReference* ipReference, ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                            ZOROmxSR<ZORIPLMNavRepReference>& osrReference) const;
  /// Any of the lists may be null, not all.
  HRESULT m_GetListOfRouteProperties(ZORRawColldouble* radii, ZORRawColldouble* angles, ZORRawColldouble* arcLengths);
  /// The points in the frame of the route's first points, when they are not aligned.
  HRESULT m_GetListofLocalCordinate(const ZORListPtrZORMathPoint& ilPoints, ZORListPtrZORMathPoint& olPoints);
  /// The interior index of a node given as a port reference, from 1 to n.
  HRESULT m_GetNodeIndex(ZORIFluPortRef* ipNode, int& oIndex);
  /// The sweep of a geometric route; the associated feature only when asked.
  HRESULT m_GetSweep(ZORBaseUnknown* iGeomRoute, ZORISpecObject_var& ospSweep, ZORISpecObject_var* oAssociated);
  HRESULT FindPtOnCurveForBranchPort(const ZORISpecObject* ipPoint, ZORISpecObject_var& ospPoint) const;
  static HRESULT m_IsAKindOf(const ZORISpecObject_var& ispFeature, const char* iType);

  ZORSysWeakRef m_pBranchWR;
};
