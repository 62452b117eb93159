/*
 * Removes and replaces points of a route occurrence and clears away the features that this leaves
 * unused. Both edits follow one path: collect the affected points and their ports while the old
 * positions still hold, note which directional points may go, let the flexible route reference
 * change the route, then delete the collected features and drop the isolated set if it is empty.
 * The point list and the port list run in parallel, and the deletable list holds positions in
 * them, not route positions.
 */
#include "ZOREFluRouteOcc.h"

#include "ZORError.h"
#include "ZORFluImportSource.h"
#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIMf3DAxisSystem.h"
#include "ZORIRepresentation.h"
#include "ZORIYraConnectable.h"
#include "ZORL3dRouteNodeData.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraLifeCycleServices.h"
#include "ZORYraProdServices.h"

#include <unordered_set>

namespace {

/// The geometrical sets of a part where imported copies of other products' features are kept.
constexpr const char* externalReferences = "External References";
constexpr const char* isolatedExternalReferences = "Isolated External References";

bool Contains(const ZORListValZORISpecObject_var& ilFeatures, const ZORBaseUnknown* ipFeature)
{
  for (const ZORISpecObject_var& spFeature : ilFeatures)
    if (spFeature && ZORComCmp(spFeature, ipFeature)) return true;
  return false;
}

bool Contains(const ZORRawCollint& ilPositions, int iPosition)
{
  for (const int position : ilPositions)
    if (position == iPosition) return true;
  return false;
}

/// The first geometrical set of that name in the first part of a product. S_FALSE when the part has none of that
/// name; E_FAIL when the product has no part or a set cannot be read.
HRESULT FindGeometricalSet(const ZORBaseUnknown* iProduct, const char* iName, ZORISpecObject_var& ospSet,
                           bool ibNoSetsIsNone)
{
  if (!ZOROmxQIPtr<ZORIPLMRepInstances>(iProduct)) return E_FAIL;
  ZORListValZORBaseUnknown_var lParts;
  if (FAILED(ZORYraProdServices::ListPartsFromProduct(iProduct, lParts)) || lParts.IsEmpty()) return E_FAIL;
  const ZORIDescendants_var qiPart(lParts.First());
  if (!qiPart) return E_FAIL;
  const ZORListValZORISpecObject_var lSets = qiPart->GetDirectChildren("ZORIGSMTool");
  // ibNoSetsIsNone decides what a part with no geometrical set at all means: S_FALSE, as if only
  // the name were missing, or E_FAIL.
  if (lSets.IsEmpty()) return ibNoSetsIsNone ? S_FALSE : E_FAIL;
  for (const ZORISpecObject_var& spSet : lSets) {
    if (!spSet) return E_FAIL;
    if (spSet->GetName() == ZORUnicodeString(iName)) {
      ospSet = spSet;
      return S_OK;
    }
  }
  return S_FALSE;
}

} // namespace

// Gives null for a point that is no port point. Callers store that null as well, to keep their
// port list in step with their point list.
ZORISpecObject_var ZOREFluRouteOcc::m_PortOf(const ZORISpecObject* ipPoint)
{
  const ZORIL3gGeomPortPoint_var qiPortPoint(ipPoint);
  ZOROmxSR<ZORISpecObject> srPort;
  if (qiPortPoint) qiPortPoint->GetPortAxis(srPort);
  return srPort.Get();
}

// Turns features back into route positions after an edit may have shifted them. The result can be
// shorter than the input and does not run in parallel with it.
ZORRawCollint ZOREFluRouteOcc::m_PositionsOf(const ZORListValZORISpecObject_var& ilFeatures) const
{
  ZORRawCollint lPositions;
  ZORISpecObject_var spGeomRoute;
  if (ilFeatures.IsEmpty() || FAILED(_GetGeomRoute(spGeomRoute))) return lPositions;
  const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute(spGeomRoute);
  if (!qiGeomRoute) return lPositions;
  for (const ZORISpecObject_var& spFeature : ilFeatures) {
    ZORRawCollint lAt;
    // A feature found at no position, or at several, is left out: {4} adds 4, while {2, 6} adds
    // nothing.
    if (SUCCEEDED(qiGeomRoute->ListPositions(spFeature, lAt)) && lAt.Size() == 1) lPositions.Append(lAt[1]);
  }
  return lPositions;
}

// An index outside 1 to the number of points refuses the whole request. The final result is that
// of the set clean-up, so S_FALSE is a success here and means that the part has no isolated set.
HRESULT ZOREFluRouteOcc::RemovePoints(const ZORRawCollint& iIndexes)
{
  int nPoints = 0;
  if (FAILED(GetNumberOfPoints(nPoints))) return E_FAIL;
  // Every index is checked before anything changes; a repeated one removes its point once.
  ZORRawCollint lIndices;
  std::unordered_set<int> seen;
  for (const int index : iIndexes) {
    if (index < 1 || index > nPoints) return E_FAIL;
    if (seen.insert(index).second) lIndices.Append(index);
  }

  for (int k = lIndices.Size(); k >= 1; --k) {
    ZORISpecObject_var spPoint;
    if (FAILED(GetPoint(spPoint, lIndices[k])) || !spPoint) continue;
    // Most points are no imports; their refusal is expected.
    ZORFluPortServices::BreakLink(spPoint);
    if (ZOROmxQIPtr<ZORIL3gParallelPoint>(spPoint)) _ManageIfPtBeingDeletedIsSlavePtWithLink(spPoint);
    ZORYraGeometryServices::SetVisibility(spPoint, 0);
  }

  // The features must be held before the reference changes, because afterwards an index may name
  // another point or none. A point that cannot be read is missing from both lists, so they stay in
  // step with each other but not necessarily with lIndices.
  ZORListValZORISpecObject_var lRemoved, lPorts;
  for (const int index : lIndices) {
    ZORISpecObject_var spPoint;
    if (FAILED(GetPoint(spPoint, index)) || !spPoint) continue;
    lRemoved.Append(spPoint);
    lPorts.Append(m_PortOf(spPoint));
  }
  ZORRawCollint lDeletable;
  // The result is not tested: what was found before a failure stays in lDeletable, and a
  // port-vertex point missing from it is kept rather than deleted.
  _CheckIfOKToDeleteDirPt(lRemoved, lPorts, lDeletable);

  ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
  if (FAILED(GetFlexibleRouteReference(srReference)) || !srReference) return E_FAIL;
  ZOR_TRY(srReference->RemovePoints(lIndices));
  // The clean-up is best effort: the route has changed whatever it gives.
  _DeleteRemovedPoints(lRemoved, lPorts, lDeletable);
  return RemoveIsolatedExtRefNodeIfEmpty();
}

HRESULT ZOREFluRouteOcc::ReplacePoint(ZORISpecObject_var iNewPoint, int iIndex, unsigned char iRemoveNodeDirPoints)
{
  const ZORISpecObject_var spNewPoint = std::move(iNewPoint);
  // Refused before anything changes, with the code that the route itself gives a missing point.
  if (!spNewPoint) return E_FAIL;

  // Features are kept here instead of positions, because the replacement and its clean-up come
  // before the removal and the positions may no longer fit by then.
  ZORListValZORISpecObject_var lDirectionalToRemove;
  if (iRemoveNodeDirPoints == 1) {
    ZORL3dRouteNodeData* pNodeData = nullptr;
    if (SUCCEEDED(ListAssociatedNodeData(pNodeData, iIndex)) && pNodeData) {
      for (const int position : pNodeData->GetRelatedDirectionalPoints()) {
        ZORISpecObject_var spDirectional;
        if (SUCCEEDED(GetPoint(spDirectional, position)) && spDirectional) lDirectionalToRemove.Append(spDirectional);
      }
      // The node data comes with a reference that belongs to this caller, so it is released once
      // the positions are read.
      pNodeData->Release();
    }
  }

  // Read before the replacement, while iIndex still gives the old point. Both lists hold one
  // entry, or none when the old point cannot be read; the replacement is still tried, but nothing
  // is then deleted.
  ZORListValZORISpecObject_var lRemoved, lPorts;
  ZORISpecObject_var spOldPoint;
  if (SUCCEEDED(GetPoint(spOldPoint, iIndex)) && spOldPoint) {
    lPorts.Append(m_PortOf(spOldPoint));
    lRemoved.Append(spOldPoint);
  }
  ZORRawCollint lDeletable;
  _CheckIfOKToDeleteDirPt(lRemoved, lPorts, lDeletable);
  _ManageLinksIfParallelPointIsReplacedBy3DPoint(spNewPoint, iIndex);

  const HRESULT hr = m_ReplaceThroughReference(spNewPoint, iIndex, lRemoved, lPorts, lDeletable);

  // The node's directional points go whether or not the point was replaced: the caller asked for both. They are found
  // where they stand after the replacement.
  const ZORRawCollint lPositions = m_PositionsOf(lDirectionalToRemove);
  if (!lPositions.IsEmpty()) RemovePoints(lPositions);
  return hr;
}

// Deletion comes after the reference has been given the new point, so if no reference can be had
// the old features stay in place.
HRESULT ZOREFluRouteOcc::m_ReplaceThroughReference(const ZORISpecObject_var& ispNewPoint, int iIndex,
                                                   ZORListValZORISpecObject_var& iolRemoved,
                                                   ZORListValZORISpecObject_var& iolPorts, ZORRawCollint& iolDeletable)
{
  ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
  if (FAILED(GetFlexibleRouteReference(srReference)) || !srReference) return E_FAIL;
  ZOR_TRY(srReference->ReplacePoint(ispNewPoint, iIndex));
  if (!iolRemoved.IsEmpty()) _ManageLinksifPointBeingReplacedIsMasterPtWithLinks(iolRemoved, iIndex);
  _DeleteRemovedPoints(iolRemoved, iolPorts, iolDeletable);
  return RemoveIsolatedExtRefNodeIfEmpty();
}

// Picks out the directional points whose reference is a vertex owned by one of the ports being
// removed; such a point may go although it lies on a port vertex. With lists {P4, P7} and {port of
// P4, null}, where P7 refers to a vertex of that port, oDeletable becomes {2}. It is cleared first
// and filled as the loop goes, so a failure leaves what was found up to then.
HRESULT ZOREFluRouteOcc::_CheckIfOKToDeleteDirPt(ZORListValZORISpecObject_var& iRemovedPoints,
                                                 ZORListValZORISpecObject_var& iPorts, ZORRawCollint& oDeletable)
{
  oDeletable = {};
  if (iRemovedPoints.Size() != iPorts.Size()) return E_INVALIDARG;
  if (iRemovedPoints.IsEmpty()) return S_FALSE;
  for (int i = 1; i <= iRemovedPoints.Size(); ++i) {
    const ZORISpecObject_var& spPoint = iRemovedPoints[i];
    if (!spPoint) return E_FAIL;
    const ZORIL3gGeomDirectionalPoint_var qiDirectional(spPoint);
    if (!qiDirectional) continue;
    ZOROmxSR<ZORISpecObject> srReference;
    if (FAILED(qiDirectional->GetReferencePoint(srReference)) || !srReference) return E_FAIL;
    if (!ZOROmxQIPtr<ZORIMfFvertex>(srReference)) continue;
    const ZORIMfBRep_var qiVertex(srReference);
    const ZORISpecObject_var spOwner = qiVertex ? qiVertex->GetOwner() : ZORISpecObject_var();
    if (!spOwner) return E_FAIL;
    if (Contains(iPorts, spOwner)) oDeletable.Append(i);
  }
  return S_OK;
}

HRESULT ZOREFluRouteOcc::_AnalyseChildren(ZORListValZORBaseUnknown_var& olChildren, ZORIStructureAnalyse* iAnalysis)
{
  try {
    HXMTkCompatCtx compatibility;
    iAnalysis->ListUsers("ZORBaseUnknown", olChildren);
  } catch (const ZORError&) {
    // What was listed before the error is used.
  }
  return S_OK;
}

// Deletes each removed point that nothing else still needs, together with its port. Keeping a
// point is no error and the loop goes on, whereas an error returns at once, with earlier points
// already deleted.
HRESULT ZOREFluRouteOcc::_DeleteRemovedPoints(ZORListValZORISpecObject_var& iRemovedPoints,
                                              ZORListValZORISpecObject_var& iPorts, ZORRawCollint& iDeletable)
{
  if (iRemovedPoints.IsEmpty() || iRemovedPoints.Size() != iPorts.Size()) return E_INVALIDARG;
  const ZORIYraConnectable_var qiConnectable(this);
  if (!qiConnectable) return E_FAIL;
  // lObjects[j] and lTheirs[j] describe the same connection: the connected product and the
  // connector on its side.
  ZOROwningList<> lOwn, lObjects, lTheirs;
  qiConnectable->ListCtxConnectedObjects(lOwn, lObjects, lTheirs, true);

  ZOROmxSR<ZORIYraLifeCycleServices> srLifeCycle;
  for (int i = 1; i <= iRemovedPoints.Size(); ++i) {
    const ZORISpecObject_var& spPoint = iRemovedPoints[i];
    if (!spPoint) return E_FAIL;
    const ZORIStructureAnalyse_var qiAnalysis(spPoint);
    if (!qiAnalysis) return E_FAIL;

    ZORListValZORBaseUnknown_var lChildren;
    _AnalyseChildren(lChildren, qiAnalysis);
    // Two or more users keep the point, even if all of them are being removed too.
    if (lChildren.Size() > 1) continue;
    if (lChildren.Size() == 1) {
      const ZORBaseUnknown_var& spChild = lChildren.First();
      if (!spChild) return E_FAIL;
      // Only a directional point built on this one, and going with it, lets it go.
      const ZORIL3gGeomDirectionalPoint_var qiDirectional(spChild);
      if (!qiDirectional) continue;
      ZOROmxSR<ZORISpecObject> srReference;
      if (FAILED(qiDirectional->GetReferencePoint(srReference)) || !srReference) return E_FAIL;
      const ZORISpecObject_var spChildFeature(spChild);
      if (!spChildFeature) return E_FAIL;
      // If D is built on P and both are being removed, P has D as its only user and may go; if D
      // is not being removed, P is kept as well.
      if (!ZORComCmp(srReference, spPoint) || !Contains(iRemovedPoints, spChildFeature)) continue;
    }

    ZOROmxSR<ZORIL3gGeometricServices> srServices;
    if (FAILED(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices)) || !srServices) return E_INVALIDARG;
    // A point on a port vertex is kept unless the directional point check listed it; i is a
    // position in iRemovedPoints, not in the route.
    if (srServices->IsPointOnPortVertex(spPoint) && !Contains(iDeletable, i)) continue;

    if (lOwn.Size() != lObjects.Size() || lOwn.Size() != lTheirs.Size()) return E_FAIL;
    // Two things are looked for in each connected product: a copy of the point among its external
    // references, whose link is broken after the deletion, and a connector on a curve whose
    // reference point was imported from this point. The second keeps the point, and the copies
    // gathered so far then stay linked.
    ZORListValZORBaseUnknown_var lPointingElements;
    bool bStays = false;
    for (int j = 1; j <= lObjects.Size() && !bStays; ++j) {
      ZORBaseUnknown_var spPointingProduct, spPointingElement;
      if (SUCCEEDED(_GetPointingElementsFromFeature(lObjects[j], spPoint, spPointingProduct, spPointingElement)) &&
          spPointingProduct && spPointingElement)
        lPointingElements.Append(spPointingElement);
      const ZORIGSMPointOnCurve_var qiOnCurve(lTheirs[j]);
      ZORISpecObject_var spReferencePoint;
      if (!qiOnCurve || FAILED(qiOnCurve->GetReferencePoint(spReferencePoint)) || !spReferencePoint) continue;
      const ZORFluImportSource source = ZORFluImportSource::Shallow(spReferencePoint, this, 0);
      if (!source) return E_FAIL;
      bStays = ZORComCmp(source.spSource, spPoint);
    }
    if (bStays) continue;

    if (!srLifeCycle && (FAILED(ZORYraServicesFactory::CreateZORIYraLifeCycleServices(srLifeCycle)) || !srLifeCycle))
      return E_FAIL;
    // The port goes first, and its failure stops the work before the point is touched. The point's
    // own deletion is not tested; the links of the copies are broken afterwards in either case.
    const ZORISpecObject_var& spPort = iPorts[i];
    if (spPort && FAILED(srLifeCycle->Delete(spPort))) return E_FAIL;
    srLifeCycle->Delete(spPoint);
    for (const ZORBaseUnknown_var& spElement : lPointingElements)
      if (!spElement || FAILED(ZORFluPortServices::BreakLink(spElement))) return E_FAIL;
  }
  return S_OK;
}

// S_OK does not mean that something was found: without a match both outputs are left as they were,
// so the caller tests them too. S_FALSE means that the product's part has no set of that name.
HRESULT ZOREFluRouteOcc::_GetPointingElementsFromFeature(ZORBaseUnknown* iProduct, ZORISpecObject* iFeature,
                                                         ZORBaseUnknown_var& oPointingProduct,
                                                         ZORBaseUnknown_var& oPointingElement)
{
  if (!iProduct || !iFeature) return E_INVALIDARG;
  ZORISpecObject_var spSet;
  HRESULT hr = FindGeometricalSet(iProduct, externalReferences, spSet, false);
  if (hr != S_OK) return hr;
  const ZORIDescendants_var qiSet(spSet);
  if (!qiSet) return E_FAIL;
  for (const ZORISpecObject_var& spChild : qiSet->GetDirectChildren("ZORBaseUnknown")) {
    const ZORFluImportSource source = ZORFluImportSource::Shallow(spChild, this, 0);
    if (!source) return E_FAIL;
    // The feature and the product must both match, so a copy of the same feature taken from
    // another product is passed over.
    if (!ZORComCmp(source.spSource, iFeature) || !ZORComCmp(source.spSourceProduct, this)) continue;
    // The lookup names the products on the source's side; the copy is held by the product whose part was searched.
    oPointingProduct = iProduct;
    oPointingElement = spChild;
    return S_OK;
  }
  return S_OK;
}

// S_OK covers both a set that still has children and one that was deleted; S_FALSE means that
// there was none.
HRESULT ZOREFluRouteOcc::RemoveIsolatedExtRefNodeIfEmpty()
{
  ZORISpecObject_var spSet;
  // A part without any geometrical set has no such set either.
  const HRESULT hr = FindGeometricalSet(this, isolatedExternalReferences, spSet, true);
  if (hr != S_OK) return hr;
  const ZORIDescendants_var qiSet(spSet);
  if (!qiSet) return E_FAIL;
  if (!qiSet->GetDirectChildren("ZORBaseUnknown").IsEmpty()) return S_OK;
  ZOROmxSR<ZORIYraLifeCycleServices> srLifeCycle;
  if (FAILED(ZORYraServicesFactory::CreateZORIYraLifeCycleServices(srLifeCycle)) || !srLifeCycle) return E_FAIL;
  return FAILED(srLifeCycle->Delete(spSet)) ? E_FAIL : S_OK;
}
