#include "ZORFeature.h"
#include "ZORIPathAccess.h"
#include "ZORRegistration.h"

namespace {

/// The path of a point or an axis system: the sets that hold it, from its part down, then itself.
class ZORFeaturePath : public ZORIPathAccess {
  ZOR_DECLARE_CLASS(ZORFeaturePath);

  ZOROmxSR<ZORPathElement> ExtractPathElement() const override
  {
    ZORListValZORBaseUnknown_var lPath;
    for (const ZORFeature* pFeature = ZORFeature::Of(this); pFeature; pFeature = pFeature->Father())
      lPath.InsertAt(1, ZORBaseUnknown_var(pFeature));
    return lPath.IsEmpty() ? nullptr : ZORNew<ZORPathElement>(std::move(lPath));
  }
};

} // namespace

ZOR_REGISTER_EXTENSION(ZORFeaturePath, ZORIPathAccess, "GSMPoint", "AxisSystem");
