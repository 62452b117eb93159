#pragma once

#include "ZORIFluPortRef.h"

class PLMIOmbVirtualObjectDescriptor;
class ZORIGSMPoint;
class ZORIKpxParm;
class ZORIPLMNavOccurrence;

using ZORListPtrZORIFluPortRef = ZORList<ZORIFluPortRef*>;

/// The route behind a rigid pipe, duct or tray reference: its nodes, bends, branch ports, ends and sweep. A rigid
/// route's application extension answers it. Nodes count from 1; lengths are millimetres, angles radians, and the
/// parameters given hold metres.
class ZOR_HOST_API ZORIFluRigidRouteReference : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRigidRouteReference);

  /// Has the branch model see the route.
  virtual HRESULT InitializeLegacy() = 0;
  /// The route's curve imported between two descriptors; the output must be empty.
  virtual HRESULT MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipSource,
                                          PLMIOmbVirtualObjectDescriptor* ipTarget,
                                          ZOROmxSR<ZORBaseUnknown>& osrCurve) = 0;
  virtual HRESULT GetGeomCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve) = 0;
  /// Each branch port, for the caller to release, and its place along the route's curve.
  virtual HRESULT ListBranchPorts(ZORListPtrZORIFluPortRef& olPorts, ZORRawColldouble& olPositions) = 0;
  /// The ports published at the two ends, each with a reference for the caller; null on failure.
  virtual HRESULT GetEndPorts(ZORIFluPortRef*& oPort1, ZORIFluPortRef*& oPort2) = 0;
  /// The point becomes node iIndex + 1, from 0 to n.
  virtual HRESULT AddPoint(const ZORIGSMPoint* ipPoint, int iIndex) = 0;
  /// The occurrence may be null.
  virtual HRESULT RemovePoint(int iIndex, const ZORIPLMNavOccurrence* ipOccurrence) = 0;
  /// A hidden point at that length from a node that stands on a port, along the port's alignment.
  virtual HRESULT AddDirectionalPoint(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipLength) = 0;
  /// A branch port of that name on a segment of the route, at a length along it, leaving in a direction at the offset
  /// length to its port; a duct's branch may also be moved across by a lateral offset, which may be null.
  virtual HRESULT CreateBranchPort(ZORIFluPortRef*& oPort, int iSegment, const ZORIKpxParm* iCurveOffsetLength,
                                   const ZORMathDirection& iDirection, const ZORIKpxParm* iBranchOffsetLength,
                                   const ZORIKpxParm* iLateralOffsetLength, const ZORUnicodeString& iuName) = 0;
  /// An interior node's own bend radius.
  virtual HRESULT SetBendRadiusOfNode(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipRadius) = 0;
  virtual HRESULT ResetToGlobalBendRadiusOfNode(ZORIFluPortRef* ipNode) = 0;
  virtual HRESULT GetNumberOfNode(int& oCount) = 0;
  /// New points for the caller, in the frame of the context (null: the part's).
  virtual HRESULT GetCoordinateofNode(ZORListPtrZORMathPoint& olPoints, ZORBaseUnknown* ipContext) = 0;
  // One value for each node, into an empty list.
  virtual HRESULT GetBendRadiusofNode(ZORRawColldouble& olRadii) = 0;
  virtual HRESULT GetBendAngleofNode(ZORRawColldouble& olAngles) = 0;
  virtual HRESULT GetArcLengthofNode(ZORRawColldouble& olArcLengths) = 0;
  /// The sweep of the route's geometry, with a reference for the caller; the output must be null.
  virtual HRESULT GetSweep(ZORBaseUnknown*& oSweep) = 0;
  /// How far the bend plane at each node is turned from that of the node before.
  virtual HRESULT GetRotationPlaneofNode(ZORRawColldouble& olAngles) = 0;
  /// The nodes as port references, into an empty list.
  virtual HRESULT GetRouteNodes(ZOROmxList<ZORIFluPortRef>& olNodes) = 0;
};

using ZORIFluRigidRouteReference_var = ZOROmxQIPtr<ZORIFluRigidRouteReference>;

/// The rigid route behind an occurrence of a pipe, duct or tray.
class ZOR_HOST_API ZORIFluRigidRouteOcc : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFluRigidRouteOcc);

  /// The reference's, from its application extension; E_FAIL, leaving the output, when there is none.
  virtual HRESULT GetRigidRouteReference(ZOROmxSR<ZORIFluRigidRouteReference>& osrReference) = 0;
};
