#pragma once

#include "ZORUnicodeString.h"

#include <vector>

/// The infrastructure that applications of the feature modeler are based on.
inline constexpr const char* ZORFmFeatureModelerID = "FeatureModeler";

/// What lets an application open features: those of the catalogs that it declared, and those of no catalog.
class ZOR_HOST_API ZORFmCredentials {
public:
  /// E_INVALIDARG for another infrastructure or an empty name.
  HRESULT RegisterAsApplicationBasedOn(const ZORString& iInfrastructure, const ZORString& iApplication);

  bool IsRegistered() const { return !m_application.IsEmpty(); }
  bool HasCatalog(const ZORString& iCatalogFile) const;

private:
  friend class ZORFmCredentialsServices;

  ZORString m_application;
  std::vector<ZORString> m_catalogFiles;
};

class ZOR_HOST_API ZORFmCredentialsServices {
public:
  /// The name is given without ".feat". E_ACCESSDENIED for credentials that are not registered.
  static HRESULT RegisterVQCatalog(ZORFmCredentials& ioCredentials, const ZORString& iCatalog);
};
