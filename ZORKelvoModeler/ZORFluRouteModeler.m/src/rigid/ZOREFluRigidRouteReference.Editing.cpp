/*
 * Edits a rigid route: adds and removes points, sets bend radii, creates and lists branch ports
 * and finds the sweep. The methods work through this object's layout route interface and, where
 * they need geometry, the geometric route behind it. Node handles are first turned into 1-based
 * indices by m_GetNodeIndex, and lengths given as parameters pass through MillimetresOf.
 * CreateBranchPort settles the branch's place with ZORBranchPlacement before it asks the routing
 * algorithm for the port.
 */
#include "ZOREFluRigidRouteReference.h"

#include "ZORBranchPlacement.h"
#include "ZORIGSMShapes.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dPort.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraBranchPortsMgr.h"
#include "ZORIYraBranchRoutingAlgo.h"
#include "ZORIYraDisciplineObj.h"
#include "ZORIYraObject.h"
#include "ZORKpxValue.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraMathServices.h"

namespace {

constexpr double lengthTolerance = 0.001;

/// The value of a length given as a parameter, in millimetres; none for a parameter without value.
std::optional<double> MillimetresOf(const ZORIKpxParm* ipLength)
{
  if (!ipLength || !ipLength->IsSet()) return std::nullopt;
  // The parameter holds metres and the geometry works in millimetres: 0.15 becomes 150.
  return ipLength->AsReal() * ZORMillimetresPerMetre;
}

/// The geometric route of a layout route.
ZOROmxQIPtr<ZORIL3gGeomRoute> GeomRouteOf(const ZORIL3dRoute* ipRoute)
{
  // A null route, a failed call and geometry of another kind alike give an empty pointer, so
  // callers test just that.
  ZORBaseUnknown_var spGeometry;
  return ipRoute && SUCCEEDED(ipRoute->GetGeomRoute(spGeometry)) ? ZOROmxQIPtr<ZORIL3gGeomRoute>(spGeometry) : nullptr;
}

/// A route attribute as text; empty when the route has no value for it.
ZORUnicodeString TextOf(ZORIYraAttribute& ioAttributes, const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIKpxParm> srValue;
  return SUCCEEDED(ioAttributes.GetAttrValue(iuName, srValue)) && srValue && srValue->IsSet() ? srValue->AsString()
                                                                                              : ZORUnicodeString();
}

} // namespace

// Puts a point after the first iIndex nodes, so that 0 means before the first node and the node
// count means at the end.
HRESULT ZOREFluRigidRouteReference::AddPoint(const ZORIGSMPoint* ipPoint, int iIndex)
{
  if (!ipPoint) return E_INVALIDARG;
  const ZORIL3dRoute_var spRoute(this);
  const ZORISpecObject_var spPoint(ipPoint);
  int count = 0;
  if (!spRoute || !spPoint || FAILED(spRoute->GetNumberOfNodes(count)) || iIndex < 0 || iIndex > count) return E_FAIL;
  // The layout route counts from 1 and takes -1 for the end. With 4 nodes, index 0 becomes
  // position 1, index 3 becomes position 4, and index 4 becomes -1.
  return SUCCEEDED(spRoute->AddPoint(spPoint, iIndex == count ? -1 : iIndex + 1)) ? S_OK : E_FAIL;
}

// Here iIndex is the 1-based number of the node itself, unlike in AddPoint, where it counts the
// nodes that come before.
HRESULT ZOREFluRigidRouteReference::RemovePoint(int iIndex, const ZORIPLMNavOccurrence*)
{
  if (iIndex < 1) return E_INVALIDARG;
  const ZORIL3dRoute_var spRoute(this);
  if (!spRoute) return E_FAIL;
  int count = 0;
  if (FAILED(spRoute->GetNumberOfNodes(count)) || iIndex > count) return E_INVALIDARG;
  return SUCCEEDED(spRoute->RemovePoint(iIndex)) ? S_OK : E_FAIL;
}

// Turns a node handle into its 1-based place in the route. The handle must not be null: the
// callers test it first. On success oIndex lies between 1 and the node count; a port type other
// than start, end or interior node is refused.
HRESULT ZOREFluRigidRouteReference::m_GetNodeIndex(ZORIFluPortRef* ipNode, int& oIndex)
{
  oIndex = 0;
  ZORFluGeomPortTypeEnum type = ZORIFluPortRef::NoType;
  const ZORIL3dRoute_var spRoute(this);
  int count = 0;
  if (FAILED(ipNode->GetType(type))) return E_FAIL;
  if (type != ZORIFluPortRef::RouteStart && type != ZORIFluPortRef::RouteEnd && type != ZORIFluPortRef::InteriorNode)
    return E_INVALIDARG;
  if (!spRoute) return E_FAIL;
  if (FAILED(spRoute->GetNumberOfNodes(count))) return E_INVALIDARG;
  // The last node is the route's n-th, although as a port it reads the interior index 1 as the first does.
  if (type == ZORIFluPortRef::RouteStart) oIndex = 1;
  if (type == ZORIFluPortRef::RouteEnd) oIndex = count;
  if (type == ZORIFluPortRef::InteriorNode && FAILED(ipNode->GetIndexOfInteriorNode(oIndex))) return E_INVALIDARG;
  // This range check also covers an empty route, where a start node gives 1 against a count of 0,
  // and an interior index left over from a longer route.
  return oIndex >= 1 && oIndex <= count ? S_OK : E_INVALIDARG;
}

// Adds a point at a given distance from a node, along the alignment of the port that the node
// belongs to. The node must therefore be a port point with an axis and an alignment; a free node
// of the route gives E_FAIL.
HRESULT ZOREFluRigidRouteReference::AddDirectionalPoint(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipLength)
{
  if (!ipNode || !ipLength || ipLength->IsSet() == ZORKpx::False) return E_INVALIDARG;
  int node = 0;
  ZOR_TRY(m_GetNodeIndex(ipNode, node));
  const ZORIL3dRoute_var spRoute(this);
  int count = 0;
  if (!spRoute) return E_FAIL;
  if (FAILED(spRoute->GetNumberOfNodes(count))) return E_INVALIDARG;

  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRouteOf(spRoute);
  ZORISpecObject_var spPoint;
  if (!qiGeomRoute || FAILED(spRoute->GetNode(node, spPoint)) || !spPoint) return E_FAIL;
  const ZORIL3gGeomPortPoint_var spPortPoint(spPoint);
  ZOROmxSR<ZORISpecObject> srPortAxis;
  if (!spPortPoint || FAILED(spPortPoint->GetPortAxis(srPortAxis)) || !srPortAxis) return E_FAIL;
  const ZORIL3dPort_var spPort(srPortAxis);
  ZOROmxSR<ZORISpecObject> srAlignment;
  if (!spPort || FAILED(spPort->GetAlignment(srAlignment)) || !srAlignment) return E_FAIL;
  const bool bReversed = SUCCEEDED(spPort->IsAlignmentReversed());
  int code = ZORL3dPortKind::None;
  if (FAILED(spPort->GetPortType(code)) || code == ZORL3dPortKind::None) return E_INVALIDARG;

  // The place depends on the port kind. A hole keeps the node's own index but needs a node after
  // it, and a two-point hole goes one place earlier, so node 4 gives position 3. Another kind of
  // port on a route with a single node appends with -1. What is left below 2 is raised to 2: a
  // hole at node 1 gives position 2.
  int position = node;
  if (code == ZORL3dPortKind::Hole || code == ZORL3dPortKind::TwoPointHole) {
    ZORISpecObject_var spNext;
    if (FAILED(spRoute->GetNode(node + 1, spNext)) || !spNext) return E_FAIL;
    if (code == ZORL3dPortKind::TwoPointHole) position = node - 1;
  } else if (node == count && count <= 1) {
    position = -1;
  }
  // Before the first node the new point would become the route's start: it goes after the port's point instead.
  if (position != -1 && position < 2) position = 2;

  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  if (FAILED(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices)) || !srServices) return E_INVALIDARG;
  // The length was tested for a value on entry, so an empty result is not expected here; the test
  // guards the dereference below.
  const auto length = MillimetresOf(ipLength);
  if (!length) return E_FAIL;
  ZOROmxSR<ZORISpecObject> srNew;
  srServices->CreateDirectionalPoint(ZORISpecObject_var(qiGeomRoute), spPoint, srAlignment, *length, srNew, bReversed,
                                     1);
  // The new feature, not the result of the call, decides whether the point was made.
  if (!srNew) return E_FAIL;
  if (FAILED(spRoute->AddPoint(srNew, position))) return E_FAIL;
  ZORYraGeometryServices::SetVisibility(srNew, 0);
  return S_OK;
}

// Gives one node a bend radius of its own. A node that cannot be resolved gives E_INVALIDARG
// whatever the cause, while a radius parameter without value gives E_FAIL.
HRESULT ZOREFluRigidRouteReference::SetBendRadiusOfNode(ZORIFluPortRef* ipNode, const ZORIKpxParm* ipRadius)
{
  if (!ipNode || !ipRadius) return E_INVALIDARG;
  if (!ZORAnswers<ZORIL3dRoute>(this)) return E_FAIL;
  int node = 0;
  if (FAILED(m_GetNodeIndex(ipNode, node))) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRouteOf(ZORIL3dRoute_var(this));
  if (!qiGeomRoute) return E_FAIL;
  const auto radius = MillimetresOf(ipRadius);
  if (!radius) return E_FAIL;
  return qiGeomRoute->SetBendRadius(node, *radius);
}

// Takes back what SetBendRadiusOfNode set, after the same checks on the node and the route.
HRESULT ZOREFluRigidRouteReference::ResetToGlobalBendRadiusOfNode(ZORIFluPortRef* ipNode)
{
  if (!ipNode) return E_INVALIDARG;
  if (!ZORAnswers<ZORIL3dRoute>(this)) return E_FAIL;
  int node = 0;
  if (FAILED(m_GetNodeIndex(ipNode, node))) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRouteOf(ZORIL3dRoute_var(this));
  if (!qiGeomRoute) return E_FAIL;
  return qiGeomRoute->ResetBendRadius(node);
}

// Creates a branch port on a straight segment. oPort must be null on entry, and the direction must
// have a length. The curve offset places the branch along the segment, the branch offset goes to
// the algorithm as it is, and the optional lateral offset moves the branch across the face of a
// rigid duct. Arguments and geometry are checked before the algorithm is set up, so that a refused
// placement creates nothing.
HRESULT ZOREFluRigidRouteReference::CreateBranchPort(
    ZORIFluPortRef*& oPort, int iSegment, const ZORIKpxParm* iCurveOffsetLength, const ZORMathDirection& iDirection,
    const ZORIKpxParm* iBranchOffsetLength, const ZORIKpxParm* iLateralOffsetLength, const ZORUnicodeString& iuName)
{
  if (oPort || iSegment < 0 || !iCurveOffsetLength || !iBranchOffsetLength ||
      ZORYraMathServices::IsEqual(ZORMathVector(iDirection).Norm(), 0.0, lengthTolerance))
    return E_INVALIDARG;
  const auto curveOffset = MillimetresOf(iCurveOffsetLength);
  const auto branchOffset = MillimetresOf(iBranchOffsetLength);
  if (!curveOffset || !branchOffset) return E_FAIL;

  const ZORIL3dRoute_var spRoute(this);
  ZORMathPoint start;
  ZORMathPoint end;
  if (!spRoute || FAILED(spRoute->GetSegmentEnds(this, iSegment, start, end))) return E_FAIL;
  // For a segment from (0,0,0) to (1000,0,0), an offset of 400 and the direction (0,0,1), the base
  // point is (400,0,0) and the end point (400,0,200). An offset of 1200 would fail the check, as
  // would a direction along the segment.
  ZORBranchPlacement placement(start, end, *curveOffset, iDirection);
  ZOR_TRY(placement.Check());

  // A null lateral offset skips this block, so pipes and trays can have branches too; a given one
  // is refused for them even when its value is 0.
  if (iLateralOffsetLength) {
    const ZOROmxQIPtr<ZORIYraHvacObj> qiDuct(this);
    if (!qiDuct || !qiDuct->IsRigidDuct()) return E_FAIL;
    ZORMathVector section;
    spRoute->GetSegmentSectionVector(this, iSegment, section);
    const auto lateral = MillimetresOf(iLateralOffsetLength);
    if (!lateral) return E_FAIL;
    // In the example above, a section vector of (0,1,0) and a lateral offset of 50 move the base
    // point to (400,50,0). The end point is derived from the base, so it moves along and the
    // direction stays the same.
    ZOR_TRY(placement.ShiftSideways(section, *lateral));
  }

  ZORBaseUnknown_var spAlgorithm;
  ZORYraFluidicAlgoFactory::GetBranchRouteAlgorithm(spAlgorithm);
  const ZOROmxQIPtr<ZORIYraBranchRoutingAlgo> qiAlgorithm(spAlgorithm);
  if (!qiAlgorithm || !ZORAnswers<ZORIPLMNavReference>(this)) return E_FAIL;
  ZOROmxSR<ZORIPLMNavOccurrence> srOccurrence;
  ZOR_TRY(ZORPLMOccurrenceWrapper(ZORIPLMNavReference_var(this)).GetPLMNavOccurrenceObject(srOccurrence));
  if (!srOccurrence) return E_FAIL;
  // The algorithm works on an occurrence, so one is obtained for this reference and handed over
  // before the options are set and the port is created.
  ZOR_TRY(qiAlgorithm->Initialize(srOccurrence));
  const int sense = 1;
  const bool bSquare = false;
  const int update = 1;
  qiAlgorithm->SetOptions(sense, bSquare, update);

  ZORBaseUnknown_var spPort;
  ZOR_TRY(qiAlgorithm->CreateBranchPort(placement.GetEndPoint(), iSegment, placement.GetBasePoint(), *branchOffset,
                                        iuName, 0, spPort));

  const ZORIYraObject_var spObject(this);
  if (!spObject) return E_FAIL;
  ZORUnicodeString uApplication;
  ZOR_TRY(spObject->GetApplication(uApplication));
  ZOROmxSR<ZORIYraAttribute> srAttributes;
  ZOR_TRY(spObject->QueryApplExtension(uApplication, ZORIYraAttribute::ClassId(), srAttributes.VoidOut()));
  ZOROmxSR<ZORIKpxParm> srDiameter;
  srAttributes->GetAttrValue("V_OutsideDiameter", srDiameter);
  // A missing diameter is passed on as 0 and missing texts as empty, so that a route without these
  // values can still have branches.
  const double diameter = srDiameter && srDiameter->IsSet() ? srDiameter->AsReal() : 0.0;
  ZOR_TRY(qiAlgorithm->SetPortAttributes(spPort, TextOf(*srAttributes, "V_NominalSize"), diameter,
                                         TextOf(*srAttributes, "V_EndStyle")));

  ZOROmxSR<ZORIFluPortRef> srPort(ZORIFluPortRef_var(spPort).Get());
  if (!srPort) return E_FAIL;
  // Detach passes the reference to the caller, who has to release it.
  oPort = srPort.Detach();
  return S_OK;
}

// Goes back from a branch port's point to the point where the branch meets the route. The port's
// point lies on a line built from a reference point and an angle, and that reference point is the
// one wanted.
HRESULT ZOREFluRigidRouteReference::FindPtOnCurveForBranchPort(const ZORISpecObject* ipPoint,
                                                               ZORISpecObject_var& ospPoint) const
{
  if (!ipPoint) return E_INVALIDARG;
  const ZORIGSMPointOnCurve_var spOnLine(ipPoint);
  ZORISpecObject_var spLine;
  ZORISpecObject_var spReference;
  if (!spOnLine || FAILED(spOnLine->GetCurve(spLine))) return E_FAIL;
  const ZORIGSMLineAngle_var spAngle(spLine);
  if (!spAngle || FAILED(spAngle->GetReferencePoint(spReference)) || !spReference) return E_FAIL;
  ospPoint = spReference;
  return S_OK;
}

// Fills two lists in step: entry i of olPositions is the place on the route's curve of port i in
// olPorts. Both lists must be empty on entry, and one port that cannot be resolved fails the whole
// call.
HRESULT ZOREFluRigidRouteReference::ListBranchPorts(ZORListPtrZORIFluPortRef& olPorts, ZORRawColldouble& olPositions)
{
  if (!olPorts.IsEmpty() || !olPositions.IsEmpty()) return E_INVALIDARG;
  const ZORIL3dRoute_var spRoute(this);
  const ZOROmxQIPtr<ZORIYraBranchPortsMgr> qiManager(this);
  if (!spRoute || !qiManager) return E_FAIL;
  ZORListValZORBaseUnknown_var lPorts;
  ZORListValZORBaseUnknown_var lLayoutPorts;
  ZORListValZORMathPoint lPoints;
  // The three lists are read by one common index below, so unequal sizes are refused.
  if (FAILED(qiManager->GetPorts(lPorts, lLayoutPorts, lPoints)) || lPorts.Size() != lLayoutPorts.Size() ||
      lPorts.Size() != lPoints.Size())
    return E_FAIL;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRouteOf(spRoute);
  ZORISpecObject_var spCurve;
  if (!qiGeomRoute || FAILED(qiGeomRoute->GetCurve(spCurve)) || !spCurve) return E_FAIL;

  for (int i = 1; i <= lPorts.Size(); ++i) {
    const ZORIL3dPort_var spLayoutPort(lLayoutPorts[i]);
    ZOROmxSR<ZORISpecObject> srPoint;
    if (!lPorts[i] || !spLayoutPort || FAILED(spLayoutPort->GetPoint(srPoint))) return E_FAIL;
    ZORISpecObject_var spReference;
    ZORMathPoint reference;
    double position = 0.0;
    ZOR_TRY(FindPtOnCurveForBranchPort(srPoint, spReference));
    const ZORIFluPortRef_var spPort(lPorts[i]);
    if (FAILED(ZORYraGeometryServices::GetMathPoint(spReference, reference)) ||
        FAILED(ZORYraGeometryServices::GetPointPositionOnCurve(reference, spCurve, position)) || !spPort)
      return E_FAIL;
    // The list holds plain pointers, so Detach leaves a reference in it that the caller must
    // release.
    olPorts.Append(ZORIFluPortRef_var(spPort).Detach());
    olPositions.Append(position);
  }
  return S_OK;
}

// Looks for the sweep in the first child of the geometric route that is a sweep set. Handles
// passed in must be empty. The associated feature is looked up just when the caller asks for it.
HRESULT ZOREFluRigidRouteReference::m_GetSweep(ZORBaseUnknown* iGeomRoute, ZORISpecObject_var& ospSweep,
                                               ZORISpecObject_var* oAssociated)
{
  const ZORIDescendants_var spRoute(iGeomRoute);
  if (!spRoute || ospSweep || (oAssociated && *oAssociated)) return E_INVALIDARG;
  ZORISpecObject_var spSet;
  for (const ZORISpecObject_var& spChild : spRoute->GetDirectChildren(ZORISpecObject::ClassName()))
    if (SUCCEEDED(m_IsAKindOf(spChild, ZORL3gSweepNames::Set))) {
      spSet = spChild;
      break;
    }
  // A route without a sweep set is no error: the result is S_OK and ospSweep stays null, which
  // callers have to test.
  if (!spSet) return S_OK;

  const ZORIDescendants_var spSetChildren(spSet);
  if (!spSetChildren) return E_FAIL;
  const ZORListValZORISpecObject_var lSweeps = spSetChildren->GetDirectChildren("ZORIEngSweep");
  // With none or several sweeps in the set there is no telling which one is meant, so both cases
  // fail.
  if (lSweeps.Size() != 1) return E_FAIL;
  ZOROmxSR<ZORIL3gGeometricServices> srServices;
  bool bComplete = false;
  if (FAILED(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices)) ||
      FAILED(srServices->IsSweepComplete(lSweeps.First(), bComplete)) || !bComplete)
    return E_FAIL;
  if (oAssociated) {
    ZOROmxSR<ZORISpecObject> srAssociated;
    if (FAILED(srServices->GetAssociatedFeature(lSweeps.First(), srAssociated, true)) || !srAssociated) return E_FAIL;
    *oAssociated = srAssociated.Get();
  }
  // Set last, so that a sweep found incomplete or without its associated feature is not handed
  // out.
  ospSweep = lSweeps.First();
  return S_OK;
}

// Stricter than m_GetSweep: a route without a sweep fails here, and so does a sweep without an
// associated feature. The caller gets a reference to release.
HRESULT ZOREFluRigidRouteReference::GetSweep(ZORBaseUnknown*& oSweep)
{
  if (oSweep) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute = GeomRouteOf(ZORIL3dRoute_var(this));
  if (!qiGeomRoute) return E_FAIL;
  ZORISpecObject_var spSweep;
  ZORISpecObject_var spAssociated;
  if (FAILED(m_GetSweep(qiGeomRoute, spSweep, &spAssociated)) || !spSweep || !spAssociated) return E_FAIL;
  oSweep = ZORBaseUnknown_var(spSweep).Detach();
  return S_OK;
}
