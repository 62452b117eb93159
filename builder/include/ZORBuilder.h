#pragma once

#include "ZORIPLMNavigation.h"
#include "ZORMath.h"

/// Short calls that make real models, for tests, examples and benchmarks. A step that fails throws std::runtime_error.
namespace builder {

using Occurrence = ZORIPLMNavOccurrence_var;

/// Throws when the result is a failure.
ZOR_EXPORT void Check(HRESULT iResult, const char* iWhat);

/// The root occurrence of a new, empty assembly. Hold it: it owns all that is placed below.
ZOR_EXPORT Occurrence Root(const ZORUnicodeString& iuName = "Root");
/// A new reference of a knowledge type, with its discipline and application extension, and no representation.
ZOR_EXPORT ZORIPLMNavReference_var Reference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName);
/// The same with an empty "3DShape" representation.
ZOR_EXPORT ZORIPLMNavReference_var ShapedReference(const ZORUnicodeString& iuType, const ZORUnicodeString& iuName);
/// Instantiates a reference below an occurrence; the instance takes the reference's name.
ZOR_EXPORT Occurrence Place(const ZORBaseUnknown* ipFather, const ZORBaseUnknown* ipReference,
                            const ZORMathTransformation& iPosition = {});
/// Places a new shaped reference.
ZOR_EXPORT Occurrence Product(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuType,
                              const ZORUnicodeString& iuName, const ZORMathTransformation& iPosition = {});
/// Places a new plain reference, to hold others.
ZOR_EXPORT Occurrence Assembly(const ZORBaseUnknown* ipFather, const ZORUnicodeString& iuName,
                               const ZORMathTransformation& iPosition = {});

/// The first representation of a product, and its container of features.
ZOR_EXPORT ZORBaseUnknown_var RepresentationOf(const ZORBaseUnknown* ipProduct);
ZOR_EXPORT ZORBaseUnknown_var ContainerOf(const ZORBaseUnknown* ipProduct);

/// Attributes of a product's reference or of a port. Lengths are metres.
ZOR_EXPORT void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName, double idValue);
ZOR_EXPORT void SetAttribute(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName,
                             const ZORUnicodeString& iuValue);
/// Empty when it is unset.
ZOR_EXPORT ZORUnicodeString AttributeText(const ZORBaseUnknown* ipObject, const ZORUnicodeString& iuName);

/// Applies a new material, of a density in kg/m³, to a product's reference, and gives the material.
ZOR_EXPORT ZORBaseUnknown_var ApplyMaterial(const ZORBaseUnknown* ipProduct, const ZORUnicodeString& iuName,
                                            double idDensity);

} // namespace builder
