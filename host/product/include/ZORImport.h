#pragma once

#include "ZORFeature.h"

inline constexpr const char* ZORExternalReferencesSet = "External References";

/// The occurrences between which an import transforms. It holds neither.
struct ZOR_HOST_API ZORImportContext {
  ZORSysWeakRef source;
  ZORSysWeakRef target;
  bool bInContext = true;

  /// A shape of the source's part as the target's part sees it; none once an occurrence is gone.
  std::optional<ZORShape> Carry(const ZORShape& iShape) const;
};

/// A new import of an up-to-date feature. That of a point is a point, that of an axis system an axis system.
ZOR_HOST_API ZOROmxSR<ZORFeature> ZORCreateImport(ZORFeatureContainer& ioContainer, ZORFeature* ipFather,
                                                  const ZORFeature& iSource, const ZORImportContext& iContext);

/// The occurrences of an import; null for any other feature.
ZOR_HOST_API const ZORImportContext* ZORImportContextOf(const ZORBaseUnknown* ipFeature);

/// Marks stale the imports whose source or target lies at or below an instance that has moved.
void ZORInvalidateImports(const ZORBaseUnknown& iInstance);
