#include "ZORFeature.h"
#include "ZORIFlexCurveParameter.h"
#include "ZORIKpxObject.h"
#include "ZORKnowledgeType.h"
#include "ZORMainSweep.h"
#include "ZORRegistration.h"

namespace {

constexpr const char* featureType = "Feature";
constexpr const char* pointType = "Point";

ZOR_AT_LOAD(ZORKnowledgeType::Register("ZORPackageMethodPoint", {{featureType}, {pointType, featureType}}));

/// A point, or a route's curve, as a knowledge instance of its type.
class FeatureInstance : public ZORIInstance {
public:
  bool SupportsType(const ZORIType* ipType) const override
  {
    const ZORIType_var spType = GetType();
    return ipType && spType && spType->IsaSortOf(ipType->Name());
  }

  ZORIKpxParm_var GetValue(const ZORUnicodeString&) const override { return nullptr; }
};

class ZOREPointInstance : public FeatureInstance {
  ZOR_DECLARE_CLASS(ZOREPointInstance);

  // placeholder
  ZORIType_var GetType() const override { return ZORKnowledgeType::Find(pointType); }
};

class ZORECurveInstance : public FeatureInstance {
  ZOR_DECLARE_CLASS(ZORECurveInstance);

  ZORIType_var GetType() const override { return ZORKnowledgeType::Find(featureType); }
};

ZOR_REGISTER_EXTENSION(ZOREPointInstance, ZORIInstance, "GSMPoint");
ZOR_REGISTER_EXTENSION(ZORECurveInstance, ZORIInstance, ZORCanonicCurveType, ZORFlexCurveNames::Startup);

} // namespace
