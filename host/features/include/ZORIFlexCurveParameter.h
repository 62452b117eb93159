#pragma once

#include "ZORHandle.h"

/// The names under which a flexible curve and its points keep their data.
namespace ZORFlexCurveNames {

inline constexpr const char* Startup = "ZORPspFlexCurve";
inline constexpr const char* Catalog = "ZORPlantShipModeler.feat";

inline constexpr const char* BuildAlgorithm = "PspCrvBuildAlgorithm"; ///< 1 standard, 2 BNX
inline constexpr const char* BuildMethod = "PspCrvBuildMethod";
inline constexpr const char* Length = "PspCrvLength";               ///< metres
inline constexpr const char* Slack = "PspCrvSlack";                 ///< percent
inline constexpr const char* MinBendRadius = "PspCrvMinBendRadius"; ///< metres
inline constexpr const char* LengthOut = "PspCrvLengthOUT";
inline constexpr const char* SlackOut = "PspCrvSlackOUT";
inline constexpr const char* FlexIndex = "PspCrvFlexIndex"; ///< old curves lack it
inline constexpr const char* Accuracy = "PspCrvAccuracy";   ///< old curves lack it
inline constexpr const char* CustomCurve = "CustomCurve";
inline constexpr const char* Obstacles = "FluRelation_BNXOsbtacles";

inline constexpr const char* LengthMethod = "Length";
inline constexpr const char* SlackMethod = "Slack";
inline constexpr const char* BendMethod = "Bend";

/// The applicative extension of the point at which a slice starts, and its two attributes.
inline constexpr const char* PointExtension = "`ZORPspFlexPointExt`@`ZORPlantShipModeler.feat`";
inline constexpr const char* SegmentType = "PspCrvSegmentType";
inline constexpr const char* SegmentLength = "PspCrvSegmentLength"; ///< millimetres

} // namespace ZORFlexCurveNames

enum PspFluFlexCurveAlgoError : int {
  PspFluNoError = 0,
  PspFluCurveNotBuilt = 1,
  PspFluBendRadiusTooSmall = 101, ///< a warning: the curve is built
};

class ZOR_HOST_API ZORIFlexCurveParameter : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORIFlexCurveParameter);

  /// The outcome of the last build: a `PspFluFlexCurveAlgoError`, and non-zero when there is something to report.
  virtual HRESULT GetBuildErrorStatus(int& oCode, int& oReported) const = 0;
};

/// The key of the flexible curve's level in a software configuration.
inline const char* ZORPspFlexCurveModif()
{
  return "ZORPspFlexCurveModif";
}
