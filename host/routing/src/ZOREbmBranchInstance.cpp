#include "ZOREbmModel.h"
#include "ZORIKpxObject.h"
#include "ZORKnowledgeType.h"
#include "ZORRegistration.h"

namespace {

/// A branch of the newer model is a flexible curve, and so, like a route's curve, a knowledge instance of the
/// feature type: business rules take it as an input.
class ZOREEbmBranchInstance : public ZORIInstance {
  ZOR_DECLARE_CLASS(ZOREEbmBranchInstance);

  ZORIType_var GetType() const override { return ZORKnowledgeType::Find("Feature"); }

  bool SupportsType(const ZORIType* ipType) const override
  {
    const ZORIType_var spType = GetType();
    return ipType && spType && spType->IsaSortOf(ipType->Name());
  }

  ZORIKpxParm_var GetValue(const ZORUnicodeString&) const override { return nullptr; }
};

ZOR_REGISTER_EXTENSION(ZOREEbmBranchInstance, ZORIInstance, ZOREbmModel::BranchType);

} // namespace
