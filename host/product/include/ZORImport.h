#pragma once

#include "ZORFeature.h"

inline constexpr const char* ZORExternalReferencesSet = "External References";
/// Where copies go whose link was broken.
inline constexpr const char* ZORIsolatedExternalReferencesSet = "Isolated External References";

/// The set of a part that holds its imports, made when there is none.
ZOR_HOST_API ZORFeature& ZORExternalReferencesOf(ZORFeatureContainer& ioContainer);

/// The occurrences between which an import transforms. It holds neither.
struct ZOR_HOST_API ZORImportContext {
  ZORSysWeakRef source;
  ZORSysWeakRef target;
  bool bInContext = true;

  /// A shape of the source's part as the target's part sees it; none once an occurrence is gone.
  std::optional<ZORShape> Carry(const ZORShape& iShape) const;
};

/// The occurrences, and whether it is out of context.
ZOR_HOST_API std::string ZORDescribe(const ZORImportContext& iContext, const ZORModelDescription::Writer& iWriter);

/// A new import of an up-to-date feature. That of a point is a point, that of an axis system an axis system.
ZOR_HOST_API ZOROmxSR<ZORFeature> ZORCreateImport(ZORFeatureContainer& ioContainer, ZORFeature* ipFather,
                                                  const ZORFeature& iSource, const ZORImportContext& iContext);

/// The occurrences of an import; null for any other feature.
ZOR_HOST_API const ZORImportContext* ZORImportContextOf(const ZORBaseUnknown* ipFeature);

/// Marks stale the imports whose source or target lies at or below an instance that has moved.
void ZORInvalidateImports(const ZORBaseUnknown& iInstance);

/// What an import links: the product whose part holds it and the product whose feature it shows, both occurrences.
struct ZORContextualLink {
  ZORBaseUnknown_var pointingProduct;
  ZORBaseUnknown_var import;
  ZORBaseUnknown_var pointedProduct;
  ZORBaseUnknown_var source;
};

/// An occurrence as it is; an instance or a reference as its first occurrence; else null.
ZOR_HOST_API ZORBaseUnknown_var ZOROccurrenceOf(const ZORBaseUnknown* ipProduct);

/// The link of a live import: one that is not deleted, still follows its source, and whose products and source are
/// there. None for anything else.
ZOR_HOST_API std::optional<ZORContextualLink> ZORLinkOf(const ZORBaseUnknown* ipImport);
/// The live links of the imports that a product holds, in order of creation. An instance stands for its first
/// occurrence.
ZOR_HOST_API std::vector<ZORContextualLink> ZORListLinksFrom(const ZORBaseUnknown* ipProduct);
/// The live links of the imports that show a product's features, in order of creation.
ZOR_HOST_API std::vector<ZORContextualLink> ZORListLinksTo(const ZORBaseUnknown* ipProduct);
/// The import keeps the shape that it has and follows its source no more. Undoable. E_INVALIDARG for anything but a
/// live import.
ZOR_HOST_API HRESULT ZORBreakLink(const ZORBaseUnknown* ipImport);
