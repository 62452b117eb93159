/*
 * Serves the routing interfaces of a branch feature: its parameters, routing elements, control
 * points, body, connections and import into another shape. The methods hold no data of their own.
 * They resolve the feature behind the object, fail when it is null, and pass the work to it. Edits
 * to the routing elements go through NewRoutingElement, Withdraw and Place, with positions that
 * count from 1. Two geometry extensions share one template, and the branch's type decides which of
 * them answers. Many methods demand an empty output handle, so a caller must clear one before
 * using it again.
 */
#include "ZOREbmObjects.h"
#include "ZORIPLMPort.h"
#include "ZORIPrdObject.h"
#include "ZORImport.h"
#include "ZORRegistration.h"
#include "ZORRepresentation.h"

namespace {

namespace Parm = ZOREbmModel::Parm;
namespace BranchType = ZOREbm::Enumere::BranchTypeEnum;
namespace BuildMode = ZOREbm::Enumere::FlexBuildModeEnum;

/// How close a point must come to a control point's place along the curve to count as there.
constexpr double ratioTolerance = 1e-9;

// Null for anything that is not a living routing element, so callers can pass the result to
// PositionOf and test the position for 0.
ZOREbmRoutingElementFeature* ElementOf(const ZORBaseUnknown* ipElement)
{
  auto* pElement = ZORFeature::As<ZOREbmRoutingElementFeature>(ipElement);
  return pElement && !pElement->IsNull() ? pElement : nullptr;
}

/// The geometry of a branch, for one of the two flexible algorithms.
template <class Itf> class ZOREbmGeometry : public Itf {
public:
  HRESULT GetInputBendRadius(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::InputBendRadius, osrParm);
  }
  HRESULT GetBendRadiusComputationMode(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::BendRadiusMode, osrParm);
  }
  HRESULT GetDiameter(ZOROmxSR<ZORIKpxParm>& osrParm) const override { return m_Give(Parm::Diameter, osrParm); }
  HRESULT GetBendRadiusDiameterFactor(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::BendRadiusFactor, osrParm);
  }
  HRESULT GetBendRadiusCenterMode(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::BendRadiusCenterMode, osrParm);
  }
  HRESULT GetBendRadiusValue(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::BendRadiusValue, osrParm);
  }
  HRESULT GetComputedLength(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::ComputedLength, osrParm);
  }
  /// False when the curve bends tighter than the input radius allows.
  ZORBoolean GetAttributeCoherencyStatus() const override
  {
    const ZOREbmBranchFeature* pBranch = m_Branch();
    if (!pBranch) return 0;
    const double input = pBranch->Real(Parm::InputBendRadius);
    const double computed = pBranch->Real(Parm::ComputedBendRadius);
    // The verdict needs both radii. With an input of 50, a computed 40 gives 0 and a computed 60
    // gives 1, and if either radius is zero or less there is nothing to compare and the answer is
    // 1.
    return input <= 0.0 || computed <= 0.0 || computed >= input ? 1 : 0;
  }
  HRESULT SetBuildModeValue(ZORIKpxParm* ipBuildMode) override
  {
    ZOREbmBranchFeature* pBranch = m_Branch();
    if (!pBranch) return E_FAIL;
    // The three known modes are accepted, bend included. A simulation is stricter and takes slack
    // or length only.
    if (!ipBuildMode || !IsBuildMode(ipBuildMode->AsString())) return E_INVALIDARG;
    return pBranch->Parameter(Parm::BuildMode)->Valuate(ipBuildMode->AsString());
  }
  HRESULT GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrParm) const override { return m_Give(Parm::BuildMode, osrParm); }
  HRESULT GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrParm) const override { return m_Give(Parm::Slack, osrParm); }
  HRESULT GetInputGlobalLength(ZOROmxSR<ZORIKpxParm>& osrParm) const override { return m_Give(Parm::Length, osrParm); }
  HRESULT GetComputedSlack(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::ComputedSlack, osrParm);
  }
  HRESULT GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>& osrParm) const override
  {
    return m_Give(Parm::ComputedBendRadius, osrParm);
  }

  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                   const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                   const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
                                   const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
                                   ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody,
                                   ZORTopData*& opTopData) override
  {
    // The points and tangents belong to the control points by position, so the three lists must
    // have the same length.
    if (iControlPoints.Size() != iPoints.Size() || iTangents.Size() != iPoints.Size()) return E_INVALIDARG;
    ZOREbmBranchFeature::Moves moved;
    for (int position = 1; position <= iControlPoints.Size(); ++position)
      moved[ZORIdentity(iControlPoints[position])] = {iPoints[position], iTangents[position]};
    return m_Simulate(iBranchType, iBuildMode, iBuildValue, moved, ZOROmxBaseSet(iControlPointsToSkip), osrBody,
                      opTopData);
  }
  HRESULT CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                   const ZOROmxSR<ZORIKpxParm>& iBuildValue, ZOROmxSR<ZORBody>& osrBody,
                                   ZORTopData*& opTopData) override
  {
    // The short form simulates with no control point moved and none skipped.
    return m_Simulate(iBranchType, iBuildMode, iBuildValue, {}, ZOROmxBaseSet(), osrBody, opTopData);
  }

  static bool IsBuildMode(const ZORUnicodeString& iuMode)
  {
    return iuMode == BuildMode::BMBend || iuMode == BuildMode::BMSlack || iuMode == BuildMode::BMLength;
  }

protected:
  // Resolved anew on each call, so a geometry object whose branch has been deleted fails instead
  // of reaching into it.
  ZOREbmBranchFeature* m_Branch() const
  {
    auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(this);
    return pBranch && !pBranch->IsNull() ? pBranch : nullptr;
  }
  HRESULT m_Give(const char* iName, ZOROmxSR<ZORIKpxParm>& osrParm) const
  {
    const ZOREbmBranchFeature* pBranch = m_Branch();
    return pBranch ? pBranch->GiveParm(iName, osrParm) : E_FAIL;
  }

private:
  /// The build value is a slack in percent or a length in metres, as the route's parameters are.
  HRESULT m_Simulate(const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                     const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOREbmBranchFeature::Moves& iMoved,
                     const ZOROmxBaseSet& iSkipped, ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData) const
  {
    // A body handle that is already filled is refused, and both outputs are written only after the
    // simulation has succeeded.
    if (osrBody || !iBranchType || !iBuildMode || !iBuildValue) return E_INVALIDARG;
    const ZORUnicodeString uType = iBranchType->AsString();
    if (uType != BranchType::FlexCurveSTD && uType != BranchType::FlexCurveBNX) return E_INVALIDARG;
    const ZORUnicodeString uMode = iBuildMode->AsString();
    if (uMode != BuildMode::BMSlack && uMode != BuildMode::BMLength) return E_INVALIDARG;
    const ZOREbmBranchFeature* pBranch = m_Branch();
    if (!pBranch) return E_FAIL;

    // Lengths are worked with in millimetres, so 1.5 metres becomes 1500, while a slack of 3
    // percent stays 3.
    const double value = iBuildValue->AsReal() * (uMode == BuildMode::BMLength ? ZORMillimetresPerMetre : 1.0);
    const ZORFlexCurve curve = pBranch->Simulate(uMode, value, iMoved, iSkipped);
    if (curve.status != ZORFlexStatus::Done || !curve.srBody) return E_FAIL;
    osrBody = curve.srBody;
    // Allocated with new and not released here, so the object passes to the caller.
    opTopData = new ZORTopData(nullptr);
    return S_OK;
  }
};

class ZOREbmGeometrySTD : public ZOREbmGeometry<ZORIEbmBranchGeoFlexibleSTD> {
  ZOR_DECLARE_CLASS(ZOREbmGeometrySTD);
};

class ZOREbmGeometryBNX : public ZOREbmGeometry<ZORIEbmBranchGeoFlexibleBNX> {
  ZOR_DECLARE_CLASS(ZOREbmGeometryBNX);

  HRESULT GetAccuracy(ZOROmxSR<ZORIKpxParm>& osrParm) const override { return m_Give(Parm::Accuracy, osrParm); }
};

// A template argument of type const char* cannot be a string literal, hence the named arrays
// below. The assertions stop the build if one of them drifts from the enumeration's own text.
template <const char* Type> int IsOfBranchType(ZORBaseUnknown* ipObject, const IID&)
{
  const auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(ipObject);
  return pBranch && pBranch->IsOfType(Type) ? 1 : 0;
}

constexpr char stdType[] = "ZOREbm_FlexCurveSTD";
constexpr char bnxType[] = "ZOREbm_FlexCurveBNX";
static_assert(std::string_view(stdType) == BranchType::FlexCurveSTD);
static_assert(std::string_view(bnxType) == BranchType::FlexCurveBNX);

} // namespace

// Multiplies the positions along the path from its first object to its last: a path of A then B
// gives A * B, which takes coordinates of B into the frame that A is placed in. The order matters,
// since transformations do not commute. Objects that cannot be moved add nothing, and a null
// descriptor gives the default transformation.
ZORMathTransformation ZOREbmPlacementOf(const PLMIOmbVirtualObjectDescriptor* ipDescriptor)
{
  ZORListValZORBaseUnknown_var lPath;
  if (ipDescriptor) ipDescriptor->GetPath(lPath);
  ZORMathTransformation placement;
  for (const auto& spObject : lPath)
    if (const ZOROmxQIPtr<ZORIMovable> qiMovable(spObject); qiMovable) placement = placement * qiMovable->GetPosition();
  return placement;
}

ZOR_REGISTER_EXTENSION(ZOREbmBranch, ZORIEbmBranch, ZOREbmModel::BranchType);
// The profile manager interface is answered by the same class as the branch interface.
ZOR_REGISTER_INTERFACE(ZORIEbmProfileManager, ZOREbmBranch);
ZOR_REGISTER_EXTENSION(ZOREbmGeometrySTD, ZORIEbmBranchGeoFlexibleSTD, ZOREbmModel::BranchType);
// Both geometry extensions are registered on the same feature type, so these conditions are what
// keeps them apart. A branch of the rigid type meets neither.
ZOR_REGISTER_CONDITION(ZOREbmModel::BranchType, ZORIEbmBranchGeoFlexibleSTD, &IsOfBranchType<stdType>);
ZOR_REGISTER_EXTENSION(ZOREbmGeometryBNX, ZORIEbmBranchGeoFlexibleBNX, ZOREbmModel::BranchType);
ZOR_REGISTER_CONDITION(ZOREbmModel::BranchType, ZORIEbmBranchGeoFlexibleBNX, &IsOfBranchType<bnxType>);

ZOREbmBranchFeature* ZOREbmBranch::m_Feature() const
{
  auto* pBranch = ZORFeature::As<ZOREbmBranchFeature>(this);
  return pBranch && !pBranch->IsNull() ? pBranch : nullptr;
}

HRESULT ZOREbmBranch::GetBranchSet(ZOROmxSR<ZORIEbmBranchSet>& osrBranchSet) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  return pBranch ? ZOREbmGive(pBranch->Set(), osrBranchSet) : E_FAIL;
}

// The list always gains the branch's single segment. It is appended, so entries the caller already
// has stay.
HRESULT ZOREbmBranch::GetSegments(ZOROmxList<ZORIEbmSegment>& olSegments) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  olSegments.Append(&pBranch->Segment());
  return S_OK;
}

HRESULT ZOREbmBranch::GetTypeValue(ZOROmxSR<ZORIKpxParm>& osrType) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  return pBranch ? pBranch->GiveParm(Parm::BranchType, osrType) : E_FAIL;
}

HRESULT ZOREbmBranch::SetTypeValue(ZORIKpxParm* ipType)
{
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  if (!ipType) return E_INVALIDARG;
  const ZORUnicodeString uType = ipType->AsString();
  // The rigid type is allowed here, although a simulation accepts only the two flexible ones.
  if (uType != BranchType::FlexCurveSTD && uType != BranchType::FlexCurveBNX && uType != BranchType::RigidCurve)
    return E_INVALIDARG;
  return pBranch->Parameter(Parm::BranchType)->Valuate(uType);
}

// Both ways of adding come here, with a shift of 0 for before and 1 for after. With the reference
// at position 2, the new element goes to 2 or to 3. Without a reference the branch must still be
// empty, and the element becomes its first.
HRESULT ZOREbmBranch::m_Add(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference, int iShift,
                            ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  if (osrAdded || !ipInfo || !ipInfo->IsInitialized()) return E_INVALIDARG;
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  int position = 1;
  if (ipReference) {
    position = pBranch->PositionOf(ElementOf(ipReference)) + iShift;
    // PositionOf gives 0 for an element that is not on the branch, and the sum is then the bare
    // shift.
    if (position == iShift) return E_INVALIDARG;
  } else if (!pBranch->RoutingElements().empty()) {
    return E_INVALIDARG;
  }
  ZOREbmRoutingElementFeature* pElement = pBranch->NewRoutingElement(ipInfo, iShift == 1);
  if (!pElement) return E_INVALIDARG;
  return pBranch->Place(*pElement, position, osrAdded);
}

HRESULT ZOREbmBranch::AddRoutingElementBefore(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                              ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return m_Add(ipInfo, ipReference, 0, osrAdded);
}

HRESULT ZOREbmBranch::AddRoutingElementAfter(ZOREbmProxyRECommon* ipInfo, ZORIEbmRoutingElement* ipReference,
                                             ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  return m_Add(ipInfo, ipReference, 1, osrAdded);
}

// Works in two passes: the whole list is checked before the first element is withdrawn, so one
// foreign element leaves the branch as it was.
HRESULT ZOREbmBranch::RemoveRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& ilRoutingElements)
{
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  std::vector<ZOREbmRoutingElementFeature*> doomed;
  for (const auto& srElement : ilRoutingElements) {
    ZOREbmRoutingElementFeature* pElement = ElementOf(srElement);
    if (!pBranch->PositionOf(pElement)) return E_INVALIDARG;
    doomed.push_back(pElement);
  }
  // The element is looked at again just before it is withdrawn, because it may be listed twice and
  // be gone by its second turn.
  for (ZOREbmRoutingElementFeature* pElement : doomed)
    if (!pElement->IsNull()) pBranch->Withdraw(*pElement);
  return S_OK;
}

HRESULT ZOREbmBranch::RemoveRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& isrRoutingElement)
{
  ZOROmxList<ZORIEbmRoutingElement> lElements;
  lElements.Append(isrRoutingElement);
  return RemoveRoutingElements(lElements);
}

HRESULT ZOREbmBranch::ReplaceRoutingElement(ZOROmxSR<ZORIEbmRoutingElement>& iosrRoutingElement,
                                            ZOREbmProxyCommon* ipInfo)
{
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  ZOREbmRoutingElementFeature* pOld = ElementOf(iosrRoutingElement);
  // The position has to be read while the old element is still on the branch.
  const int position = pBranch->PositionOf(pOld);
  if (!position || !ipInfo || !ipInfo->IsInitialized()) return E_INVALIDARG;
  // The new element is made before the old one goes, so a record that yields no element leaves the
  // branch unchanged.
  ZOREbmRoutingElementFeature* pNew = pBranch->NewRoutingElement(ipInfo);
  if (!pNew) return E_INVALIDARG;
  pBranch->Withdraw(*pOld);
  // The handle lets go of the withdrawn element before Place fills it with the new one. With the
  // old element at 3, the new one goes to 3 too, ahead of those that followed.
  iosrRoutingElement = nullptr;
  return pBranch->Place(*pNew, position, iosrRoutingElement);
}

HRESULT ZOREbmBranch::GetRoutingElements(ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  const auto elements = pBranch->RoutingElements();
  for (ZOREbmRoutingElementFeature* pElement : elements) olRoutingElements.Append(pElement);
  // S_FALSE marks an empty branch. It is still a success code, so a SUCCEEDED test does not tell
  // the two cases apart.
  return elements.empty() ? S_FALSE : S_OK;
}

// Replaces one element by a separate point element for each of its control points, at the same
// places and in the same order. An element with three points at position 2 gives new ones at 2, 3
// and 4.
HRESULT ZOREbmBranch::IsolateRoutingElement(ZORIEbmRoutingElement* ipRoutingElement,
                                            ZOROmxIter<ZORIEbmRoutingElement>& oNewRoutingElements)
{
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  ZOREbmRoutingElementFeature* pOld = ElementOf(ipRoutingElement);
  const int position = pBranch->PositionOf(pOld);
  if (!position) return E_INVALIDARG;

  // The positions are copied out first, because the points belong to the element that is about to
  // be withdrawn.
  std::vector<ZORMathPoint> places;
  for (const ZOREbmControlPointFeature* pPoint : pOld->Points()) places.push_back(pPoint->Position());
  pBranch->Withdraw(*pOld);
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto srRecord = ZOREbmNewProxy<ZOREbmProxyREMathPoint>(places[k]);
    ZOROmxSR<ZORIEbmRoutingElement> srNew;
    if (FAILED(pBranch->Place(*pBranch->NewRoutingElement(srRecord), position + static_cast<int>(k), srNew)))
      return E_FAIL;
    oNewRoutingElements.Append(srNew);
  }
  return S_OK;
}

// A stale branch gives S_FALSE, which also counts as success, so callers must compare with S_OK.
HRESULT ZOREbmBranch::IsUpToDate() const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  return pBranch->IsUpToDate() ? S_OK : S_FALSE;
}

// A failed update is thrown as an exception, which is turned into a result code here. Exceptions
// of other types pass through.
HRESULT ZOREbmBranch::Update()
{
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  // The branch, then what lies below it: its routing elements, points and the axis systems of its ends.
  try {
    pBranch->Update();
  } catch (const ZORMfErrUpdate&) {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ZOREbmBranch::GetBody(ZOROmxSR<ZORBody>& osrCurveBody) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrCurveBody) return E_INVALIDARG;
  // Without a wire the curve has not been computed, and no body is given.
  if (!pBranch || !pBranch->Wire()) return E_FAIL;
  osrCurveBody = pBranch->ResultBody();
  return osrCurveBody ? S_OK : E_FAIL;
}

// The two arrays run in parallel: each connection has a flag beside it, 1 for the start and 0 for
// the end. Those at the start come first.
HRESULT ZOREbmBranch::GetConnected(PLMIOmbVirtualObjectDescriptor*, ZOROmxArray<ZOREbmConnectionInfo>& olConnections,
                                   ZOROmxArray<unsigned char>& olAtStart) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  for (const bool bAtEnd : {false, true})
    for (const auto& spLink : pBranch->GetConnections(bAtEnd)) {
      olConnections.Append({&pBranch->Extremity(bAtEnd), spLink});
      olAtStart.Append(bAtEnd ? 0 : 1);
    }
  return olConnections.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZOREbmBranch::InitializeLegacy()
{
  // A branch of this model keeps everything it knows in its features.
  return m_Feature() ? S_OK : E_FAIL;
}

HRESULT ZOREbmBranch::GetControlPoints(ZOROmxList<ZORIEbmControlPoint>& olControlPoints) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  for (ZOREbmControlPointFeature* pPoint : pBranch->ControlPoints()) olControlPoints.Append(pPoint);
  return pBranch->ControlPoints().empty() ? S_FALSE : S_OK;
}

HRESULT ZOREbmBranch::GetFirstSegment(ZOROmxSR<ZORIEbmSegment>& osrSegment) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrSegment) return E_INVALIDARG;
  return pBranch ? ZOREbmGive(&pBranch->Segment(), osrSegment) : E_FAIL;
}

// Gives the start extremity first and the end second, in the same order as GetBranchExtremities.
HRESULT ZOREbmBranch::GetListofSegmentExtremities(ZOROmxList<ZORIEbmSegmentExtremity>& olAllSegmentExtremities) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  for (const bool bAtEnd : {false, true}) olAllSegmentExtremities.Append(&pBranch->Extremity(bAtEnd));
  return S_OK;
}

HRESULT ZOREbmBranch::GetBranchExtremities(ZOROmxSR<ZORIEbmSegmentExtremity>& osrFirstBranchExtremity,
                                           ZOROmxSR<ZORIEbmSegmentExtremity>& osrLastBranchExtremity) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrFirstBranchExtremity || osrLastBranchExtremity) return E_INVALIDARG;
  if (!pBranch) return E_FAIL;
  osrFirstBranchExtremity = &pBranch->Extremity(false);
  osrLastBranchExtremity = &pBranch->Extremity(true);
  return S_OK;
}

HRESULT ZOREbmBranch::GetSegmentFromPoint(const ZORMathPoint&, ZOROmxSR<ZORIEbmSegment>& osrSegment) const
{
  // A flexible branch has one segment, whatever the point.
  return GetFirstSegment(osrSegment);
}

// Nearness is measured in a straight line to the control points and not to the curve, and the
// answer is the element that owns the nearest point. On a tie the earlier point stays. Squared
// distances give the same order without a square root.
HRESULT ZOREbmBranch::GetClosestRoutingElement(const ZORMathPoint& iPoint,
                                               ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrRoutingElement) return E_INVALIDARG;
  if (!pBranch) return E_FAIL;
  const ZOREbmControlPointFeature* pNearest = nullptr;
  for (const ZOREbmControlPointFeature* pPoint : pBranch->ControlPoints())
    if (!pNearest || pPoint->Position().SquareDistanceTo(iPoint) < pNearest->Position().SquareDistanceTo(iPoint))
      pNearest = pPoint;
  return pNearest ? ZOREbmGive(pNearest->Element(), osrRoutingElement) : S_FALSE;
}

// Finds the two neighbouring control points between which the point falls along the curve. With
// control points at ratios 0, 0.4 and 1, a point at 0.7 gets the second and third, and one exactly
// at 0.4 gets the first and second. The routing element is filled only when the point lies between
// two points of the same element.
HRESULT ZOREbmBranch::GetClosestControlPoint(const ZORMathPoint& iPoint,
                                             ZOROmxSR<ZORIEbmControlPoint>& osrPreviousControlPoint,
                                             ZOROmxSR<ZORIEbmControlPoint>& osrNextControlPoint, double& odRatio,
                                             ZOROmxSR<ZORIEbmRoutingElement>& osrRoutingElement) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrPreviousControlPoint || osrNextControlPoint || osrRoutingElement) return E_INVALIDARG;
  if (!pBranch) return E_FAIL;
  const ZORWire* pWire = pBranch->Wire();
  const auto& points = pBranch->ControlPoints();
  // A pair needs two control points, and the search below relies on it when it reads the one after
  // the first.
  if (!pWire || points.size() < 2) return E_FAIL;

  // The consecutive pair whose places along the curve bracket the point's, so that a point at or near a control
  // point is never given the pair beyond it.
  odRatio = pWire->RatioOf(iPoint);
  // The walk stops at the last pair at the latest, so a point beyond the final control point still
  // gets that pair.
  std::size_t first = 0;
  while (first + 2 < points.size() && pWire->RatioOf(points[first + 1]->Position()) < odRatio - ratioTolerance) ++first;
  const ZOREbmControlPointFeature* pPrevious = points[first];
  const ZOREbmControlPointFeature* pNext = points[first + 1];
  osrPreviousControlPoint = const_cast<ZOREbmControlPointFeature*>(pPrevious);
  osrNextControlPoint = const_cast<ZOREbmControlPointFeature*>(pNext);
  // The tolerance is taken off at both ends, so a point that sits on a control point is not inside
  // the stretch and gets no routing element.
  const bool bStrictlyInside = odRatio > pWire->RatioOf(pPrevious->Position()) + ratioTolerance &&
                               odRatio < pWire->RatioOf(pNext->Position()) - ratioTolerance;
  if (bStrictlyInside && pPrevious->Element() == pNext->Element())
    osrRoutingElement = const_cast<ZOREbmRoutingElementFeature*>(pPrevious->Element());
  return S_OK;
}

// Lists the elements whose source designates the same object as the given descriptor. Several
// elements may share one source, so the search does not stop at the first match.
HRESULT ZOREbmBranch::RetrieveRoutingElements(PLMIOmbVirtualObjectDescriptor* ipSource,
                                              ZOROmxList<ZORIEbmRoutingElement>& olRoutingElements) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (!ipSource) return E_INVALIDARG;
  if (!pBranch) return E_FAIL;
  // What a descriptor designates: its target, else the last of its path.
  const auto designated = [](const PLMIOmbVirtualObjectDescriptor& iDescriptor) {
    ZORBaseUnknown_var spObject = iDescriptor.GetTarget();
    if (!spObject) iDescriptor.GetLeafComponent(spObject);
    return spObject;
  };
  const ZORBaseUnknown_var spWanted = designated(*ipSource);
  if (!spWanted) return E_INVALIDARG;
  for (ZOREbmRoutingElementFeature* pElement : pBranch->RoutingElements()) {
    ZOROmxSR<PLMIOmbVirtualObjectDescriptor> srSource;
    // Exactly S_OK is asked for, so that an element answering S_FALSE is passed over before its
    // descriptor is used.
    if (pElement->GetPLMSourceObject(srSource) == S_OK && ZORComCmp(designated(*srSource), spWanted))
      olRoutingElements.Append(pElement);
  }
  return olRoutingElements.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZOREbmBranch::GetGlobalReferenceProfile(ZOROmxSR<ZORIEbmReferenceProfile>& osrProfile) const
{
  const ZOREbmBranchFeature* pBranch = m_Feature();
  if (osrProfile) return E_INVALIDARG;
  return pBranch ? ZOREbmGive(&pBranch->Profile(), osrProfile) : E_FAIL;
}

namespace {

/// The frame of a port, or of the geometry that it publishes, in its own part.
std::optional<ZORMathAxis> FrameOf(const ZORBaseUnknown* ipPort, ZORBaseUnknown_var& ospGeometry)
{
  // A publication is followed to the geometry behind it, while any other object is taken as the
  // geometry itself. The caller gets that geometry back even when it yields no frame.
  const ZOROmxQIPtr<PLMIPublication> qiPublication(ipPort);
  ospGeometry = qiPublication ? qiPublication->GetPublishedObject() : ZORBaseUnknown_var(ipPort);
  const ZORFeature* pGeometry = ZORFeature::Of(ospGeometry);
  if (!pGeometry) return std::nullopt;
  // Only geometry whose result is an axis system has a frame. A point or a curve gives none.
  if (const auto* pFrame = std::get_if<ZORMathAxis>(&pGeometry->Result())) return *pFrame;
  return std::nullopt;
}

} // namespace

HRESULT ZOREbmBranch::AddConnection(ZOREbmProxyCNXCommon* ipInfo, ZOROmxSR<ZORIEbmRoutingElement>& osrAdded)
{
  if (osrAdded || !ipInfo || !ipInfo->IsInitialized()) return E_INVALIDARG;
  ZOREbmBranchFeature* pBranch = m_Feature();
  if (!pBranch) return E_FAIL;
  // Only the record for a port is handled, and other kinds of connection record are refused. The
  // record must carry both the branch's context and the port.
  const auto* pRecord = dynamic_cast<const ZOREbmProxyCNXPort*>(ipInfo);
  ZOREbmFields::Port fields;
  if (!pRecord || FAILED(pRecord->GetData(fields)) || !fields.context || !fields.port) return E_INVALIDARG;
  // The context has to point at one of the branch's ends, which decides where the new element
  // goes.
  const std::optional<bool> atEnd = pBranch->EndOf(fields.context->GetTarget());
  if (!atEnd) return E_INVALIDARG;

  // The port's frame is brought from its place in the assembly into the branch's part.
  ZORBaseUnknown_var spGeometry;
  const auto frame = FrameOf(fields.port->GetTarget(), spGeometry);
  if (!frame) return E_INVALIDARG;
  // Read from right to left: the frame goes from the port's part into the assembly, then into the
  // branch's part. With the port's frame at x = 5, its part at 150 and the branch's part at 100,
  // without rotation, it lands at 5 + 150 - 100 = 55.
  const ZORMathAxis inBranch = ZOREbmPlacementOf(fields.context).Inverse() * ZOREbmPlacementOf(fields.port) * *frame;

  auto srElement = pBranch->Container()->Create<ZOREbmRoutingElementFeature>(
      pBranch, ZORUnicodeString(ZOREbm::Enumere::RoutingElementTypeEnum::Port));
  srElement->SetSource(fields.port);
  auto& port = srElement->NewPoint<ZOREbmPortPointFeature>(0, inBranch, *atEnd, spGeometry);
  // The port becomes the outermost element on its side. With three elements already placed, it
  // goes to 4 at the end or to 1 at the start.
  const int position = *atEnd ? static_cast<int>(pBranch->RoutingElements().size()) + 1 : 1;
  ZOR_TRY(pBranch->Place(*srElement, position, osrAdded));
  // The directional point is added only when it is asked for and a length is given, and after the
  // element has its place on the branch.
  if (fields.withDirectionalPoint && fields.length) ZOR_TRY(srElement->AddDirectionalPoint(&port, fields.length));

  // SetConnections takes the whole list for an end, so the existing links are read first and the
  // new port is added behind them. This comes last, so a failure further up records no link.
  std::vector<ZORBaseUnknown_var> links = pBranch->GetConnections(*atEnd);
  links.emplace_back(fields.port.Get());
  pBranch->SetConnections(*atEnd, std::move(links));
  return S_OK;
}

// Creates a reference to the branch's curve in the shape of the target product. Both descriptors
// must lead to occurrences, because the import is given the source and the target to relate their
// positions.
HRESULT ZOREbmBranch::MechanicalImportOfCurve(PLMIOmbVirtualObjectDescriptor* ipVODTarget,
                                              PLMIOmbVirtualObjectDescriptor* ipVODSource,
                                              ZOROmxSR<ZORBaseUnknown>& osrCbuExRefCurve)
{
  if (!ipVODTarget || !ipVODSource || osrCbuExRefCurve) return E_INVALIDARG;
  ZOREbmBranchFeature* pBranch = m_Feature();
  // The curve must have been computed, since without a wire there is nothing to import.
  if (!pBranch || !pBranch->Wire()) return E_FAIL;
  ZOROmxSR<ZORIPLMNavOccurrence> srTarget, srSource;
  if (FAILED(ipVODTarget->GetOccurrence(srTarget)) || FAILED(ipVODSource->GetOccurrence(srSource))) return E_FAIL;
  const ZORRepresentation::List shapes = ZORRepresentation::ListOf(srTarget);
  if (shapes.empty()) return E_FAIL;
  // A target with several representations receives the import in its first.
  ZORFeatureContainer& container = shapes.front()->GetContainer();
  osrCbuExRefCurve =
      ZORCreateImport(container, &ZORExternalReferencesOf(container), *pBranch, {srSource.Get(), srTarget.Get()});
  return osrCbuExRefCurve ? S_OK : E_FAIL;
}
