#include "ZORInsulations.h"

#include "ZORIEbmControlPoint.h"
#include "ZORIFluFlexibleRouteOcc.h"
#include "ZORIFluFlexibleRouteOccHelper.h"
#include "ZORIFluFlexibleRouteReference.h"
#include "ZORIPLMNavigation.h"
#include "ZORIYraObject.h"
#include "ZORMath.h"
#include "ZORModelDescription.h"
#include "ZORRegistration.h"
#include "ZORUndo.h"
#include "ZORYraPLMServices.h"

#include <unordered_map>
#include <vector>

namespace {

/// One end of an insulation: the control point it lies at, and how far beyond it towards the other end.
class ZORInsulationExtremity : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORInsulationExtremity);

public:
  ZORSysWeakRef controlPoint;
  double offset = 0.0; ///< metres
};

ZOR_IMPLEMENT_CLASS(ZORInsulationExtremity, ZORBaseUnknown)

class ZORInsulation : public ZORIL3dInsulationRoute {
  ZOR_DECLARE_CLASS(ZORInsulation);

public:
  ZORSysWeakRef route;
  ZOROmxSR<ZORInsulationExtremity> ends[2];
  double length = 0.0;

  ZORInsulationExtremity* EndOf(const ZORBaseUnknown* ipExtremity) const
  {
    for (const ZOROmxSR<ZORInsulationExtremity>& srEnd : ends)
      if (ZORComCmp(srEnd, ipExtremity)) return srEnd;
    return nullptr;
  }

  HRESULT ReconnectExtremity(const ZORBaseUnknown* ipExtremity, const ZORBaseUnknown* ipControlPoint,
                             const ZORBaseUnknown* ipRoute, const double* ipOffset) override;
  HRESULT GetExtremities(ZORL3dInsulationEnd& oFirst, ZORL3dInsulationEnd& oSecond) const override;
  double GetLength() const override { return length; }
};

ZOR_IMPLEMENT_CLASS(ZORInsulation, ZORIL3dInsulationRoute)

/// The insulations of one route occurrence, and for each control point identity the ends that name it.
struct InsulationStore {
  std::vector<ZOROmxSR<ZORInsulation>> insulations;
  std::unordered_multimap<const ZORBaseUnknown*, ZORInsulation*> byControlPoint;

  void Index(ZORInsulation* ipInsulation, const ZORBaseUnknown* ipControlPoint)
  {
    const auto [first, last] = byControlPoint.equal_range(ipControlPoint->GetImpl());
    for (auto entry = first; entry != last; ++entry)
      if (entry->second == ipInsulation) return;
    byControlPoint.emplace(ipControlPoint->GetImpl(), ipInsulation);
  }
};

/// The insulations of a route occurrence, in order of creation, each end at its control point and offset.
void DescribeInsulations(const ZORBaseUnknown& iRoute, ZORModelDescription::Writer& ioWriter)
{
  using Writer = ZORModelDescription::Writer;
  const InsulationStore* pStore = iRoute.FindData<InsulationStore>();
  if (!pStore) return;
  for (const ZORInsulation* pInsulation : pStore->insulations) {
    std::ostream& line = ioWriter.Line() << "insulation";
    for (const ZORInsulationExtremity* pEnd : pInsulation->ends)
      line << " " << (pEnd == pInsulation->ends[0] ? "from " : "to ")
           << ioWriter.Name(pEnd->controlPoint.GetComponent()) << " + " << Writer::Real(pEnd->offset);
    line << ", length " << Writer::Real(pInsulation->length);
  }
}

ZOR_AT_LOAD(ZORModelDescription::RegisterFacts("Insulations", 420, &DescribeInsulations));

InsulationStore& StoreOf(const ZORBaseUnknown* ipRoute)
{
  return ipRoute->GetImpl()->Data<InsulationStore>();
}

/// Whether a control point lies in the shape of the route's reference, where the route's own points lie.
bool IsPointOfRoute(const ZORBaseUnknown* ipControlPoint, const ZORBaseUnknown* ipRoute)
{
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiPoint(ipControlPoint);
  ZOROmxSR<ZORBaseUnknown> srFeature;
  return qiPoint && SUCCEEDED(qiPoint->GetFeature(srFeature)) && srFeature && ZORLiesInShapeOf(srFeature, ipRoute);
}

HRESULT ZORInsulation::ReconnectExtremity(const ZORBaseUnknown* ipExtremity, const ZORBaseUnknown* ipControlPoint,
                                          const ZORBaseUnknown* ipRoute, const double* ipOffset)
{
  if (!ipExtremity || !ipControlPoint || !ipRoute) return E_INVALIDARG;
  const ZORBaseUnknown_var spRoute = route.GetComponent();
  ZORInsulationExtremity* pEnd = EndOf(ipExtremity);
  if (!spRoute || !ZORComCmp(spRoute, ipRoute) || !pEnd) return E_INVALIDARG;
  if (!IsPointOfRoute(ipControlPoint, spRoute) || (ipOffset && !ZORIsStorable(*ipOffset))) return E_INVALIDARG;
  ZORUndoJournal::Assign(pEnd, pEnd->controlPoint, ZORSysWeakRef(ipControlPoint->GetImpl()));
  ZORUndoJournal::Assign(pEnd, pEnd->offset, ipOffset ? *ipOffset : 0.0);
  StoreOf(spRoute).Index(this, ipControlPoint);
  return S_OK;
}

HRESULT ZORInsulation::GetExtremities(ZORL3dInsulationEnd& oFirst, ZORL3dInsulationEnd& oSecond) const
{
  const ZORBaseUnknown_var spRoute = route.GetComponent();
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(spRoute);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  if (!qiHelper || FAILED(qiHelper->GetControlPoints(lControlPoints))) return E_FAIL;
  ZORL3dInsulationEnd* outputs[] = {&oFirst, &oSecond};
  for (int i = 0; i < 2; ++i) {
    ZORL3dInsulationEnd& output = *outputs[i];
    output.spControlPoint = ends[i]->controlPoint.GetComponent();
    output.position =
        output.spControlPoint ? lControlPoints.Locate(ZOROmxQIPtr<ZORIEbmControlPoint>(output.spControlPoint)) : 0;
    output.spExtremity = ends[i].Get();
  }
  return S_OK;
}

/// Every flexible route occurrence carries insulations.
class ZOREInsulatedRoute : public ZORIL3dInsulatedRoute {
  ZOR_DECLARE_CLASS(ZOREInsulatedRoute);

  HRESULT GetInsulationsAtPoint(const ZORBaseUnknown* ipControlPoint, bool& obInsulated,
                                ZORListPtrZORBaseUnknown& olInsulations,
                                ZORListPtrZORBaseUnknown& olExtremities) const override
  {
    if (!ipControlPoint) return E_INVALIDARG;
    obInsulated = false;
    const InsulationStore& store = StoreOf(this);
    const auto [first, last] = store.byControlPoint.equal_range(ipControlPoint->GetImpl());
    for (auto entry = first; entry != last; ++entry)
      for (const ZOROmxSR<ZORInsulationExtremity>& srEnd : entry->second->ends) {
        // An end that has moved on, or whose point is gone, is indexed here no longer.
        if (!ZORComCmp(srEnd->controlPoint.GetComponent(), ipControlPoint)) continue;
        ZORAppendRef(olInsulations, entry->second);
        ZORAppendRef(olExtremities, srEnd);
        obInsulated = true;
      }
    return S_OK;
  }

  HRESULT UpdateInsulations() override
  {
    const ZORIFluFlexibleRouteOcc_var qiRoute(this);
    ZOROmxSR<ZORIFluFlexibleRouteReference> srReference;
    if (!qiRoute || FAILED(qiRoute->GetFlexibleRouteReference(srReference)) || !srReference) return E_FAIL;
    for (const ZOROmxSR<ZORInsulation>& srInsulation : StoreOf(this).insulations) {
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiFirst(srInsulation->ends[0]->controlPoint.GetComponent());
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiSecond(srInsulation->ends[1]->controlPoint.GetComponent());
      if (!qiFirst || !qiSecond) return E_FAIL;
      double dDistance = 0.0;
      ZOR_TRY(srReference->GetCurvilinearDistance(qiFirst, qiSecond, dDistance));
      const double dOffsets = (srInsulation->ends[0]->offset + srInsulation->ends[1]->offset) * 1000.0;
      ZORUndoJournal::Assign(srInsulation, srInsulation->length, std::max(0.0, dDistance - dOffsets));
    }
    return S_OK;
  }
};

/// A flexible route reference carries the insulations of all its occurrences.
class ZOREInsulatedReference : public ZORIL3dInsulatedRoute {
  ZOR_DECLARE_CLASS(ZOREInsulatedReference);

  /// The occurrences of the reference that carry insulations.
  HRESULT ListInsulatedOccurrences(ZOROmxList<ZORIL3dInsulatedRoute>& olRoutes) const
  {
    const ZOROmxQIPtr<ZORIPLMNavReference> qiReference = ZORReferenceOf(this);
    ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
    if (!qiReference || FAILED(qiReference->ListOccurrences(nullptr, lOccurrences))) return E_FAIL;
    for (const ZOROmxSR<ZORIPLMNavOccurrence>& srOccurrence : lOccurrences) {
      const InsulationStore* pStore = srOccurrence->GetImpl()->FindData<InsulationStore>();
      if (pStore && !pStore->insulations.empty()) olRoutes.Append(ZOROmxQIPtr<ZORIL3dInsulatedRoute>(srOccurrence));
    }
    return S_OK;
  }

  HRESULT GetInsulationsAtPoint(const ZORBaseUnknown* ipControlPoint, bool& obInsulated,
                                ZORListPtrZORBaseUnknown& olInsulations,
                                ZORListPtrZORBaseUnknown& olExtremities) const override
  {
    if (!ipControlPoint) return E_INVALIDARG;
    obInsulated = false;
    ZOROmxList<ZORIL3dInsulatedRoute> lRoutes;
    ZOR_TRY(ListInsulatedOccurrences(lRoutes));
    for (const ZOROmxSR<ZORIL3dInsulatedRoute>& srRoute : lRoutes) {
      bool bInsulated = false;
      if (!srRoute) return E_FAIL;
      ZOR_TRY(srRoute->GetInsulationsAtPoint(ipControlPoint, bInsulated, olInsulations, olExtremities));
      obInsulated = obInsulated || bInsulated;
    }
    return S_OK;
  }

  HRESULT UpdateInsulations() override
  {
    ZOROmxList<ZORIL3dInsulatedRoute> lRoutes;
    ZOR_TRY(ListInsulatedOccurrences(lRoutes));
    for (const ZOROmxSR<ZORIL3dInsulatedRoute>& srRoute : lRoutes) {
      if (!srRoute) return E_FAIL;
      ZOR_TRY(srRoute->UpdateInsulations());
    }
    return S_OK;
  }
};

int IsFlexibleRoute(ZORBaseUnknown* ipObject, const IID&)
{
  return ZORAnswers<ZORIFluFlexibleRouteOcc>(ipObject);
}

/// A reference, or an application extension of one, that carries a flexible route.
int IsFlexibleRouteReference(ZORBaseUnknown* ipObject, const IID&)
{
  const ZORBaseUnknown_var spReference = ZORReferenceOf(ipObject);
  return spReference && ZORApplExtensionOf<ZORIFluFlexibleRouteReference>(spReference);
}

ZOR_REGISTER_EXTENSION(ZOREInsulatedRoute, ZORIL3dInsulatedRoute, "QLMOccurrence");
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIL3dInsulatedRoute, IsFlexibleRoute);
ZOR_REGISTER_EXTENSION(ZOREInsulatedReference, ZORIL3dInsulatedRoute, "PCCMemQLMReference", "ZORApplicationExtension");
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIL3dInsulatedRoute, IsFlexibleRouteReference);
ZOR_REGISTER_CONDITION("ZORApplicationExtension", ZORIL3dInsulatedRoute, IsFlexibleRouteReference);

} // namespace

ZOROmxSR<ZORIL3dInsulationRoute> ZORInsulations::Create(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipFirstCP,
                                                        const ZORBaseUnknown* ipSecondCP)
{
  if (!ipRoute || !IsPointOfRoute(ipFirstCP, ipRoute) || !IsPointOfRoute(ipSecondCP, ipRoute)) return nullptr;
  auto srInsulation = ZORNew<ZORInsulation>();
  srInsulation->route = ZORSysWeakRef(ipRoute->GetImpl());
  InsulationStore& store = StoreOf(ipRoute);
  const ZORBaseUnknown* cps[] = {ipFirstCP, ipSecondCP};
  for (int i = 0; i < 2; ++i) {
    srInsulation->ends[i] = ZORNew<ZORInsulationExtremity>();
    srInsulation->ends[i]->controlPoint = ZORSysWeakRef(cps[i]->GetImpl());
    store.Index(srInsulation, cps[i]);
  }
  ZORUndoJournal::Insert(ipRoute->GetImpl(), store.insulations, srInsulation);
  return ZOROmxSR<ZORIL3dInsulationRoute>(srInsulation.Get());
}
