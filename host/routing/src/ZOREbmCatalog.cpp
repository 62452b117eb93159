#include "ZOREbmConstants.h"
#include "ZORIKpxParmFactory.h"
#include "ZOROsmSUHandler.h"
#include "ZORRegistration.h"

// The branch model's catalog of parameters: its enumerations, as startups.

namespace {

using namespace ZOREbm::Enumere;

struct EnumerationStartup {
  const char* name;
  ZORListValZORUnicodeString members;
};

const std::vector<EnumerationStartup>& Enumerations()
{
  static const std::vector<EnumerationStartup> enumerations = {
      {Type::BranchTypeEnum, {BranchTypeEnum::RigidCurve, BranchTypeEnum::FlexCurveSTD, BranchTypeEnum::FlexCurveBNX}},
      {Type::ControlPointTypeEnum,
       {ControlPointTypeEnum::PassingPoint, ControlPointTypeEnum::PortPoint, ControlPointTypeEnum::HolePortPoint,
        ControlPointTypeEnum::OffsetPoint, ControlPointTypeEnum::SupportEntryPoint,
        ControlPointTypeEnum::SupportExitPoint, ControlPointTypeEnum::FlexDirectionalPoint}},
      {Type::FlexBuildModeEnum, {FlexBuildModeEnum::BMBend, FlexBuildModeEnum::BMSlack, FlexBuildModeEnum::BMLength}},
      {Type::LocalInfoModeEnum,
       {LocalInfoModeEnum::GlobalSlack, LocalInfoModeEnum::IgnoreSlack, LocalInfoModeEnum::AdditionalLength,
        LocalInfoModeEnum::LocalLength}},
      {Type::ProfileThicknessModeEnum,
       {ProfileThicknessModeEnum::InwardThickness, ProfileThicknessModeEnum::OutwardThickness}},
      {Type::ReferenceProfileTypeEnum, {ReferenceProfileTypeEnum::CircularProfile}},
      {Type::RoutingElementTypeEnum,
       {RoutingElementTypeEnum::Point, RoutingElementTypeEnum::MathPoint, RoutingElementTypeEnum::Support,
        RoutingElementTypeEnum::Port, RoutingElementTypeEnum::HolePort, RoutingElementTypeEnum::TwoPointsPort,
        RoutingElementTypeEnum::TwoPointsHolePort, RoutingElementTypeEnum::TwoPortHole}},
  };
  return enumerations;
}

ZORBaseUnknown_var MakeEnumeration(const ZORString& iStartup)
{
  for (const EnumerationStartup& enumeration : Enumerations())
    if (iStartup == enumeration.name)
      return ZORIKpxParmFactory::CreateEnumereType(enumeration.name, enumeration.members);
  return nullptr;
}

} // namespace

ZOR_AT_LOAD(ZOROsmSUHandler::DeclareCatalog(ZOREbm::ParameterCatalog, &MakeEnumeration));
