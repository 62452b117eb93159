#pragma once

#include "ZORHandle.h"
#include "ZORModelDescription.h"
#include "ZORUnicodeString.h"

#include <variant>

/// What a parameter or an attribute holds. `{}` is "unset", which differs from an empty text. Lengths are metres,
/// angles radians.
using ZORKpxValue = std::variant<std::monostate, bool, int, double, ZORUnicodeString, ZOROmxSR<ZORBaseUnknown>>;

namespace ZORKpx {

enum Boolean { False = 0, True = 1 };

enum class Kind { Boolean, Integer, Real, Magnitude, String, Enumeration, List, Object };

// The names of the built-in value types.
inline constexpr const char* BooleanType = "Boolean";
inline constexpr const char* IntegerType = "Integer";
inline constexpr const char* RealType = "Real";
inline constexpr const char* LengthType = "LENGTH";
inline constexpr const char* AngleType = "ANGLE";
inline constexpr const char* StringType = "String";
inline constexpr const char* ListType = "List";
inline constexpr const char* ObjectType = "Object";

inline bool IsSet(const ZORKpxValue& iValue)
{
  return !std::holds_alternative<std::monostate>(iValue);
}

/// The value as a number; 0 when it is none.
ZOR_HOST_API double ToReal(const ZORKpxValue& iValue);
/// The value as a text that reads back as the same value; empty when it is unset or an object.
ZOR_HOST_API ZORUnicodeString ToText(const ZORKpxValue& iValue);
/// The value as the model's description writes it: a text quoted, a real exactly, an object by its label.
ZOR_HOST_API std::string Describe(const ZORKpxValue& iValue, const ZORModelDescription::Writer& iWriter);

} // namespace ZORKpx

/// A value of a stored fact reads as `ZORKpx::Describe` writes it.
inline std::string ZORDescribe(const ZORKpxValue& iValue, const ZORModelDescription::Writer& iWriter)
{
  return ZORKpx::Describe(iValue, iWriter);
}
