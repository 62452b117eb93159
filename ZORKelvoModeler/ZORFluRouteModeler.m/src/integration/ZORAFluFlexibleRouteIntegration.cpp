#include "ZORAFluFlexibleRouteIntegration.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "ZORError.h"
#include "ZORIFluFlexCurveServices.h"
#include "ZORIFluGeomAttributesAccess.h"
#include "ZORIFluNavFromRefToChildren.h"
#include "ZORIGSMShapes.h"
#include "ZORIGSMSpline.h"
#include "ZORIKpxParm.h"
#include "ZORIPLMNavigation.h"
#include "ZORMath.h"
#include "ZORObject.h"
#include "ZORRegistration.h"
#include "ZORYraExtServices.h"
#include "ZORYraGeometryServices.h"
#include "ZORYraPLMServices.h"

#include <algorithm>
#include <array>

ZOR_IMPLEMENT_CLASS(ZORAFluFlexibleRouteIntegration, ZORAFluRouteIntegration)

namespace {

/// The local information that a new point gets, and its length.
constexpr const char* newPointLocalInfo = "LocalSlack";
constexpr double newPointLength = 0.0;

/// The six material values in the order of `GetMaterialData`.
using MaterialValues = std::array<double, 6>;

/// Where nothing better is known. The shear modulus is a number of its own, not derived from the two before it.
constexpr MaterialValues defaultMaterial{4.0e9, 4.0e8, 1.4285714286e10, 0.4, 1200.0, 8.0e-5};

/// The two elastic moduli and the shear modulus for each flexibility index, 1 (stiffest) to 6.
constexpr std::array<std::array<double, 3>, 6> flexibilityModuli{{{2.1e13, 2.1e13, 7.5e14},
                                                                  {2.1e12, 4.2e9, 7.5e13},
                                                                  {2.1e11, 4.2e8, 7.5e12},
                                                                  {2.1e10, 1.05e7, 7.5e11},
                                                                  {2.1e9, 2.1e6, 7.5e10},
                                                                  {2.1e8, 4.2e5, 7.5e9}}};
constexpr double flexibilityPoissonRatio = 0.4;
constexpr double flexibilityDensity = 1300.0;
constexpr double flexibilityExpansion = 9.0e-5;

/// Makes one call of the platform in a compatibility context. A platform error raised inside is dropped: the result
/// is then E_FAIL, the call having given nothing.
template <class Call> HRESULT DroppingErrors(Call iCall)
{
  HRESULT hr = E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    hr = iCall();
  } catch (const ZORError&) {
  }
  return hr;
}

/// The simulation contents of the material's domains that hold isotropic elasticity, in domain order.
ZORList<ZORIMaterialDomainContent_var> ListIsotropicContents(const ZORIMaterialReference& iMaterial)
{
  ZORList<ZORIMaterialDomainContent_var> lContents;
  ZOROmxSR<ZORIType> srDomainType;
  ZORYraPLMServices::RetrieveKnowledgeType("MaterialDomain", srDomainType);
  ZORListValZORBaseUnknown_var lDomains;
  ZORList<ZORIType_var> lTypes;
  iMaterial.ListDomains(lDomains, lTypes);
  for (const ZORBaseUnknown_var& spDomain : lDomains) {
    const ZORIMaterialDomain_var qiDomain(spDomain);
    if (!qiDomain || !srDomainType || !qiDomain->IsOfType(srDomainType)) continue;
    ZORBaseUnknown_var spContent;
    qiDomain->GetContent("TVWMaterialDomain", spContent);
    const ZOROmxQIPtr<TVWIMatMaterialDomain> qiSimulation(spContent);
    ZORListValZORBaseUnknown_var lItems;
    if (!qiSimulation || FAILED(qiSimulation->ListItems(lItems))) continue;
    if (std::any_of(lItems.begin(), lItems.end(), ZORAnswers<TVWIIsotropicElasticityAccess>))
      lContents.Append(ZORIMaterialDomainContent_var(spContent));
  }
  return lContents;
}

/// Writes the parameter's value when the item has it; true when it did.
bool Read(const ZORIKpxParm* ipParameter, double& odValue)
{
  if (!ipParameter) return false;
  odValue = ipParameter->AsReal();
  return true;
}

} // namespace

ZORAFluFlexibleRouteIntegration::ZORAFluFlexibleRouteIntegration() = default;
ZORAFluFlexibleRouteIntegration::~ZORAFluFlexibleRouteIntegration() = default;

HRESULT ZORAFluFlexibleRouteIntegration::GetFlexibleCurve(ZOROmxSR<ZORBaseUnknown>& osrCurve)
{
  const ZORIFluNavFromRefToChildren_var qiNavigation(this);
  if (!qiNavigation) return E_FAIL;
  return qiNavigation->GetGeomRouteFlexCurve(osrCurve);
}

ZOROmxSR<ZORIGSMSpline> ZORAFluFlexibleRouteIntegration::m_GetSpline()
{
  ZOROmxSR<ZORBaseUnknown> srCurve;
  GetFlexibleCurve(srCurve);
  return ZOROmxQIPtr<ZORIGSMSpline>(srCurve);
}

HRESULT ZORAFluFlexibleRouteIntegration::AddPoint(ZORISpecObject_var iPoint, int iIndex)
{
  if (!iPoint) return E_FAIL;
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  HRESULT hr = E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    hr = iIndex == -1 ? srSpline->Add(iPoint) : srSpline->AddAfter(iPoint, iIndex);
    // A point that did not go in gets no data.
    if (FAILED(hr)) return hr;
    if (const ZOROmxQIPtr<ZORIFluGeomAttributesAccess> qiAttributes = this)
      hr = qiAttributes->SetValueAtPoint(newPointLength, iPoint, newPointLocalInfo);
  } catch (const ZORError&) {
    // Kept for callers: a point that went in counts as added even when its data could not be written.
  }
  return hr;
}

HRESULT ZORAFluFlexibleRouteIntegration::AddPoints(const ZORListValZORISpecObject_var& iPoints, int iIndex)
{
  if (iPoints.Size() == 0) return E_FAIL;
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  const ZOROmxQIPtr<ZORIFluGeomAttributesAccess> qiAttributes(this);
  if (!srSpline || !qiAttributes) return E_FAIL;
  HRESULT hr = E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    // Each goes in at the same place, the last first, so that they stand in the list's order.
    for (int iPosition = iPoints.Size(); iPosition >= 1; --iPosition) {
      const ZORISpecObject_var& spPoint = iPoints[iPosition];
      if (!spPoint) continue;
      hr = srSpline->AddBefore(spPoint, iIndex + 1);
      if (FAILED(hr)) return hr;
      hr = qiAttributes->SetValueAtPoint(newPointLength, spPoint, newPointLocalInfo);
    }
  } catch (const ZORError&) {
    return E_FAIL;
  }
  return hr;
}

HRESULT ZORAFluFlexibleRouteIntegration::GetPoint(ZORISpecObject_var& oPoint, const int& iIndex)
{
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  return DroppingErrors([&] { return srSpline->GetPoint(iIndex, oPoint); });
}

HRESULT ZORAFluFlexibleRouteIntegration::RemovePoint(const int& iIndex)
{
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  HXMTkCompatCtx compatibility;
  return srSpline->Remove(iIndex);
}

HRESULT ZORAFluFlexibleRouteIntegration::RemovePoints(const ZORRawCollint& iIndices)
{
  if (iIndices.Size() == 0) return E_FAIL;
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  ZORRawCollint lPositions = iIndices;
  std::sort(lPositions.begin(), lPositions.end());
  HRESULT hr = E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    ZOR_TRY(m_CheckRemovable(*srSpline, lPositions));
    // From the highest down, so that each removal leaves the positions still to come in place. A repeated position
    // is kept for callers' sake: it removes a point each time.
    for (int i = lPositions.Size(); i >= 1; --i) {
      hr = srSpline->Remove(lPositions[i]);
      if (FAILED(hr)) return hr;
    }
  } catch (const ZORError&) {
    return E_FAIL;
  }
  return hr;
}

/// Every removal of sorted positions, made from the highest down, finds a point in place: none is removed otherwise.
/// E_INVALIDARG, as the spline gives a position that it does not have.
HRESULT ZORAFluFlexibleRouteIntegration::m_CheckRemovable(const ZORIGSMSpline& iSpline,
                                                          const ZORRawCollint& ilSortedPositions)
{
  int nPoints = 0;
  ZOR_TRY(iSpline.GetSize(nPoints));
  // Each removal shortens the spline by one before the next, lower or equal, position is removed.
  for (int done = 0; done < ilSortedPositions.Size(); ++done) {
    const int position = ilSortedPositions[ilSortedPositions.Size() - done];
    if (position < 1 || position > nPoints - done) return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT ZORAFluFlexibleRouteIntegration::GetNumberOfPoints(int& oCount)
{
  oCount = 0;
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  HXMTkCompatCtx compatibility;
  return srSpline->GetSize(oCount);
}

HRESULT ZORAFluFlexibleRouteIntegration::GetAllPoints(ZORListValZORISpecObject_var& olPoints)
{
  olPoints = {};
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  HRESULT hr = E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    int nPoints = 0;
    hr = srSpline->GetSize(nPoints);
    for (int iPosition = 1; SUCCEEDED(hr) && iPosition <= nPoints; ++iPosition) {
      ZORISpecObject_var spPoint;
      hr = srSpline->GetPoint(iPosition, spPoint);
      if (spPoint) olPoints.Append(spPoint);
    }
  } catch (const ZORError&) {
    return E_FAIL;
  }
  return hr;
}

HRESULT ZORAFluFlexibleRouteIntegration::GetAlignmentDirection(ZORMathDirection& oDirection, const int& iIndex)
{
  ZOROmxSR<ZORBaseUnknown> srCurve;
  GetFlexibleCurve(srCurve);
  const ZOROmxQIPtr<ZORIGSMSpline> srSpline(srCurve);
  if (!srSpline) return E_FAIL;
  int nPoints = 0;
  srSpline->GetSize(nPoints);
  if (nPoints < 2 || iIndex > nPoints || iIndex == 0) return E_FAIL;
  try {
    HXMTkCompatCtx compatibility;
    ZORISpecObject_var spPoint;
    HRESULT hr = srSpline->GetPoint(iIndex, spPoint);
    if (FAILED(hr) || !spPoint) return hr;
    ZORMathVector tangent;
    hr = ZORYraGeometryServices::GetTangentAtPoint(srCurve, spPoint, tangent);
    // At the first point the direction leads out of the curve, against its course.
    oDirection = ZORMathDirection(iIndex == 1 ? -tangent : tangent);
    return hr;
  } catch (const ZORError&) {
    return E_FAIL;
  }
}

HRESULT ZORAFluFlexibleRouteIntegration::AddRoutingElementBefore(ZOREbmProxyRECommon*, ZORIEbmRoutingElement*,
                                                                 ZOROmxSR<ZORIEbmRoutingElement>&)
{
  return E_NOTIMPL;
}

HRESULT ZORAFluFlexibleRouteIntegration::ReplacePoint(ZORISpecObject_var iPoint, int iIndex)
{
  if (!iPoint) return E_FAIL;
  const ZOROmxSR<ZORIGSMSpline> srSpline = m_GetSpline();
  if (!srSpline) return E_FAIL;
  return DroppingErrors([&] { return srSpline->Replace(iPoint, iIndex); });
}

HRESULT ZORAFluFlexibleRouteIntegration::GetTangentDirection(ZORMathDirection& oDirection,
                                                             const ZORISpecObject_var& iSpline, const int& iIndex)
{
  const ZOROmxQIPtr<ZORIGSMSpline> qiSpline(iSpline);
  if (!qiSpline) return E_FAIL;
  int nPoints = 0;
  HRESULT hr = qiSpline->GetSize(nPoints);
  if (FAILED(hr) || nPoints < 2 || iIndex <= 0 || iIndex > nPoints) return hr;
  ZORIGSMDirection_var spDirection;
  hr = qiSpline->GetDirection(iIndex, spDirection);
  if (FAILED(hr) || !spDirection) return hr;
  ZORMathVector components;
  hr = spDirection->GetCoordinates(components);
  if (SUCCEEDED(hr)) oDirection = ZORMathDirection(components);
  return hr;
}

HRESULT ZORAFluFlexibleRouteIntegration::RemoveTangentDirection(const ZORISpecObject_var& iSpline, const int& iIndex)
{
  ZOROmxSR<ZORIFluFlexCurveServices> srServices;
  ZOR_TRY(ZORInstantiateComponent("ZOREFluFlexCurveServices", srServices));
  return srServices->RemoveTangentDirection(iSpline, iIndex);
}

HRESULT ZORAFluFlexibleRouteIntegration::GetMaterialRef(ZORBaseUnknown_var& ohMaterial)
{
  ZOROmxSR<ZORIPLMNavReference> srReference;
  ZORYraExtServices::QueryBaseObject(this, ZORIPLMNavReference::ClassId(), srReference.VoidOut());
  if (!srReference) return E_FAIL;
  ZORBaseUnknown_var spReference;
  ZOR_TRY(srReference->QueryInterface(ZORBaseUnknown::ClassId(), spReference.VoidOut()));
  ZOROmxSR<ZOROmbObjectInContext> srInContext;
  HRESULT hr = ZOROmbObjectInContext::CreateObjectInContext({}, spReference, srInContext);
  if (FAILED(hr) || !srInContext) return FAILED(hr) ? hr : E_FAIL;
  ZORBaseUnknown_var spCore;
  hr = ZORMatAppliedAccess::GetMaterialCore(srInContext, ZORIMaterialReference::ClassName(), spCore);
  if (FAILED(hr) || !spCore) return FAILED(hr) ? hr : E_FAIL;
  ZORIMaterialReference_var spMaterial;
  hr = spCore->QueryInterface(ZORIMaterialReference::ClassId(), spMaterial.VoidOut());
  if (SUCCEEDED(hr)) ohMaterial = spMaterial;
  return hr;
}

unsigned char ZORAFluFlexibleRouteIntegration::_IsMaterialIsotropic(ZORIMaterialDomainContent_var& ohDomainContent,
                                                                    ZORIMaterialReference_var& ihMaterial)
{
  if (!ihMaterial) return 0;
  const ZORList<ZORIMaterialDomainContent_var> lContents = ListIsotropicContents(*ihMaterial);
  if (lContents.Size() == 0) return 0;
  ohDomainContent = lContents.Last();
  return 1;
}

HRESULT ZORAFluFlexibleRouteIntegration::GetMaterialData(unsigned char& oFlag, double*& opModulus1, double*& opModulus2,
                                                         double*& opShearModulus, double*& opPoissonRatio,
                                                         double*& opDensity, double*& opExpansion)
{
  oFlag = 1;
  // The values are read here and allocated for the caller at the end, so that a platform error on the way leaves the
  // caller nothing to free.
  MaterialValues values = defaultMaterial;
  const auto read = [&]() -> HRESULT {
    auto& [modulus1, modulus2, shearModulus, poissonRatio, density, expansion] = values;
    ZORBaseUnknown_var spCore;
    ZORIMaterialReference_var spMaterial;
    if (SUCCEEDED(GetMaterialRef(spCore))) spMaterial = spCore;
    ZORIMaterialDomainContent_var spContent;
    if (_IsMaterialIsotropic(spContent, spMaterial)) {
      const ZOROmxQIPtr<TVWIMatMaterialDomain> qiSimulation(spContent);
      ZORListValZORBaseUnknown_var lItems;
      if (!qiSimulation || FAILED(qiSimulation->ListItems(lItems))) return E_FAIL;
      bool bModulus = false, bRatio = false, bDensity = false, bExpansion = false;
      for (const ZORBaseUnknown_var& spItem : lItems) {
        if (const ZOROmxQIPtr<TVWIIsotropicElasticityAccess> qiElasticity = spItem) {
          if (Read(qiElasticity->GetParameter(1), modulus1)) {
            modulus2 = modulus1;
            bModulus = true;
          }
          bRatio = Read(qiElasticity->GetParameter(2), poissonRatio) || bRatio;
          shearModulus = modulus1 / ((poissonRatio + 1) + (poissonRatio + 1));
        }
        if (const ZOROmxQIPtr<TVWIMatDensity> qiDensity = spItem)
          bDensity = Read(qiDensity->GetParameter(1), density) || bDensity;
        if (const ZOROmxQIPtr<TVWIMatExpansion> qiExpansion = spItem)
          bExpansion = Read(qiExpansion->GetParameter(1), expansion) || bExpansion;
      }
      return bModulus && bRatio && bDensity && bExpansion ? S_OK : E_FAIL;
    }

    const ZOROmxQIPtr<ZORIFluGeomAttributesAccess> qiAttributes(this);
    ZORIKpxParm_var spFlexIndex;
    if (!qiAttributes || FAILED(qiAttributes->GetValue(spFlexIndex, "PspCrvFlexIndex")) || !spFlexIndex) return E_FAIL;
    const int index = spFlexIndex->AsInteger();
    if (index >= 1 && index <= static_cast<int>(flexibilityModuli.size())) {
      const auto& moduli = flexibilityModuli[index - 1];
      values = {moduli[0], moduli[1], moduli[2], flexibilityPoissonRatio, flexibilityDensity, flexibilityExpansion};
    }
    return S_FALSE;
  };
  const HRESULT hr = read();
  double** outputs[] = {&opModulus1, &opModulus2, &opShearModulus, &opPoissonRatio, &opDensity, &opExpansion};
  for (std::size_t i = 0; i < values.size(); ++i) *outputs[i] = new double(values[i]);
  return hr;
}
