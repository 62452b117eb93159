/*
 * Computes what a flexible curve would look like for a given type, build mode and build value.
 * Both public calls work alike: a private worker turns control points into route points, makes the
 * top data, creates the operator on them, then sets it up and runs it. The public call owns the
 * route points and the configuration, because the worker may return at any step and the points
 * must be freed after the operator is done with them. The top data is not freed here; it belongs
 * to the caller. The two workers differ in where point positions, tangents and the geometry
 * container come from.
 */
#include "ZOREPspBranchAlgorithm.h"

#include "ZOREbmConstants.h"
#include "ZORError.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmControlPointKinds.h"
#include "ZORIFluCoreAttribute.h"
#include "ZORIFluPspEmulateEbm.h"
#include "ZORIFluRoutePointInternal.h"
#include "ZORIKpxParm.h"
#include "ZORISpecObject.h"
#include "ZORKelvoModule.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORTrace.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraTopoServices.h"

#include <unordered_map>

ZOR_IMPLEMENT_EXTENSION(ZOREPspBranchAlgorithm, ZORIPspBranchAlgorithm, CodeExtension, "ZORPspFlexCurve")
ZOR_ROW_BOA(ZOREPspBranchAlgorithm, ZORIPspBranchAlgorithm)

// The steps that both simulations share take the name of the simulation that they trace under.

namespace {

using BranchType = const char*;
namespace BuildMode = ZOREbm::Enumere::FlexBuildModeEnum;

/// The codes that the operator takes for the two build modes.
constexpr int SlackBuildMode = 1;
constexpr int LengthBuildMode = 2;
/// The operator kinds: the standard curve, and any other that is not refused.
constexpr int StandardOperatorKind = 4;
constexpr int PlainOperatorKind = 0;

/// The body of the point feature that a control point stands for.
HRESULT PointBodyOf(const ZORIEbmControlPoint* ipControlPoint, ZOROmxSR<ZORBody>& osrBody, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIFluPspEmulateEbm> qiEmul(ipControlPoint);
  ZOR_RETURN_IF(!qiEmul, E_FAIL);
  const ZOROmxIter<ZORBaseUnknown> ListEmulData = qiEmul->GetData(IID_ZORIFluRoutePointInternal);
  ZOR_RETURN_IF(!ListEmulData.Size(), E_FAIL);
  // Only the first route point counts, even if the list holds more.
  const ZOROmxQIPtr<ZORIGeometricalElement> qiGeomElem(ListEmulData.First());
  ZOR_RETURN_IF(!qiGeomElem, E_FAIL);
  // The body may be null although S_OK follows, so both callers test it themselves.
  osrBody = qiGeomElem->ResultBody();
  return S_OK;
}

/// A passing point imposes a tangent only when it has a tangent feature; every other kind follows the curve.
bool FollowsATangent(const ZORIEbmControlPoint* ipControlPoint)
{
  const ZOROmxQIPtr<ZORIEbmCPPassingPoint> qiPassingPoint(ipControlPoint);
  if (!qiPassingPoint) return true;
  ZOROmxSR<ZORBaseUnknown> srTangent;
  // The return code is ignored: if the call fails, the pointer stays null and the point counts as
  // having no tangent.
  qiPassingPoint->GetTangentFeature(srTangent);
  return srTangent != nullptr;
}

/// Marks a route point whose slice is straight. Without local information the point keeps its default.
HRESULT ReadIgnoreSlack(const ZORIEbmControlPoint* ipControlPoint, ZORSgoRoutePoint& ioRoutePoint,
                        ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIEbmCPLocalInfoFlexible> qiCPLocalInfo(ipControlPoint);
  // Every control point used must offer local information, even if it holds none. One that doesn't
  // offer it fails the whole simulation.
  ZOR_RETURN_IF(!qiCPLocalInfo, E_FAIL);
  bool bIsLocal = false;
  HRESULT hr = qiCPLocalInfo->IsLocalInformation(bIsLocal);
  ZOR_RETURN_IF(FAILED(hr), hr);
  if (!bIsLocal) return S_OK;

  ZOROmxSR<ZORIKpxParm> srKpxParmLocalInfoMode;
  hr = qiCPLocalInfo->GetLocalInfoMode(srKpxParmLocalInfoMode);
  ZOR_RETURN_IF(FAILED(hr) || !srKpxParmLocalInfoMode, E_FAIL);
  const ZORIKpxInst_var qiValue = srKpxParmLocalInfoMode->Value();
  ZOR_RETURN_IF(!qiValue, E_FAIL);
  // Any local mode other than IgnoreSlack writes false, so a local mode does replace the default,
  // unlike the early return above.
  ioRoutePoint.ignoreSlack = qiValue->AsString() == ZOREbm::Enumere::LocalInfoModeEnum::IgnoreSlack;
  return S_OK;
}

/// The configuration that the curve was made with, or else the current one, and the top data made on it.
HRESULT MakeTopData(const ZORBaseUnknown* ipCurve, ZOROmxSR<ZORSoftwareConfiguration>& iosrConfiguration,
                    ZORTopData*& opTopDataCurve, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORISpecObject> qiSpec(ipCurve);
  ZOR_RETURN_IF(!qiSpec, E_FAIL);
  if (FAILED(ZORMfAlgoConfigServices::GetConfiguration(qiSpec, iosrConfiguration))) {
    const HRESULT hr = ZORMfAlgoConfigServices::CreateCurrentConfiguration(iosrConfiguration);
    ZOR_RETURN_IF(FAILED(hr), hr);
  }
  // The old pointer is overwritten without being freed, which is why both workers refuse a call
  // that brings in top data. From here on the caller must free it, whatever the later steps
  // return.
  opTopDataCurve = new ZORTopData(iosrConfiguration);
  return S_OK;
}

/// The operator kind of a branch type; the cable algorithm is refused.
HRESULT OperatorKindOf(const ZORIKpxParm& iBranchType, int& oKind, bool ibTraceRefusal, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZORIKpxInst_var qiValue = iBranchType.Value();
  ZOR_RETURN_IF(!qiValue, E_FAIL);
  const ZORUnicodeString uParmValue = qiValue->AsString();
  // The flag only chooses which return a refused type leaves by. The code is E_INVALIDARG either
  // way. A result of 2 from Compare is what this function takes as equal.
  if (ibTraceRefusal)
    ZOR_RETURN_IF((2 != uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD)) &&
                      (2 == uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveBNX)),
                  E_INVALIDARG);
  if (uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveBNX) == 2) return E_INVALIDARG;
  // FlexCurveSTD gives 4 and an unlisted type gives 0. FlexCurveBNX never gets this far.
  oKind =
      uParmValue.Compare(ZOREbm::Enumere::BranchTypeEnum::FlexCurveSTD) == 2 ? StandardOperatorKind : PlainOperatorKind;
  return S_OK;
}

/// Sets the operator up from the build mode, the build value and the curve's minimum bend radius, runs it and hands
/// out its body.
HRESULT RunOperator(const ZORBaseUnknown* ipCurve, ZORISgoGeomRepFlexibleCurveOperator& ioOperator,
                    const ZORIKpxParm& iBuildMode, const ZORIKpxParm& iBuildValue, ZOROmxSR<ZORBody>& osrCurveBody,
                    ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZORIKpxInst_var qiMode = iBuildMode.Value();
  if (!qiMode) return E_FAIL;
  const ZORUnicodeString uParmValue = qiMode->AsString();
  // Must come before bSlack is worked out: after it, "not slack" can only mean length, so an
  // unknown mode can't be taken for a length.
  ZOR_RETURN_IF((2 != uParmValue.Compare(ZOREbm::Enumere::FlexBuildModeEnum::BMSlack)) &&
                    (2 != uParmValue.Compare(ZOREbm::Enumere::FlexBuildModeEnum::BMLength)),
                E_INVALIDARG);
  const bool bSlack = uParmValue.Compare(BuildMode::BMSlack) == 2;

  const ZORIKpxInst_var qiValue = iBuildValue.Value();
  ZOR_RETURN_IF(!qiValue, E_FAIL);
  HRESULT hr = ioOperator.SetBuildMode(bSlack ? SlackBuildMode : LengthBuildMode);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The same number means different things by mode: BMSlack sends mode 1 and passes the value as
  // slack, BMLength sends mode 2 and passes it as a length. The mode and the setter must therefore
  // change together.
  hr = bSlack ? ioOperator.SetSlack(qiValue->AsReal()) : ioOperator.SetLength(qiValue->AsReal());
  ZOR_RETURN_IF(FAILED(hr), hr);

  const ZOROmxQIPtr<ZORIFluCoreAttribute> srFluCoreAttr(ipCurve);
  ZOR_RETURN_IF(!srFluCoreAttr, E_FAIL);
  ZOROmxSR<ZORIKpxParm> srMinBendRadius;
  // The radius is read from the curve and is not an argument, so a simulation can try another
  // slack or length but keeps the curve's current radius. A failed read shows as a null parameter
  // and ends in E_FAIL.
  srFluCoreAttr->GetKnowledgeAttribute("PspCrvMinBendRadius", srMinBendRadius);
  const ZORIKpxInst_var qiRadius = srMinBendRadius ? srMinBendRadius->Value() : nullptr;
  if (!qiRadius) return E_FAIL;
  hr = ioOperator.SetMinBendRadius(qiRadius->AsReal(), true, 0);
  ZOR_RETURN_IF(FAILED(hr), hr);

  // The operator reports trouble by throwing. The error is turned into a return code here so that
  // it doesn't pass through the interface call, and the last error is cleared so that later code
  // doesn't find it.
  try {
    [[maybe_unused]] const HXMTkCompatCtx compatibility;
    ioOperator.Run(0);
    osrCurveBody = ioOperator.GetResult(true);
  } catch (const ZORError&) {
    ZORError::ZORCleanLastError();
    return E_FAIL;
  }
  // A run that ends without throwing can still yield no body, and that counts as a failure too.
  ZOR_RETURN_IF(!osrCurveBody, E_FAIL);
  return S_OK;
}

/// The operator over the route points, from the container that the curve's bodies go to.
HRESULT CreateOperator(const ZORISgoGeomRepFactory& iFactory, ZORGeoFactory* ipGeoFactory, ZORTopData* ipTopData,
                       int iKind, const ZORListPtrZORSgoRoutePoint& ilRoutePoints,
                       ZOROmxQIPtr<ZORISgoGeomRepFlexibleCurveOperator>& oqiOperator, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORISgoGeomRepFlexibleCurveOperator> qiFlexCrvOp(
      iFactory.CreateFlexibleCurveOperator(ipGeoFactory, ipTopData, iKind, ilRoutePoints));
  ZOR_RETURN_IF(!qiFlexCrvOp, E_FAIL);
  // Written only on success, so the caller's pointer is left alone on the failure path.
  oqiOperator = qiFlexCrvOp;
  return S_OK;
}

HRESULT SharedGeometryFactory(ZOROmxQIPtr<ZORISgoGeomRepFactory>& oqiFactory, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORISgoGeomRepFactory> qiGeomOpFact(ZORSgoOperatorServices::GetSharedGeomOperatorsFactory());
  ZOR_RETURN_IF(!qiGeomOpFact, E_FAIL);
  oqiFactory = qiGeomOpFact;
  return S_OK;
}

// Tells two failures apart: E_UNEXPECTED when the curve is not a branch, E_INVALIDARG when the
// branch has no control points. The branch is handed out only when there is at least one point to
// work with.
HRESULT ControlPointsOfBranch(const ZORBaseUnknown* ipCurve, ZOROmxQIPtr<ZORIEbmBranch>& oqiBranch,
                              ZOROmxList<ZORIEbmControlPoint>& olControlPoints, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  const ZOROmxQIPtr<ZORIEbmBranch> qiPspBranch(ipCurve);
  ZOR_RETURN_IF(!qiPspBranch, E_UNEXPECTED);
  ZOR_TRY(qiPspBranch->GetControlPoints(olControlPoints));
  if (olControlPoints.IsEmpty()) return E_INVALIDARG;
  oqiBranch = qiPspBranch;
  return S_OK;
}

/// Where each control point first stands in a list: the lookup of every control point of the branch.
std::unordered_map<const ZORBaseUnknown*, int> FirstPositionsIn(const ZOROmxList<ZORIEbmControlPoint>& ilControlPoints)
{
  std::unordered_map<const ZORBaseUnknown*, int> positions;
  // Positions start at 1 to match the lists they index. emplace keeps the first entry for a key,
  // so for the list A, B, A the map holds A at 1 and B at 2, and the third entry is ignored.
  for (int i = 1; i <= ilControlPoints.Size(); ++i) positions.emplace(ZORIdentity(ilControlPoints[i]), i);
  return positions;
}

/// Frees what a simulation made for itself, whatever its outcome.
void DeleteRoutePoints(ZORListPtrZORSgoRoutePoint& iolRoutePoints)
{
  // The list holds plain pointers, so each point must be deleted before RemoveAll drops them.
  for (int i = iolRoutePoints.Size(); i >= 1; --i) delete iolRoutePoints[i];
  iolRoutePoints.RemoveAll();
}

} // namespace

HRESULT ZOREPspBranchAlgorithm::CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                                         const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                                         const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                                         ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData)
{
  // Declared here and not in the worker, so that they outlive each of its early returns. The
  // worker's operator pointer is local to it and is gone by the time the points are deleted.
  RoutePoints lRoutePoints;
  Configuration srConfiguration;
  const HRESULT hr = m_CreateSimulatedCurveBody(iBranchType, iBuildMode, iBuildValue, osrBody, opTopData,
                                                srConfiguration, lRoutePoints);
  // Runs on failure as well: the list then holds the points made up to the failing step, including
  // one that is only partly filled.
  DeleteRoutePoints(lRoutePoints);
  return hr;
}

HRESULT ZOREPspBranchAlgorithm::CreateSimulatedCurveBodyNew(
    const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
    const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
    const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
    ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrBody, ZORTopData*& opTopData)
{
  RoutePoints lRoutePoints;
  Configuration srConfiguration;
  const HRESULT hr =
      m_CreateSimulatedCurveBodyNew(iBranchType, iBuildMode, iBuildValue, iControlPoints, iPoints, iTangents,
                                    iControlPointsToSkip, osrBody, opTopData, srConfiguration, lRoutePoints);
  // Same ownership as in the plain simulation: the route points go, while the body and the top
  // data stay with the caller.
  DeleteRoutePoints(lRoutePoints);
  return hr;
}

HRESULT ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBody(const ZOROmxSR<ZORIKpxParm>& iBranchType,
                                                           const ZOROmxSR<ZORIKpxParm>& iBuildMode,
                                                           const ZOROmxSR<ZORIKpxParm>& iBuildValue,
                                                           ZOROmxSR<ZORBody>& osrCurveBody, ZORTopData*& opTopDataCurve,
                                                           Configuration& iosrConfiguration,
                                                           RoutePoints& oListSGORoutePoint)
{
  // Both outputs must arrive empty. A caller that simulates repeatedly has to release the body and
  // the top data of the previous run first.
  if (!iBranchType || !iBuildMode || !iBuildValue || osrCurveBody || opTopDataCurve) return E_INVALIDARG;
  ZOROmxQIPtr<ZORISgoGeomRepFactory> qiGeomOpFact;
  ZOR_TRY(SharedGeometryFactory(qiGeomOpFact));
  ZOROmxQIPtr<ZORIEbmBranch> qiPspBranch;
  ZOROmxList<ZORIEbmControlPoint> ListControlPoints;
  ZOR_TRY(ControlPointsOfBranch(this, qiPspBranch, ListControlPoints));

  for (const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint : ListControlPoints) {
    ZORSgoRoutePoint* pCurRoutePoint = new ZORSgoRoutePoint;
    // Appended before anything can fail, so the public call frees the point even if the next step
    // returns.
    oListSGORoutePoint.Append(pCurRoutePoint);

    ZOROmxSR<ZORBody> qiBody;
    ZOR_TRY(PointBodyOf(srControlPoint, qiBody));
    ZOR_RETURN_IF(!qiBody, E_FAIL);
    pCurRoutePoint->pointRep = qiGeomOpFact->CreateGeomRepFromBody(qiBody);
    if (FollowsATangent(srControlPoint)) {
      ZOROmxSR<ZORBody> srBody;
      // The tangent is taken from the curve's present body, so a branch that has not been built
      // yet can't be simulated this way.
      const HRESULT hr = qiPspBranch->GetBody(srBody);
      ZOR_RETURN_IF(FAILED(hr) || !srBody, E_FAIL);
      pCurRoutePoint->tangentRep = qiGeomOpFact->CreateGeomRepFromBody(srBody);
      pCurRoutePoint->tangentReversed = false;
    }
    ZOR_TRY(ReadIgnoreSlack(srControlPoint, *pCurRoutePoint));
  }
  // This worker skips no control point, so the two lists must match one to one before the operator
  // relies on them.
  ZOR_RETURN_IF(ListControlPoints.Size() != oListSGORoutePoint.Size(), E_FAIL);

  ZOROmxSR<ZORBody> qiBody;
  const HRESULT hr = qiPspBranch->GetBody(qiBody);
  ZOR_RETURN_IF(FAILED(hr) || !qiBody, E_FAIL);
  // The new curve goes into the container of the present body. That needs a body even when no
  // point follows a tangent.
  ZORGeoFactory* qiGeoFactory = qiBody->GetContainer();
  ZOR_RETURN_IF(!qiGeoFactory, E_FAIL);
  ZOR_TRY(MakeTopData(this, iosrConfiguration, opTopDataCurve));

  int iKind = PlainOperatorKind;
  // The type is checked after the top data is made, so a refused type still leaves the caller with
  // top data to free.
  ZOR_TRY(OperatorKindOf(*iBranchType, iKind, false));
  ZOROmxQIPtr<ZORISgoGeomRepFlexibleCurveOperator> qiFlexCrvOp;
  ZOR_TRY(CreateOperator(*qiGeomOpFact, qiGeoFactory, opTopDataCurve, iKind, oListSGORoutePoint, qiFlexCrvOp));
  return RunOperator(this, *qiFlexCrvOp, *iBuildMode, *iBuildValue, osrCurveBody);
}

HRESULT ZOREPspBranchAlgorithm::m_CreateSimulatedCurveBodyNew(
    const ZOROmxSR<ZORIKpxParm>& iBranchType, const ZOROmxSR<ZORIKpxParm>& iBuildMode,
    const ZOROmxSR<ZORIKpxParm>& iBuildValue, const ZOROmxList<ZORIEbmControlPoint>& iControlPoints,
    const ZORList<ZORMathPoint>& iPoints, const ZORList<ZORMathVector>& iTangents,
    ZOROmxList<ZORIEbmControlPoint>& iControlPointsToSkip, ZOROmxSR<ZORBody>& osrCurveBody, ZORTopData*& opTopDataCurve,
    Configuration& iosrConfiguration, RoutePoints& oListSGORoutePoint)
{
  if (!iBranchType || !iBuildMode || !iBuildValue || osrCurveBody || opTopDataCurve) return E_INVALIDARG;
  ZOROmxQIPtr<ZORISgoGeomRepFactory> qiGeomOpFact;
  ZOR_TRY(SharedGeometryFactory(qiGeomOpFact));
  ZOROmxQIPtr<ZORIEbmBranch> qiPspBranch;
  ZOROmxList<ZORIEbmControlPoint> ListControlPoints;
  ZOR_TRY(ControlPointsOfBranch(this, qiPspBranch, ListControlPoints));

  const ZOROmxQIPtr<ZORISpecObject> qiSpec(this);
  ZOR_RETURN_IF(!qiSpec, E_FAIL);
  ZOROmxSR<ZORGeoFactory> spGeoFactory;
  // The container comes from the curve's feature and not from its body. A present body is
  // therefore needed only if a point follows a tangent and no line was made for it.
  HRESULT hr = ZORYraGeometryServices::GetGeoFactory(qiSpec, spGeoFactory);
  ZOR_RETURN_IF(FAILED(hr) || NULL_var == spGeoFactory, E_FAIL);
  ZOR_TRY(MakeTopData(this, iosrConfiguration, opTopDataCurve));

  const ZOROmxBaseSet setToSkip(iControlPointsToSkip);
  const std::unordered_map<const ZORBaseUnknown*, int> overridden = FirstPositionsIn(iControlPoints);
  const double dZeroLength = ZORGetDefaultTolerance().ResolutionForLengthTest();
  // Each component is tested on its own, not the vector's length. With a tolerance of 0.001,
  // (0.0005, 0, -0.0005) is null and (0.002, 0, 0) is not.
  const auto isNull = [dZeroLength](const ZORMathVector& iTangent) {
    return std::abs(iTangent.GetX()) < dZeroLength && std::abs(iTangent.GetY()) < dZeroLength &&
           std::abs(iTangent.GetZ()) < dZeroLength;
  };

  for (int i = 1; i <= ListControlPoints.Size(); ++i) {
    const ZOROmxSR<ZORIEbmControlPoint>& srControlPoint = ListControlPoints[i];
    ZOR_RETURN_IF(!srControlPoint, E_FAIL);
    // Must come before the allocation, so that a skipped point leaves no empty route point behind.
    // The route list may thus be shorter than the control point list, and the size check of the
    // plain simulation would not hold here.
    if (setToSkip.Contains(srControlPoint)) continue;
    ZORSgoRoutePoint* pCurRoutePoint = new ZORSgoRoutePoint;
    oListSGORoutePoint.Append(pCurRoutePoint);

    ZOROmxSR<ZORBody> spPointBody;
    ZOROmxSR<ZORBody> spLineBody;
    try {
      [[maybe_unused]] const HXMTkCompatCtx compatibility;
      if (const auto found = overridden.find(ZORIdentity(srControlPoint)); found != overridden.end()) {
        // k is the place in the caller's lists, not on the branch. For a branch A, B, C and a
        // caller list holding only C, the loop reaches C at i = 3 but reads iPoints[1] and
        // iTangents[1].
        const int k = found->second;
        // Lists shorter than the control points cannot place them.
        if (!iPoints.HasPosition(k) || !iTangents.HasPosition(k)) return E_INVALIDARG;
        hr = ZORYraTopoServices::CreatePointFromCoord(spGeoFactory, iPoints[k], spPointBody);
        ZOR_RETURN_IF(FAILED(hr), hr);
        // A null tangent leaves spLineBody empty, and the point then takes its tangent from the
        // branch body below, if it follows one.
        if (!isNull(iTangents[k])) {
          hr = ZORYraTopoServices::CreateLineFromPointAndTangent(spGeoFactory, iPoints[k], iTangents[k], spLineBody);
          ZOR_RETURN_IF(FAILED(hr), hr);
        }
      }
    } catch (const ZORError&) {
      ZORError::ZORCleanLastError();
      ZOR_TRACE("1");
      return E_FAIL;
    }

    // Still empty means that the caller gave no position, so the point keeps its own.
    if (!spPointBody) {
      ZOR_TRY(PointBodyOf(srControlPoint, spPointBody));
      ZOR_RETURN_IF(NULL_var == spPointBody, E_FAIL);
    }
    pCurRoutePoint->pointRep = qiGeomOpFact->CreateGeomRepFromBody(spPointBody);
    // The kind of control point decides, not the caller's tangent: for a passing point without a
    // tangent feature, a given tangent has no effect.
    if (FollowsATangent(srControlPoint)) {
      ZOROmxSR<ZORBody> srTangentBody = spLineBody;
      // The result code is not needed, since a failed call leaves the body null and the next line
      // catches it.
      if (!srTangentBody) qiPspBranch->GetBody(srTangentBody);
      ZOR_RETURN_IF(!srTangentBody, E_FAIL);
      pCurRoutePoint->tangentRep = qiGeomOpFact->CreateGeomRepFromBody(srTangentBody);
      pCurRoutePoint->tangentReversed = false;
    }
    ZOR_TRY(ReadIgnoreSlack(srControlPoint, *pCurRoutePoint));
  }

  int iKind = PlainOperatorKind;
  ZOR_TRY(OperatorKindOf(*iBranchType, iKind, true));
  ZOROmxQIPtr<ZORISgoGeomRepFlexibleCurveOperator> qiFlexCrvOp;
  ZOR_TRY(CreateOperator(*qiGeomOpFact, spGeoFactory, opTopDataCurve, iKind, oListSGORoutePoint, qiFlexCrvOp));
  return RunOperator(this, *qiFlexCrvOp, *iBuildMode, *iBuildValue, osrCurveBody);
}
