/*
 * Finds the routes that point at this route and the routes this one points at, both as lists
 * filled for the caller. Each listing starts from the links that ZORYraProdLinkServices reports;
 * the pointing direction is then narrowed by geometry. For that, FilterPointingRoutes gathers this
 * route's curve and nodes once, and IsPointingAtRoute tests the two ends of each candidate against
 * them. Since a candidate refers to this route through imports, features are compared by the
 * source that SourceOf resolves, not directly.
 */
#include "ZOREYraRoute.h"

#include "ZORIGSMShapes.h"
#include "ZORIL3dRoute.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIMmiImport.h"
#include "ZORIPrdObject.h"
#include "ZORKelvoTool.h"
#include "ZORYraProdLinkServices.h"
#include "ZORYraProdServices.h"

namespace {

/// The source feature and the source context product of an import; both null when it is none.
struct ImportSource {
  ZORBaseUnknown_var spFeature;
  ZORBaseUnknown_var spContext;
};

ImportSource SourceOf(const ZORBaseUnknown* ipFeature, const ZORBaseUnknown* ipRoute)
{
  ZORBaseUnknown_var spProduct, spSource, spContext;
  // The result is all or nothing: when the product, the source or the context is missing, both
  // members stay null, so callers need to test spFeature alone.
  if (FAILED(ZORYraProdServices::GetImportFeatureSourceShallow(ipFeature, spProduct, spSource, spContext, 1, 0,
                                                               ipRoute)) ||
      !spProduct || !spSource || !spContext)
    return {};
  return {spSource, spContext};
}

/// A source that marks a branch start: a directional point, an import, or a port point whose source is an import.
bool IsBranchAnchor(const ZORBaseUnknown* ipSource)
{
  if (ZORAnswers<ZORIL3gGeomDirectionalPoint>(ipSource) || ZORAnswers<ZORIMechanicalImportInternal>(ipSource))
    return true;
  // A port point whose axis cannot be read is no anchor, rather than an error.
  const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiPortPoint(ipSource);
  ZOROmxSR<ZORISpecObject> srPortAxis;
  return qiPortPoint && SUCCEEDED(qiPortPoint->GetPortAxis(srPortAxis)) &&
         ZORAnswers<ZORIMechanicalImportInternal>(srPortAxis);
}

} // namespace

HRESULT ZOREYraRoute::ListPointingRoutes(ZORListPtrZORBaseUnknown& olRoutes)
{
  olRoutes.RemoveAll();
  ZORListValZORBaseUnknown_var lElements, lPointing, lRepresentations;
  const HRESULT hr = ZORYraProdLinkServices::ListPointingCtxObjects(ZORIPrdObject_var(this), lElements, lPointing,
                                                                    lRepresentations, ZORIYraRoute::ClassId());
  // An empty result returns here with the service's own code, because FilterPointingRoutes rejects
  // an empty candidate list with E_INVALIDARG.
  if (FAILED(hr) || lPointing.IsEmpty()) return hr;

  ZORListValZORBaseUnknown_var lKept;
  // The kept routes go through a local list, so a filter that fails midway leaves olRoutes empty
  // instead of partly filled.
  const HRESULT filtered = FilterPointingRoutes(ZOROmxBaseSet(lPointing).List(), lKept);
  if (FAILED(filtered)) return filtered;
  ZORKelvoTool().ConvertToListP(lKept, olRoutes);
  return filtered;
}

HRESULT ZOREYraRoute::FilterPointingRoutes(const ZORListValZORBaseUnknown_var& ilCandidates,
                                           ZORListValZORBaseUnknown_var& olKept)
{
  if (ilCandidates.IsEmpty() || !olKept.IsEmpty()) return E_INVALIDARG;
  const ZORIL3dRoute_var spRoute(this);
  if (!spRoute) return E_FAIL;
  ZORBaseUnknown_var spGeomRoute;
  if (FAILED(spRoute->GetGeomRoute(spGeomRoute)) || !spGeomRoute) return E_FAIL;
  const ZORIDescendants_var spDescendants(spGeomRoute);
  if (!spDescendants) return E_FAIL;
  ZORIEngCurve::MetaObject(); // known by name from here on
  const ZORListValZORISpecObject_var lCurves = spDescendants->GetDirectChildren("ZORIEngCurve");
  // Only the first curve child stands for the route in the comparisons below.
  if (lCurves.IsEmpty() || !lCurves.First()) return E_FAIL;
  ZORListValZORISpecObject_var lNodes;
  if (FAILED(spRoute->ListNodes(lNodes)) || lNodes.Size() < 2) return E_FAIL;

  for (const ZORBaseUnknown_var& spCandidate : ilCandidates) {
    if (!spCandidate) return E_FAIL;
    bool bPointing = false;
    // One candidate that cannot be read fails the whole filter; it is not skipped.
    if (FAILED(IsPointingAtRoute(lCurves.First(), lNodes, spCandidate, bPointing))) return E_FAIL;
    if (bPointing) olKept.Append(spCandidate);
  }
  return S_OK;
}

HRESULT ZOREYraRoute::IsPointingAtRoute(const ZORISpecObject* ipCurve, const ZORListValZORISpecObject_var& ilNodes,
                                        ZORBaseUnknown_var ispCandidate, bool& obPointing)
{
  obPointing = false;
  if (ilNodes.Size() < 2 || !ipCurve || !ispCandidate) return E_INVALIDARG;
  const ZORIL3dRoute_var spCandidate(ispCandidate);
  if (!spCandidate) return E_FAIL;

  // Node indices start at 1: for a candidate with 5 nodes the passes test node 1, then node 5.
  // `continue` gives up on one end only, and the first end that qualifies settles the answer.
  for (const bool bLast : {false, true}) {
    int index = 1;
    if (bLast && (FAILED(spCandidate->GetNumberOfNodes(index)) || index < 2)) return E_FAIL;
    ZORISpecObject_var spNode;
    if (FAILED(spCandidate->GetNode(index, spNode)) || !spNode) return E_FAIL;
    const ZORIGSMPointOnCurve_var spOnCurve(spNode);
    if (!spOnCurve) continue;
    ZORISpecObject_var spCurve;
    if (FAILED(spOnCurve->GetCurve(spCurve)) || !spCurve) return E_FAIL;
    const ImportSource curve = SourceOf(spCurve, GetImpl());
    // The end must lie on an import of this very curve; an end on another curve says nothing about
    // this route.
    if (!curve.spFeature || !ZORComCmp(curve.spFeature, ipCurve)) continue;

    ZORISpecObject_var spReference;
    if (FAILED(spOnCurve->GetReferencePoint(spReference))) return E_FAIL;
    // With no reference point to check, lying on the curve is enough.
    if (!spReference) {
      obPointing = true;
      return S_OK;
    }
    const ImportSource reference = SourceOf(spReference, GetImpl());
    if (!reference.spFeature) continue;
    // A reference that is one of this route's own nodes qualifies before the contexts are
    // compared.
    if (ilNodes.Locate(ZORISpecObject_var(reference.spFeature))) {
      obPointing = true;
      return S_OK;
    }
    // Any other reference must come from the same context product as the curve, and must also be a
    // branch anchor.
    if (!ZORComCmp(reference.spContext, curve.spContext)) continue;
    if (IsBranchAnchor(reference.spFeature)) {
      obPointing = true;
      return S_OK;
    }
  }
  return S_OK;
}

HRESULT ZOREYraRoute::ListPointedRoutes(ZORListPtrZORBaseUnknown& olRoutes)
{
  olRoutes.RemoveAll();
  ZORListValZORBaseUnknown_var lRepresentations, lPointed, lElements;
  // The output lists come in the reverse order of ListPointingCtxObjects: representations first,
  // elements last.
  const HRESULT hr = ZORYraProdLinkServices::ListPointedCtxObjects(ZORIPrdObject_var(this), lRepresentations, lPointed,
                                                                   lElements, ZORIYraRoute::ClassId());
  if (SUCCEEDED(hr) && !lPointed.IsEmpty()) ZORKelvoTool().ConvertToListP(lPointed, olRoutes);
  return hr;
}
