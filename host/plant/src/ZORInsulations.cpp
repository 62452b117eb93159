/*
 * Keeps the insulations of flexible routes and answers which of them end at a given control point.
 * Creation checks both points against the route and then lists the new insulation in a store kept
 * on the route occurrence. Queries at a point go through an index derived from that store, while
 * updates walk the store and write each length from the curve distance between the two ends. The
 * route's reference holds no insulations itself: it passes both calls on to its occurrences that
 * have some. Lengths follow the places only when an update runs, so reconnecting an end has to be
 * followed by one.
 */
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
#include "ZORStored.h"
#include "ZORYraPLMServices.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

/// One end of an insulation, as its route's insulations hand it out. Where it lies is stored with its insulation.
class ZORInsulationExtremity : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORInsulationExtremity);
};

ZOR_IMPLEMENT_CLASS(ZORInsulationExtremity, ZORBaseUnknown)

/// Where an end of an insulation lies: at a control point, and how far beyond it towards the other end.
struct ZORInsulationEndPlace {
  // Held weakly, so the point may be gone when it is asked for; readers test the component they
  // get back.
  ZORSysWeakRef controlPoint;
  double offset = 0.0; ///< metres
};

// Both parts go into the text, so a changed offset shows even when the control point stays the
// same.
std::string ZORDescribe(const ZORInsulationEndPlace& iPlace, const ZORModelDescription::Writer& iWriter)
{
  return iWriter.Value(iPlace.controlPoint) + " + " + iWriter.Value(iPlace.offset);
}

// One insulation between two places on a route. It refers to its route weakly, because the route's
// store already holds the insulation by a counted reference and a second one back would keep both
// alive.
class ZORInsulation : public ZORIL3dInsulationRoute {
  ZOR_DECLARE_CLASS(ZORInsulation);

public:
  // Both offsets start at 0, so a new insulation reaches exactly from one control point to the
  // other. The names "from" and "to" keep the two stored places apart.
  ZORInsulation(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipFirstCP, const ZORBaseUnknown* ipSecondCP)
      : route(this, "route", ZORSysWeakRef(ipRoute)), places{{this, "from", {ZORSysWeakRef(ipFirstCP)}},
                                                             {this, "to", {ZORSysWeakRef(ipSecondCP)}}}
  {}

  ZORStored<ZORSysWeakRef> route;
  // Made once with the insulation and kept when an end is moved, so a caller's extremity goes on
  // naming the same end.
  ZOROmxSR<ZORInsulationExtremity> ends[2] = {ZORNew<ZORInsulationExtremity>(), ZORNew<ZORInsulationExtremity>()};
  ZORStored<ZORInsulationEndPlace> places[2]; ///< of `ends`, in the same order
  // Written by UpdateInsulations alone; GetLength returns it as it stands, without computing.
  ZORStored<double> length{this, "length"};   ///< millimetres

  // Turns an extremity back into its stored place by identity, relying on `ends` and `places`
  // sharing their order. Null means the extremity belongs to another insulation, which
  // ReconnectExtremity refuses.
  ZORStored<ZORInsulationEndPlace>* EndOf(const ZORBaseUnknown* ipExtremity)
  {
    for (int i = 0; i < 2; ++i)
      if (ZORComCmp(ends[i], ipExtremity)) return &places[i];
    return nullptr;
  }

  HRESULT ReconnectExtremity(const ZORBaseUnknown* ipExtremity, const ZORBaseUnknown* ipControlPoint,
                             const ZORBaseUnknown* ipRoute, const double* ipOffset) override;
  HRESULT GetExtremities(ZORL3dInsulationEnd& oFirst, ZORL3dInsulationEnd& oSecond) const override;
  double GetLength() const override { return length; }
};

ZOR_IMPLEMENT_CLASS(ZORInsulation, ZORIL3dInsulationRoute)

/// An insulation's end at a control point: the insulation, and which of its ends.
using EndAt = std::pair<ZOROmxSR<ZORInsulation>, int>;

/// The insulations of one route occurrence, in order of creation.
struct InsulationStore {
  explicit InsulationStore(const ZORBaseUnknown* ipRoute) : insulations(ipRoute, "insulations") {}

  ZORStoredList<ZOROmxSR<ZORInsulation>> insulations;

  bool Holds(const ZORInsulation& iInsulation) const
  {
    return std::ranges::any_of(insulations, [&](const auto& iHeld) { return iHeld.Get() == &iInsulation; });
  }

  /// For each control point identity, the ends that lie at it, in the order of the insulations. Derived from the
  /// insulations' places, and made again once the model has changed: an undo can take an insulation or a point away.
  const std::vector<EndAt>* EndsAt(const ZORBaseUnknown* ipControlPoint) const
  {
    // The index is rebuilt on the first query after a change, not at the change itself. Clearing
    // it invalidates vectors handed out earlier, so a result of EndsAt must be used at once and
    // not kept.
    if (m_stamp.Renew()) {
      m_byControlPoint.clear();
      for (const ZOROmxSR<ZORInsulation>& srInsulation : insulations)
        for (int i = 0; i < 2; ++i)
          if (const ZORBaseUnknown_var spPoint = srInsulation->places[i]->controlPoint.GetComponent())
            m_byControlPoint[ZORIdentity(spPoint)].emplace_back(srInsulation, i);
    }
    const auto found = m_byControlPoint.find(ZORIdentity(ipControlPoint));
    return found == m_byControlPoint.end() ? nullptr : &found->second;
  }

private:
  // Mutable because EndsAt is const towards its callers yet refreshes the index.
  mutable ZORChangeStamp m_stamp;
  mutable std::unordered_map<const ZORBaseUnknown*, std::vector<EndAt>> m_byControlPoint;
};

/// An insulation is part of the model while its route is and lists it.
bool IsInsulationInModel(const ZORInsulation& iInsulation, const ZORModelDescription::Writer& iWriter)
{
  const ZORBaseUnknown_var spRoute = iInsulation.route->GetComponent();
  const InsulationStore* pStore = spRoute ? spRoute->FindData<InsulationStore>() : nullptr;
  // The store is asked too, since an insulation still refers to its route after it has been taken
  // off the list.
  return pStore && iWriter.IsPart(spRoute) && pStore->Holds(iInsulation);
}

ZOR_AT_LOAD(ZORModelDescription::RegisterKind<ZORInsulation>("Insulation", &IsInsulationInModel));

InsulationStore& StoreOf(const ZORBaseUnknown* ipRoute)
{
  // Returns a reference and so suits callers that need a store; the queries use FindData, which
  // may give null.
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
  const ZORBaseUnknown_var spRoute = route->GetComponent();
  ZORStored<ZORInsulationEndPlace>* pEnd = EndOf(ipExtremity);
  // The route given must be the insulation's own: an end can move along its route but not to
  // another one.
  if (!spRoute || !ZORComCmp(spRoute, ipRoute) || !pEnd) return E_INVALIDARG;
  if (!IsPointOfRoute(ipControlPoint, spRoute) || (ipOffset && !ZORIsStorable(*ipOffset))) return E_INVALIDARG;
  // Reached only after all checks, so a refused call leaves the end as it was. Without an offset
  // the end goes to 0 and does not keep its earlier one.
  pEnd->Set({ZORSysWeakRef(ipControlPoint->GetImpl()), ipOffset ? *ipOffset : 0.0});
  return S_OK;
}

HRESULT ZORInsulation::GetExtremities(ZORL3dInsulationEnd& oFirst, ZORL3dInsulationEnd& oSecond) const
{
  const ZORBaseUnknown_var spRoute = route->GetComponent();
  const ZOROmxQIPtr<ZORIFluFlexibleRouteOccHelper> qiHelper(spRoute);
  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  if (!qiHelper || FAILED(qiHelper->GetControlPoints(lControlPoints))) return E_FAIL;
  ZORL3dInsulationEnd* outputs[] = {&oFirst, &oSecond};
  for (int i = 0; i < 2; ++i) {
    ZORL3dInsulationEnd& output = *outputs[i];
    output.spControlPoint = places[i]->controlPoint.GetComponent();
    // Position 0 marks an end whose control point is gone; the call still succeeds and still hands
    // out the extremity.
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
    const InsulationStore* pStore = GetImpl()->FindData<InsulationStore>();
    const std::vector<EndAt>* pEnds = pStore ? pStore->EndsAt(ipControlPoint) : nullptr;
    // No insulation at the point is a normal answer: S_OK with the flag false and the lists
    // untouched.
    if (!pEnds) return S_OK;
    for (const auto& [srInsulation, end] : *pEnds) {
      ZORAppendRef(olInsulations, srInsulation);
      ZORAppendRef(olExtremities, srInsulation->ends[end]);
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
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiFirst(srInsulation->places[0]->controlPoint.GetComponent());
      const ZOROmxQIPtr<ZORIEbmControlPoint> qiSecond(srInsulation->places[1]->controlPoint.GetComponent());
      // An end without its control point has no distance to measure, so the update stops here with
      // a failure.
      if (!qiFirst || !qiSecond) return E_FAIL;
      double dDistance = 0.0;
      ZOR_TRY(srReference->GetCurvilinearDistance(qiFirst, qiSecond, dDistance));
      // Offsets are in metres and the distance in millimetres. Offsets of 0.1 and 0.05 take 150
      // off a distance of 2500, which leaves 2350.
      const double dOffsets = (srInsulation->places[0]->offset + srInsulation->places[1]->offset) * 1000.0;
      // Offsets that together exceed the distance give 0, not a negative length: 120 off 100 is
      // stored as 0.
      srInsulation->length.Set(std::max(0.0, dDistance - dOffsets));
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
    // The lookup goes through ZORReferenceOf because this class is registered both on references
    // and on their application extensions.
    const ZOROmxQIPtr<ZORIPLMNavReference> qiReference = ZORReferenceOf(this);
    ZOROmxList<ZORIPLMNavOccurrence> lOccurrences;
    if (!qiReference || FAILED(qiReference->ListOccurrences(nullptr, lOccurrences))) return E_FAIL;
    for (const ZOROmxSR<ZORIPLMNavOccurrence>& srOccurrence : lOccurrences) {
      const InsulationStore* pStore = srOccurrence->GetImpl()->FindData<InsulationStore>();
      // The interface is appended unchecked; both callers test each entry and fail on a null one.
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
      // Each occurrence resets the flag it is given, so it gets a local one. Passing obInsulated
      // itself would let a last occurrence without insulations wipe out an earlier true.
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
// Narrows the registration above to occurrences that answer as flexible routes.
ZOR_REGISTER_CONDITION("QLMOccurrence", ZORIL3dInsulatedRoute, IsFlexibleRoute);
ZOR_REGISTER_EXTENSION(ZOREInsulatedReference, ZORIL3dInsulatedRoute, "PCCMemQLMReference", "ZORApplicationExtension");
ZOR_REGISTER_CONDITION("PCCMemQLMReference", ZORIL3dInsulatedRoute, IsFlexibleRouteReference);
ZOR_REGISTER_CONDITION("ZORApplicationExtension", ZORIL3dInsulatedRoute, IsFlexibleRouteReference);

} // namespace

ZOROmxSR<ZORIL3dInsulationRoute> ZORInsulations::Create(const ZORBaseUnknown* ipRoute, const ZORBaseUnknown* ipFirstCP,
                                                        const ZORBaseUnknown* ipSecondCP)
{
  // Runs before anything is made, so a refused route or point yields null and leaves the store
  // unchanged.
  if (!ipRoute || !IsPointOfRoute(ipFirstCP, ipRoute) || !IsPointOfRoute(ipSecondCP, ipRoute)) return nullptr;
  const auto srInsulation = ZORNew<ZORInsulation>(ipRoute->GetImpl(), ipFirstCP->GetImpl(), ipSecondCP->GetImpl());
  // Listing is what makes the insulation part of the model, as IsInsulationInModel looks for it in
  // this store.
  StoreOf(ipRoute).insulations.PushBack(srInsulation);
  return ZOROmxSR<ZORIL3dInsulationRoute>(srInsulation.Get());
}
