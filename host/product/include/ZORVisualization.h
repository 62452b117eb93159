#pragma once

#include "ZORPolyhedra.h"

// What is shown of a product: the triangles of its shape, as a scene graph. Millimetres.

/// Gives a product's shape representation a body of triangles, in the reference's frame. The shape is made
/// when the reference has none. E_INVALIDARG, and nothing stored, for no product or a mesh with a node that is not
/// finite or a triangle that names a node it lacks.
ZOR_HOST_API HRESULT ZORAddShapeMesh(const ZORBaseUnknown* ipProduct, ZORTriangleMesh iMesh);

/// A node of a scene graph.
class ZOR_HOST_API IVisSGNode : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(IVisSGNode);

  virtual int GetChildrenCount() const = 0;
  /// From 0; E_INVALIDARG outside.
  virtual HRESULT GetChild(int iIndex, ZOROmxSR<IVisSGNode>& osrChild) const = 0;
};

/// A leaf of a scene graph, which holds primitives.
class ZOR_HOST_API IVisSG3DPrimitiveIterator : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(IVisSG3DPrimitiveIterator);

  virtual int GetPrimitiveCount() const = 0;
  /// From 0; E_INVALIDARG outside.
  virtual HRESULT GetPrimitive(int iIndex, ZOROmxSR<ZORBaseUnknown>& osrPrimitive) const = 0;
};

/// One element of a face: for a triangle list, three vertices a triangle, each with its normal.
struct ZORVisFaceElement {
  /// The kind of element that lists triangles.
  static constexpr int TriangleList = 16;

  int type = TriangleList;
  std::vector<ZORMathPoint> vertices;
  std::vector<ZORMathVector> normals;
};

class ZOR_HOST_API IVisSG3DFace : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(IVisSG3DFace);

  virtual int GetElementCount() const = 0;
  /// From 0; E_INVALIDARG outside.
  virtual HRESULT GetElement(int iIndex, ZORVisFaceElement& oElement) const = 0;
};

/// The shown form of an occurrence: a node whose leaves are the bodies of its shape, each placed by the occurrence's
/// own position below its father.
class ZOR_HOST_API ZOR3DRep : public IVisSGNode {
  ZOR_INTERFACE(ZOR3DRep);

  ZOR3DRep(std::vector<ZORTriangleMesh> iMeshes, const ZORMathTransformation& iPlacement);

  const ZORMathTransformation& GetPlacement() const { return m_placement; }
  /// Null for a node that has children.
  const ZORTriangleMesh* GetMesh() const { return m_pMesh.get(); }

  int GetChildrenCount() const override { return static_cast<int>(m_children.size()); }
  HRESULT GetChild(int iIndex, ZOROmxSR<IVisSGNode>& osrChild) const override;

protected:
  /// A leaf that holds one body.
  ZOR3DRep(ZORTriangleMesh iMesh, const ZORMathTransformation& iPlacement);

private:
  friend class ZOR3DRepParser;

  std::vector<ZOROmxSR<ZOR3DRep>> m_children;
  std::unique_ptr<ZORTriangleMesh> m_pMesh;
  ZORMathTransformation m_placement;
};

/// The shown form of an object.
class ZOR_HOST_API ZORI3DGeoVisu : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORI3DGeoVisu);

  /// S_FALSE and null for an object that shows nothing.
  virtual HRESULT GetRep(ZOROmxSR<ZOR3DRep>& osrRep) const = 0;
};

/// Cuts a shown form into its bodies and their placements.
class ZOR_HOST_API ZOR3DRepParser {
public:
  static HRESULT Parse(const ZOR3DRep* ipRep, std::vector<ZOROmxSR<ZOR3DRep>>& olReps,
                       std::vector<ZOR4x4Matrix>& olMatrices);
};

/// Turns a body of a shown form into a polyhedral body.
class ZOR_HOST_API ZORPolyBodyRepAdapter {
public:
  /// E_FAIL for a node that holds no body.
  static HRESULT Convert(const ZOR3DRep* ipRep, ZOROmxSR<ZORPolyBody>& osrBody);
};
