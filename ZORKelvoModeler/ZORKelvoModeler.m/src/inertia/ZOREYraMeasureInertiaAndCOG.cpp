#include "TIEZORIInertia.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraCatalogue.h"
#include "ZORIYraInsulation.h"
#include "ZORIYraObject.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"

/// The mass of pipes, ducts, trays and their insulations: their linear weight times their length when both are
/// positive, else what the design inertia object measures. Every other value is the design object's.
class ZOREYraMeasureInertiaAndCOG : public ZORInertia {
  ZOR_DECLARE_CLASS(ZOREYraMeasureInertiaAndCOG);

public:
  ~ZOREYraMeasureInertiaAndCOG() override;

  /// E_INVALIDARG for a null output or before `SetMeasuredObject`; 0 for a route of fewer than two nodes.
  HRESULT GetMass(double* oMass) override;
  HRESULT GetMassMat(double* oMass, unsigned char* oFromLinearWeight) override;
  HRESULT GetDensity(double* oDensity) override;
  HRESULT GetCenterOfGravity(ZORMathPoint* oCenter) override;
  HRESULT GetVolume(double* oVolume) override;
  HRESULT GetWetArea(double* oArea) override;
  /// E_INVALIDARG for null.
  HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) override;
  /// The volume and centre of gravity are measured from the geometry; the density, 0 beside a mass from the linear
  /// weight when no material gives one.
  HRESULT GetMassAndProperties(int iUnused, double* oMass, double* oVolume, double* oDensity, ZORMathPoint* oCenter,
                               unsigned char* oFromLinearWeight, int* oStatus) override;
  /// 2 when the mass comes from the linear weight, else 1.
  HRESULT GetComputationMode(int iUnused, unsigned int* oMode) override;

private:
  bool IsMeasurable() const;
  HRESULT GetLinearWeightAttributeName(ZORUnicodeString& ouName) const;
  HRESULT ComputeMass(double& oMass, unsigned char& oFlag, bool ibWithFlag, bool ibNoFallback);
  /// The design inertia object, given the measured object; a refusal of either is returned.
  HRESULT GetDesignObject(ZOROmxSR<ZORIInertiaSpecialized>& osrDesign) const;
  template <class Operation> HRESULT Forward(double* opOutput, Operation iOperation);

  ZORBaseUnknown* m_pMeasured = nullptr;
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraMeasureInertiaAndCOG, ZORInertia, CodeExtension, "Inertia_Piping_Rigid_Pipe",
                        "Inertia_Piping_Flexible_Pipe", "Inertia_Piping_Insulation", "Inertia_HVAC_Rigid_Duct",
                        "Inertia_HVAC_Flexible_Duct", "Inertia_HVAC_Insulation", "Inertia_Raceway_Tray")
ZOR_ROW_TIE(ZOREYraMeasureInertiaAndCOG, ZORIInertia)
ZOR_ROW_TIE(ZOREYraMeasureInertiaAndCOG, ZORIInertiaSpecialized)

namespace {

constexpr const char* insulationWeight = "V_Linearweight";
constexpr const char* lengthAttribute = "V_Length";
constexpr const char* designObject = "Inertia_Design";

/// The positive value of a length or a weight; none for an unset or non-positive one. E_FAIL when it cannot be read.
HRESULT ReadPositive(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, std::optional<double>& oValue)
{
  oValue.reset();
  const ZORUnicodeString uApplication = ZORApplicationOf(ipObject);
  if (uApplication.IsEmpty()) return E_FAIL;
  const auto srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(ipObject, uApplication);
  ZOROmxSR<ZORIKpxParm> srValue;
  if (!srAttributes || FAILED(srAttributes->GetAttrValue(iuName, srValue)) || !srValue) return E_FAIL;
  if (srValue->IsSet() != ZORKpx::False && srValue->AsReal() > 0.0) oValue = srValue->AsReal();
  return S_OK;
}

} // namespace

ZOREYraMeasureInertiaAndCOG::~ZOREYraMeasureInertiaAndCOG()
{
  if (m_pMeasured) m_pMeasured->Release();
}

bool ZOREYraMeasureInertiaAndCOG::IsMeasurable() const
{
  if (!m_pMeasured) return false;
  const ZORIL3dRoute_var spRoute(m_pMeasured);
  int count = 0;
  return !spRoute || (SUCCEEDED(spRoute->GetNumberOfNodes(count)) && count >= 2);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetLinearWeightAttributeName(ZORUnicodeString& ouName) const
{
  if (!m_pMeasured) return E_INVALIDARG;
  ouName.Clear();
  if (ZORAnswers<ZORIYraInsulation>(m_pMeasured)) {
    ouName = insulationWeight;
    return S_OK;
  }
  const ZORUnicodeString uApplication = ZORApplicationOf(m_pMeasured);
  const ZOROmxQIPtr<ZORIYraApplication> qiApplication(uApplication.IsEmpty() ? nullptr : ZORTypeObject(uApplication));
  if (!qiApplication || FAILED(qiApplication->GetLinearWeightAttrName(ouName)) || ouName.IsEmpty()) return E_FAIL;
  return S_OK;
}

HRESULT ZOREYraMeasureInertiaAndCOG::ComputeMass(double& oMass, unsigned char& oFlag, bool ibWithFlag,
                                                 bool ibNoFallback)
{
  if (!m_pMeasured) return E_INVALIDARG;
  oMass = 0.0;
  oFlag = 1;
  ZORUnicodeString uWeight;
  if (FAILED(GetLinearWeightAttributeName(uWeight)) || uWeight.IsEmpty()) return E_FAIL;

  std::optional<double> weight, length;
  ZOR_TRY(ReadPositive(m_pMeasured, uWeight, weight));
  if (weight) {
    // A weight without a readable length is refused, not weighed otherwise.
    ZOR_TRY(ReadPositive(m_pMeasured, lengthAttribute, length));
    if (length) {
      oMass = *length * *weight;
      return S_OK;
    }
  }
  oFlag = 0;
  if (ibNoFallback) return S_OK;

  ZOROmxSR<ZORIInertiaSpecialized> srDesign;
  ZOR_TRY(GetDesignObject(srDesign));
  return ibWithFlag ? srDesign->GetMassMat(&oMass, &oFlag) : srDesign->GetMass(&oMass);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetDesignObject(ZOROmxSR<ZORIInertiaSpecialized>& osrDesign) const
{
  const auto srObject = ZORNew<ZORObject>(designObject);
  ZOR_TRY(srObject->QueryInterface(ZORIInertiaSpecialized::ClassId(), osrDesign.VoidOut()));
  if (!osrDesign) return E_FAIL;
  return osrDesign->SetMeasuredObject(m_pMeasured);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetMass(double* oMass)
{
  if (!oMass || !m_pMeasured) return E_INVALIDARG;
  *oMass = 0.0;
  if (!IsMeasurable()) return S_OK;
  unsigned char flag = 0;
  return ComputeMass(*oMass, flag, false, false);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetMassMat(double* oMass, unsigned char* oFromLinearWeight)
{
  if (!oMass || !oFromLinearWeight || !m_pMeasured) return E_INVALIDARG;
  *oMass = 0.0;
  *oFromLinearWeight = 0;
  if (!IsMeasurable()) return S_OK;
  return ComputeMass(*oMass, *oFromLinearWeight, true, false);
}

template <class Operation> HRESULT ZOREYraMeasureInertiaAndCOG::Forward(double* opOutput, Operation iOperation)
{
  if (!IsMeasurable()) {
    if (opOutput) *opOutput = 0.0;
    return S_OK;
  }
  ZOROmxSR<ZORIInertiaSpecialized> srDesign;
  ZOR_TRY(GetDesignObject(srDesign));
  return iOperation(*srDesign);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetDensity(double* oDensity)
{
  if (!oDensity || !m_pMeasured) return E_INVALIDARG;
  return Forward(nullptr, [&](ZORIInertiaSpecialized& ioDesign) { return ioDesign.GetDensity(oDensity); });
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetCenterOfGravity(ZORMathPoint* oCenter)
{
  if (!oCenter || !m_pMeasured) return E_INVALIDARG;
  return Forward(nullptr, [&](ZORIInertiaSpecialized& ioDesign) { return ioDesign.GetCenterOfGravity(oCenter); });
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetVolume(double* oVolume)
{
  if (!oVolume || !m_pMeasured) return E_INVALIDARG;
  return Forward(oVolume, [&](ZORIInertiaSpecialized& ioDesign) { return ioDesign.GetVolume(oVolume); });
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetWetArea(double* oArea)
{
  if (!oArea || !m_pMeasured) return E_INVALIDARG;
  return Forward(oArea, [&](ZORIInertiaSpecialized& ioDesign) { return ioDesign.GetWetArea(oArea); });
}

HRESULT ZOREYraMeasureInertiaAndCOG::SetMeasuredObject(ZORBaseUnknown* ipObject)
{
  if (!ipObject) return E_INVALIDARG;
  // The new object is held before the old is let go: they may be the same.
  ZORBaseUnknown* pNew = nullptr;
  const HRESULT hr = ipObject->QueryInterface(ZORBaseUnknown::ClassId(), reinterpret_cast<void**>(&pNew));
  if (m_pMeasured) m_pMeasured->Release();
  m_pMeasured = pNew;
  KeepMeasuredObject(pNew);
  return hr;
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetMassAndProperties(int, double* oMass, double* oVolume, double* oDensity,
                                                          ZORMathPoint* oCenter, unsigned char* oFromLinearWeight,
                                                          int* oStatus)
{
  if (!oMass || !oVolume || !oDensity || !oCenter || !oFromLinearWeight || !m_pMeasured) return E_INVALIDARG;
  if (!IsMeasurable()) return S_OK;
  if (oStatus) *oStatus = 0;
  *oMass = 0.0;
  *oVolume = 0.0;
  *oFromLinearWeight = 0;

  double mass = 0.0;
  unsigned char flag = 0;
  ZOR_TRY(ComputeMass(mass, flag, true, false));
  *oMass = mass;
  *oFromLinearWeight = flag;

  // A property that the design object could not measure is a failure, not the value the output held. The volume and
  // the centre come from the geometry alone; the density is the applied material's, which a mass given by the linear
  // weight does not need: without a material it reads 0.
  ZOROmxSR<ZORIInertiaSpecialized> srDesign;
  ZOR_TRY(GetDesignObject(srDesign));
  ZOR_TRY(srDesign->GetVolume(oVolume));
  if (const HRESULT hr = srDesign->GetDensity(oDensity); FAILED(hr)) {
    if (!flag) return hr;
    *oDensity = 0.0;
  }
  return srDesign->GetCenterOfGravity(oCenter);
}

HRESULT ZOREYraMeasureInertiaAndCOG::GetComputationMode(int, unsigned int* oMode)
{
  if (!oMode) return E_INVALIDARG;
  *oMode = 1;
  if (!IsMeasurable()) return S_OK;
  double mass = 0.0;
  unsigned char flag = 0;
  if (FAILED(ComputeMass(mass, flag, false, true))) return E_FAIL;
  *oMode = flag == 1 ? 2 : 1;
  return S_OK;
}
