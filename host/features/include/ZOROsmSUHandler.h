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

  /// The startup itself, for one that is no feature (an enumeration of a catalog of parameters). The startup may be
  /// named "`startup`@`catalog`" with an empty catalog. E_FAIL for a startup that the catalog lacks.
  HRESULT RetrieveSU(ZORBaseUnknown_var& ospStartup) const;

  /// The catalog that declares a late type; empty for a type of no catalog.
  static ZORString GetCatalogOf(const ZORString& iLateType);

  /// Makes the startup of that name, or null when the catalog has none.
  using ObjectStartupMaker = ZORBaseUnknown_var (*)(const ZORString& iStartup);
  /// Lets a higher layer hold a catalog of startups that are no features: `ZOR_AT_LOAD(DeclareCatalog(...))`.
  static bool DeclareCatalog(const ZORString& iCatalog, ObjectStartupMaker iMake);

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
