/*
 * Stores which objects a flexible curve has to avoid and turns them into geometry for two
 * consumers. The obstacles live in one relation of the curve, written by SetObstacles, emptied by
 * CleanData and read back through GetObstacles. GetCollisionData makes triangles and placements in
 * metres for a collision solver; GetObstaclesData makes polyhedral bodies and placements that
 * ComputeObstacleFreePath can plan around. Both express an obstacle relative to the pipe, by
 * inverting the pipe's placement and multiplying it by the obstacle's below the same root. Without
 * obstacles both return S_FALSE, which isn't a failure.
 */
#include "ZOREFluBNXObstacles.h"

#include "ZORBody.h"
#include "ZORIAlias.h"
#include "ZORIFluCoreAttribute.h"
#include "ZORIFluCoreObject.h"
#include "ZORIL3gSections.h"
#include "ZORIPrdObject.h"
#include "ZORIRepresentation.h"
#include "ZORISpecObject.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"
#include "ZORPolyhedra.h"
#include "ZORTrace.h"
#include "ZORVisualization.h"
#include "ZORWire.h"
#include "ZORYraProdServices.h"

#include <cmath>

// The class extends the curve object, so the queries on this in the methods below ask the curve
// itself for its other interfaces.
ZOR_IMPLEMENT_EXTENSION(ZOREFluBNXObstacles, ZORIFluBNXObstacles, DataExtension, "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREFluBNXObstacles, ZORIFluBNXObstacles)

namespace {

/// The curve's relation to its obstacles, spelt as it is stored.
constexpr const char* obstacleRelation = "FluRelation_BNXOsbtacles";
/// The section radius when the curve's route has no round section, millimetres as a measured one.
constexpr double defaultSectionRadius = 15.0;
/// The planner keeps this much more than the radius away from obstacles.
constexpr double clearanceFactor = 1.1;
/// Smaller components of a normal or a rotation, and smaller coordinates, count as 0.
constexpr double negligible = 1e-9;
// A result of -1e-12 left by rounding becomes a plain 0.0, and so does a negative zero.
double Clean(double idValue)
{
  return std::abs(idValue) < negligible ? 0.0 : idValue;
}

ZORUnicodeString AliasOf(const ZORBaseUnknown* ipObject)
{
  const ZOROmxQIPtr<ZORIAlias> qiAlias(ipObject);
  return qiAlias ? qiAlias->GetAlias() : ZORUnicodeString();
}

/// The product of the positions of the objects that can be placed, the first outermost.
HRESULT PlacementAlong(const ZORListValZORBaseUnknown_var& ilPath, int iCount, ZORMathTransformation& oPlacement)
{
  ZOR_TRACE_AS("ZOREFluBNXObstacles::GetObstaclesData");
  oPlacement = ZORMathTransformation();
  for (int position = 1; position <= iCount; ++position) {
    const ZOROmxQIPtr<ZORIMovable> qiMov(ilPath[position]);
    // An object without a position ends the product with a failure here, whereas the walks for the
    // collision data skip such objects.
    ZOR_RETURN_IF(!qiMov, E_FAIL);
    oPlacement = oPlacement * qiMov->GetPosition();
  }
  return S_OK;
}

} // namespace

ZOREFluBNXObstacles::ZOREFluBNXObstacles() = default;
ZOREFluBNXObstacles::~ZOREFluBNXObstacles() = default;

// The obstacle relation.

HRESULT ZOREFluBNXObstacles::SetObstacles(const ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilObstacles)
{
  // An empty list is refused; emptying the relation is CleanData's part.
  ZOR_RETURN_IF(0 >= ilObstacles.Size(), E_INVALIDARG);
  // Every entry is looked at before the relation is emptied, so that a null one leaves it as it was.
  for (const auto& srObjInCtxt : ilObstacles) ZOR_RETURN_IF(!srObjInCtxt, E_FAIL);
  const ZOROmxQIPtr<ZORIFluCoreAttribute> qiFluCoreAttr(this);
  ZOR_RETURN_IF(!qiFluCoreAttr, E_FAIL);
  HRESULT hr = qiFluCoreAttr->UnsetAttribute(obstacleRelation);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // Positions count from 1 in the relation as in the list, so the obstacles are stored in the
  // caller's order.
  for (int position = 1; position <= ilObstacles.Size(); ++position) {
    hr = qiFluCoreAttr->AddExternalFeatureToList(obstacleRelation, position, ilObstacles[position]);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }

  const ZOROmxQIPtr<ZORISpecObject> qiSpecObj(this);
  ZOR_RETURN_IF(!qiSpecObj, E_FAIL);
  // The curve was computed for the former obstacles, so it is marked as out of date. What
  // IsUpToDate answers below is printed and has no effect on the result.
  qiSpecObj->SetUpToDate(false);
  const ZOROmxQIPtr<ZORIFluCoreObject> qiFluCoreObj(this);
  ZOR_RETURN_IF(!qiFluCoreObj, E_FAIL);
  hr = qiFluCoreObj->IsUpToDate();
  if (hr == S_OK) ZORPrintf("Curve UpToDate\n");
  if (hr == S_FALSE) ZORPrintf("Curve not UpToDate\n");
  return S_OK;
}

HRESULT ZOREFluBNXObstacles::GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olObstacles)
{
  // The caller passes an empty list; one that already has entries is refused, so old and new
  // obstacles can't mix.
  ZOR_RETURN_IF(0 < olObstacles.Size(), E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluCoreAttribute> qiFluCoreAttr(this);
  ZOR_RETURN_IF(!qiFluCoreAttr, E_UNEXPECTED);
  return qiFluCoreAttr->GetExternalFeatureList(obstacleRelation, olObstacles);
}

HRESULT ZOREFluBNXObstacles::CleanData()
{
  const ZOROmxQIPtr<ZORIFluCoreAttribute> qiFluCoreAttr(this);
  ZOR_RETURN_IF(!qiFluCoreAttr, E_FAIL);
  const HRESULT hr = qiFluCoreAttr->UnsetAttribute(obstacleRelation);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  const ZOROmxQIPtr<ZORISpecObject> qiSpecObj(this);
  ZOR_RETURN_IF(!qiSpecObj, E_FAIL);
  qiSpecObj->SetUpToDate(false);
  return S_OK;
}

// The radius comes from the round section of the curve's father. On E_FAIL odRadius still holds
// the default, so a caller may go on with it.
HRESULT ZOREFluBNXObstacles::GetSectionRadius(double& odRadius)
{
  odRadius = defaultSectionRadius;
  const ZOROmxQIPtr<ZORISpecObject> qiCurve(this);
  if (!qiCurve) return E_FAIL;
  const ZOROmxQIPtr<ZORIL3gRoundSection> qiSection(qiCurve->GetFather());
  double diameter = 0.0; // metres
  if (!qiSection || FAILED(qiSection->GetOutsideDiameter(diameter))) return E_FAIL;
  // A diameter of 0.02 metres is 20 millimetres and gives a radius of 10.
  odRadius = diameter * 1000.0 * 0.5;
  return S_OK;
}

// Collision data.

HRESULT ZOREFluBNXObstacles::GetCollisionData(ZORBNXCollisionData*& opObstaclesData)
{
  // The pointer has to be null on entry: it is overwritten below, and on a failure what it points
  // to is deleted.
  ZOR_RETURN_IF(opObstaclesData, E_INVALIDARG);
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  HRESULT hr = GetObstacles(lObstacles);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (lObstacles.IsEmpty()) return S_FALSE;

  // What is made here is freed here unless it all reaches the caller.
  ZORBNXLocationDataPointer pLocationData = nullptr;
  ZORBNXTesselationData* pTesselationData = nullptr;
  // The destructor runs on each return below. While location is still held, it deletes the
  // collision data and sets the caller's pointer back to null, and the two members then free their
  // parts. Once location has been released, nothing is undone. It is also null when its own
  // creation failed, but then no collision data have been made yet.
  struct Unfinished {
    ZORBNXCollisionData*& opData;
    std::unique_ptr<ZORBNXLocationData> location;
    std::unique_ptr<ZORBNXTesselationData> tessellation;
    ~Unfinished()
    {
      if (!location) return;
      delete opData;
      opData = nullptr;
    }
  } unfinished{opObstaclesData, nullptr, nullptr};
  hr = ZORBNXCollisionDataServices::CreateObstacleLocationDataStructure(lObstacles.Size(), pLocationData);
  // Taken over before hr is looked at, so that a structure handed out by a failing call is freed
  // too.
  unfinished.location.reset(pLocationData);
  if (SUCCEEDED(hr))
    hr = ZORBNXCollisionDataServices::CreateObstacleTesselationDataStructure(lObstacles.Size(), pTesselationData);
  unfinished.tessellation.reset(pTesselationData);
  if (SUCCEEDED(hr)) hr = ZORBNXCollisionDataServices::CreateCollisionDataStructure(opObstaclesData);
  ZOR_RETURN_IF(FAILED(hr) || !pLocationData || !pTesselationData || !opObstaclesData, E_FAIL);

  for (int index = 0; index < lObstacles.Size(); ++index) {
    // The list counts from 1, the indices in the solver's data from 0.
    PLMIOmbVirtualObjectDescriptor* pObstacle = lObstacles[index + 1];
    ZOR_RETURN_IF_TEXT(!pObstacle, "!&objVOD", E_FAIL);
    hr = m_AddLocalisationAndTesselationData(pObstacle, index, pLocationData, pTesselationData);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  hr = ZORBNXCollisionDataServices::SetCollisionData(opObstaclesData, pLocationData, pTesselationData);
  if (FAILED(hr)) return hr;
  // The collision data own both parts now.
  (void)unfinished.location.release();
  (void)unfinished.tessellation.release();
  return hr;
}

// Adds one obstacle under iIndex in two parts: its triangles as the shown form gives them, and
// separately its placement relative to the pipe. The triangles aren't moved here, so the solver
// needs the placement to put them where they belong.
HRESULT ZOREFluBNXObstacles::m_AddLocalisationAndTesselationData(PLMIOmbVirtualObjectDescriptor* ipVODObstacle,
                                                                 int iIndex, ZORBNXLocationDataPointer ipLocation,
                                                                 ZORBNXTesselationData* ipTesselation)
{
  ZOR_RETURN_IF(!ipVODObstacle, E_INVALIDARG);
  ZORListValZORBaseUnknown_var lPath;
  HRESULT hr = ipVODObstacle->GetPath(lPath);
  const int iSize = lPath.Size();
  ZOR_RETURN_IF(FAILED(hr) || 0 == iSize, E_INVALIDARG);

  // The obstacle's placement below the root, outermost first; an object without an alias is placed all the same.
  ZORPrintf("Path of Instances: ");
  // Multiplying on the right keeps the outermost position first: a path of A, B, C gives A * B *
  // C. Objects without a position are skipped.
  ZORMathTransformation obstaclePlacement;
  for (const auto& spObject : lPath) {
    if (ZOROmxQIPtr<ZORIAlias>(spObject)) ZORPrintf("%s |", AliasOf(spObject).ConvertToChar());
    if (const ZOROmxQIPtr<ZORIMovable> qiMovable(spObject); qiMovable)
      obstaclePlacement = obstaclePlacement * qiMovable->GetPosition();
  }
  ZORPrintf("\n");
  ZORPrintf("Path of Instances: ");
  for (const auto& spObject : lPath)
    if (ZOROmxQIPtr<ZORIAlias>(spObject)) ZORPrintf("%s |", AliasOf(spObject).ConvertToChar());
  ZORPrintf("\n");

  const ZORBaseUnknown_var srTarget = lPath.Last();
  ZOR_RETURN_IF(!srTarget, E_FAIL);
  ZOROmxSR<ZORIPLMNavReference> srRootRef;
  // The same root goes to m_GetPipePlacement below. Both placements have to start from one frame,
  // or combining them would mean nothing.
  hr = ipVODObstacle->GetRootReference(srRootRef);
  ZOR_RETURN_IF(FAILED(hr) || !srRootRef, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIAlias> qiRootAlias(srRootRef);
  ZOR_RETURN_IF(!qiRootAlias, E_FAIL);
  ZORPrintf("Root: %s\n", qiRootAlias->GetAlias().ConvertToChar());
  ZORPrintf("Root is %s, impl is %s\n", srRootRef->IsA(), srRootRef->GetImpl()->IsA());
  ZORPrintf("Target is %s, impl is %s\n", srTarget->IsA(), srTarget->GetImpl()->IsA());

  ZOROmxSR<ZORIPLMOccurrenceServices> srOccServices;
  hr = ZORGetOccurrenceServices(srOccServices);
  ZOR_RETURN_IF(FAILED(hr) || !srOccServices, E_INVALIDARG);
  ZOROmxSR<ZORIPLMNavOccurrence> spOcc;
  hr = srOccServices->GetOccurrence(srTarget, srRootRef, spOcc);
  ZOR_RETURN_IF(FAILED(hr) || !spOcc, E_INVALIDARG);
  ZORPrintf("Occurrence is %s, impl is %s\n", spOcc->IsA(), spOcc->GetImpl()->IsA());
  if (ZOROmxQIPtr<ZORIAlias>(spOcc)) ZORPrintf("Occurrence: %s\n", AliasOf(spOcc).ConvertToChar());

  const ZOROmxQIPtr<ZORI3DGeoVisu> qi3DGeoVisu(spOcc);
  ZOR_RETURN_IF(!qi3DGeoVisu, E_FAIL);
  ZOROmxSR<ZOR3DRep> srRep;
  qi3DGeoVisu->GetRep(srRep);
  ZOR_RETURN_IF(!srRep, E_FAIL);
  const ZOROmxQIPtr<IVisSGNode> srSGNode(srRep);
  ZOR_RETURN_IF(!srSGNode, E_FAIL);

  Triangles triangles;
  hr = m_GetTriangles(srSGNode, triangles);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // Both sizes are read before the index list is moved away. They count single numbers: one
  // triangle has 3 indices and 9 coordinates, which the call below divides into 1 triangle and 3
  // nodes.
  const int iSizeTabFace = static_cast<int>(triangles.indices.size());
  const int iSizeTabNode = static_cast<int>(triangles.nodes.size());
  ZOR_RETURN_IF(0 == iSizeTabFace || 0 == iSizeTabNode, E_FAIL);
  std::vector<double> normals, nodes;
  for (const double component : triangles.normals) normals.push_back(Clean(component));
  // Cleaned before the division, so that the limit applies to millimetres.
  for (const double coordinate : triangles.nodes) nodes.push_back(Clean(coordinate) / ZORMillimetresPerMetre);
  hr = ZORBNXCollisionDataServices::AddObstacleTesselationData(iIndex, iSizeTabNode / 3, iSizeTabFace / 3,
                                                               std::move(triangles.indices), std::move(normals),
                                                               std::move(nodes), ipTesselation);
  ZOR_RETURN_IF(FAILED(hr), hr);

  ZORMathTransformation pipePlacement;
  hr = m_GetPipePlacement(srRootRef, true, pipePlacement);
  if (FAILED(hr)) return hr;

  std::array<double, 12> c{};
  // Undoing the pipe's placement brings the obstacle into the pipe's frame. Without rotations, a
  // pipe at x = 100 and an obstacle at x = 250 leave 150, passed on as 0.15 metres.
  hr = ZORGetCoefficients(pipePlacement.Inverse() * obstaclePlacement, c);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // Transposes the nine coefficients: c[1] goes to index 3 and c[3] to index 1.
  std::array<double, 9> rotation{c[0], c[3], c[6], c[1], c[4], c[7], c[2], c[5], c[8]};
  for (double& component : rotation) component = Clean(component);
  // Each group of three is brought to length 1, so a scale in the placement doesn't reach the
  // solver: (2, 0, 0) becomes (1, 0, 0). A group of zeros is left alone, as dividing by its norm
  // would give NaN.
  for (int axis = 0; axis < 3; ++axis) {
    const ZORMathVector direction(rotation[3 * axis], rotation[3 * axis + 1], rotation[3 * axis + 2]);
    const double norm = direction.Norm();
    if (norm > 0.0)
      for (int k = 0; k < 3; ++k) rotation[3 * axis + k] /= norm;
  }
  const std::array<double, 3> translation{c[9] / ZORMillimetresPerMetre, c[10] / ZORMillimetresPerMetre,
                                          c[11] / ZORMillimetresPerMetre};
  hr = ZORBNXCollisionDataServices::AddObstacleLocationData(iIndex, translation, rotation, ipLocation);
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

// Climbs from the curve to the product that holds it, by way of its component, the representation
// reference, the first instance and that instance's father. The father's occurrence below ipRoot
// then gives the path whose positions are multiplied. ibPrint changes the printout and not the
// result.
HRESULT ZOREFluBNXObstacles::m_GetPipePlacement(const ZORBaseUnknown* ipRoot, bool ibPrint,
                                                ZORMathTransformation& oPlacement)
{
  ZOR_TRACE_AS("ZOREFluBNXObstacles::m_AddLocalisationAndTesselationData");
  ZOROmxSR<ZORIPLMComponentServices> srPLMCompoServices;
  HRESULT hr = ZORInstantiateComponent("ZORPLMComponentServicesImpl", srPLMCompoServices);
  ZOR_RETURN_IF(FAILED(hr) || !srPLMCompoServices, E_UNEXPECTED);
  const ZORBaseUnknown_var qiObjUnk(GetImpl());
  ZOR_RETURN_IF(!qiObjUnk, E_UNEXPECTED);
  ZORBaseUnknown_var hPLMCompo;
  hr = srPLMCompoServices->GetPLMComponentOf(qiObjUnk, hPLMCompo);
  ZOR_RETURN_IF(FAILED(hr) || ((static_cast<ZORBaseUnknown*>(nullptr)) == hPLMCompo), E_FAIL);
  const ZOROmxQIPtr<ZORIPsiRepresentationReference> qiPsiRepRef(hPLMCompo);
  ZOR_RETURN_IF(!qiPsiRepRef, E_FAIL);
  ZOROmxList<ZORIPrdRepInstance> lInstances;
  if (FAILED(qiPsiRepRef->ListInstances(lInstances)) || lInstances.IsEmpty()) return E_FAIL;
  // When the representation has several instances, the first one decides the placement.
  const ZOROmxQIPtr<ZORIPrdObject> qiInstance(lInstances.First());
  if (!qiInstance) return E_FAIL;
  const ZORBaseUnknown_var srFatherPrdUnk = qiInstance->GetFather();
  ZOR_RETURN_IF(FAILED(hr) || !srFatherPrdUnk, E_FAIL);

  ZOROmxSR<ZORIPLMOccurrenceServices> srOccServices;
  hr = ZORGetOccurrenceServices(srOccServices);
  ZOR_RETURN_IF(FAILED(hr) || !srOccServices, E_INVALIDARG);
  ZOROmxSR<ZORIPLMNavOccurrence> spBranchOcc;
  hr = srOccServices->GetOccurrence(srFatherPrdUnk, ipRoot, spBranchOcc);
  ZOR_RETURN_IF(FAILED(hr) || !spBranchOcc, E_INVALIDARG);
  ZORListValZORBaseUnknown_var lPath;
  hr = srOccServices->GetPath(spBranchOcc, lPath);
  const int iSizePofI = lPath.Size();
  ZOR_RETURN_IF(FAILED(hr) || 0 == iSizePofI, E_INVALIDARG);

  oPlacement = ZORMathTransformation();
  // Goes from the innermost object outwards and multiplies on the left, which gives the same
  // product as going inwards and multiplying on the right.
  for (int position = iSizePofI; position >= 1; --position) {
    const ZOROmxQIPtr<ZORIMovable> qiMovable(lPath[position]);
    if (!qiMovable) continue;
    if (ibPrint) ZORPrintf("Alias: %s\n", AliasOf(lPath[position]).ConvertToChar());
    oPlacement = qiMovable->GetPosition() * oPlacement;
  }
  return S_OK;
}

// Collects the triangles of a whole subtree, adding to what ioTriangles already holds. A node that
// can iterate over primitives is a leaf and its children aren't visited; any other node is
// descended into.
HRESULT ZOREFluBNXObstacles::m_GetTriangles(const IVisSGNode* ipSGNode, Triangles& ioTriangles)
{
  ZOR_RETURN_IF(!ipSGNode, E_INVALIDARG);
  if (const ZOROmxQIPtr<IVisSG3DPrimitiveIterator> qiLeaf(ipSGNode); qiLeaf) {
    for (int primitive = 0; primitive < qiLeaf->GetPrimitiveCount(); ++primitive) {
      ZOROmxSR<ZORBaseUnknown> srPrimitive;
      // A primitive or an element that can't be read ends its loop without an error, and the
      // triangles gathered so far are kept.
      if (FAILED(qiLeaf->GetPrimitive(primitive, srPrimitive))) break;
      const ZOROmxQIPtr<IVisSG3DFace> qiFace(srPrimitive);
      if (!qiFace) continue;
      for (int element = 0; element < qiFace->GetElementCount(); ++element) {
        ZORVisFaceElement face;
        if (FAILED(qiFace->GetElement(element, face))) break;
        // The steps below count on three vertices per triangle and one normal per vertex, so
        // elements of another kind are passed over.
        if (face.type != ZORVisFaceElement::TriangleList || face.normals.size() != face.vertices.size()) continue;
        for (const ZORMathPoint& vertex : face.vertices) {
          ioTriangles.nodes.insert(ioTriangles.nodes.end(), {vertex.GetX(), vertex.GetY(), vertex.GetZ()});
          // Vertices aren't shared between triangles: each gets a node of its own, and the indices
          // just count up, across faces as well. After the fourth vertex nodes holds 12 numbers,
          // and 12 / 3 - 1 gives index 3.
          ioTriangles.indices.push_back(static_cast<int>(ioTriangles.nodes.size() / 3) - 1);
        }
        // Keeps one normal per triangle, that of its first vertex: six vertices give the normals
        // at 0 and 3.
        for (std::size_t vertex = 0; vertex < face.normals.size(); vertex += 3) {
          const ZORMathVector& normal = face.normals[vertex];
          ioTriangles.normals.insert(ioTriangles.normals.end(), {normal.GetX(), normal.GetY(), normal.GetZ()});
        }
      }
    }
    return S_OK;
  }
  for (int child = 0; child < ipSGNode->GetChildrenCount(); ++child) {
    ZOROmxSR<IVisSGNode> srChild;
    if (FAILED(ipSGNode->GetChild(child, srChild))) break;
    ZOR_TRY(m_GetTriangles(srChild, ioTriangles));
  }
  return S_OK;
}

// Geometry for the path planner.

HRESULT ZOREFluBNXObstacles::GetObstaclesData(ZORRawCollPV& iolObstaclesGeometry)
{
  // The list is appended to as the obstacles are handled. When a later one fails, the entries of
  // the earlier ones stay, so the caller has something to release even after a failure.
  ZOROmxList<PLMIOmbVirtualObjectDescriptor> lObstacles;
  HRESULT hr = GetObstacles(lObstacles);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (lObstacles.IsEmpty()) return S_FALSE;

  for (const auto& srObstacle : lObstacles) {
    ZOROmxSR<ZOROmbObjectInContext> srObjectInContext;
    hr = srObstacle->GetObjectInContext(srObjectInContext);
    ZOR_RETURN_IF(FAILED(hr) || !srObjectInContext, E_FAIL);
    ZORListValZORBaseUnknown_var lPath;
    srObjectInContext->GetPath(lPath);
    const ZORBaseUnknown_var srTarget = lPath.IsEmpty() ? nullptr : lPath.Last();
    ZOR_RETURN_IF(!srTarget, E_FAIL);
    ZOROmxSR<ZORIPLMNavReference> srRootRef;
    hr = srObjectInContext->GetRootReference(srRootRef);
    ZOR_RETURN_IF(FAILED(hr) || !srRootRef, E_FAIL);
    ZOROmxSR<ZORIPLMOccurrenceServices> srOccServices;
    hr = ZORGetOccurrenceServices(srOccServices);
    ZOR_RETURN_IF(FAILED(hr) || !srOccServices, E_FAIL);
    ZOROmxSR<ZORIPLMNavOccurrence> spOcc;
    hr = srOccServices->GetOccurrence(srTarget, srRootRef, spOcc);
    ZOR_RETURN_IF(FAILED(hr) || !spOcc, E_FAIL);
    const ZOROmxQIPtr<ZORI3DGeoVisu> qi3DGeoVisu(spOcc);
    ZOR_RETURN_IF(!qi3DGeoVisu, E_FAIL);
    ZOROmxSR<ZOR3DRep> srRep;
    qi3DGeoVisu->GetRep(srRep);
    ZOR_RETURN_IF(!srRep, E_FAIL);

    // Outermost first: the occurrence's own position comes with its shown form.
    ZORListValZORBaseUnknown_var lOccurrencePath;
    hr = srOccServices->GetPath(spOcc, lOccurrencePath);
    if (FAILED(hr)) return hr;
    ZORMathTransformation obstaclePlacement;
    ZOR_TRY(PlacementAlong(lOccurrencePath, lOccurrencePath.Size() - 1, obstaclePlacement));

    // Worked out again for each obstacle, because the pipe's path starts at that obstacle's root,
    // which need not be the root of the others.
    ZORMathTransformation pipePlacement;
    {
      ZORBaseUnknown_var spPipe;
      hr = ZORYraProdServices::GetProductFromElement(this, spPipe);
      if (FAILED(hr) || !spPipe) return E_FAIL;
      // This spOcc is the pipe's and ends with the block; the obstacle's, declared outside, is the
      // one tessellated below.
      ZOROmxSR<ZORIPLMNavOccurrence> spOcc;
      hr = srOccServices->GetOccurrence(spPipe, srRootRef, spOcc);
      ZOR_RETURN_IF(FAILED(hr) || !spOcc, E_FAIL);
      ZORListValZORBaseUnknown_var lPipePath;
      hr = srOccServices->GetPath(spOcc, lPipePath);
      if (FAILED(hr)) return hr;
      // The pipe's last object counts too, unlike the obstacle's: no shown form is read here that
      // would bring its position along.
      ZOR_TRY(PlacementAlong(lPipePath, lPipePath.Size(), pipePlacement));
    }

    ZOR_TRY(m_TessellateOccurrence(spOcc, pipePlacement.Inverse() * obstaclePlacement, iolObstaclesGeometry));
  }
  return S_OK;
}

// Splits the shown form into representations with one matrix each and appends those that convert
// to a polyhedral body. The others are skipped, and it is a failure when none converts.
HRESULT ZOREFluBNXObstacles::m_TessellateOccurrence(const ZORIPLMNavOccurrence* ipOccurrence,
                                                    const ZORMathTransformation& iPlacement, ZORRawCollPV& iolGeometry)
{
  const ZOROmxQIPtr<ZORI3DGeoVisu> qiVisu(ipOccurrence);
  if (!ZOROmxQIPtr<ZORIMovable>(ipOccurrence) || !qiVisu) return E_FAIL;
  ZOROmxSR<ZOR3DRep> srRep;
  if (FAILED(qiVisu->GetRep(srRep)) || !srRep) return E_FAIL;
  std::vector<ZOROmxSR<ZOR3DRep>> reps;
  std::vector<ZOR4x4Matrix> matrices;
  if (FAILED(ZOR3DRepParser::Parse(srRep, reps, matrices)) || reps.size() != matrices.size() || reps.empty())
    return E_FAIL;

  bool bAppended = false;
  for (std::size_t k = 0; k < reps.size(); ++k) {
    ZOROmxSR<ZORPolyBody> srBody;
    if (!reps[k] || FAILED(ZORPolyBodyRepAdapter::Convert(reps[k], srBody)) || !srBody) continue;
    ZORMathTransformation own;
    ZORPolyVisuUtils::Fill(matrices[k], own);
    // Entries come in pairs of raw pointers, a body and then its placement. Detach gives up
    // srBody's hold, so the body outlives this loop; whoever empties the list has to release both.
    iolGeometry.Append(srBody.Detach());
    // Applies own first, which places the representation within the shown form, and then
    // iPlacement, which carries it into the pipe's frame.
    iolGeometry.Append(new ZORMathTransformation(iPlacement * own));
    bAppended = true;
  }
  return bAppended ? S_OK : E_FAIL;
}

// Both ends have to be in the frame of the geometry, the pipe's when it comes from
// GetObstaclesData. iolPath has to be empty on entry, since points are appended to it and the
// count below includes what it held.
HRESULT ZOREFluBNXObstacles::ComputeObstacleFreePath(const ZORRawCollPV& ilObstaclesGeometry,
                                                     const ZORMathPoint& iStart, const ZORMathPoint& iEnd,
                                                     double idRadius, ZOROmxArray<ZORMathPoint>& iolPath)
{
  ZORPolyPathPlanning planner;
  planner.SetGeometry(ilObstaclesGeometry);
  // The default radius of 15 makes the planner keep 16.5 away.
  const HRESULT hr = planner.Run(iStart, iEnd, idRadius * clearanceFactor);
  if (FAILED(hr)) return hr;
  const ZORPolyPath* pPath = planner.GetPath();
  if (!pPath) return E_FAIL;
  // The points are copied out here because the planner that gave the path ends with this method.
  for (auto place = pPath->Begin(); place != pPath->End(); ++place) iolPath.Append(ZORPolyPath::GetPoint(place));
  // A path of the two ends alone is the straight segment, which the caller draws itself.
  if (iolPath.Size() < 3) {
    // An empty path with S_OK therefore stands for the straight segment, while a failed search
    // returns its error.
    iolPath.RemoveAll();
    return S_OK;
  }
  return hr;
}
