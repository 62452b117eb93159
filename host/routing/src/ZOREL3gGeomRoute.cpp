/*
 * Edits the curve and bend radii of a sweep, and finds the sweep in a product's shape for the
 * other route code. The extension sits on the sweep feature itself, so its methods resolve the
 * sweep from their own object. A node's own radius takes precedence over the sweep's. FindSweep
 * remembers its last find on the reference, and Nodes reads the route's points from the inputs of
 * the sweep's curve.
 */
#include "ZORIFlexCurveParameter.h"
#include "ZORIL3gGeomRoute.h"
#include "ZORLayoutRoute.h"
#include "ZORProductModel.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"
#include "ZORUndo.h"

namespace {

class ZOREL3gGeomRoute : public ZORIL3gGeomRoute {
  ZOR_DECLARE_CLASS(ZOREL3gGeomRoute);

  HRESULT SetFlexibleCurve(const ZORISpecObject* ipCurve) override
  {
    auto* pSweep = ZORFeature::As<ZORMainSweep>(this);
    if (!pSweep) return E_FAIL;
    ZORFeature* pCurve = ZORFeature::Of(ipCurve);
    // The curve has to be a flexible curve of the same container as the sweep, otherwise the old
    // curve stays in place.
    if (!pCurve || !pCurve->IsAKindOf(ZORFlexCurveNames::Startup) || pCurve->Container() != pSweep->Container())
      return E_INVALIDARG;
    pSweep->SetCurve(*pCurve);
    return S_OK;
  }

  HRESULT GetCurve(ZORISpecObject_var& ospCurve) const override
  {
    return ZORGive(m_Sweep() ? m_Sweep()->GetCurve() : nullptr, ospCurve);
  }

  // A feature may stand at several places on the route: for nodes A, B, A, asking for A gives 1
  // and 3. One that is not on the route gives an empty list and S_OK.
  HRESULT ListPositions(const ZORBaseUnknown* ipFeature, ZORRawCollint& olPositions) const override
  {
    olPositions.RemoveAll();
    const ZORFeature* pFeature = ZORFeature::Of(ipFeature);
    if (!pFeature) return E_INVALIDARG;
    const auto nodes = m_Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i] == pFeature) olPositions.Append(static_cast<int>(i) + 1);
    return S_OK;
  }

  HRESULT SetGlobalBendRadius(double idRadius) override
  {
    if (!ZORIsStorable(idRadius) || idRadius < 0.0) return E_INVALIDARG;
    if (!m_Sweep()) return E_FAIL;
    // Radii come in as millimetres and are stored in metres, so 25 becomes 0.025.
    m_Sweep()->AddParameter(ZORLayoutRoute::BendRadius, ZORKpx::LengthType, idRadius / ZORMillimetresPerMetre);
    return S_OK;
  }

  HRESULT SetBendRadius(const int& iNode, double idRadius) override
  {
    ZORFeature* pNode = m_Node(iNode);
    if (!pNode || !ZORIsStorable(idRadius) || idRadius < 0.0) return E_INVALIDARG;
    pNode->AddParameter(ZORLayoutRoute::BendRadius, ZORKpx::LengthType, idRadius / ZORMillimetresPerMetre);
    // The radius was written to the node and not to the sweep, so the sweep is marked stale by
    // hand. It must exist, because m_Node found a node through it.
    m_Sweep()->MarkStale();
    return S_OK;
  }

  HRESULT ResetBendRadius(const int& iNode) override
  {
    ZORFeature* pNode = m_Node(iNode);
    if (!pNode) return E_INVALIDARG;
    // Emptying the parameter makes GetBendRadius read the sweep's radius for this node again.
    if (pNode->Parameter(ZORLayoutRoute::BendRadius)) pNode->SetParameter(ZORLayoutRoute::BendRadius, nullptr);
    m_Sweep()->MarkStale();
    return S_OK;
  }

  HRESULT GetBendRadius(const int& iNode, double& odRadius) const override
  {
    odRadius = 0.0;
    const ZORFeature* pNode = m_Node(iNode);
    if (!pNode) return E_INVALIDARG;
    const ZORIKpxParm* pOwn = pNode->Parameter(ZORLayoutRoute::BendRadius);
    // An own radius counts only when it is set. Otherwise the sweep holds the value, so the caller
    // cannot tell from the result which of the two it got.
    const ZORFeature& holder = pOwn && pOwn->IsSet() ? *pNode : *m_Sweep();
    odRadius = holder.Millimetres(ZORLayoutRoute::BendRadius);
    return S_OK;
  }

private:
  /// Null once the sweep is deleted.
  ZORMainSweep* m_Sweep() const { return ZORFeature::As<ZORMainSweep>(this); }
  // The span looks into the curve's own inputs and owns nothing, so it should not be kept across a
  // change of the curve.
  std::span<const ZOROmxSR<ZORFeature>> m_Nodes() const
  {
    return m_Sweep() ? ZORLayoutRoute::Nodes(*m_Sweep()) : std::span<const ZOROmxSR<ZORFeature>>();
  }

  ZORFeature* m_Node(int iNode) const
  {
    const auto nodes = m_Nodes();
    return iNode >= 1 && iNode <= static_cast<int>(nodes.size()) ? nodes[iNode - 1].Get() : nullptr;
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZOREL3gGeomRoute, ZORIL3gGeomRoute, ZORMainSweepType);

namespace {

/// The route found last in a reference's shape: every service of the route asks for it, and the part may hold many
/// features beside it. It is taken on trust until the model changes, and looked at again after.
struct KnownSweep {
  // The weak reference does not keep a deleted sweep alive.
  ZORSysWeakRef sweep;
  ZORChangeStamp stamp;
};

/// The route, when it still stands at the top of the part of one of the reference's representations.
ZORMainSweep* StandingSweep(const ZORBaseUnknown* ipSweep, const ZORRepresentation::List& ilRepresentations)
{
  auto* pSweep = ZORFeature::As<ZORMainSweep>(ipSweep);
  // A sweep that has lost its curve is no longer a route, just as in the full search.
  if (!pSweep || !pSweep->GetCurve()) return nullptr;
  for (const auto& srRepresentation : ilRepresentations)
    if (pSweep->Father() == &srRepresentation->GetContainer().Part()) return pSweep;
  return nullptr;
}

} // namespace

ZORMainSweep* ZORLayoutRoute::FindSweep(const ZORBaseUnknown* ipObject)
{
  // A sweep passed in answers for itself, with or without a curve, and the remembered route is not
  // touched.
  if (auto* pSweep = ZORFeature::As<ZORMainSweep>(ipObject)) return pSweep;
  const auto qiReference = ZORReference::Of(ipObject);
  if (!qiReference) return nullptr;
  const ZORRepresentation::List& lRepresentations = ZORRepresentation::ListOf(*qiReference);
  if (KnownSweep* pKnown = qiReference->FindData<KnownSweep>()) {
    const ZORBaseUnknown_var spKnown = pKnown->sweep.GetComponent();
    // While the stamp is fresh the part is not walked at all. Once it is stale, StandingSweep
    // checks the known sweep, and the full search follows only if that fails.
    if (spKnown && !pKnown->stamp.IsStale()) return ZORFeature::As<ZORMainSweep>(spKnown);
    if (ZORMainSweep* pSweep = StandingSweep(spKnown, lRepresentations)) {
      pKnown->stamp.Renew();
      return pSweep;
    }
  }
  for (const auto& srRepresentation : lRepresentations)
    for (const auto& srChild : srRepresentation->GetContainer().Part().Children())
      if (auto* pSweep = ZORFeature::As<ZORMainSweep>(srChild); pSweep && pSweep->GetCurve()) {
        // Only a find is remembered. A reference without a route is searched in full on each call.
        KnownSweep& known = qiReference->Data<KnownSweep>();
        known.sweep = pSweep;
        known.stamp.Renew();
        return pSweep;
      }
  return nullptr;
}

std::span<const ZOROmxSR<ZORFeature>> ZORLayoutRoute::Nodes(const ZORMainSweep& iSweep)
{
  const ZORFeature* pCurve = iSweep.GetCurve();
  return pCurve ? pCurve->Inputs("Points") : std::span<const ZOROmxSR<ZORFeature>>();
}
