#include "ZORFlexCurveMessages.h"
#include "ZORFlexCurveSolver.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORMainSweep.h"
#include "ZORMfAlgoConfigServices.h"
#include "ZORRegistration.h"
#include "ZORSpline.h"

namespace ZORFlexCurveMessages {

const ZORMsgFamily AttributeLabels{"ZORL3dGeomAttributes",
                                   "Attribute.",
                                   {{ZORFlexCurveNames::BuildAlgorithm, "Algorithm"},
                                    {ZORFlexCurveNames::BuildMethod, "Build mode"},
                                    {ZORFlexCurveNames::Length, "Length"},
                                    {ZORFlexCurveNames::Slack, "Slack"},
                                    {ZORFlexCurveNames::MinBendRadius, "Minimum bend radius"},
                                    {ZORFlexCurveNames::LengthOut, "Computed length"},
                                    {ZORFlexCurveNames::SlackOut, "Computed slack"},
                                    {ZORFlexCurveNames::FlexIndex, "Flex index"},
                                    {ZORFlexCurveNames::Accuracy, "Accuracy"}}};
const ZORMsgKey<> CustomCurveAlgorithm{"ZORYraFlexAttrAccess", "PspCrvBuildAlgorithm.CustomCurve", "Custom curve"};

} // namespace ZORFlexCurveMessages

namespace {

namespace Names = ZORFlexCurveNames;

constexpr int defaultIndex = 3;
constexpr short currentLevel = 1;

/// Reads the mode and the length of the slice that starts at a point.
void ReadSlice(const ZORFeature& iPoint, ZORFlexPoint& ioPoint)
{
  const ZORFeature* pData = iPoint.Extension(Names::PointExtension);
  const auto* pCarried = dynamic_cast<const ZORPointFeature*>(&iPoint);
  if (!pData && pCarried && pCarried->GetCarrier()) pData = pCarried->GetCarrier()->Extension(Names::PointExtension);
  if (!pData) return;

  const ZORUnicodeString uType = pData->Parameter(Names::SegmentType)->AsString();
  ioPoint.length = pData->Real(Names::SegmentLength);
  // The older type "LocalSlack" tells three modes apart by its length.
  const bool bOlder = uType == "LocalSlack";
  if (uType == "IgnoreSlack" || (bOlder && ioPoint.length == -1.0))
    ioPoint.mode = ZORSliceMode::IgnoreSlack;
  else if (uType == "LocalLength")
    ioPoint.mode = ZORSliceMode::LocalLength;
  else if (uType == "LocalSlackNew" || (bOlder && ioPoint.length != 0.0))
    ioPoint.mode = ZORSliceMode::AdditionalLength;
}

class FlexCurve : public ZORSpline, public ZORIFlexCurveParameter, public ZORIAlgorithmConfiguration {
public:
  explicit FlexCurve(bool ibOld) : ZORSpline(Names::Startup), m_bOld(this, "older curve", ibOld) {}
  FlexCurve(const FlexCurve& iOriginal)
      : ZORBaseUnknown(iOriginal), ZORSpline(iOriginal), ZORIFlexCurveParameter(), ZORIAlgorithmConfiguration(),
        m_level(this, iOriginal.m_level), m_bOld(this, iOriginal.m_bOld)
  {}

  HRESULT GetBuildErrorStatus(int& oCode, int& oReported) const override
  {
    oCode = m_status;
    oReported = m_status != PspFluNoError;
    return S_OK;
  }

  void StoreCurrentConfiguration() override
  {
    if (m_level != currentLevel) m_level.Set(currentLevel);
  }
  short GetLevel() const { return m_level; }

protected:
  void Initialize() override
  {
    AddParameter(Names::BuildAlgorithm, ZORKpx::IntegerType, {});
    AddParameter(Names::BuildMethod, ZORKpx::StringType, ZORUnicodeString(Names::SlackMethod), ZORAttribute::Kept);
    AddParameter(Names::Length, ZORKpx::LengthType, 0.0);
    AddParameter(Names::Slack, ZORKpx::RealType, 0.0);
    AddParameter(Names::MinBendRadius, ZORKpx::LengthType, 0.0);
    AddParameter(Names::LengthOut, ZORKpx::LengthType, 0.0, ZORAttribute::Output);
    AddParameter(Names::SlackOut, ZORKpx::RealType, 0.0, ZORAttribute::Output);
    Declare(Names::CustomCurve, ZORFmKind_feature);
    Declare(Names::Obstacles, ZORFmKind_external, ZORAttribute::List);
    if (m_bOld) return;
    AddParameter(Names::FlexIndex, ZORKpx::IntegerType, defaultIndex);
    AddParameter(Names::Accuracy, ZORKpx::IntegerType, defaultIndex);
  }

  ZORShape Build() override
  {
    m_status = PspFluCurveNotBuilt;
    const auto curve = Inputs(Names::CustomCurve).empty() ? m_Solve() : m_FollowCustomCurve();
    Parameter(Names::LengthOut)->Valuate(curve.length / ZORMillimetresPerMetre);
    Parameter(Names::SlackOut)->Valuate(curve.slack);
    m_status = PspFluNoError;
    if (!curve.srBody) return {};

    const double radius = Millimetres(Names::MinBendRadius);
    if (radius > 0.0 && curve.srBody->GetWire()->GetMaxCurvature() * radius > 1.0) m_status = PspFluBendRadiusTooSmall;
    return curve.srBody;
  }

private:
  /// A curve that has not yet two points is empty, and no error.
  ZORFlexCurve m_Solve() const
  {
    if (Size() < 2) return {};
    std::vector<ZORFlexPoint> points;
    for (int position = 1; position <= Size(); ++position) {
      const ZORFeature& point = RequiredPointAt(position);
      const auto place = ZORPointOf(point.Result());
      if (!place) Fail(ZORMfErrUpdate::WrongInput);
      ReadSlice(point, points.emplace_back(ZORFlexPoint{*place, TangentAt(position)}));
    }

    const ZORUnicodeString uMethod = Parameter(Names::BuildMethod)->AsString();
    const double slack = uMethod == Names::SlackMethod ? Real(Names::Slack) : 0.0;
    ZORFlexCurve curve = uMethod == Names::LengthMethod
                             ? ZORSolveFlexCurve(points, ZORFlexTarget::Length, Millimetres(Names::Length))
                             : ZORSolveFlexCurve(points, ZORFlexTarget::Slack, slack);
    if (curve.status != ZORFlexStatus::Done) Fail(ZORMfErrUpdate::CurveNotBuilt);
    return curve;
  }

  ZORFlexCurve m_FollowCustomCurve() const
  {
    const ZOROmxSR<ZORBody> srBody = Required(Names::CustomCurve).ResultBody();
    if (!srBody || !srBody->GetWire()) Fail(ZORMfErrUpdate::WrongInput);
    return {.srBody = srBody, .length = srBody->GetWire()->GetLength()};
  }

  PspFluFlexCurveAlgoError m_status = PspFluNoError; ///< of the last update
  ZORStored<short> m_level{this, "stored configuration"};
  ZORStored<bool> m_bOld;
};

} // namespace

ZOROmxSR<ZORFeature> ZORCreateFlexCurve(ZORFeatureContainer& ioContainer, bool ibOld)
{
  return ioContainer.Create<FlexCurve>(nullptr, ibOld);
}

HRESULT ZORMfAlgoConfigServices::GetConfiguration(const ZORISpecObject* ipFeature,
                                                  ZOROmxSR<ZORSoftwareConfiguration>& osrConfiguration)
{
  const auto* pCurve = ZORFeature::As<FlexCurve>(ipFeature);
  osrConfiguration = pCurve ? ZORNew<ZORSoftwareConfiguration>(ZORPspFlexCurveModif(), pCurve->GetLevel()) : nullptr;
  return pCurve ? S_OK : E_FAIL;
}

HRESULT ZORMfAlgoConfigServices::CreateCurrentConfiguration(ZOROmxSR<ZORSoftwareConfiguration>& osrConfiguration)
{
  osrConfiguration = ZORNew<ZORSoftwareConfiguration>(ZORPspFlexCurveModif(), currentLevel);
  return S_OK;
}
