#pragma once

#include "ZORMath.h"

class ZORIL3gGeomBranch;
class ZORIYraPort;

/// The ports that are placed along a rigid route for its branches.
class ZOR_HOST_API ZORIYraBranchPortsMgr : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIYraBranchPortsMgr);

  /// Three parallel lists, emptied first: the ports, their layout ports and their points on the route's curve.
  virtual HRESULT GetPorts(ZORListValZORBaseUnknown_var& olPorts, ZORListValZORBaseUnknown_var& olLayoutPorts,
                           ZORListValZORMathPoint& olPoints) = 0;

  // Publishing a branch: its geometry is made by the layout factory of the route's part, which is handed the
  // placement and the context unchanged, and it becomes a port of the application named after the wanted id, or
  // after the next free one when that is empty. The port must be null on entry.

  /// The branch leaves at a length along the curve from a node (see `ZORIL3gFactory::CreateBranch`).
  virtual HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext,
                                                           ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
                                                           ZORUnicodeString iPortId, const ZORBaseUnknown* ipNode,
                                                           int iSense, const ZORMathVector* ipDirection,
                                                           double idCurveOffset) = 0;
  /// The same, square to the route when asked.
  virtual HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext,
                                                           ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
                                                           ZORUnicodeString iPortId, const ZORBaseUnknown* ipNode,
                                                           int iSense, const ZORMathVector* ipDirection,
                                                           double idCurveOffset, bool ibSquare) = 0;
  /// The branch leaves where the bend at a node begins (before it) or ends (after it). Needs the nodes on both sides.
  virtual HRESULT PublishPipeBranchGeometryUnderPipeRepRef(const ZORBaseUnknown* ipContext,
                                                           ZOROmxSR<ZORIYraPort>& oPort, ZORUnicodeString iuApplication,
                                                           ZORUnicodeString iPortId, bool ibAfter,
                                                           const ZORMathVector* ipDirection, int iNode,
                                                           const double* ipdAngle, double idOffsetLength) = 0;
  /// The set of a branch port's geometry. E_FAIL for a port that is no branch port; the output must be null.
  virtual HRESULT GetPortGeometry(const ZORBaseUnknown* iPort, ZOROmxSR<ZORIL3gGeomBranch>& osrBranch) = 0;
  /// Deletes a branch port's geometry, then the port.
  virtual HRESULT RemovePort(const ZORBaseUnknown* iPort) = 0;
  /// "BranchPort." and one more than the highest number that a port's name carries; empty on failure.
  virtual HRESULT GetNewDefaultPortName(ZORUnicodeString& ouName) = 0;
  /// The usual offset length of a new branch, from the header's axis to its wall, for a mode of connection (0 to 4).
  /// The branch is given by its angle to the header (radians), its outside diameter, its wall thickness and the weld
  /// gap, in the unit of the header's attributes. E_FAIL and 0 when the branch cannot meet the header.
  virtual HRESULT GetD(double& odOffset, ZORUnicodeString iuApplication, int iMode, double idAngle, double idDiameter,
                       double idThickness, double idGap) = 0;
  /// Writes a branch's offset length (metres) into its line and axis origin and, when asked, through its attribute
  /// so that what stands on them follows. E_INVALIDARG for no port.
  virtual HRESULT SetBranchOffsetLength(const ZORBaseUnknown* iPort, double idLength, bool& ibThroughAttribute) = 0;
  /// Anchors again each branch point whose node the route lost, on the node that starts its segment.
  virtual HRESULT UpdateBranchPointsOnCurve() = 0;
};

using ZORIYraBranchPortsMgr_var = ZOROmxQIPtr<ZORIYraBranchPortsMgr>;
