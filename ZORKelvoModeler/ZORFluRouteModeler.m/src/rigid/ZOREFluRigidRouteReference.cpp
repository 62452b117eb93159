/*
 * Answers questions about a rigid route reference: its nodes, bends, rotation angles, end ports
 * and curve. Construction looks up the shape branch behind the reference and keeps it weakly for
 * the two methods that pass work to it. The geometric queries do not need that branch: they read
 * the layout route interface, collect node positions with GetCoordinateofNode and derive bends and
 * angles from them. Lists are filled from temporaries or emptied again when a property or angle
 * query fails part way.
 */
#include "ZOREFluRigidRouteReference.h"

#include "ZOREFluExtremityRef.h"
#include "ZORFluRigidLegacyEbmCredentials.h"
#include "ZORIEbmBranch.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIL3dRoute.h"
#include "ZORIPLMPort.h"
#include "ZORIRepresentation.h"
#include "ZORIYraObject.h"
#include "ZORIYraPorts.h"
#include "ZORKelvoModule.h"
#include "ZORRouteBends.h"
#include "ZORRouteRepresentation.h"
#include "ZORSwitches.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraMathServices.h"

#include <memory>

ZOR_IMPLEMENT_EXTENSION(ZOREFluRigidRouteReference, ZORIFluRigidRouteReference, DataExtension, "PCCMemQLMReference",
                        "PCCMemPipRigidPipe", "PCCMemPiping_Rigid_Pipe", "PCCMemHVACRigidDuct", "PCCMemHVAC_Rigid_Duct",
                        "PCCMemRwyTray", "PCCMemRaceway_Tray")
ZOR_ROW_BOA(ZOREFluRigidRouteReference, ZORIFluRigidRouteReference)

namespace {

constexpr int editMode = 3;
constexpr double sameTolerance = 0.001;
constexpr double alignedTolerance = 0.001;

/// Whether misuse of the reference is reported, decided once for the process.
bool IsLoadModeReported()
{
  static const bool bReported = omx_env().diagnostics.GetLengthInChar() > 0;
  return bReported;
}

/// Owns the points of a list until they are handed over.
struct OwnedPoints {
  ZORListPtrZORMathPoint list;
  ~OwnedPoints() { Free(); }
  void Free()
  {
    // The list holds bare pointers and RemoveAll drops just those, so the points are deleted
    // first.
    for (ZORMathPoint* pPoint : list) delete pPoint;
    list.RemoveAll();
  }
};

} // namespace

ZOREFluRigidRouteReference::ZOREFluRigidRouteReference()
{
  // The result is not tested: an object without a shape branch can still answer the geometric
  // queries, and the methods that need the branch test for it themselves.
  m_InitBranch();
}

ZOREFluRigidRouteReference::~ZOREFluRigidRouteReference() = default;

// ipReference is dereferenced without a test, so the caller must make sure that it is not null.
HRESULT ZOREFluRigidRouteReference::m_GetRepReference(const ZORIPLMNavReference* ipReference,
                                                      ZOROmxSR<ZORIPLMNavRepInstance>& osrInstance,
                                                      ZOROmxSR<ZORIPLMNavRepReference>& osrNavRepReference) const
{
  return ZORSoleRepresentation(*ipReference, osrInstance, osrNavRepReference);
}

ZOROmxSR<ZORIEbm3DShapeBranch> ZOREFluRigidRouteReference::m_Get3DShapeBranch() const
{
  // The object may not answer this interface itself; its base object is then asked instead.
  ZOROmxSR<ZORIPLMNavReference> srPLMNavRef(ZOROmxQIPtr<ZORIPLMNavReference>(this).Get());
  if (!srPLMNavRef)
    ZORYraExtServices::QueryBaseObject(GetImpl(), ZORIPLMNavReference::ClassId(), srPLMNavRef.VoidOut());
  ZOR_RETURN_IF(!srPLMNavRef, nullptr);

  ZOROmxSR<ZORIPLMNavRepInstance> srRepInstance;
  ZOROmxSR<ZORIPLMNavRepReference> srNavRepReference;
  const HRESULT hr = m_GetRepReference(srPLMNavRef, srRepInstance, srNavRepReference);
  // S_OK is compared exactly, so that another success code, such as S_FALSE, does not pass for a
  // representation found.
  ZOR_RETURN_IF((S_OK != hr) || !srNavRepReference, nullptr);
  const ZOROmxQIPtr<ZORIEbm3DShapeBranch> qiEbm3DShapeBranch(srNavRepReference);
  ZOR_RETURN_IF(!qiEbm3DShapeBranch, nullptr);
  return qiEbm3DShapeBranch.Get();
}

// Finds the first branch of the 3D shape and remembers it. S_FALSE means that a branch was already
// held and nothing was done. A failure leaves the object without a branch.
HRESULT ZOREFluRigidRouteReference::m_InitBranch()
{
  if (m_pBranchWR) return S_FALSE;
  const ZOROmxSR<ZORIEbm3DShapeBranch> srEbm3DShapeBranch = m_Get3DShapeBranch();
  ZOR_RETURN_IF(!srEbm3DShapeBranch, E_FAIL);

  const ZOROmxQIPtr<PLMIRepresentationLoadMode> qiPLMRepLoadMode(srEbm3DShapeBranch);
  ZOR_RETURN_IF(!qiPLMRepLoadMode, E_FAIL);
  int mode = 0;
  ZOR_TRY(qiPLMRepLoadMode->GetLoadMode(mode));
  // The representation is switched to edit mode before its branch set is asked for; if the switch
  // fails, no branch is taken.
  if (mode != editMode) {
    if (IsLoadModeReported()) ZORPrintf("[RigidRouteReference] Usage in other LoadedMode than EditMode\n");
    ZOR_TRY(qiPLMRepLoadMode->SetLoadMode(editMode));
  }

  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  HRESULT hr = srEbm3DShapeBranch->GetBranchSet(ZORFluRigidLegacyEbmCredentials::GetCredentials(), srBranchSet);
  ZOR_RETURN_IF(FAILED(hr) || !srBranchSet, E_FAIL);
  ZOROmxSR<ZORIEbmBranch> srBranch;
  hr = srBranchSet->GetFirstBranch(srBranch);
  ZOR_RETURN_IF(FAILED(hr) || !srBranch, E_FAIL);

  ZORBaseUnknown* qiUnk = srBranch->GetImpl();
  ZOR_RETURN_IF(!qiUnk, E_FAIL);
  // Held weakly, so this object does not keep the branch alive, and m_GetBranch gives null once
  // the branch has gone.
  m_pBranchWR = qiUnk;
  ZOR_RETURN_IF(!m_pBranchWR, E_FAIL);
  return S_OK;
}

ZOROmxSR<ZORIEbmBranch> ZOREFluRigidRouteReference::m_GetBranch() const
{
  return m_pBranchWR.As<ZORIEbmBranch>().Get();
}

HRESULT ZOREFluRigidRouteReference::InitializeLegacy()
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  return srBranch->InitializeLegacy();
}

// Hands the import to the shape branch. osrCurve must be empty on entry, and a missing branch
// gives E_UNEXPECTED rather than E_FAIL, so the two can be told apart.
HRESULT ZOREFluRigidRouteReference::MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipSource,
                                                            PLMIOmbVirtualObjectDescriptor* ipTarget,
                                                            ZOROmxSR<ZORBaseUnknown>& osrCurve)
{
  const PLMIOmbVirtualObjectDescriptor* ipVODSource = ipSource;
  const PLMIOmbVirtualObjectDescriptor* ipVODTarget = ipTarget;
  ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve = osrCurve;
  ZOR_RETURN_IF(!ipVODSource || !ipVODTarget || osrCbuExRefCurve, E_INVALIDARG);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  const HRESULT hr = srBranch->MechanicalImportOfCurve(ipSource, ipTarget, osrCurve);
  // A success code without a curve is turned into E_FAIL, so that callers can rely on the curve
  // after success.
  return osrCurve ? hr : E_FAIL;
}

// Asks for the canonic curve. The navigation reports success without a curve when the route's
// curve is flexible, so the curve has to be tested too.
HRESULT ZOREFluRigidRouteReference::GetGeomCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve)
{
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation(this);
  return qiNavigation ? qiNavigation->GetGeomRouteCanonicCurve(osrCurve) : E_FAIL;
}

HRESULT ZOREFluRigidRouteReference::GetNumberOfNode(int& oCount)
{
  oCount = 0;
  const ZORIL3dRoute_var spRoute(this);
  if (!spRoute) return E_INVALIDARG;
  return spRoute->GetNumberOfNodes(oCount);
}

// Gives the position of each node in route order, as new points that the caller must delete. The
// list has to be empty on entry and is left untouched on failure.
HRESULT ZOREFluRigidRouteReference::GetCoordinateofNode(ZORListPtrZORMathPoint& olPoints, ZORBaseUnknown* ipContext)
{
  const ZORIL3dRoute_var spRoute(this);
  if (!spRoute || !olPoints.IsEmpty()) return E_INVALIDARG;
  int count = 0;
  ZORListValZORISpecObject_var lNodes;
  if (FAILED(spRoute->GetNumberOfNodes(count)) || FAILED(spRoute->ListNodes(lNodes)) || lNodes.Size() != count)
    return E_FAIL;

  OwnedPoints points;
  for (const ZORISpecObject_var& spNode : lNodes) {
    // The unique pointer owns the point until the list takes it, so a node without a position
    // leaks nothing.
    auto pPoint = std::make_unique<ZORMathPoint>();
    if (!spNode || FAILED(ZORYraGeometryServices::GetMathPoint(spNode, *pPoint, ipContext))) return E_FAIL;
    points.list.Append(pPoint.release());
  }
  // After the swap the local list is the caller's empty one, so its destructor has nothing to
  // delete.
  std::swap(olPoints, points.list);
  return S_OK;
}

// This getter and the two after it ask the same method for one property each and leave the other
// lists null.
HRESULT ZOREFluRigidRouteReference::GetBendRadiusofNode(ZORRawColldouble& olRadii)
{
  if (!olRadii.IsEmpty()) return E_INVALIDARG;
  return m_GetListOfRouteProperties(&olRadii, nullptr, nullptr);
}

HRESULT ZOREFluRigidRouteReference::GetBendAngleofNode(ZORRawColldouble& olAngles)
{
  if (!olAngles.IsEmpty()) return E_INVALIDARG;
  return m_GetListOfRouteProperties(nullptr, &olAngles, nullptr);
}

HRESULT ZOREFluRigidRouteReference::GetArcLengthofNode(ZORRawColldouble& olArcLengths)
{
  if (!olArcLengths.IsEmpty()) return E_INVALIDARG;
  return m_GetListOfRouteProperties(nullptr, nullptr, &olArcLengths);
}

// Collects radii, angles and arc lengths for whichever lists are given; at least one is needed.
// The work runs in a lambda so that its many early returns meet in one place, where a failure
// empties the given lists.
HRESULT ZOREFluRigidRouteReference::m_GetListOfRouteProperties(ZORRawColldouble* radii, ZORRawColldouble* angles,
                                                               ZORRawColldouble* arcLengths)
{
  if (!radii && !angles && !arcLengths) return E_INVALIDARG;
  for (ZORRawColldouble* pList : {radii, angles, arcLengths})
    if (pList) pList->RemoveAll();

  const HRESULT hr = [&] {
    const ZORIL3dRoute_var spRoute(this);
    if (!spRoute) return E_FAIL;
    OwnedPoints points;
    int count = 0;
    if (FAILED(GetCoordinateofNode(points.list, nullptr)) || FAILED(GetNumberOfNode(count))) return E_FAIL;
    if (count < 1) return S_OK;
    double globalRadius = 0.0;
    if (FAILED(spRoute->GetGlobalBendRadius(globalRadius))) return E_FAIL;

    // A node that repeats the one before has no bend; the turn is taken between the nodes around it.
    ZORList<ZORRouteNode> lNodes;
    for (int i = 1; i <= count; ++i) {
      ZORRouteNode node{.position = *points.list[i], .bendRadius = globalRadius};
      // A failed call may have changed the radius, so the global one is set again. With a global
      // radius of 50 and four nodes of which just node 2 answers, with 80, the radii are 50, 80,
      // 50 and 50.
      if (FAILED(spRoute->GetBendRadius(i, node.bendRadius))) node.bendRadius = globalRadius;
      lNodes.Append(node);
    }
    if (angles || arcLengths) {
      ZORRawColldouble lAngles;
      ZORRawColldouble lArcLengths;
      // Both lists come from one calculation, so both are computed even when one is asked for, and
      // moved out after it succeeds.
      ZOR_TRY(ZORListBends(lNodes, lAngles, lArcLengths));
      if (angles) *angles = std::move(lAngles);
      if (arcLengths) *arcLengths = std::move(lArcLengths);
    }
    if (radii)
      for (const ZORRouteNode& node : lNodes) radii->Append(node.bendRadius);
    return S_OK;
  }();
  if (FAILED(hr))
    for (ZORRawColldouble* pList : {radii, angles, arcLengths})
      if (pList) pList->RemoveAll();
  return hr;
}

// Expresses points in a frame of the route's own: origin at the first node, first axis along the
// first segment, and the plane taken from the first three nodes. Fewer than two points give S_OK
// with olPoints unchanged, so callers must check its size.
HRESULT ZOREFluRigidRouteReference::m_GetListofLocalCordinate(const ZORListPtrZORMathPoint& ilPoints,
                                                              ZORListPtrZORMathPoint& olPoints)
{
  if (ilPoints.Size() < 2) return S_OK;
  const ZORIL3dRoute_var spRoute(this);
  ZORListValZORISpecObject_var lFeatures;
  if (!spRoute || FAILED(spRoute->ListNodes(lFeatures)) || lFeatures.Size() < 2) return E_FAIL;
  ZORMathPoint frame[3];
  for (int i = 0; i < std::min(3, lFeatures.Size()); ++i)
    ZOR_TRY(ZORYraGeometryServices::GetMathPoint(lFeatures[i + 1], frame[i]));

  const ZORMathVector u = frame[1] - frame[0];
  // For nodes (0,0,0), (100,0,0) and (100,50,0), u is (100,0,0) and the normal (0,0,5000). Their
  // product v then points along y, towards the third node.
  ZORMathVector normal = lFeatures.Size() >= 3 ? u ^ (frame[2] - frame[1]) : ZORMathVector();
  ZORBoolean bAlongZ = false;
  ZORYraMathServices::CheckIfVectorsAreParallel(u, {0, 0, 1}, bAlongZ, alignedTolerance);
  // Two nodes lay down no plane, so the normal is taken as z. A segment along z itself would make
  // the product with z vanish, so y is used there.
  if (lFeatures.Size() < 3) normal = bAlongZ ? ZORMathVector(0, 1, 0) : ZORMathVector(0, 0, 1);
  // Points that lay down no plane give no frame: the caller keeps the coordinates as they are.
  if (u.Norm() < ZORResolution || normal.Norm() < ZOREpsilon) return S_FALSE;
  const ZORMathVector v = normal ^ u;
  const ZORMathAxis local(frame[0], u, v, u ^ v);
  const ZORMathTransformation toLocal = ZORMathTransformation(local).Inverse();

  OwnedPoints points;
  // The new points are built in full before the old ones are deleted, and the swap then hands them
  // over.
  for (const ZORMathPoint* pPoint : ilPoints) points.list.Append(new ZORMathPoint(toLocal * *pPoint));
  for (ZORMathPoint* pPoint : olPoints) delete pPoint;
  olPoints.RemoveAll();
  std::swap(olPoints, points.list);
  return S_OK;
}

// Gives for each node the angle by which the bend plane turns there. The first and last nodes have
// no bend and get 0, so five nodes give 0, three computed angles and 0, and a single node gives
// one 0.
HRESULT ZOREFluRigidRouteReference::GetRotationPlaneofNode(ZORRawColldouble& olAngles)
{
  if (!olAngles.IsEmpty()) return E_INVALIDARG;
  if (!ZORAnswers<ZORIL3dRoute>(this)) return E_FAIL;
  OwnedPoints nodes;
  if (FAILED(GetCoordinateofNode(nodes.list, nullptr))) return E_FAIL;
  const int count = nodes.list.Size();
  if (count < 1) return S_OK;

  OwnedPoints local;
  // S_FALSE also counts as success here but comes with an empty list, so the size is compared as
  // well. Without a local frame the original coordinates are used.
  if (SUCCEEDED(m_GetListofLocalCordinate(nodes.list, local.list)) && local.list.Size() == count)
    std::swap(nodes.list, local.list);

  const HRESULT hr = [&] {
    olAngles.Append(0.0);
    for (int i = 2; i < count; ++i) {
      const ZORListPtrZORMathPoint& p = nodes.list;
      double beta = 0.0;
      ZORMathVector previousNormal;
      ZORMathVector normal;
      // The second node has no segment before its incoming one, so null is passed in place of the
      // earlier node.
      ZOR_TRY(ZORYraGeometryServices::CalculateBetaAngle(*p[i], *p[i - 1], *p[i + 1], beta, i > 2 ? p[i - 2] : nullptr,
                                                         previousNormal, normal));
      // Normals of one plane have only noise for an axis, which must not choose the sign.
      const ZORMathVector axis = previousNormal ^ normal;
      const double angle = (*p[i] - *p[i - 1]).GetAngleTo(axis);
      // An axis that points against the incoming segment marks a turn the other way. With the
      // segment along +x, normals z and then y give the axis -x, an angle of pi and a negated
      // beta; z and then -y give +x and beta is kept.
      if (axis.Norm() > ZOREpsilon && angle > ZORPI - alignedTolerance && angle < ZORPI + alignedTolerance)
        beta = -beta;
      olAngles.Append(beta);
    }
    if (count > 1) olAngles.Append(0.0);
    return S_OK;
  }();
  if (FAILED(hr)) olAngles.RemoveAll();
  return hr;
}

// Finds the two extremity ports by their published names, so the order in which they are listed
// does not matter. Both outputs must be null on entry and are set together or not at all; the
// caller releases them.
HRESULT ZOREFluRigidRouteReference::GetEndPorts(ZORIFluPortRef*& oPort1, ZORIFluPortRef*& oPort2)
{
  if (oPort1 || oPort2) return E_INVALIDARG;
  const ZORIYraObject_var spObject(this);
  ZORUnicodeString uApplication;
  if (!ZORAnswers<ZORIL3dRoute>(this) || !spObject || FAILED(spObject->GetApplication(uApplication)) ||
      uApplication.IsEmpty())
    return E_FAIL;
  const ZOROmxQIPtr<ZORIYraPorts> qiPorts(this);
  ZORListValZORBaseUnknown_var lPorts;
  if (!qiPorts || FAILED(qiPorts->ListPortsByKind(uApplication, ZORPortCategory::Extremity, lPorts, nullptr)) ||
      lPorts.IsEmpty() || lPorts.Size() > 2)
    return E_FAIL;

  ZOROmxSR<ZORIFluPortRef> srPorts[2];
  for (const ZORBaseUnknown_var& spPort : lPorts) {
    const ZOROmxQIPtr<PLMIPublication> qiPublication(spPort);
    ZORUnicodeString uName;
    if (!qiPublication || FAILED(qiPublication->GetName(uName)) || uName.IsEmpty()) return E_FAIL;
    // A port with another name is skipped rather than refused, but the check after the loop still
    // needs both ends.
    const int end = uName == "ExtremityPort1" ? 0 : uName == "ExtremityPort2" ? 1 : -1;
    if (end < 0) continue;
    srPorts[end] = ZOROmxQIPtr<ZORIFluPortRef>(qiPublication).Get();
    if (!srPorts[end]) return E_FAIL;
  }
  if (!srPorts[0] || !srPorts[1]) return E_FAIL;
  oPort1 = srPorts[0].Detach();
  oPort2 = srPorts[1].Detach();
  return S_OK;
}

// The answer is the result code: S_OK for yes and E_FAIL for no, so callers use SUCCEEDED as the
// test. A null feature gives E_INVALIDARG, which reads as no.
HRESULT ZOREFluRigidRouteReference::m_IsAKindOf(const ZORISpecObject_var& ispFeature, const char* iType)
{
  if (!ispFeature) return E_INVALIDARG;
  return ispFeature->GetImpl()->IsAKindOf(iType) ? S_OK : E_FAIL;
}

// Lists the route's nodes as port handles in route order. The list must be empty on entry.
HRESULT ZOREFluRigidRouteReference::GetRouteNodes(ZOROmxList<ZORIFluPortRef>& olNodes)
{
  const ZORIL3dRoute_var spRoute(this);
  if (!olNodes.IsEmpty() || !spRoute) return E_INVALIDARG;
  int count = 0;
  if (FAILED(spRoute->GetNumberOfNodes(count))) return E_FAIL;

  if (count < 2) {
    // A route too short to have ends of its own is known by its end ports.
    ZORIFluPortRef* pFirst = nullptr;
    ZORIFluPortRef* pSecond = nullptr;
    if (FAILED(GetEndPorts(pFirst, pSecond))) return E_FAIL;
    // GetEndPorts returned references that belong to this method; adopting them passes that
    // ownership on without counting again.
    olNodes.Append(ZORAdopt(pFirst));
    olNodes.Append(ZORAdopt(pSecond));
    return S_OK;
  }
  ZORListValZORISpecObject_var lNodes;
  if (FAILED(spRoute->ListNodes(lNodes)) || lNodes.Size() != count) return E_FAIL;
  for (int i = 1; i <= count; ++i) {
    if (!lNodes[i]) return E_FAIL;
    const auto srNode = ZORNew<ZOREFluExtremityRef>();
    // The end nodes are set from their features and the interior ones by their index, which is the
    // index that m_GetNodeIndex later reads back from an interior node.
    const HRESULT hr = i == 1 || i == count ? srNode->Set(this, lNodes[i].Get()) : srNode->Set(this, i);
    if (FAILED(hr)) return E_FAIL;
    olNodes.Append(srNode.Get());
  }
  return S_OK;
}
