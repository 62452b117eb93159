#pragma once

/// The host's own branch model: the one that native credentials reach.
///
/// A shape representation answers `ZORIEbm3DShapeBranch`. The branch sets that it creates are features of its part,
/// with their branches below them; a branch keeps its routing elements, and each of those its control points, as
/// features too, so that edits are undone, copied and stored like any other. A branch is computed by the flexible-curve
/// solver and answers the branch-geometry interface of its algorithm. Non-native credentials find the branch set
/// that the modeler emulates: a feature of the credentials' branch-set type that answers `ZORIEbmBranchSet`.
namespace ZOREbmModel {

/// The late types that those of the credentials are declared kinds of.
inline constexpr const char* BranchSetType = "ZOREbmBranchSet";
inline constexpr const char* BranchType = "ZOREbmBranch";
inline constexpr const char* AxisSystemType = "ZOREbmAxisSystem";
inline constexpr const char* RoutingElementType = "ZOREbmRoutingElement";
inline constexpr const char* ControlPointType = "ZOREbmControlPoint";

/// The parameters of a branch, besides the local information of its control points.
namespace Parm {
inline constexpr const char* BranchType = "Ebm_BranchType";
inline constexpr const char* BuildMode = "Ebm_FlexBuildMode";
inline constexpr const char* Slack = "Ebm_GlobalSlack";
inline constexpr const char* Length = "Ebm_GlobalLength";
inline constexpr const char* InputBendRadius = "Ebm_InputBendRadius";
inline constexpr const char* BendRadiusMode = "Ebm_BendRadiusComputationMode";
inline constexpr const char* BendRadiusFactor = "Ebm_BendRadiusDiameterFactor";
inline constexpr const char* BendRadiusCenterMode = "Ebm_BendRadiusCenterMode";
inline constexpr const char* BendRadiusValue = "Ebm_BendRadiusValue";
inline constexpr const char* Accuracy = "Ebm_Accuracy";
inline constexpr const char* ComputedLength = "Ebm_ComputedLength";
inline constexpr const char* ComputedSlack = "Ebm_ComputedSlack";
inline constexpr const char* ComputedBendRadius = "Ebm_ComputedBendRadius";
inline constexpr const char* ProfileType = "Ebm_ReferenceProfileType";
inline constexpr const char* Diameter = "Ebm_Diameter";
inline constexpr const char* ThicknessMode = "Ebm_ProfileThicknessMode";
inline constexpr const char* Thickness = "Ebm_Thickness";
inline constexpr const char* RoutingElementType = "Ebm_RoutingElementType";
inline constexpr const char* ControlPointType = "Ebm_ControlPointType";
} // namespace Parm

/// What a new branch starts with, in metres.
inline constexpr double DefaultDiameter = 0.02;
inline constexpr double DefaultThickness = 0.002;

} // namespace ZOREbmModel
