#pragma once

/// The branch model's vocabulary. Values travel as the text of enumerated parameters.
namespace ZOREbm {

/// The catalog that holds the enumerations as startups.
inline constexpr const char* ParameterCatalog = "ZOREscParamBranchModeler.feat";

namespace Enumere {

/// The names of the enumerations.
namespace Type {
inline constexpr const char* BranchTypeEnum = "ZOREbm_BranchType";
inline constexpr const char* ControlPointTypeEnum = "ZOREbm_ControlPointType";
inline constexpr const char* FlexBuildModeEnum = "ZOREbm_FlexBuildMode";
inline constexpr const char* LocalInfoModeEnum = "ZOREbm_LocalInfoMode";
inline constexpr const char* ProfileThicknessModeEnum = "ZOREbm_ProfileThicknessMode";
inline constexpr const char* ReferenceProfileTypeEnum = "ZOREbm_ReferenceProfileType";
inline constexpr const char* RoutingElementTypeEnum = "ZOREbm_RoutingElementType";
} // namespace Type

namespace BranchTypeEnum {
inline constexpr const char* RigidCurve = "ZOREbm_RigidCurve";
inline constexpr const char* FlexCurveSTD = "ZOREbm_FlexCurveSTD";
inline constexpr const char* FlexCurveBNX = "ZOREbm_FlexCurveBNX";
} // namespace BranchTypeEnum

namespace ControlPointTypeEnum {
inline constexpr const char* PassingPoint = "ZOREbm_PassingPoint";
inline constexpr const char* PortPoint = "ZOREbm_PortPoint";
inline constexpr const char* HolePortPoint = "ZOREbm_HolePortPoint";
inline constexpr const char* OffsetPoint = "ZOREbm_OffsetPoint";
inline constexpr const char* SupportEntryPoint = "ZOREbm_SupportEntryPoint";
inline constexpr const char* SupportExitPoint = "ZOREbm_SupportExitPoint";
inline constexpr const char* FlexDirectionalPoint = "ZOREbm_FlexDirectionalPoint";
} // namespace ControlPointTypeEnum

namespace FlexBuildModeEnum {
inline constexpr const char* BMBend = "ZOREbm_BMBend";
inline constexpr const char* BMSlack = "ZOREbm_BMSlack";
inline constexpr const char* BMLength = "ZOREbm_BMLength";
} // namespace FlexBuildModeEnum

/// Legacy curves store some of these texts as they stand.
namespace LocalInfoModeEnum {
inline constexpr const char* GlobalSlack = "GlobalSlack";
inline constexpr const char* IgnoreSlack = "IgnoreSlack";
inline constexpr const char* AdditionalLength = "AdditionalLength";
inline constexpr const char* LocalLength = "LocalLength";
} // namespace LocalInfoModeEnum

namespace ProfileThicknessModeEnum {
inline constexpr const char* InwardThickness = "ZOREbm_InwardThickness";
inline constexpr const char* OutwardThickness = "ZOREbm_OutwardThickness";
} // namespace ProfileThicknessModeEnum

namespace ReferenceProfileTypeEnum {
inline constexpr const char* CircularProfile = "ZOREbm_CircularProfile";
} // namespace ReferenceProfileTypeEnum

namespace RoutingElementTypeEnum {
inline constexpr const char* Point = "ZOREbm_Point";
inline constexpr const char* MathPoint = "ZOREbm_MathPoint";
inline constexpr const char* Support = "ZOREbm_Support";
inline constexpr const char* Port = "ZOREbm_Port";
inline constexpr const char* HolePort = "ZOREbm_HolePort";
inline constexpr const char* TwoPointsPort = "ZOREbm_TwoPointsPort";
inline constexpr const char* TwoPointsHolePort = "ZOREbm_TwoPointsHolePort";
inline constexpr const char* TwoPortHole = "ZOREbm_TwoPortHole";
} // namespace RoutingElementTypeEnum

} // namespace Enumere

/// The names of parameters.
namespace Attr {

namespace ControlPt {
inline constexpr const char* StraightLength = "Ebm_StraightLength";
} // namespace ControlPt

namespace NodeDataFlex {
inline constexpr const char* LocalLength = "Ebm_LocalLength";
inline constexpr const char* LocalSlackMode = "Ebm_LocalSlackMode";
} // namespace NodeDataFlex

} // namespace Attr
} // namespace ZOREbm
