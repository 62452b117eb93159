#include "ZORIFlexCurveParameter.h"
#include "ZORIGSMShapes.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

namespace {

/// What makes route curves answer as curves.
class ZOREEngCurve : public ZORIEngCurve {
  ZOR_DECLARE_CLASS(ZOREEngCurve);
};

ZOR_REGISTER_EXTENSION(ZOREEngCurve, ZORIEngCurve, ZORCanonicCurveType, ZORFlexCurveNames::Startup);

} // namespace
