#pragma once

#include "ZORBuilder.h"

namespace builder {

// Schematics: a logical root holds lines and items ("Piping_Logical_Line", "Piping_Logical_Part"...), placed with
// `Product`; their ports are made with `Port` and joined with `Connect`.

/// The root occurrence of a new, empty schematic. Hold it.
ZOR_EXPORT Occurrence LogicalRoot(const ZORUnicodeString& iuName = "Schematic");
/// A port of a logical item, which publishes nothing, with its flow direction ("In", "Out", "InOut").
ZOR_EXPORT ZORBaseUnknown_var LogicalPort(const ZORBaseUnknown* ipItem, const ZORUnicodeString& iuName,
                                          const ZORUnicodeString& iuDirection);
/// Puts a logical item, or a physical object, in a line.
ZOR_EXPORT void AddToLine(const ZORBaseUnknown* ipLine, const ZORBaseUnknown* ipMember);
/// Makes an implement link from a physical object to a logical item or line.
ZOR_EXPORT void Implement(const ZORBaseUnknown* ipPhysical, const ZORBaseUnknown* ipLogical);

} // namespace builder
