/*
 * Keeps the slack settings of one curve slice in step between a stored extension, holding a type
 * and a length in millimetres, and two parameters, a mode and a length in metres. The public
 * methods first call m_Refresh, which finds the extension and reloads the parameters when the
 * store differs from what was last seen. In the other direction, the two change callbacks write
 * the extension and mark the point feature out of date. m_bQuiet separates the directions: it is
 * raised while stored values are loaded into the parameters. Switching modes may also reset the
 * slice to global slack and update the branch to measure it.
 */
#include "ZOREPspCPLocalInfoFlexible.h"

#include "ZOREbmConstants.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIL3gGeomPoints.h"
#include "ZORIParmEvents.h"
#include "ZORKelvoModule.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORTrace.h"
#include "ZORYraSpecServices.h"
#include "ZORYraTopoServices.h"

// There is no condition row here, so the interface is not restricted by the type of the control
// point.
ZOR_IMPLEMENT_EXTENSION(ZOREPspCPLocalInfoFlexible, ZORIEbmCPLocalInfoFlexible, DataExtension, "ZORPspControlPoint")
ZOR_ROW_BOA(ZOREPspCPLocalInfoFlexible, ZORIEbmCPLocalInfoFlexible)

namespace {

namespace Mode = ZOREbm::Enumere::LocalInfoModeEnum;
using ZORFlexCurveNames::PointExtension;
using ZORFlexCurveNames::SegmentLength;
using ZORFlexCurveNames::SegmentType;

// The older encoding, which the curve services still write, and the one for an additional length.
constexpr const char* OldLocalSlack = "LocalSlack";
constexpr const char* NewLocalSlack = "LocalSlackNew";

bool Same(const ZORUnicodeString& iuFirst, const char* iSecond)
{
  return iuFirst.Compare(iSecond) == ZORUnicodeString::Identical;
}

/// The mode and the local length (metres) that a stored type and length (millimetres) stand for.
std::pair<ZORUnicodeString, double> Decode(const ZORUnicodeString& iuType, double idLength)
{
  // In the older encoding the length also selects the mode, so its two special values must be
  // tested before the general case below. "LocalSlack" with 0 is global slack, with -1 ignored
  // slack, and with 250 an additional length of 0.25 m.
  if (Same(iuType, OldLocalSlack) && idLength == 0.0) return {Mode::GlobalSlack, 0.0};
  if (Same(iuType, OldLocalSlack) && idLength == -1.0) return {Mode::IgnoreSlack, -1.0};
  if (Same(iuType, Mode::IgnoreSlack)) return {Mode::IgnoreSlack, idLength};
  if (Same(iuType, NewLocalSlack) || Same(iuType, OldLocalSlack))
    return {Mode::AdditionalLength, idLength / ZORMillimetresPerMetre};
  if (Same(iuType, Mode::LocalLength)) return {Mode::LocalLength, idLength / ZORMillimetresPerMetre};
  // Global slack and unknown types pass through with their length unconverted.
  return {iuType, idLength};
}

/// The stored pair of an extension; an unreadable type reads as global slack, an unreadable length as 0.
std::pair<ZORUnicodeString, double> ReadStored(const ZORBaseUnknown* ipExtension)
{
  ZORUnicodeString uType;
  if (FAILED(ZORYraSpecServices::GetExtStringValue(ipExtension, SegmentType, uType)) || uType.IsEmpty())
    uType = Mode::GlobalSlack;
  double dLength = 0.0;
  if (FAILED(ZORYraSpecServices::GetExtDoubleValue(ipExtension, SegmentLength, dLength)) && dLength > 0.0)
    dLength = 0.0;
  return {uType, dLength};
}

} // namespace

ZOREPspCPLocalInfoFlexible::ZOREPspCPLocalInfoFlexible()
{
  m_SetFlexPointData();
}

ZOREPspCPLocalInfoFlexible::~ZOREPspCPLocalInfoFlexible()
{
  m_RemoveCallbacks();
}

HRESULT ZOREPspCPLocalInfoFlexible::IsLocalInformation(bool& obIsLocal)
{
  obIsLocal = false;
  ZOR_TRY(m_Refresh());
  // The weak reference doubles as the flag for local information: m_Refresh has just set it to the
  // extension found, or emptied it.
  obIsLocal = static_cast<bool>(m_pFlexPointExtWR);
  return S_OK;
}

HRESULT ZOREPspCPLocalInfoFlexible::AddLocalInformation()
{
  // Information that could not be looked for would be added a second time.
  ZOR_TRY(m_Refresh());
  if (m_pFlexPointExtWR) return S_FALSE;
  const ZORISpecObject_var qiSpecPoint = m_GetPointFeature();
  ZOR_RETURN_IF(!qiSpecPoint, E_FAIL);
  const ZORISpecAttrAccess_var qiSpecAccess(qiSpecPoint);
  ZOR_RETURN_IF(!qiSpecAccess, E_FAIL);

  ZORBaseUnknown_var srFlexPointExt;
  HRESULT rc = ZORYraSpecServices::AddApplExtension(qiSpecAccess, PointExtension, srFlexPointExt);
  ZOR_RETURN_IF(FAILED(rc) || !srFlexPointExt, E_FAIL);
  rc = ZORYraSpecServices::SetExtStringValue(srFlexPointExt, SegmentType, Mode::GlobalSlack);
  // Both values are written at once, so that the first read finds a complete pair: global slack
  // with length 0.
  if (SUCCEEDED(rc)) rc = ZORYraSpecServices::SetExtDoubleValue(srFlexPointExt, SegmentLength, 0.0);
  ZOR_RETURN_IF(FAILED(rc), E_FAIL);

  // The reference must be set before the read, since m_ReadFlexPointData gets the extension
  // through it and returns at once without it.
  m_pFlexPointExtWR = srFlexPointExt;
  m_ReadFlexPointData();
  m_MarkPoint();
  return S_OK;
}

HRESULT ZOREPspCPLocalInfoFlexible::RemoveLocalInformation()
{
  ZOR_TRY(m_Refresh());
  ZOR_RETURN_IF(!m_pFlexPointExtWR, S_FALSE);
  const ZOROmxSR<ZORIFluRoutePointInternal> srFlexPoint = m_GetRoutePointInternal();
  const ZORISpecObject_var qiSpecPoint(srFlexPoint);
  ZOR_RETURN_IF(!qiSpecPoint, E_FAIL);

  // The extension goes from the feature that carries it, which for a port point may be its axis. One that the curve
  // services wrote on the axis beside this facet's own on the point would show next, so both go.
  ZORBaseUnknown_var spOwner;
  ZORBaseUnknown_var srFlexPointExt = m_FindExtension(*srFlexPoint, &spOwner);
  ZOR_RETURN_IF(!srFlexPointExt, E_FAIL);
  // Two rounds cover the two possible owners. With an extension on both, the axis one is found and
  // removed first, then the one on the point; with a single one, the second search finds nothing
  // and the loop ends early.
  for (int iOwners = 2; srFlexPointExt && iOwners > 0; --iOwners) {
    const ZORISpecAttrAccess_var qiSpecAccess(spOwner);
    ZOR_RETURN_IF(!qiSpecAccess, E_FAIL);
    const HRESULT rc = ZORYraSpecServices::RemoveApplExtension(qiSpecAccess, srFlexPointExt);
    ZOR_RETURN_IF(FAILED(rc), E_FAIL);
    srFlexPointExt = m_FindExtension(*srFlexPoint, &spOwner);
  }

  // Forgetting also releases both parameters, so local information added later gets new ones, and
  // the next request subscribes again.
  m_Forget();
  m_MarkPoint();
  return S_OK;
}

HRESULT ZOREPspCPLocalInfoFlexible::GetLocalInfoMode(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalInfoMode)
{
  ZOR_TRY(m_Refresh());
  if (!m_pFlexPointExtWR) return S_FALSE;
  ZOR_RETURN_IF(osrZadParmLocalInfoMode, E_INVALIDARG);
  ZOR_RETURN_IF(!m_srLocalMode, E_UNEXPECTED);
  osrZadParmLocalInfoMode = m_srLocalMode;
  // Subscribed only once a caller asks for the parameter. The cookie stays 0 when the parameter
  // offers no events, and the next call then tries again.
  if (!m_modeCookie) m_AddCallback(m_srLocalMode, &m_OnLocalInfoModeChanged, m_modeCookie);
  return S_OK;
}

HRESULT ZOREPspCPLocalInfoFlexible::GetLocalLengthValue(ZOROmxSR<ZORIKpxParm>& osrZadParmLocalLengthValue)
{
  ZOR_TRY(m_Refresh());
  const bool bIsLocal = static_cast<bool>(m_pFlexPointExtWR);
  ZOR_RETURN_IF(!bIsLocal, S_FALSE);
  ZOR_RETURN_IF(osrZadParmLocalLengthValue, E_INVALIDARG);
  // The length parameter is made after the mode parameter, so it is also missing while the branch
  // set has not supplied a mode.
  ZOR_RETURN_IF(!m_srLocalLength, E_UNEXPECTED);
  osrZadParmLocalLengthValue = m_srLocalLength;
  if (!m_lengthCookie) m_AddCallback(m_srLocalLength, &m_OnLocalLengthChanged, m_lengthCookie);
  return S_OK;
}

/// Finds the stored local information, if any, when the facet is made.
void ZOREPspCPLocalInfoFlexible::m_SetFlexPointData()
{
  const ZOROmxSR<ZORIFluRoutePointInternal> srFlexPoint = m_GetRoutePointInternal();
  ZOR_RETURN_IF(!srFlexPoint);
  const ZORBaseUnknown_var spExtension = m_FindExtension(*srFlexPoint, nullptr);
  if (!spExtension) return;
  m_pFlexPointExtWR = spExtension;
  m_ReadFlexPointData();
}

/// The extension of the route point: on the port axis of a port point first, then on the point itself, which is where
/// this facet adds it. Gives its owner too when asked.
ZORBaseUnknown_var ZOREPspCPLocalInfoFlexible::m_FindExtension(ZORIFluRoutePointInternal& iFlexPoint,
                                                               ZORBaseUnknown_var* opOwner) const
{
  const ZOROmxSR<ZORIFluRoutePointInternal> srFlexPoint(&iFlexPoint);
  ZORList<ZORBaseUnknown_var> lOwners;
  if (const ZOROmxQIPtr<ZORIL3gGeomPortPoint> qiPortPoint(srFlexPoint); qiPortPoint) {
    ZOROmxSR<ZORISpecObject> srPortAxis;
    qiPortPoint->GetPortAxis(srPortAxis);
    if (srPortAxis) lOwners.Append(ZORBaseUnknown_var(srPortAxis));
  }
  lOwners.Append(ZORBaseUnknown_var(srFlexPoint));

  for (const ZORBaseUnknown_var& spOwner : lOwners) {
    ZORBaseUnknown_var spExtension;
    // A failed lookup on one owner counts as no extension there, and the search goes on to the
    // next owner.
    if (FAILED(ZORYraSpecServices::GetApplExtension(spOwner, PointExtension, spExtension)) || !spExtension) continue;
    if (opOwner) *opOwner = spOwner;
    return spExtension;
  }
  return nullptr;
}

ZORBaseUnknown_var ZOREPspCPLocalInfoFlexible::m_GetExtension() const
{
  // The reference is weak and does not keep the extension alive, so callers test the result for
  // null.
  return m_pFlexPointExtWR.GetComponent();
}

/// Makes the parameters show what is stored, without writing it back.
void ZOREPspCPLocalInfoFlexible::m_ReadFlexPointData()
{
  const ZORBaseUnknown_var spExtension = m_GetExtension();
  if (!spExtension) return;

  // The mode parameter comes from the branch set, reached through the control point's branch. If a
  // link of that chain is missing, the method leaves before touching the seen values, and
  // m_Refresh tries again on its next call because m_srLocalMode is still null.
  if (!m_srLocalMode) {
    const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(this);
    ZOROmxSR<ZORIEbmBranch> srBranch;
    if (qiControlPoint) qiControlPoint->GetBranch(ZORIEbmBranch::ClassId(), srBranch.VoidOut());
    ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
    if (srBranch) srBranch->GetBranchSet(srBranchSet);
    if (srBranchSet) srBranchSet->GetVolatilEnumParm(ZOREbm::Enumere::Type::LocalInfoModeEnum, m_srLocalMode);
    if (!m_srLocalMode) return;
  }

  // The raw stored pair is remembered, not the decoded one, because m_Refresh compares raw pairs.
  std::tie(m_uSeenType, m_dSeenLength) = ReadStored(spExtension);
  const auto [uMode, dLocalLength] = Decode(m_uSeenType, m_dSeenLength);
  // Silences both callbacks, which would otherwise write the decoded values back and mark the
  // point out of date after a mere read.
  const bool bWasQuiet = std::exchange(m_bQuiet, true);
  m_srLocalMode->Valuate(uMode);
  // An existing parameter is valuated instead of replaced, so callers that already hold it see the
  // new length and its subscription survives.
  if (m_srLocalLength) {
    m_srLocalLength->Valuate(dLocalLength);
  } else if (const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory(); spFactory) {
    m_srLocalLength = spFactory->CreateLength(ZOREbm::Attr::NodeDataFlex::LocalLength, dLocalLength);
  }
  m_bQuiet = bWasQuiet;
}

/// Follows the store when it changed without the facet: an undo or a redo adds, removes or rewrites the extension.
HRESULT ZOREPspCPLocalInfoFlexible::m_Refresh()
{
  // Without its route point nothing tells what is stored: the facet keeps what it knew, and the caller fails.
  const ZOROmxSR<ZORIFluRoutePointInternal> srFlexPoint = m_GetRoutePointInternal();
  if (!srFlexPoint) return E_FAIL;
  const ZORBaseUnknown_var spStored = m_FindExtension(*srFlexPoint, nullptr);
  if (!spStored) {
    // The local information is gone, for example after the undo of an addition. That is a valid
    // state, hence S_OK and not a failure.
    if (m_pFlexPointExtWR) m_Forget();
    return S_OK;
  }
  // Compares identity, not content: another extension object is adopted even if it holds the same
  // values, so that later writes go to the one now attached.
  if (spStored != m_GetExtension()) {
    m_pFlexPointExtWR = spStored;
    m_ReadFlexPointData();
    return S_OK;
  }
  const auto [uType, dLength] = ReadStored(spStored);
  if (!m_srLocalMode || uType.Compare(m_uSeenType) != ZORUnicodeString::Identical || dLength != m_dSeenLength)
    m_ReadFlexPointData();
  return S_OK;
}

/// Back to no local information.
void ZOREPspCPLocalInfoFlexible::m_Forget()
{
  m_pFlexPointExtWR = {};
  m_RemoveCallbacks();
  // The remembered additional length belongs to the extension that is gone and must not leak into
  // the next one.
  m_dRetainedAdditionalLength = 0.0;
  m_bAdditionalLengthRetained = false;
}

void ZOREPspCPLocalInfoFlexible::m_Write(const ZORUnicodeString& iuType, double idLength)
{
  const ZORBaseUnknown_var spExtension = m_GetExtension();
  ZORYraSpecServices::SetExtStringValue(spExtension, SegmentType, iuType);
  ZORYraSpecServices::SetExtDoubleValue(spExtension, SegmentLength, idLength);
  // Reads the pair back so that the seen values match what the store returns; otherwise m_Refresh
  // could take the facet's own write for a foreign change.
  std::tie(m_uSeenType, m_dSeenLength) = ReadStored(spExtension);
}

void ZOREPspCPLocalInfoFlexible::m_MarkPoint() const
{
  if (const ZORISpecObject_var spPoint = m_GetPointFeature(); spPoint) spPoint->SetUpToDate(false);
}

void ZOREPspCPLocalInfoFlexible::m_AddCallback(ZORIKpxParm* ipParameter, Callback iCallback, int& ioCookie)
{
  const ZORIParmEvents_var qiEvents(ipParameter);
  if (!qiEvents) return;
  // Notification is switched on before the subscription to ValueChanged. GetImpl() is the
  // subscriber that the static callbacks receive and turn back into this facet.
  qiEvents->SetNotification(1);
  ioCookie = AddCallback(GetImpl(), qiEvents, qiEvents->ValueChanged(), iCallback);
}

void ZOREPspCPLocalInfoFlexible::m_RemoveCallbacks()
{
  const auto drop = [](ZOROmxSR<ZORIKpxParm>& iosrParameter, int& ioCookie) {
    if (const ZORIParmEvents_var qiEvents(iosrParameter); qiEvents) {
      RemoveCallback(qiEvents, ioCookie);
      ioCookie = 0;
    }
    // The parameter is released even when it has no events. Callers may still hold it, but its
    // changes no longer reach this facet.
    iosrParameter.Reset();
  };
  drop(m_srLocalMode, m_modeCookie);
  drop(m_srLocalLength, m_lengthCookie);
}

void ZOREPspCPLocalInfoFlexible::m_OnLocalLengthChanged(ZORBaseUnknown* ipSubscriber, const ZORNotification&)
{
  const ZOROmxQIPtr<ZOREPspCPLocalInfoFlexible> qiFacet(ipSubscriber);
  if (!qiFacet || qiFacet->m_bQuiet || !qiFacet->m_pFlexPointExtWR || !qiFacet->m_srLocalLength) return;
  ZOREPspCPLocalInfoFlexible& facet = *qiFacet;
  const ZORIKpxInst_var spValue = facet.m_srLocalLength->Value();
  const ZORBaseUnknown_var spExtension = facet.m_GetExtension();
  // The point feature is checked before anything is written, so a length is not stored when there
  // is no feature to mark out of date.
  if (!spValue || !spExtension || !facet.m_GetPointFeature()) return;

  const double dMillimetres = spValue->AsReal() * ZORMillimetresPerMetre;
  // The old length is read before it is overwritten, because the shift below needs the difference.
  // With 0.2 m remembered, an imposed length going from 1200 to 1300 mm makes it 0.3 m.
  const auto [uType, dStored] = ReadStored(spExtension);
  // An imposed length that changes carries the remembered additional length along.
  if (facet.m_bAdditionalLengthRetained && Same(uType, Mode::LocalLength))
    facet.m_dRetainedAdditionalLength += (dMillimetres - dStored) / ZORMillimetresPerMetre;
  ZORYraSpecServices::SetExtDoubleValue(spExtension, SegmentLength, dMillimetres);
  std::tie(facet.m_uSeenType, facet.m_dSeenLength) = ReadStored(spExtension);
  facet.m_MarkPoint();
}

void ZOREPspCPLocalInfoFlexible::m_OnLocalInfoModeChanged(ZORBaseUnknown* ipSubscriber, const ZORNotification&)
{
  const ZOROmxQIPtr<ZOREPspCPLocalInfoFlexible> qiFacet(ipSubscriber);
  if (!qiFacet || qiFacet->m_bQuiet || !qiFacet->m_pFlexPointExtWR || !qiFacet->m_srLocalMode) return;
  ZOREPspCPLocalInfoFlexible& facet = *qiFacet;
  const ZORIKpxInst_var spValue = facet.m_srLocalMode->Value();
  const ZORBaseUnknown_var spExtension = facet.m_GetExtension();
  if (!spValue || !spExtension || !facet.m_GetPointFeature()) return;

  const ZORUnicodeString uMode = spValue->AsString();
  // The previous type decides how the length carries over, and it must be read now: the
  // measurement below may overwrite both stored values.
  const auto [uType, dStored] = ReadStored(spExtension);
  double dLocalLength = 0.0;
  if (Same(uMode, Mode::AdditionalLength)) {
    // Back from an imposed length: what was remembered, else what the imposed length adds to the global slack.
    if (Same(uType, Mode::LocalLength)) {
      if (facet.m_bAdditionalLengthRetained) {
        dLocalLength = facet.m_dRetainedAdditionalLength;
      } else {
        // Example: an imposed 1200 mm on a slice that measures 1.0 m in global slack gives an
        // additional length of 0.2 m, stored as 200.
        double dGlobal = 0.0;
        facet.m_GetSliceLengthInGlobalMode(true, dGlobal);
        dLocalLength = dStored / ZORMillimetresPerMetre - dGlobal;
      }
    }
    facet.m_Write(NewLocalSlack, dLocalLength * ZORMillimetresPerMetre);
  } else if (Same(uMode, Mode::IgnoreSlack) || Same(uMode, Mode::GlobalSlack)) {
    // Neither mode has a length of its own, so the memory is dropped. A later change from an
    // imposed to an additional length then computes the value anew, unless another one has been
    // remembered since.
    facet.m_dRetainedAdditionalLength = 0.0;
    facet.m_bAdditionalLengthRetained = false;
    facet.m_Write(Same(uMode, Mode::IgnoreSlack) ? Mode::IgnoreSlack : Mode::GlobalSlack, 0.0);
  } else if (Same(uMode, Mode::LocalLength)) {
    // The slice keeps its present length, measured in global slack when it was straight.
    const bool bReset = Same(uType, Mode::IgnoreSlack);
    if (Same(uType, Mode::AdditionalLength) || Same(uType, NewLocalSlack)) {
      // Remembered in metres, so that going back to an additional length restores this value
      // without resetting and measuring the slice again.
      facet.m_dRetainedAdditionalLength = dStored / ZORMillimetresPerMetre;
      facet.m_bAdditionalLengthRetained = true;
    }
    facet.m_GetSliceLengthInGlobalMode(bReset, dLocalLength);
    facet.m_Write(Mode::LocalLength, dLocalLength * ZORMillimetresPerMetre);
  } else {
    // An unknown mode leaves the store and the point untouched.
    return;
  }
  // Shown only after m_Write, and not quietly, so this may run m_OnLocalLengthChanged. That
  // callback then finds the same length already stored and shifts nothing. Valuated before the
  // write, going from an imposed to an additional length would shift the remembered value by the
  // difference between the two.
  if (facet.m_srLocalLength) facet.m_srLocalLength->Valuate(dLocalLength);
  facet.m_MarkPoint();
}

ZOROmxSR<ZORIFluRoutePointInternal> ZOREPspCPLocalInfoFlexible::m_GetRoutePointInternal() const
{
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(this);
  ZOR_RETURN_IF(!qiEmul, nullptr);
  const ZOROmxIter<ZORBaseUnknown> lEmulData = qiEmul->GetData(IID_ZORIFluRoutePointInternal);
  // An empty list means that no route point stands behind this control point; m_Refresh turns the
  // resulting null into E_FAIL.
  ZOR_RETURN_IF(!lEmulData.Size(), nullptr);
  return ZOROmxQIPtr<ZORIFluRoutePointInternal>(lEmulData.First());
}

ZORISpecObject_var ZOREPspCPLocalInfoFlexible::m_GetPointFeature() const
{
  return ZORISpecObject_var(m_GetRoutePointInternal());
}

/// The length in metres, along the branch's body, from this control point to the next.
HRESULT ZOREPspCPLocalInfoFlexible::m_GetSliceLengthInGlobalMode(const bool& iReset, double& oLength)
{
  // Zeroed first, so a failure before the distance is measured leaves 0 in the output.
  oLength = 0.0;
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPoint(this);
  ZOR_RETURN_IF(!qiControlPoint, E_INVALIDARG);
  ZOROmxSR<ZORIEbmBranch> srPspBranch;
  HRESULT hr = qiControlPoint->GetBranch(ZORIEbmBranch::ClassId(), srPspBranch.VoidOut());
  ZOR_RETURN_IF(FAILED(hr) || !srPspBranch, E_FAIL);
  const ZORBaseUnknown_var srFlexPointExt = m_GetExtension();
  ZOR_RETURN_IF(!srFlexPointExt, E_FAIL);

  // A reset really changes the model: the stored pair becomes global slack with 0 and stays so
  // until the caller writes the final mode. Without a reset, the slice is measured as the branch
  // stands.
  if (iReset) {
    hr = ZORYraSpecServices::SetExtStringValue(srFlexPointExt, SegmentType, Mode::GlobalSlack);
    ZOR_RETURN_IF_TEXT(FAILED(hr), "SetExtStringValue(PspCrvSegmentType)", E_FAIL);
    hr = ZORYraSpecServices::SetExtDoubleValue(srFlexPointExt, SegmentLength, 0.0);
    ZOR_RETURN_IF_TEXT(FAILED(hr), "SetExtDoubleValue(PspCrvSegmentLength)", E_FAIL);
    // Keeps the seen values equal to the temporary pair, so that a refresh during the branch
    // update does not treat it as a foreign change.
    std::tie(m_uSeenType, m_dSeenLength) = ReadStored(srFlexPointExt);
    const ZORISpecObject_var qiSpecPoint = m_GetPointFeature();
    ZOR_RETURN_IF(!qiSpecPoint, E_INVALIDARG);
    qiSpecPoint->SetUpToDate(false);
    // The measurement below uses the branch's body, which has to be rebuilt in global slack first.
    if (FAILED(srPspBranch->Update())) return E_FAIL;
  }

  ZOROmxList<ZORIEbmControlPoint> lControlPoints;
  hr = srPspBranch->GetControlPoints(lControlPoints);
  ZOR_RETURN_IF(FAILED(hr) || !lControlPoints.Size(), E_FAIL);
  const int nlocate = lControlPoints.Locate(ZOROmxSR<ZORIEbmControlPoint>(qiControlPoint));
  // Positions count from 1, and the slice needs a following point. In a list of four, position 3
  // measures from 3 to 4, while position 4 fails because 5 exceeds the size.
  ZOR_RETURN_IF((0 >= nlocate) || ((nlocate + 1) > lControlPoints.Size()), E_FAIL);
  const ZOROmxQIPtr<ZORIEbmControlPoint> qiControlPointNext(lControlPoints[nlocate + 1]);
  ZOR_RETURN_IF(!qiControlPointNext, E_FAIL);

  // The distance is taken between bodies, so each control point is first traced to the route point
  // behind it, whose body marks its place on the curve.
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiPtIntFirstCP(qiControlPoint);
  ZOR_RETURN_IF(!qiPtIntFirstCP, E_FAIL);
  const ZORBaseUnknown_var srUnkFirstCP(qiPtIntFirstCP->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!srUnkFirstCP, E_FAIL);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiPtIntSecondCP(qiControlPointNext);
  ZOR_RETURN_IF(!qiPtIntSecondCP, E_FAIL);
  const ZORBaseUnknown_var srUnkSecondCP(qiPtIntSecondCP->GetData(IID_ZORIFluRoutePointInternal).Next());
  ZOR_RETURN_IF(!srUnkSecondCP, E_FAIL);

  ZOROmxSR<ZORBody> srCurveBody;
  hr = srPspBranch->GetBody(srCurveBody);
  ZOR_RETURN_IF(FAILED(hr) || !srCurveBody, E_FAIL);
  ZOROmxSR<ZORBody> hFirstCPBody;
  hr = ZORYraTopoServices::GetBody(srUnkFirstCP, hFirstCPBody);
  ZOR_RETURN_IF(FAILED(hr) || !hFirstCPBody, E_FAIL);
  ZOROmxSR<ZORBody> hSecondCPBody;
  hr = ZORYraTopoServices::GetBody(srUnkSecondCP, hSecondCPBody);
  ZOR_RETURN_IF(FAILED(hr) || !hSecondCPBody, E_FAIL);

  hr = ZORYraTopoServices::GetCurvilinearDistance(srCurveBody, hFirstCPBody, hSecondCPBody, oLength);
  ZOR_RETURN_IF(FAILED(hr), E_FAIL);
  // The distance arrives in millimetres, while callers work in metres: 1200 becomes 1.2.
  oLength /= ZORMillimetresPerMetre;
  return S_OK;
}
