#pragma once

#include "ZORISpecObject.h"

/// A startup: the pattern, kept in a catalog, from which features of one late type are made.
class ZOR_HOST_API ZOROsmSUHandler {
public:
  ZOROsmSUHandler(ZORString iStartup, ZORString iCatalog)
      : m_startup(std::move(iStartup)), m_catalog(std::move(iCatalog))
  {}

  /// A new feature in no set. E_INVALIDARG without a container, E_FAIL for a startup that the catalog lacks.
  HRESULT Instanciate(ZORBaseUnknown_var& ospFeature, const ZORBaseUnknown* ipContainer) const;

  /// The catalog that declares a late type; empty for a type of no catalog.
  static ZORString GetCatalogOf(const ZORString& iLateType);

private:
  ZORString m_startup;
  ZORString m_catalog;
};

/// The catalogs that a container's features come from.
class ZOR_HOST_API ZORICatalogManager : public virtual ZORBaseUnknown {
  ZOR_INTERFACE(ZORICatalogManager);

  /// Null for an unknown catalog.
  virtual ZORBaseUnknown_var GetCatalog(const ZORString& iCatalog) const = 0;
};
