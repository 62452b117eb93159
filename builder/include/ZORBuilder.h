#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORMath.h"

#include <string>

// Short calls that make real models, for tests, examples and benchmarks. Every call of the builder holds to these:
//
// - Arguments run from where the new object goes (a father, a product, a place, a route), to what it is (a type, a
//   name), to its geometry, then its options. Options have defaults and keep one order wherever they recur: a kind,
//   then whether it is reversed. `Import`, which shows a feature of one product in another, names the source before
//   the target.
// - A name has one meaning. A call named after a thing makes one (`Point`, `LayoutPort`); `...Of` finds or reads
//   something of an existing object (`PortOf`, `ParameterOf`, `PositionOf`); `Set...` changes it; `Has...` asks.
//   `Factory`, `FlexibleRoute`, `SplitMergeManager` and `AttributeText` find or read as well: they keep the names that
//   many tests call them by. No name is overloaded across headers for another kind of object.
// - A call that cannot make, find or read what it is asked throws std::runtime_error naming it: none hands back null
//   or a failed code. Only a question (`Has...`) answers no, and an unset attribute reads as empty text.
// - Objects come back in queried handles, `ZOROmxQIPtr<T>`, spelt `T_var` where the interface names one; several
//   objects as a list.
namespace builder {

using Occurrence = ZORIPLMNavOccurrence_var;

/// Throws, naming what could not be made, found or read.
[[noreturn]] ZOR_EXPORT void Fail(const std::string& iWhat);
/// Throws when the result is a failure.
ZOR_EXPORT void Check(HRESULT iResult, const char* iWhat);

/// The root occurrence of a new, empty assembly. Hold it: it owns all that is placed below.
ZOR_EXPORT Occurrence Root(const ZORUnicodeString& iuName = "Root");
/// A new reference of a knowledge type, with its discipline and application extension.
ZOR_EXPORT ZORIPLMNavReference_var Reference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName);
/// Instantiates a reference below an occurrence; the instance takes the reference's name.
ZOR_EXPORT Occurrence Place(const ZORBaseUnknown* ipFather, const ZORBaseUnknown* ipReference,
                            const ZORMathTransformation& iPosition = {});
/// Places a new reference.
ZOR_EXPORT Occurrence Product(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                              const ZORUnicodeString& iuName, const ZORMathTransformation& iPosition = {});
/// Places a new plain reference, to hold others.
ZOR_EXPORT Occurrence Assembly(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName,
                               const ZORMathTransformation& iPosition = {});

/// The container of features of a product's first representation, which is made when there is none.
ZOR_EXPORT ZORBaseUnknown_var ContainerOf(const ZORBaseUnknown* ipProduct);
/// Publishes an object as a port of a product's reference.
ZOR_EXPORT ZORBaseUnknown_var Port(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuType,
                                   const ZORUnicodeString& iuName, const ZORBaseUnknown* ipGeometry);
/// The port of a product of that name; throws when it has none.
ZOR_EXPORT ZORBaseUnknown_var PortOf(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName);
/// The object that a port publishes.
ZOR_EXPORT ZORBaseUnknown_var PublishedOf(const ZORBaseUnknown* ipPort);

/// Attributes of a product's reference or of a port. Lengths are metres.
ZOR_EXPORT void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, double idValue);
ZOR_EXPORT void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                             const ZORUnicodeString& iuValue);
/// Empty when it is unset.
ZOR_EXPORT ZORUnicodeString AttributeText(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName);

/// Applies a core material to a product's reference.
ZOR_EXPORT void ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName);

} // namespace builder
