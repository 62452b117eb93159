#include "ZORVisualization.h"

#include "ZORIPrdObject.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORStored.h"

namespace {

/// The bodies of triangles that a shape representation carries, each with its nodes, so that two boxes of different
/// sizes describe apart.
struct ShapeMeshes {
  explicit ShapeMeshes(const ZORBaseUnknown* ipShape) : meshes(ipShape, "meshes") {}
  ZORStoredList<ZORTriangleMesh> meshes;
};

/// A body of a shown form, as a scene-graph leaf with one face.
class MeshFace : public IVisSG3DFace {
public:
  explicit MeshFace(const ZORTriangleMesh& iMesh) : m_mesh(iMesh) {}

  int GetElementCount() const override { return 1; }
  HRESULT GetElement(int iIndex, ZORVisFaceElement& oElement) const override
  {
    if (iIndex != 0) return E_INVALIDARG;
    oElement = {};
    for (int triangle = 0; triangle < static_cast<int>(m_mesh.triangles.size()); ++triangle)
      for (const int node : m_mesh.triangles[triangle]) {
        oElement.vertices.push_back(m_mesh.nodes[node]);
        oElement.normals.push_back(m_mesh.NormalOf(triangle));
      }
    return S_OK;
  }

private:
  ZORTriangleMesh m_mesh;
};

class MeshLeaf : public ZOR3DRep, public IVisSG3DPrimitiveIterator {
public:
  MeshLeaf(ZORTriangleMesh iMesh, const ZORMathTransformation& iPlacement) : ZOR3DRep(std::move(iMesh), iPlacement) {}

  int GetPrimitiveCount() const override { return 1; }
  HRESULT GetPrimitive(int iIndex, ZOROmxSR<ZORBaseUnknown>& osrPrimitive) const override
  {
    if (iIndex != 0 || !GetMesh()) return E_INVALIDARG;
    osrPrimitive = ZORNew<MeshFace>(*GetMesh());
    return S_OK;
  }
};

/// Shows the shape of an occurrence's reference.
class OccurrenceVisu : public ZORI3DGeoVisu {
  ZOR_DECLARE_CLASS(OccurrenceVisu);

  HRESULT GetRep(ZOROmxSR<ZOR3DRep>& osrRep) const override
  {
    if (osrRep) return E_INVALIDARG;
    const auto* pOccurrence = dynamic_cast<const ZOROccurrence*>(GetImpl());
    if (!pOccurrence) return E_FAIL;
    std::vector<ZORTriangleMesh> meshes;
    for (const auto& srShape : ZORRepresentation::ListOf(pOccurrence))
      if (const auto* pMeshes = srShape->FindData<ShapeMeshes>())
        meshes.insert(meshes.end(), pMeshes->meshes.begin(), pMeshes->meshes.end());
    if (meshes.empty()) return S_FALSE;
    osrRep = ZORNew<ZOR3DRep>(std::move(meshes), pOccurrence->GetPosition());
    return S_OK;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(OccurrenceVisu, ZORI3DGeoVisu, "QLMOccurrence");

HRESULT ZORAddShapeMesh(const ZORBaseUnknown* ipProduct, ZORTriangleMesh iMesh)
{
  const auto qiReference = ZORReference::Of(ipProduct);
  if (!qiReference || !ZORIsStorable(iMesh)) return E_INVALIDARG;
  const ZORRepresentation::List& shapes = ZORRepresentation::ListOf(*qiReference);
  ZORRepresentation& shape =
      shapes.empty() ? ZORRepresentation::Add(*qiReference, ZORKnowledgeType::Find("3DShape")) : *shapes.front();
  shape.Data<ShapeMeshes>().meshes.PushBack(std::move(iMesh));
  return S_OK;
}

ZOR3DRep::ZOR3DRep(std::vector<ZORTriangleMesh> iMeshes, const ZORMathTransformation& iPlacement)
    : m_placement(iPlacement)
{
  for (ZORTriangleMesh& mesh : iMeshes) m_children.push_back(ZORNew<MeshLeaf>(std::move(mesh), iPlacement));
}

ZOR3DRep::ZOR3DRep(ZORTriangleMesh iMesh, const ZORMathTransformation& iPlacement)
    : m_pMesh(std::make_unique<ZORTriangleMesh>(std::move(iMesh))), m_placement(iPlacement)
{}

HRESULT ZOR3DRep::GetChild(int iIndex, ZOROmxSR<IVisSGNode>& osrChild) const
{
  if (iIndex < 0 || iIndex >= GetChildrenCount()) return E_INVALIDARG;
  osrChild = m_children[iIndex].Get();
  return S_OK;
}

HRESULT ZOR3DRepParser::Parse(const ZOR3DRep* ipRep, std::vector<ZOROmxSR<ZOR3DRep>>& olReps,
                              std::vector<ZOR4x4Matrix>& olMatrices)
{
  if (!ipRep) return E_INVALIDARG;
  if (ipRep->GetMesh()) {
    olReps.emplace_back(const_cast<ZOR3DRep*>(ipRep));
    olMatrices.push_back(ZOR4x4Matrix::Of(ipRep->GetPlacement()));
  }
  for (const auto& srChild : ipRep->m_children) ZOR_TRY(Parse(srChild, olReps, olMatrices));
  return S_OK;
}

HRESULT ZORPolyBodyRepAdapter::Convert(const ZOR3DRep* ipRep, ZOROmxSR<ZORPolyBody>& osrBody)
{
  if (!ipRep) return E_INVALIDARG;
  if (!ipRep->GetMesh()) return E_FAIL;
  osrBody = ZORNew<ZORPolyBody>(*ipRep->GetMesh());
  return S_OK;
}
