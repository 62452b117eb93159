#pragma once

#include "ZORKnowledgeType.h"

#include <vector>

/// What one physical application declares. Its parts, ports and spools are named after its base type.
struct ZORCatalogue {
  ZORUnicodeString application;
  ZORUnicodeString baseType;
  ZORUnicodeString extension;
  std::vector<ZORUnicodeString> routeTypes;
  ZORUnicodeString legacyPartType; ///< the extension types of the older scheme, added to plain references and ports
  ZORUnicodeString legacyPortType;
  std::vector<ZORAttributeDeclaration> section; ///< what parts, routes and ports say of their cross-section

  /// The catalogue that an application or a discipline belongs to, or null.
  static const ZORCatalogue* Find(const ZORUnicodeString& iuName);

  ZORUnicodeString TypeName(const char* iKind) const { return baseType + "_" + iKind; }
};
