/*
 * Answers requests for the branch model's enumeration types by name. At load, MakeEnumeration is
 * declared as the maker for the parameter catalog. A call looks first in a map held by the
 * session, then in a fixed table of names and members, and stores what it creates from the table.
 */
#include "ZOREbmConstants.h"
#include "ZORIKpxParmFactory.h"
#include "ZOROsmSUHandler.h"
#include "ZORRegistration.h"
#include "ZORSession.h"

#include <unordered_map>

// The branch model's catalog of parameters: its enumerations, as startups.

namespace {

using namespace ZOREbm::Enumere;

// The name is a borrowed pointer, so its text must outlive the table.
struct EnumerationStartup {
  const char* name;
  ZORListValZORUnicodeString members;
};

const std::vector<EnumerationStartup>& Enumerations()
{
  // Built on the first call and kept until the process ends, so the returned reference stays
  // valid.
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

/// A startup is one object of its catalog: each enumeration is made once per session, and every parameter of that
/// type shares it.
ZORBaseUnknown_var MakeEnumeration(const ZORString& iStartup)
{
  // Store is given nothing but a type, so this local struct keeps the map apart from others with
  // the same key and value.
  struct Made : std::unordered_map<ZORString, ZORIEnumere_var> {};
  Made& made = ZORSession::Store<Made>();
  if (const auto found = made.find(iStartup); found != made.end()) return found->second;
  // The first request for Type::FlexBuildModeEnum stops at the third row and stores an enumeration
  // of three members; the next returns from the map.
  for (const EnumerationStartup& enumeration : Enumerations())
    if (iStartup == enumeration.name)
      return made[iStartup] = ZORIKpxParmFactory::CreateEnumereType(enumeration.name, enumeration.members);
  // An unknown name leaves no entry, since find does not insert.
  return nullptr;
}

} // namespace

ZOR_AT_LOAD(ZOROsmSUHandler::DeclareCatalog(ZOREbm::ParameterCatalog, &MakeEnumeration));
