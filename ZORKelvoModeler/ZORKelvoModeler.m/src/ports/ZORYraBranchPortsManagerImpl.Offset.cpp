/*
 * Computes and maintains the lengths that place a branch on its header. GetD works from its
 * arguments and the header's attributes and changes nothing, while SetBranchOffsetLength and
 * UpdateBranchPointsOnCurve find the route geometry through the manager's helpers and write into
 * existing features. The writers do not roll back: an early return leaves in place what was
 * written before it.
 */
#include "ZORYraBranchPortsManagerImpl.h"

#include "ZORBranchOffset.h"
#include "ZORIGSMShapes.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomBranch.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"

namespace {

/// The connections of a branch to its header whose offset `GetD` knows.
namespace ZORBranchConnection {
inline constexpr int None = 0;
inline constexpr int SetIn = 1;      ///< the branch's outside meets the header's inside
inline constexpr int SetOn = 2;      ///< its inside meets the header's outside
inline constexpr int SetInAlike = 3; ///< computed as a set-in
inline constexpr int OnPipeWall = 4; ///< its axis meets the header's outside
} // namespace ZORBranchConnection

/// A real attribute of the header; a parameter without a value reads 0. E_FAIL when there is none.
HRESULT ReadHeaderAttribute(ZORIYraAttribute& ioHeader, const ZORUnicodeString& iuName, double& odValue)
{
  ZOR_TRACE_AS("ZORYraBranchPortsManagerImpl::GetD");
  ZOROmxSR<ZORIKpxParm> srValue;
  ZOR_RETURN_IF(FAILED(ioHeader.GetAttrValue(iuName, srValue)) || !srValue, E_FAIL);
  odValue = srValue->IsSet() ? srValue->AsReal() : 0.0;
  return S_OK;
}

} // namespace

HRESULT ZORYraBranchPortsManagerImpl::GetD(double& odOffset, ZORUnicodeString iuApplication, int iMode, double idAngle,
                                           double idDiameter, double idThickness, double idGap)
{
  odOffset = 0.0;
  const ZORBranchOffset branch{idAngle, idDiameter, idThickness, idGap};
  // The angle is tested before the mode, so an invalid angle fails even for None, which otherwise
  // gives 0 without needing a header.
  ZOR_RETURN_IF(!branch.HasValidAngle(), E_FAIL);
  if (iMode == ZORBranchConnection::None) return S_OK;
  ZOR_RETURN_IF(iMode < ZORBranchConnection::SetIn || iMode > ZORBranchConnection::OnPipeWall, E_FAIL);

  const auto srHeader = ZORApplExtensionOf<ZORIYraAttribute>(this, iuApplication);
  ZOR_RETURN_IF(!srHeader, E_FAIL);
  double diameter = 0.0;
  const bool bSetIn = iMode == ZORBranchConnection::SetIn || iMode == ZORBranchConnection::SetInAlike;
  ZOROmxSR<ZORIKpxParm> srDiameter;
  // A diameter parameter that exists without a value still counts as present: it reads 0 and does
  // not lead to the height.
  const bool bHasDiameter = SUCCEEDED(srHeader->GetAttrValue("V_OutsideDiameter", srDiameter)) && srDiameter;
  // A set-in branch falls back on V_Height when the header has no outside diameter, while the
  // other modes fail without one.
  ZOR_TRY(ReadHeaderAttribute(*srHeader, bSetIn && !bHasDiameter ? "V_Height" : "V_OutsideDiameter", diameter));

  if (bSetIn) {
    double thickness = 0.0;
    // The wall thickness is read for the set-in modes alone, because they reach the header's
    // inside; a header without this attribute can still serve the other two.
    ZOR_TRY(ReadHeaderAttribute(*srHeader, "V_WallThickness", thickness));
    return branch.GetD_SI(diameter, thickness, odOffset);
  }
  return iMode == ZORBranchConnection::SetOn ? branch.GetD_StO(diameter, odOffset)
                                             : branch.GetD_OPSWBC(diameter, odOffset);
}

// Finds the branch behind the port and picks its features by type: the line gets the length as its
// end, the origin as its distance on the curve, and other elements are left alone. The length is
// written as given, without the unit conversion that UpdateBranchPointsOnCurve applies, so the
// caller must pass it in the unit of the parameters.
HRESULT ZORYraBranchPortsManagerImpl::SetBranchOffsetLength(const ZORBaseUnknown* iPort, double idLength,
                                                            bool& ibThroughAttribute)
{
  ZOR_RETURN_IF(!iPort, E_INVALIDARG);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZOROmxSR<ZORIPrdObject> srProduct;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZOR_TRY(m_GetProduct(srProduct));
  ZORISpecObject_var spSet;
  ZORListValZORISpecObject_var lElements;
  ZOR_TRY(m_GetBranchOfPort(iPort, srRoute, srProduct, spSet, lElements));

  for (const ZORISpecObject_var& spElement : lElements) {
    ZOR_RETURN_IF(!spElement, E_FAIL);
    const std::string_view type = spElement->GetImpl()->IsA();
    if (type == ZORL3gBranchNames::Line) {
      const ZORIGSMLineAngle_var spLine(spElement);
      ZORIKpxParm_var spStart;
      ZORIKpxParm_var spEnd;
      ZOR_RETURN_IF(!ZORIGSMLine_var(spElement) || !spLine || FAILED(spLine->GetLengths(spStart, spEnd)) || !spStart ||
                        !spEnd,
                    E_FAIL);
      // The length first: a refused one leaves the line as it was.
      ZOR_RETURN_IF(FAILED(spEnd->Valuate(idLength)), E_FAIL);
      spStart->Valuate(0.0);
    } else if (type == ZORL3gBranchNames::Origin) {
      const ZORIGSMPointOnCurve_var spOrigin(spElement);
      ZORIKpxParm_var spLength;
      ZOR_RETURN_IF(!spOrigin || FAILED(spOrigin->GetLength(spLength)) || !spLength, E_FAIL);
      ZOR_RETURN_IF(FAILED(spLength->Valuate(idLength)), E_FAIL);
      // Without the flag the origin's own length is enough; with it the same parameter is also
      // written to the attribute on the branch's set.
      if (!ibThroughAttribute) continue;
      const ZORIYraAttribute_var spAttributes(spSet);
      ZOR_RETURN_IF(!spAttributes, E_FAIL);
      // A write that fails leaves what stands on the branch where it was: the caller must know.
      ZOR_TRY(spAttributes->SetAttrValue("Branch offset length", spLength));
    }
  }
  return S_OK;
}

// Repairs branch points whose reference point is no longer a node of the route, by hanging them on
// the node of the segment they stand on. Missing route data or a route without branch ports gives
// E_FAIL, but a single branch that cannot be worked out is skipped and the rest go on.
HRESULT ZORYraBranchPortsManagerImpl::UpdateBranchPointsOnCurve()
{
  const ZORIL3dRoute_var spRoute(this);
  ZORListValZORISpecObject_var lNodes;
  ZOR_RETURN_IF(!spRoute || FAILED(spRoute->ListNodes(lNodes)) || lNodes.IsEmpty(), E_FAIL);
  ZOROmxSR<ZORIL3gGeomRoute> srRoute;
  ZORISpecObject_var spCurve;
  ZOR_TRY(m_GetGeomRoute(srRoute));
  ZOR_RETURN_IF(FAILED(srRoute->GetCurve(spCurve)) || !spCurve, E_FAIL);

  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  ZOR_RETURN_IF(FAILED(GetPorts(lPorts, lLayoutPorts, lPoints)) || lLayoutPorts.IsEmpty(), E_FAIL);
  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  ZOR_RETURN_IF(FAILED(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices)) || !srServices, E_FAIL);

  const ZOROmxBaseSet nodes(lNodes);
  for (const ZORBaseUnknown_var& spLayoutPort : lLayoutPorts) {
    ZORMathPoint point;
    ZORISpecObject_var spPoint;
    if (!ZORIL3dPort_var(spLayoutPort) ||
        FAILED(GetBranchPointsOnCurve(srRoute, ZORISpecObject_var(spLayoutPort), point, spPoint)))
      continue;
    const ZORIGSMPointOnCurve_var spOnCurve(spPoint);
    ZORISpecObject_var spReference;
    // A point that still refers to a current node is left as it is; one whose reference cannot be
    // read is treated as lost.
    if (!spOnCurve || (SUCCEEDED(spOnCurve->GetReferencePoint(spReference)) && nodes.Contains(spReference))) continue;

    // The point still stands where its lost node put it: its segment gives the node to hang on.
    ZORMathPoint global;
    int segment = 0;
    double length = 0.0;
    ZORISpecObject_var spNode;
    ZORIKpxParm_var spLength;
    // The segment is looked up with the global point, whereas the length from the node is measured
    // with the local one, so both forms are needed.
    if (FAILED(ZORYraGeometryServices::ConvertLocalToGlobal(point, spRoute, global)) ||
        FAILED(spRoute->GetSegmentIndex(spRoute, global, segment)) || segment >= lNodes.Size() ||
        FAILED(srServices->GetLengthFromNode(spRoute, point, spCurve, segment, false, length)) ||
        FAILED(spRoute->GetNode(segment, spNode)) || !spNode || FAILED(spOnCurve->GetLength(spLength)) || !spLength)
      continue;
    // Nothing is written until the lookups above have succeeded. Node and length belong together,
    // since the length is measured from this very node.
    spOnCurve->SetReferencePoint(spNode);
    // The measured length is in millimetres and the parameter takes metres, so 1500 is written as
    // 1.5.
    spLength->Valuate(length / ZORMillimetresPerMetre);
  }
  return S_OK;
}
