#include "ZORIInertia.h"
#include "ZORIKpxParm.h"
#include "ZORIL3dRoute.h"
#include "ZORIYraAttribute.h"
#include "ZORIYraFluidTable.h"
#include "ZORIYraObject.h"
#include "ZORIYraPhysical.h"
#include "ZORKelvoModule.h"
#include "ZORObject.h"

#include <numbers>

/// The fluid that a pipe carries: its logical line's fluid fills the pipe's bore by the line's filling ratio.
class ZOREYraMeasureFluidInertiaAndCOG : public ZORIInertiaFluidicContribution {
  ZOR_DECLARE_CLASS(ZOREYraMeasureFluidInertiaAndCOG);

public:
  ~ZOREYraMeasureFluidInertiaAndCOG() override;

  /// The filled volume (m³), the fluid's mass and the pipe's centre of gravity. E_INVALIDARG for a missing output,
  /// before `SetMeasuredObject` or for a filling ratio outside 0 to 1; nothing is written for a route of fewer than
  /// two nodes, nor on a failure.
  HRESULT GetFluidicContribution(double* oFluidMass, double* oFluidVolume, double oInertia[9],
                                 ZORMathPoint* oCenterOfGravity) override;
  /// E_INVALIDARG for null.
  HRESULT SetMeasuredObject(ZORBaseUnknown* ipObject) override;

private:
  HRESULT ComputeInnerVolume(double* opVolume) const;

  ZORBaseUnknown* m_pMeasured = nullptr;
};

ZOR_IMPLEMENT_EXTENSION(ZOREYraMeasureFluidInertiaAndCOG, ZORIInertiaFluidicContribution, CodeExtension,
                        "Inertia_Piping_Rigid_Pipe", "Inertia_Piping_Flexible_Pipe")
ZOR_ROW_BOA(ZOREYraMeasureFluidInertiaAndCOG, ZORIInertiaFluidicContribution)

namespace {

constexpr const char* piping = ZORApplication::Piping;

/// A parameter of the object that holds a value; null otherwise.
ZOROmxSR<ZORIKpxParm> ValueOf(ZORIYraAttribute& iAttributes, const ZORUnicodeString& iuName)
{
  ZOROmxSR<ZORIKpxParm> srValue;
  iAttributes.GetAttrValue(iuName, srValue);
  return srValue && srValue->Value() ? srValue : nullptr;
}

/// The attributes of a logical line: those of its discipline's extension, else of its application's.
ZOROmxSR<ZORIYraAttribute> LineAttributes(const ZORBaseUnknown* ipLine)
{
  const ZORIYraObject_var spLine(ipLine);
  if (!spLine) return nullptr;
  ZORUnicodeString uApplication, uDiscipline;
  spLine->GetApplication(uApplication);
  ZOROmxSR<ZORIYraAttribute> srAttributes;
  if (SUCCEEDED(spLine->GetDiscipline(uDiscipline)) && !uDiscipline.IsEmpty())
    spLine->QueryApplExtension(uDiscipline, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  if (!srAttributes) spLine->QueryApplExtension(uApplication, ZORIYraAttribute::ClassId(), srAttributes.VoidOut());
  if (srAttributes) srAttributes->SetBaseObject(ipLine);
  return srAttributes;
}

/// The density of a fluid in the piping application's fluid table.
HRESULT FluidDensity(const ZORBaseUnknown* ipApplication, const ZORUnicodeString& iuFluid, double& odDensity)
{
  const ZORIYraSpecResource_var spResource(ipApplication);
  ZORUnicodeString uFluidType;
  if (!spResource || FAILED(spResource->GetResourceName("Fluid", uFluidType))) return E_FAIL;
  ZORYraApplicativeOperationContext context;
  context.SetApplicationName(piping);
  context.SetSearchedType(uFluidType);
  ZORListValZORBaseUnknown_var lFound, lVisited;
  ZORBaseUnknown_var spFound;
  ZORYraResourceServices::FindResource(context, {}, lFound, lVisited, 1, spFound);
  const ZOROmxQIPtr<ZORIYraFluidTable> qiTable(spFound);
  const ZORIKpxParm_var spDensity = qiTable ? qiTable->GetFluidParameter(iuFluid) : nullptr;
  if (!spDensity || !spDensity->Value()) return E_FAIL;
  odDensity = spDensity->AsReal();
  return S_OK;
}

} // namespace

ZOREYraMeasureFluidInertiaAndCOG::~ZOREYraMeasureFluidInertiaAndCOG()
{
  if (m_pMeasured) m_pMeasured->Release();
}

HRESULT ZOREYraMeasureFluidInertiaAndCOG::GetFluidicContribution(double* oFluidMass, double* oFluidVolume,
                                                                 double oInertia[9], ZORMathPoint* oCenterOfGravity)
{
  const auto srApplication = ZORNew<ZORObject>(piping);
  if (!m_pMeasured || !oFluidMass || !oFluidVolume || !oInertia || !oCenterOfGravity || !srApplication)
    return E_INVALIDARG;
  if (const ZORIL3dRoute_var spRoute = ZORIL3dRoute_var(m_pMeasured)) {
    int count = 0;
    if (FAILED(spRoute->GetNumberOfNodes(count))) return E_FAIL;
    if (count < 2) return S_OK;
  }

  const ZOROmxQIPtr<ZORIYraPhysical> qiPhysical(m_pMeasured);
  if (!qiPhysical) return E_FAIL;
  ZORBaseUnknown_var spLine;
  qiPhysical->GetLogicalLine(spLine.Out());
  if (!spLine || !ZORAnswers<ZORIYraObject>(spLine)) return E_FAIL;
  const ZOROmxSR<ZORIYraAttribute> srLine = LineAttributes(spLine);
  if (!srLine) return E_FAIL;

  const ZOROmxSR<ZORIKpxParm> srFluid = ValueOf(*srLine, "V_Fluid");
  const ZOROmxSR<ZORIKpxParm> srRatio = ValueOf(*srLine, "V_FillingRatio");
  if (!srFluid || !srRatio) return E_FAIL;
  // A pipe holds at most its bore and never less than nothing.
  const double ratio = srRatio->AsReal();
  if (!(ratio >= 0.0 && ratio <= 1.0)) return E_INVALIDARG;
  double density = 0.0, volume = 0.0;
  if (FAILED(FluidDensity(srApplication, srFluid->AsString(), density))) return E_FAIL;
  if (FAILED(ComputeInnerVolume(&volume))) return E_FAIL;

  // The fluid's centre is the pipe's, as the design inertia object measures it. A centre that could not be measured
  // is a failure, not the origin: no output is written then.
  ZOROmxSR<ZORIInertiaSpecialized> srDesign;
  const auto srDesignObject = ZORNew<ZORObject>("Inertia_Design");
  if (srDesignObject) srDesignObject->QueryInterface(ZORIInertiaSpecialized::ClassId(), srDesign.VoidOut());
  ZORMathPoint centre;
  if (!srDesign || FAILED(srDesign->SetMeasuredObject(m_pMeasured)) || FAILED(srDesign->GetCenterOfGravity(&centre)))
    return E_FAIL;
  *oFluidVolume = ratio * volume;
  *oFluidMass = ratio * volume * density;
  *oCenterOfGravity = centre;
  return S_OK;
}

HRESULT ZOREYraMeasureFluidInertiaAndCOG::SetMeasuredObject(ZORBaseUnknown* ipObject)
{
  if (!ipObject) return E_INVALIDARG;
  ZORBaseUnknown* pNew = nullptr;
  const HRESULT hr = ipObject->QueryInterface(ZORBaseUnknown::ClassId(), reinterpret_cast<void**>(&pNew));
  if (m_pMeasured) m_pMeasured->Release();
  m_pMeasured = pNew;
  return hr;
}

HRESULT ZOREYraMeasureFluidInertiaAndCOG::ComputeInnerVolume(double* opVolume) const
{
  if (!m_pMeasured || !opVolume) return E_FAIL;
  const auto srAttributes = ZORApplExtensionOf<ZORIYraAttribute>(m_pMeasured, piping);
  if (!srAttributes) return E_FAIL;
  const ZOROmxSR<ZORIKpxParm> srLength = ValueOf(*srAttributes, "V_Length");
  const ZOROmxSR<ZORIKpxParm> srDiameter = ValueOf(*srAttributes, "V_OutsideDiameter");
  const ZOROmxSR<ZORIKpxParm> srWall = ValueOf(*srAttributes, "V_WallThickness");
  if (!srLength || !srDiameter || !srWall) return E_FAIL;
  const double length = srLength->AsReal(), diameter = srDiameter->AsReal(), wall = srWall->AsReal();
  const double bore = diameter - 2.0 * wall;
  if (length <= 0.0 || diameter <= 0.0 || wall <= 0.0 || bore <= 0.0) return E_FAIL;
  *opVolume = 0.5 * bore * std::numbers::pi * 0.5 * bore * length;
  return S_OK;
}
