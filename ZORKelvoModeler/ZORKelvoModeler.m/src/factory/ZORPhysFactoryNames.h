#pragma once

/// The names that the physical factory writes and reads.
namespace ZORFactoryNames {

inline constexpr const char* SwitchDomain = "3DFluidic";
inline constexpr const char* NewFlexModel = "LA_3DF_NewFlexModel";
inline constexpr const char* NewLinkAttribute = "LA_3DF_NewLinkAttribute";
inline constexpr const char* CopyRouteAttribute = "LA_3DF_CopyRouteAttribute";
inline constexpr const char* OverWriteAttributeRoute = "LA_3DF_OverWriteAttributeRoute";

/// Part type names are searched for this, past their first character.
inline constexpr const char* Flexible = "Flexible";
inline constexpr const char* FlexiblePipe = "PipFlexiblePipe";
inline constexpr const char* FlexibleDuct = "HVACFlexibleDuct";

inline constexpr const char* PartType = "V_PartType";
inline constexpr const char* InstanciationRule = "V_InstanciationRule";
inline constexpr const char* ReuseReference = "ReuseReference";
inline constexpr const char* NewReference = "NewReference";
inline constexpr const char* ReferenceMode = "V_ReferenceMode";
inline constexpr const char* NewFrom = "NewFrom";

inline constexpr const char* Usage = "V_usage";
inline constexpr const char* Shape = "3DShape";
inline constexpr const char* SinglePart = "3DPart";
inline constexpr const char* Scale = "V_Scale";
inline constexpr const char* Name = "V_Name";
inline constexpr const char* PartFormat = "ZORPart";
inline constexpr const char* FeatureContainer = "ZORPrtCont";
inline constexpr const char* ExternalReferences = "External References";

inline constexpr const char* OutsideDiameter = "V_OutsideDiameter";
inline constexpr const char* Height = "V_Height";
inline constexpr const char* WallThickness = "V_WallThickness";

} // namespace ZORFactoryNames
