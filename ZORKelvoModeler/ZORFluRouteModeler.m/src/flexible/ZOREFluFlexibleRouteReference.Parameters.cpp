/*
 * Reads and drives the parameters, curve, obstacles and update of a flexible route's reference,
 * over two data models told apart by m_bEbmData. In the newer model most values come from the
 * geometry interface that fits the branch's type; in the legacy one they are named attributes of
 * the flexible curve feature. Simulation brings both into one form, a build mode, a value and an
 * algorithm, before it asks the branch geometry for a body. Many methods start from m_GetBranch
 * and fail without a branch. Some answer S_FALSE where a model has nothing to offer, so a caller
 * must check the output as well as the code.
 */
#include "ZOREFluFlexibleRouteReference.h"

#include "ZORBody.h"
#include "ZOREbmConstants.h"
#include "ZORError.h"
#include "ZORGeoFactory.h"
#include "ZORIEbmBranch.h"
#include "ZORIEbmBranchGeoFlexible.h"
#include "ZORIEbmBranchSet.h"
#include "ZORIEbmControlPoint.h"
#include "ZORIEbmProfile.h"
#include "ZORIEbmSegment.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIFluBNXObstacles.h"
#include "ZORIFluCoreAttribute.h"
#include "ZORIFluCoreObject.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIKpxParmFactory.h"
#include "ZORISpecAttrAccess.h"
#include "ZORIYraAppObject.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraObject.h"
#include "ZORKpxGlobalFunctions.h"
#include "ZORMfErrUpdate.h"
#include "ZORTrace.h"
#include "ZORYraExtServices.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraTopoServices.h"

namespace {

namespace BranchType = ZOREbm::Enumere::BranchTypeEnum;
namespace BuildMode = ZOREbm::Enumere::FlexBuildModeEnum;

/// The legacy curve's algorithms, as its "PspCrvBuildAlgorithm" numbers them.
constexpr int standardAlgorithm = 1;
constexpr int cableAlgorithm = 2;
/// The build errors of a legacy curve that its status reports.
constexpr int failedBuild = 1;
constexpr int buildWithWarning = 101;

// The external curve is written, read and unset under this one attribute key, so the three
// operations must keep sharing it.
constexpr const char* customCurveKey = "CustomCurve";

// A null parameter gives an empty text instead of a failure, so callers can compare the result
// without a check of their own.
ZORUnicodeString TextOf(const ZORIKpxParm* ipParm)
{
  return ipParm ? ZORKpx::ToText(ipParm->Content()) : ZORUnicodeString();
}

// The order of this list is a contract: enumerated values are created by rank, counted from 1, so
// bend is 1, slack 2 and length 3. Reordering it without changing slackRank and lengthRank would
// select the wrong mode.
ZORIEnumere_var BuildModeType()
{
  return ZORIKpxParmFactory::CreateEnumereType(ZOREbm::Enumere::Type::FlexBuildModeEnum,
                                               {BuildMode::BMBend, BuildMode::BMSlack, BuildMode::BMLength});
}

// Here too the order fixes the ranks. The rigid type takes rank 1, which puts the standard type at
// 2 and the cable type at 3, one above their legacy algorithm numbers.
ZORIEnumere_var BranchTypeType()
{
  return ZORIKpxParmFactory::CreateEnumereType(
      ZOREbm::Enumere::Type::BranchTypeEnum,
      {BranchType::RigidCurve, BranchType::FlexCurveSTD, BranchType::FlexCurveBNX});
}

/// The rank of the standard and cable branch types in `BranchTypeType`.
constexpr int standardRank = 2;
constexpr int cableRank = 3;
// These two ranks belong to the list in BuildModeType, not to the branch types above.
constexpr int slackRank = 2;
constexpr int lengthRank = 3;

/// A parameter that the geometry of a flexible branch gives.
using GeometryGetter = HRESULT (ZOREbmBranchGeoFlexible::*)(ZOROmxSR<ZORIKpxParm>&) const;

/// Reads a parameter from the branch's geometry, chosen by the branch's type. E_FAIL when the branch is rigid or its
/// type cannot be read.
HRESULT DispatchToGeometry(const ZORIEbmBranch* ipBranch, const ZORUnicodeString& iuBranchType, GeometryGetter iGet,
                           ZOROmxSR<ZORIKpxParm>& osrParm, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  // Compare is taken to answer 2 for equal texts, not 0 as strcmp does. The same test is used
  // wherever a branch type is compared in this code.
  if (2 == iuBranchType.Compare(BranchType::FlexCurveBNX)) {
    const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleBNX> qiBranchGeoFlexBNX(ipBranch);
    ZOR_RETURN_IF(!qiBranchGeoFlexBNX, E_FAIL);
    // Binding to the common base lets one member pointer serve both the cable and the standard
    // interface. The smart pointer above keeps the interface held while the getter runs.
    const ZOREbmBranchGeoFlexible& geometry = *qiBranchGeoFlexBNX;
    return (geometry.*iGet)(osrParm);
  }
  if (2 == iuBranchType.Compare(BranchType::FlexCurveSTD)) {
    const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> qiBranchGeoFlexSTD(ipBranch);
    ZOR_RETURN_IF(!qiBranchGeoFlexSTD, E_FAIL);
    const ZOREbmBranchGeoFlexible& geometry = *qiBranchGeoFlexSTD;
    return (geometry.*iGet)(osrParm);
  }
  // The text "E_FAIL" that m_GetBranchType gives for an unreadable type also ends here, as it
  // matches neither flexible type.
  return E_FAIL;
}

/// Runs an obstacle operation on the branch set of a branch of the newer model, else on the legacy curve's obstacles.
template <class OnBranchSet, class OnLegacy>
HRESULT OnObstacles(const ZOROmxSR<ZORIEbmBranch>& iBranch, bool ibEbmData, OnBranchSet&& iOnBranchSet,
                    OnLegacy&& iOnLegacy, ZORTracePlace iCaller = {})
{
  ZOR_TRACE_AT_CALLER(iCaller);
  // Exactly one of the two callables can run. The newer model keeps obstacles on the branch set,
  // which the branches of a set share, while the legacy model reaches them through an interface of
  // the branch itself.
  if (ibEbmData) {
    ZOR_RETURN_IF_TEXT(!iBranch, "!srBranch", E_FAIL);
    ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
    const HRESULT hr = iBranch->GetBranchSet(srBranchSet);
    ZOR_RETURN_IF(FAILED(hr) || !srBranchSet, E_FAIL);
    return iOnBranchSet(*srBranchSet);
  }
  const ZOROmxQIPtr<ZORIFluBNXObstacles> qiObstacles(iBranch);
  ZOR_RETURN_IF(!qiObstacles, E_UNEXPECTED);
  return iOnLegacy(*qiObstacles);
}

} // namespace

HRESULT ZOREFluFlexibleRouteReference::GetInputBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const
{
  if (!m_bEbmData) return m_GetFlexCurveFeatureAttribute("PspCrvMinBendRadius", osrRadius);
  return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetInputBendRadius, osrRadius);
}

HRESULT ZOREFluFlexibleRouteReference::GetComputedBendRadius(ZOROmxSR<ZORIKpxParm>& osrRadius) const
{
  // S_FALSE passes a FAILED test although osrRadius was not touched, so callers must check the
  // parameter before using it.
  if (!m_bEbmData) return S_FALSE;
  return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetComputedBendRadius,
                            osrRadius);
}

HRESULT ZOREFluFlexibleRouteReference::GetBuildModeValue(ZOROmxSR<ZORIKpxParm>& osrBuildMode) const
{
  if (!m_bEbmData) return m_GetFlexCurveFeatureAttribute("PspCrvBuildMethod", osrBuildMode);
  return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetBuildModeValue,
                            osrBuildMode);
}

// The legacy slack is read into a local first and handed out only after its range is set, so on
// that path a failure leaves osrSlack as it was. The newer model's parameter gets no range here.
HRESULT ZOREFluFlexibleRouteReference::GetInputGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const
{
  if (m_bEbmData)
    return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetInputGlobalSlack,
                              osrSlack);
  ZOROmxSR<ZORIKpxParm> srSlack;
  ZOR_TRY(m_GetFlexCurveFeatureAttribute("PspCrvSlack", srSlack));
  ZOR_TRY(m_SetVolatilePositiveRange(srSlack));
  osrSlack = srSlack;
  return S_OK;
}

// Same route as the input slack, but the legacy value comes from the curve's "PspCrvSlackOUT"
// attribute, the result of the build and not the wish given to it.
HRESULT ZOREFluFlexibleRouteReference::GetComputedGlobalSlack(ZOROmxSR<ZORIKpxParm>& osrSlack) const
{
  if (m_bEbmData)
    return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetComputedSlack, osrSlack);
  ZOROmxSR<ZORIKpxParm> srSlack;
  ZOR_TRY(m_GetFlexCurveFeatureAttribute("PspCrvSlackOUT", srSlack));
  ZOR_TRY(m_SetVolatilePositiveRange(srSlack));
  osrSlack = srSlack;
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::GetInputLength(ZOROmxSR<ZORIKpxParm>& osrLength) const
{
  if (!m_bEbmData) return m_GetFlexCurveFeatureAttribute("PspCrvLength", osrLength);
  return DispatchToGeometry(m_GetBranch(), m_GetBranchType(), &ZOREbmBranchGeoFlexible::GetInputGlobalLength,
                            osrLength);
}

// The newer model takes the length from the first segment of the branch and not from its flexible
// geometry. The branch type is therefore not checked, and a rigid branch is not refused here as it
// is by GetInputLength.
HRESULT ZOREFluFlexibleRouteReference::GetComputedLength(ZOROmxSR<ZORIKpxParm>& osrLength) const
{
  if (!m_bEbmData) return m_GetFlexCurveFeatureAttribute("PspCrvLengthOUT", osrLength);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORIEbmSegment> srFirstSegmentOfBranch;
  const HRESULT hr = srBranch->GetFirstSegment(srFirstSegmentOfBranch);
  ZOR_RETURN_IF(FAILED(hr) || !srFirstSegmentOfBranch, E_FAIL);
  return srFirstSegmentOfBranch->GetLength(osrLength);
}

// The two models answer in different forms: the newer one with the branch type as an enumerated
// value, the legacy one with a number, 1 for standard or 2 for cable. m_GetFlexCurveData evens
// this out.
HRESULT ZOREFluFlexibleRouteReference::GetBuildAlgoValue(ZOROmxSR<ZORIKpxParm>& osrBuildAlgo) const
{
  if (!m_bEbmData) return m_GetFlexCurveFeatureAttribute("PspCrvBuildAlgorithm", osrBuildAlgo);
  const ZOROmxSR<ZORIEbmBranch> srEbmBranch = m_GetBranch();
  ZOR_RETURN_IF(!srEbmBranch, E_FAIL);
  const HRESULT hr = srEbmBranch->GetTypeValue(osrBuildAlgo);
  ZOR_RETURN_IF(FAILED(hr), hr);
  const ZORUnicodeString ucsBranchType = TextOf(osrBuildAlgo);
  // A rigid branch has no flexible algorithm, so it is refused. osrBuildAlgo already holds the
  // type by then, which means a caller must go by the result code.
  ZOR_RETURN_IF(2 == ucsBranchType.Compare(ZOREbm::Enumere::BranchTypeEnum::RigidCurve), E_FAIL);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::GetFlexibility(ZOROmxSR<ZORIKpxParm>& osrFlexIndex) const
{
  // The flexibility index lives on the legacy curve alone, whatever the route's data.
  return m_GetFlexCurveFeatureAttribute("PspCrvFlexIndex", osrFlexIndex);
}

// Only a branch that offers the cable geometry has an accuracy. The interface query makes the
// choice, without looking at m_bEbmData or the type text, and a branch without that interface
// gives E_FAIL.
HRESULT ZOREFluFlexibleRouteReference::GetAccuracy(ZOROmxSR<ZORIKpxParm>& osrAccuracy) const
{
  const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleBNX> qiGeometry(m_GetBranch());
  return qiGeometry ? qiGeometry->GetAccuracy(osrAccuracy) : E_FAIL;
}

// The attribute depends on the application that owns the object: piping reads the outside
// diameter, HVAC takes the height as the diameter. Another application, or none, is a failure.
HRESULT ZOREFluFlexibleRouteReference::GetDiameter(ZOROmxSR<ZORIKpxParm>& osrDiameter) const
{
  const ZOROmxQIPtr<ZORIYraAppObject> qiObj(GetImpl());
  ZOR_RETURN_IF(!qiObj, E_FAIL);
  ZORUnicodeString uAppl;
  const HRESULT hr = qiObj->GetApplication(uAppl);
  ZOR_RETURN_IF(FAILED(hr) || uAppl.IsEmpty(), E_FAIL);
  if (uAppl == "ZORPiping") return m_GetFlexiblePLMAttribute("V_OutsideDiameter", osrDiameter);
  if (uAppl == "ZORHVAC") return m_GetFlexiblePLMAttribute("V_Height", osrDiameter);
  return E_FAIL;
}

HRESULT ZOREFluFlexibleRouteReference::GetWallThickness(ZOROmxSR<ZORIKpxParm>& osrThickness) const
{
  return m_GetFlexiblePLMAttribute("V_WallThickness", osrThickness);
}

// Unlike GetDiameter, which reads an attribute of the route object, this takes the parameter from
// the branch's global reference profile. osrDiameter must come in empty. Only a circular profile
// has a diameter, so any other shape fails, and a legacy route answers S_FALSE with nothing set.
HRESULT ZOREFluFlexibleRouteReference::GetDiameterFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrDiameter) const
{
  ZOR_RETURN_IF(osrDiameter, E_INVALIDARG);
  if (!m_bEbmData) return S_FALSE;
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmProfileManager> qiProfileManager(srBranch);
  ZOR_RETURN_IF(!qiProfileManager, E_FAIL);
  ZOROmxSR<ZORIEbmReferenceProfile> srRefProfile;
  HRESULT hr = qiProfileManager->GetGlobalReferenceProfile(srRefProfile);
  ZOR_RETURN_IF(FAILED(hr) || !srRefProfile, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmPRCircle> qiEbmPRCircle(srRefProfile);
  ZOR_RETURN_IF(!qiEbmPRCircle, E_FAIL);
  hr = qiEbmPRCircle->GetDiameter(osrDiameter);
  ZOR_RETURN_IF(FAILED(hr) || !osrDiameter, E_FAIL);
  return S_OK;
}

// Follows the same path as the diameter but needs no circle, since the thickness is asked of the
// reference profile itself.
HRESULT ZOREFluFlexibleRouteReference::GetThicknessFeatureAttribute(ZOROmxSR<ZORIKpxParm>& osrThickness) const
{
  ZOR_RETURN_IF(osrThickness, E_INVALIDARG);
  if (!m_bEbmData) return S_FALSE;
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmProfileManager> qiProfileManager(srBranch);
  ZOR_RETURN_IF(!qiProfileManager, E_FAIL);
  ZOROmxSR<ZORIEbmReferenceProfile> srRefProfile;
  HRESULT hr = qiProfileManager->GetGlobalReferenceProfile(srRefProfile);
  ZOR_RETURN_IF(FAILED(hr) || !srRefProfile, E_FAIL);
  hr = srRefProfile->GetThickness(osrThickness);
  ZOR_RETURN_IF(FAILED(hr) || !osrThickness, E_FAIL);
  return S_OK;
}

// Material and local slices are answered elsewhere: by the route integration and by the control points.

HRESULT ZOREFluFlexibleRouteReference::GetCoreMaterial(ZOROmxSR<ZORIMaterialReference>&) const
{
  // E_NOTIMPL is a failure code, so these methods are caught by a FAILED test, unlike the S_FALSE
  // answers elsewhere. Their outputs are not touched.
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetMaterialParms(ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORIKpxParm>&,
                                                        ZOROmxSR<ZORIKpxParm>&, ZOROmxSR<ZORIKpxParm>&,
                                                        ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetReferenceBendRadius(ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::SetBuildAlgoValue(const ZORIKpxParm*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::SetBuildModeValue(const ZORIKpxParm*)
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetLocalSlack(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetAdditionalSlack(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetLocalLength(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

HRESULT ZOREFluFlexibleRouteReference::GetAdditionalLength(const ZORIEbmControlPoint*, ZOROmxSR<ZORIKpxParm>&) const
{
  return E_NOTIMPL;
}

// Failure is told through the text "E_FAIL", as there is no result code to carry it. Callers
// compare the text with the known types, so a failed read simply matches none of them.
ZORUnicodeString ZOREFluFlexibleRouteReference::m_GetBranchType() const
{
  const ZOROmxSR<ZORIEbmBranch> srEbmBranch = m_GetBranch();
  ZOR_RETURN_IF(!srEbmBranch, ZORUnicodeString("E_FAIL"));
  ZOROmxSR<ZORIKpxParm> srBranchType;
  const HRESULT hr = srEbmBranch->GetTypeValue(srBranchType);
  ZOR_RETURN_IF(FAILED(hr) || !srBranchType, ZORUnicodeString("E_FAIL"));
  return TextOf(srBranchType);
}

// Navigates from the reference to its flexible curve feature and asks that for the named
// attribute. The codes of both calls are dropped: a missing curve shows up as a failed interface
// query, and the outcome is judged by osrParm alone. For that reason osrParm should come in empty.
HRESULT ZOREFluFlexibleRouteReference::m_GetFlexCurveFeatureAttribute(const ZORUnicodeString& iuName,
                                                                      ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation(this);
  if (!qiNavigation) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srFlexCurve;
  qiNavigation->GetGeomRouteFlexCurve(srFlexCurve);
  const ZOROmxQIPtr<ZORIFluCoreAttribute> qiAttribute(srFlexCurve);
  if (!qiAttribute) return E_FAIL;
  qiAttribute->GetKnowledgeAttribute(iuName, osrParm);
  return osrParm ? S_OK : E_FAIL;
}

// Tries the attribute interface of this object first. If it has none, the base object is queried,
// its application name read, and the extension of that application asked for the interface. An
// attribute that reads with success but gives no parameter still counts as a failure.
HRESULT ZOREFluFlexibleRouteReference::m_GetFlexiblePLMAttribute(const ZORUnicodeString& iuName,
                                                                 ZOROmxSR<ZORIKpxParm>& osrParm) const
{
  ZOROmxSR<ZORIYraAttribute> srAttribute(ZOROmxQIPtr<ZORIYraAttribute>(this).Get());
  if (!srAttribute) {
    ZOROmxSR<ZORIYraObject> srBase;
    ZORYraExtServices::QueryBaseObject(GetImpl(), ZORIPLMNavReference::ClassId(), srBase.VoidOut());
    const ZOROmxQIPtr<ZORIYraObject> qiYraObject(srBase);
    if (!qiYraObject) return E_FAIL;
    ZORUnicodeString uApplication;
    if (FAILED(qiYraObject->GetApplication(uApplication)) || uApplication.IsEmpty()) return E_FAIL;
    if (FAILED(qiYraObject->QueryApplExtension(uApplication, ZORIYraAttribute::ClassId(), srAttribute.VoidOut())) ||
        !srAttribute)
      return E_FAIL;
  }
  if (FAILED(srAttribute->GetAttrValue(iuName, osrParm)) || !osrParm) return E_FAIL;
  return S_OK;
}

// The arguments set a lower bound of 0.0 with the included flag on and the modifiable flag off,
// and no upper bound. Zero itself is therefore accepted: a slack of 0 passes, a negative one lies
// outside.
HRESULT ZOREFluFlexibleRouteReference::m_SetVolatilePositiveRange(ZORIKpxParm* ipParm)
{
  return m_SetVolatileRange(ipParm, 0.0, 1, 1, 0, 0.0, 0, 0, 0);
}

// Gives a parameter a range by hanging a new manipulator on it. Each bound is described by three
// flags: whether it exists, whether its value is included and whether it can be modified. When a
// bound does not exist, its number and its other two flags have no effect.
HRESULT ZOREFluFlexibleRouteReference::m_SetVolatileRange(ZORIKpxParm* ipParm, double iInf, unsigned char iHasInf,
                                                          unsigned char iInfFlag1, unsigned char iInfFlag2, double iSup,
                                                          unsigned char iHasSup, unsigned char iSupFlag1,
                                                          unsigned char iSupFlag2)
{
  if (!ipParm) return E_INVALIDARG;
  // A parameter that already has a manipulator keeps it, and the range asked for is not applied
  // although the answer is S_OK. Repeated reads of the same parameter thus do not pile up
  // manipulators.
  if (ipParm->GetManipulator()) return S_OK;
  const ZORIKpxParmFactory_var spFactory = ZORKpxGlobalFunctions::GetVolatileFactory();
  const ZORIParmManipulator_var spManipulator = spFactory ? ZORIKpxParmFactory::CreateManipulator() : nullptr;
  if (!spManipulator) return E_FAIL;

  // For example, (1, 1, 0) gives Included, (1, 0, 1) gives ExcludedModifiable, and (0, 1, 1) gives
  // NoBound because existence is tested first.
  const auto kindOf = [](unsigned char iHas, unsigned char iFlag1, unsigned char iFlag2) {
    using Kind = ZORIParmManipulator::BoundKind;
    if (!iHas) return Kind::NoBound;
    if (iFlag1 && iFlag2) return Kind::IncludedModifiable;
    if (iFlag1) return Kind::Included;
    return iFlag2 ? Kind::ExcludedModifiable : Kind::Excluded;
  };
  ipParm->SetManipulator(nullptr);
  ipParm->SetManipulator(spManipulator);
  spManipulator->SetRange({.inf = iInf,
                           .infKind = kindOf(iHasInf, iInfFlag1, iInfFlag2),
                           .sup = iSup,
                           .supKind = kindOf(iHasSup, iSupFlag1, iSupFlag2)});
  return S_OK;
}

// Gathers what a simulated build needs: the mode, the value wrapped as a real parameter, and the
// algorithm both as a parameter and as a number. The newer model's mode and type are passed on as
// read. The legacy ones are translated into the enumerated values of the newer model, so that the
// branch geometry gets one form. On failure some outputs may already be filled.
HRESULT ZOREFluFlexibleRouteReference::m_GetFlexCurveData(const double& iValue, ZOROmxSR<ZORIKpxParm>& osrBuildMode,
                                                          ZOROmxSR<ZORIKpxParm>& osrValue,
                                                          ZOROmxSR<ZORIKpxParm>& osrBuildAlgo, int& oAlgorithm) const
{
  const ZORIKpxParmFactory_var qiParmFactory = ZORParmDictionary::GetVolatileFactory();
  ZOR_RETURN_IF(!qiParmFactory, E_FAIL);
  osrValue = qiParmFactory->CreateReal("Ebm_BuildMode", iValue).Get();
  if (!osrValue) return E_FAIL;
  const ZORIEnumere_var spBuildModeEnumere = BuildModeType();
  ZOR_RETURN_IF(!spBuildModeEnumere, E_FAIL);

  HRESULT hr = GetBuildModeValue(osrBuildMode);
  ZOR_RETURN_IF(FAILED(hr) || !osrBuildMode, E_FAIL);
  hr = GetBuildAlgoValue(osrBuildAlgo);
  ZOR_RETURN_IF(FAILED(hr) || !osrBuildAlgo, E_FAIL);

  if (m_bEbmData) {
    // Whatever is not standard counts as cable. This holds because GetBuildAlgoValue has already
    // refused a rigid branch.
    oAlgorithm = 2 == TextOf(osrBuildAlgo).Compare(BranchType::FlexCurveSTD) ? standardAlgorithm : cableAlgorithm;
    return S_OK;
  }

  const ZORIKpxInst_var qiValue = osrBuildMode->Value();
  ZOR_RETURN_IF(!qiValue, E_FAIL);
  const ZORUnicodeString uMethod = ZORKpx::ToText(qiValue->Content());
  const ZORUnicodeString uModeName = ZOREbm::Enumere::Type::FlexBuildModeEnum;
  // The pointer is cleared so that the check after the two comparisons can tell whether a method
  // was recognised. "Slack" gives rank 2 and "Length" rank 3; another text leaves it null and
  // fails.
  osrBuildMode = nullptr;
  if (uMethod == "Slack") osrBuildMode = qiParmFactory->CreateEnumere(spBuildModeEnumere, uModeName, slackRank).Get();
  if (uMethod == "Length") osrBuildMode = qiParmFactory->CreateEnumere(spBuildModeEnumere, uModeName, lengthRank).Get();
  ZOR_RETURN_IF(!osrBuildMode, E_FAIL);

  const ZORIEnumere_var spBranchTypeEnumere = BranchTypeType();
  ZOR_RETURN_IF(!spBranchTypeEnumere, E_FAIL);
  const ZORIKpxInst_var srBuildAlgoValue = osrBuildAlgo->Value();
  ZOR_RETURN_IF(!srBuildAlgoValue, E_FAIL);
  // The content is read as a real number and the fraction dropped, so 2.0 becomes 2, the cable
  // algorithm.
  oAlgorithm = static_cast<int>(ZORKpx::ToReal(srBuildAlgoValue->Content()));
  const ZORUnicodeString uTypeName = ZOREbm::Enumere::Type::BranchTypeEnum;
  osrBuildAlgo = nullptr;
  // An unknown number is no failure here: osrBuildAlgo stays null, oAlgorithm keeps the number,
  // and the caller decides what to do with it.
  if (oAlgorithm == standardAlgorithm || oAlgorithm == cableAlgorithm) {
    // Algorithm numbers and ranks differ by one: algorithm 1 maps to rank 2 and algorithm 2 to
    // rank 3, as rank 1 is the rigid type.
    const int rank = oAlgorithm == standardAlgorithm ? standardRank : cableRank;
    osrBuildAlgo = qiParmFactory->CreateEnumere(spBranchTypeEnumere, uTypeName, rank).Get();
    ZOR_RETURN_IF(!osrBuildAlgo, E_FAIL);
  }
  return S_OK;
}

// Builds a trial curve body for the given value with the algorithm the route already uses. The
// geometry interface is chosen by the number from m_GetFlexCurveData, and the branch must offer
// that interface or the call fails.
HRESULT ZOREFluFlexibleRouteReference::CreateSimulatedCurveBody(const double& iValue, ZOROmxSR<ZORBody>& osrBody)
{
  ZOROmxSR<ZORIKpxParm> srBuildMode, srValue, srBuildAlgo;
  int algorithm = 0;
  ZOR_TRY(m_GetFlexCurveData(iValue, srBuildMode, srValue, srBuildAlgo, algorithm));
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);

  ZOROmxSR<ZOREbmBranchGeoFlexible> srGeometry;
  if (algorithm == standardAlgorithm) {
    const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> qiBranchGeoFlexSTD(srBranch);
    ZOR_RETURN_IF(!qiBranchGeoFlexSTD, E_FAIL);
    srGeometry = qiBranchGeoFlexSTD.Get();
  } else if (algorithm == cableAlgorithm) {
    const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleBNX> qiBranchGeoFlexBNX(srBranch);
    ZOR_RETURN_IF(!qiBranchGeoFlexBNX, E_FAIL);
    srGeometry = qiBranchGeoFlexBNX.Get();
  } else {
    // An algorithm the curve does not know makes no body, and says so.
    return E_FAIL;
  }
  ZORTopData* pTopData = nullptr;
  const HRESULT hr = srGeometry->CreateSimulatedCurveBody(srBuildAlgo, srBuildMode, srValue, osrBody, pTopData);
  // The topological data comes back through a raw pointer that this method has to free. Deleting
  // it before the result is looked at covers the failed build too, and deleting a null pointer
  // does nothing.
  delete pTopData;
  // Any success code becomes plain S_OK, so an S_FALSE from the geometry does not reach the
  // caller.
  return FAILED(hr) ? hr : S_OK;
}

// Simulates with control points, positions and tangents supplied by the caller. The branch must
// offer the standard geometry, even if the algorithm gathered for the route is the cable one.
HRESULT ZOREFluFlexibleRouteReference::CreateSimulatedCurveBody(
    const double& iValue, const ZOROmxList<ZORIEbmControlPoint>& iCPs, const ZORListValZORMathPoint& iPositions,
    const ZORListValZORMathVector& iTangents, ZOROmxList<ZORIEbmControlPoint>& ioCPs, ZOROmxSR<ZORBody>& osrBody)
{
  ZOROmxSR<ZORIKpxParm> srBuildMode, srValue, srBuildAlgo;
  int algorithm = 0;
  // What the gathering could not make stays empty: the standard algorithm is asked in any case.
  m_GetFlexCurveData(iValue, srBuildMode, srValue, srBuildAlgo, algorithm);
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  const ZOROmxQIPtr<ZORIEbmBranchGeoFlexibleSTD> qiBranchGeoFlexSTD(srBranch);
  ZOR_RETURN_IF(!qiBranchGeoFlexSTD, E_FAIL);
  const ZORIKpxParmFactory_var qiParmFactory = ZORParmDictionary::GetVolatileFactory();
  ZOR_RETURN_IF(!qiParmFactory, E_FAIL);
  const ZORIEnumere_var spBranchTypeEnumere = BranchTypeType();
  ZOR_RETURN_IF(!spBranchTypeEnumere, E_FAIL);
  // Replaces the gathered algorithm with the standard type, so the parameter agrees with the
  // interface called below. The gathered mode and value are kept.
  srBuildAlgo =
      qiParmFactory->CreateEnumere(spBranchTypeEnumere, ZOREbm::Enumere::Type::BranchTypeEnum, standardRank).Get();
  ZOR_RETURN_IF(!srBuildAlgo, E_FAIL);

  ZORTopData* pTopData = nullptr;
  const HRESULT hr = qiBranchGeoFlexSTD->CreateSimulatedCurveBody(srBuildAlgo, srBuildMode, srValue, iCPs, iPositions,
                                                                  iTangents, ioCPs, osrBody, pTopData);
  delete pTopData;
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::GetCurveBody(ZOROmxSR<ZORBody>& osrBody) const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  return srBranch ? srBranch->GetBody(osrBody) : E_FAIL;
}

// In the newer model the control point must be a point that carries its own direction. A legacy
// point gives only a position, so the direction is the tangent of the branch at that position.
HRESULT ZOREFluFlexibleRouteReference::GetAlignmentDirection(const ZORIEbmControlPoint* iCP,
                                                             ZORMathDirection& oDir) const
{
  if (!iCP) return E_FAIL;
  if (m_bEbmData) {
    const ZOROmxQIPtr<ZORIEbmPoint> qiEbmPoint(iCP);
    ZOR_RETURN_IF(!qiEbmPoint, E_INVALIDARG);
    return qiEbmPoint->GetDirection(oDir);
  }
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  if (!srBranch) return E_FAIL;
  ZORMathPoint position;
  ZOR_TRY(iCP->GetMathPosition(position));
  ZORMathVector tangent;
  ZOR_TRY(ZORYraGeometryServices::GetTangentAtPoint(srBranch, position, tangent));
  oDir = ZORMathDirection(tangent);
  return S_OK;
}

// Measures along the route's curve between the bodies of two control points. The points must be
// two different objects: the same one given twice is refused as an invalid argument and does not
// give 0.
HRESULT ZOREFluFlexibleRouteReference::GetCurvilinearDistance(ZORIEbmControlPoint* ipStartCP,
                                                              ZORIEbmControlPoint* ipEndCP, double& oDistance)
{
  ZOR_RETURN_IF_TEXT(!ipStartCP || !ipEndCP || ipStartCP->IsEqual(ipEndCP) == S_OK,
                     "!ipStartCP || !ipEndCP || ipStartCP->IsEqual(ipEndCP)", E_INVALIDARG);
  ZOROmxSR<ZORBody> srCurveBody;
  HRESULT hr = GetCurveBody(srCurveBody);
  ZOR_RETURN_IF(FAILED(hr) || !srCurveBody, E_FAIL);
  ZOROmxSR<ZORBody> srStartCPBody, srEndCPCPBody;
  hr = ipStartCP->GetCPBody(srStartCPBody);
  ZOR_RETURN_IF(FAILED(hr) || !srStartCPBody, E_FAIL);
  hr = ipEndCP->GetCPBody(srEndCPCPBody);
  ZOR_RETURN_IF(FAILED(hr) || !srEndCPCPBody, E_FAIL);
  return ZORYraTopoServices::GetCurvilinearDistance(srCurveBody, srStartCPBody, srEndCPCPBody, oDistance);
}

// An empty list is refused, so clearing the obstacles has to go through ResetObstacles.
HRESULT ZOREFluFlexibleRouteReference::SetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& ilVODObstacles) const
{
  ZOR_RETURN_IF(!m_pBranchWR, E_UNEXPECTED);
  ZOR_RETURN_IF(ilVODObstacles.IsEmpty(), E_INVALIDARG);
  const HRESULT hr = OnObstacles(
      m_GetBranch(), m_bEbmData, [&](ZORIEbmBranchSet& iBranchSet) { return iBranchSet.SetObstacles(ilVODObstacles); },
      [&](ZORIFluBNXObstacles& iObstacles) { return iObstacles.SetObstacles(ilVODObstacles); });
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

// The list must come in empty, which keeps the route's obstacles from being mixed with entries the
// caller already had.
HRESULT ZOREFluFlexibleRouteReference::GetObstacles(ZOROmxList<PLMIOmbVirtualObjectDescriptor>& olVODObstacles) const
{
  ZOR_RETURN_IF(!m_pBranchWR, E_UNEXPECTED);
  ZOR_RETURN_IF(!olVODObstacles.IsEmpty(), E_INVALIDARG);
  const HRESULT hr = OnObstacles(
      m_GetBranch(), m_bEbmData, [&](ZORIEbmBranchSet& iBranchSet) { return iBranchSet.GetObstacles(olVODObstacles); },
      [&](ZORIFluBNXObstacles& iObstacles) { return iObstacles.GetObstacles(olVODObstacles); });
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::ResetObstacles() const
{
  ZOR_RETURN_IF(!m_pBranchWR, E_UNEXPECTED);
  const HRESULT hr = OnObstacles(
      m_GetBranch(), m_bEbmData, [&](ZORIEbmBranchSet& iBranchSet) { return iBranchSet.ResetObstacles(); },
      [&](ZORIFluBNXObstacles& iObstacles) { return iObstacles.CleanData(); });
  ZOR_RETURN_IF(FAILED(hr), hr);
  return S_OK;
}

// There is no check of the data model here. Whether the call succeeds depends on the branch
// offering the obstacle interface, and osrFluBNXObstacles must be empty on entry.
HRESULT ZOREFluFlexibleRouteReference::GetFluBNXObstacles(ZOROmxSR<ZORIFluBNXObstacles>& osrFluBNXObstacles) const
{
  ZOR_RETURN_IF(!m_pBranchWR, E_UNEXPECTED);
  ZOR_RETURN_IF(osrFluBNXObstacles, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluBNXObstacles> qiObstacles(m_GetBranch());
  ZOR_RETURN_IF(!qiObstacles, E_UNEXPECTED);
  osrFluBNXObstacles = qiObstacles.Get();
  return S_OK;
}

// Stores the curve as an attribute of the flexible curve feature. No update is started here, so
// the route's shape is not rebuilt by this call.
HRESULT ZOREFluFlexibleRouteReference::SetExternalCurve(ZOROmxSR<ZORISpecObject>& iCurve)
{
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation(this);
  if (!qiNavigation) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srFlexibleCurve;
  HRESULT rc = qiNavigation->GetGeomRouteFlexCurve(srFlexibleCurve);
  ZOR_RETURN_IF_TEXT(FAILED(rc) || !srFlexibleCurve,
                     "(((HRESULT)(rc)) < 0) || (static_cast<ZORBaseUnknown*>(nullptr)) == srFlexibleCurve", E_FAIL);
  const ZOROmxQIPtr<ZORISpecAttrAccess> qiSpecAttrAcc(srFlexibleCurve);
  ZOR_RETURN_IF(!qiSpecAttrAcc, E_FAIL);
  const ZOROmxSR<ZORISpecAttrKey> srKey = qiSpecAttrAcc->GetAttrKey(customCurveKey);
  ZOR_RETURN_IF(!srKey, E_FAIL);
  rc = qiSpecAttrAcc->SetSpecObject(srKey, iCurve);
  ZOR_RETURN_IF(FAILED(rc), E_FAIL);
  return S_OK;
}

// S_FALSE covers three cases: newer data, no curve stored, and a curve whose ends could not be
// computed. In the last one osrSpecExternalCurve is already set, so the pointer tells whether a
// curve exists, and only S_OK vouches for oStart and oEnd.
HRESULT ZOREFluFlexibleRouteReference::GetExternalCurve(ZOROmxSR<ZORISpecObject>& osrSpecExternalCurve,
                                                        ZORMathPoint& oStart, ZORMathPoint& oEnd) const
{
  if (m_bEbmData) return S_FALSE;
  ZOR_RETURN_IF(osrSpecExternalCurve, E_INVALIDARG);
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> srFluNav(this);
  ZOR_RETURN_IF(!srFluNav, E_FAIL);
  ZOROmxSR<ZORBaseUnknown> srFlexibleCurve;
  HRESULT rc = srFluNav->GetGeomRouteFlexCurve(srFlexibleCurve);
  ZOR_RETURN_IF_TEXT(FAILED(rc) || !srFlexibleCurve,
                     "(((HRESULT)(rc)) < 0) || (static_cast<ZORBaseUnknown*>(nullptr)) == srFlexibleCurve", E_FAIL);
  const ZOROmxQIPtr<ZORISpecAttrAccess> qiSpecAttrAcc(srFlexibleCurve);
  ZOR_RETURN_IF(!qiSpecAttrAcc, E_FAIL);
  const ZOROmxSR<ZORISpecAttrKey> srKey = qiSpecAttrAcc->GetAttrKey(customCurveKey);
  ZOR_RETURN_IF(!srKey, E_FAIL);
  osrSpecExternalCurve = qiSpecAttrAcc->GetSpecObject(srKey).Get();
  if (!osrSpecExternalCurve) return S_FALSE;
  rc = ZORYraGeometryServices::GetCurveExtremities(osrSpecExternalCurve, oStart, oEnd);
  ZOR_RETURN_IF(FAILED(rc), S_FALSE);
  return S_OK;
}

HRESULT ZOREFluFlexibleRouteReference::UnSetExternalCurve()
{
  const ZOROmxQIPtr<ZORIFluNavFromRefToChildren> qiNavigation(this);
  if (!qiNavigation) return E_FAIL;
  ZOROmxSR<ZORBaseUnknown> srFlexibleCurve;
  const HRESULT rc = qiNavigation->GetGeomRouteFlexCurve(srFlexibleCurve);
  ZOR_RETURN_IF(FAILED(rc) || !srFlexibleCurve, E_FAIL);
  const ZOROmxQIPtr<ZORISpecAttrAccess> qiSpecAttrAcc(srFlexibleCurve);
  ZOR_RETURN_IF(!qiSpecAttrAcc, E_FAIL);
  const ZOROmxSR<ZORISpecAttrKey> srKey = qiSpecAttrAcc->GetAttrKey(customCurveKey);
  // A curve feature without this attribute has nothing to unset, so the answer is S_FALSE, whereas
  // setting and reading treat the missing key as a failure.
  ZOR_RETURN_IF(!srKey, S_FALSE);
  return qiSpecAttrAcc->UnsetAttributeValue(srKey);
}

HRESULT ZOREFluFlexibleRouteReference::IsCustomCurveUsed(unsigned char& oUsed)
{
  oUsed = 0;
  if (m_bEbmData) return S_FALSE;
  ZOROmxSR<ZORISpecObject> srCurve;
  ZORMathPoint start, end;
  const HRESULT hr = GetExternalCurve(srCurve, start, end);
  ZOR_RETURN_IF(FAILED(hr), hr);
  // The pointer decides, not the code: a stored curve whose ends could not be computed came back
  // with S_FALSE and still counts as used. Without a curve, the same code gives 0.
  oUsed = srCurve ? 1 : 0;
  return S_OK;
}

// The branch's code is returned unchanged, so its meaning is the one the branch gives it.
HRESULT ZOREFluFlexibleRouteReference::IsUpToDate() const
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  return srBranch->IsUpToDate();
}

// Updates the branch alone in either model. Nothing is caught here, so an exception from the
// modeler reaches the caller, unlike in Update.
HRESULT ZOREFluFlexibleRouteReference::UpdateGuideCurve()
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_UNEXPECTED);
  return srBranch->Update();
}

// Updates the branch in the newer model, but the core object of the whole branch set in the legacy
// one. The set is fetched before the model is looked at, so newer data fails without one as well.
HRESULT ZOREFluFlexibleRouteReference::Update()
{
  const ZOROmxSR<ZORIEbmBranch> srBranch = m_GetBranch();
  ZOR_RETURN_IF(!srBranch, E_FAIL);
  ZOROmxSR<ZORIEbmBranchSet> srBranchSet;
  const HRESULT hr = srBranch->GetBranchSet(srBranchSet);
  ZOR_RETURN_IF(FAILED(hr) || !srBranchSet, E_FAIL);

  // The modelers throw on a hard failure; the update then fails and the features stay as they were left.
  try {
    // The context has to live as long as the update runs. Declared inside the try block, it is
    // destroyed on each return, and on a throw before a handler starts.
    [[maybe_unused]] const HXMTkCompatCtx context;
    if (m_bEbmData) return srBranch->Update();
    const ZOROmxQIPtr<ZORIFluCoreObject> qiCoreObject(srBranchSet);
    ZOR_RETURN_IF(!qiCoreObject, E_UNEXPECTED);
    return qiCoreObject->Update();
  } catch (const ZORMfErrUpdate& iError) {
    // The feature tied to the error is asked for its update error, but the answer is not used: the
    // result is E_FAIL with or without such a feature.
    if (const ZORIUpdateError_var qiUpdateError = iError.GetAssociatedFeature()) qiUpdateError->GetUpdateError();
    return E_FAIL;
  } catch (const ZORError&) {
    return E_FAIL;
  }
}

// Translates the legacy curve's build code into a success flag and a status. Both outputs start as
// "succeeded, 0" and keep those values when the call fails, so the result code must be checked
// before the flag is believed.
HRESULT ZOREFluFlexibleRouteReference::GetFlexAlgoBuildErrorStatus(unsigned char& oBuildSucceeded,
                                                                   PspFluFlexCurveAlgoError& oStatus,
                                                                   const ZORISpecObject_var& iCurve)
{
  oBuildSucceeded = 1;
  oStatus = static_cast<PspFluFlexCurveAlgoError>(0);
  if (!iCurve) return E_INVALIDARG;
  const ZOROmxQIPtr<ZORIFlexCurveParameter> qiParameter(iCurve);
  if (!qiParameter) return E_FAIL;
  int code = 0;
  int reported = 0;
  if (FAILED(qiParameter->GetBuildErrorStatus(code, reported))) return E_FAIL;
  // A code counts only if it is also reported. Reported code 1 gives flag 0 and status 1; 101
  // gives flag 1 and status 101, a usable curve with a warning; another reported code such as 7
  // gives flag 0 with status 0. Code 1 unreported leaves the success values.
  if (code != 0 && reported != 0) {
    oBuildSucceeded = 0;
    if (code == failedBuild) oStatus = static_cast<PspFluFlexCurveAlgoError>(failedBuild);
    if (code == buildWithWarning) {
      oBuildSucceeded = 1;
      oStatus = static_cast<PspFluFlexCurveAlgoError>(buildWithWarning);
    }
  }
  return S_OK;
}
