/*
 * Keeps the links between parallel points and the master points they follow consistent when a
 * point of a route is deleted or replaced. A parallel point knows its own reference, the reference
 * of the next point, and its previous and next points, so a change to one point means rewriting
 * the links of its neighbours. Two methods treat this route as the follower and may pass the next
 * point to _ReCalculateNewFirstPtOfParallelRoute, which makes it a chain start. The third treats
 * this route as the master and repairs the routes that point at it. One replacement method reads
 * the old point by index, the other the new one, so they belong on opposite sides of the
 * replacement.
 */
#include "ZOREFluRouteOcc.h"

#include "ZORFluImportSource.h"
#include "ZORFluPortServices.h"
#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORIL3gGeometricServices.h"
#include "ZORIRepresentation.h"
#include "ZORIYraConnectable.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraLifeCycleServices.h"
#include "ZORYraProdServices.h"

namespace {

using ImportSource = ZORFluImportSource;

// The result is tested as a bool: true stands for a feature that was imported, seen from the given
// context.
ImportSource SourceOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipContext)
{
  return ImportSource::Shallow(ipFeature, ipContext, 0);
}

// The return code of GetReferencePoint is dropped, so a null result covers a null point, a failed
// call and a missing reference alike. Callers test the pointer.
ZOROmxSR<ZORISpecObject> ReferenceOf(const ZORIL3gParallelPoint* ipPoint)
{
  ZOROmxSR<ZORISpecObject> srReference;
  if (ipPoint) ipPoint->GetReferencePoint(srReference);
  return srReference;
}

} // namespace

// Relinks the neighbours first and deletes the point last, because the links are read from the
// point itself. S_FALSE means the point is not a parallel point and nothing was done. S_OK does
// not tell whether the point was deleted, since it may be kept for the sake of its children.
HRESULT ZOREFluRouteOcc::_ManageIfPtBeingDeletedIsSlavePtWithLink(ZORBaseUnknown* ipPoint)
{
  if (!ipPoint) return E_INVALIDARG;
  const ZORIL3gParallelPoint_var qiPoint(ipPoint);
  if (!qiPoint) return S_FALSE;

  const ZOROmxSR<ZORISpecObject> srReference = ReferenceOf(qiPoint);
  if (!srReference) return E_FAIL;
  const bool bImported = static_cast<bool>(SourceOf(srReference, this));

  ZOROmxSR<ZORISpecObject> srNext;
  if (FAILED(qiPoint->GetNextPoint(srNext))) return E_FAIL;
  // Stays -1 unless the next point is listed exactly once in the geometric route.
  // _ReCalculateNewFirstPtOfParallelRoute takes an index below 1 to mean that it cannot replace
  // the point.
  int nextPosition = -1;
  if (srNext) {
    const ZOROmxQIPtr<ZORIL3dRoute> qiRoute(this);
    ZORBaseUnknown_var spGeomRoute;
    const ZOROmxQIPtr<ZORIL3gGeomRoute> qiGeomRoute(
        qiRoute && SUCCEEDED(qiRoute->GetGeomRoute(spGeomRoute)) ? spGeomRoute.Get() : nullptr);
    ZORRawCollint lAt;
    if (qiGeomRoute && SUCCEEDED(qiGeomRoute->ListPositions(srNext, lAt)) && lAt.Size() == 1) nextPosition = lAt[1];

    ZORIL3gParallelPoint_var qiNext(srNext);
    ZOROmxSR<ZORISpecObject> srNextPrevious;
    // The next point is touched only if it names this point as its previous one; otherwise it
    // belongs to another chain and keeps its links.
    if (qiNext && SUCCEEDED(qiNext->GetPreviousPoint(srNextPrevious)) && ZORComCmp(srNextPrevious, ipPoint)) {
      // The chain closes over the point.
      if (bImported) {
        // With an imported reference the chain is cut here rather than joined: the next point
        // loses its previous point and is placed anew as the first of its chain.
        if (FAILED(qiNext->ResetPreviousPoint())) return E_FAIL;
        if (FAILED(_ReCalculateNewFirstPtOfParallelRoute(qiNext, nextPosition))) return E_FAIL;
      } else {
        ZOROmxSR<ZORISpecObject> srPrevious;
        if (FAILED(qiPoint->GetPreviousPoint(srPrevious))) return E_FAIL;
        if (!srPrevious) {
          if (FAILED(qiNext->ResetPreviousPoint())) return E_FAIL;
        } else {
          const ZORIL3gParallelPoint_var qiPrevious(srPrevious);
          // Joins both sides as in a doubly linked list. For a chain A, B, C with B deleted, C
          // gets A as its previous point and A gets the reference of C as its next reference.
          if (!qiPrevious || FAILED(qiNext->SetPreviousPoint(srPrevious)) ||
              FAILED(qiPrevious->SetNextReferencePoint(ReferenceOf(qiNext))))
            return E_FAIL;
        }
      }
    }
  }

  const ZORIStructureAnalyse_var qiAnalysis(ipPoint);
  if (!qiAnalysis) return E_FAIL;
  ZORListValZORBaseUnknown_var lChildren;
  _AnalyseChildren(lChildren, qiAnalysis);
  // More than one child keeps the point alive; the links above are already rewritten by then. A
  // single child lets the deletion go on only if the geometric services report that child as
  // deletable.
  if (lChildren.Size() > 1) return S_OK;
  if (lChildren.Size() == 1) {
    const ZORISpecObject_var spChild(lChildren.First());
    ZOROmxSR<ZORIL3gGeometricServices> srServices;
    if (!spChild || FAILED(ZORL3gServicesFactory::CreateZORIL3gGeometricServices(srServices)) || !srServices ||
        !srServices->IsDeletableElement(spChild))
      return S_OK;
  }
  ZOROmxSR<ZORIYraLifeCycleServices> srLifeCycle;
  if (FAILED(ZORYraServicesFactory::CreateZORIYraLifeCycleServices(srLifeCycle)) || !srLifeCycle) return E_FAIL;
  return FAILED(srLifeCycle->Delete(ipPoint)) ? E_FAIL : S_OK;
}

// Must run while the old point still sits at iIndex, because that point is compared with the
// previous point of its follower. S_FALSE means there is nothing to relink: the old point is the
// last one, or the point after it is not a parallel point.
HRESULT ZOREFluRouteOcc::_ManageLinksIfParallelPointIsReplacedBy3DPoint(const ZORISpecObject* iNewPoint,
                                                                        const int& iIndex)
{
  const bool bNewIsParallel = static_cast<bool>(ZORIL3gParallelPoint_var(iNewPoint));
  int nPoints = 0;
  if (FAILED(GetNumberOfPoints(nPoints)) || nPoints < 1) return E_FAIL;
  ZORISpecObject_var spOld;
  if (FAILED(GetPoint(spOld, iIndex)) || !spOld) return E_FAIL;
  if (iIndex >= nPoints) return S_FALSE;
  ZORISpecObject_var spAfter;
  if (FAILED(GetPoint(spAfter, iIndex + 1)) || !spAfter) return E_FAIL;
  ZORIL3gParallelPoint_var qiAfter(spAfter);
  if (!qiAfter) return S_FALSE;

  ZOROmxSR<ZORISpecObject> srPrevious;
  if (FAILED(qiAfter->GetPreviousPoint(srPrevious)) || !srPrevious) return E_FAIL;
  // The follower hangs on some other point, so the replacement does not concern it.
  if (!ZORComCmp(srPrevious, spOld)) return S_OK;
  if (FAILED(qiAfter->ResetPreviousPoint())) return E_FAIL;
  // A new parallel point leaves the follower where it is, with its previous link cleared. Only a
  // plain point turns the follower into a chain start that has to be placed again. When point 3 of
  // 5 is replaced, that is point 4, hence iIndex + 1.
  if (bNewIsParallel) return S_OK;
  return _ReCalculateNewFirstPtOfParallelRoute(qiAfter, iIndex + 1);
}

// Runs after the replacement: the old point comes from the first entry of iOldPoints, and the new
// one is read from the route at iIndex. A failure returns at once, and pairs handled before it
// stay changed.
HRESULT ZOREFluRouteOcc::_ManageLinksifPointBeingReplacedIsMasterPtWithLinks(ZORListValZORISpecObject_var& iOldPoints,
                                                                             const int& iIndex)
{
  if (iOldPoints.IsEmpty()) return E_INVALIDARG;
  const ZORISpecObject_var spOld = iOldPoints.First();
  if (!spOld) return E_FAIL;

  const ZORIYraConnectable_var qiConnectable(this);
  if (!qiConnectable) return E_FAIL;
  ZOROwningList<> lOwn, lObjects, lTheirs;
  qiConnectable->ListCtxConnectedObjects(lOwn, lObjects, lTheirs, true);
  if (lOwn.Size() != lObjects.Size() || lOwn.Size() != lTheirs.Size()) return E_FAIL;
  // The pairs are gathered before any link is changed, so the loop that imports and breaks links
  // does not walk the list of connections it alters. Objects that do not point at the old point
  // drop out here.
  std::vector<std::pair<ZORBaseUnknown_var, ZORBaseUnknown_var>> pairs;
  for (ZORBaseUnknown* pObject : lObjects) {
    ZORBaseUnknown_var spPointingProduct, spPointingElement;
    if (SUCCEEDED(_GetPointingElementsFromFeature(pObject, spOld, spPointingProduct, spPointingElement)) &&
        spPointingProduct && spPointingElement)
      pairs.emplace_back(spPointingProduct, spPointingElement);
  }

  ZORISpecObject_var spNew;
  if (FAILED(GetPoint(spNew, iIndex)) || !spNew) return E_FAIL;

  for (const auto& [spPointingProduct, spPointingElement] : pairs) {
    const ZOROmxQIPtr<ZORIFluRouteOcc> qiOther(spPointingProduct);
    if (!qiOther) continue;
    int nOther = 0;
    if (FAILED(qiOther->GetNumberOfPoints(nOther)) || nOther < 1) return E_FAIL;
    ZORIL3gParallelPoint_var qiFound;
    // Looks for the point of the other route that follows the pointing element. Indices run from
    // 1, and the search stops at the first match.
    for (int k = 1; k <= nOther && !qiFound; ++k) {
      ZORISpecObject_var spPoint;
      const ZORIL3gParallelPoint_var qiPoint(SUCCEEDED(qiOther->GetPoint(spPoint, k)) ? spPoint.Get() : nullptr);
      if (qiPoint && ZORComCmp(ReferenceOf(qiPoint), spPointingElement)) qiFound = qiPoint;
    }
    const ImportSource found = qiFound ? SourceOf(ReferenceOf(qiFound), this) : ImportSource();
    // Without a matching point, or when its reference has no import source, the pair is left as it
    // is and its link is not broken.
    if (!found) continue;
    if (!ZOROmxQIPtr<ZORIFluRouteOcc>(found.spSourceProduct)) return E_FAIL;

    ZOROmxSR<ZORISpecObject> srNextReference, srPrevious;
    qiFound->GetNextReferencePoint(srNextReference);
    const bool bNextImported = srNextReference && SourceOf(srNextReference, this);
    qiFound->GetPreviousPoint(srPrevious);
    // A point that belongs to a chain needs a master to go on following, so the new point is
    // imported in place of the old one. A point with neither a previous point nor an imported next
    // reference skips this, and only its link is broken.
    if (srPrevious || bNextImported) {
      ZOROmxSR<ZORIPsiRepresentationReference> srRepresentation;
      ZOROmxSR<ZORIPrdRepInstance> srInstance;
      if (FAILED(ZORYraProdServices::GetProdRefRepByName(spPointingProduct, {}, srRepresentation, srInstance)) ||
          !srRepresentation || !srInstance)
        return E_FAIL;
      ZORListValZORBaseUnknown_var lParts;
      if (FAILED(ZORYraProdServices::ListPartsFromProduct(spPointingProduct, lParts)) || lParts.IsEmpty())
        return E_FAIL;
      const ZORBaseUnknown_var spPart = lParts.First();
      ZORBaseUnknown_var spCopy;
      if (FAILED(
              ZORYraProdServices::Import(spNew, spPart, 2, this, spPointingProduct, true, true, false, true, spCopy)) ||
          !spCopy)
        return E_FAIL;
      const ZORISpecObject_var spCopyFeature(spCopy);
      if (FAILED(qiFound->SetReferencePoint(spCopyFeature))) return E_FAIL;
      const ZORIL3gParallelPoint_var qiPrevious(srPrevious);
      // The previous point holds the same master as its next reference, so it has to move to the
      // copy together with qiFound.
      if (qiPrevious && FAILED(qiPrevious->SetNextReferencePoint(spCopyFeature))) return E_FAIL;
    }
    if (FAILED(ZORFluPortServices::BreakLink(spPointingElement))) return E_FAIL;
  }
  return S_OK;
}

// Moves the point into the plane through its reference, normal to the direction towards the next
// reference. With references at (0,0,0) and (10,0,0), a point at (3,2,0) lands on (0,2,0), square
// to the start of the master. A point without a reference is left alone with S_OK.
HRESULT ZOREFluRouteOcc::_ReCalculateNewFirstPtOfParallelRoute(ZORIL3gParallelPoint_var& ioPoint, int iIndex)
{
  if (!ioPoint) return E_INVALIDARG;
  const ZOROmxSR<ZORISpecObject> srReference = ReferenceOf(ioPoint);
  if (!srReference) return S_OK;
  ZOROmxSR<ZORISpecObject> srNextReference;
  if (FAILED(ioPoint->GetNextReferencePoint(srNextReference)) || !srNextReference) {
    if (iIndex < 1) return S_OK;
    // Without the master's direction the point can be placed no more: a plain point takes its place.
    ZORMathPoint position;
    ZORISpecObject_var spGeomRoute;
    if (FAILED(ZORYraGeometryServices::GetMathPoint(ioPoint, position)) || FAILED(_GetGeomRoute(spGeomRoute)))
      return E_FAIL;
    ZOROmxSR<ZORISpecObject> srPoint;
    if (FAILED(ZORFluGeometryServices::CreateCoordPoint(spGeomRoute, position, srPoint, 0)) || !srPoint) return E_FAIL;
    // ioPoint still designates the replaced point after this, so a caller that needs the new one
    // has to read it from the route.
    return FAILED(ReplacePoint(ZORISpecObject_var(srPoint), iIndex, 0)) ? E_FAIL : S_OK;
  }
  ZORMathPoint start, end;
  if (FAILED(ZORYraGeometryServices::GetMathPoint(srReference, start)) ||
      FAILED(ZORYraGeometryServices::GetMathPoint(srNextReference, end)))
    return E_FAIL;
  // Coincident master points give no plane: the point keeps its coordinates.
  if ((end - start).Norm() <= ZORGetDefaultTolerance().ResolutionForLengthTest()) return S_OK;
  const ZORMathPlane plane(start, end - start);
  double coordinates[3] = {};
  if (FAILED(ioPoint->GetCoordinates(coordinates))) return S_OK;
  const ZORMathPoint projected = plane.Project(ZORMathPoint(coordinates[0], coordinates[1], coordinates[2]));
  const double result[3] = {projected.GetX(), projected.GetY(), projected.GetZ()};
  return ioPoint->SetCoordinates(result);
}
