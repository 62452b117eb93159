#pragma once

#include "ZORUnicodeString.h"

/// What one logical application declares: lines, parts, equipment, routes, branches and ports, named after its base
/// type ("Piping_Logical_Line"...).
struct ZOR_HOST_API ZORLogicalCatalogue {
  ZORUnicodeString application;         ///< "ZORPID"
  ZORUnicodeString physicalApplication; ///< "ZORPiping"
  ZORUnicodeString baseType;            ///< "Piping", as the physical side says it
  ZORUnicodeString extension;
  ZORUnicodeString routeKind; ///< "Pipe"

  /// The type of the reference under which a schematic's lines and items are placed.
  static constexpr const char* RootType = "PLMYraLogicalRoot";

  /// The catalogue that a logical application or discipline belongs to, or null.
  static const ZORLogicalCatalogue* Find(const ZORUnicodeString& iuName);

  ZORUnicodeString TypeName(const char* iKind) const { return baseType + "_Logical_" + iKind; }
};

/// The late types of logical products.
namespace ZORLogicalLateType {
inline constexpr const char* Reference = "ZORLogicalReference";
inline constexpr const char* Instance = "ZORLogicalInstance";
inline constexpr const char* Occurrence = "ZORLogicalOccurrence";
inline constexpr const char* LineReference = "ZORLogicalLineReference";
inline constexpr const char* LineInstance = "ZORLogicalLineInstance";
inline constexpr const char* LineOccurrence = "ZORLogicalLineOccurrence";
} // namespace ZORLogicalLateType
