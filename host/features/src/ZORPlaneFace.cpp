#include "ZORCurve.h"
#include "ZORFeature.h"
#include "ZORRegistration.h"

namespace {

/// A plane feature is a plane: the one it last computed.
class ZOREPlaneFace : public ZORPlane {
  ZOR_DECLARE_CLASS(ZOREPlaneFace);

  ZORMathPlane GetMathPlane() const override
  {
    const ZORFeature* pFeature = ZORFeature::Of(this);
    const std::optional<ZORMathPlane> plane = pFeature ? ZORPlaneOf(pFeature->Result()) : std::nullopt;
    return plane.value_or(ZORMathPlane());
  }
};

ZOR_REGISTER_EXTENSION(ZOREPlaneFace, ZORPlane, "GSMPlane");

} // namespace
